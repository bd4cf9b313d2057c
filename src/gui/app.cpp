#include "gui/app.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

#include "core/user_separators.h"
#include "figures/registry.h"
#include "gui/about_dialog.h"
#include "gui/drawing_dialog_view.h"
#include "gui/drawing_sheet.h"
#include "gui/help_window.h"
#include "gui/look.h"
#include "gui/main_window.h"

namespace kobaru::gui {
namespace {

// Removes a window at once, without its closing steps.
template <typename W>
void Discard(QPointer<W>& window) {
  if (!window) return;
  window->hide();
  window->deleteLater();
  window = nullptr;
}

}  // namespace

App::App(LinkFactory links, DrawingSheet* sheet, QObject* parent)
    : QObject(parent), links_(std::move(links)), starter_(StartDetached), sheet_(sheet) {
  if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->installEventFilter(this);
  if (sheet_) connect(sheet_, &DrawingSheet::editFigureRequested, this, &App::EditFigure);
}

void App::EditFigure(const sheet::FigureToEdit& figure) {
  OpenDialog(QString::fromStdString(figure.figure.dialog->form));
  if (dialog_) dialog_->EditPlaced(figure);
}

bool App::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LocaleChange) ReadUserNumericSeparatorsAgain();
  return QObject::eventFilter(watched, event);
}

App::~App() {
  delete main_.data();
  delete dialog_.data();
  delete about_.data();
  delete help_.data();
}

MainWindow* App::mainWindow() const { return main_; }
DrawingDialogView* App::dialogView() const { return dialog_; }
AboutDialog* App::aboutDialog() const { return about_; }
HelpWindow* App::helpWindow() const { return help_; }
DrawingSheet* App::sheet() const { return sheet_; }

void App::ShowMain() {
  if (!main_) {
    main_ = new MainWindow(*this, links_());
    main_->show();
    CentreOnScreen(main_);
  } else {
    main_->show();
  }
  main_->raise();
  main_->activateWindow();
}

void App::OpenDialog(const QString& form) {
  const DialogSpec* descriptor = FindDialog(form.toStdString());
  if (descriptor == nullptr) return;
  Discard(main_);
  Discard(dialog_);
  dialog_ = new DrawingDialogView(*this, *descriptor, links_());
  dialog_->show();
  CentreOnScreen(dialog_);
  dialog_->raise();
  dialog_->activateWindow();
}

void App::BackToMain() {
  Discard(dialog_);
  ShowMain();
}

void App::ComeForward(const QString& file) {
  if (!file.isEmpty()) {
    if (sheet_) {
      if (sheet_->MayPutAway()) sheet_->OpenFile(file);
      sheet_->Raise();
    }
    return;
  }
  QWidget* front = nullptr;
  if (main_ && main_->isVisible())
    front = main_;
  else if (dialog_ && dialog_->isVisible())
    front = dialog_;
  if (front == nullptr) return ShowMain();
  front->showNormal();
  front->raise();
  front->activateWindow();
}

void App::ShowAbout() {
  if (!about_) {
    about_ = new AboutDialog(*this);
    about_->show();
    CentreOnScreen(about_);
  }
  about_->raise();
  about_->activateWindow();
}

void App::ShowHelp() {
  if (!help_) help_ = new HelpWindow();
  help_->ShowContext(kHelpContext);
  help_->show();
  help_->raise();
  help_->activateWindow();
}

void App::ShowHelpTopic(const std::string& slug) {
  if (!help_) help_ = new HelpWindow();
  help_->ShowPage(QString::fromStdString(HelpPageForFigure(slug)));
  help_->show();
  help_->raise();
  help_->activateWindow();
}

void App::DrawSchedule() {
  if (sheet_) DrawScheduleOnSheet(*sheet_, main_, scheduleQuestions_);
}

void App::Start(MainCommand command) {
  const ProgramStart program = ProgramFor(command);
  const bool isCad = command == MainCommand::StartLt98 || command == MainCommand::StartLt97;
  if (isCad && !QFileInfo::exists(QString::fromStdString(program.program))) {
    // Without AutoCAD LT the drawing sheet takes its place.
    if (sheet_) sheet_->Raise();
    return;
  }
  if (starter_(program)) return;
  QMessageBox* box =
      new QMessageBox(QMessageBox::Warning, QString::fromUtf8(kProgramTitle.data(), kProgramTitle.size()),
                      QStringLiteral("「%1」を起動できませんでした。").arg(QString::fromStdString(program.program)),
                      QMessageBox::Ok, main_);
  box->setObjectName("startFailed");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

void App::Quit() {
  if (quitting_) return;
  quitting_ = true;
  Discard(main_);
  Discard(dialog_);
  Discard(about_);
  Discard(help_);
  quitting_ = false;
  emit quitRequested();
}

bool App::AnyWindowOpen() const { return OpenBesides(nullptr); }

bool App::OpenBesides(const QWidget* window) const {
  auto open = [window](const QWidget* w) { return w != nullptr && w != window && w->isVisible(); };
  return open(main_) || open(dialog_) || open(about_);
}

void App::WindowClosed(QWidget* window) {
  if (!quitting_ && !OpenBesides(window)) Quit();
}

bool StartDetached(const ProgramStart& program) {
  QString path = QString::fromStdString(program.program);
  if (!QFileInfo(path).isAbsolute()) {
    QString found = QStandardPaths::findExecutable(path);
    if (found.isEmpty() && path == QLatin1String("calc.exe")) {
      // The desktop's own calculator stands in for the system calculator.
      for (const char* candidate : {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"}) {
        found = QStandardPaths::findExecutable(candidate);
        if (!found.isEmpty()) break;
      }
    }
    if (found.isEmpty()) return false;
    path = found;
  }
  return QProcess::startDetached(path, {});
}

}  // namespace kobaru::gui
