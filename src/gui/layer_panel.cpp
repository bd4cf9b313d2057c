#include "gui/layer_panel.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTableWidget>

#include "cad/layer_states.h"
#include "gui/drawing_painter.h"
#include "gui/drawing_sheet.h"
#include "gui/sheet_canvas.h"

namespace kobaru::gui {
namespace {

QIcon Swatch(const QColor& colour) {
  QPixmap pixmap(14, 14);
  pixmap.fill(colour);
  QPainter painter(&pixmap);
  painter.setPen(Qt::gray);
  painter.drawRect(0, 0, 13, 13);
  return QIcon(pixmap);
}

QTableWidgetItem* TickItem(bool on, const QString& tip) {
  auto* item = new QTableWidgetItem;
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
  item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  item->setToolTip(tip);
  return item;
}

QTableWidgetItem* TextItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled);
  return item;
}

}  // namespace

LayerPanel::LayerPanel(DrawingSheet& sheet, QWidget* parent)
    : QDockWidget(QStringLiteral("画層"), parent), sheet_(sheet) {
  setObjectName("layerPanel");
  table_ = new QTableWidget(0, kColumnCount, this);
  table_->setObjectName("layerTable");
  table_->setHorizontalHeaderLabels({QStringLiteral("現在"), QStringLiteral("表示"), QStringLiteral("ロック"),
                                     QStringLiteral("色"), QStringLiteral("線種"), QStringLiteral("画層")});
  table_->verticalHeader()->hide();
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setFocusPolicy(Qt::NoFocus);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setStretchLastSection(true);
  // Names on one line each, wide enough for the program's own layer names.
  table_->setWordWrap(false);
  table_->setMinimumWidth(460);
  setWidget(table_);
  connect(table_, &QTableWidget::itemChanged, this, &LayerPanel::Clicked);
  connect(&sheet_, &DrawingSheet::drawingChanged, this, &LayerPanel::Refresh);
  Refresh();
}

void LayerPanel::Refresh() {
  refreshing_ = true;
  const std::vector<cad::LayerRow> rows = cad::LayerRows(sheet_.drawing());
  table_->setRowCount(static_cast<int>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const cad::LayerRow& row = rows[i];
    const int r = static_cast<int>(i);
    table_->setItem(r, kCurrent, TickItem(row.current, QStringLiteral("現在の画層にする")));
    table_->setItem(r, kShown, TickItem(row.shown, QStringLiteral("表示する（外すと表示も印刷もしない）")));
    table_->setItem(r, kLocked, TickItem(row.locked, QStringLiteral("ロックする（図形を選べなくする）")));
    table_->setItem(r, kName, TextItem(QString::fromStdString(row.name)));
    QTableWidgetItem* colour = TextItem(QString::number(row.color));
    colour->setIcon(Swatch(AciColor(row.color)));
    table_->setItem(r, kColour, colour);
    table_->setItem(r, kLinetype, TextItem(QString::fromStdString(row.linetype)));
  }
  refreshing_ = false;
}

void LayerPanel::Clicked(QTableWidgetItem* item) {
  if (refreshing_) return;
  const auto index = static_cast<std::size_t>(item->row());
  const bool on = item->checkState() == Qt::Checked;
  std::optional<cad::LayerChange> change;
  switch (item->column()) {
    case kCurrent: change = cad::LayerChange::MakeCurrent; break;  // a tick taken off leaves it current
    case kShown: change = on ? cad::LayerChange::Show : cad::LayerChange::Hide; break;
    case kLocked: change = on ? cad::LayerChange::Lock : cad::LayerChange::Unlock; break;
    default: return;
  }
  if (!sheet_.ChangeLayerState(index, *change)) {
    sheet_.questions().tell(QStringLiteral("画層「%1」はフリーズされているため、現在の画層にできません。")
                                .arg(QString::fromStdString(sheet_.drawing().layers().at(index).name)),
                            true);
  }
  // After the item's own signal has returned: the table is built anew.
  QMetaObject::invokeMethod(this, &LayerPanel::Refresh, Qt::QueuedConnection);
}

LayerPanel* AddLayerPanel(DrawingSheet& sheet, QMenu* menu) {
  auto* panel = new LayerPanel(sheet, &sheet);
  sheet.addDockWidget(Qt::RightDockWidgetArea, panel);
  QAction* toggle = panel->toggleViewAction();
  toggle->setText(QStringLiteral("画層パネル(&L)"));
  toggle->setObjectName("layerPanelShown");
  menu->addAction(toggle);
  // Hidden until asked for: the sheet keeps its width for the drawing (表示 → 画層パネル).
  panel->hide();
  return panel;
}

}  // namespace kobaru::gui
