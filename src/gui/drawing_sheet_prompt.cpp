// The sheet's prompt: lines typed there (or anywhere on the sheet) go to the embedded CAD's
// command line, answer the base point of a DRAW, or are the sheet's own commands: U and REDO,
// which take back and do again whole steps, and ERASE with its pick and window selection (the
// session, sheet/draw_session.h, keeps the steps and the selection).
#include <QLabel>
#include <QLineEdit>

#include "gui/drawing_sheet.h"
#include "gui/sheet_canvas.h"
#include "sheet/figure_selection.h"
#include "sheet/typed_point.h"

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
  if (session_.repeatWaiting() && !waitingForPoint()) {
    const auto command = sheet::SheetCommandOf(typed.trimmed().toStdString());
    if (command != sheet::SheetCommand::Erase && TypeSheetCommand(typed.trimmed())) return;
  }
  if (waitingForPoint() && turnOffered_ && turnPick_ == TurnPick::None &&
      typed.trimmed().compare(QStringLiteral("A"), Qt::CaseInsensitive) == 0) {
    Log(QStringLiteral("> %1").arg(typed));
    turnPick_ = TurnPick::Base;
    prompt_->setText(BasePointPrompt());
    return;
  }
  if (waitingForPoint() && flipOffered_ && typed.trimmed().compare(QStringLiteral("F"), Qt::CaseInsensitive) == 0) {
    Log(QStringLiteral("> %1").arg(typed));
    Log(QStringLiteral("吊り元を反転して描き直します。"));
    flipAsked_ = true;
    CancelPick();
    return;
  }
  if (waitingForPoint() || session_.repeatWaiting()) {
    Log(QStringLiteral("> %1").arg(typed));
    if (const auto point = sheet::ReadTypedPoint(typed.toStdString(), drawing_.lastPoint())) {
      PointGiven(*point);
    } else {
      Log(QStringLiteral("  ! %1").arg(kTypedPointHelp));
    }
    return;
  }
  if (session_.erasing()) {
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
  if (typed.trimmed().isEmpty() && !selected_.empty() && session_.cad().commandLine().Idle()) {
    EditSelectedFigure();
    return;
  }
  if (session_.cad().commandLine().Idle() && TypeSheetCommand(typed.trimmed())) return;
  Log(QStringLiteral("> %1").arg(typed));
  session_.TypeCommand(typed.toStdString(), typed.trimmed().toStdString());
  UpdateCanvasMode();
}

// The sheet's own commands: undo, redo and erase.
bool DrawingSheet::TypeSheetCommand(const QString& typed) {
  const auto command = sheet::SheetCommandOf(typed.toStdString());
  if (command == sheet::SheetCommand::Undo) {
    Log(QStringLiteral("> %1").arg(typed));
    if (!Undo()) Log(QStringLiteral("  ! 元に戻す操作がありません。"));
    return true;
  }
  if (command == sheet::SheetCommand::Redo) {
    Log(QStringLiteral("> %1").arg(typed));
    if (!Redo()) Log(QStringLiteral("  ! やり直す操作がありません。"));
    return true;
  }
  if (command == sheet::SheetCommand::Erase) {
    Log(QStringLiteral("> %1").arg(typed));
    // Objects selected before ERASE are erased at once, as a CAD does with a selection made first.
    if (!EraseSelected()) StartErase();
    return true;
  }
  return StartEdit(typed) || StartZoom(typed);
}

bool DrawingSheet::Undo() {
  if (waitingForPoint()) return false;
  session_.CloseLeftOpenDraw();
  if (!history_.CanUndo()) return false;
  ForgetSelection();
  const auto label = session_.Undo();
  if (!label) return false;
  Log(QStringLiteral("元に戻しました: %1").arg(QString::fromStdString(*label)));
  Changed();
  emit drawingChanged();  // the layer panel shows the layers' states the step put back
  return true;
}

bool DrawingSheet::Redo() {
  if (waitingForPoint()) return false;
  session_.CloseLeftOpenDraw();
  if (!history_.CanRedo()) return false;
  ForgetSelection();
  const auto label = session_.Redo();
  if (!label) return false;
  Log(QStringLiteral("やり直しました: %1").arg(QString::fromStdString(*label)));
  Changed();
  emit drawingChanged();  // the layer panel shows the layers' states the step put back
  return true;
}

void DrawingSheet::StartErase() {
  if (waitingForPoint()) return;
  session_.CloseLeftOpenDraw();
  EndRepeat();
  ForgetSelection();
  session_.StartErase();
  canvas_->SetHighlighted({});
  UpdateCanvasMode();
  UpdatePrompt();
}

void DrawingSheet::SelectForErase(const std::vector<std::size_t>& entities) {
  if (!session_.erasing()) return;
  const std::size_t added = session_.SelectForErase(entities);
  Log(QStringLiteral("%1 個を選択しました（合計 %2 個）。").arg(added).arg(session_.eraseSelection().size()));
  canvas_->SetHighlighted(session_.eraseSelection());
}

void DrawingSheet::FinishErase() {
  if (!session_.erasing()) return;
  canvas_->SetHighlighted({});
  if (const auto count = session_.FinishErase()) {
    Log(QStringLiteral("%1 個を削除しました。").arg(*count));
    Changed();
  }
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
  if (waitingForPoint() || session_.repeatWaiting()) {
    canvas_->SetMode(SheetCanvas::Mode::Point);
  } else if (zoom_ == ZoomStep::FirstCorner || zoom_ == ZoomStep::SecondCorner) {
    canvas_->SetFromPoint(zoom_ == ZoomStep::SecondCorner ? zoomCorner_ : drawing_.lastPoint());
    canvas_->SetMode(SheetCanvas::Mode::Point);
  } else if (session_.erasing()) {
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
  return !session_.cad().commandLine().Idle() && session_.cad().commandLine().Expects() == cad::PromptInput::Point;
}

}  // namespace kobaru::gui
