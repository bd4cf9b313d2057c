/*
 * Maps entities to the figures that own them. A figure is a placement with a block name and at
 * least one entity, and it owns the consecutive run of entities that starts at its firstEntity.
 * FigureOf scans the placements for a run holding one entity. WholeFigures widens a pick to every
 * entity of each figure it touches. FiguresIn lists the figures lying wholly inside a selection.
 * Both of the last two binary-search sorted index lists, so FiguresIn needs its input ascending
 * and without duplicates.
 */
#include "sheet/figure_selection.h"

#include <algorithm>

namespace kobaru::sheet {
namespace {

bool IsFigure(const cad::Placement& placement) { return !placement.block.empty() && placement.entityCount > 0; }

// The subtraction comes after the >= test, so it cannot wrap. For example, firstEntity 10 with
// entityCount 3 holds entities 10, 11 and 12.
bool Contains(const cad::Placement& placement, std::size_t entity) {
  return entity >= placement.firstEntity && entity - placement.firstEntity < placement.entityCount;
}

}  // namespace

std::optional<std::size_t> FigureOf(const cad::Drawing& drawing, std::size_t entity) {
  const auto& placements = drawing.placements();
  for (std::size_t i = 0; i < placements.size(); ++i) {
    // If runs overlap, the earliest placement holding the entity is the one returned.
    if (IsFigure(placements[i]) && Contains(placements[i], entity)) return i;
  }
  return std::nullopt;
}

std::vector<std::size_t> WholeFigures(const cad::Drawing& drawing, std::vector<std::size_t> picked) {
  const std::size_t count = drawing.entities().size();
  // Out-of-range picks are dropped before the picks are sorted and made unique, so the binary
  // searches below see only valid, ascending indices.
  std::erase_if(picked, [&](std::size_t i) { return i >= count; });
  std::sort(picked.begin(), picked.end());
  picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
  std::vector<std::size_t> whole = picked;
  // Each figure is looked up once in the picks (a window can take a building's entities).
  for (const cad::Placement& placement : drawing.placements()) {
    if (!IsFigure(placement)) continue;
    // This finds the first pick at or after the figure's start, and the figure is touched only if
    // that pick falls inside its run. For example, with picks {4, 12} and a figure at 10 of count
    // 3, lower_bound yields 12, which lies in 10..12, so 10, 11 and 12 are added.
    const auto from = std::lower_bound(picked.begin(), picked.end(), placement.firstEntity);
    if (from == picked.end() || !Contains(placement, *from)) continue;
    // The end is clamped to the entity count, so a run reaching past the drawing adds no index the
    // drawing lacks.
    const std::size_t end = std::min(count, placement.firstEntity + placement.entityCount);
    for (std::size_t i = placement.firstEntity; i < end; ++i) whole.push_back(i);
  }
  std::sort(whole.begin(), whole.end());
  whole.erase(std::unique(whole.begin(), whole.end()), whole.end());
  // This filter runs after the growth, so a figure with some entities on a locked layer comes back
  // only in part. An entity whose layer index is out of range is kept.
  std::erase_if(whole, [&](std::size_t i) {
    const std::size_t layer = drawing.entities()[i].layer;
    return layer < drawing.layers().size() && drawing.layers()[layer].locked;
  });
  return whole;
}

std::vector<std::size_t> FiguresIn(const cad::Drawing& drawing, const std::vector<std::size_t>& ascending) {
  std::vector<std::size_t> figures;
  const auto& placements = drawing.placements();
  for (std::size_t p = 0; p < placements.size(); ++p) {
    const cad::Placement& placement = placements[p];
    if (!IsFigure(placement)) continue;
    const auto from = std::lower_bound(ascending.begin(), ascending.end(), placement.firstEntity);
    const auto to = std::lower_bound(ascending.begin(), ascending.end(), placement.firstEntity + placement.entityCount);
    // The two bounds enclose the selected indices within the run. Because those indices are
    // unique, a count equal to entityCount means every entity of the run is present.
    if (static_cast<std::size_t>(to - from) == placement.entityCount) figures.push_back(p);
  }
  return figures;
}

}  // namespace kobaru::sheet
