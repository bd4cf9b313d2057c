#pragma once
#include <optional>
#include <string_view>

#include "cad/drawing.h"

namespace kobaru::gui {

// A point typed at the sheet while it waits for one, in world coordinates: "x,y" from the
// origin, "@dx,dy" from `from`, "@d<angle" by distance and angle (degrees, counter-clockwise
// from the X axis) from `from`, "@" alone `from` itself. Full-width digits, signs, point, comma
// and spaces count as their ASCII forms (a Japanese input method types them); blanks around the
// numbers are ignored. No value for anything else, or for a point not finite.
std::optional<cad::Point> ReadTypedPoint(std::string_view text, const cad::Point& from);

}  // namespace kobaru::gui
