#include "figures/detail50/window_detail_common.h"

namespace kobaru::detail50 {

WindowDetailInputs ReadWindowDetail(const DrawFrame& f) {
  WindowDetailInputs in;
  in.W = f.Number("Text1");
  in.D = f.Number("Text2");
  in.T = f.Number("Text4");
  return in;
}

namespace {

// One casing: its two long sides 25 apart, from the frame's inner face to y = -230, and its end.
std::string Casing(const WindowDetailInputs& in, double dx, double dy) {
  const double D = in.D, T = in.T;
  return Compose("LINE @{},{} @0,{}   @25,{} @0,{}   @-25,0 @25,0   ", {dx, dy, D - 170 + T, 170 - D - T, D - 170 + T});
}

}  // namespace

void DrawJambSections(DrawFrame& f, const WindowDetailInputs& in, JambLines lines) {
  const double W = in.W, D = in.D, T = in.T;
  // Between two lines: "LINE " after the two spaces that end a line, or the third space that
  // repeats LINE. After the last line: nothing, or that third space.
  const bool chained = lines == JambLines::Chained;
  const char* next = chained ? " " : "LINE ";
  const char* end = chained ? " " : "";
  f.UseLayer(LayerKey::LayerFittingSection);
  f.Send(Compose("LINE @-40,{} @40,0  {}@-40,{} @40,0  {}@-20,{} @0,{}  {}@-20,{} @0,-20  {}@0,{} @0,-20  {}",
                 {-T - 60, next, -D, next, D, -D, next, D, next, 40 - D, end}));
  f.UseLayer(LayerKey::LayerFittingSection);
  f.Send(Compose("LINE @{},{} @40,0   @-40,{} @40,0   @-20,{} @0,{}   @20,{} @0,-20   @0,{} @0,-20   ",
                 {W + 40, D, -D, D, -D, D, 40 - D}));
}

void DrawCasings(DrawFrame& f, const WindowDetailInputs& in, double leftDx, double leftDy) {
  const double W = in.W, D = in.D, T = in.T;
  f.UseLayer(LayerKey::LayerFittingSection);
  f.Send(Casing(in, leftDx, leftDy));
  f.UseLayer(LayerKey::LayerFittingSection);
  f.Send(Casing(in, W + 30, 170 - D - T));
}

void DrawCentreLine(DrawFrame& f, double dx, double dy) {
  f.UseLayer(LayerKey::LayerSwingArrow);
  f.SendWait(Compose("LINE @{},{} @0,-330   ", {dx, dy}));
}

void DrawWallLines(DrawFrame& f, const WindowDetailInputs& in) {
  const double W = in.W, T = in.T;
  f.UseLayer(LayerKey::LayerWallFinish);
  f.Send(Compose("LINE @{},{} @0,{}   ", {-W / 2 - 15, 260 + T, -45 - T}));
  f.UseLayer(LayerKey::LayerWallBase);
  f.Send(Compose("LINE @-45,0 @0,{}   @0,{} @45,0   ", {-135 + T, 135 - T}));
  f.UseLayer(LayerKey::LayerWallFinish);
  f.Send(Compose("LINE @{},{} @0,{}   ", {W + 30, 45 + T, -45 - T}));
  f.UseLayer(LayerKey::LayerWallBase);
  f.Last(Compose("LINE @45,0 @0,{}   @-45,{} @45,0  ", {-135 + T, 135 - T}));
}

}  // namespace kobaru::detail50
