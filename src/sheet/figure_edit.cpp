/*
 * Reads a placed figure back into the dialog inputs that drew it, so it can be edited through its
 * dialog, and finds a placement again in a drawing. FigureForEditing finds the figure's dialog
 * through a hidden attribute and refills the field and option-group texts from attributes named
 * after their controls. It sets the angle field to the placement's rotation, then redraws the
 * figure from those texts at its base point and compares the result shape by shape with the
 * drawing. Any failure leaves a reason in whyNot and no edit. FindPlacement matches by content
 * rather than by index.
 */
#include "sheet/figure_edit.h"

#include <algorithm>
#include <cmath>

#include "cad/cad_geometry.h"
#include "core/ascii_case.h"
#include "core/number_read.h"
#include "core/number_text.h"
#include "export/figure_attributes.h"
#include "export/figure_drawing.h"

namespace kobaru::sheet {
namespace {

// The angle field as the placement stands: kept as typed while it gives the same direction.
void KeepRotation(const DialogSpec& dialog, const cad::Placement& placement, FieldTexts& fields) {
  // A dialog without an angle control keeps no rotation in its texts.
  const std::string angle = AngleControl(dialog);
  if (angle.empty()) return;
  const std::optional<double> typed = ReadPlainNumber(fields.Get(angle));
  const double now = cad::NormalizedDegrees(placement.rotation);
  // A typed angle equal to the rotation modulo 360 stays as typed, so "-90" stays for rotation
  // 270. A blank or unreadable field stands for 0.
  if (typed && std::abs(cad::NormalizedDegrees(*typed) - now) < 1e-9) return;
  if (!typed && now == 0) return;
  // Otherwise the field is rewritten with the present rotation, so the redraw check compares the
  // figure where it now stands, for instance after ROTATE turned it.
  fields.Set(angle, NumberText(now));
}

bool Near(const cad::Point& a, const cad::Point& b) {
  constexpr double kTolerance = 1e-6;  // millimetres: a move or turn's rounding, far below a drawn difference
  return std::abs(a.x - b.x) <= kTolerance && std::abs(a.y - b.y) <= kTolerance;
}
bool NearAngle(double a, double b) {
  const double difference = std::abs(cad::NormalizedDegrees(a) - cad::NormalizedDegrees(b));
  // Compares by the smallest difference around the circle, so 359.9999999 and 0 count as equal.
  return std::min(difference, 360 - difference) <= 1e-6;
}

// Whether two shapes are the same where they stand (a line either way round).
bool SameShape(const cad::Shape& a, const cad::Shape& b) {
  // Shapes of different kinds never match. Past this check, b holds the same alternative as a, so
  // the std::get calls below cannot throw.
  if (a.index() != b.index()) return false;
  if (const auto* l = std::get_if<cad::Line>(&a)) {
    const auto& m = std::get<cad::Line>(b);
    return (Near(l->start, m.start) && Near(l->end, m.end)) || (Near(l->start, m.end) && Near(l->end, m.start));
  }
  if (const auto* arc = std::get_if<cad::Arc>(&a)) {
    const auto& other = std::get<cad::Arc>(b);
    return Near(arc->center, other.center) && std::abs(arc->radius - other.radius) <= 1e-6 &&
           NearAngle(arc->startAngle, other.startAngle) && NearAngle(arc->endAngle, other.endAngle);
  }
  if (const auto* circle = std::get_if<cad::Circle>(&a)) {
    const auto& other = std::get<cad::Circle>(b);
    return Near(circle->center, other.center) && std::abs(circle->radius - other.radius) <= 1e-6;
  }
  // Anything that is not a line, an arc or a circle is taken as a text here.
  const auto& t = std::get<cad::Text>(a);
  const auto& u = std::get<cad::Text>(b);
  // The text value and justification must match exactly; positions, height and rotation match
  // within tolerance.
  return t.value == u.value && t.align == u.align && Near(t.point, u.point) && Near(t.second, u.second) &&
         std::abs(t.height - u.height) <= 1e-6 && NearAngle(t.rotation, u.rotation);
}

// Whether the placement's entities are what its dialog draws from these texts at its base point: a
// figure mirrored since (or one whose block another program changed) is not, and a DRAW from its
// dialog would put down another shape in its place.
bool DrawnAsItStands(const cad::Drawing& drawing, const FigureToEdit& edit) {
  const cad::Placement& placement = edit.placement;
  const cad::FigureDrawing again =
      cad::DrawFigureOnNewDrawing(*edit.figure.dialog, edit.figure.index, edit.fields, placement.base, false);
  const std::vector<cad::Entity>& drawn = again.drawing.entities();
  // A count mismatch, or a placement running past the drawing's entities, fails before any shape
  // is compared, which also keeps the indexing below in range.
  if (!again.outcome.drawn || drawn.size() != placement.entityCount ||
      placement.firstEntity + placement.entityCount > drawing.entities().size())
    return false;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    // Compares in order: the i-th redrawn entity against the i-th entity of the placement.
    if (!SameShape(drawn[i].shape, drawing.entities()[placement.firstEntity + i].shape)) return false;
  }
  return true;
}

}  // namespace

