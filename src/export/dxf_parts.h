#pragma once
// The DXF writers' pieces: table records and the entities of a drawing, written by Kobaru's
// writer and by the writer of a kept file alike.
#include <string>
#include <string_view>
#include <vector>

#include "cad/drawing.h"
#include "cad/extents.h"
#include "cad/text_align.h"
#include "export/dxf_out.h"
#include "export/text_style.h"

namespace kobaru {

// A LAYER record's flags (group 70): a file's other bits as they were, frozen (1) and locked (4)
// as the layer has them.
inline long LayerRecordFlags(const cad::Layer& layer, long was) {
  return (was & ~5L) | (layer.frozen ? 1L : 0L) | (layer.locked ? 4L : 0L);
}
// A LAYER record's colour (group 62): negative for a layer turned off.
inline long LayerRecordColor(const cad::Layer& layer) { return layer.off ? -layer.color : layer.color; }

// Writes records and entities through a DxfOut, layers named by their encoded names.
class DxfParts {
 public:
  DxfParts(DxfOut& out, const std::vector<std::string>& layerNames) : out_(out), layerNames_(layerNames) {}

  // The start of a table record: its type, handle, owner and subclasses, its name and flags.
  void Record(std::string_view type, unsigned long long handle, unsigned long long table, std::string_view subclass,
              std::string_view encodedName, int handleCode = 5, long flags = 0) {
    out_.Raw(0, type);
    out_.Owned(handle, table, handleCode);
    out_.Subclass("AcDbSymbolTableRecord");
    out_.Subclass(subclass);
    out_.Raw(2, encodedName);
    out_.Int(70, flags);
  }

  // A linetype's record: its name, description and dash pattern.
  void Linetype(unsigned long long handle, unsigned long long table, std::string_view name,
                std::string_view description, const std::vector<double>& pattern) {
    Record("LTYPE", handle, table, "AcDbLinetypeTableRecord", out_.Encode(name));
    out_.Text(3, description);
    out_.Int(72, 65);
    out_.Int(73, static_cast<long>(pattern.size()));
    double total = 0;
    for (double length : pattern) total += std::fabs(length);
    out_.Real(40, total);
    for (double length : pattern) {
      out_.Real(49, length);
      if (out_.modern()) out_.Int(74, 0);
    }
  }

  // A layer's record: its states (frozen and locked in its flags, off as a negative colour), its
  // colour and linetype.
  void Layer(unsigned long long handle, unsigned long long table, std::size_t index, const cad::Layer& layer) {
    Record("LAYER", handle, table, "AcDbLayerTableRecord", layerNames_[index], 5, LayerRecordFlags(layer, 0));
    out_.Int(62, LayerRecordColor(layer));
    out_.Text(6, LinetypeName(layer.linetype));
    if (out_.modern()) out_.Int(370, -3);
  }

  // A text style with no fixed height and a font that carries Japanese characters.
  void Style(unsigned long long handle, unsigned long long table, std::string_view name) {
    Record("STYLE", handle, table, "AcDbTextStyleTableRecord", name);
    out_.Real(40, 0);
    out_.Real(41, 1);
    out_.Real(50, 0);
    out_.Int(71, 0);
    out_.Real(42, 2.5);
    out_.Raw(3, out_.modern() ? kTextStyleFont : "txt");
    out_.Raw(4, out_.modern() ? "" : "extfont2.shx");
  }

  // The start of an entity: type, handle, owner and layer, and its linetype scale where it is
  // not 1 (R2018; R12 has none of its own).
  void EntityStart(std::string_view type, unsigned long long handle, unsigned long long owner, std::size_t layer,
                   double scale) {
    out_.Raw(0, type);
    out_.Owned(handle, owner);
    out_.Subclass("AcDbEntity");
    out_.Raw(8, layerNames_[layer]);
    if (out_.modern() && scale != 1) out_.Real(48, scale);
  }

  // What an arc shares with a circle: its centre and radius.
  void CircleBody(const cad::Point& center, double radius) {
    out_.Subclass("AcDbCircle");
    out_.Point(10, center);
    out_.Real(40, radius);
  }

  void Entity(const cad::Entity& entity, unsigned long long handle, unsigned long long owner, double scale) {
    if (auto* line = std::get_if<cad::Line>(&entity.shape)) {
      EntityStart("LINE", handle, owner, entity.layer, scale);
      out_.Subclass("AcDbLine");
      out_.Point(10, line->start);
      out_.Point(11, line->end);
    } else if (auto* arc = std::get_if<cad::Arc>(&entity.shape)) {
      EntityStart("ARC", handle, owner, entity.layer, scale);
      CircleBody(arc->center, arc->radius);
      out_.Subclass("AcDbArc");
      out_.Real(50, arc->startAngle);
      out_.Real(51, arc->endAngle);
    } else if (auto* circle = std::get_if<cad::Circle>(&entity.shape)) {
      EntityStart("CIRCLE", handle, owner, entity.layer, scale);
      CircleBody(circle->center, circle->radius);
    } else if (auto* text = std::get_if<cad::Text>(&entity.shape)) {
      EntityStart("TEXT", handle, owner, entity.layer, scale);
      const int vertical = TextBody(*text, text->value);
      out_.Subclass("AcDbText");
      if (vertical != 0) out_.Int(73, vertical);
    }
  }

  // What TEXT, ATTDEF and ATTRIB share: the text's points, height, value, rotation, style and
  // horizontal justification. Returns the vertical justification, which each writes itself.
  int TextBody(const cad::Text& text, std::string_view value) {
    const cad::TextAlignRow& alignment = cad::TextAlignOf(text.align);
    const bool justified = alignment.dxfHorizontal != 0 || alignment.dxfVertical != 0;
    out_.Subclass("AcDbText");
    // A justified text's first point is where its baseline starts, estimated from its width,
    // for readers that place text by that point alone; the second is the alignment point.
    double width = 0;
    const bool twoPoints = cad::IsTwoPointAlign(text.align);
    out_.Point(10, justified && !twoPoints ? cad::TextBaselineStart(text, width) : text.point);
    out_.Real(40, text.height);
    out_.Text(1, value);
    if (text.rotation != 0) out_.Real(50, text.rotation);
    out_.Raw(7, kTextStyle);
    if (alignment.dxfHorizontal != 0) out_.Int(72, alignment.dxfHorizontal);
    if (justified) out_.Point(11, text.second);
    return alignment.dxfVertical;
  }

 private:
  DxfOut& out_;
  const std::vector<std::string>& layerNames_;
};

}  // namespace kobaru
