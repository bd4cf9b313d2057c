#include "dialogs/common_controls.h"
#include "figures/elevation/elevation_controls.h"
#include "figures/elevation/window_surround.h"
#include "figures/figure_catalog.h"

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
      "frmW4_50_2",
      "展開図用\u3000＜回転窓＞\u3000姿図",
      {"mnuSugata5", "回転窓 姿図", MenuGroup::Elevation},
      "Text3",
      {ElevationWidthField("1200"), WindowHeightField("1200")},
      {LayerGroup("Text3")},
      {{"pivot-window-elevation", "", UprightFrame(), DrawPivotWindowElevation}},
      StandardButtons(),
  };
  return dialog;
}

}  // namespace kobaru
