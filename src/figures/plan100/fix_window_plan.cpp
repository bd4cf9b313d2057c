#include "dialogs/common_controls.h"
#include "figures/plan100/plan_dialog.h"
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
      .fields = plan100::OpeningFields("600", plan100::UnhingedPlaces()),
      .groups = {plan100::PlanLayerGroup("Text4", "Option1", plan100::UnhingedPlaces())},
      .figures = {{.slug = "fix-window-plan",
                   .generate = DrawFixWindowPlan,
                   .reads = {"Text1", "Text2"},
                   .sketch = plan100::PlanSketch(plan100::UnhingedPlaces(), 1800)}},
      .buttons = StandardButtons(),
      .client = plan100::UnhingedPlaces().client,
  };
  return dialog;
}

}  // namespace kobaru
