#pragma once
#include <cstddef>
#include <string>

#include "cad/drawing.h"

namespace kobaru::schedule {

// The dimension lines of an elevation, in paper millimetres: each line stands this far from the
// elevation, its value written beside it on the elevation's side; the width's line lies below,
// the height's at the left. A dimension takes this much room outside the elevation.
inline constexpr double kDimensionOffset = 4;
inline constexpr double kDimensionTextGap = 0.8;
inline constexpr double kWidthDimensionRoom = 5;     // the line and its ticks
inline constexpr double kHeightDimensionRoom = 7.5;  // the line and its value
inline constexpr double kScaleNoteRoom = 4.5;        // the note under the width's line

// Draws dimension lines on one layer of a drawing whose paper millimetre is `scale` drawing
// units: the dimension line between two points with a 45° tick at each end, extension lines
// from the object to just past the line, and the value (height 2.5 paper millimetres), in the
// middle of the line, or beyond its right (top) end where it is longer than the line.
class DimensionPen {
 public:
  DimensionPen(cad::Drawing& drawing, std::size_t layer, double scale)
      : drawing_(drawing), layer_(layer), scale_(scale) {}

  // A horizontal dimension from x0 to x1 on the line y; the extension lines start at
  // `objectY` (above the line) and the value stands above the line.
  void Horizontal(double x0, double x1, double y, double objectY, const std::string& value);
  // A vertical dimension from y0 to y1 on the line x; the extension lines start at `objectX`
  // (right of the line) and the value stands left of the line, turned to read upwards.
  void Vertical(double y0, double y1, double x, double objectX, const std::string& value);

 private:
  void Line(cad::Point a, cad::Point b);
  void Tick(cad::Point at);

  cad::Drawing& drawing_;
  std::size_t layer_;
  double scale_;
};

}  // namespace kobaru::schedule
