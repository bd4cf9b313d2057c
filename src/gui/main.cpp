// The desktop program: the main window, the drawing dialogs, the version dialog and the
// drawing sheet that stands in for the CAD. `kobaru-gui [FILE.dxf]` opens the file on the sheet.
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "dialogs/main_window_model.h"
#include "gui/app.h"
#include "gui/drawing_dialog_view.h"
#include "gui/drawing_sheet.h"
#include "gui/fonts.h"
#include "gui/look.h"
#include "gui/main_window.h"
#include "gui/sheet_recovery.h"
#include "gui/single_copy.h"
#include "gui/translations.h"

namespace {

using namespace kobaru::gui;

// The drawing a program that ended without warning left behind, offered back.
void OfferRecovery(DrawingSheet& sheet) {
  RecoveryFile* recovery = sheet.recoveryFile();
  if (recovery == nullptr || !recovery->Exists()) return;
  QMessageBox box(QMessageBox::Question, QStringLiteral("Kobaru"),
                  QStringLiteral("前回 Kobaru が終了したとき、保存されていない図面が残っていました。\n復元しますか?"));
  box.setObjectName("offerRecovery");
  box.setInformativeText(QStringLiteral("「破棄」を選ぶと、その図面は失われます。"));
  QPushButton* restore = box.addButton(QStringLiteral("復元する(&R)"), QMessageBox::AcceptRole);
  box.addButton(QStringLiteral("破棄(&D)"), QMessageBox::DestructiveRole);
  box.setDefaultButton(restore);
  box.exec();
  if (box.clickedButton() == restore) {
    if (sheet.RestoreRecovery(recovery->path())) sheet.Raise();
  } else {
    recovery->Remove();
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kobaru"));
  QApplication::setQuitOnLastWindowClosed(false);
  InstallJapaneseTranslations(application);
  InstallFonts();
  QApplication::setWindowIcon(ProgramIcon());
  const QStringList arguments = QApplication::arguments();
  const QString file = arguments.size() > 1 ? QFileInfo(arguments.at(1)).absoluteFilePath() : QString();

  SingleCopyGuard guard;
  if (!guard.first()) {
    std::fprintf(stderr, "Kobaru: %s\n", kobaru::SingleCopyMessage().c_str());
    RefuseSecondCopy();
    SingleCopyGuard::AskRunningCopy(SingleCopyGuard::DefaultKey(), file);
    return 0;
  }

  DrawingSheet sheet;
  App app([&sheet] { return sheet.NewLink(); }, &sheet);
  // Once every window of the program is gone the program ends, unless the drawing sheet is
  // open: it stays, as the CAD would, until it is closed, and keeps the single-copy place.
  QObject::connect(&app, &App::quitRequested, [&sheet] {
    if (!sheet.isVisible()) QApplication::quit();
  });
  QObject::connect(&sheet, &DrawingSheet::closed, [&app] {
    if (!app.AnyWindowOpen()) QApplication::quit();
  });
  QObject::connect(&sheet, &DrawingSheet::mainMenuRequested, &app, &App::ShowMain);
  guard.Listen([&app](const QString& requested) { app.ComeForward(requested); });
  sheet.SetRecoveryFile(std::make_unique<RecoveryFile>());
  app.ShowMain();
  if (qEnvironmentVariableIsSet("KOBARU_STARTUP_PROBE")) {
    // Start-up measurement: end as soon as the main window has been shown.
    QTimer::singleShot(0, [] { QApplication::quit(); });
    return QApplication::exec();
  }
  OfferRecovery(sheet);
  if (!file.isEmpty() && sheet.OpenFile(file)) sheet.Raise();
  return QApplication::exec();
}
