#pragma once
#include "core/draw_frame.h"
#include "figures/relative_pen.h"

namespace kobaru {

// The door stop, frame line and casing line of the swing door elevations, from the opening's
// bottom-left corner on the floor line. The stop (dotted, along both sides and the top of the
// opening) is drawn only when S is 1, but its layer is selected all the same; it brings the last
// point back to the base point, so what follows does not depend on it. Then the frame line 15
// and the casing line 40 outside the opening on three sides, each after a selection of the
// outline layer. Leaves the last point at the casing's right foot (W+40,0).
void DoorStopFrameAndCasing(DrawFrame& f, double W, double H, double S);

// The frame line and the casing line of DoorStopFrameAndCasing alone, from the opening's
// bottom-left corner: the frame from (-15, 0) up to (W+15, H+15) and down, the casing from
// (-40, 0) up to (W+40, H+40) and down. Leaves the last point at (W+40, 0).
void DoorFrameAndCasing(DrawFrame& f, double W, double H);
inline Pt DoorFrameAndCasingEnd(double W) { return {W + 40, 0}; }

}  // namespace kobaru
