#pragma once
// The single sliding leaf shared by the surface sliding door and the pocket door at 1/100.
#include "figures/plan100/plan_wall.h"

namespace kobaru::plan100 {

// Where a leaf runs: the track's distance from the wall face y = 0 (negative inside the wall)
// and how far the closed leaf reaches past each jamb.
struct LeafTrack {
  double y;
  double overlap;
};

// The side the leaf slides to, from the "引込み" group's state field (Text4): 1 right, -1 left.
// Any other text refuses the DRAW, naming the field.
double SlideSide(const DrawFrame& f);

// The jambs, then the closed leaf over the opening (-overlap to W+overlap along the track) on the
// outline layer, the leaf slid open beside the opening on the dotted layer (W+overlap to
// 2W+overlap), and the slide arrow on the arrow layer, 150 beyond the face y = 0 over the middle
// of the opening, pointing to the open leaf, its barb away from the wall. Drawn for the right
// side and mirrored about the middle of the opening for the left.
void DrawSlidingLeaf(DrawFrame& f, const Opening& o, double side, LeafTrack track);

}  // namespace kobaru::plan100
