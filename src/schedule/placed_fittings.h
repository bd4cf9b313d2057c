#pragma once
#include <string>
#include <vector>

#include "cad/drawing.h"
#include "export/block_naming.h"

namespace kobaru::schedule {

// A fitting placed on a drawing, as a take-off finds it: where (the file, the block's name, the
// base point), its figure by slug, its width and height (NumberText of their reading; empty where
// the placement has none), its hinge side ("左", "右", or empty), and the mark and room it was
// given (empty where none), the choices its elevation draws besides the hinge side (a folding
// door's leaves, a sliding door's direction: the elevation's control and the text its option
// writes there, in the elevation's order of groups), and its index among the drawing's placements.
struct PlacedFitting {
  std::string file;
  std::string block;
  cad::Point at;
  std::string slug;
  std::string width;
  std::string height;
  std::string hinge;
  std::string mark;
  std::string room;
  std::vector<std::pair<std::string, std::string>> choices;
  std::size_t placement = 0;
};

// The fittings of one drawing, in the order it holds them, and the names of the figure blocks
// that are no fitting the take-off knows (a block renamed by a CAD, one name per INSERT).
struct DrawingFittings {
  std::vector<PlacedFitting> fittings;
  std::vector<std::string> unknownBlocks;
};

// Finds every fitting placed on a drawing: by the placement's attributes (export/
// figure_attributes.h: KOBARU_FIGURE, W, H, HINGE, and the tags MARK, HEIGHT, ROOM) where it has
// them, else by its block's name, as WrittenBlockName made it under the rules of the file
// (`rules`): the figure's readable name and the texts of the controls it reads, which must
// give that very name again (a name that may have been cut short is not read); the tags MARK,
// HEIGHT and ROOM the placement carries count there too. Placements of no
// figure (an empty name) and figures that are no fittings (the grid marker, the fitting mark …)
// are passed over.
DrawingFittings FindFittings(const cad::Drawing& drawing, BlockNameRules rules, const std::string& file);

}  // namespace kobaru::schedule
