#include "figures/plan100/sliding_leaf.h"

#include "figures/slide_arrows.h"

namespace kobaru::plan100 {

double SlideSide(const DrawFrame& f) { return f.Choice("Text4", {1, -1}); }

void DrawSlidingLeaf(DrawFrame& f, const Opening& o, double side, LeafTrack track) {
  const double W = o.W;
  const Mirror m{.on = side < 0, .span = W};
  RelativePen pen(JambsEnd(o));

  DrawJambs(f, o);
  f.UseLayer(LayerKey::LayerFittingOutline);
  f.Send(pen.Line(m({{{-track.overlap, track.y}, {W + track.overlap, track.y}}})));
  f.UseLayer(LayerKey::LayerFittingDotted);
  f.Send(pen.Line(m({{{W + track.overlap, track.y}, {2 * W + track.overlap, track.y}}})));
  f.UseLayer(LayerKey::LayerSwingArrow);
  f.Last(pen.Line(m(SlideArrow({W / 2, 150}, 1, 1))));
}

}  // namespace kobaru::plan100
