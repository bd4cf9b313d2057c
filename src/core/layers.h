#pragma once
#include <array>
#include <string>
#include <string_view>

namespace kobaru {

// The fourteen layers a figure may put its entities on.
enum class LayerKey {
  Layer0,
  LayerFittingSection,
  LayerFittingOutline,
  LayerSwingArrow,
  LayerSwingChain,
  LayerFittingDotted,
  LayerWallFinish,
  LayerWallBase,
  LayerNoteText,
  LayerInteriorFinish,
  LayerMetalwork,
  LayerGridDimension,
  LayerLevelMark,
  LayerKeyPlanMark,
};

inline constexpr std::size_t kLayerCount = 14;

// Every key, in the order of the enumeration.
const std::array<LayerKey, kLayerCount>& AllLayerKeys();

// The layer text handed to SelectLayer, exactly as the CAD link expects it.
std::string_view LayerText(LayerKey key);

// The CAD layer name of a layer text: "0" for the zero layer's text; otherwise the part after
// the last "|", with each character that CAD layer names forbid replaced by its full-width form.
std::string CadLayerName(std::string_view layerText);

}  // namespace kobaru
