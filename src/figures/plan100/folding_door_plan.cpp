#include <utility>

#include "dialogs/common_controls.h"
#include "figures/plan100/plan_dialog.h"
#include "figures/plan100/plan_wall.h"

namespace kobaru {
namespace {

// A folding door (折れ戸) of n leaves, each W/n wide, hinged at one jamb on the wall face
// y = 0: the jambs, the leaves partly folded as a zig-zag from the hinge, each leaf at the angle
// whose cosine is 3/5 and sine 4/5 to the wall (so every point lands on round numbers), and the
// folding arc, the quarter circle that the first fold travels about the hinge from the closed
// door to the fully folded one. Drawn for a left hinge and mirrored about the middle of the
// opening for a right one.
void DrawFoldingDoorPlan(DrawFrame& f) {
  const double hinge = f.Choice("Text4", {0, 1});
  const double leaves = f.Choice("Text5", {2, 4});
  const plan100::Opening o = plan100::ReadOpeningStrictly(f);
  const double leaf = o.W / leaves;
  const Mirror m{.on = hinge == 1, .span = o.W};
  RelativePen pen(plan100::JambsEnd(o));

  Run zigzag;
  for (int k = 0; k <= static_cast<int>(leaves); ++k)
    zigzag.push_back(m(Pt{k * leaf * 3 / 5, k % 2 == 1 ? leaf * 4 / 5 : 0}));
  const Pt closed{leaf, 0};
  const Pt folded{0, leaf};

  plan100::DrawJambs(f, o);
  f.UseLayer(LayerKey::LayerFittingOutline);
  // The arc's start is written from the zig-zag's end, so the zig-zag is composed first.
  std::string leavesAndArc = pen.Line({zigzag});
  leavesAndArc += pen.Arc(m.ArcStart(closed, folded), m.ArcEnd(closed, folded), leaf);
  f.Last(std::move(leavesAndArc));
}

// The dialog stands as the single swing door's, with the leaves' group in the free column at the
// left under the wall thickness, two options stacked as in the elevations' groups.
constexpr TwipRect kLeavesGroup{60, 1200, 1080, 720};

}  // namespace

const DialogSpec& FoldingDoorPlanDialog() {
  static const DialogSpec dialog{
      .form = "frmW11_10",
      .caption = "一般図用\u3000＜折れ戸＞\u3000平面図",
      .menu = {.name = "mnuOreD100", .caption = "1/100 折れ戸", .group = MenuGroup::Plan100, .position = 110},
      .fields = plan100::OpeningFields("800", plan100::HingedPlaces()),
      .groups =
          {
              plan100::HingeGroup("左側を吊り元にする。", "右側を吊り元にする。", plan100::HingedPlaces()),
              {.caption = "枚数",
               .tooltip = "戸の枚数を選択",
               .stateControls = {"Text5"},
               .options = {{"Option2(0)", "2枚", "2枚折れ戸", {"2"}}, {"Option2(1)", "4枚", "4枚折れ戸", {"4"}}},
               .start = 0,
               .at = kLeavesGroup},
              plan100::PlanLayerGroup("Text6", "Option3", plan100::HingedPlaces()),
          },
      .figures = {{.slug = "folding-door-plan",
                   .generate = DrawFoldingDoorPlan,
                   .reads = {"Text1", "Text2", "Text4", "Text5"},
                   .sketch = plan100::PlanSketch(plan100::HingedPlaces())}},
      .buttons = StandardButtons(),
      .client = plan100::HingedPlaces().client,
  };
  return dialog;
}

}  // namespace kobaru
