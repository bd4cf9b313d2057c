#include "dialogs/common_controls.h"
#include "figures/elevation/elevation_controls.h"
#include "figures/elevation/window_surround.h"

namespace kobaru {
namespace {

// A projecting window (すべり出し窓) seen from the front: the surround, the glass, and the
// opening mark on the dash-dot layer, two lines from the corners of the side opposite the hinge
// to the middle of the hinged side, so that the triangle's apex points to the hinge: the top for
// a top-hung window ("2", the usual 横すべり出し), the left ("0") or right ("1") side for a
// side-hung one (縦すべり出し), the two sides mirroring each other.
void DrawProjectingWindowElevation(DrawFrame& f) {
  const double hinge = f.Choice("Text3", {2, 0, 1});
  const double W = f.Strict("Text1");
  const double H = f.Strict("Text2");
  const Mirror m{.on = hinge == 1, .span = W};
  RelativePen pen(kSingleSashGlassEnd);

  WindowSurround(f, W, H);
  SingleSashGlass(f, W, H);
  f.UseLayer(LayerKey::LayerSwingChain);
  if (hinge == 2) {
    f.Last(pen.Line({{{0, 0}, {W / 2, H}, {W, 0}}}));
  } else {
    f.Last(pen.Line(m({{{W, H}, {0, H / 2}, {W, 0}}})));
  }
}

// The hinge group's frame: the place of the group above the LAYER group, taller by half a place
// upwards for its three options.
TwipRect HingeGroupPlace() {
  TwipRect at = ElevationGroupPlace(1);
  at.top -= 360;
  at.height += 360;
  return at;
}

}  // namespace

const DialogSpec& ProjectingWindowElevationDialog() {
  static const DialogSpec dialog{
      .form = "frmW14_50_2",
      .caption = "展開図用\u3000＜すべり出し窓＞\u3000姿図",
      .menu = {.name = "mnuSugata12", .caption = "すべり出し窓 姿図", .group = MenuGroup::Elevation, .position = 110},
      .fields = {ElevationWidthField("640"), WindowHeightField("770")},
      .groups =
          {
              {.caption = "吊り元",
               .tooltip = "吊り元を選択",
               .stateControls = {"Text3"},
               .options = {{"Option1(0)", "上側", "上側を吊り元にする(横すべり出し)", {"2"}},
                           {"Option1(1)", "左側", "左側を吊り元にする(縦すべり出し)", {"0"}},
                           {"Option1(2)", "右側", "右側を吊り元にする(縦すべり出し)", {"1"}}},
               .start = 0,
               .role = GroupRole::Hinge,
               .at = HingeGroupPlace()},
              ElevationLayerGroup("Text4", "Option2"),
          },
      .figures = {{.slug = "projecting-window-elevation",
                   .generate = DrawProjectingWindowElevation,
                   .reads = {"Text1", "Text2", "Text3"},
                   .sketch = ElevationSketch()}},
      .buttons = StandardButtons(),
      .client = kElevationClient,
  };
  return dialog;
}

}  // namespace kobaru
