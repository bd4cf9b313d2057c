/*
 * Builds the affine maps the editing commands use and applies them to shapes and figures. Moving,
 * Turning and Mirroring fill a PlaneMap's matrix and offset so that the base point, or the mirror
 * line's first point, stays fixed. They also record how directions change, so arcs, texts and
 * placements can remap their angles through MapDirection. Mapped applies a map to one shape
 * according to its variant kind. MapSelection uses it over an ascending selection to produce the
 * entities to erase, the mapped entities to add and the whole figures carried along with them.
 */
#include "sheet/edit_transform.h"

#include <cmath>
#include <type_traits>
#include <utility>
#include <variant>

#include "cad/cad_geometry.h"
#include "sheet/figure_selection.h"

namespace kobaru::sheet {
namespace {

// The justification of a text read the other way along its baseline, or upside down.
cad::TextAlign AlongReversed(cad::TextAlign align) {
  using A = cad::TextAlign;
  // Swaps left and right and keeps top, middle or bottom; any other justification comes back
  // unchanged.
  switch (align) {
    case A::Left: return A::Right;
    case A::Right: return A::Left;
    case A::TopLeft: return A::TopRight;
    case A::TopRight: return A::TopLeft;
    case A::MiddleLeft: return A::MiddleRight;
    case A::MiddleRight: return A::MiddleLeft;
    case A::BottomLeft: return A::BottomRight;
    case A::BottomRight: return A::BottomLeft;
    default: return align;
  }
}
// Swaps top and bottom and keeps left, centre or right; middle and baseline justifications come
// back unchanged.
cad::TextAlign AcrossReversed(cad::TextAlign align) {
  using A = cad::TextAlign;
  switch (align) {
    case A::TopLeft: return A::BottomLeft;
    case A::TopCenter: return A::BottomCenter;
    case A::TopRight: return A::BottomRight;
    case A::BottomLeft: return A::TopLeft;
    case A::BottomCenter: return A::TopCenter;
    case A::BottomRight: return A::TopRight;
    default: return align;
  }
}

// The smallest angle between two directions, from 0 to 180: 350 and 10 differ by 20, not 340.
double Difference(double a, double b) {
  const double d = cad::NormalizedDegrees(a - b);
  return std::min(d, 360 - d);
}

cad::Text MirroredText(cad::Text text, const PlaneMap& map) {
  text.point = map.Map(text.point);
  text.second = map.Map(text.second);
  // The mirror image reads backwards; turned round along its baseline or across it, it reads
  // again — whichever keeps its direction nearer to what it was.
  const double image = map.MapDirection(text.rotation);
  // With a mirror about the X axis, rotation 30 images to 330 and its reverse is 150. The image is
  // nearer, so the text flips across (top and bottom swap). With a mirror about the Y axis, 30
  // images to 150 and its reverse is 330, which is nearer, so left and right swap instead.
  const double along = cad::NormalizedDegrees(image + 180);
  if (Difference(along, text.rotation) < Difference(image, text.rotation)) {
    text.rotation = along;
    text.align = AlongReversed(text.align);
    // Aligned and Fit texts run from point to second, so when the reading direction reverses,
    // their two ends swap as well.
    if (text.align == cad::TextAlign::Aligned || text.align == cad::TextAlign::Fit) std::swap(text.point, text.second);
  } else {
    text.rotation = image;
    text.align = AcrossReversed(text.align);
  }
  return text;
}

}  // namespace

double PlaneMap::MapDirection(double degrees) const {
  // A mirror reflects a direction about its line as 2·mirrorAngle − d, so a line at 45° maps 0 to
  // 90. Otherwise the turn is added, which is 0 for a plain move.
  return cad::NormalizedDegrees(mirror ? 2 * mirrorAngle - degrees : degrees + turn);
}

PlaneMap Moving(const cad::Point& from, const cad::Point& to) {
  PlaneMap map;
  map.dx = to.x - from.x;
  map.dy = to.y - from.y;
  return map;
}

PlaneMap Turning(const cad::Point& base, double degrees) {
  double c = 1, s = 0;
  cad::CosSin(degrees, c, s);
  PlaneMap map;
  map.xx = c, map.xy = -s, map.yx = s, map.yy = c;
  // The offset is base minus the turned base, so Map(base) comes back as base and the turn pivots
  // about it.
  map.dx = base.x - (c * base.x - s * base.y);
  map.dy = base.y - (s * base.x + c * base.y);
  map.turn = degrees;
  return map;
}

PlaneMap Mirroring(const cad::Point& first, const cad::Point& second) {
  const double angle = cad::DirectionDegrees(first, second);
  double c = 1, s = 0;
  // A reflection about a line through the origin at angle a has the matrix [cos2a sin2a; sin2a
  // −cos2a]. Angle 0 gives x'=x and y'=−y. The offset then keeps the first point, and so the whole
  // line, fixed.
  cad::CosSin(2 * angle, c, s);
  PlaneMap map;
  map.xx = c, map.xy = s, map.yx = s, map.yy = -c;
  map.dx = first.x - (c * first.x + s * first.y);
  map.dy = first.y - (s * first.x - c * first.y);
  map.mirror = true;
  map.mirrorAngle = angle;
  return map;
}

cad::Shape Mapped(const cad::Shape& shape, const PlaneMap& map) {
  return std::visit(
      [&](const auto& s) -> cad::Shape {
        using S = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<S, cad::Line>) {
          return cad::Line{map.Map(s.start), map.Map(s.end)};
        } else if constexpr (std::is_same_v<S, cad::Circle>) {
          // A circle needs only its centre mapped, since none of these maps changes its radius.
          return cad::Circle{map.Map(s.center), s.radius};
        } else if constexpr (std::is_same_v<S, cad::Arc>) {
          // With a mirror about the X axis, an arc from 0 to 90 maps its ends to 0 and 270.
          // Swapped, it runs from 270 to 0 counter-clockwise, which covers the mirrored quarter.
          const double start = map.MapDirection(s.startAngle), end = map.MapDirection(s.endAngle);
          // A mirror runs the arc the other way round: it starts where it ended.
          return map.mirror ? cad::Arc{map.Map(s.center), s.radius, end, start}
                            : cad::Arc{map.Map(s.center), s.radius, start, end};
        } else {
          // Only mirrored texts get their reading corrected; moves and turns keep the
          // justification as it was.
          if (map.mirror) return MirroredText(s, map);
          cad::Text text = s;
          text.point = map.Map(s.point);
          text.second = map.Map(s.second);
          text.rotation = map.MapDirection(s.rotation);
          return text;
        }
      },
      shape);
}

