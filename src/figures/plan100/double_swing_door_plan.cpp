#include "dialogs/common_controls.h"
#include "figures/plan100/plan_dialog.h"
#include "figures/plan100/plan_wall.h"

namespace kobaru {
namespace {

// A double swing door: jambs, a centre line reaching 120 beyond the wall face, and two leaves of
// W/2 opened square to the wall from both jambs with their swing arcs meeting in the middle.
void DrawDoubleSwingDoorPlan(DrawFrame& f) {
  const plan100::Opening o = plan100::ReadOpening(f);

  plan100::DrawJambs(f, o);
  plan100::DrawOpenedLeaves(f, o, 120, plan100::PairedLeaves(o.W, o.D));
}

}  // namespace

const DialogSpec& DoubleSwingDoorPlanDialog() {
  static const DialogSpec dialog{
      .form = "frmW7_10",
      .caption = "一般図用\u3000＜両開き扉＞\u3000平面図",
      .menu = {.name = "mnuRyoD100", .caption = "1/100 両開扉", .group = MenuGroup::Plan100, .position = 70},
      .fields = plan100::OpeningFields("1200", plan100::UnhingedPlaces()),
      .groups = {plan100::PlanLayerGroup("Text4", "Option1", plan100::UnhingedPlaces())},
      .figures = {{.slug = "double-swing-door-plan",
                   .generate = DrawDoubleSwingDoorPlan,
                   .reads = {"Text1", "Text2"},
                   .sketch = plan100::PlanSketch(plan100::UnhingedPlaces())}},
      .buttons = StandardButtons(),
      .client = plan100::UnhingedPlaces().client,
  };
  return dialog;
}

}  // namespace kobaru
