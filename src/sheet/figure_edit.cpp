#include "sheet/figure_edit.h"

#include <cmath>

#include "cad/cad_geometry.h"
#include "core/ascii_case.h"
#include "core/number_read.h"
#include "core/number_text.h"
#include "export/figure_attributes.h"

namespace kobaru::sheet {
namespace {

// The angle field as the placement stands: kept as typed while it gives the same direction.
void KeepRotation(const DialogSpec& dialog, const cad::Placement& placement, FieldTexts& fields) {
  const std::string angle = AngleControl(dialog);
  if (angle.empty()) return;
  const std::optional<double> typed = ReadPlainNumber(fields.Get(angle));
  const double now = cad::NormalizedDegrees(placement.rotation);
  if (typed && std::abs(cad::NormalizedDegrees(*typed) - now) < 1e-9) return;
  if (!typed && now == 0) return;
  fields.Set(angle, NumberText(now));
}

}  // namespace

FigureEditReading FigureForEditing(const cad::Drawing& drawing, std::size_t index) {
  FigureEditReading reading;
  if (index >= drawing.placements().size()) return reading;
  const cad::Placement& placement = drawing.placements()[index];
  const std::string* slug = cad::HiddenAttribute(placement.attributes, cad::kFigureTag);
  const std::optional<FigureRef> figure = slug != nullptr ? FindFigure(*slug) : std::nullopt;
  if (!figure) {
    reading.whyNot = "図形「" + placement.block +
                     "」は寸法などの入力値を持っていないため、ダイアログで編集できません（建具の図形だけが編集できます）。";
    return reading;
  }
  FigureToEdit edit{*figure, {}, {}, placement};
  const DialogSpec& dialog = *figure->dialog;
  const auto take = [&](const std::string& control) {
    if (const std::string* text = cad::HiddenAttribute(placement.attributes, AsciiUpper(control))) edit.fields.Set(control, *text);
  };
  for (const FieldSpec& field : dialog.fields) take(field.control);
  for (const OptionGroupSpec& group : dialog.groups) {
    for (const std::string& control : group.stateControls) take(control);
  }
  KeepRotation(dialog, placement, edit.fields);
  if (const std::string* mark = cad::HiddenAttribute(placement.attributes, "MARK")) edit.tags.mark = *mark;
  if (const std::string* height = cad::HiddenAttribute(placement.attributes, "HEIGHT")) edit.tags.height = *height;
  if (const std::string* room = cad::HiddenAttribute(placement.attributes, "ROOM")) edit.tags.room = *room;
  reading.edit = std::move(edit);
  return reading;
}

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
