#include "dialogs/common_controls.h"
#include "figures/elevation/door_surround.h"
#include "figures/elevation/elevation_controls.h"

namespace kobaru {
namespace {

// A double swing door seen from the front: the door stop when drawn from the back face, the
// frame and casing lines on three sides, the meeting line of the leaves up to the frame's top,
// and the swing lines as a diamond between the meeting line's ends and the frame's sides at half
// its height.
void DrawDoubleDoorElevation(DrawFrame& f) {
  const double W = f.Number("Text1");
  const double H = f.Number("Text2");
  const double S = f.Number("Text3");

  DoorStopFrameAndCasing(f, W, H, S);
  f.UseLayer(LayerKey::LayerFittingOutline);
  f.Send(Compose("LINE @{},0 @0,{}   ", {-W / 2 - 40, H + 15}));
  f.UseLayer(LayerKey::LayerSwingChain);
  f.Last(Compose(
      "LINE @0,0 @{},{}   @0,0 @{},{}   @0,0 @{},{}   @0,0 @{},{}  ",
      {-W / 2 - 15, -H / 2 - 7.5, W / 2 + 15, -H / 2 - 7.5, W / 2 + 15, H / 2 + 7.5, -W / 2 - 15, H / 2 + 7.5}));
}

}  // namespace

const DialogSpec& DoubleDoorElevationDialog() {
  static const DialogSpec dialog{
      .form = "frmW7_50_2",
      .caption = "展開図用\u3000＜両開扉＞\u3000姿図",
      .menu = {.name = "mnuSugata8", .caption = "両開扉 姿図", .group = MenuGroup::Elevation, .position = 70},
      .fields = {ElevationWidthField("1600"), DoorHeightField("1800")},
      .groups =
          {
              {.caption = "戸当り",
               .tooltip = "戸当りの有無",
               .stateControls = {"Text3"},
               .options = {{"Option1(0)", "無し", "建具の表側の場合", {"0"}},
                           {"Option1(1)", "有り", "建具の裏側の場合", {"1"}}},
               .start = 0,
               .at = ElevationGroupPlace(1)},
              ElevationLayerGroup("Text4", "Option2"),
          },
      .figures = {{.slug = "double-door-elevation",
                   .generate = DrawDoubleDoorElevation,
                   .reads = {"Text1", "Text2", "Text3"},
                   .sketch = ElevationSketch()}},
      .buttons = StandardButtons(),
      .client = kElevationClient,
  };
  return dialog;
}

}  // namespace kobaru
