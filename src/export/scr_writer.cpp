#include "export/scr_writer.h"

#include <cmath>
#include <ostream>
#include <vector>

#include "cad/cad_geometry.h"
#include "cad/text_align.h"
#include "core/ascii_case.h"
#include "core/number_text.h"
#include "export/text_encoding.h"

namespace kobaru {
namespace {

bool IsControl(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7F;
}

// A text string as one script line: valid UTF-8, each control character (a line end among
// them) a space, so that the string cannot end early or carry input of its own.
std::string SafeTextString(std::string_view value) {
  std::string text(value);
  for (char& c : text) {
    if (IsControl(c)) c = ' ';
  }
  return ValidUtf8(text);
}

// A layer or linetype name as one input: a space or control character would end the input
// there, so each becomes an ideographic space (the full-width form of a space).
std::string SafeName(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c == ' ' || IsControl(c)) out += "\u3000";
    else out.push_back(c);
  }
  return ValidUtf8(out);
}

// Writes the script one input per line.
class ScrOut {
 public:
  explicit ScrOut(std::string& out) : out_(out) {}

  void Input(std::string_view input) {
    out_.append(input);
    out_.append("\r\n");
  }
  void Number(double value) { Input(NumberText(value)); }
  // An absolute world point. A coordinate within 1e-9 of zero is rounding left over from the
  // arc's angles (a cosine of 90°, say) and is written 0 rather than in exponent form.
  void Point(const cad::Point& p) {
    auto clean = [](double v) { return std::fabs(v) < 1e-9 ? 0.0 : v; };
    Input(NumberText(clean(p.x)) + "," + NumberText(clean(p.y)));
  }

 private:
  std::string& out_;
};

void WriteLinetypes(const cad::Drawing& drawing, const std::vector<std::size_t>& used, ScrOut& scr) {
  std::vector<std::string> names;
  for (std::size_t index : used) {
    const std::string name = SafeName(drawing.layers().at(index).linetype);
    if (AsciiUpper(name) == "CONTINUOUS") continue;
    bool seen = false;
    for (const std::string& n : names) seen = seen || AsciiUpper(n) == AsciiUpper(name);
    if (!seen) names.push_back(name);
  }
  if (names.empty()) return;
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ",") + name;
  // Load from the CAD's standard linetype file; a linetype already loaded is reloaded (Y). In
  // a drawing that lacks them no question is asked, and the CAD passes over the stray answers.
  scr.Input("-LINETYPE");
  scr.Input("L");
  scr.Input(list);
  scr.Input("");
  for (std::size_t i = 0; i < names.size(); ++i) scr.Input("Y");
  scr.Input("");
}

void WriteLayers(const cad::Drawing& drawing, const std::vector<std::size_t>& used, ScrOut& scr) {
  scr.Input("-LAYER");
  for (std::size_t index : used) {
    const cad::Layer& layer = drawing.layers().at(index);
    const std::string name = SafeName(layer.name);
    scr.Input("M");
    scr.Input(name);
    scr.Input("C");
    scr.Input(std::to_string(layer.color));
    scr.Input(name);
    scr.Input("L");
    scr.Input(SafeName(layer.linetype));
    scr.Input(name);
  }
  scr.Input("");
}

void WriteShape(const cad::Line& line, ScrOut& scr) {
  scr.Input("LINE");
  scr.Point(line.start);
  scr.Point(line.end);
  scr.Input("");
}

// Start point, end point and radius, counter-clockwise from start to end; a negative radius
// asks for the arc over 180°.
void WriteShape(const cad::Arc& arc, ScrOut& scr) {
  const double sweep = cad::NormalizedDegrees(arc.endAngle - arc.startAngle);
  scr.Input("ARC");
  scr.Point(cad::ArcStartPoint(arc));
  scr.Input("E");
  scr.Point(cad::ArcEndPoint(arc));
  scr.Input("R");
  scr.Number(sweep > 180 ? -arc.radius : arc.radius);
}

void WriteShape(const cad::Circle& circle, ScrOut& scr) {
  scr.Input("CIRCLE");
  scr.Point(circle.center);
  scr.Number(circle.radius);
}

// TEXT as the command line asks for it: the justification (none for the default start point),
// its point or two points, the height (not for Aligned), the rotation (not for Aligned or Fit),
// then the string on its own line.
void WriteShape(const cad::Text& text, ScrOut& scr) {
  const std::string value = SafeTextString(text.value);
  if (value.empty()) return;  // the CAD draws no text for an empty string
  const bool twoPoints = cad::IsTwoPointAlign(text.align);
  scr.Input("TEXT");
  if (text.align != cad::TextAlign::Left) {
    scr.Input("J");
    scr.Input(cad::TextAlignOption(text.align));
  }
  scr.Point(text.point);
  if (twoPoints) scr.Point(text.second);
  if (text.align != cad::TextAlign::Aligned) scr.Number(text.height);
  if (!twoPoints) scr.Number(text.rotation);
  scr.Input(value);
}

}  // namespace

std::optional<ScrEncoding> ParseScrEncoding(std::string_view text) {
  const std::string upper = AsciiUpper(text);
  if (upper == "UTF-8") return ScrEncoding::Utf8;
  if (upper == "SHIFT-JIS") return ScrEncoding::ShiftJis;
  return std::nullopt;
}

std::string ScrText(const cad::Drawing& drawing, ScrEncoding encoding) {
  std::vector<std::size_t> used;
  for (std::size_t index = 0; index < drawing.layers().size(); ++index) {
    for (const cad::Entity& entity : drawing.entities()) {
      if (entity.layer == index) {
        used.push_back(index);
        break;
      }
    }
  }

  std::string out;
  out.reserve(1024 + drawing.entities().size() * 80);
  ScrOut scr(out);
  scr.Input("_UCS");
  scr.Input("_W");
  scr.Input("-OSNAP");
  scr.Input("OFF");
  if (!used.empty()) {
    WriteLinetypes(drawing, used, scr);
    WriteLayers(drawing, used, scr);
  }
  for (std::size_t index : used) {
    scr.Input("-LAYER");
    scr.Input("S");
    scr.Input(SafeName(drawing.layers().at(index).name));
    scr.Input("");
    for (const cad::Entity& entity : drawing.entities()) {
      if (entity.layer == index) std::visit([&](const auto& shape) { WriteShape(shape, scr); }, entity.shape);
    }
  }
  std::string snaps;
  for (const std::string& mode : cad::StandardSnaps()) snaps += (snaps.empty() ? "" : ",") + mode;
  scr.Input("-OSNAP");
  scr.Input(snaps);
  return encoding == ScrEncoding::ShiftJis ? ShiftJisText(out) : out;
}

void WriteScr(const cad::Drawing& drawing, ScrEncoding encoding, std::ostream& out) {
  out << ScrText(drawing, encoding);
}

}  // namespace kobaru
