#include "export/figure_blocks.h"

#include <type_traits>

#include "cad/cad_geometry.h"
#include "core/ascii_case.h"
#include "export/plain_number.h"

namespace kobaru {
namespace {

// What tells two definitions of one name apart: their entities, layers and scales to 1e-9.
std::string ContentKey(const FigureBlock& block) {
  std::string key;
  auto number = [&](double value) { key += PlainDecimal(value, 9) + " "; };
  auto point = [&](const cad::Point& p) { number(p.x), number(p.y); };
  for (std::size_t i = 0; i < block.entities.size(); ++i) {
    const cad::Entity& entity = block.entities[i];
    key += std::to_string(entity.layer) + " " + std::to_string(entity.shape.index()) + " ";
    number(block.scales[i]);
    std::visit(
        [&](const auto& s) {
          using S = std::decay_t<decltype(s)>;
          if constexpr (std::is_same_v<S, cad::Line>) point(s.start), point(s.end);
          if constexpr (std::is_same_v<S, cad::Arc>) point(s.center), number(s.radius), number(s.startAngle), number(s.endAngle);
          if constexpr (std::is_same_v<S, cad::Circle>) point(s.center), number(s.radius);
          if constexpr (std::is_same_v<S, cad::Text>) {
            point(s.point), point(s.second), number(s.height), number(s.rotation);
            key += std::to_string(static_cast<int>(s.align)) + " " + s.value + "\n";
          }
        },
        entity.shape);
  }
  return key;
}

}  // namespace

cad::Shape InBlockCoordinates(cad::Shape shape, const cad::Placement& placement) {
  const auto local = [&](cad::Point& p) {
    p = cad::ToWorldVector(p.x - placement.base.x, p.y - placement.base.y, -placement.rotation);
  };
  const double turn = placement.rotation;
  std::visit(
      [&](auto& s) {
        using S = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<S, cad::Line>) local(s.start), local(s.end);
        if constexpr (std::is_same_v<S, cad::Arc>) {
          local(s.center);
          s.startAngle = cad::NormalizedDegrees(s.startAngle - turn);
          s.endAngle = cad::NormalizedDegrees(s.endAngle - turn);
        }
        if constexpr (std::is_same_v<S, cad::Circle>) local(s.center);
        if constexpr (std::is_same_v<S, cad::Text>) {
          local(s.point), local(s.second);
          s.rotation = cad::NormalizedDegrees(s.rotation - turn);
        }
      },
      shape);
  return shape;
}

FigureBlocks PlanFigureBlocks(const cad::Drawing& drawing, const std::vector<double>& entityScales) {
  FigureBlocks plan;
  plan.atEntity.assign(drawing.entities().size(), FigureBlocks::kLoose);
  plan.blockOfPlacement.assign(drawing.placements().size(), 0);
  std::vector<std::string> keys;
  for (std::size_t p = 0; p < drawing.placements().size(); ++p) {
    const cad::Placement& placement = drawing.placements()[p];
    if (placement.entityCount == 0 || placement.firstEntity + placement.entityCount > drawing.entities().size()) continue;
    FigureBlock block{placement.block, {}, {}};
    for (std::size_t i = placement.firstEntity; i < placement.firstEntity + placement.entityCount; ++i) {
      block.entities.push_back({drawing.entities()[i].layer, InBlockCoordinates(drawing.entities()[i].shape, placement)});
      block.scales.push_back(i < entityScales.size() ? entityScales[i] : 1.0);
      plan.atEntity[i] = FigureBlocks::kInBlock;
    }
    plan.atEntity[placement.firstEntity] = p;
    const std::string key = ContentKey(block);
    const std::string base = block.name;
    for (int number = 1;; ++number) {
      if (number > 1) block.name = base + "_" + std::to_string(number);
      std::size_t found = plan.blocks.size();
      bool taken = false;
      for (std::size_t b = 0; b < plan.blocks.size() && found == plan.blocks.size(); ++b) {
        if (AsciiUpper(plan.blocks[b].name) != AsciiUpper(block.name)) continue;
        if (keys[b] == key) found = b;
        taken = true;
      }
      if (found < plan.blocks.size()) {
        plan.blockOfPlacement[p] = found;
        break;
      }
      if (!taken) {
        plan.blockOfPlacement[p] = plan.blocks.size();
        plan.blocks.push_back(std::move(block));
        keys.push_back(key);
        break;
      }
    }
  }
  return plan;
}

}  // namespace kobaru
