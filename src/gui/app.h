#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "dialogs/main_window_model.h"
#include "gui/schedule_run.h"
#include "link/cad_link.h"

namespace kobaru::sheet {
struct FigureToEdit;
}  // namespace kobaru::sheet

namespace kobaru::gui {

class AboutDialog;
class DrawingDialogView;
class DrawingSheet;
class HelpWindow;
class MainWindow;

// Makes the link a window owns for as long as it exists.
using LinkFactory = std::function<std::unique_ptr<CadLink>()>;
// Starts a program without waiting for it; false when it could not be started.
using ProgramStarter = std::function<bool(const ProgramStart&)>;

// The program's windows and the navigation between them: one main window or one drawing
// dialog at a time, the version dialog beside them, the help window, and the drawing sheet
// that stands in for the CAD.
class App : public QObject {
  Q_OBJECT
 public:
  App(LinkFactory links, DrawingSheet* sheet, QObject* parent = nullptr);
  ~App() override;

  // Shows the main window, creating it (which attaches its link) when it does not exist.
  void ShowMain();
  // Destroys the main window, then creates and shows the drawing dialog of a form.
  void OpenDialog(const QString& form);
  // Opens a figure placed on the sheet in its dialog; its DRAW draws it again in its place.
  void EditFigure(const sheet::FigureToEdit& figure);
  // A dialog's BACK: the dialog goes, then the main window is shown.
  void BackToMain();
  // A later start asked this copy to come forward: a file it names opens on the sheet; else the
  // main window or the dialog comes forward, and with neither open the main window is shown
  // again (the way back to the figures when only the sheet was left).
  void ComeForward(const QString& file);
  // Shows the single version dialog, bringing it forward when it is open.
  void ShowAbout();
  void ShowHelp();
  // The help at a figure's topic (F1 in a drawing dialog).
  void ShowHelpTopic(const std::string& slug);

  // "建具表…": a fitting schedule from a CSV list, drawn on the sheet (see DrawScheduleOnSheet).
  void DrawSchedule();
  ScheduleQuestions& scheduleQuestions() { return scheduleQuestions_; }
  // Starts a program of the File menu; an AutoCAD LT that is not installed opens the sheet.
  void Start(MainCommand command);
  // EXIT, Exit(&E), CLOSE: every window of the program goes at once, without a link call.
  void Quit();
  // A window of the program was closed by its close box; with no other window left the
  // program ends.
  void WindowClosed(QWidget* window);

  // Whether the main window, a drawing dialog or the version dialog is open.
  bool AnyWindowOpen() const;

  MainWindow* mainWindow() const;
  DrawingDialogView* dialogView() const;
  AboutDialog* aboutDialog() const;
  HelpWindow* helpWindow() const;
  DrawingSheet* sheet() const;
  void setProgramStarter(ProgramStarter starter) { starter_ = std::move(starter); }

 signals:
  // Every window of the program is gone; the program ends unless the drawing sheet is open.
  void quitRequested();

 protected:
  // A change of the system's regional settings: DRAWs read the user's numeric format again.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool OpenBesides(const QWidget* window) const;

  LinkFactory links_;
  ProgramStarter starter_;
  ScheduleQuestions scheduleQuestions_ = AskingScheduleQuestions();
  QPointer<DrawingSheet> sheet_;
  QPointer<MainWindow> main_;
  QPointer<DrawingDialogView> dialog_;
  QPointer<AboutDialog> about_;
  QPointer<HelpWindow> help_;
  bool quitting_ = false;
};

// The starter of a desktop session: the program file when it exists or is found on PATH.
bool StartDetached(const ProgramStart& program);

}  // namespace kobaru::gui
