#include "figures/elevation/elevation_controls.h"

namespace kobaru {

FieldSpec ElevationWidthField(const std::string& defaultText) {
  return {.control = "Text1", .symbol = "W", .label = "Ｗ：有効幅", .tooltip = "建具の有効W寸法を記入する", .defaultText = defaultText};
}

FieldSpec WindowHeightField(const std::string& defaultText) {
  return {.control = "Text2", .symbol = "H", .label = "Ｈ：窓高", .tooltip = "建具の有効H寸法を記入する", .defaultText = defaultText};
}

FieldSpec DoorHeightField(const std::string& defaultText) {
  return {.control = "Text2", .symbol = "H", .label = "Ｈ：有効高", .tooltip = "建具の有効H寸法を記入する", .defaultText = defaultText};
}

OptionGroupSpec ElevationHingeGroup() {
  return {.caption = "吊り元", .tooltip = "吊り元を選択", .stateControls = {"Text3"},
           .options = {{"Option1(0)", "左側", "左側を吊り元にする", {"0"}}, {"Option1(1)", "右側", "右側を吊り元にする", {"1"}}},
           .start = 0};
}

}  // namespace kobaru
