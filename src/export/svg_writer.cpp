#include "export/svg_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "cad/aci_color.h"
#include "cad/cad_geometry.h"
#include "cad/extents.h"
#include "cad/linetype_scale.h"
#include "cad/text_align.h"
#include "export/paper_pens.h"
#include "export/shortest_decimal.h"
#include "export/text_encoding.h"

namespace kobaru {
namespace {

using cad::Drawing;

// The colour of an AutoCAD Color Index on the CAD's black ground, as "#rrggbb".
std::string ColorOf(int index) {
  const unsigned rgb = cad::AciRgb(index);
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%06X", rgb);
  return buffer;
}

class SvgOut {
 public:
  explicit SvgOut(std::string& out) : out_(out) {}
  SvgOut& operator<<(std::string_view text) {
    out_.append(text);
    return *this;
  }
  SvgOut& operator<<(double value) {
    if (value == 0 || !std::isfinite(value)) value = 0;
    char buffer[kShortestDecimalRoom];
    // Six decimals are far below what a picture shows, and keep the file small.
    // (A value so large that the rounding would overflow has no decimals to lose.)
    double rounded = value;
    if (std::fabs(value) < 1e300) {
      const double millionths = std::round(value * 1e6);
      if (std::fabs(millionths) < 1e15) {
        // The rounded value is the double nearest to a decimal of at most 15 digits.
        out_.append(buffer, WriteShortestDecimalOf(buffer, static_cast<std::int64_t>(millionths), 6));
        return *this;
      }
      rounded = millionths / 1e6;
    }
    out_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, rounded == 0 ? 0.0 : rounded).ptr);
    return *this;
  }
  // A point of the drawing in picture coordinates (y downwards).
  SvgOut& At(std::string_view x, std::string_view y, const cad::Point& p) {
    return *this << " " << x << "=\"" << p.x << "\" " << y << "=\"" << -p.y << "\"";
  }

 private:
  std::string& out_;
};

// A character XML 1.0 allows in a document (tab, line ends and the rest of Unicode but the
// other C0 controls, DEL, surrogates, U+FFFE and U+FFFF).
bool XmlAllows(char32_t code) {
  if (code == 0x9 || code == 0xA || code == 0xD) return true;
  if (code < 0x20 || code == 0x7F) return false;
  return (code < 0xD800 || code > 0xDFFF) && code != 0xFFFE && code != 0xFFFF && code <= 0x10FFFF;
}

// A text as XML character data or attribute value: the markup characters escaped, every
// character XML forbids (and every broken UTF-8 sequence) replaced by U+FFFD.
std::string Escaped(std::string_view text) {
  // Printable ASCII without markup characters stands as it is.
  if (std::all_of(text.begin(), text.end(),
                  [](char c) { return c >= 0x20 && c <= 0x7E && c != '&' && c != '<' && c != '>' && c != '"'; })) {
    return std::string(text);
  }
  std::string out;
  ForEachUtf8Char(ValidUtf8(text), [&](const Utf8Char& c, std::string_view bytes) {
    const char32_t code = c.code;
    switch (code) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default:
        if (!XmlAllows(code) || code == 0x9 || code == 0xA || code == 0xD)
          out += "\xEF\xBF\xBD";
        else
          out.append(bytes);
    }
  });
  return out;
}

// A dash pattern at a linetype scale, as stroke-dasharray: dots as short dashes.
std::string DashArray(const cad::Linetype& linetype, double scale, double stroke) {
  std::string text;
  SvgOut out(text);
  for (std::size_t i = 0; i < linetype.pattern.size(); ++i) {
    const double length = linetype.pattern[i];
    out << (i ? " " : "") << (length == 0 ? stroke / 10 : std::fabs(length) * scale);
  }
  return text;
}

// A shape; `extra` holds attributes of its own (a dash pattern of another scale).
void WriteShape(SvgOut& out, const cad::Shape& shape, std::string_view extra = {}) {
  if (auto* line = std::get_if<cad::Line>(&shape)) {
    out << "<line";
    out.At("x1", "y1", line->start).At("x2", "y2", line->end) << extra << "/>\n";
  } else if (auto* arc = std::get_if<cad::Arc>(&shape)) {
    const cad::Point a = cad::ArcStartPoint(*arc), b = cad::ArcEndPoint(*arc);
    double sweep = cad::NormalizedDegrees(arc->endAngle) - cad::NormalizedDegrees(arc->startAngle);
    if (sweep <= 0) sweep += 360;
    // Counter-clockwise in the drawing is the negative-angle direction of the picture.
    out << "<path d=\"M" << a.x << "," << -a.y << " A" << arc->radius << "," << arc->radius << " 0 "
        << (sweep > 180 ? "1" : "0") << " 0 " << b.x << "," << -b.y << "\"" << extra << "/>\n";
  } else if (auto* circle = std::get_if<cad::Circle>(&shape)) {
    out << "<circle";
    out.At("cx", "cy", circle->center) << " r=\"" << circle->radius << "\"" << extra << "/>\n";
  } else if (auto* text = std::get_if<cad::Text>(&shape)) {
    const double share = cad::TextShareBefore(text->align);
    const bool spread = cad::IsTwoPointAlign(text->align);
    const cad::Point rise = cad::ToWorldVector(0, cad::TextBaselineRise(text->align, text->height), text->rotation);
    const cad::Point anchor{text->point.x + rise.x, text->point.y + rise.y};
    out << "<text";
    out.At("x", "y", anchor) << " font-size=\"" << text->height * 1.25 << "\"";
    if (share == 0.5) out << " text-anchor=\"middle\"";
    if (share == 1) out << " text-anchor=\"end\"";
    if (spread) out << " textLength=\"" << cad::TextWidth(*text) << "\" lengthAdjust=\"spacingAndGlyphs\"";
    if (text->rotation != 0)
      out << " transform=\"rotate(" << -text->rotation << " " << anchor.x << " " << -anchor.y << ")\"";
    out << ">" << Escaped(text->value) << "</text>\n";
  }
}

