#include "dialogs/common_controls.h"
#include "figures/plan100/plan_dialog.h"
#include "figures/plan100/sliding_leaf.h"

namespace kobaru {
namespace {

// A single sliding door (片引き戸) running along the wall face: the jambs, the leaf 40 off the
// face y = 0 covering the opening with 40 to spare at each jamb, the leaf slid open (dotted)
// along the wall on the chosen side, and the arrow pointing there.
void DrawSingleSlidingDoorPlan(DrawFrame& f) {
  const double side = plan100::SlideSide(f);
  const plan100::Opening o = plan100::ReadOpeningStrictly(f);

  plan100::DrawSlidingLeaf(f, o, side, {.y = 40, .overlap = 40});
}

}  // namespace

const DialogSpec& SingleSlidingDoorPlanDialog() {
  static const DialogSpec dialog{
      .form = "frmW8_10",
      .caption = "一般図用\u3000＜片引き戸＞\u3000平面図",
      .menu = {.name = "mnuKataD100", .caption = "1/100 片引き戸", .group = MenuGroup::Plan100, .position = 90},
      .fields = plan100::OpeningFields("800", plan100::HingedPlaces()),
      .groups = {SlideDirectionGroup("Text4", "Option1", plan100::HingedPlaces().hinge, 2),
                 plan100::PlanLayerGroup("Text5", "Option2", plan100::HingedPlaces())},
      .figures = {{.slug = "single-sliding-door-plan",
                   .generate = DrawSingleSlidingDoorPlan,
                   .reads = {"Text1", "Text2", "Text4"},
                   .sketch = plan100::PlanSketch(plan100::HingedPlaces())}},
      .buttons = StandardButtons(),
      .client = plan100::HingedPlaces().client,
  };
  return dialog;
}

}  // namespace kobaru
