#include "dialogs/common_controls.h"
#include "figures/detail50/detail_dialog.h"
#include "figures/detail50/door_detail_common.h"

namespace kobaru {
namespace {

// One casing of a steel door, starting (dx, dy) away from the last point: from the frame's
// inner face down to the wall's back face at y = -W1-15, across and back up.
std::string SteelDoorCasing(double dx, double dy, double W1, double D) {
  return Compose("LINE @{},{} @0,{}   @0,0 @-25,0   @0,0 @0,{}   ", {dx, dy, -W1 - 30 + D, W1 + 30 - D});
}

// A single swing steel door in a wall of thickness W1, from the base point on the leaf's face at
// the left jamb: steel jamb profiles with casings, the closed leaf, the frame's face lines, the
// centre line, and the leaf opened at right angles with its swing.
void DrawSteelDoorDetail(DrawFrame& f) {
  const double F = detail50::LeafLength(f);
  const double W1 = f.Number("Text5");
  const double D = f.Number("Text2");
  const double P = detail50::HingeOffset(f, F);

  f.UseLayer(LayerKey::LayerFittingSection);
  f.Send(
      Compose("LINE @-40,-30 @0,45   @0,0 @25,0   @0,0 @0,-55   @0,0 @15,0   @0,0 @0,{}   @0,0 @-40,0   "
              "@0,0 @0,20   ",
              {55 - D}));
  f.UseLayer(LayerKey::LayerFittingSection);
  f.Send(SteelDoorCasing(25, -20, W1, D));
  f.UseLayer(LayerKey::LayerFittingSection);
  f.Send(
      Compose("LINE @{},20 @0,-20   @0,0 @-40,0   @0,0 @0,{}   @0,0 @15,0   @0,0 @0,55   @0,0 @25,0   "
              "@0,0 @0,-45   ",
              {F - 30 + 80, D - 55}));
  f.UseLayer(LayerKey::LayerFittingSection);
  f.Send(SteelDoorCasing(0, 45 - D, W1, D));
  f.UseLayer(LayerKey::LayerFittingSection);
  f.Send(detail50::ClosedLeaf(0, D - 55, 40, F));
  // The frame's outer face line, then its inner face line across the opening.
  f.UseLayer(LayerKey::LayerFittingOutline);
  f.Send(Compose("LINE @0,15 @{},0   @15,{} @{},0   ", {-(F - 30) - 30, -D, F - 30}));
  f.UseLayer(LayerKey::LayerSwingArrow);
  f.SendWait(Compose("LINE @{},185 @0,-400   ", {-(F - 30) / 2}));
  f.UseLayer(LayerKey::LayerFittingOutline);
  f.Last(Compose("LINE @{},{} @0,{}  ", {-F / 2 + P, 215 + D - 15, F}) + detail50::SwingArc(F, P));
}

}  // namespace

const DialogSpec& SteelDoorDetailDialog() {
  static const DialogSpec dialog{
      .form = "frmW6_50",
      .caption = "平面詳細図用\u3000＜片開き扉＞\u3000スチールドア",
      .menu = {.name = "mnuHiraD50",
               .caption = "1/50 片開き扉(SD)",
               .group = MenuGroup::Detail50,
               .position = 30,
               .separatorBefore = "mnuZ3"},
      .fields =
          {
              detail50::DoorWidthField(),
              {.control = "Text5",
               .symbol = "W1",
               .label = "W1：壁厚",
               .tooltip = "壁厚を記入",
               .defaultText = "205",
               .at = {240, 600, 900, 300},
               .labelTooltip = "壁厚を記入"},
              {.control = "Text2",
               .symbol = "D",
               .label = "Ｄ：見込寸法",
               .tooltip = "枠の見込寸法を記入する",
               .defaultText = "100",
               .at = {240, 1320, 900, 300}},
              AngleField("Text3", detail50::kDoorAnglePlace),
          },
      .groups = {detail50::HingeDetailGroup(),
                 LayerGroup("Text6", "レイヤを選択", "Option2", detail50::kLayerGroupPlace, 2)},
      // The wall lies between y = 0 and y = -W1; the frame's faces at y = 15 and 15 - D.
      .figures = {{.slug = "steel-door-detail",
                   .generate = DrawSteelDoorDetail,
                   .reads = {"Text1", "Text2", "Text4", "Text5"},
                   .sketch = {.at = detail50::kDoorSketchPlace,
                              .marks = {{.control = "Text1", .side = MarkSide::Below, .from = 0, .to = Field("Text1")},
                                        {.control = "Text5", .side = MarkSide::Left, .from = 0, .to = -Field("Text5")},
                                        {.control = "Text2",
                                         .side = MarkSide::Right,
                                         .from = 15,
                                         .to = Measure(15) - Field("Text2")}}}}},
      .buttons = DetailButtons(),
      .client = detail50::kDetailClient,
  };
  return dialog;
}

}  // namespace kobaru
