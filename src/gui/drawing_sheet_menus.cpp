// The sheet's menus and status bar: File, Edit, View and the drafting aids (object snaps, grid,
// grid snap, ortho) with their function keys and status bar buttons.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>

#include "gui/drawing_sheet.h"
#include "gui/layer_panel.h"
#include "gui/sheet_canvas.h"
#include "gui/takeoff_window.h"

namespace kobaru::gui {

void DrawingSheet::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
  file->addAction(QStringLiteral("新規図面(&N)"), QKeySequence::New, this, [this] { NewWithQuestion(); })
      ->setObjectName("newDrawing");
  file->addAction(QStringLiteral("開く(&O)..."), QKeySequence::Open, this, [this] { OpenWithQuestion(); })
      ->setObjectName("openDrawing");
  file->addAction(QStringLiteral("上書き保存(&S)"), QKeySequence::Save, this, [this] { Save(); })
      ->setObjectName("save");
  file->addSeparator();
  file->addAction(QStringLiteral("DXF 保存 R2018(&D)..."), this, [this] { SaveAsDxf(DxfVersion::R2018); })
      ->setObjectName("saveDxf2018");
  file->addAction(QStringLiteral("DXF 保存 R12(&R)..."), this, [this] { SaveAsDxf(DxfVersion::R12); })
      ->setObjectName("saveDxf12");
  // DXF saves write each figure as a block unless the user chooses loose entities.
  saveBlocksAction_ = file->addAction(QStringLiteral("図形をブロックとして保存(&B)"));
  saveBlocksAction_->setObjectName("saveBlocks");
  saveBlocksAction_->setCheckable(true);
  saveBlocksAction_->setChecked(saveBlocks_);
  saveBlocksAction_->setToolTip(QStringLiteral(
      "DXF に、作図した図形を 1 つずつブロック（挿入）として保存します。外すと線・円弧・文字のまま保存します"));
  connect(saveBlocksAction_, &QAction::toggled, this, [this](bool on) { SetSaveBlocks(on); });
  file->addAction(QStringLiteral("SVG 保存(&G)..."), this,
                  [this] {
                    SaveAs(QStringLiteral("SVG として保存"), QStringLiteral("SVG 図 (*.svg)"), QStringLiteral("svg"),
                           [this](const QString& p, QString& e) { return SaveSvg(p, e); });
                  })
      ->setObjectName("saveSvg");
  file->addAction(QStringLiteral("スクリプト保存(&T)..."), this,
                  [this] {
                    SaveAs(QStringLiteral("CAD スクリプトとして保存"), QStringLiteral("CAD スクリプト (*.scr)"),
                           QStringLiteral("scr"),
                           [this](const QString& p, QString& e) { return SaveScr(p, kDefaultScrEncoding, e); });
                  })
      ->setObjectName("saveScr");
  file->addSeparator();
  file->addAction(QStringLiteral("印刷(&P)..."), QKeySequence::Print, this, [this] { ShowPrintDialog(false); })
      ->setObjectName("print");
  file->addAction(QStringLiteral("PDF に書き出す(&E)..."), this, [this] { ShowPrintDialog(true); })
      ->setObjectName("exportPdf");
  file->addSeparator();
  file->addAction(QStringLiteral("閉じる(&C)"), this, &QWidget::close)->setObjectName("closeSheet");

  QMenu* edit = menuBar()->addMenu(QStringLiteral("編集(&E)"));
  undoAction_ = edit->addAction(QStringLiteral("元に戻す(&U)"), QKeySequence::Undo, this, [this] { Undo(); });
  undoAction_->setObjectName("undo");
  redoAction_ =
      edit->addAction(QStringLiteral("やり直し(&R)"), QKeySequence(Qt::CTRL | Qt::Key_Y), this, [this] { Redo(); });
  redoAction_->setObjectName("redo");
  edit->addSeparator();
  edit->addAction(QStringLiteral("削除(&E)"), this, [this] { StartErase(); })->setObjectName("erase");
  repeatAction_ = edit->addAction(QStringLiteral("繰り返し配置(&P)"));
  repeatAction_->setObjectName("repeatPlacement");
  repeatAction_->setCheckable(true);
  repeatAction_->setToolTip(QStringLiteral("作図の後、クリックするたびに同じ図形を配置します（Esc で終了）"));
  connect(repeatAction_, &QAction::toggled, this, [this](bool on) { SetRepeatPlacement(on); });
  QAction* walls = edit->addAction(QStringLiteral("壁を開口(&W)"));
  walls->setObjectName("openWalls");
  walls->setCheckable(true);
  walls->setToolTip(QStringLiteral("平面の建具を壁に配置すると、建具の幅だけ壁の 2 本の線を切り取ります"));
  connect(walls, &QAction::toggled, this, [this](bool on) { SetOpenWalls(on); });

