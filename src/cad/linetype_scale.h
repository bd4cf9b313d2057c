#pragma once
#include <vector>

#include "cad/drawing.h"

namespace kobaru::cad {

// The linetype scale of each entity: a tenth of the drawing scale of the figure that drew it
// (10 for a 1/100 figure), so that a plot at that scale shows the ISO patterns at a tenth of
// their length (the dash-dot period 2.54 mm, dots 0.635 mm apart on paper), fine enough for
// symbols a few millimetres across; 1 for entities drawn outside a figure.
std::vector<double> EntityLinetypeScales(const Drawing& drawing);

// The scale every entity shares, or 1 when they differ (each entity then carries its own).
double CommonLinetypeScale(const std::vector<double>& scales);

}  // namespace kobaru::cad
