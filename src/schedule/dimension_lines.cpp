#include "schedule/dimension_lines.h"

#include <algorithm>
#include <cmath>

#include "cad/extents.h"
#include "schedule/sheet_layout.h"

namespace kobaru::schedule {
namespace {

constexpr double kTickHalf = 0.7;          // half the 45° tick, along each axis
constexpr double kExtensionGap = 1;        // between the object and its extension line
constexpr double kExtensionOvershoot = 1;  // past the dimension line
constexpr double kValueBeyond = 1;         // from the tick to a value that stands beyond its line

}  // namespace

void DimensionPen::Line(cad::Point a, cad::Point b) { drawing_.Add(cad::Entity{layer_, cad::Line{a, b}}); }

void DimensionPen::Tick(cad::Point at) {
  const double d = kTickHalf * scale_;
  Line({at.x - d, at.y - d}, {at.x + d, at.y + d});
}

void DimensionPen::Horizontal(double x0, double x1, double y, double objectY, const std::string& value) {
  const double gap = kExtensionGap * scale_;
  const double past = kExtensionOvershoot * scale_;
  Line({x0, y}, {x1, y});
  for (double x : {x0, x1}) {
    Line({x, objectY - gap}, {x, y - past});
    Tick({x, y});
  }
  cad::Text text;
  text.point = text.second = {(x0 + x1) / 2, y + kDimensionTextGap * scale_};
  text.height = kTextHeight * scale_;
  text.align = cad::TextAlign::Center;
  text.value = value;
  const double width = cad::TextWidth(text);
  if (width > std::abs(x1 - x0)) {
    // Longer than its line (a narrow fitting): the value stands beyond the right end, on the
    // dimension line carried on under it.
    const double end = std::max(x0, x1);
    const double start = end + kValueBeyond * scale_;
    Line({end, y}, {start + width, y});
    text.point = text.second = {start, y + kDimensionTextGap * scale_};
    text.align = cad::TextAlign::Left;
  }
  drawing_.Add(cad::Entity{layer_, std::move(text)});
}

void DimensionPen::Vertical(double y0, double y1, double x, double objectX, const std::string& value) {
  const double gap = kExtensionGap * scale_;
  const double past = kExtensionOvershoot * scale_;
  Line({x, y0}, {x, y1});
  for (double y : {y0, y1}) {
    Line({objectX - gap, y}, {x - past, y});
    Tick({x, y});
  }
  cad::Text text;
  text.point = text.second = {x - kDimensionTextGap * scale_, (y0 + y1) / 2};
  text.height = kTextHeight * scale_;
  text.rotation = 90;
  text.align = cad::TextAlign::Center;
  text.value = value;
  const double width = cad::TextWidth(text);
  if (width > std::abs(y1 - y0)) {
    // Longer than its line (a low fitting): the value stands beyond the top end, on the
    // dimension line carried on beside it.
    const double end = std::max(y0, y1);
    const double start = end + kValueBeyond * scale_;
    Line({x, end}, {x, start + width});
    text.point = text.second = {x - kDimensionTextGap * scale_, start};
    text.align = cad::TextAlign::Left;
  }
  drawing_.Add(cad::Entity{layer_, std::move(text)});
}

}  // namespace kobaru::schedule
