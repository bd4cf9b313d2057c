#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "cad/drawing.h"

namespace kobaru::sheet {

// A point typed at the sheet, in the form the CAD's command line reads (cad::ParsePoint): the
// full-width forms a Japanese input method types (digits, signs, point, comma, "＠", "＜",
// ideographic spaces) folded to ASCII, and the blanks at either end, after "@" and around the
// numbers dropped. Blanks within a number stay, and the number is refused.
std::string CadPointText(std::string_view typed);

// A point typed at the sheet while it waits for one, in world coordinates, read by
// cad::ParsePoint from CadPointText: "x,y" from the origin, "@dx,dy" from `from`, "@d<angle" by
// distance and angle (degrees, counter-clockwise from the X axis) from `from`, "@" alone `from`
// itself. The sheet is flat: a third coordinate is refused ("1,000,5" is not a point). No value
// for anything else, or for a point not finite.
std::optional<cad::Point> ReadTypedPoint(std::string_view typed, const cad::Point& from);

}  // namespace kobaru::sheet
