#include "dialogs/common_controls.h"
#include "figures/stairs/stair_calculator.h"
#include "figures/stairs/stair_section.h"

namespace kobaru {

const DialogSpec& StairDialog() {
  static const DialogSpec dialog{
      .form = "frmStar",
      .caption = "階段断面図",
      .menu = {.name = "mnuStar", .caption = "階段", .group = MenuGroup::Direct, .position = 10},
      .fields = {
          {.control = "Text1", .symbol = "R", .label = "蹴上", .tooltip = "蹴上を記入", .defaultText = "180"},
          {.control = "Text2", .symbol = "T", .label = "踏面", .tooltip = "踏面を記入", .defaultText = "250"},
          {.control = "Text3", .symbol = "N", .label = "段数", .tooltip = "段数を記入", .defaultText = "5", .look = FieldLook::OrangeSquare},
          {.control = "Text4", .symbol = "K", .label = "蹴込", .tooltip = "蹴込を記入", .defaultText = "30"},
          {.control = "Text5", .symbol = "L", .label = "階段長さ", .tooltip = "階段の長さを記入", .defaultText = "1000", .look = FieldLook::CyanGround},
          {.control = "Text6", .symbol = "H", .label = "階段高さ", .tooltip = "階段の高さを記入", .defaultText = "900", .look = FieldLook::CyanGround},
          {.control = "Text7", .symbol = "HH", .label = "手摺高", .tooltip = "手摺高", .defaultText = "900"},
          {.control = "Text8", .symbol = "", .label = "手摺厚", .tooltip = "手摺厚", .defaultText = "60"},
      },
      .groups = {
          {.caption = "基点", .tooltip = "基点を選択", .stateControls = {"Text10"},
           .options = {{"Option1(0)", "左下", "左下から右上に昇る", {"1"}}, {"Option1(1)", "右下", "右下から左上に昇る", {"-1"}}},
           .start = 0},
          LayerGroup("Text9", "レイヤの設定", "Option2"),
      },
      // Every text goes by SendCommand, the handrail and the closing snap restore included.
      .figures = {{.slug = "stair-section", .generate = DrawStairSection, .reads = {"Text1", "Text10", "Text2", "Text3", "Text4", "Text7"}, .frame = {.lastTextOp = LinkOp::SendCommand, .snapRestoreOp = LinkOp::SendCommand}}},
      .buttons = [] {
        auto buttons = StandardButtons();
        buttons.push_back({ButtonRole::Action, "Command6", "踏面＆蹴上→計算", "踏面＆蹴上から階段高さ及び階段長さを算出。",
                           "", StairFromRiserAndTread});
        buttons.push_back({ButtonRole::Action, "Command7", "階段高さ＆階段長さ→計算",
                           "階段高さ＆階段長さから踏面及び蹴上を算出", "", StairFromHeightAndLength});
        return buttons;
      }(),
  };
  return dialog;
}

}  // namespace kobaru
