#include "dialogs/common_controls.h"
#include "figures/figure_catalog.h"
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
      "frmW5_10",
      "一般図用\u3000＜ 両開き窓＞\u3000平面図",
      {"mnuRyoW100", "1/100 両開窓", MenuGroup::Plan100},
      "Text4",
      plan100::OpeningFields("1200"),
      {LayerGroup("Text4")},
      {{"double-casement-window-plan", "", TurnedFrame("Text3"), DrawDoubleCasementWindowPlan}},
      StandardButtons(),
  };
  return dialog;
}

}  // namespace kobaru
