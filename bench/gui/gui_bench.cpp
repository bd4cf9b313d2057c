// Start-up of the desktop program to its main window shown, and the redraw of a dialog's
// preview after one keystroke for the largest figure. Run on the offscreen platform unless a
// display is set.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "export/figure_drawing.h"
#include "figures/registry.h"
#include "gui/app.h"
#include "gui/drawing_dialog_view.h"
#include "gui/drawing_sheet.h"
#include "gui/fonts.h"
#include "gui/main_window.h"
#include "gui/sketch_view.h"
#include "link/recording_link.h"

using namespace kobaru;
using namespace kobaru::gui;

namespace {

// The figure with the most entities at its default texts, and its dialog's first field.
struct Largest {
  const DialogSpec* dialog = nullptr;
  std::size_t figure = 0;
  std::size_t entities = 0;
};

Largest FindLargest() {
  Largest largest;
  for (const DialogSpec* dialog : DialogRegistry()) {
    for (std::size_t i = 0; i < dialog->figures.size(); ++i) {
      const auto drawn = cad::DrawFigureOnNewDrawing(*dialog, i, DefaultFieldTexts(*dialog), {}, false);
      if (drawn.drawing.entities().size() > largest.entities) largest = {dialog, i, drawn.drawing.entities().size()};
    }
  }
  return largest;
}

// The whole program, from process start until its main window has been shown.
void BM_StartupToMainWindowShown(benchmark::State& state) {
  const QString key = QString("kobaru-bench-%1").arg(QCoreApplication::applicationPid());
  for (auto _ : state) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KOBARU_STARTUP_PROBE", "1");
    env.insert("KOBARU_INSTANCE", key);
    program.setProcessEnvironment(env);
    program.start(KOBARU_GUI_BIN, {});
    if (!program.waitForFinished(10000) || program.exitCode() != 0) {
      state.SkipWithError("kobaru-gui did not start and end");
      break;
    }
  }
}
BENCHMARK(BM_StartupToMainWindowShown)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// In this process: the application object exists; the main window is created, shown and painted.
void BM_MainWindowCreatedAndShown(benchmark::State& state) {
  for (auto _ : state) {
    App app([] { return std::make_unique<RecordingLink>(); }, nullptr);
    app.ShowMain();
    app.mainWindow()->grab();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_MainWindowCreatedAndShown)->Unit(benchmark::kMillisecond);

// One keystroke in the largest figure's dialog: the field's text changes, the figure is drawn
// again by the embedded CAD and the sketch is painted.
void BM_PreviewRedrawAfterKeystroke(benchmark::State& state) {
  const Largest largest = FindLargest();
  if (largest.dialog == nullptr || largest.dialog->fields.empty()) {
    state.SkipWithError("no figure is built");
    return;
  }
  App app([] { return std::make_unique<RecordingLink>(); }, nullptr);
  app.OpenDialog(QString::fromStdString(largest.dialog->form));
  DrawingDialogView* view = app.dialogView();
  auto* field = view->findChild<QLineEdit*>(QString::fromStdString(largest.dialog->fields.front().control));
  SketchView* sketch = view->sketches().at(largest.figure);
  field->setFocus();
  field->end(false);
  bool add = true;
  for (auto _ : state) {
    // Alternately type a digit and take it back, so that the figure keeps its size.
    QTest::keyClick(field, add ? Qt::Key_1 : Qt::Key_Backspace);
    add = !add;
    sketch->repaint();
  }
  state.SetLabel(largest.dialog->figures[largest.figure].slug + ", " + std::to_string(largest.entities) + " entities");
}
BENCHMARK(BM_PreviewRedrawAfterKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace
