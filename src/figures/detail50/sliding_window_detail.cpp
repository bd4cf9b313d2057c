#include "figures/detail50/detail_dialog.h"
#include "figures/detail50/window_detail_common.h"

namespace kobaru {
namespace {

using detail50::WindowDetailInputs;

// A two-sash sliding window in an exterior wall, from the base point on the wall's outer face at
// the left jamb: jambs, both sashes with their meeting stiles and glass, casings, face lines,
// the centre line, then the wall's finish and base lines.
void DrawSlidingWindowDetail(DrawFrame& f) {
  const WindowDetailInputs in = detail50::ReadWindowDetail(f);
  const double W = in.W, D = in.D, T = in.T;

  detail50::DrawJambSections(f, in, detail50::JambLines::EachStartsLine);

  // Outer sash's stile at the left jamb.
  f.UseLayer(LayerKey::LayerFittingSection);
  f.Send(Compose("LINE @{},{} @60,0   @-60,{} @60,0   @0,{} @0,{}   ",
                 {-W - 60, D - 5, -D / 2 + 5, D / 2 - 5, -D / 2 + 5}));
  // Meeting stiles over both tracks.
  f.UseLayer(LayerKey::LayerFittingSection);
  f.Send(Compose("LINE @{},{} @40,0   @-40,{} @40,0   @-40,{} @40,0   @-40,{} @0,{}   @40,{} @0,{}   ",
                 {W / 2 - 60, D / 2 - 5, -D / 2 + 5, -D / 2 + 5, D - 10, -D + 10, D - 10, -D + 10}));
  // Inner sash's stile at the right jamb.
  f.UseLayer(LayerKey::LayerFittingSection);
  f.Send(Compose("LINE @{},{} @60,0   @-60,{} @60,0   @-60,{} @0,{}   ",
                 {W / 2 - 60, D / 2 - 5, -D / 2 + 5, D / 2 - 5, -D / 2 + 5}));
  // Glass lines, one in the middle of each sash's depth; this text ends LINE.
  f.UseLayer(LayerKey::LayerFittingSection);
  f.Send(
      Compose("LINE @{},{} @{},0   @40,{} @{},0  ", {-W + 80, (D - 10) / 4 * 3, W / 2 - 60, -D / 2 + 5, W / 2 - 60}));

  detail50::DrawCasings(f, in, -W, (-D + 10) / 4 - 5);

  // The frame's outer and inner face lines across the opening.
  f.UseLayer(LayerKey::LayerFittingOutline);
  f.SendWait(Compose("LINE @{},{} @{},0   @{},{} @{},0   ", {-W - 40, D + 170 - D - T, W, -W, -D, W}));
  // The sashes' face lines between the stiles.
  f.UseLayer(LayerKey::LayerFittingOutline);
  f.Send(Compose("LINE @{},{} @{},0   @{},{} @{},0   @40,0 @{},0   @{},{} @{},0   ",
                 {-W + 40, D - 5, W / 2 - 60, -W / 2 + 60, -D / 2 + 5, W / 2 - 60, W / 2 - 60, -W / 2 + 60, -D / 2 + 5,
                  W / 2 - 60}));

  detail50::DrawCentreLine(f, -W / 2 + 40, 125 + D);
  detail50::DrawWallLines(f, in);
}

}  // namespace

const DialogSpec& SlidingWindowDetailDialog() {
  static const DialogSpec dialog = detail50::WindowDetailDialog(
      "frmW1_50", "平面詳細図用\u3000＜引き違い窓＞\u3000平面図",
      {"mnuHikiW50", "1/50 引違窓", MenuGroup::Detail50, 10}, "sliding-window-detail", DrawSlidingWindowDetail);
  return dialog;
}

}  // namespace kobaru
