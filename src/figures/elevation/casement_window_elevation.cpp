#include "dialogs/common_controls.h"
#include "figures/elevation/elevation_controls.h"
#include "figures/elevation/window_surround.h"
#include "figures/figure_catalog.h"

namespace kobaru {
namespace {

// A single-sash casement window seen from the front: the surround, the glass and the two swing
// lines meeting at mid-height on the hinge side. P is 0 for a left hinge and W for a right one.
void DrawCasementWindowElevation(DrawFrame& f) {
  const double W = f.Number("Text1");
  const double H = f.Number("Text2");
  const double R = f.Strict("Text3");
  const double P = R * W;

  WindowSurround(f, W, H);
  SingleSashGlass(f, W, H);
  f.UseLayer(LayerKey::LayerSwingChain);
  f.Last(Compose("LINE @{},{} @{},{}   @0,{} @{},{}  ", {P - 40, H / 2 - 40, W - P - P, H / 2, -H, -W + P + P, H / 2}));
}

}  // namespace

const DialogSpec& CasementWindowElevationDialog() {
  static const DialogSpec dialog{
      "frmW3_50_2",
      "展開図用\u3000＜片開窓＞\u3000姿図",
      {"mnuSgata3", "片開き窓 姿図", MenuGroup::Elevation},
      "Text4",
      {ElevationWidthField("800"), WindowHeightField("900")},
      {ElevationHingeGroup(), LayerGroup("Text4", "レイヤを選択", "Option2")},
      {{"casement-window-elevation", "", UprightFrame(), DrawCasementWindowElevation}},
      StandardButtons(),
  };
  return dialog;
}

}  // namespace kobaru
