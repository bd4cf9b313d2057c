#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "cad/drawing.h"

namespace kobaru::sheet {

// The figure (an index into the drawing's placements) an entity belongs to; none for a loose
// entity, or one of a placement of no figure (an empty block name).
std::optional<std::size_t> FigureOf(const cad::Drawing& drawing, std::size_t entity);

// Picked entities grown to whole figures: a figure is one object on the sheet, so picking any of
// its entities takes all of them. Ascending, each once; indices the drawing does not hold, and
// entities on locked layers (which cannot be changed), are left out.
std::vector<std::size_t> WholeFigures(const cad::Drawing& drawing, std::vector<std::size_t> picked);

// The figures (indices into the placements) all of whose entities are in a selection (ascending).
std::vector<std::size_t> FiguresIn(const cad::Drawing& drawing, const std::vector<std::size_t>& ascending);

}  // namespace kobaru::sheet
