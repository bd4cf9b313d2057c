// A DXF file the sheet opens, saved through every writer (the sheet saves what it opened as DXF,
// SVG or a script, and the command line shares the writers). Oracles: reading and writing end
// (libFuzzer's -timeout turns a hang into a failure); nothing throws but the refusal of a text
// Shift-JIS cannot carry; the UTF-8 outputs are valid UTF-8; no script input starts with "(" or
// "!" outside a text string, which a CAD would evaluate as AutoLISP.
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/utf8.h"
#include "export/dxf_reader.h"
#include "export/dxf_writer.h"
#include "export/lsp_writer.h"
#include "export/scr_writer.h"
#include "export/svg_writer.h"
#include "export/text_encoding.h"

namespace {

using namespace kobaru;

[[noreturn]] void Fail(const char* what, std::string_view output) {
  std::fprintf(stderr, "oracle failed: %s\n%.*s\n", what, static_cast<int>(output.size() < 2000 ? output.size() : 2000),
               output.data());
  std::abort();
}

void CheckUtf8(const char* what, const std::string& text) {
  if (ValidUtf8(text) != text) Fail(what, text);
}

// The names of -LAYER and -LINETYPE, each the input after "_M", "_S", "_L" or an "_C" colour:
// none may start with "(" or "!".
void CheckScriptNames(const std::string& lines) {
  std::string_view previous;
  std::size_t start = 0;
  while (start < lines.size()) {
    std::size_t end = lines.find("\r\n", start);
    if (end == std::string::npos) end = lines.size();
    const std::string_view input(lines.data() + start, end - start);
    const bool name = previous == "_M" || previous == "_S" || previous == "_L";
    if (name && (input.empty() || input[0] == '(' || input[0] == '!')) Fail("a script name the CAD would not take literally", lines);
    previous = input;
    start = end + 2;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const DxfReadResult read = ReadDxf(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read.drawing) return 0;
  const cad::Drawing& drawing = *read.drawing;
  for (const bool blocks : {false, true}) {
    CheckUtf8("DXF not UTF-8", DxfText(drawing, DxfVersion::R2018, blocks));
    try {
      DxfText(drawing, DxfVersion::R12, blocks);
    } catch (const UnencodableText&) {
      // a text Shift-JIS cannot carry: refused, as intended
    }
    CheckUtf8("LISP not UTF-8", LspLines(drawing, blocks));
  }
  CheckUtf8("SVG not UTF-8", SvgText(drawing));
  for (const ScrDialect dialect : {ScrDialect::AutoCad, ScrDialect::BricsCad}) {
    const std::string lines = ScrLines(drawing, dialect);
    CheckUtf8("script not UTF-8", lines);
    CheckScriptNames(lines);
  }
  try {
    ScrText(drawing, ScrEncoding::ShiftJis);
  } catch (const UnencodableText&) {
  }
  return 0;
}
