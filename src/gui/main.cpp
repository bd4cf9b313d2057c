// The desktop program: the main window, the drawing dialogs, the version dialog and the
// drawing sheet that stands in for the CAD.
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "dialogs/main_window_model.h"
#include "gui/app.h"
#include "gui/drawing_sheet.h"
#include "gui/fonts.h"
#include "gui/look.h"
#include "gui/single_copy.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kobaru"));
  QApplication::setQuitOnLastWindowClosed(false);
  kobaru::gui::InstallFonts();
  QApplication::setWindowIcon(kobaru::gui::ProgramIcon());

  kobaru::gui::SingleCopyGuard guard;
  if (!guard.first()) {
    std::fprintf(stderr, "Kobaru: %s\n", kobaru::SingleCopyMessage().c_str());
    kobaru::gui::RefuseSecondCopy();
    return 0;
  }

  kobaru::gui::DrawingSheet sheet;
  kobaru::gui::App app([&sheet] { return sheet.NewLink(); }, &sheet);
  // Once every window of the program is gone the program ends, unless the drawing sheet is
  // open: it stays, as the CAD would, until it is closed, and a new copy of the program may
  // start meanwhile.
  QObject::connect(&app, &kobaru::gui::App::quitRequested, [&sheet, &guard] {
    if (!sheet.isVisible()) {
      QApplication::quit();
      return;
    }
    guard.Release();
  });
  QObject::connect(&sheet, &kobaru::gui::DrawingSheet::closed, [&app] {
    if (!app.AnyWindowOpen()) QApplication::quit();
  });
  app.ShowMain();
  if (qEnvironmentVariableIsSet("KOBARU_STARTUP_PROBE")) {
    // Start-up measurement: end as soon as the main window has been shown.
    QTimer::singleShot(0, [] { QApplication::quit(); });
  }
  return QApplication::exec();
}
