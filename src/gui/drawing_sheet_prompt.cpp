// The sheet's prompt: lines typed there (or anywhere on the sheet) go to the embedded CAD's
// command line, answer the base point of a DRAW, or are the sheet's own commands: U and REDO,
// which take back and do again whole steps, and ERASE with its pick and window selection.
#include <QLabel>
#include <QLineEdit>

#include "core/ascii_case.h"
#include "gui/drawing_sheet.h"
#include "gui/sheet_canvas.h"
#include "gui/sheet_point_input.h"
#include "sheet/figure_selection.h"

namespace kobaru::gui {
namespace {

const QString kTypedPointHelp = QStringLiteral("点は「x,y」「@dx,dy」「@距離<角度」の形で入力してください。");

}  // namespace

void DrawingSheet::TypeLine(const QString& text) {
  input_->setText(text);
  TypeAtPrompt();
}

void DrawingSheet::TypeAtPrompt() {
  const QString typed = input_->text();
  input_->clear();
  // Undo and redo also work between the placements of 繰り返し配置.
  if (repeatWaiting_ && !waitingForPoint()) {
    const std::string word = AsciiUpper(typed.trimmed().toStdString());
    if (word != "ERASE" && word != "E" && word != "_ERASE" && TypeSheetCommand(typed.trimmed())) return;
  }
  if (waitingForPoint() || repeatWaiting_) {
    Log(QStringLiteral("> %1").arg(typed));
    if (const auto point = ReadTypedPoint(typed.toStdString(), drawing_.lastPoint())) {
      PointGiven(*point);
    } else {
      Log(QStringLiteral("  ! %1").arg(kTypedPointHelp));
    }
    return;
  }
  if (erasing_) {
    if (typed.trimmed().isEmpty()) FinishErase();
    return;
  }
  if (edit_) {
    EditTyped(typed);
    return;
  }
  if (zoom_ != ZoomStep::None) {
    Log(QStringLiteral("> %1").arg(typed));
    ZoomTyped(typed);
    return;
  }
  if (typed.trimmed().isEmpty() && !selected_.empty() && cad_->commandLine().Idle()) {
    EditSelectedFigure();
    return;
  }
  if (cad_->commandLine().Idle() && TypeSheetCommand(typed.trimmed())) return;
  const std::string text = typed.toStdString();
  Log(QStringLiteral("> %1").arg(typed));
  if (cad_->commandLine().Idle()) {
    drawFirstEntity_ = drawing_.entities().size();
    history_.Begin();
  }
  cad_->commandLine().Type(text + "\r");
  AfterCall();
  // A typed command is one step, from its name to its end.
  if (cad_->commandLine().Idle() && history_.open() && !drawOpen_) {
    StepDone(history_.End(typed.trimmed().toStdString()), drawFirstEntity_);
  } else if (drawing_.entities().size() > drawFirstEntity_) {
    canvas_->DrawingChanged();
  }
  UpdateCanvasMode();
}

// The sheet's own commands: undo, redo and erase.
bool DrawingSheet::TypeSheetCommand(const QString& typed) {
  const std::string word = AsciiUpper(typed.toStdString());
  if (word == "U" || word == "UNDO" || word == "_U" || word == "_UNDO") {
    Log(QStringLiteral("> %1").arg(typed));
    if (!Undo()) Log(QStringLiteral("  ! 元に戻す操作がありません。"));
    return true;
  }
  if (word == "REDO" || word == "_REDO") {
    Log(QStringLiteral("> %1").arg(typed));
    if (!Redo()) Log(QStringLiteral("  ! やり直す操作がありません。"));
    return true;
  }
  if (word == "ERASE" || word == "E" || word == "_ERASE") {
    Log(QStringLiteral("> %1").arg(typed));
    // Objects selected before ERASE are erased at once, as a CAD does with a selection made first.
    if (!EraseSelected()) StartErase();
    return true;
  }
  return StartEdit(typed) || StartZoom(typed);
}

bool DrawingSheet::Undo() {
  if (waitingForPoint() || !history_.CanUndo()) return false;
  ForgetSelection();
  if (!cad_->commandLine().Idle()) CancelCommand(QStringLiteral("元に戻す"));
  const QString label = QString::fromStdString(history_.UndoLabel());
  if (!history_.Undo()) return false;
  Log(QStringLiteral("元に戻しました: %1").arg(label));
  Changed();
  emit drawingChanged();  // the layer panel shows the layers' states the step put back
  return true;
}

bool DrawingSheet::Redo() {
  if (waitingForPoint() || !history_.CanRedo()) return false;
  ForgetSelection();
  const QString label = QString::fromStdString(history_.RedoLabel());
  if (!history_.Redo()) return false;
  Log(QStringLiteral("やり直しました: %1").arg(label));
  Changed();
  emit drawingChanged();  // the layer panel shows the layers' states the step put back
  return true;
}

void DrawingSheet::StartErase() {
  if (waitingForPoint()) return;
  EndRepeat();
  ForgetSelection();
  erasing_ = true;
  selection_.clear();
  canvas_->SetHighlighted({});
  UpdateCanvasMode();
  UpdatePrompt();
}

void DrawingSheet::SelectForErase(const std::vector<std::size_t>& entities) {
  if (!erasing_) return;
  std::size_t added = 0;
  // A figure is erased whole, as it is picked.
  for (const std::size_t i : sheet::WholeFigures(drawing_, entities)) {
    if (std::find(selection_.begin(), selection_.end(), i) == selection_.end()) {
      selection_.push_back(i);
      ++added;
    }
  }
  Log(QStringLiteral("%1 個を選択しました（合計 %2 個）。").arg(added).arg(selection_.size()));
  canvas_->SetHighlighted(selection_);
}

void DrawingSheet::FinishErase() {
  if (!erasing_) return;
  erasing_ = false;
  canvas_->SetHighlighted({});
  const std::size_t count = selection_.size();
  if (history_.Erase(std::move(selection_), "削除")) {
    Log(QStringLiteral("%1 個を削除しました。").arg(count));
    Changed();
  }
  selection_.clear();
  UpdateCanvasMode();
  UpdatePrompt();
}

void DrawingSheet::UpdateCanvasMode() {
  if (edit_) {
    // Objects are picked, points and angles given on the sheet; a yes or no is typed.
    const sheet::EditAsk asks = edit_->asks();
    if (asks == sheet::EditAsk::Objects) {
      canvas_->SetMode(SheetCanvas::Mode::Select);
    } else if (asks == sheet::EditAsk::EraseSource) {
      canvas_->SetMode(SheetCanvas::Mode::Idle);
    } else {
      canvas_->SetFromPoint(edit_->From().value_or(drawing_.lastPoint()));
      canvas_->SetMode(SheetCanvas::Mode::Point);
    }
    return;
  }
  if (waitingForPoint() || repeatWaiting_) {
    canvas_->SetMode(SheetCanvas::Mode::Point);
  } else if (zoom_ == ZoomStep::FirstCorner || zoom_ == ZoomStep::SecondCorner) {
    canvas_->SetFromPoint(zoom_ == ZoomStep::SecondCorner ? zoomCorner_ : drawing_.lastPoint());
    canvas_->SetMode(SheetCanvas::Mode::Point);
  } else if (erasing_) {
    canvas_->SetMode(SheetCanvas::Mode::Select);
  } else if (CommandAsksForPoint()) {
    canvas_->SetFromPoint(drawing_.lastPoint());
    canvas_->SetMode(SheetCanvas::Mode::Point);
  } else {
    canvas_->SetMode(SheetCanvas::Mode::Idle);
  }
}

// Whether a typed command waits at a point prompt, so a click can answer it.
bool DrawingSheet::CommandAsksForPoint() const {
  return !cad_->commandLine().Idle() && cad_->commandLine().Expects() == cad::PromptInput::Point;
}

}  // namespace kobaru::gui
