// The embedded CAD's command line on arbitrary text streams: it never crashes or hangs, every
// input either draws or is turned away with a note, and every drawn value is finite, so that
// the writers always get a drawing they can write.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "cad/command_line.h"
#include "export/dxf_writer.h"
#include "export/svg_writer.h"
#include "export/text_encoding.h"

namespace {

bool Finite(const kobaru::cad::Point& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

bool FiniteShape(const kobaru::cad::Shape& shape) {
  using namespace kobaru::cad;
  if (auto* l = std::get_if<Line>(&shape)) return Finite(l->start) && Finite(l->end);
  if (auto* a = std::get_if<Arc>(&shape))
    return Finite(a->center) && std::isfinite(a->radius) && a->radius > 0 && std::isfinite(a->startAngle) &&
           std::isfinite(a->endAngle);
  if (auto* c = std::get_if<Circle>(&shape)) return Finite(c->center) && std::isfinite(c->radius) && c->radius > 0;
  auto& t = std::get<Text>(shape);
  return Finite(t.point) && Finite(t.second) && std::isfinite(t.height) && t.height > 0 && std::isfinite(t.rotation);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kobaru::cad::Drawing drawing;
  kobaru::cad::CommandLine line(drawing);
  // The first byte splits the stream in two texts, as two link calls would deliver it.
  std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = size > 0 ? data[0] % (size + 1) : 0;
  line.Type(text.substr(0, cut));
  line.SelectLayer("fuzz");
  line.Type(text.substr(cut));
  line.Type("\r");  // ends a text string left open
  for (const kobaru::cad::Entity& entity : drawing.entities()) {
    if (!FiniteShape(entity.shape)) std::abort();
  }
  (void)line.Prompt();
  if (drawing.entities().size() < 64) {
    (void)kobaru::DxfText(drawing);
    try {
      (void)kobaru::DxfText(drawing, kobaru::DxfVersion::R12);
    } catch (const kobaru::UnencodableText&) {
      // a text Shift-JIS cannot carry exactly is refused
    }
    (void)kobaru::SvgText(drawing);
  }
  return 0;
}
