#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cad/drawing_history.h"
#include "cad/embedded_cad_link.h"
#include "core/link_call.h"
#include "dialogs/dialog_spec.h"

namespace kobaru::sheet {

// What a session asks of its view and tells it. The view answers the base point of a DRAW (a
// click, a typed point, Esc) and shows what the session says, in the history's words.
class SessionView {
 public:
  virtual ~SessionView() = default;
  // A DRAW waits for its base point, none having been given in advance: the view asks for it and
  // answers later (DrawSession::GiveBasePoint, or RefuseBasePoint for Esc). It may answer at once.
  virtual void BasePointAsked() = 0;
  // The wait for the base point ended, a point given or refused, before the answer is played.
  virtual void BasePointAnswered() {}
  // What the DRAW's composer said while the DRAW waited was played, or dropped after a refused
  // point: the DRAW is as far as a DRAW given its point in advance would be.
  virtual void HeldDrawPlayed() {}
  // ActivateCad: the sheet comes to the front.
  virtual void Activated() {}
  // A DRAW begins: what works on entities by their indices (a selection, an editing command)
  // ends, as the entities are about to change.
  virtual void DrawBegins() {}
  // A call as it arrives, before the CAD takes it; and after the CAD took it.
  virtual void CallReceived(const LinkCall&) {}
  virtual void CallDone() {}
  // A line for the history.
  virtual void Say(const std::string&) {}
  // A command left open at the prompt was cancelled: its prompt as the CAD words it, and why.
  virtual void CommandCancelled(const std::string& /*prompt*/, const std::string& /*why*/) {}
  // A step was kept; the entities it added begin at `firstNew`.
  virtual void StepDone(std::size_t /*firstNew*/) {}
  // What the prompt asks changed (a base point given or refused, a command cancelled).
  virtual void PromptChanged() {}
  // 繰り返し配置 began or ended waiting for the next point.
  virtual void ModeChanged() {}
};

// The sheet's own commands, typed at the prompt while no CAD command runs.
enum class SheetCommand { Undo, Redo, Erase };
// The command a typed word names (any case, "_" prefixed too), or none.
std::optional<SheetCommand> SheetCommandOf(const std::string& word);

// The drawing sheet's document without its view: the drawing, the embedded CAD that builds it,
// the history of its steps and the DRAW in progress.
//
// A DRAW is the link calls a dialog composes, from its ActivateCad to its explicit end
// (EndDraw): ActivateCad opens its step (a command left open at the prompt is cancelled first,
// so it cannot join its points to the figure's), GetBasePoint takes a point given in advance or
// waits for the view's, RecordFigure records the figure placed, and EndDraw closes the step — the
// figure's wall opened within it when asked — and starts 繰り返し配置 when it is on. A DRAW its
// composer leaves open ends when anything else begins (another DRAW, a typed command, undo,
// ERASE, a step made elsewhere).
//
// The wait for the base point holds the DRAW, not its composer: GetBasePoint with no point given
// in advance tells the view (BasePointAsked) and returns at once. The calls that follow it, the
// figure to record and the DRAW's end are held, in order, and played when the view gives the
// point, as if the point had been there all along; the view is told when they were
// (HeldDrawPlayed). Esc (RefuseBasePoint) drops them: the DRAW's step then holds nothing. While
// the DRAW waits, nothing else begins: another DRAW is refused, and so are undo, ERASE, a typed
// command and a step made elsewhere.
class DrawSession {
 public:
  explicit DrawSession(SessionView& view);

  cad::Drawing& drawing() { return drawing_; }
  const cad::Drawing& drawing() const { return drawing_; }
  cad::DrawingHistory& history() { return history_; }
  // The embedded CAD (its command line asks nothing of the session's constness).
  cad::EmbeddedCadLink& cad() const { return *cad_; }
  // Every call the session received, in order.
  const std::vector<LinkCall>& calls() const { return calls_; }

  // A new drawing (the program's layers, "0" current), or one read from a file, with no steps.
  void NewDrawing();
  void TakeDrawing(cad::Drawing drawing);

  // A call of a window's link: recorded, shown and typed into the CAD; held while the DRAW waits
  // for its base point. After Esc at the base point the rest of that DRAW is dropped, until the
  // next one begins.
  void Receive(const LinkCall& call);
  // The end of the DRAW in progress, as its composer says it (held while the DRAW waits for its
  // base point); nothing when none is open.
  void EndDraw();
  // Ends a DRAW its composer left open, as anything else that begins does; nothing while the
  // DRAW waits for its base point.
  void CloseLeftOpenDraw();
  bool drawOpen() const { return drawOpen_; }

  // True while the DRAW waits for the view's base point.
  bool waitingForBasePoint() const { return waiting_; }
  // The view's answer: the point (world coordinates) is played into the CAD, then what was held.
  void GiveBasePoint(const cad::Point& world);
  // Esc at the base point: the DRAW is cancelled, what was held dropped.
  void RefuseBasePoint();

