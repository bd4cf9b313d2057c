// The main of the desktop program's benchmarks: an application object (the offscreen platform
// unless a display is set) and the program's fonts, then every benchmark linked in.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "gui/fonts.h"

int main(int argc, char** argv) {
  if (std::getenv("DISPLAY") == nullptr && std::getenv("QT_QPA_PLATFORM") == nullptr)
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  kobaru::gui::InstallFonts();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
