#include "dialogs/common_controls.h"
#include "figures/elevation/door_surround.h"
#include "figures/elevation/elevation_controls.h"
#include "figures/slide_arrows.h"

namespace kobaru {
namespace {

// A pair of sliding doors (引違い戸) seen from the front: the frame and casing lines on three
// sides (a door has no sill), the leaves' outline on the opening's three sides, the meeting
// stile of the front (left) leaf 50 right of the middle, the hidden stile of the back leaf 50
// left of it (dotted), so the leaves overlap by 100 as in plan, and the double slide arrow at
// mid-height.
void DrawSlidingDoorPairElevation(DrawFrame& f) {
  const double W = f.Strict("Text1");
  const double H = f.Strict("Text2");
  RelativePen pen(DoorFrameAndCasingEnd(W));

  DoorFrameAndCasing(f, W, H);
  f.UseLayer(LayerKey::LayerFittingOutline);
  f.Send(pen.Line({{{0, 0}, {0, H}, {W, H}, {W, 0}}, {{W / 2 + 50, 0}, {W / 2 + 50, H}}}));
  f.UseLayer(LayerKey::LayerFittingDotted);
  f.Send(pen.Line({{{W / 2 - 50, H}, {W / 2 - 50, 0}}}));
  f.UseLayer(LayerKey::LayerSwingArrow);
  f.Last(pen.Line(DoubleSlideArrow({W / 2, H / 2}, false)));
}

}  // namespace

const DialogSpec& SlidingDoorPairElevationDialog() {
  static const DialogSpec dialog{
      .form = "frmW9_50_2",
      .caption = "展開図用\u3000＜引違戸＞\u3000姿図",
      .menu = {.name = "mnuSugata10", .caption = "引違戸 姿図", .group = MenuGroup::Elevation, .position = 90},
      .fields = {ElevationWidthField("1690"), DoorHeightField("2000")},
      .groups = {ElevationLayerGroup("Text3", "Option1")},
      .figures = {{.slug = "sliding-door-pair-elevation",
                   .generate = DrawSlidingDoorPairElevation,
                   .reads = {"Text1", "Text2"},
                   .sketch = ElevationSketch()}},
      .buttons = StandardButtons(),
      .client = kElevationClient,
  };
  return dialog;
}

}  // namespace kobaru
