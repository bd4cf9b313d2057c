#include "dialogs/common_controls.h"
#include "figures/plan100/plan_dialog.h"
#include "figures/plan100/plan_wall.h"

namespace kobaru {
namespace {

// A sliding window with two sashes: jambs, both face lines, the sashes 20 either side of the
// wall's centre line overlapping by 100 in the middle, and the centre mark.
void DrawSlidingWindowPlan(DrawFrame& f) {
  const plan100::Opening o = plan100::ReadOpening(f);

  plan100::DrawSlidingSashes(f, o);
  f.UseLayer(LayerKey::LayerSwingArrow);
  f.Last(plan100::SlidingCentreMark(o));
}

}  // namespace

const DialogSpec& SlidingWindowPlanDialog() {
  static const DialogSpec dialog{
      .form = "frmW1_10",
      .caption = "一般図用\u3000＜引き違い窓＞\u3000平面図",
      .menu = {.name = "mnuHikiW100", .caption = "1/100 引違窓", .group = MenuGroup::Plan100, .position = 10},
      .fields = plan100::OpeningFields("1800", plan100::UnhingedPlaces()),
      .groups = {plan100::PlanLayerGroup("Text4", "Option1", plan100::UnhingedPlaces())},
      .figures = {{.slug = "sliding-window-plan",
                   .generate = DrawSlidingWindowPlan,
                   .reads = {"Text1", "Text2"},
                   .sketch = plan100::PlanSketch(plan100::UnhingedPlaces(), 1800)}},
      .buttons = StandardButtons(),
      .client = plan100::UnhingedPlaces().client,
  };
  return dialog;
}

}  // namespace kobaru
