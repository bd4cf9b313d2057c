#include "dialogs/common_controls.h"
#include "figures/figure_catalog.h"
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
      "frmW7_10",
      "一般図用\u3000＜両開き扉＞\u3000平面図",
      {"mnuRyoD100", "1/100 両開扉", MenuGroup::Plan100},
      "Text4",
      plan100::OpeningFields("1200"),
      {LayerGroup("Text4")},
      {{"double-swing-door-plan", "", TurnedFrame("Text3"), DrawDoubleSwingDoorPlan}},
      StandardButtons(),
  };
  return dialog;
}

}  // namespace kobaru
