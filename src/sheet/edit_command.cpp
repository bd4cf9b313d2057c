/*
 * Runs one editing command at the sheet's prompt as a small state machine. The constructor picks
 * the first ask from the verb and any preselection. Select, Enter, Point and Answer then act only
 * in the ask they belong to, each moving asks_ forward. The steps that complete an edit build a
 * PlaneMap and pass it to Finish, which maps the selection and keeps the change for TakeChange;
 * DIST stores a Distance instead. A refused input leaves asks_ where it was and records why in
 * refusal_, so the caller asks the same question again. The command holds a reference to the
 * drawing, and its selection indices point into it.
 */
#include "sheet/edit_command.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cad/cad_geometry.h"
#include "core/ascii_case.h"
#include "core/number_read.h"
#include "core/trimmed.h"
#include "sheet/figure_selection.h"

namespace kobaru::sheet {
// Trims spaces and tabs and upper-cases before matching, so " _co " names COPY; only one leading
// underscore is dropped.
std::optional<EditVerb> EditVerbOf(std::string_view word) {
  std::string name = AsciiUpper(Trimmed(word, " \t"));
  if (!name.empty() && name.front() == '_') name.erase(0, 1);
  if (name == "MOVE" || name == "M") return EditVerb::Move;
  if (name == "COPY" || name == "CO" || name == "CP") return EditVerb::Copy;
  if (name == "ROTATE" || name == "RO") return EditVerb::Rotate;
  if (name == "MIRROR" || name == "MI") return EditVerb::Mirror;
  if (name == "DIST" || name == "DI") return EditVerb::Distance;
  return std::nullopt;
}

EditCommand::EditCommand(EditVerb verb, const cad::Drawing& drawing, std::vector<std::size_t> preselected)
    : verb_(verb), drawing_(drawing) {
  // DIST measures and changes nothing, so it skips the selection and asks for its first point at
  // once.
  if (verb_ == EditVerb::Distance) {
    asks_ = EditAsk::DistanceFirst;
    return;
  }
  // A preselection is grown to whole figures; when the result is empty, the command stays at
  // Objects and asks for a selection.
  selection_ = WholeFigures(drawing_, std::move(preselected));
  if (!selection_.empty()) AfterSelection();
}

void EditCommand::AfterSelection() { asks_ = verb_ == EditVerb::Mirror ? EditAsk::MirrorFirst : EditAsk::BasePoint; }

std::optional<cad::Point> EditCommand::RelativeTo() const {
  switch (asks_) {
    case EditAsk::SecondPoint:
    case EditAsk::Angle: return base_;
    case EditAsk::MirrorSecond:
    case EditAsk::DistanceSecond: return first_;
    default: return std::nullopt;
  }
}

// Counts what the selection grew by after WholeFigures rounds it to whole figures, so the other
// members of a picked figure count as well, not only the picks themselves.
std::size_t EditCommand::Select(const std::vector<std::size_t>& picked) {
  if (asks_ != EditAsk::Objects) return 0;
  const std::size_t before = selection_.size();
  std::vector<std::size_t> all = selection_;
  all.insert(all.end(), picked.begin(), picked.end());
  selection_ = WholeFigures(drawing_, std::move(all));
  return selection_.size() - before;
}

bool EditCommand::Enter() {
  switch (asks_) {
    case EditAsk::Objects:
      if (selection_.empty()) return false;
      AfterSelection();
      return true;
    case EditAsk::SecondPoint:
      // COPY places copies until an empty answer; MOVE needs its point.
      if (verb_ != EditVerb::Copy) return false;
      asks_ = EditAsk::Done;
      return true;
    // An empty answer to MIRROR's erase question takes the default, No, which keeps the originals.
    case EditAsk::EraseSource: return Answer("N");
    default: return false;
  }
}

bool EditCommand::Point(const cad::Point& point) {
  refusal_ = EditRefusal::None;
  switch (asks_) {
    case EditAsk::BasePoint:
      base_ = point;
      asks_ = verb_ == EditVerb::Rotate ? EditAsk::Angle : EditAsk::SecondPoint;
      return true;
    // COPY passes copy as true, so the originals stay and Finish leaves the step asking for
    // further second points.
    case EditAsk::SecondPoint: return Finish(Moving(base_, point), verb_ == EditVerb::Copy);
    case EditAsk::Angle:
      // A point on the base gives no direction, so it is refused. Otherwise its direction from the
      // base is the turn: base 0,0 and point 0,5 turn by 90 degrees.
      if (point == base_) return Refuse(EditRefusal::SamePoint);
      return Finish(Turning(base_, cad::DirectionDegrees(base_, point)), false);
    case EditAsk::MirrorFirst:
      first_ = point;
      asks_ = EditAsk::MirrorSecond;
      return true;
    case EditAsk::MirrorSecond:
      // Mirroring needs two distinct points to fix its line.
      if (point == first_) return Refuse(EditRefusal::SamePoint);
      mirrorSecond_ = point;
      asks_ = EditAsk::EraseSource;
      return true;
    case EditAsk::DistanceFirst:
      first_ = point;
      asks_ = EditAsk::DistanceSecond;
      return true;
    // The length is the hypotenuse of the delta: from 0,0 to 3,4 gives length 5 and delta 3,4.
    // Coincident points have no direction, so they take angle 0.
    case EditAsk::DistanceSecond: {
      const cad::Point delta{point.x - first_.x, point.y - first_.y};
      distance_ =
          Distance{std::hypot(delta.x, delta.y), point == first_ ? 0 : cad::DirectionDegrees(first_, point), delta};
      asks_ = EditAsk::Done;
      return true;
    }
    default: return Refuse(EditRefusal::NotAnAnswer);
  }
}

bool EditCommand::Answer(std::string_view typed) {
  refusal_ = EditRefusal::None;
  const std::string answer = AsciiUpper(Trimmed(typed, " \t"));
  // A typed angle is a plain number of degrees counter-clockwise; an angle given as a point was
  // handled by Point.
  if (asks_ == EditAsk::Angle) {
    const std::optional<double> degrees = ReadPlainNumber(answer);
    if (!degrees) return Refuse(EditRefusal::NotAnAnswer);
    return Finish(Turning(base_, *degrees), false);
  }
  // Y or YES erases the originals, so copy is false; N or NO keeps them, so copy is true.
  if (asks_ == EditAsk::EraseSource) {
    const bool yes = answer == "Y" || answer == "YES";
    if (!yes && answer != "N" && answer != "NO") return Refuse(EditRefusal::NotAnAnswer);
    return Finish(Mirroring(first_, *mirrorSecond_), !yes);
  }
  return Refuse(EditRefusal::NotAnAnswer);
}

bool EditCommand::Refuse(EditRefusal why) {
  refusal_ = why;
  return false;
}

// The change a map makes, unless it would carry a number past the largest one: then nothing
// changes and the step asks again (a file could not hold the result).
bool EditCommand::Finish(const PlaneMap& map, bool copy) {
  // The whole change is checked before any of it is kept. A refusal therefore leaves change_ and
  // asks_ as they were, and the same step asks again.
  EditChange change = MapSelection(drawing_, selection_, map, copy);
  const bool finite =
      std::all_of(change.add.begin(), change.add.end(),
                  [](const cad::Entity& entity) { return cad::IsFiniteShape(entity.shape); }) &&
      std::all_of(change.placements.begin(), change.placements.end(), [](const cad::Placement& placement) {
        return std::isfinite(placement.base.x) && std::isfinite(placement.base.y) && std::isfinite(placement.rotation);
      });
  if (!finite) return Refuse(EditRefusal::BeyondNumbers);
  change_ = std::move(change);
  // COPY places copies until an empty answer.
  if (!(verb_ == EditVerb::Copy && asks_ == EditAsk::SecondPoint)) asks_ = EditAsk::Done;
  return true;
}

// The explicit reset matters because a moved-from optional still holds a value. Without it a
// second call would return a stale change; with it, nothing comes until the next step finishes.
std::optional<EditChange> EditCommand::TakeChange() {
  std::optional<EditChange> change = std::move(change_);
  change_.reset();
  return change;
}

}  // namespace kobaru::sheet
