#pragma once
#include <cstddef>
#include <vector>

#include "cad/drawing.h"

namespace kobaru::sheet {

// A move, a turn or a mirror of the plane: x' = xx·x + xy·y + dx, y' = yx·x + yy·y + dy.
// `turn` is the angle (degrees) a direction turns by; a mirror reverses directions about its
// line, whose angle is `mirrorAngle`.
struct PlaneMap {
  double xx = 1, xy = 0, yx = 0, yy = 1, dx = 0, dy = 0;
  double turn = 0;
  bool mirror = false;
  double mirrorAngle = 0;

  cad::Point Map(const cad::Point& p) const { return {xx * p.x + xy * p.y + dx, yx * p.x + yy * p.y + dy}; }
  // The direction (degrees) a direction is mapped to, 0 ≤ a < 360.
  double MapDirection(double degrees) const;
};

PlaneMap Moving(const cad::Point& from, const cad::Point& to);
// A turn about `base` (quarter turns exact).
PlaneMap Turning(const cad::Point& base, double degrees);
// A mirror about the line through two points (which differ).
PlaneMap Mirroring(const cad::Point& first, const cad::Point& second);

// A shape moved, turned or mirrored. Arcs keep running counter-clockwise; texts keep reading
// from left to right and upright after a mirror (their justification is turned round, as a CAD
// mirrors text whose MIRRTEXT is 0).
cad::Shape Mapped(const cad::Shape& shape, const PlaneMap& map);

// A change of the drawing one editing step makes: entities erased, entities added after what is
// left, and the figures made of the added ones (their firstEntity counted from the first added).
struct EditChange {
  std::vector<std::size_t> erase;
  std::vector<cad::Entity> add;
  std::vector<cad::Placement> placements;
};

// The change that maps the selected entities (ascending, each once): erased and added mapped, or
// kept and added mapped as copies. A figure wholly selected stays one figure, its base point,
// rotation and attributes mapped with it; a mirrored figure is a block of its own (its shapes
// are no longer the block's). Mapped entities are the drawing's own (no piece of a file kept
// stands for them any more).
EditChange MapSelection(const cad::Drawing& drawing, const std::vector<std::size_t>& ascending, const PlaneMap& map,
                        bool copy);

}  // namespace kobaru::sheet
