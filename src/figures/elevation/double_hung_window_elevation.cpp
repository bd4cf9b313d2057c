#include "dialogs/common_controls.h"
#include "figures/elevation/elevation_controls.h"
#include "figures/elevation/window_surround.h"
#include "figures/slide_arrows.h"

namespace kobaru {
namespace {

// A double-hung window (上げ下げ窓) seen from the front: the surround, the lower glass with the
// meeting line across the whole opening 20 below mid-height as its top, the upper glass from 20
// above mid-height, both 40 inside the opening elsewhere (the sliding window's sashes turned a
// quarter turn), and the double arrow up and down at the middle.
void DrawDoubleHungWindowElevation(DrawFrame& f) {
  const double W = f.Strict("Text1");
  const double H = f.Strict("Text2");
  const double meet = H / 2 - 20;
  RelativePen pen(kWindowSurroundEnd);

  WindowSurround(f, W, H);
  f.Send(pen.Line({{{40, 40}, {40, meet}},
                   {{0, meet}, {W, meet}},
                   {{W - 40, meet}, {W - 40, 40}, {40, 40}},
                   {{40, H / 2 + 20}, {40, H - 40}, {W - 40, H - 40}, {W - 40, H / 2 + 20}, {40, H / 2 + 20}}}));
  f.UseLayer(LayerKey::LayerSwingArrow);
  f.Last(pen.Line(DoubleSlideArrow({W / 2, H / 2}, true)));
}

}  // namespace

const DialogSpec& DoubleHungWindowElevationDialog() {
  static const DialogSpec dialog{
      .form = "frmW13_50_2",
      .caption = "展開図用\u3000＜上げ下げ窓＞\u3000姿図",
      .menu = {.name = "mnuSugata11",
               .caption = "上げ下げ窓 姿図",
               .group = MenuGroup::Elevation,
               .position = 100,
               .separatorBefore = "mnuZ11"},
      .fields = {ElevationWidthField("780"), WindowHeightField("1170")},
      .groups = {ElevationLayerGroup("Text3", "Option1")},
      .figures = {{.slug = "double-hung-window-elevation",
                   .generate = DrawDoubleHungWindowElevation,
                   .reads = {"Text1", "Text2"},
                   .sketch = ElevationSketch()}},
      .buttons = StandardButtons(),
      .client = kElevationClient,
  };
  return dialog;
}

}  // namespace kobaru
