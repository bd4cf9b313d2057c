#include "dialogs/common_controls.h"
#include "figures/plan100/plan_dialog.h"
#include "figures/plan100/sliding_leaf.h"

namespace kobaru {
namespace {

// A pocket sliding door (引込み戸): the jambs, the leaf on the wall's centre line across the
// opening, the leaf slid into the pocket inside the wall beside the opening (dotted, hidden by
// the wall) on the chosen side, and the arrow pointing into the pocket.
void DrawPocketSlidingDoorPlan(DrawFrame& f) {
  const double side = plan100::SlideSide(f);
  const plan100::Opening o = plan100::ReadOpeningStrictly(f);

  plan100::DrawSlidingLeaf(f, o, side, {.y = -o.D / 2, .overlap = 0});
}

}  // namespace

const DialogSpec& PocketSlidingDoorPlanDialog() {
  static const DialogSpec dialog{
      .form = "frmW10_10",
      .caption = "一般図用\u3000＜引込み戸＞\u3000平面図",
      .menu = {.name = "mnuKomiD100", .caption = "1/100 引込み戸", .group = MenuGroup::Plan100, .position = 100},
      .fields = plan100::OpeningFields("800", plan100::HingedPlaces()),
      .groups = {SlideDirectionGroup("Text4", "Option1", plan100::HingedPlaces().hinge, 2),
                 plan100::PlanLayerGroup("Text5", "Option2", plan100::HingedPlaces())},
      .figures = {{.slug = "pocket-sliding-door-plan",
                   .generate = DrawPocketSlidingDoorPlan,
                   .reads = {"Text1", "Text2", "Text4"},
                   .sketch = plan100::PlanSketch(plan100::HingedPlaces())}},
      .buttons = StandardButtons(),
      .client = plan100::HingedPlaces().client,
  };
  return dialog;
}

}  // namespace kobaru
