#include "jwcad/jw_pens.h"

#include <array>
#include <utility>

#include "core/ascii_case.h"

namespace kobaru::jw {
namespace {

// AutoCAD Color Index → Jw_cad line colour, by the colour each shows on screen; the ACI greys
// and orange go to the thin cyan and pink pens Jw_cad drafters use for secondary lines.
constexpr std::array<std::pair<int, int>, 9> kColors = {{
    {1, 8},
    {2, 4},
    {3, 3},
    {4, 1},
    {5, 6},
    {6, 5},
    {7, 2},
    {8, 1},
    {30, 5},
}};

// Linetype name → Jw_cad line type, by pattern.
constexpr std::array<std::pair<std::string_view, int>, 7> kLinetypes = {{
    {"CONTINUOUS", 1},
    {"DOT", 2},
    {"DASHED", 3},
    {"HIDDEN", 4},
    {"DASHDOT", 5},
    {"CENTER", 6},
    {"PHANTOM", 7},
}};

}  // namespace

JwPen PenOfLayer(const cad::Layer& layer) {
  JwPen pen;
  for (const auto& [aci, color] : kColors) {
    if (aci == layer.color) pen.color = color;
  }
  for (const auto& [name, linetype] : kLinetypes) {
    if (AsciiUpper(layer.linetype) == name) pen.linetype = linetype;
  }
  return pen;
}

int ColorIndexOfPen(int color) {
  // The pens the table above does not reach, by their screen colours: 7 dark cyan, 9 the
  // auxiliary lines' colour.
  if (color == 7) return 136;
  if (color == 9) return 13;
  for (const auto& [aci, pen] : kColors) {
    if (pen == color) return aci;
  }
  return 7;
}

std::string_view LinetypeOfPen(int linetype) {
  if (linetype == 8) return "PHANTOM";  // 二点鎖2, as 二点鎖1
  if (linetype == 9) return "DOT";      // 補助線, which Jw_cad does not print
  for (const auto& [name, pen] : kLinetypes) {
    if (pen == linetype) return name;
  }
  return "CONTINUOUS";
}

}  // namespace kobaru::jw
