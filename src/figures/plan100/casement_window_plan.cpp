#include "dialogs/common_controls.h"
#include "figures/figure_catalog.h"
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
      "frmW3_10",
      "一般図用\u3000＜片開き窓＞\u3000平面図",
      {"mnuHiraW100", "1/100 片開き窓", MenuGroup::Plan100},
      "Text5",
      plan100::OpeningFields("800"),
      {plan100::HingeGroup("左側を吊り元にする。", "右側を吊り元にする。"), LayerGroup("Text5", "レイヤを選択", "Option2")},
      {{"casement-window-plan", "", TurnedFrame("Text3"), DrawCasementWindowPlan}},
      StandardButtons(),
  };
  return dialog;
}

}  // namespace kobaru
