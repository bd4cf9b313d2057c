#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "cad/drawing.h"

namespace kobaru::sheet {

// The opening a plan figure makes in its wall: the two face lines of the wall it stands in, cut
// between its jambs. The wall runs along the figure's rotation through its base point; its faces
// are the drawing's loose lines parallel to it, across the figure's width, a wall thickness (the
// figure's D) apart and within the figure's depth; the jambs are the figure's ends along the
// wall. `erase` are the face lines, `add` what is left of them either side of the opening (on
// their own layers); `whyNot` says (in Japanese) why nothing is cut.
struct WallOpening {
  std::vector<std::size_t> erase;
  std::vector<cad::Entity> add;
  std::string whyNot;
};
WallOpening CutWallOpening(const cad::Drawing& drawing, std::size_t placement);

// Whether a placed figure stands in a wall: a plan symbol (1/100) or a plan detail (1/50).
bool StandsInWall(const cad::Placement& placement);

}  // namespace kobaru::sheet
