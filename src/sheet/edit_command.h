#pragma once
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "cad/drawing.h"
#include "sheet/edit_transform.h"

namespace kobaru::sheet {

// The sheet's editing commands, by their CAD names and aliases (MOVE M, COPY CO CP, ROTATE RO,
// MIRROR MI, DIST DI; a leading "_" allowed).
enum class EditVerb { Move, Copy, Rotate, Mirror, Distance };
std::optional<EditVerb> EditVerbOf(std::string_view word);

// What a command asks for next: its step's role, for the view to word and to take the input it
// needs (a selection, a point, a number or a yes/no).
enum class EditAsk {
  Objects,        // objects to work on; an empty answer ends the selection
  BasePoint,      // MOVE, COPY, ROTATE
  SecondPoint,    // MOVE, COPY: where the base point goes (COPY asks again until an empty answer)
  Angle,          // ROTATE: degrees counter-clockwise, or a point whose direction from the base gives it
  MirrorFirst,    // MIRROR: the mirror line's first point
  MirrorSecond,   // … and its second
  EraseSource,    // MIRROR: erase the objects mirrored? (No by default)
  DistanceFirst,  // DIST
  DistanceSecond,
  Done,
};

// Why the last point or answer was not taken (the step asks again).
enum class EditRefusal {
  None,
  SamePoint,      // the point given is the step's first point (ROTATE's base, MIRROR's first)
  NotAnAnswer,    // a typed answer the step does not take
  BeyondNumbers,  // the move, turn or mirror would carry a coordinate past the largest number
};

// What DIST measured.
struct Distance {
  double length = 0;
  double angle = 0;  // degrees from the X axis, 0 ≤ a < 360
  cad::Point delta;
};

// One editing command at the sheet's prompt, without a view: it takes picks, points and typed
// answers as its steps ask for them and gives the change each finished step makes. Objects
// selected before the command (a pick on the sheet) are its selection; picks grow to whole
// figures; entities on locked layers are left out.
class EditCommand {
 public:
  EditCommand(EditVerb verb, const cad::Drawing& drawing, std::vector<std::size_t> preselected);

  EditVerb verb() const { return verb_; }
  EditAsk asks() const { return asks_; }
  const std::vector<std::size_t>& selection() const { return selection_; }
  // The point a relative point ("@dx,dy") typed now counts from, when the step has one.
  std::optional<cad::Point> RelativeTo() const;
  // The point a rubber band runs from while the step waits (the base point, the first point).
  std::optional<cad::Point> From() const { return RelativeTo(); }

  // Picks while objects are asked for; returns how many were added.
  std::size_t Select(const std::vector<std::size_t>& picked);
  // An empty answer: ends the selection (false, asking again, while nothing is selected), ends
  // COPY's copies, or takes MIRROR's default. False where the step needs an answer.
  bool Enter();
  // A point given at a point step (or at ROTATE's angle). False where the step takes none.
  bool Point(const cad::Point& point);
  // A typed answer that is no point: ROTATE's angle in degrees, MIRROR's Y or N. False when it
  // does not answer the step (the step asks again).
  bool Answer(std::string_view typed);
  // Why the last Point or Answer returned false.
  EditRefusal refusal() const { return refusal_; }

  // The change the last answer made (taken once), and what DIST measured.
  std::optional<EditChange> TakeChange();
  const std::optional<Distance>& distance() const { return distance_; }

 private:
  bool Refuse(EditRefusal why);
  bool Finish(const PlaneMap& map, bool copy);
  void AfterSelection();

  EditVerb verb_;
  const cad::Drawing& drawing_;
  EditAsk asks_ = EditAsk::Objects;
  std::vector<std::size_t> selection_;
  cad::Point base_, first_;
  std::optional<cad::Point> mirrorSecond_;
  std::optional<EditChange> change_;
  std::optional<Distance> distance_;
  EditRefusal refusal_ = EditRefusal::None;
};

}  // namespace kobaru::sheet
