#include "dialogs/common_controls.h"
#include "figures/symbols/symbol_figures.h"

namespace kobaru {
namespace {

OptionSpec ScaleOption(int index, const char* caption, const char* denominator) {
  return {"Option1(" + std::to_string(index) + ")", caption, "縮尺を選択", {denominator}};
}

// A text inserted as typed, centred in the larger font of the symbols' columns.
FieldSpec TextField(const char* control, const char* tooltip, const char* defaultText, TwipRect at) {
  return {.control = control,
          .symbol = "",
          .label = "",
          .tooltip = tooltip,
          .defaultText = defaultText,
          .at = at,
          .value = FieldValue::Text,
          .points = 11.25,
          .centred = true};
}

// The preview at the top of a symbol's column, the symbol in its colour.
SketchSpec SymbolSketch(int left, LayerKey layer, SketchColor color) {
  return {.at = {left, 60, 1020, 1050}, .colors = {{layer, color}}};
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
      .fields =
          {
              TextField("Text1", "通り番号を記入", "X01", {60, 1440, 1020, 345}),
              TextField("Text2", "ﾚﾍﾞﾙを記入", "1FL", {1140, 1440, 1020, 345}),
              TextField("Text3", "建具記号を記入", "AW", {2220, 1440, 1020, 345}),
              TextField("Text4", "建具番号を記入", "1", {2220, 1860, 1020, 345}),
          },
      .groups =
          {
              {.caption = "Scale",
               .tooltip = "",
               .stateControls = {"Text5"},
               .options = {ScaleOption(0, "1/200", "200"), ScaleOption(1, "1/100", "100"), ScaleOption(2, "1/50", "50"),
                           ScaleOption(3, "1/30", "30"), ScaleOption(4, "1/20", "20"), ScaleOption(5, "1/10", "10")},
               .start = 2,
               .role = GroupRole::DrawingScale,
               .at = {3300, 60, 1050, 1800}},
              // The smaller diameter's caption begins with two spaces, lining it up under "10mm".
              {.caption = "円の直径",
               .tooltip = "直径を選択",
               .stateControls = {"Text6"},
               .options = {{"Option2(0)", "10mm", "直径を選択", {"5"}}, {"Option2(1)", "  8mm", "直径を選択", {"4"}}},
               .start = 1,
               .at = {60, 1860, 2100, 450},
               .columns = 2},
              // Four uncaptioned options at the top, left, right and bottom of the marker's preview.
              {.caption = "",
               .tooltip = "",
               .stateControls = {"Text7", "Text8"},
               .options = {{"Option3(0)", "", "基点を選択", {"0", "-1"}, {465, 60, 210, 210}},
                           {"Option3(1)", "", "基点を選択", {"1", "0"}, {60, 480, 210, 210}},
                           {"Option3(2)", "", "基点を選択", {"-1", "0"}, {870, 480, 210, 210}},
                           {"Option3(3)", "", "基点を選択", {"0", "1"}, {465, 900, 210, 210}}},
               .start = 0},
              LayerGroup("Text9", "", "Option4", {3300, 1920, 1050, 780}, 1),
          },
      .figures =
          {
              {.slug = "grid-marker",
               .generate = DrawGridMarker,
               .reads = {"Text1", "Text5", "Text6", "Text7", "Text8"},
               .heading = "通芯記号",
               .sketch = SymbolSketch(60, LayerKey::LayerGridDimension, SketchColor::Yellow),
               .headingAt = {60, 1140, 1020, 270}},
              // The level symbol goes whole as one script; its closing snap restore waits for the CAD.
              {.slug = "level-symbol",
               .generate = DrawLevelSymbol,
               .reads = {"Text2", "Text5"},
               .heading = "レベル記号",
               .frame = {.lastTextOp = LinkOp::SendCommandWait, .snapRestoreOp = LinkOp::SendCommandWait},
               .sketch = SymbolSketch(1140, LayerKey::LayerLevelMark, SketchColor::White),
               .headingAt = {1140, 1140, 1020, 270}},
              {.slug = "fitting-mark",
               .generate = DrawFittingMark,
               .reads = {"Text3", "Text4", "Text5", "Text6"},
               .heading = "建具記号",
               .sketch = SymbolSketch(2220, LayerKey::LayerKeyPlanMark, SketchColor::Red),
               .headingAt = {2220, 1140, 1020, 270}},
          },
      .buttons =
          [] {
            auto buttons = SymbolsBottomButtons();
            buttons.push_back({ButtonRole::Draw,
                               "Command3",
                               "DRAW",
                               "通り芯の作図を実行する。",
                               "grid-marker",
                               nullptr,
                               {60, 2340, 1020, 375}});
            buttons.push_back({ButtonRole::Draw,
                               "Command4",
                               "DRAW",
                               "レベル記号の作図を実行する。",
                               "level-symbol",
                               nullptr,
                               {1140, 2340, 1020, 375}});
            buttons.push_back({ButtonRole::Draw,
                               "Command7",
                               "DRAW",
                               "建具記号の作図を実行する。",
                               "fitting-mark",
                               nullptr,
                               {2220, 2340, 1020, 375}});
            return buttons;
          }(),
      .client = {4380, 3165},
  };
  return dialog;
}

}  // namespace kobaru
