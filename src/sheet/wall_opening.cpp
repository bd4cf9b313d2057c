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
  const std::string* text = cad::HiddenAttribute(placement.attributes, "D");
  const std::optional<double> value = text != nullptr ? ReadPlainNumber(*text) : std::nullopt;
  if (value && *value > 0) return value;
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

// The figure's own frame: the wall along X through its base point.
struct Frame {
  PlaneMap toLocal, toWorld;
};
Frame FrameOf(const cad::Placement& placement) {
  Frame frame{Turning(placement.base, -placement.rotation), Turning({0, 0}, placement.rotation)};
  frame.toLocal.dx -= placement.base.x, frame.toLocal.dy -= placement.base.y;
  frame.toWorld.dx = placement.base.x, frame.toWorld.dy = placement.base.y;
  return frame;
}

// The figure's extents in its frame, texts aside (its labels may stand beyond its jambs).
cad::Extents FigureExtents(const cad::Drawing& drawing, const cad::Placement& placement, const PlaneMap& toLocal) {
  cad::Extents figure;
  for (std::size_t i = placement.firstEntity; i < placement.firstEntity + placement.entityCount; ++i) {
    const cad::Entity& entity = drawing.entities()[i];
    if (std::holds_alternative<cad::Text>(entity.shape)) continue;
    cad::AddEntityExtents(figure, cad::Entity{entity.layer, Mapped(entity.shape, toLocal), 0});
  }
  return figure;
}

std::vector<bool> EntitiesOfFigures(const cad::Drawing& drawing) {
  std::vector<bool> inFigure(drawing.entities().size(), false);
  for (const cad::Placement& other : drawing.placements()) {
    if (other.block.empty()) continue;
    const std::size_t end = std::min(inFigure.size(), other.firstEntity + other.entityCount);
    for (std::size_t i = other.firstEntity; i < end; ++i) inFigure[i] = true;
  }
  return inFigure;
}

// The loose lines parallel to the wall that run across the figure's width, within its depth.
std::vector<Face> FacesAcross(const cad::Drawing& drawing, const cad::Extents& figure, const PlaneMap& toLocal) {
  const std::vector<bool> inFigure = EntitiesOfFigures(drawing);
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
  return faces;
}

// The two faces a wall thickness apart (their places across), the pair nearest the base point.
std::optional<std::pair<double, double>> WallFaces(const std::vector<Face>& faces, double thickness) {
  std::optional<std::pair<double, double>> wall;
  const auto nearness = [](const std::pair<double, double>& w) { return std::abs(w.first) + std::abs(w.second); };
  for (const Face& one : faces) {
    for (const Face& other : faces) {
      const std::pair<double, double> pair{one.across, other.across};
      if (std::abs(one.across - other.across - thickness) <= kTolerance &&
          (!wall || nearness(pair) < nearness(*wall))) {
        wall = pair;
      }
    }
  }
  return wall;
}

// A face line less the opening: what is left of it before the first jamb and after the second,
// each running the way the line ran.
void CutFace(const cad::Entity& entity, const Face& face, const Frame& frame, double firstJamb, double secondJamb,
             WallOpening& opening) {
  const cad::Line& line = std::get<cad::Line>(entity.shape);
  const double startAlong = frame.toLocal.Map(line.start).x, endAlong = frame.toLocal.Map(line.end).x;
  const bool forwards = startAlong < endAlong;
  const auto piece = [&](double from, double to) {
    if (to - from <= 1e-9) return;
    const cad::Point a = from == face.from ? (forwards ? line.start : line.end)
                                           : PointAlong(line, frame.toWorld, from, startAlong, endAlong);
    const cad::Point b =
        to == face.to ? (forwards ? line.end : line.start) : PointAlong(line, frame.toWorld, to, startAlong, endAlong);
    opening.add.push_back(cad::Entity{entity.layer, forwards ? cad::Line{a, b} : cad::Line{b, a}, 0});
  };
  opening.erase.push_back(face.entity);
  piece(face.from, firstJamb);
  piece(secondJamb, face.to);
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
  const Frame frame = FrameOf(placement);
  const cad::Extents figure = FigureExtents(drawing, placement, frame.toLocal);
  if (figure.empty || figure.max.x - figure.min.x <= kTolerance) {
    opening.whyNot = "図形の幅がないため、壁を開口できません。";
    return opening;
  }
  const std::vector<Face> faces = FacesAcross(drawing, figure, frame.toLocal);
  const std::optional<std::pair<double, double>> wall = WallFaces(faces, *thickness);
  if (!wall) {
    opening.whyNot = "図形の位置に、壁厚 " + std::to_string(static_cast<long long>(std::llround(*thickness))) +
                     " 離れた 2 本の壁線が見つからないため、壁を開口しませんでした。";
    return opening;
  }
  for (const Face& face : faces) {
    if (std::abs(face.across - wall->first) <= 1e-6 || std::abs(face.across - wall->second) <= 1e-6) {
      CutFace(drawing.entities()[face.entity], face, frame, figure.min.x, figure.max.x, opening);
    }
  }
  return opening;
}

bool StandsInWall(const cad::Placement& placement) {
  const std::string* slug = cad::HiddenAttribute(placement.attributes, cad::kFigureTag);
  const std::optional<FigureRef> figure = slug != nullptr ? FindFigure(*slug) : std::nullopt;
  return figure &&
         (figure->dialog->menu.group == MenuGroup::Plan100 || figure->dialog->menu.group == MenuGroup::Detail50);
}

}  // namespace kobaru::sheet
