#include "dialogs/common_controls.h"
#include "figures/symbols/symbol_figures.h"

namespace kobaru {
namespace {

OptionSpec ScaleOption(int index, const char* caption, const char* denominator) {
  return {"Option1(" + std::to_string(index) + ")", caption, "縮尺を選択", {denominator}};
}

}  // namespace

// Three symbols sharing the scale S (Text5), the circle radius R in paper millimetres (Text6),
// the direction (BX, BY) from the picked point to the grid marker's centre (Text7, Text8) and the
// layer choice (Text9); each reads only what it needs.
const DialogSpec& SymbolsDialog() {
  static const DialogSpec dialog{
      .form = "frmK1",
      .caption = "建築記号の記入",
      .menu = {.name = "mnuK1", .caption = "建築記号", .group = MenuGroup::Direct, .position = 20},
      .fields = {
          {.control = "Text1", .symbol = "", .label = "", .tooltip = "通り番号を記入", .defaultText = "X01"},
          {.control = "Text2", .symbol = "", .label = "", .tooltip = "ﾚﾍﾞﾙを記入", .defaultText = "1FL"},
          {.control = "Text3", .symbol = "", .label = "", .tooltip = "建具記号を記入", .defaultText = "AW"},
          {.control = "Text4", .symbol = "", .label = "", .tooltip = "建具番号を記入", .defaultText = "1"},
      },
      .groups = {
          {.caption = "Scale", .tooltip = "", .stateControls = {"Text5"},
           .options = {ScaleOption(0, "1/200", "200"), ScaleOption(1, "1/100", "100"), ScaleOption(2, "1/50", "50"),
            ScaleOption(3, "1/30", "30"), ScaleOption(4, "1/20", "20"), ScaleOption(5, "1/10", "10")},
           .start = 2},
          // The smaller diameter's caption begins with two spaces, lining it up under "10mm".
          {.caption = "円の直径", .tooltip = "直径を選択", .stateControls = {"Text6"},
           .options = {{"Option2(0)", "10mm", "直径を選択", {"5"}}, {"Option2(1)", "  8mm", "直径を選択", {"4"}}},
           .start = 1},
          // Four uncaptioned options at the top, left, right and bottom of the marker's preview.
          {.caption = "", .tooltip = "", .stateControls = {"Text7", "Text8"},
           .options = {{"Option3(0)", "", "基点を選択", {"0", "-1"}},
            {"Option3(1)", "", "基点を選択", {"1", "0"}},
            {"Option3(2)", "", "基点を選択", {"-1", "0"}},
            {"Option3(3)", "", "基点を選択", {"0", "1"}}},
           .start = 0},
          LayerGroup("Text9", "", "Option4"),
      },
      .figures = {
          {.slug = "grid-marker", .generate = DrawGridMarker, .reads = {"Text1", "Text5", "Text6", "Text7", "Text8"}, .heading = "通芯記号"},
          // The level symbol goes whole as one script; its closing snap restore waits for the CAD.
          {.slug = "level-symbol", .generate = DrawLevelSymbol, .reads = {"Text2", "Text5"}, .heading = "レベル記号", .frame = {.lastTextOp = LinkOp::SendCommandWait, .snapRestoreOp = LinkOp::SendCommandWait}},
          {.slug = "fitting-mark", .generate = DrawFittingMark, .reads = {"Text3", "Text4", "Text5", "Text6"}, .heading = "建具記号"},
      },
      .buttons = [] {
        auto buttons = SymbolsBottomButtons();
        buttons.push_back({ButtonRole::Draw, "Command3", "DRAW", "通り芯の作図を実行する。", "grid-marker"});
        buttons.push_back({ButtonRole::Draw, "Command4", "DRAW", "レベル記号の作図を実行する。", "level-symbol"});
        buttons.push_back({ButtonRole::Draw, "Command7", "DRAW", "建具記号の作図を実行する。", "fitting-mark"});
        return buttons;
      }(),
  };
  return dialog;
}

}  // namespace kobaru
