#include "export/scr_writer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_set>

#include "cad/cad_geometry.h"
#include "cad/linetype_scale.h"
#include "cad/text_align.h"
#include "core/ascii_case.h"
#include "export/plain_number.h"
#include "export/text_encoding.h"

namespace kobaru {
namespace {

bool IsControl(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7F;
}

// A text string as one script line: valid UTF-8, each control character (a line end among
// them) a space, so that the string cannot end early or carry input of its own. A leading ";"
// would make the script reader skip the line as a comment; TEXT reads "%%059" as that ";".
std::string SafeTextString(std::string_view value) {
  std::string text(value);
  for (char& c : text) {
    if (IsControl(c)) c = ' ';
  }
  if (!text.empty() && text[0] == ';') text.replace(0, 1, "%%059");
  return ValidUtf8(text);
}

// A layer or linetype name as one input that the prompt takes literally: a space or control
// character would end the input there, so each becomes an ideographic space (the full-width form
// of a space); a "(" or "!" at its start would have the CAD evaluate the rest as AutoLISP, and a
// "," splits the name lists of -LAYER and -LINETYPE, so each becomes its full-width form; an empty
// name (which would end -LAYER early and leave the lines after it to run as commands) is written
// as one ideographic space.
std::string SafeName(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c == ' ' || IsControl(c))
      out += "\u3000";
    else if (c == ',')
      out += "\uFF0C";
    else if (out.empty() && c == '(')
      out += "\uFF08";
    else if (out.empty() && c == '!')
      out += "\uFF01";
    else
      out.push_back(c);
  }
  if (out.empty()) out = "\u3000";
  return ValidUtf8(out);
}

// Writes the script one input per line.
class ScrOut {
 public:
  ScrOut(std::string& out, int decimals) : out_(out), decimals_(decimals) {}

  void Input(std::string_view input) {
    out_.append(input);
    out_.append("\r\n");
  }
  void Length(double value) { Input(PlainDecimal(value, decimals_)); }
  // A point in the direction `degrees` from `from`, so far off (10^11 units of the last decimal,
  // and no nearer than `from` is to the origin, where the sum would lose the offset) that the
  // written digits give the direction within 1e-11 radians.
  void Direction(const cad::Point& from, double degrees) {
    const double far = std::max(std::pow(10.0, 11 - decimals_), std::fabs(from.x) + std::fabs(from.y));
    const double radians = degrees * std::numbers::pi / 180;
    Point({from.x + far * std::cos(radians), from.y + far * std::sin(radians)});
  }
  // An absolute world point.
  void Point(const cad::Point& p) { Input(PlainDecimal(p.x, decimals_) + "," + PlainDecimal(p.y, decimals_)); }

 private:
  std::string& out_;
  int decimals_;
};

void WriteLinetypes(const std::vector<ScriptLayer>& layers, ScrOut& scr) {
  std::vector<std::string> names;
  std::unordered_set<std::string> seen;  // in upper case
  for (const ScriptLayer& layer : layers) {
    const std::string name = SafeName(layer.linetype);
    if (AsciiUpper(name) == "CONTINUOUS") continue;
    if (seen.insert(AsciiUpper(name)).second) names.push_back(name);
  }
  if (names.empty()) return;
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ",") + name;
  // Under EXPERT 3 a linetype already loaded is reloaded without a question, so the answers are
  // the same whether or not the drawing holds it. The default linetype file is the CAD's own.
  for (std::string_view input : {"_.SETVAR", "EXPERT", "3", "_.-LINETYPE", "_L"}) scr.Input(input);
  scr.Input(list);
  for (std::string_view input : {"", "", "_.SETVAR", "EXPERT", "0"}) scr.Input(input);
}

// How a script treats the layers it names.
enum class LayerForm {
  // The layer script: each layer made with its colour and linetype.
  Define,
  // A figure's script: each layer it draws on thawed and unlocked (a frozen layer cannot be made
  // current), then made, and given its colour and linetype; layer 0, which every drawing has,
  // keeps the user's. A plain script cannot ask whether a layer is there, so a layer of the
  // figure's name that the drawing holds takes the figure's colour and linetype too.
  DrawOn,
};

