#include "jwcad/exchange_drawing.h"

#include "cad/linetype_library.h"
#include "jwcad/jw_pens.h"

namespace kobaru::jw {
namespace {

std::string Hex(int value) { return std::string(1, "0123456789ABCDEF"[value & 15]); }

}  // namespace

std::string LayerNameOf(const ExchangeFile& file, const ExchangeEntity& entity) {
  auto named = file.layerNames.find({entity.group, entity.layer});
  std::string name = named != file.layerNames.end() && !named->second.empty()
                         ? named->second
                         : Hex(entity.group) + "-" + Hex(entity.layer);
  name += " 線色" + std::to_string(entity.pen.color);
  if (entity.pen.linetype != 1 && !std::holds_alternative<cad::Text>(entity.shape)) {
    name += " 線種" + std::to_string(entity.pen.linetype);
  }
  return name;
}

cad::Drawing DrawingOf(const ExchangeFile& file) {
  cad::Drawing drawing;
  for (const ExchangeEntity& entity : file.entities) {
    const std::string name = LayerNameOf(file, entity);
    const bool existed = drawing.FindLayer(name) != nullptr;
    const std::size_t index = drawing.LayerIndex(name);
    if (!existed) {
      cad::Layer& layer = drawing.layer(index);
      layer.color = ColorIndexOfPen(entity.pen.color);
      layer.linetype = std::holds_alternative<cad::Text>(entity.shape)
                           ? std::string("CONTINUOUS")
                           : std::string(LinetypeOfPen(entity.pen.linetype));
      if (drawing.FindLinetype(layer.linetype) == nullptr) {
        for (cad::Linetype& linetype : cad::LinetypesNamed(layer.linetype)) drawing.AddLinetype(std::move(linetype));
      }
    }
    drawing.Add(cad::Entity{index, entity.shape});
  }
  return drawing;
}

}  // namespace kobaru::jw
