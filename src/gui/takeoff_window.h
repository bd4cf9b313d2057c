#pragma once
#include <QDialog>
#include <QPointer>

#include "gui/schedule_run.h"
#include "schedule/drawing_takeoff.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace kobaru::gui {

class DrawingSheet;

// "符号を振る": gives every fitting on the sheet without a mark the take-off's mark and places a
// fitting mark symbol beside each fitting that has none, as one step that can be undone; says
// why when it cannot (two different fittings under one mark, a DRAW awaiting its base point) or
// when there is nothing to do. True when the drawing changed.
bool MarkFittingsOnSheet(DrawingSheet& sheet);

// "拾い出し…": the take-off of the sheet's fittings as a table (図種, W×H, 符号, 室名, 数量), filled
// again whenever the sheet's drawing changes or the window is brought back to the front. A mark or
// room typed in a row is written onto every fitting of that row as one step that can be undone,
// or refused with the reason (the cell then shows the row's text again). "CSV に保存" writes the
// list `kobaru takeoff` writes; "建具表を作図" draws the schedule from it beside the plan, as
// 建具表… does from a list file.
class TakeoffWindow : public QDialog {
  Q_OBJECT
 public:
  enum Column { kFigure, kSize, kMark, kRooms, kQuantity, kColumns };

  TakeoffWindow(DrawingSheet& sheet, ScheduleQuestions scheduleQuestions, QWidget* parent = nullptr);

  // Takes the sheet's take-off again and fills the table.
  void Refill();
  const schedule::DrawingTakeoff& takeoff() const { return takeoff_; }
  QTableWidget* table() const { return table_; }
  // The buttons' work, without their questions' widgets.
  bool SaveCsv();
  bool DrawSchedule();

 protected:
  bool event(QEvent* event) override;

 private:
  void CellEdited(QTableWidgetItem* item);
  void Refuse(const QString& text);
  // Why the list cannot be written or drawn now; empty when it can.
  QString NotListable() const;

  DrawingSheet& sheet_;
  ScheduleQuestions scheduleQuestions_;
  schedule::DrawingTakeoff takeoff_;
  QTableWidget* table_ = nullptr;
  QLabel* summary_ = nullptr;
  QPushButton* saveButton_ = nullptr;
  QPushButton* scheduleButton_ = nullptr;
  bool filling_ = false;
};

// Opens the sheet's take-off window (one per sheet: an open one is raised and filled again).
TakeoffWindow* ShowTakeoffWindow(DrawingSheet& sheet);

}  // namespace kobaru::gui
