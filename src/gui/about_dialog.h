#pragma once
#include <QDialog>

class QPushButton;

namespace kobaru::gui {

class App;

// The version dialog frmAbout: the program's name, version and purpose, and OK, which shows
// the main window (creating it when it is gone) and then closes the dialog.
class AboutDialog : public QDialog {
  Q_OBJECT
 public:
  explicit AboutDialog(App& app);

  void PressOk();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  App& app_;
};

}  // namespace kobaru::gui
