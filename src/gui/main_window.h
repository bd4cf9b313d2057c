#pragma once
#include <QMainWindow>
#include <memory>

#include "dialogs/main_window_model.h"

class QMenu;
class QPushButton;

namespace kobaru::gui {

class App;

// The start-up window MAIN: the title pair, "画層" and "EXIT", the etched rule and the menus.
// Creating it attaches its own link (FindCad).
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow(App& app, std::unique_ptr<CadLink> link);
  ~MainWindow() override;

  // Runs a menu item's or button's command.
  void Run(const MenuItem& item);
  void LoadLayers();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void BuildClientArea();
  QMenu* AddMenu(QMenu* parent, const MenuItem& menu);

  App& app_;
  std::unique_ptr<CadLink> link_;
  MainWindowModel model_;
  QPushButton* exit_ = nullptr;
  std::vector<MenuItem> menus_;
};

}  // namespace kobaru::gui
