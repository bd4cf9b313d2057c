#include "dialogs/common_controls.h"
#include "figures/plan100/plan_dialog.h"
#include "figures/plan100/plan_wall.h"
#include "figures/slide_arrows.h"

namespace kobaru {
namespace {

// Where the slide arrows run beyond the wall faces.
constexpr double kArrowOffset = 150;

// A pair of sliding doors (引違い戸): the jambs, no line across the opening (a door has no sill),
// the two leaves on tracks 20 either side of the wall's centre line overlapping by 100 in the
// middle, the centre mark through the overlap, and for each leaf an arrow beyond the wall face
// on its side, pointing the way it slides open: the leaf from the left jamb (on the track nearer
// the face y = 0) to the right, the other to the left.
void DrawSlidingDoorPairPlan(DrawFrame& f) {
  const plan100::Opening o = plan100::ReadOpeningStrictly(f);
  const double W = o.W;
  const double D = o.D;
  const double leaf = W / 2 + 50;
  RelativePen pen(plan100::JambsEnd(o));

  plan100::DrawJambs(f, o);
  f.UseLayer(LayerKey::LayerFittingOutline);
  f.Send(pen.Line({{{0, -D / 2 + 20}, {leaf, -D / 2 + 20}}, {{W - leaf, -D / 2 - 20}, {W, -D / 2 - 20}}}));
  f.UseLayer(LayerKey::LayerSwingArrow);
  std::vector<Run> marks = {plan100::CentreMarkRun(o)};
  for (const Run& run : SlideArrow({leaf / 2, kArrowOffset}, 1, 1)) marks.push_back(run);
  for (const Run& run : SlideArrow({W - leaf / 2, -D - kArrowOffset}, -1, -1)) marks.push_back(run);
  f.Last(pen.Line(marks));
}

}  // namespace

const DialogSpec& SlidingDoorPairPlanDialog() {
  static const DialogSpec dialog{
      .form = "frmW9_10",
      .caption = "一般図用\u3000＜引き違い戸＞\u3000平面図",
      .menu = {.name = "mnuHikiD100", .caption = "1/100 引違戸", .group = MenuGroup::Plan100, .position = 80},
      .fields = plan100::OpeningFields("1690", plan100::UnhingedPlaces()),
      .groups = {plan100::PlanLayerGroup("Text4", "Option1", plan100::UnhingedPlaces())},
      .figures = {{.slug = "sliding-door-pair-plan",
                   .generate = DrawSlidingDoorPairPlan,
                   .reads = {"Text1", "Text2"},
                   .sketch = plan100::PlanSketch(plan100::UnhingedPlaces(), 1800)}},
      .buttons = StandardButtons(),
      .client = plan100::UnhingedPlaces().client,
  };
  return dialog;
}

}  // namespace kobaru
