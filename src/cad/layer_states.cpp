#include "cad/layer_states.h"

namespace kobaru::cad {

bool LayerShown(const Layer& layer) { return !layer.off && !layer.frozen; }

bool EntityPickable(const Drawing& drawing, const Entity& entity) {
  const Layer& layer = drawing.LayerOf(entity);
  return LayerShown(layer) && !layer.locked;
}

std::vector<LayerRow> LayerRows(const Drawing& drawing) {
  std::vector<LayerRow> rows;
  for (std::size_t i = 0; i < drawing.layers().size(); ++i) {
    const Layer& layer = drawing.layers()[i];
    rows.push_back(
        {i, layer.name, layer.color, layer.linetype, LayerShown(layer), layer.locked, i == drawing.currentLayer()});
  }
  return rows;
}

bool ChangeLayer(Drawing& drawing, std::size_t index, LayerChange change) {
  if (index >= drawing.layers().size()) return false;
  Layer& layer = drawing.layer(index);
  switch (change) {
    case LayerChange::Show:
      layer.off = false;
      layer.frozen = false;
      return true;
    case LayerChange::Hide: layer.off = true; return true;
    case LayerChange::Lock: layer.locked = true; return true;
    case LayerChange::Unlock: layer.locked = false; return true;
    case LayerChange::MakeCurrent:
      if (layer.frozen) return false;
      layer.off = false;
      drawing.SetCurrentLayer(index);
      return true;
  }
  return false;
}

}  // namespace kobaru::cad
