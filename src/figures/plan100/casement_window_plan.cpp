#include "dialogs/common_controls.h"
#include "figures/plan100/plan_dialog.h"
#include "figures/plan100/plan_wall.h"

namespace kobaru {
namespace {

// A single casement window: jambs, face lines, glass, centre mark, and the sash opened square to
// the wall from the hinged jamb with its swing arc.
void DrawCasementWindowPlan(DrawFrame& f) {
  const plan100::Opening o = plan100::ReadOpening(f);
  const double K = plan100::HingeOffset(f);

  plan100::DrawJambs(f, o);
  plan100::DrawFacesAndGlass(f, o);
  plan100::DrawOpenedLeaves(f, o, 30, plan100::HingedLeaf(o.W, o.D, K));
}

}  // namespace

const DialogSpec& CasementWindowPlanDialog() {
  static const DialogSpec dialog{
      .form = "frmW3_10",
      .caption = "一般図用\u3000＜片開き窓＞\u3000平面図",
      .menu = {.name = "mnuHiraW100", .caption = "1/100 片開き窓", .group = MenuGroup::Plan100, .position = 30},
      .fields = plan100::OpeningFields("800", plan100::HingedPlaces()),
      .groups = {plan100::HingeGroup("左側を吊り元にする。", "右側を吊り元にする。", plan100::HingedPlaces()),
                 plan100::PlanLayerGroup("Text5", "Option2", plan100::HingedPlaces())},
      .figures = {{.slug = "casement-window-plan",
                   .generate = DrawCasementWindowPlan,
                   .reads = {"Text1", "Text2", "Text4"},
                   .sketch = plan100::PlanSketch(plan100::HingedPlaces())}},
      .buttons = StandardButtons(),
      .client = plan100::HingedPlaces().client,
  };
  return dialog;
}

}  // namespace kobaru
