#include "export/layer_script.h"

#include "core/layers.h"

namespace kobaru {

std::vector<ScriptLayer> ProgramLayers() {
  std::vector<ScriptLayer> layers;
  for (LayerKey key : AllLayerKeys()) {
    const LayerLook look = LayerLookOf(key);
    layers.push_back({CadLayerName(LayerText(key)), look.color, std::string(look.linetype)});
  }
  return layers;
}

std::string LayerScriptText() { return EncodeScript(LayerScriptLines(ProgramLayers()), ScrEncoding::Utf16); }

}  // namespace kobaru
