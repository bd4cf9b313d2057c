#include "dialogs/common_controls.h"
#include "figures/plan100/plan_dialog.h"
#include "figures/plan100/plan_wall.h"

namespace kobaru {
namespace {

// A double casement window: jambs, face lines, glass, centre mark, and two leaves of W/2 opened
// square to the wall from both jambs with their swing arcs.
void DrawDoubleCasementWindowPlan(DrawFrame& f) {
  const plan100::Opening o = plan100::ReadOpening(f);

  plan100::DrawJambs(f, o);
  plan100::DrawFacesAndGlass(f, o);
  plan100::DrawOpenedLeaves(f, o, 30, plan100::PairedLeaves(o.W, o.D));
}

}  // namespace

const DialogSpec& DoubleCasementWindowPlanDialog() {
  static const DialogSpec dialog{
      .form = "frmW5_10",
      .caption = "一般図用\u3000＜ 両開き窓＞\u3000平面図",
      .menu = {.name = "mnuRyoW100", .caption = "1/100 両開窓", .group = MenuGroup::Plan100, .position = 50},
      .fields = plan100::OpeningFields("1200", plan100::UnhingedPlaces()),
      .groups = {plan100::PlanLayerGroup("Text4", "Option1", plan100::UnhingedPlaces())},
      .figures = {{.slug = "double-casement-window-plan",
                   .generate = DrawDoubleCasementWindowPlan,
                   .reads = {"Text1", "Text2"},
                   .sketch = plan100::PlanSketch(plan100::UnhingedPlaces())}},
      .buttons = StandardButtons(),
      .client = plan100::UnhingedPlaces().client,
  };
  return dialog;
}

}  // namespace kobaru
