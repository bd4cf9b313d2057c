// A DXF file the sheet opens, saved through every writer (the sheet saves what it opened as DXF,
// SVG or a script, and the command line shares the writers). Oracles: reading and writing end
// (libFuzzer's -timeout turns a hang into a failure); nothing throws but the refusal of a text
// Shift-JIS cannot carry; the UTF-8 outputs are valid UTF-8; no script input starts with "(" or
// "!" outside a text string, which a CAD would evaluate as AutoLISP.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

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

// The names a script gives -LAYER and -LINETYPE, read as the CAD reads the answers: after
// "_.-LAYER", "_M", "_S", "_T" and "_U" take a name, "_C" a colour then a name, "_L" a linetype then a name,
// and an empty input ends the command; after "_.-LINETYPE" "_L" comes the list of linetypes.
// None may be empty or start with "(" or "!" (the CAD would evaluate it or end the command).
void CheckScriptNames(const std::string& lines) {
  std::vector<std::string_view> inputs;
  for (std::size_t start = 0; start < lines.size();) {
    std::size_t end = lines.find("\r\n", start);
    if (end == std::string::npos) end = lines.size();
    inputs.emplace_back(lines.data() + start, end - start);
    start = end + 2;
  }
  const auto check = [&](std::size_t at) {
    if (at >= inputs.size()) Fail("a script that ends inside -LAYER", lines);
    const std::string_view name = inputs[at];
    if (name.empty() || name[0] == '(' || name[0] == '!') Fail("a script name the CAD would not take literally", lines);
  };
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    if (inputs[i] == "_.-LINETYPE" && i + 2 < inputs.size() && inputs[i + 1] == "_L") check(i + 2);
    if (inputs[i] != "_.-LAYER") continue;
    std::size_t j = i + 1;
    while (j < inputs.size() && !inputs[j].empty()) {
      const std::string_view option = inputs[j];
      const bool oneName = option == "_M" || option == "_S" || option == "_T" || option == "_U";
      const std::size_t answers = oneName ? 1 : option == "_C" || option == "_L" ? 2 : 0;
      if (option == "_L") check(j + 1);
      if (answers > 0) check(j + answers);
      j += 1 + answers;
    }
    i = j;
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
