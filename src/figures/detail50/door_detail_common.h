#pragma once
#include <string>

#include "core/draw_frame.h"

namespace kobaru::detail50 {

// The leaf length F of a door plan detail: the width text read strictly, plus 30. The leaf and
// its swing are drawn from F, never from the width itself.
double LeafLength(const DrawFrame& f);

// The hinge offset P: the hinge side (0 left, 1 right) read strictly and multiplied by F.
double HingeOffset(const DrawFrame& f, double F);

// The closed leaf, starting (dx, dy) away from the last point: its back face drawn from right to
// left, then its front face `thickness` higher from left to right. Leaves LINE repeated.
std::string ClosedLeaf(double dx, double dy, double thickness, double F);

// The swing of the leaf opened at right angles: an arc of radius F from the closed leaf's free
// end to the open leaf's end (left hinge), or from the open leaf's end down to the closed leaf's
// left end (right hinge), given from the open leaf's end.
std::string SwingArc(double F, double P);

}  // namespace kobaru::detail50
