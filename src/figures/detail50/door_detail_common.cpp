#include "figures/detail50/door_detail_common.h"

namespace kobaru::detail50 {

double LeafLength(const DrawFrame& f) { return f.Strict("Text1") + 30; }

double HingeOffset(const DrawFrame& f, double F) { return f.Strict("Text4") * F; }

std::string ClosedLeaf(double dx, double dy, double thickness, double F) {
  return Compose("LINE @{},{} @{},0   @0,{} @{},0   ", {dx, dy, -(F - 30) - 30, thickness, F - 30 + 30});
}

std::string SwingArc(double F, double P) {
  return Compose("ARC @{},{} E @{},{} R {} ",
                 {F - 30 + 30 - P, -(F - 30 + 30) + P, -(F - 30 + 30), F - 30 + 30 - P * 2, F - 30 + 30});
}

FieldSpec DoorWidthField() { return {.control = "Text1", .symbol = "W", .label = "Ｗ：有効幅", .tooltip = "建具の有効寸法を記入する", .defaultText = "800"}; }

OptionGroupSpec HingeDetailGroup() {
  return {.caption = "吊り元", .tooltip = "吊り元を選択", .stateControls = {"Text4"},
           .options = {{"Option1(0)", "左吊元", "吊り元を指定", {"0"}}, {"Option1(1)", "右吊元", "吊り元を指定", {"1"}}},
           .start = 0};
}

}  // namespace kobaru::detail50
