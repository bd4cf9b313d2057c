#include "dialogs/common_controls.h"
#include "figures/plan100/plan_dialog.h"
#include "figures/plan100/plan_wall.h"

namespace kobaru {
namespace {

// A pivot window: jambs, face lines, glass, the sash turned square to the wall about the middle
// of the opening, and a quarter arc on each side of the wall, diagonally opposite; the hinge
// side chooses the diagonal. No centre mark.
void DrawPivotWindowPlan(DrawFrame& f) {
  const plan100::Opening o = plan100::ReadOpening(f);
  const double K = plan100::HingeOffset(f);
  const double W = o.W;
  const double D = o.D;

  plan100::DrawJambs(f, o);
  plan100::DrawFacesAndGlass(f, o);
  f.UseLayer(LayerKey::LayerFittingOutline);
  // The sash from (W/2, -D-W/2) to (W/2, W/2); the arc about the middle of the face y = 0,
  // started from the sash's outer end; two spaces after its radius; then the arc about the middle
  // of the face y = -D, started from the first arc's end.
  f.Last(Compose("LINE @{},{} @0,{}  ARC @{},{} E @{},{} R {}  ARC @{},{} E @{},{} R {} ",
                 {-W / 2, -W / 2 - D / 2, W + D, 0 + K / 2, 0 - K / 2, -W / 2, -W / 2 + K, W / 2, W / 2 - K, -W / 2 - D,
                  W / 2, W / 2 - K, W / 2}));
}

}  // namespace

const DialogSpec& PivotWindowPlanDialog() {
  static const DialogSpec dialog{
      .form = "frmW4_10",
      .caption = "一般図用\u3000＜回転窓＞\u3000平面図",
      .menu = {.name = "mnuKai100", .caption = "1/100 回転窓", .group = MenuGroup::Plan100, .position = 40},
      .fields = plan100::OpeningFields("1200", plan100::HingedPlaces()),
      .groups = {plan100::HingeGroup("吊り元を左側にする。", "吊り元を右側にする。", plan100::HingedPlaces()),
                 plan100::PlanLayerGroup("Text5", "Option2", plan100::HingedPlaces())},
      .figures = {{.slug = "pivot-window-plan",
                   .generate = DrawPivotWindowPlan,
                   .reads = {"Text1", "Text2", "Text4"},
                   .sketch = plan100::PlanSketch(plan100::HingedPlaces())}},
      .buttons = StandardButtons(),
      .client = plan100::HingedPlaces().client,
  };
  return dialog;
}

}  // namespace kobaru
