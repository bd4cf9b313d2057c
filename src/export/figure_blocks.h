#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "cad/drawing.h"
#include "export/block_naming.h"

namespace kobaru {

// A block definition made from figure placements: its name, its entities in its own
// coordinates (the base point at the origin, the rotation undone) on their own layers, and
// their linetype scales. A text that shows a label is the definition of its attribute
// (`attributeTags`, by entity: its tag, empty for the others; its value left empty, as the
// INSERTs carry it); `hiddenTags` are the invisible attributes' definitions.
struct FigureBlock {
  std::string name;
  std::vector<cad::Entity> entities;
  std::vector<double> scales;
  std::vector<std::string> attributeTags;
  std::vector<std::string> hiddenTags;
};

// How a drawing is written with its figures as blocks: the block definitions, and for each
// entity whether it is written loose, as the INSERT of a placement (at the placement's first
// entity), or inside a block.
struct FigureBlocks {
  static constexpr std::size_t kLoose = static_cast<std::size_t>(-1);
  static constexpr std::size_t kInBlock = static_cast<std::size_t>(-2);

  std::vector<FigureBlock> blocks;
  std::vector<std::size_t> atEntity;          // by entity: a placement's index, kLoose or kInBlock
  std::vector<std::size_t> blockOfPlacement;  // by placement: the index of its block
};

// One block for each placement's name and content: placements of the same name and the same
// entities share it. A figure's block is written under WrittenBlockName (its readable name and
// the hash of its content, within the rules); a placement read from a file (its blockShapes)
// makes its block of those shapes under the name it was read with, where the rules allow it. A
// name already taken by other content gets "_2", "_3" …. Placements without entities, and those of no figure (an empty
// block name: entities read from a file that only keep their linetype scale), stay loose.
FigureBlocks PlanFigureBlocks(const cad::Drawing& drawing, const std::vector<double>& entityScales,
                              BlockNameRules rules = BlockNameRules::Modern);

// A shape moved into a placement's block coordinates.
cad::Shape InBlockCoordinates(cad::Shape shape, const cad::Placement& placement);

// A shape of a placement's block put where the placement's INSERT puts it: turned by the
// rotation the INSERT carries (the placement's, between 0 and 360) and moved to the base point,
// as a CAD shows the inserted block.
cad::Shape InsertedCoordinates(cad::Shape shape, const cad::Placement& placement);

}  // namespace kobaru
