#include "dialogs/common_controls.h"
#include "figures/detail50/detail_dialog.h"
#include "figures/detail50/door_detail_common.h"

namespace kobaru {
namespace {

// A single swing wooden door in a wall of thickness D, from the base point on the leaf's face at
// the left jamb: wooden jambs D+30 deep with their door stops, the closed leaf, the centre line,
// and the leaf opened at right angles with its swing.
void DrawWoodDoorDetail(DrawFrame& f) {
  const double F = detail50::LeafLength(f);
  const double D = f.Number("Text5");
  const double P = detail50::HingeOffset(f, F);

  f.UseLayer(LayerKey::LayerFittingSection);
  f.Send(
      Compose("LINE @-40,15 @25,0   @0,0 @0,-45   @0,0 @15,0   @0,0 @0,-15   @0,0 @-15,0   @0,0 @0,{}   "
              "@0,0 @-25,0   @0,0 @0,{}   ",
              {-D - 30 + 45 + 15, D + 30}));
  f.UseLayer(LayerKey::LayerFittingSection);
  f.Send(
      Compose("LINE @{},0 @0,{}   @0,0 @-25,0   @0,0 @0,{}   @0,0 @-15,0   @0,0 @0,15   @0,0 @15,0   "
              "@0,0 @0,45   @0,0 @25,0   ",
              {F - 30 + 80, -D - 30, D + 30 - 60}));
  f.UseLayer(LayerKey::LayerFittingSection);
  f.Send(detail50::ClosedLeaf(-25, -45, 30, F));
  f.UseLayer(LayerKey::LayerSwingArrow);
  f.SendWait(Compose("LINE @{},165 @0,-400   ", {-(F - 30 + 30) / 2}));
  f.UseLayer(LayerKey::LayerFittingOutline);
  f.Last(Compose("LINE @{},235 @0,{}  ", {-(F - 30 + 30) / 2 + P, F - 30 + 30}) + detail50::SwingArc(F, P));
}

}  // namespace

const DialogSpec& WoodDoorDetailDialog() {
  static const DialogSpec dialog{
      .form = "frmW6_51",
      .caption = "平面詳細図用\u3000＜片開き扉＞\u3000木製ドア",
      .menu = {.name = "mnuHiraD51", .caption = "1/50 片開き扉(WD)", .group = MenuGroup::Detail50, .position = 40},
      .fields =
          {
              detail50::DoorWidthField(),
              {.control = "Text5",
               .symbol = "D",
               .label = "D：壁厚",
               .tooltip = "壁厚を記入",
               .defaultText = "70",
               .at = {240, 960, 900, 300}},
              AngleField("Text3", detail50::kDoorAnglePlace),
          },
      .groups = {detail50::HingeDetailGroup(),
                 LayerGroup("Text2", "レイヤを選択", "Option2", detail50::kLayerGroupPlace, 2)},
      // The wall lies between y = 0 and y = -D, the jambs 15 beyond both faces.
      .figures =
          {{.slug = "wood-door-detail",
            .generate = DrawWoodDoorDetail,
            .reads = {"Text1", "Text4", "Text5"},
            .sketch = {.at = detail50::kDoorSketchPlace,
                       .marks = {{.control = "Text1", .side = MarkSide::Below, .from = 0, .to = Field("Text1")},
                                 {.control = "Text5", .side = MarkSide::Left, .from = 0, .to = -Field("Text5")}}}}},
      .buttons = DetailButtons(),
      .client = detail50::kDetailClient,
  };
  return dialog;
}

}  // namespace kobaru
