#include "sheet/draw_session.h"

#include <algorithm>

#include "core/ascii_case.h"
#include "export/figure_drawing.h"
#include "link/cad_link.h"
#include "sheet/figure_edit.h"
#include "sheet/figure_selection.h"
#include "sheet/wall_opening.h"

namespace kobaru::sheet {

std::optional<SheetCommand> SheetCommandOf(const std::string& word) {
  struct Named {
    const char* word;
    SheetCommand command;
  };
  static constexpr Named kNames[] = {
      {"U", SheetCommand::Undo},      {"UNDO", SheetCommand::Undo}, {"_U", SheetCommand::Undo},
      {"_UNDO", SheetCommand::Undo},  {"REDO", SheetCommand::Redo}, {"_REDO", SheetCommand::Redo},
      {"ERASE", SheetCommand::Erase}, {"E", SheetCommand::Erase},   {"_ERASE", SheetCommand::Erase}};
  const std::string upper = AsciiUpper(word);
  for (const Named& named : kNames) {
    if (upper == named.word) return named.command;
  }
  return std::nullopt;
}

DrawSession::DrawSession(SessionView& view) : view_(view) { ResetCad(); }

void DrawSession::ResetCad() {
  cad_ = std::make_unique<cad::EmbeddedCadLink>(drawing_, [this] { return BasePoint(); });
  cad_->SetActivationHandler([this] { view_.Activated(); });
}

void DrawSession::NewDrawing() {
  TakeDrawing(cad::Drawing());
  cad::LoadLayerScript(drawing_);
  drawing_.ClearNotes();
}

void DrawSession::TakeDrawing(cad::Drawing drawing) {
  // A DRAW waiting for its base point is cancelled, as by Esc: its calls belong to the drawing
  // put away.
  RefuseBasePoint();
  drawing_ = std::move(drawing);
  ResetCad();
  history_.Clear();
}

void DrawSession::Receive(const LinkCall& call) {
  const bool startsAnew = call.op == LinkOp::ActivateCad || call.op == LinkOp::FindCad;
  if (Hold([this, call] { Receive(call); }, startsAnew)) return;
  if (cad_->cancelled() && !startsAnew) return;
  if (call.op == LinkOp::ActivateCad) BeginDraw();
  calls_.push_back(call);
  if (drawOpen_) drawCalls_.push_back(call);
  view_.CallReceived(call);
  if (call.op == LinkOp::GetBasePoint && queued_.empty()) {
    AwaitBasePoint(call);
    return;
  }
  Play(call, *cad_);
  view_.CallDone();
}

// What comes while the DRAW waits for its base point is held, to be played after the point; once
// the DRAW is whole (its end held) or something begins anew, nothing more is part of it, and the
// rest is refused until the wait ends. False when the DRAW does not wait.
bool DrawSession::Hold(std::function<void()> step, bool beginsAnew) {
  if (!waiting_) return false;
  if (!heldWhole_ && !beginsAnew) {
    held_.push_back(std::move(step));
    return true;
  }
  heldWhole_ = true;
  if (!refusalSaid_) view_.Say("  ! 基点の指示を待っている作図があるため、ほかの作図は受け付けませんでした。");
  refusalSaid_ = true;
  return true;
}

void DrawSession::AwaitBasePoint(const LinkCall& call) {
  waiting_ = true;
  waitingCall_ = call;
  view_.BasePointAsked();
}

void DrawSession::GiveBasePoint(const cad::Point& world) {
  if (waiting_) Answer(world);
}

void DrawSession::RefuseBasePoint() {
  if (waiting_) Answer(std::nullopt);
}

// The waiting GetBasePoint is played with the answer, then what was held, in order. A later
// GetBasePoint of the same DRAW may wait again; what follows it stays held.
void DrawSession::Answer(std::optional<cad::Point> point) {
  waiting_ = false;
  view_.BasePointAnswered();
  answering_ = true;
  answer_ = point;
  Play(waitingCall_, *cad_);
  answering_ = false;
  view_.CallDone();
  while (!held_.empty() && !waiting_) {
    const std::function<void()> step = std::move(held_.front());
    held_.pop_front();
    step();
  }
  if (waiting_) return;
  heldWhole_ = refusalSaid_ = false;
  view_.HeldDrawPlayed();
}

// The view's answer being played, or the first point given in advance; none cancels the DRAW.
std::optional<cad::Point> DrawSession::BasePoint() {
  std::optional<cad::Point> point;
  if (answering_) {
    point = std::exchange(answer_, std::nullopt);
    answering_ = false;
  } else if (!queued_.empty()) {
    point = queued_.front();
    queued_.pop_front();
  }
  if (!point) {
    view_.Say("*取消* 基点が指示されなかったため、作図を中止しました。");
    drawCancelled_ = true;
  }
  view_.PromptChanged();
  return point;
}

void DrawSession::BeginDraw() {
  if (repeatWaiting_ && !replaying_) EndRepeat();
  erasing_ = false;
  selection_.clear();
  if (!cad_->commandLine().Idle()) CancelCommand("作図の開始");
  view_.DrawBegins();
  if (drawOpen_) Settle();
  drawOpen_ = true;
  drawCancelled_ = false;
  drawCalls_.clear();
  history_.Begin();
  // A figure opened from the sheet is drawn again in its own place: its entities go in this
  // step, and the DRAW takes its base point without asking.
  if (replacing_ && !replaying_) {
    if (const auto index = FindPlacement(drawing_, *replacing_)) {
      const cad::Placement& placement = drawing_.placements()[*index];
      std::vector<std::size_t> entities(placement.entityCount);
      for (std::size_t i = 0; i < entities.size(); ++i) entities[i] = placement.firstEntity + i;
      queued_.push_front(placement.base);
      history_.EraseInStep(std::move(entities));
      view_.Say("図形「" + replacing_->block + "」をその位置で描き直します。");
    } else {
      view_.Say("  ! 編集していた図形が図面から消えているか変わっているため、新しい図形として作図します。");
    }
    replacing_.reset();
  }
  firstEntity_ = drawing_.entities().size();
}

void DrawSession::RecordFigure(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields,
                               const std::vector<std::pair<std::string, std::string>>& tags) {
  if (Hold([this, dialog, figure, fields, tags] { RecordFigure(dialog, figure, fields, tags); }, false)) return;
  if (!drawOpen_ || cad_->cancelled() || !cad_->basePoint() || drawing_.entities().size() <= firstEntity_) return;
  cad::RecordPlacement(drawing_, dialog, figure, fields, *cad_->basePoint(), firstEntity_, tags);
  lastPlacement_ = drawing_.placements().back();
}

void DrawSession::EndDraw() {
  if (Hold([this] { EndDraw(); }, false)) {
    heldWhole_ = true;
    return;
  }
  if (drawOpen_) Settle();
}

void DrawSession::CloseLeftOpenDraw() {
  if (drawOpen_ && !waiting_) Settle();
}

void DrawSession::Settle() {
  drawOpen_ = false;
  if (openWalls_ && !drawCancelled_) OpenWall();
  const bool kept = history_.End("作図");
  StepDone(kept, firstEntity_);
  if (drawCancelled_) {
    if (repeatWaiting_ || replaying_) EndRepeat();
    return;
  }
  if (!replaying_) {
    lastDrawCalls_ = drawCalls_;
    lastGhost_ = ghost_;
    // A DRAW not recorded as a figure (no dialog made it) repeats as loose entities.
    if (drawing_.placements().empty() || drawing_.placements().back().firstEntity != firstEntity_) {
      lastPlacement_.reset();
    }
  }
  ghost_.reset();
  // "@dx,dy" typed after a figure counts from its base point, the point the user picked, not
  // from the end of the figure's last line.
  if (kept && cad_->basePoint()) cad_->commandLine().PickPoint(*cad_->basePoint());
  if (repeat_ && kept) SetRepeatWaiting(true);
}

// The figure just placed cuts its wall, within the DRAW's step.
void DrawSession::OpenWall() {
  const auto& placements = drawing_.placements();
  if (placements.empty() || placements.back().firstEntity != firstEntity_ || !StandsInWall(placements.back())) return;
  WallOpening opening = CutWallOpening(drawing_, placements.size() - 1);
  if (opening.erase.empty()) {
    view_.Say("  ! " + opening.whyNot);
    return;
  }
  const std::size_t cut = opening.erase.size();
  history_.EraseInStep(std::move(opening.erase));
  firstEntity_ -= cut;
  for (cad::Entity& entity : opening.add) drawing_.Add(std::move(entity));
  view_.Say("壁を開口しました（壁線 " + std::to_string(cut) + " 本を切り取り）。");
}

void DrawSession::StepDone(bool kept, std::size_t firstNew) {
  if (kept) view_.StepDone(firstNew);
}

void DrawSession::SetRepeatWaiting(bool on) {
  repeatWaiting_ = on;
  view_.ModeChanged();
}

void DrawSession::SetRepeatPlacement(bool on) {
  repeat_ = on;
  if (!on) EndRepeat();
}

void DrawSession::EndRepeat() {
  if (repeatWaiting_) SetRepeatWaiting(false);
}

void DrawSession::RepeatAt(const cad::Point& at) {
  if (lastDrawCalls_.empty() || waiting_) return;
  repeatWaiting_ = false;
  replaying_ = true;
  QueueBasePoint(at);
  const std::vector<LinkCall> calls = lastDrawCalls_;
  for (const LinkCall& call : calls) Receive(call);
  queued_.clear();
  if (lastPlacement_ && !cad_->cancelled() && drawing_.entities().size() > firstEntity_) {
    drawing_.AddPlacement(lastPlacement_->block, at, lastPlacement_->rotation, firstEntity_, lastPlacement_->scale,
                          lastPlacement_->attributes);
  }
  CloseLeftOpenDraw();
  replaying_ = false;
  SetRepeatWaiting(repeat_ && !drawCancelled_);
}

void DrawSession::TypeCommand(const std::string& text, const std::string& label) {
  if (waiting_) return;
  CloseLeftOpenDraw();
  if (cad_->commandLine().Idle()) {
    firstEntity_ = drawing_.entities().size();
    history_.Begin();
  }
  cad_->commandLine().Type(text + "\r");
  view_.CallDone();
  // A typed command is one step, from its name to its end.
  if (cad_->commandLine().Idle() && history_.open() && !drawOpen_) StepDone(history_.End(label), firstEntity_);
}

void DrawSession::CancelCommand(const std::string& why) {
  const std::string prompt = cad_->commandLine().Prompt();
  cad_->commandLine().Cancel();
  view_.CommandCancelled(prompt, why);
  if (history_.open()) StepDone(history_.End("コマンド"), firstEntity_);
  view_.PromptChanged();
}

std::optional<std::string> DrawSession::Undo() {
  if (waiting_) return std::nullopt;
  CloseLeftOpenDraw();
  if (!history_.CanUndo()) return std::nullopt;
  if (!cad_->commandLine().Idle()) CancelCommand("元に戻す");
  std::string label = history_.UndoLabel();
  if (!history_.Undo()) return std::nullopt;
  return label;
}

std::optional<std::string> DrawSession::Redo() {
  if (waiting_) return std::nullopt;
  CloseLeftOpenDraw();
  if (!history_.CanRedo()) return std::nullopt;
  std::string label = history_.RedoLabel();
  if (!history_.Redo()) return std::nullopt;
  return label;
}

bool DrawSession::StartErase() {
  if (waiting_) return false;
  CloseLeftOpenDraw();
  EndRepeat();
  erasing_ = true;
  selection_.clear();
  return true;
}

std::size_t DrawSession::SelectForErase(const std::vector<std::size_t>& entities) {
  if (!erasing_) return 0;
  std::size_t added = 0;
  // A figure is erased whole, as it is picked.
  for (const std::size_t i : WholeFigures(drawing_, entities)) {
    if (std::find(selection_.begin(), selection_.end(), i) == selection_.end()) {
      selection_.push_back(i);
      ++added;
    }
  }
  return added;
}

std::optional<std::size_t> DrawSession::FinishErase() {
  if (!erasing_) return std::nullopt;
  erasing_ = false;
  const std::size_t count = selection_.size();
  const bool erased = history_.Erase(std::move(selection_), "削除");
  selection_.clear();
  if (!erased) return std::nullopt;
  return count;
}

void DrawSession::CancelErase() {
  erasing_ = false;
  selection_.clear();
}

bool DrawSession::ApplyStep(const std::string& label, const std::function<void(cad::Drawing&)>& change) {
  if (waiting_) return false;
  CloseLeftOpenDraw();
  EndRepeat();
  if (!cad_->commandLine().Idle()) CancelCommand(label);
  const std::size_t first = drawing_.entities().size();
  history_.Begin();
  change(drawing_);
  StepDone(history_.End(label), first);
  return true;
}

}  // namespace kobaru::sheet
