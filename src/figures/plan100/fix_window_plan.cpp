#include "dialogs/common_controls.h"
#include "figures/figure_catalog.h"

namespace kobaru {
namespace {

// A fixed window in a wall of thickness D, clear width W, from the end of the left jamb on the
// wall face y = 0: jambs, both face lines, the glass on the centre line and the centre mark.
void DrawFixWindowPlan(DrawFrame& f) {
  const double W = f.Number("Text1");
  const double D = f.Number("Text2");

  f.UseLayer(LayerKey::LayerFittingSection);
  f.Send(Compose("LINE @0,0 @0,{}  ", {-D}));
  f.Send(Compose("LINE @{},{} @0,{}  ", {W, D, -D}));
  f.UseLayer(LayerKey::LayerFittingOutline);
  f.Send(Compose("LINE @{},{} @{},0   @0,{} @{},0  ", {-W, D, W, -D, -W}));
  f.UseLayer(LayerKey::LayerFittingSection);
  f.Send(Compose("LINE @0,{} @{},0  ", {D / 2, W}));
  f.UseLayer(LayerKey::LayerSwingArrow);
  f.Last(Compose("LINE @{},{} @0,{}  ", {-W / 2, D + 30, (-D - 30) * 2}));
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
