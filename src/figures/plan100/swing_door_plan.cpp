#include "dialogs/common_controls.h"
#include "figures/plan100/plan_dialog.h"
#include "figures/plan100/plan_wall.h"

namespace kobaru {
namespace {

// A single swing door: jambs, a centre line reaching 120 beyond the wall face, and the leaf
// opened square to the wall from the hinged jamb with its swing arc.
void DrawSwingDoorPlan(DrawFrame& f) {
  const plan100::Opening o = plan100::ReadOpening(f);
  const double P = plan100::HingeOffset(f);

  plan100::DrawJambs(f, o);
  plan100::DrawOpenedLeaves(f, o, 120, plan100::HingedLeaf(o.W, o.D, P));
}

}  // namespace

const DialogSpec& SwingDoorPlanDialog() {
  static const DialogSpec dialog{
      .form = "frmW6_10",
      .caption = "一般図用\u3000＜片開き扉＞\u3000平面図",
      .menu = {.name = "mnuHiraD100",
               .caption = "1/100 片開き扉",
               .group = MenuGroup::Plan100,
               .position = 60,
               .separatorBefore = "mnuZ2"},
      .fields = plan100::OpeningFields("800", plan100::HingedPlaces()),
      .groups = {plan100::HingeGroup("左側を吊り元にする。", "右側を吊り元にする。", plan100::HingedPlaces()),
                 plan100::PlanLayerGroup("Text5", "Option2", plan100::HingedPlaces())},
      .figures = {{.slug = "swing-door-plan",
                   .generate = DrawSwingDoorPlan,
                   .reads = {"Text1", "Text2", "Text4"},
                   .sketch = plan100::PlanSketch(plan100::HingedPlaces())}},
      .buttons = StandardButtons(),
      .client = plan100::HingedPlaces().client,
  };
  return dialog;
}

}  // namespace kobaru
