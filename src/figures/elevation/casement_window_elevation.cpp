#include "dialogs/common_controls.h"
#include "figures/elevation/elevation_controls.h"
#include "figures/elevation/window_surround.h"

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
      .form = "frmW3_50_2",
      .caption = "展開図用\u3000＜片開窓＞\u3000姿図",
      .menu = {.name = "mnuSgata3", .caption = "片開き窓 姿図", .group = MenuGroup::Elevation, .position = 30},
      .fields = {ElevationWidthField("800"), WindowHeightField("900")},
      .groups = {ElevationHingeGroup(1), ElevationLayerGroup("Text4", "Option2")},
      .figures = {{.slug = "casement-window-elevation",
                   .generate = DrawCasementWindowElevation,
                   .reads = {"Text1", "Text2", "Text3"},
                   .sketch = ElevationSketch()}},
      .buttons = StandardButtons(),
      .client = kElevationClient,
  };
  return dialog;
}

}  // namespace kobaru
