#include "dialogs/common_controls.h"
#include "figures/figure_catalog.h"
#include "figures/plan100/plan_wall.h"

namespace kobaru {
namespace {

// A fixed window in a wall of thickness D, clear width W, from the end of the left jamb on the
// wall face y = 0: jambs, both face lines, the glass on the centre line and the centre mark.
void DrawFixWindowPlan(DrawFrame& f) {
  const plan100::Opening o = plan100::ReadOpening(f);

  f.UseLayer(LayerKey::LayerFittingSection);
  f.Send(plan100::LeftJamb(o.D));
  f.Send(plan100::RightJamb(o.W, o.D));
  plan100::DrawFacesAndGlass(f, o);
  f.UseLayer(LayerKey::LayerSwingArrow);
  f.Last(plan100::CentreMark(o.W, o.D, 30));
}

}  // namespace

const DialogSpec& FixWindowPlanDialog() {
  static const DialogSpec dialog{
      "frmW2_10",
      "一般図用\u3000＜FIX窓＞\u3000平面図",
      {"mnuFix100", "1/100 FIX窓", MenuGroup::Plan100},
      "Text4",
      {
          {"Text1", "W", "Ｗ：有効幅", "建具の有効寸法を記入する", "600"},
          {"Text2", "D", "Ｄ：壁厚", "壁厚の寸法を記入する", "180"},
          AngleField("Text3"),
      },
      {LayerGroup("Text4")},
      {{"fix-window-plan", "", TurnedFrame("Text3"), DrawFixWindowPlan}},
      StandardButtons(),
  };
  return dialog;
}

}  // namespace kobaru
