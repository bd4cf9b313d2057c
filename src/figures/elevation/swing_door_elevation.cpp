#include "dialogs/common_controls.h"
#include "figures/elevation/door_surround.h"
#include "figures/elevation/elevation_controls.h"

namespace kobaru {
namespace {

// A single swing door seen from the front: the door stop when drawn from the back face, the
// frame and casing lines on three sides, and the swing lines from the foot of the frame line away
// from the hinge to the hinge side at half the frame's height and on to the frame's top corner.
// The width is read strictly, as it enters P with the frame's width W+30: P is 0 for a left
// hinge and W+30 for a right one. Every text goes by SendCommand.
void DrawSwingDoorElevation(DrawFrame& f) {
  const double W = f.Strict("Text1");
  const double H = f.Number("Text2");
  const double R = f.Strict("Text3");
  const double S = f.Number("Text4");
  const double P = R * (W + 30);

  DoorStopFrameAndCasing(f, W, H, S);
  f.UseLayer(LayerKey::LayerSwingChain);
  f.Last(Compose("LINE @{},0 @{},{}   @0,0 @{},{}  ",
                 {-P - 25, -W - 30 + P + P, H / 2 + 7.5, W + 30 - P - P, H / 2 + 7.5}));
}

}  // namespace

const DialogSpec& SwingDoorElevationDialog() {
  static const DialogSpec dialog{
      .form = "frmW6_50_2",
      .caption = "展開図用\u3000＜片開扉＞\u3000姿図",
      .menu = {.name = "mnuSugata7",
               .caption = "片開き扉 姿図",
               .group = MenuGroup::Elevation,
               .position = 60,
               .separatorBefore = "mnuZ5"},
      .fields = {ElevationWidthField("800"), DoorHeightField("1800")},
      .groups =
          {
              ElevationHingeGroup(2),
              {.caption = "戸当り",
               .tooltip = "戸当りの有無",
               .stateControls = {"Text4"},
               .options = {{"Option2(0)", "無し", "扉の表側の場合", {"0"}},
                           {"Option2(1)", "有り", "扉の裏側の場合", {"1"}}},
               .start = 0,
               .at = ElevationGroupPlace(1)},
              ElevationLayerGroup("Text5", "Option3"),
          },
      .figures = {{.slug = "swing-door-elevation",
                   .generate = DrawSwingDoorElevation,
                   .reads = {"Text1", "Text2", "Text3", "Text4"},
                   .frame = {.lastTextOp = LinkOp::SendCommand},
                   .sketch = ElevationSketch()}},
      .buttons = StandardButtons(),
      .client = kElevationClient,
  };
  return dialog;
}

}  // namespace kobaru
