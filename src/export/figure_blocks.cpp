#include "export/figure_blocks.h"

#include <type_traits>
#include <utility>

#include "cad/cad_geometry.h"
#include "core/ascii_case.h"
#include "export/plain_number.h"

namespace kobaru {
namespace {

// What tells two definitions apart: their entities, layers (by name, letters compared without
// case, as the CAD finds them) and scales to 1e-9.
std::string ContentKey(const FigureBlock& block, const cad::Drawing& drawing) {
  std::string key;
  auto number = [&](double value) { key += PlainDecimal(value, 9) + " "; };
  auto point = [&](const cad::Point& p) { number(p.x), number(p.y); };
  for (std::size_t i = 0; i < block.entities.size(); ++i) {
    const cad::Entity& entity = block.entities[i];
    key += AsciiUpper(drawing.layers().at(entity.layer).name) + "\n" + std::to_string(entity.shape.index()) + " ";
    key += block.attributeTags[i] + "\n";
    number(block.scales[i]);
    std::visit(
        [&](const auto& s) {
          using S = std::decay_t<decltype(s)>;
          if constexpr (std::is_same_v<S, cad::Line>) point(s.start), point(s.end);
          if constexpr (std::is_same_v<S, cad::Arc>)
            point(s.center), number(s.radius), number(s.startAngle), number(s.endAngle);
          if constexpr (std::is_same_v<S, cad::Circle>) point(s.center), number(s.radius);
          if constexpr (std::is_same_v<S, cad::Text>) {
            point(s.point), point(s.second), number(s.height), number(s.rotation);
            key += std::to_string(static_cast<int>(s.align)) + " " + s.value + "\n";
          }
        },
        entity.shape);
  }
  for (const std::string& tag : block.hiddenTags) key += "hidden " + tag + "\n";
  return key;
}

// A shape with each point mapped and each angle turned by `turn` degrees.
template <typename MapPoint>
cad::Shape Mapped(cad::Shape shape, MapPoint map, double turn) {
  std::visit(
      [&](auto& s) {
        using S = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<S, cad::Line>) s.start = map(s.start), s.end = map(s.end);
        if constexpr (std::is_same_v<S, cad::Arc>) {
          s.center = map(s.center);
          s.startAngle = cad::NormalizedDegrees(s.startAngle + turn);
          s.endAngle = cad::NormalizedDegrees(s.endAngle + turn);
        }
        if constexpr (std::is_same_v<S, cad::Circle>) s.center = map(s.center);
        if constexpr (std::is_same_v<S, cad::Text>) {
          s.point = map(s.point), s.second = map(s.second);
          s.rotation = cad::NormalizedDegrees(s.rotation + turn);
        }
      },
      shape);
  return shape;
}

}  // namespace

cad::Shape InBlockCoordinates(cad::Shape shape, const cad::Placement& placement) {
  const auto local = [&](const cad::Point& p) {
    return cad::ToWorldVector(p.x - placement.base.x, p.y - placement.base.y, -placement.rotation);
  };
  return Mapped(std::move(shape), local, -placement.rotation);
}

cad::Shape InsertedCoordinates(cad::Shape shape, const cad::Placement& placement) {
  // The rotation as the INSERT carries it, between 0 and 360.
  const double turn = cad::NormalizedDegrees(placement.rotation);
  const auto world = [&](const cad::Point& p) {
    const cad::Point turned = cad::ToWorldVector(p.x, p.y, turn);
    return cad::Point{placement.base.x + turned.x, placement.base.y + turned.y};
  };
  return Mapped(std::move(shape), world, turn);
}

namespace {

// A placement's entities in block coordinates with their linetype scales; the shapes a block
// was read with are kept as they were, so that a file opened and saved again stays the same.
FigureBlock BlockOfPlacement(const cad::Drawing& drawing, const cad::Placement& placement,
                             const std::vector<double>& entityScales) {
  FigureBlock block{placement.block, {}, {}, {}, {}};
  const bool asRead = placement.blockShapes != nullptr && placement.blockShapes->size() == placement.entityCount;
  for (std::size_t i = placement.firstEntity; i < placement.firstEntity + placement.entityCount; ++i) {
    const cad::Entity& entity = drawing.entities()[i];
    block.entities.push_back({entity.layer, asRead ? (*placement.blockShapes)[i - placement.firstEntity]
                                                   : InBlockCoordinates(entity.shape, placement)});
    block.scales.push_back(i < entityScales.size() ? entityScales[i] : 1.0);
    block.attributeTags.emplace_back();
  }
  for (const cad::PlacementAttribute& attribute : placement.attributes) {
    if (!attribute.text) {
      block.hiddenTags.push_back(attribute.tag);
    } else if (*attribute.text < block.entities.size()) {
      block.attributeTags[*attribute.text] = attribute.tag;
      // The definition's value is left empty: each INSERT carries its own.
      if (auto* text = std::get_if<cad::Text>(&block.entities[*attribute.text].shape)) text->value.clear();
    }
  }
  return block;
}

// The block a placement uses: one of the same name (letters compared without case) and the same
// content, else a new block under the first free name of NAME, NAME_2, NAME_3 … (names read from
// files may meet, written ones only when their hashes do).
std::size_t AddOrFindBlock(FigureBlocks& plan, std::vector<std::string>& keys, FigureBlock block,
                           const std::string& key) {
  const std::string base = block.name;
  for (int number = 1;; ++number) {
    if (number > 1) block.name = base + "_" + std::to_string(number);
    bool taken = false;
    for (std::size_t b = 0; b < plan.blocks.size(); ++b) {
      if (AsciiUpper(plan.blocks[b].name) != AsciiUpper(block.name)) continue;
      if (keys[b] == key) return b;
      taken = true;
    }
    if (!taken) {
      plan.blocks.push_back(std::move(block));
      keys.push_back(key);
      return plan.blocks.size() - 1;
    }
  }
}

}  // namespace

FigureBlocks PlanFigureBlocks(const cad::Drawing& drawing, const std::vector<double>& entityScales,
                              BlockNameRules rules) {
  FigureBlocks plan;
  plan.atEntity.assign(drawing.entities().size(), FigureBlocks::kLoose);
  plan.blockOfPlacement.assign(drawing.placements().size(), 0);
  std::vector<std::string> keys;
  for (std::size_t p = 0; p < drawing.placements().size(); ++p) {
    const cad::Placement& placement = drawing.placements()[p];
    if (placement.block.empty() || placement.entityCount == 0 ||
        placement.firstEntity + placement.entityCount > drawing.entities().size())
      continue;
    const std::size_t end = placement.firstEntity + placement.entityCount;
    for (std::size_t i = placement.firstEntity; i < end; ++i) plan.atEntity[i] = FigureBlocks::kInBlock;
    plan.atEntity[placement.firstEntity] = p;
    FigureBlock block = BlockOfPlacement(drawing, placement, entityScales);
    std::string key = ContentKey(block, drawing);
    // A figure's block is named by its readable name and its content's hash; a block read from a
    // file keeps the name it had, so that a file opened and saved again is the same file.
    const bool asRead = placement.blockShapes != nullptr && KeepsBlockNameRules(block.name, rules);
    if (!asRead) block.name = WrittenBlockName(block.name, ContentHash(key), rules);
    plan.blockOfPlacement[p] = AddOrFindBlock(plan, keys, std::move(block), key);
  }
  return plan;
}

}  // namespace kobaru
