#include "figures/detail50/detail_dialog.h"
#include "figures/detail50/window_detail_common.h"

namespace kobaru {
namespace {

using detail50::WindowDetailInputs;

// A fixed window in an exterior wall, from the base point on the wall's outer face at the left
// jamb: jambs, a glazing member at each jamb, the glass line (30 inside the frame's outer face
// whatever the depth), face lines, casings, the centre line, then the wall's finish and base lines.
void DrawFixWindowDetail(DrawFrame& f) {
  const WindowDetailInputs in = detail50::ReadWindowDetail(f);
  const double W = in.W, D = in.D, T = in.T;

  detail50::DrawJambSections(f, in, detail50::JambLines::Chained);

  // Glazing members at the left and right jambs.
  f.UseLayer(LayerKey::LayerFittingSection);
  f.Send(Compose("LINE @{},{} @35,0   @-35,{} @35,0   @0,0 @0,{}   ", {-W - 60, D - 10, -D + 20, D - 20}));
  f.UseLayer(LayerKey::LayerFittingSection);
  f.Send(Compose("LINE @{},0 @-35,0   @35,{} @-35,0   @0,{} @0,{}   ", {W + 5, -D + 20, D - 20, -D + 20}));
  // Glass line.
  f.UseLayer(LayerKey::LayerFittingSection);
  f.Send(Compose("LINE @{},{} @{},0   ", {-W + 30, D - 20 - 20, W - 30}));
  // The frame's outer face line from right to left, its inner face line from left to right.
  f.UseLayer(LayerKey::LayerFittingOutline);
  f.SendWait(Compose("LINE @15,30 @{},0   @0,{} @{},0   ", {-W, -D, W}));

  detail50::DrawCasings(f, in, -W - 40, 0);
  detail50::DrawCentreLine(f, -W / 2 - 40, 300 - T);
  detail50::DrawWallLines(f, in);
}

}  // namespace

const DialogSpec& FixWindowDetailDialog() {
  static const DialogSpec dialog = detail50::WindowDetailDialog(
      "frmW2_50", "平面詳細図用\u3000＜ＦＩＸ窓＞\u3000平面図", {"mnuFix50", "1/50 FIX窓", MenuGroup::Detail50, 20},
      "fix-window-detail", DrawFixWindowDetail);
  return dialog;
}

}  // namespace kobaru
