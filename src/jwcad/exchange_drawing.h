#pragma once
// A drawing made of the entities of an exchange file, to look at what an external
// transformation sends (or received) with the program's DXF and SVG writers.
#include <string>

#include "cad/drawing.h"
#include "jwcad/exchange_file.h"

namespace kobaru::jw {

// The name of the layer an entity goes on: the Jw_cad layer's name where the file gives one
// (`lyn`), else "GROUP-LAYER" in hexadecimal ("1-4"); then its pen, "線色2" and, for other line
// types than continuous, "線種5" ("1-4 線色2 線種5"). The layer's colour and linetype are the
// pen's (ColorIndexOfPen, LinetypeOfPen).
std::string LayerNameOf(const ExchangeFile& file, const ExchangeEntity& entity);

// The file's entities on their layers, in the file's order.
cad::Drawing DrawingOf(const ExchangeFile& file);

}  // namespace kobaru::jw
