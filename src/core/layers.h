#pragma once
#include <array>
#include <optional>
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

// How a layer looks: its colour in the CAD (AutoCAD Color Index) and linetype name, and its
// colour in the dialogs' sketches (0xRRGGBB: the fitting's frame red, outlines and wall faces
// white, centre and swing lines yellow, dotted and base lines grey). The layer script (and so
// every drawing and its SVG) and the sketches take the layers' looks from here alone.
struct LayerLook {
  int color;
  std::string_view linetype;
  unsigned sketchRgb;
  bool Dashed() const { return linetype != "CONTINUOUS"; }
};
LayerLook LayerLookOf(LayerKey key);

// The CAD layer name of a layer text: "0" for the zero layer's text; otherwise the part after
// the last "|", with each character that CAD layer names forbid replaced by its full-width form.
std::string CadLayerName(std::string_view layerText);

// The layer whose CAD layer name this is; none for a layer that is not one of Kobaru's.
std::optional<LayerKey> LayerKeyOfCadName(std::string_view cadLayerName);

}  // namespace kobaru
