#include "export/dxf_reader_blocks.h"

#include <type_traits>

#include "export/figure_blocks.h"

namespace kobaru::dxf_read {
namespace {

// A shape taken from the block's base point and scaled: points, lengths and text heights.
cad::Shape ScaledFromBase(cad::Shape shape, const cad::Point& base, double scale) {
  const auto point = [&](cad::Point& p) { p = {(p.x - base.x) * scale, (p.y - base.y) * scale}; };
  std::visit(
      [&](auto& s) {
        using S = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<S, cad::Line>) point(s.start), point(s.end);
        if constexpr (std::is_same_v<S, cad::Arc> || std::is_same_v<S, cad::Circle>) point(s.center), s.radius *= scale;
        if constexpr (std::is_same_v<S, cad::Text>) point(s.point), point(s.second), s.height *= scale;
      },
      shape);
  return shape;
}

}  // namespace

bool InsertsFigure(const BlockDefinition& block, const InsertRead& insert) {
  return insert.scaleX == 1 && insert.scaleY == 1 && insert.scaleZ == 1 && block.base == cad::Point{};
}

cad::Shape InsertedShape(const cad::Shape& inBlock, const cad::Point& blockBase, const InsertRead& insert) {
  cad::Placement at;
  at.base = insert.at;
  at.rotation = insert.rotation;
  return InsertedCoordinates(ScaledFromBase(inBlock, blockBase, insert.scaleX), at);
}

}  // namespace kobaru::dxf_read
