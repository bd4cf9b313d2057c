#include "dialogs/common_controls.h"
#include "figures/plan100/plan_dialog.h"
#include "figures/plan100/plan_wall.h"

namespace kobaru {
namespace {

// A sliding window with two sashes: jambs, both face lines, the sashes 20 either side of the
// wall's centre line overlapping by 100 in the middle, and the centre mark.
void DrawSlidingWindowPlan(DrawFrame& f) {
  const plan100::Opening o = plan100::ReadOpening(f);
  const double W = o.W;
  const double D = o.D;

  f.UseLayer(LayerKey::LayerFittingSection);
  // The third space leaves LINE repeated, so the next text continues it with the right jamb's
  // points; nothing may come between the two.
  f.Send(plan100::LeftJamb(D) + " ");
  f.Send(plan100::RightJambPoints(W, D));
  f.UseLayer(LayerKey::LayerFittingOutline);
  f.Send(plan100::FaceLines(W, D));
  f.UseLayer(LayerKey::LayerFittingSection);
  // The first sash from the left jamb, 20 above the centre line; after the repeat the second
  // starts 100 back and 40 lower and ends at the right jamb.
  f.Send(Compose("LINE @0,{} @{},0   @-100,-40 @{},0  ", {D / 2 + 20, W / 2 + 50, W / 2 + 50}));
  f.UseLayer(LayerKey::LayerSwingArrow);
  // The sash text ended 20 below the centre line, so the mark rises 20 more than after a glass
  // line and ends at the same points.
  f.Last(plan100::CentreMark(W, D, 50));
}

}  // namespace

const DialogSpec& SlidingWindowPlanDialog() {
  static const DialogSpec dialog{
      .form = "frmW1_10",
      .caption = "一般図用\u3000＜引き違い窓＞\u3000平面図",
      .menu = {.name = "mnuHikiW100", .caption = "1/100 引違窓", .group = MenuGroup::Plan100, .position = 10},
      .fields = plan100::OpeningFields("1800", plan100::UnhingedPlaces()),
      .groups = {plan100::PlanLayerGroup("Text4", "Option1", plan100::UnhingedPlaces())},
      .figures = {{.slug = "sliding-window-plan", .generate = DrawSlidingWindowPlan, .reads = {"Text1", "Text2"}, .sketch = plan100::PlanSketch(plan100::UnhingedPlaces(), 1800)}},
      .buttons = StandardButtons(),
      .client = plan100::UnhingedPlaces().client,
  };
  return dialog;
}

}  // namespace kobaru
