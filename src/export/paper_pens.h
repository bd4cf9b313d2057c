#pragma once
#include <string_view>

#include "cad/drawing.h"

namespace kobaru {

// The width on paper, in millimetres, of the lines of a layer as a drawing is plotted: 0.13 to
// 0.5 mm by what the layer holds (cut walls and the schedule's frames thickest, fittings' cut
// lines next, outlines, marks and the schedule's rules thinner, texts' strokes, dimensions and
// hatch-like dotted or chained lines thinnest). A layer the table does not know is drawn 0.25 mm
// wide, 0.18 mm where its linetype has dashes. The printed page of the desktop program and the
// SVG of a drawing at a scale use it alike.
double PaperPenMm(const cad::Drawing& drawing, const cad::Layer& layer);

}  // namespace kobaru
