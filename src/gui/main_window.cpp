#include "gui/main_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include "figures/registry.h"
#include "gui/app.h"
#include "gui/drawing_sheet.h"
#include "gui/fonts.h"
#include "gui/look.h"
#include "gui/remembered_values.h"

namespace kobaru::gui {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

MainWindow::MainWindow(App& app, std::unique_ptr<CadLink> link)
    : QMainWindow(nullptr, FixedWindowFlags()), app_(app), link_(std::move(link)), model_(*link_) {
  setObjectName("MAIN");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Q(MainTexts().caption));
  setWindowIcon(ProgramIcon());
  BuildMenus();
  BuildClientArea();
  const QSize client(Px(3330), Px(720));
  centralWidget()->setFixedSize(client);
  setFixedSize(client.width(), client.height() + menuBar()->sizeHint().height());
}

MainWindow::~MainWindow() = default;

QMenu* MainWindow::AddMenu(QMenu* parent, const MenuItem& menu) {
  QMenu* qmenu = parent != nullptr ? parent->addMenu(Q(menu.caption)) : menuBar()->addMenu(Q(menu.caption));
  qmenu->setObjectName(Q(menu.control));
  qmenu->menuAction()->setObjectName(Q(menu.control));
  for (const MenuItem& item : menu.items) {
    switch (item.kind) {
      case MenuItem::Kind::Submenu: AddMenu(qmenu, item); break;
      case MenuItem::Kind::Separator: qmenu->addSeparator()->setObjectName(Q(item.control)); break;
      case MenuItem::Kind::Command: {
        QAction* action = qmenu->addAction(Q(item.caption));
        action->setObjectName(Q(item.control));
        const MenuItem* which = &item;
        if (item.checkable) {
          action->setCheckable(true);
          action->setChecked(item.command == MainCommand::RememberValues && RememberValues());
        }
        connect(action, &QAction::triggered, this, [this, which] { Run(*which); });
        break;
      }
    }
  }
  return qmenu;
}

void MainWindow::BuildMenus() {
  menus_ = MainMenus(DialogRegistry());  // the actions point into it
  for (const MenuItem& menu : menus_) AddMenu(nullptr, menu);
}

void MainWindow::BuildClientArea() {
  auto* client = new QWidget(this);
  client->setObjectName("client");
  setCentralWidget(client);

  // The etched rule under the menu bar: a shadow line and a highlight line below it.
  auto* shadow = new QFrame(client);
  shadow->setObjectName("Line1");
  shadow->setGeometry(0, 0, Px(3330), 1);
  shadow->setStyleSheet("background: palette(dark);");
  auto* light = new QFrame(client);
  light->setObjectName("Line2");
  light->setGeometry(0, Px(30), Px(3330), 1);
  light->setStyleSheet("background: palette(light);");

  auto* image = new QLabel(client);
  image->setObjectName("Image1");
  image->setFrameShape(QFrame::Box);
  image->setGeometry(Px(60), Px(120), Px(540), Px(540));
  image->setAlignment(Qt::AlignCenter);
  image->setPixmap(ProgramIcon().pixmap(Px(540) - 4, Px(540) - 4));

  const QFont titleFont = DesignFont(kTitleFace, 15.75, true, true);
  ShadowedTitle(client, Q(MainTexts().title), titleFont, QRect(Px(660), Px(180), Px(1425), Px(375)), QPoint(0, Px(30)),
                "Label1(0)", "Label1(1)");

  const QFont buttonFont = DesignFont(kFixedGothic, 9, true);
  auto* layers = new QPushButton(Q(MainTexts().layers.caption), client);
  layers->setObjectName(Q(MainTexts().layers.control));
  layers->setToolTip(Q(MainTexts().layers.tooltip));
  layers->setFont(buttonFont);
  layers->setGeometry(Px(2100), Px(90), Px(585), Px(585));
  layers->setAutoDefault(false);
  connect(layers, &QPushButton::clicked, this, [this] { LoadLayers(); });

  exit_ = new QPushButton(Q(MainTexts().exit.caption), client);
  exit_->setObjectName(Q(MainTexts().exit.control));
  exit_->setToolTip(Q(MainTexts().exit.tooltip));
  exit_->setFont(buttonFont);
  exit_->setGeometry(Px(2700), Px(90), Px(585), Px(585));
  exit_->setDefault(true);
  connect(exit_, &QPushButton::clicked, this, [this] { app_.Quit(); });
  exit_->setFocus();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // EXIT is the default button: Enter presses it unless another button has the focus.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    (focused != nullptr ? focused : exit_)->click();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  app_.WindowClosed(this);
}

void MainWindow::LoadLayers() {
  model_.LoadLayers();
  if (DrawingSheet* sheet = app_.sheet(); sheet != nullptr) sheet->EndDraw();
}

void MainWindow::Run(const MenuItem& item) {
  switch (item.command) {
    case MainCommand::OpenDialog: app_.OpenDialog(Q(item.opens)); break;
    case MainCommand::LoadLayers: LoadLayers(); break;
    case MainCommand::OpenHelp: app_.ShowHelp(); break;
    case MainCommand::ShowVersion: app_.ShowAbout(); break;
    case MainCommand::RememberValues: SetRememberValues(!RememberValues()); break;
    case MainCommand::DrawSchedule: app_.DrawSchedule(); break;
    case MainCommand::Exit: app_.Quit(); break;
    case MainCommand::StartLt98:
    case MainCommand::StartLt97:
    case MainCommand::StartCalculator: app_.Start(item.command); break;
    case MainCommand::None: break;
  }
}

}  // namespace kobaru::gui
