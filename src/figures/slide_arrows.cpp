#include "figures/slide_arrows.h"

namespace kobaru {
namespace {

constexpr double kHalfShaft = 200;
constexpr double kBarbBack = 100;
constexpr double kBarbSide = 50;

}  // namespace

std::vector<Run> SlideArrow(Pt centre, double towards, double barbSide) {
  const Pt tail{centre.x - towards * kHalfShaft, centre.y};
  const Pt tip{centre.x + towards * kHalfShaft, centre.y};
  const Pt barb{tip.x - towards * kBarbBack, tip.y + barbSide * kBarbSide};
  return {{tail, tip}, {tip, barb}};
}

std::vector<Run> DoubleSlideArrow(Pt centre, bool vertical) {
  // Along the unit vector u, with n its left-hand normal.
  const Pt u = vertical ? Pt{0, 1} : Pt{1, 0};
  const Pt n = vertical ? Pt{-1, 0} : Pt{0, 1};
  const auto at = [&](double along, double side) {
    return Pt{centre.x + along * u.x + side * n.x, centre.y + along * u.y + side * n.y};
  };
  const Pt first = at(-kHalfShaft, 0);
  const Pt second = at(kHalfShaft, 0);
  return {{at(-kHalfShaft + kBarbBack, kBarbSide), first},
          {first, second},
          {second, at(kHalfShaft - kBarbBack, -kBarbSide)}};
}

}  // namespace kobaru
