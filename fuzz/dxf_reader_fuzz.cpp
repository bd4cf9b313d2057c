// The DXF reader on arbitrary files (the sheet opens what the user gives it). Oracles: it never
// throws; a file is either refused with a message and nothing read, or read with no message; a
// drawing it reads writes as DXF (R2018, loose and with its figures as blocks), and what it
// writes reads back, kept whole (all of it the drawing's own, or the file kept as it stands),
// into a drawing that writes the same file again (the sheet's open → save).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <variant>

#include "export/dxf_reader.h"
#include "export/dxf_writer.h"

namespace {

// Every coordinate and length finite: a file can hold numbers that overflow once a block is put
// down (a huge scale), which the writers write as 0.
bool Finite(const kobaru::cad::Drawing& drawing) {
  for (const kobaru::cad::Entity& entity : drawing.entities()) {
    bool finite = true;
    std::visit(
        [&](const auto& s) {
          using S = std::decay_t<decltype(s)>;
          const auto ok = [&](double v) { finite = finite && std::isfinite(v); };
          if constexpr (std::is_same_v<S, kobaru::cad::Line>) ok(s.start.x), ok(s.start.y), ok(s.end.x), ok(s.end.y);
          if constexpr (std::is_same_v<S, kobaru::cad::Arc>)
            ok(s.center.x), ok(s.center.y), ok(s.radius), ok(s.startAngle), ok(s.endAngle);
          if constexpr (std::is_same_v<S, kobaru::cad::Circle>) ok(s.center.x), ok(s.center.y), ok(s.radius);
          if constexpr (std::is_same_v<S, kobaru::cad::Text>)
            ok(s.point.x), ok(s.point.y), ok(s.second.x), ok(s.second.y), ok(s.height), ok(s.rotation);
        },
        entity.shape);
    if (!finite) return false;
  }
  return true;
}

// Names the broken oracle, so that a crash report says which rule failed.
[[noreturn]] void Fail(const char* rule) {
  std::fprintf(stderr, "dxf_reader_fuzz: %s\n", rule);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const kobaru::DxfReadResult read = kobaru::ReadDxf(text);
  if (read.drawing.has_value() == !read.error.empty()) Fail("a file is either read or refused with a message");
  if (!read.drawing) {
    if (!read.skipped.empty()) Fail("a refused file reports nothing skipped");
    return 0;
  }
  if (!Finite(*read.drawing)) return 0;
  for (const bool blocks : {false, true}) {
    const std::string written = kobaru::DxfText(*read.drawing, kobaru::DxfVersion::R2018, blocks);
    const kobaru::DxfReadResult again = kobaru::ReadDxf(written);
    if (!again.drawing) Fail("what the writer wrote reads back");
    if (!again.keptWhole || (!again.drawing->kept() && !again.skipped.empty()))
      Fail("what the writer wrote reads back whole");
    if (kobaru::DxfText(*again.drawing, kobaru::DxfVersion::R2018, blocks) != written)
      Fail("what reads back writes the same file again");
  }
  return 0;
}
