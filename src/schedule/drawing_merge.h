#pragma once
#include <cstddef>
#include <vector>

#include "cad/drawing.h"

namespace kobaru::schedule {

// Where a piece drawn at full size goes: each point p becomes offset + p × scale.
struct Placing {
  cad::Point offset;
  double scale = 1;
};

// Copies entities of one drawing into another, each onto the layer of the same name; a layer
// the target lacks is made with the source's colour and linetype (and the linetype with it).
class DrawingMerge {
 public:
  DrawingMerge(const cad::Drawing& from, cad::Drawing& into) : from_(from), into_(into) {}

  // Adds the entities (of `from`), moved and scaled.
  void Add(const std::vector<cad::Entity>& entities, const Placing& placing);

 private:
  std::size_t TargetLayer(std::size_t fromLayer);

  const cad::Drawing& from_;
  cad::Drawing& into_;
  std::vector<std::size_t> layers_;  // the target layer of each source layer, + 1 (0: not yet known)
};

// Adds every entity of `part` to `into`, unmoved, with the layers it uses.
void AppendDrawing(cad::Drawing& into, const cad::Drawing& part);

}  // namespace kobaru::schedule
