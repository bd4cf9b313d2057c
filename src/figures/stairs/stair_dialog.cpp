#include "dialogs/common_controls.h"
#include "figures/stairs/stair_calculator.h"
#include "figures/stairs/stair_rules.h"
#include "figures/stairs/stair_section.h"

namespace kobaru {
namespace {

// The stair in section with the inputs it is drawn from: at the left the first riser R and the
// handrail height HH above its top; under it the recess K of the first riser and the tread T from
// its foot to the next riser's, both running the way the stair rises (Text10: 1 to the right, -1
// to the left).
SketchSpec StairSketch() {
  const Measure way = Field("Text10");
  return {
      .at = {960, 780, 1980, 1530},
      .marks = {
          {.control = "Text1", .side = MarkSide::Left, .from = 0, .to = Field("Text1")},
          {.control = "Text7", .side = MarkSide::Left, .from = Field("Text1"), .to = Field("Text1") + Field("Text7")},
          {.control = "Text4", .side = MarkSide::Below, .from = 0, .to = way * Field("Text4")},
          {.control = "Text2",
           .side = MarkSide::Below,
           .from = way * Field("Text4"),
           .to = way * (Field("Text4") + Field("Text2"))}}};
}

}  // namespace

const DialogSpec& StairDialog() {
  static const DialogSpec dialog{
      .form = "frmStar",
      .caption = "階段断面図",
      .menu = {.name = "mnuStar", .caption = "階段", .group = MenuGroup::Direct, .position = 10},
      // Each field beside the dimension it names, under its label.
      .fields =
          {
              {.control = "Text1",
               .symbol = "R",
               .label = "蹴上",
               .tooltip = "蹴上を記入",
               .defaultText = "180",
               .at = {3000, 1680, 660, 300}},
              {.control = "Text2",
               .symbol = "T",
               .label = "踏面",
               .tooltip = "踏面を記入",
               .defaultText = "250",
               .at = {2460, 2580, 780, 300}},
              {.control = "Text3",
               .symbol = "N",
               .label = "段数",
               .tooltip = "段数を記入",
               .defaultText = "5",
               .look = FieldLook::OrangeSquare,
               .at = {3330, 2760, 600, 300}},
              {.control = "Text4",
               .symbol = "K",
               .label = "蹴込",
               .tooltip = "蹴込を記入",
               .defaultText = "30",
               .at = {1560, 2580, 780, 300}},
              {.control = "Text5",
               .symbol = "L",
               .label = "階段長さ",
               .tooltip = "階段の長さを記入",
               .defaultText = "1000",
               .look = FieldLook::CyanGround,
               .at = {1440, 3300, 1800, 300}},
              {.control = "Text6",
               .symbol = "H",
               .label = "階段高さ",
               .tooltip = "階段の高さを記入",
               .defaultText = "900",
               .look = FieldLook::CyanGround,
               .at = {3720, 1740, 780, 300}},
              {.control = "Text7",
               .symbol = "HH",
               .label = "手摺高",
               .tooltip = "手摺高",
               .defaultText = "900",
               .at = {120, 1440, 780, 300}},
              {.control = "Text8",
               .symbol = "",
               .label = "手摺厚",
               .tooltip = "手摺厚",
               .defaultText = "60",
               .at = {1440, 420, 1200, 300}},
          },
      .groups =
          {
              {.caption = "基点",
               .tooltip = "基点を選択",
               .stateControls = {"Text10"},
               .options = {{"Option1(0)", "左下", "左下から右上に昇る", {"1"}},
                           {"Option1(1)", "右下", "右下から左上に昇る", {"-1"}}},
               .start = 0,
               .at = {3000, 60, 1500, 450},
               .columns = 2},
              LayerGroup("Text9", "レイヤの設定", "Option2", {3000, 570, 1500, 810}, 1),
          },
      // Every text goes by SendCommand, the handrail and the closing snap restore included.
      .figures = {{.slug = "stair-section",
                   .generate = DrawStairSection,
                   .reads = {"Text1", "Text10", "Text2", "Text3", "Text4", "Text7"},
                   .frame = {.lastTextOp = LinkOp::SendCommand, .snapRestoreOp = LinkOp::SendCommand},
                   .sketch = StairSketch()}},
      .buttons =
          [] {
            auto buttons = StandardButtons();
            buttons.push_back({ButtonRole::Action,
                               "Command6",
                               "踏面＆蹴上→計算",
                               "踏面＆蹴上から階段高さ及び階段長さを算出。",
                               "",
                               StairFromRiserAndTread,
                               {60, 3660, 4455, 375}});
            buttons.push_back({ButtonRole::Action,
                               "Command7",
                               "階段高さ＆階段長さ→計算",
                               "階段高さ＆階段長さから踏面及び蹴上を算出",
                               "",
                               StairFromHeightAndLength,
                               {60, 4080, 4455, 375}});
            return buttons;
          }(),
      .client = {4560, 4935},
      .checks = &StairChecks(),
  };
  return dialog;
}

}  // namespace kobaru
