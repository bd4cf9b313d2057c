#include "dialogs/common_controls.h"
#include "figures/figure_catalog.h"
#include "figures/stairs/stair_calculator.h"
#include "figures/stairs/stair_section.h"

namespace kobaru {

const DialogSpec& StairDialog() {
  static const DialogSpec dialog{
      "frmStar",
      "階段断面図",
      {"mnuStar", "階段", MenuGroup::Direct},
      "Text9",
      {
          {"Text1", "R", "蹴上", "蹴上を記入", "180"},
          {"Text2", "T", "踏面", "踏面を記入", "250"},
          {"Text3", "N", "段数", "段数を記入", "5", FieldLook::OrangeSquare},
          {"Text4", "K", "蹴込", "蹴込を記入", "30"},
          {"Text5", "L", "階段長さ", "階段の長さを記入", "1000", FieldLook::CyanGround},
          {"Text6", "H", "階段高さ", "階段の高さを記入", "900", FieldLook::CyanGround},
          {"Text7", "HH", "手摺高", "手摺高", "900"},
          {"Text8", "", "手摺厚", "手摺厚", "60"},
      },
      {
          {"基点",
           "基点を選択",
           {"Text10"},
           {{"Option1(0)", "左下", "左下から右上に昇る", {"1"}}, {"Option1(1)", "右下", "右下から左上に昇る", {"-1"}}},
           0},
          LayerGroup("Text9", "レイヤの設定", "Option2"),
      },
      // Every text goes by SendCommand, the handrail and the closing snap restore included.
      {{"stair-section", "", UprightFrame(LinkOp::SendCommand, LinkOp::SendCommand), DrawStairSection}},
      [] {
        auto buttons = StandardButtons();
        buttons.push_back({ButtonRole::Action, "Command6", "踏面＆蹴上→計算", "踏面＆蹴上から階段高さ及び階段長さを算出。",
                           0, StairFromRiserAndTread});
        buttons.push_back({ButtonRole::Action, "Command7", "階段高さ＆階段長さ→計算",
                           "階段高さ＆階段長さから踏面及び蹴上を算出", 0, StairFromHeightAndLength});
        return buttons;
      }(),
  };
  return dialog;
}

}  // namespace kobaru