EditChange MapSelection(const cad::Drawing& drawing, const std::vector<std::size_t>& ascending, const PlaneMap& map,
                        bool copy) {
  EditChange change;
  // A move erases the originals and a copy keeps them. Either way the mapped entities are added in
  // selection order, so the i-th added entity is the i-th selected one.
  if (!copy) change.erase = ascending;
  change.add.reserve(ascending.size());
  for (const std::size_t i : ascending) {
    const cad::Entity& entity = drawing.entities()[i];
    change.add.push_back(cad::Entity{entity.layer, Mapped(entity.shape, map), 0});
  }
  for (const std::size_t p : FiguresIn(drawing, ascending)) {
    cad::Placement placement = drawing.placements()[p];
    // Relies on the selection being ascending. A figure's firstEntity becomes its position within
    // the selection, which is its index among the added entities: with selection {3,7,8,9}, a
    // figure starting at 7 gets 1.
    const auto first = std::lower_bound(ascending.begin(), ascending.end(), placement.firstEntity);
    placement.firstEntity = static_cast<std::size_t>(first - ascending.begin());
    placement.base = map.Map(placement.base);
    placement.rotation = map.MapDirection(placement.rotation);
    // The mirrored shapes no longer match the block's own, so the placement no longer carries the
    // block's shapes.
    if (map.mirror) placement.blockShapes.reset();
    change.placements.push_back(std::move(placement));
  }
  return change;
}

}  // namespace kobaru::sheet
