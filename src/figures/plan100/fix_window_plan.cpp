#include "dialogs/common_controls.h"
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
      .form = "frmW2_10",
      .caption = "一般図用\u3000＜FIX窓＞\u3000平面図",
      .menu = {.name = "mnuFix100", .caption = "1/100 FIX窓", .group = MenuGroup::Plan100, .position = 20},
      .fields = {
          {.control = "Text1", .symbol = "W", .label = "Ｗ：有効幅", .tooltip = "建具の有効寸法を記入する", .defaultText = "600"},
          {.control = "Text2", .symbol = "D", .label = "Ｄ：壁厚", .tooltip = "壁厚の寸法を記入する", .defaultText = "180"},
          AngleField("Text3"),
      },
      .groups = {LayerGroup("Text4")},
      .figures = {{.slug = "fix-window-plan", .generate = DrawFixWindowPlan, .reads = {"Text1", "Text2"}}},
      .buttons = StandardButtons(),
  };
  return dialog;
}

}  // namespace kobaru
