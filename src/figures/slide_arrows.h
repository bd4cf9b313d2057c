#pragma once
// The slide arrows of the sliding fittings, as runs for RelativePen::Line: a shaft 400 long and
// half heads whose barb reaches 100 back along the shaft and 50 to one side, as the sliding
// window and sliding door elevations draw them.
#include <vector>

#include "figures/relative_pen.h"

namespace kobaru {

// One arrow along a wall or a frame, pointing from the shaft's middle `centre` towards `towards`
// (+1 or -1 along x), its barb on the side `barbSide` (+1 or -1 along y). The shaft, then the
// barb from the tip; the last point ends at the barb.
std::vector<Run> SlideArrow(Pt centre, double towards, double barbSide);

// The double arrow of a sliding or double-hung sash, centred on `centre`, along x (`vertical`
// false) or y: the first barb, the shaft from the first tip to the second, the second barb. The
// barbs lie on opposite sides, so the arrow looks the same turned half a turn.
std::vector<Run> DoubleSlideArrow(Pt centre, bool vertical);

}  // namespace kobaru