// How lines are stroked: their width, the dash scale of the layers' patterns, and each entity's
// own linetype scale.
struct Strokes {
  double width = 0;       // of every layer, without a paper scale
  double paperScale = 0;  // each layer's paper width times this, when not 0
  double dashScale = 1;
  const std::vector<double>& scales;
};

// The layer's entities in drawing order; each run of texts stands in a group that fills them with
// the layer's colour.
void WriteLayerEntities(SvgOut& out, const Drawing& drawing, const std::vector<std::size_t>& onLayer,
                        const cad::Linetype* linetype, const std::string& color, const Strokes& strokes) {
  bool textStyle = false;
  for (std::size_t e : onLayer) {
    const cad::Entity& entity = drawing.entities()[e];
    const bool isText = std::holds_alternative<cad::Text>(entity.shape);
    if (!textStyle && isText) {
      out << "<g fill=\"" << color << "\" stroke=\"none\" stroke-dasharray=\"none\" xml:space=\"preserve\" "
          << "font-family=\"IPAGothic, 'MS Gothic', sans-serif\">\n";
      textStyle = true;
    }
    if (textStyle && !isText) {
      out << "</g>\n";
      textStyle = false;
    }
    const bool ownDashes = linetype != nullptr && strokes.scales[e] != strokes.dashScale;
    WriteShape(out, entity.shape,
               ownDashes ? " stroke-dasharray=\"" + DashArray(*linetype, strokes.scales[e], strokes.width) + "\""
                         : std::string());
  }
  if (textStyle) out << "</g>\n";
}

// One layer as a group: its name, colour and dash pattern, then its entities (`onLayer`, their
// indices in drawing order).
void WriteLayer(SvgOut& out, const Drawing& drawing, std::size_t index, const std::vector<std::size_t>& onLayer,
                const Strokes& strokes) {
  const cad::Layer& layer = drawing.layers()[index];
  const std::string color = ColorOf(layer.color);
  Strokes own = strokes;
  if (strokes.paperScale > 0) own.width = PaperPenMm(drawing, layer) * strokes.paperScale;
  out << "<g id=\"layer" << std::to_string(index) << "\" data-layer=\"" << Escaped(layer.name) << "\" stroke=\""
      << color << "\" fill=\"none\" stroke-width=\"" << own.width << "\" stroke-linecap=\"round\"";
  const cad::Linetype* linetype = drawing.FindLinetype(layer.linetype);
  if (linetype != nullptr && linetype->pattern.empty()) linetype = nullptr;
  if (linetype != nullptr) {
    out << " stroke-dasharray=\"" << DashArray(*linetype, own.dashScale, own.width) << "\"";
  }
  out << ">\n<title>" << Escaped(layer.name) << "</title>\n";
  WriteLayerEntities(out, drawing, onLayer, linetype, color, own);
  out << "</g>\n";
}

}  // namespace

std::string SvgText(const Drawing& drawing, double paperScale) {
  cad::Extents extents = cad::DrawingExtents(drawing);
  if (extents.empty) extents.Add({0, 0});
  const double size = std::max({extents.max.x - extents.min.x, extents.max.y - extents.min.y, 1.0});
  const double margin = size * 0.05;
  // Dashes at each figure's linetype scale, as the DXF gives them.
  const std::vector<double> scales = cad::EntityLinetypeScales(drawing);
  const Strokes strokes{
      .width = size / 600, .paperScale = paperScale, .dashScale = cad::CommonLinetypeScale(scales), .scales = scales};
  const double width = extents.max.x - extents.min.x + 2 * margin;
  const double height = extents.max.y - extents.min.y + 2 * margin;

  std::string text;
  text.reserve(1024 + drawing.entities().size() * 80);
  SvgOut out(text);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << extents.min.x - margin << " "
      << -extents.max.y - margin << " " << width << " " << height << "\" width=\"" << 800.0 << "\" height=\""
      << std::round(800.0 * height / width) << "\">\n"
      << "<rect x=\"" << extents.min.x - margin << "\" y=\"" << -extents.max.y - margin << "\" width=\"" << width
      << "\" height=\"" << height << "\" fill=\"#000000\"/>\n";
  // The entities of each layer, gathered in one pass however many layers there are.
  std::vector<std::vector<std::size_t>> onLayer(drawing.layers().size());
  for (std::size_t e = 0; e < drawing.entities().size(); ++e) onLayer.at(drawing.entities()[e].layer).push_back(e);
  for (std::size_t index = 0; index < onLayer.size(); ++index) {
    if (!onLayer[index].empty()) WriteLayer(out, drawing, index, onLayer[index], strokes);
  }
  out << "</svg>\n";
  return text;
}

}  // namespace kobaru
