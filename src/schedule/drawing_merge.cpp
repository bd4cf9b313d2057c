#include "schedule/drawing_merge.h"

#include <variant>

namespace kobaru::schedule {
namespace {

cad::Point Placed(const cad::Point& p, const Placing& placing) {
  return {placing.offset.x + p.x * placing.scale, placing.offset.y + p.y * placing.scale};
}

cad::Shape PlacedShape(const cad::Shape& shape, const Placing& placing) {
  return std::visit(
      [&](const auto& s) -> cad::Shape {
        auto out = s;
        using T = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<T, cad::Line>) {
          out.start = Placed(s.start, placing);
          out.end = Placed(s.end, placing);
        } else if constexpr (std::is_same_v<T, cad::Text>) {
          out.point = Placed(s.point, placing);
          out.second = Placed(s.second, placing);
          out.height = s.height * placing.scale;
        } else {
          out.center = Placed(s.center, placing);
          out.radius = s.radius * placing.scale;
        }
        return out;
      },
      shape);
}

}  // namespace

std::size_t DrawingMerge::TargetLayer(std::size_t fromLayer) {
  if (layers_.size() <= fromLayer) layers_.resize(fromLayer + 1, 0);
  if (layers_[fromLayer] != 0) return layers_[fromLayer] - 1;
  const cad::Layer& layer = from_.layers().at(fromLayer);
  const bool existed = into_.FindLayer(layer.name) != nullptr;
  const std::size_t index = into_.LayerIndex(layer.name);
  if (!existed) {
    into_.layer(index).color = layer.color;
    into_.layer(index).linetype = layer.linetype;
    if (into_.FindLinetype(layer.linetype) == nullptr) {
      if (const cad::Linetype* linetype = from_.FindLinetype(layer.linetype)) into_.AddLinetype(*linetype);
    }
  }
  layers_[fromLayer] = index + 1;
  return index;
}

void DrawingMerge::Add(const std::vector<cad::Entity>& entities, const Placing& placing) {
  for (const cad::Entity& entity : entities) {
    const bool unmoved = placing.scale == 1 && placing.offset == cad::Point{};
    into_.Add(cad::Entity{TargetLayer(entity.layer), unmoved ? entity.shape : PlacedShape(entity.shape, placing)});
  }
}

void AppendDrawing(cad::Drawing& into, const cad::Drawing& part) { DrawingMerge(part, into).Add(part.entities(), {}); }

}  // namespace kobaru::schedule
