#include "gui/takeoff_window.h"

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gui/drawing_sheet.h"
#include "platform/atomic_file.h"
#include "schedule/fitting_marks.h"
#include "schedule/mark_key.h"

namespace kobaru::gui {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QString RefusalWhileWaiting() {
  return QStringLiteral("図面で基点の指示を待っています。指示を終えてから、もう一度実行してください。");
}

}  // namespace

bool MarkFittingsOnSheet(DrawingSheet& sheet) {
  const schedule::MarkingPlan plan = schedule::PlanMarking(sheet.drawing());
  if (plan.refusal) {
    sheet.questions().tell(QStringLiteral("符号を振れません。") + Q(*plan.refusal), true);
    return false;
  }
  QString unshown;
  for (const std::string& mark : plan.unshown)
    unshown += (unshown.isEmpty() ? "" : "、") + QStringLiteral("「%1」").arg(Q(mark));
  if (!unshown.isEmpty()) {
    unshown =
        QStringLiteral("符号 %1 は記号・ハイフン・番号（AW-1 など）に分けられないため、建具記号を置いていません。")
            .arg(unshown);
  }
  if (plan.empty()) {
    sheet.questions().tell(QStringLiteral("どの建具にも符号と建具記号が付いています。") + unshown, false);
    return false;
  }
  const QString label =
      QStringLiteral("符号を振る（符号 %1 箇所・建具記号 %2 個）").arg(plan.marks.size()).arg(plan.symbols.size());
  if (!sheet.ApplyStep(label, [&](cad::Drawing& drawing) { schedule::ApplyMarking(drawing, plan); })) {
    sheet.questions().tell(RefusalWhileWaiting(), true);
    return false;
  }
  if (!unshown.isEmpty()) sheet.questions().tell(unshown, false);
  return true;
}

TakeoffWindow::TakeoffWindow(DrawingSheet& sheet, ScheduleQuestions scheduleQuestions, QWidget* parent)
    : QDialog(parent), sheet_(sheet), scheduleQuestions_(std::move(scheduleQuestions)) {
  setObjectName("takeoffWindow");
  setWindowTitle(QStringLiteral("拾い出し（建具）"));
  auto* layout = new QVBoxLayout(this);
  summary_ = new QLabel(this);
  summary_->setObjectName("takeoffSummary");
  summary_->setWordWrap(true);
  layout->addWidget(summary_);
  table_ = new QTableWidget(0, kColumns, this);
  table_->setObjectName("takeoffTable");
  table_->setHorizontalHeaderLabels({QStringLiteral("図種"), QStringLiteral("W×H"), QStringLiteral("符号"),
                                     QStringLiteral("室名"), QStringLiteral("数量")});
  table_->horizontalHeaderItem(kMark)->setToolTip(
      QStringLiteral("ダブルクリックで変更。その行の建具すべてに書き込みます"));
  table_->horizontalHeaderItem(kRooms)->setToolTip(
      QStringLiteral("ダブルクリックで変更。その行の建具すべてに書き込みます"));
  table_->horizontalHeader()->setSectionResizeMode(kFigure, QHeaderView::Stretch);
  table_->horizontalHeader()->setSectionResizeMode(kRooms, QHeaderView::Stretch);
  table_->verticalHeader()->setVisible(true);
  table_->setSelectionBehavior(QAbstractItemView::SelectItems);
  table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  layout->addWidget(table_, 1);
  connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { CellEdited(item); });

  auto* buttons = new QHBoxLayout;
  saveButton_ = new QPushButton(QStringLiteral("CSV に保存..."), this);
  saveButton_->setObjectName("saveTakeoffCsv");
  saveButton_->setToolTip(QStringLiteral("kobaru takeoff と同じ建具表のリスト（CSV）を保存します"));
  scheduleButton_ = new QPushButton(QStringLiteral("建具表を作図..."), this);
  scheduleButton_->setObjectName("drawTakeoffSchedule");
  scheduleButton_->setToolTip(QStringLiteral("この一覧から建具表を作図し、図面の右に置きます（元に戻せます）"));
  auto* close = new QPushButton(QStringLiteral("閉じる"), this);
  close->setObjectName("closeTakeoff");
  buttons->addWidget(saveButton_);
  buttons->addWidget(scheduleButton_);
  buttons->addStretch(1);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(saveButton_, &QPushButton::clicked, this, [this] { SaveCsv(); });
  connect(scheduleButton_, &QPushButton::clicked, this, [this] { DrawSchedule(); });
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  connect(&sheet_, &DrawingSheet::drawingChanged, this, [this] { Refill(); });
  resize(760, 420);
  Refill();
}

