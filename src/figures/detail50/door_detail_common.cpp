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

}  // namespace kobaru::detail50
