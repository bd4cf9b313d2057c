#include "figures/plan100/plan_wall.h"

#include <utility>

namespace kobaru::plan100 {

Opening ReadOpening(const DrawFrame& f) { return {f.Number("Text1"), f.Number("Text2")}; }

Opening ReadOpeningStrictly(const DrawFrame& f) { return {f.Strict("Text1"), f.Strict("Text2")}; }

double HingeOffset(const DrawFrame& f) {
  const double side = f.Strict("Text4");
  const double width = f.Strict("Text1");
  return side * width;
}

std::string LeftJamb(double D) { return Compose("LINE @0,0 @0,{}  ", {-D}); }

std::string RightJambPoints(double W, double D) { return Compose("@{},{} @0,{}  ", {W, D, -D}); }

std::string RightJamb(double W, double D) { return "LINE " + RightJambPoints(W, D); }

std::string FaceLines(double W, double D) { return Compose("LINE @{},{} @{},0   @0,{} @{},0  ", {-W, D, W, -D, -W}); }

std::string GlassLine(double W, double D) { return Compose("LINE @0,{} @{},0  ", {D / 2, W}); }

std::string CentreMark(double W, double D, double lift) {
  return Compose("LINE @{},{} @0,{}  ", {-W / 2, D + lift, (-D - 30) * 2});
}

std::string HingedLeaf(double W, double D, double K) {
  return Compose("LINE @{},{} @0,{}  ARC @{},{} E @{},{} R {} ",
                 {-W / 2 + K, D + 30 + D / 2, W, W - K, -W + K, -W, W - K * 2, W});
}

std::string PairedLeaves(double W, double D) {
  return Compose("LINE @{},{} @0,{}  LINE @{},0 @0,{}  ARC @{},0 E @{},{} R {} ARC @{},0 E @{},{} R {} ",
                 {-W / 2, D + 30 + D / 2, W / 2, W, -W / 2, -W / 2, -W / 2, W / 2, W / 2, W, -W / 2, -W / 2, W / 2});
}

void DrawJambs(DrawFrame& f, const Opening& o) {
  f.UseLayer(LayerKey::LayerFittingSection);
  f.Send(LeftJamb(o.D));
  f.UseLayer(LayerKey::LayerFittingSection);
  f.Send(RightJamb(o.W, o.D));
}

Pt JambsEnd(const Opening& o) { return {o.W, -o.D}; }

void DrawSlidingSashes(DrawFrame& f, const Opening& o) {
  const double W = o.W;
  const double D = o.D;
  f.UseLayer(LayerKey::LayerFittingSection);
  // The third space leaves LINE repeated, so the next text continues it with the right jamb's
  // points; nothing may come between the two.
  f.Send(LeftJamb(D) + " ");
  f.Send(RightJambPoints(W, D));
  f.UseLayer(LayerKey::LayerFittingOutline);
  f.Send(FaceLines(W, D));
  f.UseLayer(LayerKey::LayerFittingSection);
  // The first sash from the left jamb, 20 above the centre line; after the repeat the second
  // starts 100 back and 40 lower and ends at the right jamb.
  f.Send(Compose("LINE @0,{} @{},0   @-100,-40 @{},0  ", {D / 2 + 20, W / 2 + 50, W / 2 + 50}));
}

std::string SlidingCentreMark(const Opening& o) { return CentreMark(o.W, o.D, 50); }

Run CentreMarkRun(const Opening& o) { return {{o.W / 2, o.D / 2 + 30}, {o.W / 2, -3 * o.D / 2 - 30}}; }

void DrawFacesAndGlass(DrawFrame& f, const Opening& o) {
  f.UseLayer(LayerKey::LayerFittingOutline);
  f.Send(FaceLines(o.W, o.D));
  f.UseLayer(LayerKey::LayerFittingSection);
  f.Send(GlassLine(o.W, o.D));
}

void DrawOpenedLeaves(DrawFrame& f, const Opening& o, double markLift, std::string leaves) {
  f.UseLayer(LayerKey::LayerSwingArrow);
  f.SendWait(CentreMark(o.W, o.D, markLift));
  f.UseLayer(LayerKey::LayerFittingOutline);
  f.Last(std::move(leaves));
}

}  // namespace kobaru::plan100
