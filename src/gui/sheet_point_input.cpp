#include "gui/sheet_point_input.h"

#include <cmath>
#include <string>

#include "cad/cad_geometry.h"
#include "core/number_read.h"
#include "core/trimmed.h"

namespace kobaru::gui {
std::optional<cad::Point> ReadTypedPoint(std::string_view typed, const cad::Point& from) {
  // Coordinates, distances and angles in the program's own notation ("." the decimal point, no
  // grouping, since the comma separates the coordinates). The full-width "＜" and "＠" are folded here; digits, signs, point, comma and spaces by the
  // number reader's own folding.
  std::string text = FoldFullWidth(typed);
  for (const auto& [wide, ascii] : {std::pair<std::string_view, char>{"＜", '<'}, {"＠", '@'}}) {
    for (std::size_t at = text.find(wide); at != std::string::npos; at = text.find(wide, at + 1)) {
      text.replace(at, wide.size(), 1, ascii);
    }
  }
  std::string_view body = Trimmed(text, " \t");
  const bool relative = !body.empty() && body.front() == '@';
  if (relative) body = Trimmed(body.substr(1), " \t");
  if (relative && body.empty()) return from;
  const cad::Point base = relative ? from : cad::Point{};
  cad::Point point;
  if (const auto angleMark = body.find('<'); angleMark != std::string_view::npos) {
    const auto distance = ReadPlainNumber(body.substr(0, angleMark));
    const auto angle = ReadPlainNumber(body.substr(angleMark + 1));
    if (!distance || !angle) return std::nullopt;
    // Quarter turns exact, as the command line turns them.
    point = cad::PointOnCircle(base, *distance, *angle);
  } else {
    const auto comma = body.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = ReadPlainNumber(body.substr(0, comma));
    const auto y = ReadPlainNumber(body.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    point = {base.x + *x, base.y + *y};
  }
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return std::nullopt;
  return point;
}

}  // namespace kobaru::gui
