#include "cli/precise_reach.h"

#include <cmath>

#include "cad/extents.h"
#include "core/number_text.h"
#include "core/utf8.h"
#include "dialogs/field_reading.h"

namespace kobaru {
namespace {

std::string ReachText() {
  return "its numbers keep 15 significant digits, which hold a drawing's shape only within " +
         NumberText(kPreciseCoordinateLimit) + " mm of it";
}

}  // namespace

std::optional<std::string> FarPlacement(const std::string* atText, const cad::Point& at, std::string_view placed) {
  if (atText == nullptr || (std::fabs(at.x) < kPreciseCoordinateLimit && std::fabs(at.y) < kPreciseCoordinateLimit)) {
    return std::nullopt;
  }
  return "--at " + PrintableCut(*atText) + " places the " + std::string(placed) +
         " too far from the origin: " + ReachText();
}

std::optional<std::string> FigureBeyondReach(const FigureRef& figure, const FieldTexts& fields,
                                             const cad::Drawing& drawing, const cad::Point& at) {
  if (cad::WithinReach(cad::DrawingExtents(drawing), at, kPreciseCoordinateLimit)) return std::nullopt;
  std::string named;
  for (const FieldSpec& field : figure.dialog->fields) {
    if (field.value != FieldValue::Number) continue;
    const std::string& text = fields.Get(field.control);
    if (ReadingOf(text).kind != ReadingKind::TooLarge) continue;
    named += (named.empty() ? "" : ", ") + field.control + " \"" + PrintableCut(text) + "\"";
  }
  return "the figure reaches beyond " + NumberText(kPreciseCoordinateLimit) + " mm from its base point" +
         (named.empty() ? std::string() : " (too large: " + named + ")") + ": " + ReachText() +
         "; make its dimensions smaller";
}

}  // namespace kobaru
