#include <string>

#include "dialogs/common_controls.h"
#include "figures/elevation/door_surround.h"
#include "figures/elevation/elevation_controls.h"

namespace kobaru {
namespace {

// A folding door (折れ戸) of n leaves seen from the front, each W/n wide: the frame and casing
// lines on three sides, the joints between the leaves over the opening's height, and each leaf's
// chain lines, from the corners of one edge to the middle of the other, as a swing door's point to
// its hinge. The leaves fold in pairs: the first of a pair turns about its edge toward the hinge
// jamb, the second about its edge away from it, so the lines of a pair meet at the joint between
// them as "<>" does. Drawn for a left hinge and mirrored about the middle of the opening
// for a right one. W, the hinge side and the leaves are read strictly (they place the joints).
void DrawFoldingDoorElevation(DrawFrame& f) {
  const double W = f.Strict("Text1");
  const double H = f.Number("Text2");
  const double hinge = f.Choice("Text3", {0, 1});
  const double leaves = f.Choice("Text4", {2, 4});
  const double leaf = W / leaves;
  const Mirror m{.on = hinge == 1, .span = W};
  const int count = static_cast<int>(leaves);

  DoorFrameAndCasing(f, W, H);
  RelativePen pen(DoorFrameAndCasingEnd(W));
  std::vector<Run> joints;
  for (int k = 1; k < count; ++k) joints.push_back({m(Pt{k * leaf, 0}), m(Pt{k * leaf, H})});
  f.UseLayer(LayerKey::LayerFittingOutline);
  f.Send(pen.Line(joints));

  std::vector<Run> swings;
  for (int k = 0; k < count; ++k) {
    const double turning = k % 2 == 0 ? k * leaf : (k + 1) * leaf;
    const double free = k % 2 == 0 ? (k + 1) * leaf : k * leaf;
    swings.push_back({m(Pt{free, 0}), m(Pt{turning, H / 2}), m(Pt{free, H})});
  }
  f.UseLayer(LayerKey::LayerSwingChain);
  f.Last(pen.Line(swings));
}

}  // namespace

const DialogSpec& FoldingDoorElevationDialog() {
  static const DialogSpec dialog{
      .form = "frmW15_50_2",
      .caption = "展開図用\u3000＜折れ戸＞\u3000姿図",
      .menu = {.name = "mnuSugata15", .caption = "折れ戸 姿図", .group = MenuGroup::Elevation, .position = 120},
      .fields = {ElevationWidthField("800"), DoorHeightField("1800")},
      .groups =
          {
              ElevationHingeGroup(2),
              {.caption = "枚数",
               .tooltip = "戸の枚数を選択",
               .stateControls = {"Text4"},
               .options = {{"Option2(0)", "2枚", "2枚折れ戸", {"2"}}, {"Option2(1)", "4枚", "4枚折れ戸", {"4"}}},
               .start = 0,
               .at = ElevationGroupPlace(1)},
              ElevationLayerGroup("Text5", "Option3"),
          },
      .figures = {{.slug = "folding-door-elevation",
                   .generate = DrawFoldingDoorElevation,
                   .reads = {"Text1", "Text2", "Text3", "Text4"},
                   .sketch = ElevationSketch()}},
      .buttons = StandardButtons(),
      .client = kElevationClient,
  };
  return dialog;
}

}  // namespace kobaru
