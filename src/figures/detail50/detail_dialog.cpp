#include "figures/detail50/detail_dialog.h"

#include "dialogs/common_controls.h"

namespace kobaru::detail50 {

DialogSpec WindowDetailDialog(std::string form, std::string caption, MenuEntry menu, std::string slug,
                              Generator generate) {
  OptionGroupSpec wallFinish{.caption = "外壁",
                             .tooltip = "",
                             .stateControls = {"Text4"},
                             .options = {{"Option1(0)", "吹付", "吹き付け仕上の場合に選択", {"0"}},
                                         {"Option1(1)", "タイル", "タイル仕上の場合に選択", {"45"}}},
                             .start = 0,
                             .at = kFirstGroupPlace,
                             .columns = 2};
  // The frame's faces lie at y = -T - 60 and -T - 60 - D, the wall finish T setting them deeper.
  const Measure frameFace = -Field("Text4") - 60;
  SketchSpec sketch{
      .at = {1320, 120, 3420, 1500},
      .marks = {{.control = "Text1", .side = MarkSide::Below, .from = 0, .to = Field("Text1")},
                {.control = "Text2", .side = MarkSide::Left, .from = frameFace, .to = frameFace - Field("Text2")}},
      .limits = {{"Text1", 600}},
  };
  return DialogSpec{
      .form = std::move(form),
      .caption = std::move(caption),
      .menu = std::move(menu),
      .fields =
          {
              {.control = "Text1",
               .symbol = "W",
               .label = "Ｗ：有効幅",
               .tooltip = "建具の有効寸法を記入する",
               .defaultText = "1800",
               .at = {2520, 1920, 900, 300}},
              {.control = "Text2",
               .symbol = "D",
               .label = "Ｄ：見込寸法",
               .tooltip = "枠の見込寸法を記入する",
               .defaultText = "70",
               .at = {240, 720, 960, 300}},
              AngleField("Text3", {3960, 1920, 600, 300}),
          },
      .groups = {std::move(wallFinish), LayerGroup("Text5", "レイヤを選択", "Option2", kLayerGroupPlace, 2)},
      .figures = {{.slug = std::move(slug),
                   .generate = generate,
                   .reads = {"Text1", "Text2", "Text4"},
                   .sketch = std::move(sketch)}},
      .buttons = DetailButtons(),
      .client = kDetailClient,
  };
}

FieldSpec DoorWidthField() {
  return {.control = "Text1",
          .symbol = "W",
          .label = "Ｗ：有効幅",
          .tooltip = "建具の有効寸法を記入する",
          .defaultText = "800",
          .at = {3840, 1860, 900, 300}};
}

OptionGroupSpec HingeDetailGroup() {
  return {.caption = "吊り元",
          .tooltip = "吊り元を選択",
          .stateControls = {"Text4"},
          .options = {{"Option1(0)", "左吊元", "吊り元を指定", {"0"}}, {"Option1(1)", "右吊元", "吊り元を指定", {"1"}}},
          .start = 0,
          .role = GroupRole::Hinge,
          .at = kFirstGroupPlace,
          .columns = 2};
}

}  // namespace kobaru::detail50
