#pragma once
#include "core/draw_frame.h"

namespace kobaru {

// The straight stair in section: the steps from the picked point, then the handrail.
void DrawStairSection(DrawFrame& frame);

}  // namespace kobaru
