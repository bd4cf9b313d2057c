// The exchange file of Jw_cad's external transformations on arbitrary bytes (kobaru jw-read
// reads what the user gives it; kobaru jw what Jw_cad wrote). Oracles: the reader never throws;
// a file is either refused with the line and a reason in both languages, or read; what it reads
// writes as DXF and as an answer, and that answer reads back with as many entities.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include "core/number_text.h"
#include "export/dxf_writer.h"
#include "export/text_encoding.h"
#include "jwcad/exchange_drawing.h"
#include "jwcad/exchange_file.h"
#include "jwcad/exchange_writer.h"
#include "platform/text_encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kobaru;
  const std::string text = platform::FromCodePage932(std::string(reinterpret_cast<const char*>(data), size));
  auto read = jw::ReadExchangeText(text);
  if (const auto* problem = std::get_if<jw::ExchangeProblem>(&read)) {
    if (problem->line < 1 || problem->english.empty() || problem->japanese.empty()) std::abort();
    return 0;
  }
  const jw::ExchangeFile& file = std::get<jw::ExchangeFile>(read);
  const cad::Drawing drawing = jw::DrawingOf(file);
  if (drawing.entities().size() != file.entities.size()) std::abort();
  try {
    (void)DxfText(drawing, DxfVersion::R2018, false);
    jw::ExchangeTarget target;
    target.scales.fill(1);
    if (file.scales) target.scales = *file.scales;
    target.group = file.group.value_or(0);
    const std::string answer = jw::ExchangeBytes(jw::ExchangeLines(drawing, target));
    // Read back (a text of another group than the target's may leave the range of sizes at the
    // target's scale, which the reader refuses), the same entities.
    auto again = jw::ReadExchangeText(platform::FromCodePage932(answer));
    if (const auto* back = std::get_if<jw::ExchangeFile>(&again)) {
      if (back->entities.size() != drawing.entities().size()) std::abort();
    }
  } catch (const NonFiniteNumber&) {
  } catch (const UnencodableText&) {
  }
  return 0;
}