void WriteLayers(const std::vector<ScriptLayer>& layers, LayerForm form, ScrOut& scr) {
  scr.Input("_.-LAYER");
  for (const ScriptLayer& layer : layers) {
    const std::string name = SafeName(layer.name);
    if (form == LayerForm::DrawOn) {
      for (std::string_view state : {"_T", "_U"}) {
        scr.Input(state);
        scr.Input(name);
      }
    }
    scr.Input("_M");
    scr.Input(name);
    if (form == LayerForm::DrawOn && layer.name == "0") continue;
    scr.Input("_C");
    scr.Input(std::to_string(layer.color));
    scr.Input(name);
    scr.Input("_L");
    scr.Input(SafeName(layer.linetype));
    scr.Input(name);
  }
  scr.Input("");
}

// The text style every TEXT of the script uses: made (or remade) and current.
void WriteTextStyle(ScrOut& scr) {
  scr.Input("_.-STYLE");
  scr.Input(kTextStyle);
  scr.Input(kTextStyleFont);
  for (std::string_view input : {"0", "1", "0", "_N", "_N"}) scr.Input(input);
}

class ShapeWriter {
 public:
  ShapeWriter(ScrOut& scr, ScrDialect dialect) : scr_(scr), dialect_(dialect) {}

  void operator()(const cad::Line& line) {
    scr_.Input("_.LINE");
    scr_.Point(line.start);
    scr_.Point(line.end);
    scr_.Input("");
  }

  // By its centre, start point and a point on its end ray: no radius to round.
  void operator()(const cad::Arc& arc) {
    scr_.Input("_.ARC");
    scr_.Input("_C");
    scr_.Point(arc.center);
    scr_.Point(cad::ArcStartPoint(arc));
    scr_.Point(cad::ArcEndPoint(arc));
  }

  void operator()(const cad::Circle& circle) {
    scr_.Input("_.CIRCLE");
    scr_.Point(circle.center);
    scr_.Length(circle.radius);
  }

  // TEXT as the command line asks for it: the justification, its point or two points, the
  // height (not for Aligned), the rotation (not for Aligned or Fit) as a point in its direction
  // (which reads the same whatever the drawing's AUNITS, ANGBASE and ANGDIR), the string on its
  // own line.
  void operator()(const cad::Text& text) {
    const std::string value = SafeTextString(text.value);
    if (value.empty()) return;  // the CAD draws no text for an empty string
    const bool twoPoints = cad::IsTwoPointAlign(text.align);
    const std::string option = "_" + std::string(cad::TextAlignOf(text.align).option);
    scr_.Input("_.TEXT");
    if (dialect_ == ScrDialect::AutoCad) {
      scr_.Input("_J");
      scr_.Input(option);
    } else if (text.align != cad::TextAlign::Left) {
      const bool atFirstPrompt = !cad::TextAlignOf(text.align).longOption.empty();
      if (!atFirstPrompt) scr_.Input("_J");
      scr_.Input(option);
    }
    scr_.Point(text.point);
    if (twoPoints) scr_.Point(text.second);
    if (text.align != cad::TextAlign::Aligned) scr_.Length(text.height);
    if (!twoPoints) scr_.Direction(text.point, text.rotation);
    scr_.Input(value);
    if (dialect_ == ScrDialect::BricsCad) scr_.Input("");
  }

 private:
  ScrOut& scr_;
  ScrDialect dialect_;
};

}  // namespace

std::optional<ScrEncoding> ParseScrEncoding(std::string_view text) {
  const std::string upper = AsciiUpper(text);
  if (upper == "UTF-16") return ScrEncoding::Utf16;
  if (upper == "UTF-8") return ScrEncoding::Utf8;
  if (upper == "SHIFT-JIS") return ScrEncoding::ShiftJis;
  return std::nullopt;
}

std::optional<ScrDialect> ParseScrDialect(std::string_view text) {
  const std::string upper = AsciiUpper(text);
  if (upper == "AUTOCAD") return ScrDialect::AutoCad;
  if (upper == "BRICSCAD") return ScrDialect::BricsCad;
  return std::nullopt;
}

