#include "dialogs/common_controls.h"
#include "figures/elevation/elevation_controls.h"

namespace kobaru {
namespace {

// A single sliding door seen from the front: the opening and the casing on three sides, the
// pull-in area and the leaf slid open (dotted) beside it, and the arrow pointing that way. K is 1
// when the door slides to the right and -1 to the left; it multiplies every horizontal distance,
// so the left-hand door is the mirror image about the base point.
void DrawSlidingDoorElevation(DrawFrame& f) {
  const double W = f.Number("Text1");
  const double H = f.Number("Text2");
  const double K = f.Number("Text3");

  f.UseLayer(LayerKey::LayerFittingOutline);
  f.Send(Compose("LINE @0,0 @0,{}   @0,0 @{},0   @0,0 @0,{}   ", {H, K * W, -H}));
  f.UseLayer(LayerKey::LayerFittingOutline);
  f.Send(
      Compose("LINE @{},0 @0,{}   @0,0 @{},0   @0,0 @0,{}   ", {K * (-W) - 25 * K, H + 25, K * W + 50 * K, -H - 25}));
  f.UseLayer(LayerKey::LayerFittingDotted);
  f.Send(Compose("LINE @0,{} @{},0   @0,0 @0,{}   ", {H + 25, K * W, -H - 25}));
  f.UseLayer(LayerKey::LayerFittingDotted);
  f.Send(Compose("LINE @{},0 @0,{}   @0,0 @{},0   ", {-25 * K, H, K * (-W)}));
  f.UseLayer(LayerKey::LayerSwingArrow);
  f.Last(Compose("LINE @{},{} @{},0   @0,0 @{},50  ", {-W * K / 2 - K * 200, -H / 2, K * 400, -100 * K}));
}

}  // namespace

const DialogSpec& SlidingDoorElevationDialog() {
  static const DialogSpec dialog{
      .form = "frmW8_50_2",
      .caption = "展開図用\u3000＜片引扉＞\u3000姿図",
      .menu = {.name = "mnuSugata9", .caption = "引き戸 姿図", .group = MenuGroup::Elevation, .position = 80},
      .fields = {ElevationWidthField("800"), DoorHeightField("1800")},
      .groups =
          {
              SlideDirectionGroup("Text3", "Option1", ElevationGroupPlace(1)),
              ElevationLayerGroup("Text4", "Option2"),
          },
      .figures = {{.slug = "sliding-door-elevation",
                   .generate = DrawSlidingDoorElevation,
                   .reads = {"Text1", "Text2", "Text3"},
                   .sketch = ElevationSketch(Field("Text3") * Field("Text1"))}},
      .buttons = StandardButtons(),
      .client = kElevationClient,
  };
  return dialog;
}

}  // namespace kobaru
