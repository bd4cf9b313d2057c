#pragma once
#include <iosfwd>
#include <string>

#include "cad/drawing.h"

namespace kobaru {

// The drawing as an SVG picture on a black ground, as the CAD shows it: y upwards, one group per
// layer in use (id "layerN" by its index, the layer's name in its data-layer attribute and its
// title) in the layer's colour and dash pattern, texts placed by their justification. The view
// box is the drawing's extents with a margin.
std::string SvgText(const cad::Drawing& drawing);
void WriteSvg(const cad::Drawing& drawing, std::ostream& out);

}  // namespace kobaru