FigureEditReading FigureForEditing(const cad::Drawing& drawing, std::size_t index) {
  FigureEditReading reading;
  // An out-of-range index gives an empty reading, with neither an edit nor a reason.
  if (index >= drawing.placements().size()) return reading;
  const cad::Placement& placement = drawing.placements()[index];
  // A missing or unknown figure tag means there are no dialog inputs to restore, so the reading
  // explains that only fittings can be edited.
  const std::string* slug = cad::HiddenAttribute(placement.attributes, cad::kFigureTag);
  const std::optional<FigureRef> figure = slug != nullptr ? FindFigure(*slug) : std::nullopt;
  if (!figure) {
    reading.whyNot =
        "図形「" + placement.block +
        "」は寸法などの入力値を持っていないため、ダイアログで編集できません（建具の図形だけが編集できます）。";
    return reading;
  }
  FigureToEdit edit{*figure, {}, {}, placement};
  const DialogSpec& dialog = *figure->dialog;
  const auto take = [&](const std::string& control) {
    // Attributes are stored under the control name upper-cased; a control with no attribute is
    // left unset in the fields.
    if (const std::string* text = cad::HiddenAttribute(placement.attributes, AsciiUpper(control)))
      edit.fields.Set(control, *text);
  };
  for (const FieldSpec& field : dialog.fields) take(field.control);
  for (const OptionGroupSpec& group : dialog.groups) {
    for (const std::string& control : group.stateControls) take(control);
  }
  // Runs before the redraw check, so the comparison uses the placement's present rotation.
  KeepRotation(dialog, placement, edit.fields);
  if (const std::string* mark = cad::HiddenAttribute(placement.attributes, "MARK")) edit.tags.mark = *mark;
  if (const std::string* height = cad::HiddenAttribute(placement.attributes, "HEIGHT")) edit.tags.height = *height;
  if (const std::string* room = cad::HiddenAttribute(placement.attributes, "ROOM")) edit.tags.room = *room;
  // A figure mirrored or changed elsewhere gets a reason and no edit, because a DRAW from these
  // texts would put a different shape in its place.
  if (!DrawnAsItStands(drawing, edit)) {
    reading.whyNot =
        "図形「" + placement.block +
        "」は鏡像にされたか形が変えられていて、ダイアログの入力値で描く形と違うため、ダイアログで編集できません"
        "（編集すると形が変わります）。";
    return reading;
  }
  reading.edit = std::move(edit);
  return reading;
}

// Compares with exact equality, no tolerance, and returns the first placement that matches; none
// when no placement does.
std::optional<std::size_t> FindPlacement(const cad::Drawing& drawing, const cad::Placement& placement) {
  const auto& placements = drawing.placements();
  for (std::size_t i = 0; i < placements.size(); ++i) {
    const cad::Placement& other = placements[i];
    if (other.block == placement.block && other.base == placement.base && other.rotation == placement.rotation &&
        other.entityCount == placement.entityCount && other.attributes == placement.attributes) {
      return i;
    }
  }
  return std::nullopt;
}

}  // namespace kobaru::sheet
