#include "dialogs/common_controls.h"
#include "figures/elevation/elevation_controls.h"
#include "figures/elevation/window_surround.h"

namespace kobaru {
namespace {

// A double casement window seen from the front: the surround, the left glass, the meeting line
// over the full height, the right glass, and the swing lines of both sashes as four runs from
// the foot of the meeting line.
void DrawDoubleCasementWindowElevation(DrawFrame& f) {
  const double W = f.Number("Text1");
  const double H = f.Number("Text2");

  WindowSurround(f, W, H);
  f.Send(Compose(
      "LINE @80,65 @0,{}   @0,0 @{},0   @0,0 @0,{}   @0,0 @{},0   @{},{} @0,{}   "
      "@40,40 @0,{}   @0,0 @{},0   @0,0 @0,{}   @0,0 @{},0   ",
      {H - 80, W / 2 - 80, -H + 80, -W / 2 + 80, W / 2 - 40, H - 40, -H, H - 80, W / 2 - 80, -H + 80, -W / 2 + 80}));
  f.UseLayer(LayerKey::LayerSwingChain);
  f.Last(Compose("LINE @-40,-40 @{},{}   @0,0 @{},{}   @0,0 @{},{}   @0,0 @{},{}  ",
                 {-W / 2, H / 2, W / 2, H / 2, W / 2, -H / 2, -W / 2, -H / 2}));
}

}  // namespace

const DialogSpec& DoubleCasementWindowElevationDialog() {
  static const DialogSpec dialog{
      .form = "frmW5_50_2",
      .caption = "展開図用\u3000＜両開窓＞\u3000姿図",
      .menu = {.name = "mnuSugata6", .caption = "両開窓 姿図", .group = MenuGroup::Elevation, .position = 50},
      .fields = {ElevationWidthField("1200"), WindowHeightField("1200")},
      .groups = {ElevationLayerGroup("Text3", "Option1")},
      .figures = {{.slug = "double-casement-window-elevation",
                   .generate = DrawDoubleCasementWindowElevation,
                   .reads = {"Text1", "Text2"},
                   .sketch = ElevationSketch()}},
      .buttons = StandardButtons(),
      .client = kElevationClient,
  };
  return dialog;
}

}  // namespace kobaru