bool TakeoffWindow::event(QEvent* event) {
  // The sheet's undo and redo change the drawing without a signal: the table is taken again when
  // the window comes back to the front.
  if (event->type() == QEvent::WindowActivate) Refill();
  return QDialog::event(event);
}

namespace {

// The table's item at (row, column), made the first time with what its column allows. Items are
// kept and their texts set (an edited cell's item is the one whose change is being handled).
QTableWidgetItem* KeptItem(QTableWidget& table, int row, int column) {
  QTableWidgetItem* item = table.item(row, column);
  if (item != nullptr) return item;
  item = new QTableWidgetItem;
  Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  if (column == TakeoffWindow::kMark || column == TakeoffWindow::kRooms) flags |= Qt::ItemIsEditable;
  item->setFlags(flags);
  if (column == TakeoffWindow::kQuantity) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  table.setItem(row, column, item);
  return item;
}

// Colours the mark of a row whose mark two different fittings carry (`clashKey`, until one is
// changed), and the size of a row without a height.
void ShowRowFaults(QTableWidgetItem& item, int column, const schedule::TakeoffRow& row, const std::string& clashKey) {
  if (column == TakeoffWindow::kMark) {
    const bool clashing = !clashKey.empty() && schedule::MarkKey(row.mark) == clashKey;
    item.setBackground(clashing ? QBrush(QColor(255, 200, 200)) : QBrush());
  }
  if (column == TakeoffWindow::kSize) {
    const bool noHeight = row.height.empty();
    item.setBackground(noHeight ? QBrush(QColor(255, 228, 196)) : QBrush());
    item.setToolTip(noHeight ? QStringLiteral("内法高さ H がありません。建具表はこの行を作図できません") : QString());
  }
}

// The line above the table: how many fittings of how many kinds, those without a height, the
// mark two fittings carry.
QString SummaryText(const schedule::DrawingTakeoff& takeoff) {
  const std::size_t placed = takeoff.fittings.size();
  QString text =
      QStringLiteral(
          "建具 %1 箇所・%2 種類。符号と室名はダブルクリックで変更できます（その行の建具すべてに書き込みます）。")
          .arg(placed)
          .arg(takeoff.takeoff.rows.size());
  if (placed == 0) text = QStringLiteral("図面に建具（平面記号・平面詳細・姿図）がありません。");
  if (!takeoff.takeoff.withoutHeight.empty()) {
    text += QStringLiteral("\n内法高さ H のない建具が %1 箇所あります（色の付いた行）。")
                .arg(takeoff.takeoff.withoutHeight.size());
  }
  if (takeoff.takeoff.conflictAt) text += "\n" + Q(schedule::ConflictTextJapanese(*takeoff.takeoff.conflictAt));
  return text;
}

}  // namespace

void TakeoffWindow::Refill() {
  takeoff_ = schedule::TakeoffOfDrawing(sheet_.drawing());
  const auto& rows = takeoff_.takeoff.rows;
  filling_ = true;
  table_->setRowCount(static_cast<int>(rows.size()));
  const std::string clashKey =
      takeoff_.takeoff.conflictAt ? schedule::MarkKey(takeoff_.takeoff.conflictAt->mark) : std::string();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const schedule::TakeoffRow& row = rows[r];
    const QString texts[kColumns] = {Q(schedule::RowFigureText(row)), Q(schedule::RowSizeText(row)), Q(row.mark),
                                     Q(schedule::RowRoomsText(row)), QString::number(row.quantity)};
    for (int c = 0; c < kColumns; ++c) {
      QTableWidgetItem* item = KeptItem(*table_, static_cast<int>(r), c);
      item->setText(texts[c]);
      ShowRowFaults(*item, c, row, clashKey);
    }
  }
  table_->resizeColumnToContents(kSize);
  table_->resizeColumnToContents(kMark);
  table_->resizeColumnToContents(kQuantity);
  filling_ = false;

  summary_->setStyleSheet(takeoff_.takeoff.conflictAt ? QStringLiteral("color: #b00000;") : QString());
  summary_->setText(SummaryText(takeoff_));
  const bool placed = !takeoff_.fittings.empty();
  saveButton_->setEnabled(placed);
  scheduleButton_->setEnabled(placed);
}

