#pragma once
#include <string>

#include "cad/drawing.h"

namespace kobaru {

// The drawing as an SVG picture on a black ground, as the CAD shows it: y upwards, one group per
// layer in use (id "layerN" by its index, the layer's name in its data-layer attribute and its
// title) in the layer's colour and dash pattern, texts placed by their justification. The view
// box is the drawing's extents with a margin. Lines are size/600 wide, or, for a drawing drawn at
// a scale (a fitting schedule: `paperScale` 50 for 1/50), each layer's paper width
// (export/paper_pens.h) at that scale, so that frames, rules and marks keep apart as plotted.
// Dashes follow each entity's linetype scale.
std::string SvgText(const cad::Drawing& drawing, double paperScale = 0);

}  // namespace kobaru
