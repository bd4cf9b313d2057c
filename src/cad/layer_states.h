#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "cad/drawing.h"

namespace kobaru::cad {

// Whether a layer's entities are shown and printed: neither off nor frozen.
bool LayerShown(const Layer& layer);
// Whether an entity may be picked: on a shown layer that is not locked.
bool EntityPickable(const Drawing& drawing, const Entity& entity);

// One layer as the sheet's layer panel lists it.
struct LayerRow {
  std::size_t index = 0;  // in Drawing::layers()
  std::string name;
  int color = 7;
  std::string linetype;
  bool shown = true;
  bool locked = false;
  bool current = false;
  bool operator==(const LayerRow&) const = default;
};

// The drawing's layers in its own order.
std::vector<LayerRow> LayerRows(const Drawing& drawing);

// What the panel changes of a layer, as -LAYER would: showing a layer turns it on and thaws it;
// making one current turns it on, and is refused for a frozen layer (as -LAYER Set refuses it).
enum class LayerChange { Show, Hide, Lock, Unlock, MakeCurrent };
// False, changing nothing, when the change is refused or the index names no layer.
bool ChangeLayer(Drawing& drawing, std::size_t index, LayerChange change);

}  // namespace kobaru::cad
