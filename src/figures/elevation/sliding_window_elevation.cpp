#include "dialogs/common_controls.h"
#include "figures/elevation/elevation_controls.h"
#include "figures/elevation/window_surround.h"

namespace kobaru {
namespace {

// A two-sash sliding window seen from the front: the surround, both glasses with the meeting
// line over the full height between them, and the double sliding arrow at mid-height.
void DrawSlidingWindowElevation(DrawFrame& f) {
  const double W = f.Number("Text1");
  const double H = f.Number("Text2");

  WindowSurround(f, W, H);
  SlidingSashes(f, W, H);
  f.UseLayer(LayerKey::LayerSwingArrow);
  f.Last(Compose("LINE @-120,{} @-100,-50   @0,0 @400,0   @0,0 @-100,-50  ", {H / 2 + 10}));
}

}  // namespace

const DialogSpec& SlidingWindowElevationDialog() {
  static const DialogSpec dialog{
      .form = "frmW1_50_2",
      .caption = "展開図用\u3000＜引違窓＞\u3000姿図",
      .menu = {.name = "mnuSgata1", .caption = "引違窓 姿図", .group = MenuGroup::Elevation, .position = 10},
      .fields = {ElevationWidthField("1800"), WindowHeightField("1800")},
      .groups = {ElevationLayerGroup("Text3", "Option1")},
      .figures = {{.slug = "sliding-window-elevation",
                   .generate = DrawSlidingWindowElevation,
                   .reads = {"Text1", "Text2"},
                   .sketch = ElevationSketch()}},
      .buttons = StandardButtons(),
      .client = kElevationClient,
  };
  return dialog;
}

}  // namespace kobaru
