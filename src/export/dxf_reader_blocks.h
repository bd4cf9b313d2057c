#pragma once
// The DXF reader's pieces: block definitions, and the shapes an INSERT of one puts down.
#include <memory>
#include <string>
#include <vector>

#include "cad/drawing.h"
#include "export/dxf_reader_entities.h"

namespace kobaru::dxf_read {

// A block definition as the file holds it: its name, base point and entities in the block's
// coordinates, and the shapes of those the sheet holds (made once, shared by the placements of
// the block).
struct BlockDefinition {
  std::string name;
  cad::Point base;
  std::vector<EntityRead> entities;
  std::shared_ptr<const std::vector<cad::Shape>> shapes;
  bool figure = false;  // put down as a figure's placement
};

// Whether an INSERT of a block puts down a figure as Kobaru writes one: unscaled, the block
// based at the origin. Its entities are then the figure's placement.
bool InsertsFigure(const BlockDefinition& block, const InsertRead& insert);

// A shape of a block put down by an INSERT of the same scale along x and y, the block's base
// point at the insertion point: scaled (lengths and text heights too), turned and moved.
cad::Shape InsertedShape(const cad::Shape& inBlock, const cad::Point& blockBase, const InsertRead& insert);

}  // namespace kobaru::dxf_read
