#include "dialogs/common_controls.h"
#include "figures/elevation/elevation_controls.h"
#include "figures/elevation/window_surround.h"

namespace kobaru {
namespace {

// A pivot window seen from the front: the surround, the glass and the pivot diamond through the
// midpoints of the opening's sides. Its second run passes its right corner twice, leaving a
// segment of zero length there.
void DrawPivotWindowElevation(DrawFrame& f) {
  const double W = f.Number("Text1");
  const double H = f.Number("Text2");

  WindowSurround(f, W, H);
  SingleSashGlass(f, W, H);
  f.UseLayer(LayerKey::LayerSwingChain);
  f.Last(Compose("LINE @-40,{} @{},{}   @0,0 @{},{} @0,0 @{},{}   @0,0 @{},{}  ",
                 {H / 2 - 40, W / 2, H / 2, W / 2, -H / 2, -W / 2, -H / 2, -W / 2, H / 2}));
}

}  // namespace

const DialogSpec& PivotWindowElevationDialog() {
  static const DialogSpec dialog{
      .form = "frmW4_50_2",
      .caption = "展開図用\u3000＜回転窓＞\u3000姿図",
      .menu = {.name = "mnuSugata5", .caption = "回転窓 姿図", .group = MenuGroup::Elevation, .position = 40},
      .fields = {ElevationWidthField("1200"), WindowHeightField("1200")},
      .groups = {ElevationLayerGroup("Text3", "Option1")},
      .figures = {{.slug = "pivot-window-elevation",
                   .generate = DrawPivotWindowElevation,
                   .reads = {"Text1", "Text2"},
                   .sketch = ElevationSketch()}},
      .buttons = StandardButtons(),
      .client = kElevationClient,
  };
  return dialog;
}

}  // namespace kobaru