namespace {

// The entities of each layer in drawing order (one pass, however many layers there are), the
// layers that hold any, and whether any entity is a text.
struct LayersInUse {
  std::vector<std::vector<std::size_t>> onLayer;
  std::vector<std::size_t> used;
  std::vector<ScriptLayer> layers;
  bool hasText = false;
};

LayersInUse LayersInUseOf(const cad::Drawing& drawing) {
  LayersInUse in;
  in.onLayer.resize(drawing.layers().size());
  for (std::size_t e = 0; e < drawing.entities().size(); ++e) {
    const cad::Entity& entity = drawing.entities()[e];
    in.onLayer.at(entity.layer).push_back(e);
    in.hasText = in.hasText || std::holds_alternative<cad::Text>(entity.shape);
  }
  for (std::size_t index = 0; index < in.onLayer.size(); ++index) {
    if (in.onLayer[index].empty()) continue;
    in.used.push_back(index);
    const cad::Layer& layer = drawing.layers()[index];
    in.layers.push_back({layer.name, layer.color, layer.linetype});
  }
  return in;
}

// What the script sets before its entities: the dialect's comment, the world system without
// running snaps, and where there is anything to draw the settings, linetypes, layers and text
// style it is drawn with.
void WriteScriptStart(const LayersInUse& in, ScrDialect dialect, ScrOut& scr) {
  // The first line, a comment the script reader skips, names the dialect: a script run in the
  // other CAD types what follows its first text as text.
  scr.Input(dialect == ScrDialect::AutoCad ? kAutoCadScriptHeading : kBricsCadScriptHeading);
  for (std::string_view input : {"_.UCS", "_W", "_.-OSNAP", "_OFF"}) scr.Input(input);
  if (!in.used.empty()) {
    // New entities by their layers' colour and linetype, whatever the user had chosen; a text
    // string taken literally (TEXTEVAL, a setting of the session, not of the drawing).
    for (std::string_view input : {"_.SETVAR", "CECOLOR", "BYLAYER", "_.SETVAR", "CELTYPE", "BYLAYER"})
      scr.Input(input);
    if (in.hasText) {
      for (std::string_view input : {"_.SETVAR", "TEXTEVAL", "0"}) scr.Input(input);
    }
    WriteLinetypes(in.layers, scr);
    WriteLayers(in.layers, LayerForm::DrawOn, scr);
  }
  if (in.hasText) WriteTextStyle(scr);
}

}  // namespace

std::string ScrLines(const cad::Drawing& drawing, ScrDialect dialect) {
  const LayersInUse in = LayersInUseOf(drawing);
  std::string out;
  out.reserve(1024 + drawing.entities().size() * 80);
  ScrOut scr(out, DecimalsForDrawing(drawing));
  WriteScriptStart(in, dialect, scr);
  ShapeWriter shapes(scr, dialect);
  // Each entity at its figure's linetype scale (CELTSCALE, set before the first entity and where
  // it changes), which the CAD multiplies by its LTSCALE; 1 again at the end.
  const std::vector<double> scales = cad::EntityLinetypeScales(drawing);
  std::optional<double> celtscale;
  const auto useScale = [&](double scale) {
    if (celtscale == scale) return;
    for (std::string_view input : {"_.SETVAR", "CELTSCALE"}) scr.Input(input);
    scr.Input(PlainDecimal(scale, 9));
    celtscale = scale;
  };
  for (std::size_t index : in.used) {
    scr.Input("_.-LAYER");
    scr.Input("_S");
    scr.Input(SafeName(drawing.layers().at(index).name));
    scr.Input("");
    for (std::size_t e : in.onLayer[index]) {
      useScale(scales[e]);
      std::visit(shapes, drawing.entities()[e].shape);
    }
  }
  if (celtscale) useScale(1);
  std::string snaps;
  for (const std::string& mode : cad::StandardSnaps()) snaps += (snaps.empty() ? "_" : ",_") + mode;
  scr.Input("_.-OSNAP");
  scr.Input(snaps);
  return out;
}

std::string EncodeScript(std::string_view utf8, ScrEncoding encoding) {
  switch (encoding) {
    case ScrEncoding::Utf16: return Utf16LeWithBom(utf8);
    case ScrEncoding::Utf8: return "\xEF\xBB\xBF" + ValidUtf8(utf8);
    case ScrEncoding::ShiftJis: return ShiftJisText(utf8);
  }
  return std::string(utf8);
}

std::string ScrText(const cad::Drawing& drawing, ScrEncoding encoding, ScrDialect dialect) {
  return EncodeScript(ScrLines(drawing, dialect), encoding);
}

std::string LayerScriptLines(const std::vector<ScriptLayer>& layers) {
  std::string out;
  ScrOut scr(out, 0);
  WriteLinetypes(layers, scr);
  WriteLayers(layers, LayerForm::Define, scr);
  for (std::string_view input : {"_.-LAYER", "_S", "0", ""}) scr.Input(input);
  return out;
}

}  // namespace kobaru
