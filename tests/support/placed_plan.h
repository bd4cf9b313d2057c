#pragma once
// Test support: a plan of fittings placed as the sheet and `kobaru draw --into` place them, each
// DRAW of a figure (by slug, its default texts with some set) recorded as a placement with the
// fitting's tags.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "cad/drawing.h"
#include "core/number_read.h"
#include "export/figure_drawing.h"
#include "figures/registry.h"
#include "schedule/drawing_merge.h"

namespace kobaru::test {

struct PlacedFigure {
  std::string slug;
  std::vector<std::pair<std::string, std::string>> sets;  // control, text
  std::vector<std::pair<std::string, std::string>> tags;  // MARK, HEIGHT, ROOM and their values
  cad::Point at;
};

// Adds one DRAW of a figure to a drawing, with its placement.
inline void Place(cad::Drawing& plan, const PlacedFigure& placed) {
  const auto figure = FindFigure(placed.slug);
  if (!figure) throw std::runtime_error("no figure " + placed.slug);
  FieldTexts fields = DefaultFieldTexts(*figure->dialog);
  for (const auto& [control, text] : placed.sets) fields.Set(control, text);
  const cad::FigureDrawing drawn = cad::DrawFigureOnNewDrawing(*figure->dialog, figure->index, fields, placed.at, false,
                                                               kJapaneseSeparators, placed.tags);
  if (drawn.drawing.placements().size() != 1) throw std::runtime_error("not drawn: " + placed.slug);
  const std::size_t first = plan.entities().size();
  schedule::DrawingMerge(drawn.drawing, plan).Add(drawn.drawing.entities(), {});
  const cad::Placement& placement = drawn.drawing.placements().front();
  plan.AddPlacement(placement.block, placement.base, placement.rotation, first, placement.scale, placement.attributes);
}

inline cad::Drawing PlanOf(const std::vector<PlacedFigure>& placed) {
  cad::Drawing plan;
  for (const PlacedFigure& figure : placed) Place(plan, figure);
  return plan;
}

}  // namespace kobaru::test
