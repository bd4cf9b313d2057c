#include "cad/linetype_scale.h"

#include <cmath>

namespace kobaru::cad {

std::vector<double> EntityLinetypeScales(const Drawing& drawing) {
  std::vector<double> scales(drawing.entities().size(), 1.0);
  for (const Placement& placement : drawing.placements()) {
    const double scale = std::isfinite(placement.scale) && placement.scale > 0 ? placement.scale / 10 : 1.0;
    for (std::size_t i = 0; i < placement.entityCount && placement.firstEntity + i < scales.size(); ++i) {
      scales[placement.firstEntity + i] = scale;
    }
  }
  return scales;
}

double CommonLinetypeScale(const std::vector<double>& scales) {
  if (scales.empty()) return 1;
  for (double scale : scales) {
    if (scale != scales.front()) return 1;
  }
  return scales.front();
}

}  // namespace kobaru::cad