  // Base points given in advance (world coordinates) are taken, in order, instead of asking.
  void QueueBasePoint(const cad::Point& world) { queued_.push_back(world); }
  // The figure the next DRAW places, drawn at the base point 0,0 (its ghost, for the view).
  void SetGhost(std::optional<cad::Drawing> figure) { ghost_ = std::move(figure); }
  const std::optional<cad::Drawing>& ghost() const { return ghost_; }
  // Records the DRAW in progress as a placement of a figure, when it drew anything (held, a copy
  // of its texts, while the DRAW waits for its base point).
  void RecordFigure(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields,
                    const std::vector<std::pair<std::string, std::string>>& tags = {});
  // The next DRAW takes the place of a placed figure: at its base point, its entities erased in
  // the same step. None: the next DRAW is a new figure.
  void ReplaceOnNextDraw(std::optional<cad::Placement> placement) { replacing_ = std::move(placement); }

  // "繰り返し配置": after a DRAW, each further point places the same figure again, until Esc.
  void SetRepeatPlacement(bool on);
  bool repeatWaiting() const { return repeatWaiting_; }
  // The figure 繰り返し配置 places (its ghost).
  const std::optional<cad::Drawing>& repeatGhost() const { return lastGhost_; }
  // The same DRAW again at a point, as one step.
  void RepeatAt(const cad::Point& at);
  void EndRepeat();
  // "壁を開口": a plan figure placed in a wall cuts the wall's two face lines between its jambs,
  // in the same step as the figure.
  void SetOpenWalls(bool on) { openWalls_ = on; }
  bool openWalls() const { return openWalls_; }

  // A line typed at the CAD's command line: a typed command is one step, from its name to its
  // end. The view shows the line itself. Nothing while a DRAW waits for its base point.
  void TypeCommand(const std::string& text, const std::string& label);
  // Cancels the command left open at the prompt, closing its step.
  void CancelCommand(const std::string& why);
  // Undo and redo of one step (a command left open at the prompt is cancelled before an undo):
  // the label of the step taken back or done again; none when there is none or a DRAW waits for
  // its base point.
  std::optional<std::string> Undo();
  std::optional<std::string> Redo();
  // ERASE: picks and windows select, each figure whole; FinishErase erases them as one step,
  // CancelErase leaves them.
  bool StartErase();
  bool erasing() const { return erasing_; }
  // Adds entities to the selection; gives how many were new.
  std::size_t SelectForErase(const std::vector<std::size_t>& entities);
  const std::vector<std::size_t>& eraseSelection() const { return selection_; }
  // How many entities were erased; none when nothing was.
  std::optional<std::size_t> FinishErase();
  void CancelErase();
  // A change of the drawing made whole outside its command line as one step under a label; a
  // command left open at the prompt is cancelled first. False, changing nothing, while a DRAW
  // waits for its base point.
  bool ApplyStep(const std::string& label, const std::function<void(cad::Drawing&)>& change);

 private:
  void ResetCad();
  std::optional<cad::Point> BasePoint();
  void AwaitBasePoint(const LinkCall& call);
  void Answer(std::optional<cad::Point> point);
  bool Hold(std::function<void()> step, bool beginsAnew);
  void BeginDraw();
  void Settle();
  void OpenWall();
  void StepDone(bool kept, std::size_t firstNew);
  void SetRepeatWaiting(bool on);

  SessionView& view_;
  cad::Drawing drawing_;
  cad::DrawingHistory history_{drawing_};
  std::unique_ptr<cad::EmbeddedCadLink> cad_;
  std::vector<LinkCall> calls_;
  std::deque<cad::Point> queued_;

  // The wait for the base point: the GetBasePoint that waits, what came after it (held_), whether
  // the DRAW is whole (its end held, or another DRAW refused), the answer being played.
  bool waiting_ = false;
  LinkCall waitingCall_{LinkOp::GetBasePoint, {}};
  std::deque<std::function<void()>> held_;
  bool heldWhole_ = false, refusalSaid_ = false;
  bool answering_ = false;
  std::optional<cad::Point> answer_;

  // The DRAW in progress: its calls (for 繰り返し配置) and where its entities begin.
  bool drawOpen_ = false;
  bool drawCancelled_ = false;
  std::size_t firstEntity_ = 0;
  std::vector<LinkCall> drawCalls_, lastDrawCalls_;
  std::optional<cad::Drawing> ghost_, lastGhost_;
  std::optional<cad::Placement> lastPlacement_, replacing_;
  bool repeat_ = false, repeatWaiting_ = false, replaying_ = false;
  bool openWalls_ = false;

  bool erasing_ = false;
  std::vector<std::size_t> selection_;
};

}  // namespace kobaru::sheet
