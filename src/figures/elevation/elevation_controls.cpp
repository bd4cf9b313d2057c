#include "figures/elevation/elevation_controls.h"

#include "dialogs/common_controls.h"

namespace kobaru {

TwipRect ElevationGroupPlace(int fromBottom) { return {60, 2340 - 780 * fromBottom, 1080, 720}; }

OptionGroupSpec ElevationLayerGroup(const std::string& control, const std::string& optionControl) {
  return LayerGroup(control, "レイヤを選択", optionControl, ElevationGroupPlace(0), 1);
}

SketchSpec ElevationSketch(Measure width) {
  return {.at = {1200, 60, 2280, 2340},
          .marks = {{.control = "Text1", .side = MarkSide::Below, .from = 0, .to = std::move(width)},
                    {.control = "Text2", .side = MarkSide::Left, .from = 0, .to = Field("Text2")}},
          .colors = {{LayerKey::LayerFittingOutline, SketchColor::Red}}};
}

FieldSpec ElevationWidthField(const std::string& defaultText) {
  return {.control = "Text1",
          .symbol = "W",
          .label = "Ｗ：有効幅",
          .tooltip = "建具の有効W寸法を記入する",
          .defaultText = defaultText,
          .at = {1950, 2700, 900, 300}};
}

FieldSpec WindowHeightField(const std::string& defaultText) {
  return {.control = "Text2",
          .symbol = "H",
          .label = "Ｈ：窓高",
          .tooltip = "建具の有効H寸法を記入する",
          .defaultText = defaultText,
          .at = {3540, 1080, 840, 300}};
}

FieldSpec DoorHeightField(const std::string& defaultText) {
  return {.control = "Text2",
          .symbol = "H",
          .label = "Ｈ：有効高",
          .tooltip = "建具の有効H寸法を記入する",
          .defaultText = defaultText,
          .at = {3540, 1080, 840, 300}};
}

OptionGroupSpec ElevationHingeGroup(int fromBottom) {
  return {.caption = "吊り元",
          .tooltip = "吊り元を選択",
          .stateControls = {"Text3"},
          .options = {{"Option1(0)", "左側", "左側を吊り元にする", {"0"}},
                      {"Option1(1)", "右側", "右側を吊り元にする", {"1"}}},
          .start = 0,
          .role = GroupRole::Hinge,
          .at = ElevationGroupPlace(fromBottom)};
}

}  // namespace kobaru
