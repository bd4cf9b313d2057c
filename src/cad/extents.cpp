/*
 * Estimates the box of drawn entities in world coordinates. Extents::Add grows a box from its
 * first point. AddEntityExtents adds each shape's outer points: line ends, arc ends plus the
 * quarter points the arc sweeps, a circle's bounding square, and a text's four estimated corners.
 * DrawingExtents runs it over every entity. Text boxes rest on TextWidth and on the
 * justification's share and rise, turned by the text's rotation. WithinReach checks the box's two
 * corners against a base point.
 */
#include "cad/extents.h"
#include "core/utf8.h"

#include <algorithm>
#include <cmath>

#include "cad/cad_geometry.h"
#include "cad/text_align.h"

namespace kobaru::cad {
namespace {

// Other characters take at most seven tenths of the height.
constexpr double kNarrowWidth = 0.7;

}  // namespace

void Extents::Add(const Point& p) {
  // The first point sets both corners, so a box never mixes in the corners it was built with.
  if (empty) {
    min = max = p;
    empty = false;
    return;
  }
  min.x = std::min(min.x, p.x);
  min.y = std::min(min.y, p.y);
  max.x = std::max(max.x, p.x);
  max.y = std::max(max.y, p.y);
}

double TextShareBefore(TextAlign align) { return TextAlignOf(align).shareBefore; }

double TextBaselineRise(TextAlign align, double height) { return TextAlignOf(align).rise * height; }

double TextWidth(const Text& text) {
  if (IsTwoPointAlign(text.align)) {
    // Aligned and fitted texts take the distance between their two points; their characters are
    // not counted.
    return std::hypot(text.second.x - text.point.x, text.second.y - text.point.y);
  }
  double width = 0;
  ForEachUtf8Char(text.value, [&](const Utf8Char& c, std::string_view) {
    // Half-width katakana (U+FF61…U+FF9F) are as narrow as Latin letters.
    const bool halfWidthKana = c.code >= 0xFF61 && c.code <= 0xFF9F;
    // Characters of three or more UTF-8 bytes count as full width (1.25 heights) unless they are
    // half-width kana; all others count 0.7. Example: "AB" at height 2 is 2 × 0.7 × 2 = 2.8 wide.
    width += (c.length >= 3 && !halfWidthKana ? kFullWidthShare : kNarrowWidth) * text.height;
  });
  return width;
}

Point TextBaselineStart(const Text& text, double& width) {
  width = TextWidth(text);
  const Point v =
      ToWorldVector(-width * TextShareBefore(text.align), TextBaselineRise(text.align, text.height), text.rotation);
  return {text.point.x + v.x, text.point.y + v.y};
}

void AddTextExtents(Extents& extents, const Text& text) {
  double width = 0;
  const Point start = TextBaselineStart(text, width);
  const Point along = ToWorldVector(width, 0, text.rotation);
  const Point up = ToWorldVector(0, text.height, text.rotation);
  extents.Add(start);
  extents.Add({start.x + along.x, start.y + along.y});
  extents.Add({start.x + up.x, start.y + up.y});
  extents.Add({start.x + along.x + up.x, start.y + along.y + up.y});
}

void AddEntityExtents(Extents& extents, const Entity& entity) {
  if (auto* line = std::get_if<Line>(&entity.shape)) {
    extents.Add(line->start);
    extents.Add(line->end);
  } else if (auto* arc = std::get_if<Arc>(&entity.shape)) {
    extents.Add(ArcStartPoint(*arc));
    extents.Add(ArcEndPoint(*arc));
    // From the angles taken between 0 and 360 (by remainders), so that angles of any size (a
    // file's 1e308) take the same few steps and give the arc they stand for.
    const double start = NormalizedDegrees(arc->startAngle);
    double sweep = NormalizedDegrees(arc->endAngle) - start;
    // Equal start and end angles give a sweep of 0, raised to 360: the whole circle.
    if (sweep <= 0) sweep += 360;
    // Example: an arc from 350° to 10° has start 350 and sweep 20. Quarter 0 has offset 10 ≤ 20,
    // so the point at 0° is added; 90° has offset 100 and is skipped.
    for (int quarter = 0; quarter < 4; ++quarter) {
      double offset = quarter * 90.0 - start;
      if (offset < 0) offset += 360;
      if (offset <= sweep) extents.Add(PointOnCircle(arc->center, arc->radius, quarter * 90.0));
    }
  } else if (auto* circle = std::get_if<Circle>(&entity.shape)) {
    // A circle's box is the square of side twice the radius around its centre.
    extents.Add({circle->center.x - circle->radius, circle->center.y - circle->radius});
    extents.Add({circle->center.x + circle->radius, circle->center.y + circle->radius});
  } else if (auto* text = std::get_if<Text>(&entity.shape)) {
    AddTextExtents(extents, *text);
  }
}

Extents DrawingExtents(const Drawing& drawing) {
  Extents extents;
  for (const Entity& entity : drawing.entities()) AddEntityExtents(extents, entity);
  return extents;
}

bool WithinReach(const Extents& extents, const Point& base, double reach) {
  if (extents.empty) return true;
  for (const Point& corner : {extents.min, extents.max}) {
    // The test is negated so that a NaN coordinate fails it, since every comparison with NaN is
    // false.
    if (!(std::fabs(corner.x - base.x) <= reach && std::fabs(corner.y - base.y) <= reach)) return false;
  }
  return true;
}

}  // namespace kobaru::cad
