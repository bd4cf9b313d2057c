#include "figures/symbols/symbol_figures.h"

namespace kobaru {
namespace {

// The height of the triangle of side 3 in paper millimetres: 1.5 times the square root of 3, cut
// after the eighth decimal. It is kept as this fixed decimal, not computed as a root, because the
// coordinates sent depend on exactly these digits (at 1/30 the height is written 77.9422863).
constexpr double kLevelTriangleHeight = 2.59807621;

}  // namespace

// An equilateral triangle of side 3*S standing on its apex at the picked point: left side, top
// side, right side back down to the apex, then a space and the level text, middle-left justified
// at the upper right corner. The whole symbol goes to the CAD as one script; the two spaces after
// the rotation leave the text starting with a space.
void DrawLevelSymbol(DrawFrame& f) {
  const double S = f.Number("Text5");
  const std::string& level = f.Text("Text2");

  f.UseLayer(LayerKey::LayerLevelMark);
  f.Script(Compose("LINE @0,0 @{},{}   @0,0 @{},0   @0,0 @{},{}  TEXT J ML @{},{} {} 0  {}\r",
                   {-1.5 * S, kLevelTriangleHeight * S, 3 * S, -1.5 * S, -kLevelTriangleHeight * S, 1.5 * S,
                    kLevelTriangleHeight * S, 2.5 * S, level}));
}

}  // namespace kobaru
