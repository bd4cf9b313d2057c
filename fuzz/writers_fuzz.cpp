// The figure generators and every writer on random figures and field texts, with oracles on
// what they write: no number is inf or nan, the SVG is well-formed XML, every UTF-8 output is
// valid UTF-8, and the script replays through the embedded CAD to the DXF's entities.
//
// Input: byte 0 picks the figure, byte 1 the options (dialect, blocks, angle), bytes 2-3 the
// base point; the rest are field texts separated by NUL, given to the dialog's controls in order.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cad/command_line.h"
#include "cad/embedded_cad_link.h"
#include "cad/extents.h"
#include "core/number_text.h"
#include "dialogs/drawing_dialog.h"
#include "export/dxf_writer.h"
#include "export/figure_drawing.h"
#include "export/lsp_writer.h"
#include "export/scr_writer.h"
#include "export/svg_writer.h"
#include "export/text_encoding.h"
#include "figures/registry.h"

namespace {

using namespace kobaru;

[[noreturn]] void Fail(const char* what, std::string_view output) {
  std::fprintf(stderr, "oracle failed: %s\n%.*s\n", what, static_cast<int>(std::min<std::size_t>(output.size(), 2000)),
               output.data());
  std::abort();
}

bool ValidUtf8Text(std::string_view text) { return ValidUtf8(text) == text; }

// A number field of a DXF (group codes 10-59, 140-147, 210-239) that is not a finite number.
void CheckDxfNumbers(const std::string& dxf) {
  std::size_t pos = 0;
  int code = -1;
  bool codeLine = true;
  while (pos < dxf.size()) {
    std::size_t end = dxf.find('\n', pos);
    if (end == std::string::npos) end = dxf.size();
    const std::string line = dxf.substr(pos, end - pos);
    pos = end + 1;
    if (codeLine) {
      code = std::atoi(line.c_str());
    } else if ((code >= 10 && code <= 59) || (code >= 140 && code <= 147) || (code >= 210 && code <= 239)) {
      char* stop = nullptr;
      const double value = std::strtod(line.c_str(), &stop);
      if (stop == line.c_str() || *stop != '\0' || !std::isfinite(value)) Fail("a DXF number that is not finite", line);
    }
    codeLine = !codeLine;
  }
}

// Well-formed XML as the SVG writer makes it: balanced elements, quoted attributes, the five
// markup characters only as the entities, and no character XML forbids. Attribute values but
// the layer name carry no inf or nan.
void CheckSvg(const std::string& svg) {
  if (!ValidUtf8Text(svg)) Fail("SVG not UTF-8", svg);
  ForEachUtf8Char(svg, [&](const Utf8Char& character, std::string_view) {
    const char32_t c = character.code;
    const bool allowed = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF && c != 0x7F) ||
                         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
    if (!allowed) Fail("a character XML forbids", svg);
  });
  std::vector<std::string> open;
  std::size_t pos = svg.find("?>");
  if (svg.rfind("<?xml", 0) != 0 || pos == std::string::npos) Fail("no XML declaration", svg);
  pos += 2;
  while (pos < svg.size()) {
    const std::size_t lt = svg.find('<', pos);
    const std::string_view content(svg.data() + pos, (lt == std::string::npos ? svg.size() : lt) - pos);
    for (std::size_t amp = content.find('&'); amp != std::string_view::npos; amp = content.find('&', amp + 1)) {
      const std::string_view rest = content.substr(amp);
      if (rest.rfind("&amp;", 0) != 0 && rest.rfind("&lt;", 0) != 0 && rest.rfind("&gt;", 0) != 0 &&
          rest.rfind("&quot;", 0) != 0)
        Fail("a bare &", svg);
    }
    if (content.find('>') != std::string_view::npos) Fail("a bare >", svg);
    if (lt == std::string::npos) break;
    const std::size_t gt = svg.find('>', lt);
    if (gt == std::string::npos) Fail("an unclosed tag", svg);
    std::string tag = svg.substr(lt + 1, gt - lt - 1);
    pos = gt + 1;
    if (tag.empty()) Fail("an empty tag", svg);
    if (tag[0] == '/') {
      if (open.empty() || open.back() != tag.substr(1)) Fail("unbalanced elements", svg);
      open.pop_back();
      continue;
    }
    const bool selfClosing = tag.back() == '/';
    if (selfClosing) tag.pop_back();
    const std::string name = tag.substr(0, tag.find(' '));
    // Attributes: name="value" pairs, no quote or "<" inside a value.
    std::size_t at = name.size();
    while (at < tag.size()) {
      while (at < tag.size() && tag[at] == ' ') ++at;
      if (at >= tag.size()) break;
      const std::size_t eq = tag.find("=\"", at);
      if (eq == std::string::npos) Fail("an attribute without a quoted value", tag);
      const std::string attribute = tag.substr(at, eq - at);
      const std::size_t close = tag.find('"', eq + 2);
      if (close == std::string::npos) Fail("an unclosed attribute value", tag);
      const std::string value = tag.substr(eq + 2, close - eq - 2);
      if (value.find('<') != std::string::npos) Fail("a < in an attribute", tag);
      if (attribute != "data-layer" &&
          (value.find("inf") != std::string::npos || value.find("nan") != std::string::npos))
        Fail("inf or nan in an SVG number", tag);
      at = close + 1;
    }
    if (!selfClosing) open.push_back(name);
  }
  if (!open.empty()) Fail("elements left open", svg);
}