void TakeoffWindow::Refuse(const QString& text) { sheet_.questions().tell(text, true); }

void TakeoffWindow::CellEdited(QTableWidgetItem* item) {
  if (filling_ || item == nullptr) return;
  const int column = item->column();
  if (column != kMark && column != kRooms) return;
  const std::size_t row = static_cast<std::size_t>(item->row());
  const schedule::TakeoffEdit edit = schedule::EditTakeoffRow(
      takeoff_, row, column == kMark ? schedule::TakeoffCell::Mark : schedule::TakeoffCell::Rooms,
      item->text().toStdString());
  if (edit.refusal) {
    Refill();
    Refuse(QStringLiteral("変更できません。") + Q(*edit.refusal) + QStringLiteral("。"));
    return;
  }
  if (edit.writes.empty()) {
    Refill();
    return;
  }
  const schedule::TakeoffRow& edited = takeoff_.takeoff.rows[row];
  const QString label = column == kMark
                            ? QStringLiteral("符号の変更（%1 → %2、%3 箇所）")
                                  .arg(Q(edited.mark), item->text().trimmed())
                                  .arg(edit.writes.size())
                            : QStringLiteral("室名の変更（%1、%2 箇所）").arg(Q(edited.mark)).arg(edit.writes.size());
  const std::vector<schedule::TagWrite> writes = edit.writes;
  if (!sheet_.ApplyStep(label, [&](cad::Drawing& drawing) { schedule::WriteTags(drawing, writes); })) {
    Refill();
    Refuse(RefusalWhileWaiting());
    return;
  }
  Refill();
}

QString TakeoffWindow::NotListable() const {
  if (takeoff_.fittings.empty()) return QStringLiteral("図面に建具がありません。");
  if (takeoff_.takeoff.conflictAt) return Q(schedule::ConflictTextJapanese(*takeoff_.takeoff.conflictAt));
  return {};
}

bool TakeoffWindow::SaveCsv() {
  Refill();
  if (const QString why = NotListable(); !why.isEmpty()) {
    Refuse(QStringLiteral("CSV に保存できません。") + why);
    return false;
  }
  const QString path = sheet_.questions().savePath(QStringLiteral("拾い出しを CSV に保存"),
                                                   QStringLiteral("CSV ファイル (*.csv)"), QStringLiteral("csv"));
  if (path.isEmpty()) return false;
  platform::WriteFailure failure;
  if (!platform::WriteFileAtomically(path.toStdString(), schedule::TakeoffCsv(takeoff_.takeoff), failure)) {
    Refuse(SaveFailureText(path, failure));
    return false;
  }
  return true;
}

bool TakeoffWindow::DrawSchedule() {
  Refill();
  if (const QString why = NotListable(); !why.isEmpty()) {
    Refuse(QStringLiteral("建具表を作図できません。") + why);
    return false;
  }
  const std::string list = schedule::TakeoffCsv(takeoff_.takeoff);
  return DrawScheduleFromList(sheet_, this, scheduleQuestions_, QStringLiteral("拾い出し"), list);
}

TakeoffWindow* ShowTakeoffWindow(DrawingSheet& sheet) {
  auto* window = sheet.findChild<TakeoffWindow*>("takeoffWindow", Qt::FindDirectChildrenOnly);
  if (window == nullptr) {
    window = new TakeoffWindow(sheet, AskingScheduleQuestions(), &sheet);
    window->setAttribute(Qt::WA_DeleteOnClose);
  } else {
    window->Refill();
  }
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace kobaru::gui