  QMenu* view = menuBar()->addMenu(QStringLiteral("表示(&V)"));
  // The way back to the program's menu of figures once its dialogs are closed.
  view->addAction(QStringLiteral("作図メニュー(&M)"), this, [this] { emit mainMenuRequested(); })
      ->setObjectName("mainMenu");
  view->addSeparator();
  view->addAction(QStringLiteral("全体表示(&F)"), this, [this] { FitView(); })->setObjectName("fit");
  view->addAction(QStringLiteral("拡大(&I)"), QKeySequence(Qt::Key_PageUp), this,
                  [this] { canvas_->Zoom(1.25, QRectF(canvas_->rect()).center()); });
  view->addAction(QStringLiteral("縮小(&O)"), QKeySequence(Qt::Key_PageDown), this,
                  [this] { canvas_->Zoom(0.8, QRectF(canvas_->rect()).center()); });
  view->addSeparator();
  AddLayerPanel(*this, view);

  // The take-off of the fittings placed on the sheet (gui/takeoff_window.h).
  QMenu* fittings = menuBar()->addMenu(QStringLiteral("建具(&K)"));
  fittings->addAction(QStringLiteral("符号を振る(&M)"), this, [this] { MarkFittingsOnSheet(*this); })
      ->setObjectName("markFittings");
  fittings->addAction(QStringLiteral("拾い出し(&T)..."), this, [this] { ShowTakeoffWindow(*this); })
      ->setObjectName("takeoff");
}

void DrawingSheet::BuildStatusBar() {
  coordinates_ = new QLabel(this);
  coordinates_->setObjectName("coordinates");
  coordinates_->setMinimumWidth(200);
  statusBar()->addWidget(coordinates_);
  connect(canvas_, &SheetCanvas::pointerMoved, this, [this](double x, double y) {
    coordinates_->setText(QStringLiteral("%1, %2").arg(x, 0, 'f', 1).arg(y, 0, 'f', 1));
  });

  QMenu* aids = menuBar()->addMenu(QStringLiteral("作図補助(&A)"));
  // A checkable aid: its menu item, function key and status bar button are one action.
  auto aid = [&](const char* name, const QString& text, Qt::Key key, bool on, const std::function<void(bool)>& set) {
    QAction* action = aids->addAction(text);
    action->setObjectName(name);
    action->setCheckable(true);
    action->setChecked(on);
    action->setShortcut(QKeySequence(key));
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::toggled, this, [this, set](bool checked) {
      set(checked);
      canvas_->update();
    });
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromUtf8(name) + "Button");
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    statusBar()->addPermanentWidget(button);
    return std::pair{action, button};
  };
  auto [snapAction, snapButton] = aid("objectSnap", QStringLiteral("スナップ(F3)"), Qt::Key_F3, true,
                                      [this](bool on) { canvas_->snaps().enabled = on; });
  aid("grid", QStringLiteral("グリッド(F7)"), Qt::Key_F7, false, [this](bool on) { canvas_->SetGrid(on); });
  aid("ortho", QStringLiteral("直交(F8)"), Qt::Key_F8, false, [this](bool on) { canvas_->SetOrtho(on); });
  aid("gridSnap", QStringLiteral("グリッドスナップ(F9)"), Qt::Key_F9, false,
      [this](bool on) { canvas_->SetGridSnap(on); });

  // Which object snaps are on: the snap button's menu and the aids menu share them.
  auto* kinds = new QMenu(QStringLiteral("オブジェクトスナップの種類"), this);
  kinds->setObjectName("snapKinds");
  for (const SnapKind kind : kSnapKinds) {
    QAction* action = kinds->addAction(QString::fromUtf8(SnapName(kind)));
    action->setCheckable(true);
    action->setChecked(canvas_->snaps().on[static_cast<std::size_t>(kind)]);
    connect(action, &QAction::toggled, this,
            [this, kind](bool on) { canvas_->snaps().on[static_cast<std::size_t>(kind)] = on; });
  }
  snapButton->setMenu(kinds);
  snapButton->setPopupMode(QToolButton::MenuButtonPopup);
  aids->addSeparator();
  aids->addMenu(kinds);
  QMenu* steps = aids->addMenu(QStringLiteral("グリッド間隔"));
  for (const double step : {10.0, 50.0, 100.0, 300.0, 455.0, 500.0, 910.0, 1000.0}) {
    QAction* action = steps->addAction(QStringLiteral("%1 mm").arg(step));
    action->setCheckable(true);
    action->setChecked(step == canvas_->gridStep());
    connect(action, &QAction::triggered, this, [this, step, steps, action] {
      for (QAction* other : steps->actions()) other->setChecked(other == action);
      canvas_->SetGridStep(step);
    });
  }
}

}  // namespace kobaru::gui