// The script's lines replayed through the embedded CAD: as many entities as the drawing's
// written ones, each near its own.
void CheckReplay(const cad::Drawing& drawing, ScrDialect dialect) {
  const std::string lines = ScrLines(drawing, dialect);
  if (!ValidUtf8Text(lines)) Fail("script not UTF-8", lines);
  cad::Drawing replayed;
  cad::CommandLine line(replayed);
  line.SetTextEntry(dialect == ScrDialect::BricsCad ? cad::TextEntry::UntilEmptyLine : cad::TextEntry::OneLine);
  line.Type(cad::WithoutCommentLines(lines));
  if (!line.Idle()) Fail("the script does not end at the command prompt", lines);
  std::size_t written = 0;
  for (const cad::Entity& entity : drawing.entities()) {
    const auto* text = std::get_if<cad::Text>(&entity.shape);
    written += text == nullptr || !text->value.empty();
  }
  // A text made of control characters only is written as spaces: still one entity.
  if (replayed.entities().size() != written) Fail("the script replays to another number of entities", lines);
  const cad::Extents extents = cad::DrawingExtents(drawing);
  const double size = extents.empty ? 1 : std::max({extents.max.x - extents.min.x, extents.max.y - extents.min.y, 1.0});
  auto near = [&](const cad::Point& a, const cad::Point& b) {
    return std::fabs(a.x - b.x) <= 1e-6 * size && std::fabs(a.y - b.y) <= 1e-6 * size;
  };
  // Entities come back layer by layer: compare each layer's run in order.
  std::size_t r = 0;
  for (std::size_t layer = 0; layer < drawing.layers().size(); ++layer) {
    for (const cad::Entity& entity : drawing.entities()) {
      if (entity.layer != layer) continue;
      const auto* text = std::get_if<cad::Text>(&entity.shape);
      if (text != nullptr && text->value.empty()) continue;
      const cad::Shape& got = replayed.entities().at(r++).shape;
      if (got.index() != entity.shape.index()) Fail("the script replays to another kind of entity", lines);
      if (const auto* l = std::get_if<cad::Line>(&entity.shape)) {
        const auto& g = std::get<cad::Line>(got);
        if (!near(l->start, g.start) || !near(l->end, g.end)) Fail("a line replays elsewhere", lines);
      } else if (const auto* c = std::get_if<cad::Circle>(&entity.shape)) {
        if (!near(c->center, std::get<cad::Circle>(got).center)) Fail("a circle replays elsewhere", lines);
      }
    }
  }
}

struct Setup {
  cad::Drawing layered;  // a drawing after the layer script
  std::vector<FigureRef> figures = AllFigures();
  Setup() { cad::LoadLayerScript(layered); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Setup setup;
  if (size < 4) return 0;
  const FigureRef& figure = setup.figures[data[0] % setup.figures.size()];
  const std::uint8_t options = data[1];
  const cad::Point at{(static_cast<int>(data[2]) - 128) * 37.5, (static_cast<int>(data[3]) - 128) * 12.25};

  // The field texts, NUL-separated, to the controls in the order of the dialog's texts.
  FieldTexts fields = DefaultFieldTexts(*figure.dialog);
  std::vector<std::string> controls;
  for (const auto& entry : fields.All()) controls.push_back(entry.first);
  std::string_view rest(reinterpret_cast<const char*>(data) + 4, size - 4);
  for (std::size_t i = 0; i < controls.size() && !rest.empty(); ++i) {
    const std::size_t nul = rest.find('\0');
    fields.Set(controls[(i + options) % controls.size()], std::string(rest.substr(0, nul)));
    rest = nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);
  }

  cad::Drawing drawing = setup.layered;
  cad::EmbeddedCadLink link(drawing, cad::FixedPoint(at));
  const DrawOutcome outcome = RunDraw(*figure.dialog, figure.index, fields, link);
  if (!outcome.drawn) return 0;
  // A stair of thousands of steps writes every route in the same way as one of ten, and under
  // the sanitizers takes seconds: the oracles look at figures of up to 20,000 entities (the
  // writers' speed is the benchmarks' business).
  if (drawing.entities().size() > 20000) return 0;
  cad::RecordPlacement(drawing, *figure.dialog, figure.index, fields, at, 0);

  const bool blocks = options & 1;
  const std::string dxf = DxfText(drawing, DxfVersion::R2018, blocks);
  if (!ValidUtf8Text(dxf)) Fail("DXF not UTF-8", dxf);
  CheckDxfNumbers(dxf);
  try {
    CheckDxfNumbers(DxfText(drawing, DxfVersion::R12, blocks));
  } catch (const UnencodableText&) {
    // a text Shift-JIS cannot carry: refused, as intended
  }
  CheckSvg(SvgText(drawing));
  const std::string lsp = LspLines(drawing, blocks);
  if (!ValidUtf8Text(lsp)) Fail("LISP not UTF-8", lsp);
  // A figure reaching farther than a coordinate's 15 digits hold its shape (a dimension of 4e92)
  // is refused by the dialogs and by every command that writes a drawing; its script need not
  // replay.
  if (cad::WithinReach(cad::DrawingExtents(drawing), at, kPreciseCoordinateLimit)) {
    CheckReplay(drawing, (options & 2) ? ScrDialect::BricsCad : ScrDialect::AutoCad);
  }
  return 0;
}
