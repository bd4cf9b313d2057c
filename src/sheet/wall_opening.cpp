#include "sheet/wall_opening.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "cad/extents.h"
#include "core/number_read.h"
#include "export/figure_attributes.h"
#include "figures/registry.h"
#include "sheet/edit_transform.h"

namespace kobaru::sheet {
namespace {

// Lengths closer than this are the same (drawing units: millimetres).
constexpr double kTolerance = 0.5;

std::optional<double> WallThickness(const cad::Placement& placement) {
  for (const cad::PlacementAttribute& attribute : placement.attributes) {
    if (attribute.tag != "D") continue;
    static const NumericSeparators kSeparators{".", ""};
    const std::optional<double> value = CoerceNumber(attribute.value, kSeparators);
    if (value && std::isfinite(*value) && *value > 0) return value;
  }
  return std::nullopt;
}

// A face line in the figure's own frame: along the wall from `from` to `to` (from < to), at
// `across` from the wall's line through the base point.
struct Face {
  std::size_t entity;
  double from, to, across;
};

// The point of a line at a distance along the wall from the base point: exact where the wall and
// the line run along an axis.
cad::Point PointAlong(const cad::Line& line, const PlaneMap& toWorld, double along, double lineFrom, double lineTo) {
  if (line.start.y == line.end.y && toWorld.yx == 0) return {toWorld.Map({along, 0}).x, line.start.y};
  if (line.start.x == line.end.x && toWorld.xx == 0) return {line.start.x, toWorld.Map({along, 0}).y};
  const double t = (along - lineFrom) / (lineTo - lineFrom);
  return {line.start.x + t * (line.end.x - line.start.x), line.start.y + t * (line.end.y - line.start.y)};
}

}  // namespace

WallOpening CutWallOpening(const cad::Drawing& drawing, std::size_t index) {
  WallOpening opening;
  const cad::Placement& placement = drawing.placements().at(index);
  const std::optional<double> thickness = WallThickness(placement);
  if (!thickness) {
    opening.whyNot = "図形に壁厚（D）がないため、壁を開口できません。";
    return opening;
  }
  // The figure's frame: the wall along X through the base point.
  PlaneMap toLocal = Turning(placement.base, -placement.rotation);
  toLocal.dx -= placement.base.x, toLocal.dy -= placement.base.y;
  const PlaneMap toWorld = [&] {
    PlaneMap map = Turning({0, 0}, placement.rotation);
    map.dx = placement.base.x, map.dy = placement.base.y;
    return map;
  }();
  cad::Extents figure;
  for (std::size_t i = placement.firstEntity; i < placement.firstEntity + placement.entityCount; ++i) {
    const cad::Entity& entity = drawing.entities()[i];
    if (std::holds_alternative<cad::Text>(entity.shape)) continue;
    cad::AddEntityExtents(figure, cad::Entity{entity.layer, Mapped(entity.shape, toLocal), 0});
  }
  if (figure.empty || figure.max.x - figure.min.x <= kTolerance) {
    opening.whyNot = "図形の幅がないため、壁を開口できません。";
    return opening;
  }
  // The loose lines parallel to the wall that run across the figure's width, within its depth.
  std::vector<bool> inFigure(drawing.entities().size(), false);
  for (const cad::Placement& other : drawing.placements()) {
    if (other.block.empty()) continue;
    for (std::size_t i = other.firstEntity; i < other.firstEntity + other.entityCount && i < inFigure.size(); ++i) {
      inFigure[i] = true;
    }
  }
  std::vector<Face> faces;
  for (std::size_t i = 0; i < drawing.entities().size(); ++i) {
    const cad::Entity& entity = drawing.entities()[i];
    const auto* line = std::get_if<cad::Line>(&entity.shape);
    if (line == nullptr || inFigure[i] || drawing.layers().at(entity.layer).locked) continue;
    const cad::Point a = toLocal.Map(line->start), b = toLocal.Map(line->end);
    if (std::abs(a.y - b.y) > 1e-6 * std::max(1.0, std::abs(a.x - b.x))) continue;
    const double across = (a.y + b.y) / 2;
    if (across < figure.min.y - kTolerance || across > figure.max.y + kTolerance) continue;
    const double from = std::min(a.x, b.x), to = std::max(a.x, b.x);
    if (from >= figure.max.x - kTolerance || to <= figure.min.x + kTolerance) continue;
    faces.push_back({i, from, to, across});
  }
  // The two faces a wall thickness apart, the pair nearest the base point.
  std::optional<std::pair<double, double>> wall;
  for (const Face& one : faces) {
    for (const Face& other : faces) {
      if (std::abs(one.across - other.across - *thickness) > kTolerance) continue;
      const auto nearness = [](const std::pair<double, double>& w) { return std::abs(w.first) + std::abs(w.second); };
      const std::pair<double, double> pair{one.across, other.across};
      if (!wall || nearness(pair) < nearness(*wall)) wall = pair;
    }
  }
  if (!wall) {
    opening.whyNot = "図形の位置に、壁厚 " + std::to_string(static_cast<long long>(std::llround(*thickness))) +
                     " 離れた 2 本の壁線が見つからないため、壁を開口しませんでした。";
    return opening;
  }
  for (const Face& face : faces) {
    if (std::abs(face.across - wall->first) > 1e-6 && std::abs(face.across - wall->second) > 1e-6) continue;
    const cad::Entity& entity = drawing.entities()[face.entity];
    const cad::Line& line = std::get<cad::Line>(entity.shape);
    // The line's own direction: its start may lie at either end along the wall.
    const double startAlong = toLocal.Map(line.start).x, endAlong = toLocal.Map(line.end).x;
    opening.erase.push_back(face.entity);
    const auto piece = [&](double from, double to) {
      if (to - from <= 1e-9) return;
      const cad::Point a = from == face.from ? (startAlong < endAlong ? line.start : line.end)
                                             : PointAlong(line, toWorld, from, startAlong, endAlong);
      const cad::Point b = to == face.to ? (startAlong < endAlong ? line.end : line.start)
                                         : PointAlong(line, toWorld, to, startAlong, endAlong);
      opening.add.push_back(cad::Entity{entity.layer, startAlong < endAlong ? cad::Line{a, b} : cad::Line{b, a}, 0});
    };
    piece(face.from, figure.min.x);
    piece(figure.max.x, face.to);
  }
  return opening;
}

bool StandsInWall(const cad::Placement& placement) {
  for (const cad::PlacementAttribute& attribute : placement.attributes) {
    if (attribute.tag != cad::kFigureTag) continue;
    const std::optional<FigureRef> figure = FindFigure(attribute.value);
    return figure && (figure->dialog->menu.group == MenuGroup::Plan100 || figure->dialog->menu.group == MenuGroup::Detail50);
  }
  return false;
}

}  // namespace kobaru::sheet
