#pragma once

namespace kobaru::cad {

// The colour of an AutoCAD Color Index as 0xRRGGBB, as shown on the CAD's black ground: 1–9 the
// named colours, 10–249 hues every 15 degrees in five brightness steps, full and half saturated,
// 250–255 greys; 0, 7 and anything else white. One palette for the sheet and every export.
unsigned AciRgb(int index);

}  // namespace kobaru::cad
