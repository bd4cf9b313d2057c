#include "dialogs/common_controls.h"
#include "figures/plan100/plan_dialog.h"
#include "figures/plan100/plan_wall.h"

namespace kobaru {
namespace {

// The shutter's curtain runs 60 outside the face y = 0 and 50 into the guide rails beyond each
// jamb; its box, drawn dotted as it hangs above the cut, stands 250 out from the face and 100
// beyond each jamb.
constexpr double kCurtain = 60;
constexpr double kCurtainPast = 50;
constexpr double kBoxDepth = 250;
constexpr double kBoxPast = 100;

// A sliding window with a shutter (シャッター付き引き違い窓) on the outside face y = 0: the
// sliding window of two sashes with its centre mark, then the shutter's curtain as a dash-dot
// line and its box on three sides, open towards the wall.
void DrawShutterWindowPlan(DrawFrame& f) {
  const plan100::Opening o = plan100::ReadOpeningStrictly(f);
  const double W = o.W;
  RelativePen pen(plan100::CentreMarkRun(o).back());

  plan100::DrawSlidingSashes(f, o);
  f.UseLayer(LayerKey::LayerSwingArrow);
  f.Send(plan100::SlidingCentreMark(o));
  f.UseLayer(LayerKey::LayerSwingChain);
  f.Send(pen.Line({{{-kCurtainPast, kCurtain}, {W + kCurtainPast, kCurtain}}}));
  f.UseLayer(LayerKey::LayerFittingDotted);
  f.Last(pen.Line({{{-kBoxPast, 0}, {-kBoxPast, kBoxDepth}, {W + kBoxPast, kBoxDepth}, {W + kBoxPast, 0}}}));
}

}  // namespace

const DialogSpec& ShutterWindowPlanDialog() {
  static const DialogSpec dialog{
      .form = "frmW12_10",
      .caption = "一般図用\u3000＜シャッター付引き違い窓＞\u3000平面図",
      .menu = {.name = "mnuShutW100",
               .caption = "1/100 シャッター付窓",
               .group = MenuGroup::Plan100,
               .position = 120,
               .separatorBefore = "mnuZ10"},
      .fields = plan100::OpeningFields("1690", plan100::UnhingedPlaces()),
      .groups = {plan100::PlanLayerGroup("Text4", "Option1", plan100::UnhingedPlaces())},
      .figures = {{.slug = "shutter-window-plan",
                   .generate = DrawShutterWindowPlan,
                   .reads = {"Text1", "Text2"},
                   .sketch = plan100::PlanSketch(plan100::UnhingedPlaces(), 1800)}},
      .buttons = StandardButtons(),
      .client = plan100::UnhingedPlaces().client,
  };
  return dialog;
}

}  // namespace kobaru
