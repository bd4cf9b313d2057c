#pragma once
#include <vector>

#include "cad/drawing.h"
#include "cad/extents.h"
#include "schedule/fitting_list.h"

namespace kobaru::schedule {

// A fitting as its dialogs draw it: the elevation with its base point at (0, 0) and the fitting
// mark centred on (0, 0), both full size, on the layers of a scratch drawing. `scale` is the
// scale it fits its cell at (0: none), and the reaches say how far, in paper millimetres at that
// scale, the elevation with its dimension lines reaches from its base point (left, right) and
// from its head (above, below). The head is the top of the opening (y = H), or the top of the
// drawing for a figure without H. The opening runs from x = openingLeft for W: from the base
// point to the right, or to the left for a figure drawn to the left of its base point.
struct FittingPicture {
  std::vector<cad::Entity> elevation;
  std::vector<cad::Entity> mark;
  cad::Extents extents;
  double head = 0;
  double openingLeft = 0;
  int scale = 0;
  double left = 0;
  double right = 0;
  double above = 0;
  double below = 0;
};

// The room an elevation has in its cell, in paper millimetres: the cell's width and height less
// their padding, and the most the elevation may stand above the row's common head line.
struct PictureRoom {
  double width = 0;
  double height = 0;
  double headroom = 0;
};

// Draws fittings on a scratch drawing that keeps the layers of `layers`.
class FittingPainter {
 public:
  explicit FittingPainter(const cad::Drawing& layers);

  // Draws a fitting and chooses the first of `scales` at which it fits the room.
  FittingPicture Paint(const Fitting& fitting, const std::vector<int>& scales, const PictureRoom& room);
  // The scratch drawing, whose layer table the pictures' entities refer to.
  const cad::Drawing& scratch() const { return scratch_; }

 private:
  std::vector<cad::Entity> Run(const std::vector<LinkCall>& calls);

  cad::Drawing scratch_;
};

}  // namespace kobaru::schedule
