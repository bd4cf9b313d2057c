#include "export/lsp_writer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_set>

#include "cad/cad_geometry.h"
#include "cad/extents.h"
#include "cad/linetype_scale.h"
#include "cad/text_align.h"
#include "core/ascii_case.h"
#include "core/utf8.h"
#include "export/figure_attributes.h"
#include "export/figure_blocks.h"
#include "export/plain_number.h"
#include "export/text_encoding.h"

namespace kobaru {
namespace {

// A LISP string: valid UTF-8, control characters as spaces, "\" and the quote escaped. Built in
// one pass over the text: a byte that is not UTF-8 stands as the character ValidUtf8 gives it.
std::string Quoted(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out.push_back('"');
  ForEachUtf8Char(text, [&](const Utf8Char& c, std::string_view bytes) {
    if (!c.valid) return AppendUtf8(out, c.code);
    if (bytes.size() > 1) return void(out.append(bytes));
    const char b = bytes[0];
    if (b == '\\' || b == '"') out.push_back('\\');
    out.push_back(c.code < 0x20 || c.code == 0x7F ? ' ' : b);
  });
  out.push_back('"');
  return out;
}

class LspOut {
 public:
  LspOut(std::string& out, int decimals) : out_(out), decimals_(decimals) {}

  // A real: plain decimals with a point, so that LISP reads a real and not an integer.
  std::string Real(double value, int decimals) const {
    std::string text = PlainDecimal(value, decimals);
    if (text.find('.') == std::string::npos) text += ".0";
    return text;
  }
  std::string Length(double value) const { return Real(value, decimals_); }
  std::string Radians(double degrees) const { return Real(degrees * std::numbers::pi / 180, 12); }
  std::string Point(int code, const cad::Point& p) const {
    return "(" + std::to_string(code) + " " + Length(p.x) + " " + Length(p.y) + " 0.0)";
  }
  static std::string Pair(int code, const std::string& value) {
    return "(" + std::to_string(code) + " . " + value + ")";
  }

  void Line(const std::string& text) {
    out_ += text;
    out_ += "\r\n";
  }
  // (entmake '(GROUPS…)), or only where the named table record is missing.
  void Make(const std::string& groups, std::string_view table = {}, std::string_view name = {}) {
    const std::string make = "(entmake '(" + groups + "))";
    if (table.empty()) return Line(make);
    Line("(if (not (tblsearch " + Quoted(table) + " " + Quoted(name) + ")) " + make + ")");
  }

 private:
  std::string& out_;
  int decimals_;
};

std::string TableRecord(std::string_view type, std::string_view subclass, std::string_view name) {
  return LspOut::Pair(0, Quoted(type)) + " (100 . \"AcDbSymbolTableRecord\") " + LspOut::Pair(100, Quoted(subclass)) +
         " " + LspOut::Pair(2, Quoted(name)) + " (70 . 0)";
}

// The layer and linetype scale of an entity.
std::string CommonGroups(const std::string& layer, double scale, const LspOut& lsp) {
  return LspOut::Pair(8, Quoted(layer)) + (scale != 1 ? " " + LspOut::Pair(48, lsp.Real(scale, 9)) : "");
}

// The groups of a TEXT, ATTDEF or ATTRIB (of the text, showing `value`); the vertical
// justification under `verticalCode` (73 for TEXT, 74 for the attributes).
std::string TextGroups(std::string_view type, const std::string& common, const cad::Text& text, std::string_view value,
                       int verticalCode, const LspOut& lsp) {
  const cad::TextAlignRow& row = cad::TextAlignOf(text.align);
  double width = 0;
  const bool justified = text.align != cad::TextAlign::Left;
  const cad::Point first =
      justified && !cad::IsTwoPointAlign(text.align) ? cad::TextBaselineStart(text, width) : text.point;
  std::string groups = LspOut::Pair(0, Quoted(type)) + " " + common + " " + LspOut::Pair(7, Quoted(kTextStyle)) + " " +
                       lsp.Point(10, first) + " " + LspOut::Pair(40, lsp.Length(text.height)) + " " +
                       LspOut::Pair(1, Quoted(value)) + " " + LspOut::Pair(50, lsp.Radians(text.rotation)) + " " +
                       LspOut::Pair(72, std::to_string(row.dxfHorizontal)) + " " +
                       LspOut::Pair(verticalCode, std::to_string(row.dxfVertical));
  if (justified) groups += " " + lsp.Point(11, text.second);
  return groups;
}

// The groups of an attribute definition (its value empty) or an attribute.
std::string AttributeGroups(bool definition, const std::string& common, const cad::Text& text, const std::string& tag,
                            bool invisible, std::string_view value, const LspOut& lsp) {
  return TextGroups(definition ? "ATTDEF" : "ATTRIB", common, text, value, 74, lsp) +
         (definition ? " " + LspOut::Pair(3, Quoted(tag)) : "") + " " + LspOut::Pair(2, Quoted(tag)) + " " +
         LspOut::Pair(70, invisible ? "1" : "0");
}

// The groups of one entity (without the parentheses around them).
std::string EntityGroups(const cad::Entity& entity, const cad::Drawing& drawing, double scale, const LspOut& lsp) {
  const std::string common = CommonGroups(drawing.layers().at(entity.layer).name, scale, lsp);
  if (auto* line = std::get_if<cad::Line>(&entity.shape)) {
    return "(0 . \"LINE\") " + common + " " + lsp.Point(10, line->start) + " " + lsp.Point(11, line->end);
  }
  if (auto* arc = std::get_if<cad::Arc>(&entity.shape)) {
    return "(0 . \"ARC\") " + common + " " + lsp.Point(10, arc->center) + " " +
           LspOut::Pair(40, lsp.Length(arc->radius)) + " " + LspOut::Pair(50, lsp.Radians(arc->startAngle)) + " " +
           LspOut::Pair(51, lsp.Radians(arc->endAngle));
  }
  if (auto* circle = std::get_if<cad::Circle>(&entity.shape)) {
    return "(0 . \"CIRCLE\") " + common + " " + lsp.Point(10, circle->center) + " " +
           LspOut::Pair(40, lsp.Length(circle->radius));
  }
  const cad::Text& text = std::get<cad::Text>(entity.shape);
  return TextGroups("TEXT", common, text, text.value, 73, lsp);
}

// The linetype of every layer in use that has a dash pattern, each made once.
void MakeLinetypes(const cad::Drawing& drawing, const std::vector<bool>& used, LspOut& lsp) {
  std::unordered_set<const cad::Linetype*> made;
  for (std::size_t index = 0; index < used.size(); ++index) {
    if (!used[index]) continue;
    const cad::Linetype* linetype = drawing.FindLinetype(drawing.layers()[index].linetype);
    if (linetype == nullptr || linetype->pattern.empty()) continue;
    if (!made.insert(linetype).second) continue;
    double total = 0;
    for (double length : linetype->pattern) total += std::fabs(length);
    std::string groups = TableRecord("LTYPE", "AcDbLinetypeTableRecord", linetype->name) + " " +
                         LspOut::Pair(3, Quoted(linetype->description)) + " (72 . 65) " +
                         LspOut::Pair(73, std::to_string(linetype->pattern.size())) + " " +
                         LspOut::Pair(40, lsp.Real(total, 9));
    for (double length : linetype->pattern) groups += " " + LspOut::Pair(49, lsp.Real(length, 9)) + " (74 . 0)";
    lsp.Make(groups, "LTYPE", linetype->name);
  }
}

// Every layer in use, with its colour and linetype.
void MakeLayers(const cad::Drawing& drawing, const std::vector<bool>& used, LspOut& lsp) {
  for (std::size_t index = 0; index < used.size(); ++index) {
    if (!used[index]) continue;
    const cad::Layer& layer = drawing.layers()[index];
    const std::string linetype = AsciiUpper(layer.linetype) == "CONTINUOUS" ? "Continuous" : layer.linetype;
    lsp.Make(TableRecord("LAYER", "AcDbLayerTableRecord", layer.name) + " " +
                 LspOut::Pair(62, std::to_string(layer.color)) + " " + LspOut::Pair(6, Quoted(linetype)),
             "LAYER", layer.name);
  }
}

// The text style that the drawing's texts use.
void MakeTextStyle(LspOut& lsp) {
  lsp.Make(TableRecord("STYLE", "AcDbTextStyleTableRecord", kTextStyle) +
               " (40 . 0.0) (41 . 1.0) (50 . 0.0) (71 . 0) (42 . 2.5) " + LspOut::Pair(3, Quoted(kTextStyleFont)) +
               " (4 . \"\")",
           "STYLE", kTextStyle);
}

// Each block of the plan, made only where the drawing has none of its name: its entities, a
// label's text as its attribute definition, then the invisible definitions.
void MakeBlocks(const cad::Drawing& drawing, const FigureBlocks& plan, LspOut& lsp) {
  for (const FigureBlock& block : plan.blocks) {
    bool attributes = !block.hiddenTags.empty();
    for (const std::string& tag : block.attributeTags) attributes = attributes || !tag.empty();
    lsp.Line("(if (not (tblsearch \"BLOCK\" " + Quoted(block.name) + ")) (progn");
    lsp.Make("(0 . \"BLOCK\") " + LspOut::Pair(2, Quoted(block.name)) + (attributes ? " (70 . 2)" : " (70 . 0)") +
             " (10 0.0 0.0 0.0)");
    for (std::size_t i = 0; i < block.entities.size(); ++i) {
      const cad::Entity& entity = block.entities[i];
      const auto* text = std::get_if<cad::Text>(&entity.shape);
      if (text != nullptr && !block.attributeTags[i].empty()) {
        const std::string common = CommonGroups(drawing.layers().at(entity.layer).name, block.scales[i], lsp);
        lsp.Make(AttributeGroups(true, common, *text, block.attributeTags[i], false, "", lsp));
      } else {
        lsp.Make(EntityGroups(entity, drawing, block.scales[i], lsp));
      }
    }
    for (const std::string& tag : block.hiddenTags) {
      lsp.Make(
          AttributeGroups(true, CommonGroups("0", 1, lsp), cad::HiddenAttributeText({}, 0, ""), tag, true, "", lsp));
    }
    lsp.Make("(0 . \"ENDBLK\")");
    lsp.Line("))");
  }
}

// The XDATA of a figure's INSERT: each invisible attribute's tag and value under KOBARU, the
// value in pieces that keep within the 255 bytes of an XDATA string.
std::string FigureXdata(const cad::Placement& placement) {
  std::string data;
  for (const cad::PlacementAttribute& attribute : placement.attributes) {
    if (attribute.text) continue;
    data += " (1002 . \"{\") " + LspOut::Pair(1000, Quoted(attribute.tag));
    for (std::string_view piece : cad::XdataPieces(attribute.value)) data += " " + LspOut::Pair(1000, Quoted(piece));
    data += " (1002 . \"}\")";
  }
  return data.empty() ? data : " (-3 (" + Quoted(cad::kKobaruApplication) + data + "))";
}

// The attributes that follow a figure's INSERT: each shown one as its text in the drawing, each
// invisible one as a hidden text at the base point, then the SEQEND that closes them.
void MakePlacementAttributes(const cad::Drawing& drawing, const cad::Placement& placement, double rotation,
                             const std::vector<double>& scales, LspOut& lsp) {
  for (const cad::PlacementAttribute& attribute : placement.attributes) {
    const std::size_t entity = attribute.text ? placement.firstEntity + *attribute.text : drawing.entities().size();
    const auto* text =
        entity < drawing.entities().size() ? std::get_if<cad::Text>(&drawing.entities()[entity].shape) : nullptr;
    if (text != nullptr) {
      const std::string common = CommonGroups(drawing.LayerOf(drawing.entities()[entity]).name, scales[entity], lsp);
      lsp.Make(AttributeGroups(false, common, *text, attribute.tag, false, attribute.value, lsp));
    } else {
      lsp.Make(AttributeGroups(false, CommonGroups("0", 1, lsp), cad::HiddenAttributeText(placement.base, rotation, ""),
                               attribute.tag, true, attribute.value, lsp));
    }
  }
  lsp.Make("(0 . \"SEQEND\")");
}

// The INSERT of the placement numbered `at` with its block, its XDATA and its attributes.
void MakeFigureInsert(const cad::Drawing& drawing, const FigureBlocks& plan, std::size_t at,
                      const std::vector<double>& scales, LspOut& lsp) {
  const cad::Placement& placement = drawing.placements()[at];
  // No layer: entmake puts the INSERT on the drawing's current layer.
  const double rotation = cad::NormalizedDegrees(placement.rotation);
  lsp.Make("(0 . \"INSERT\") " + std::string(placement.attributes.empty() ? "" : "(66 . 1) ") +
           LspOut::Pair(2, Quoted(plan.blocks[plan.blockOfPlacement[at]].name)) + " " + lsp.Point(10, placement.base) +
           " " + LspOut::Pair(50, lsp.Radians(rotation)) + FigureXdata(placement));
  if (!placement.attributes.empty()) MakePlacementAttributes(drawing, placement, rotation, scales, lsp);
}

// The entities: each loose one itself, and one insert of its block per placement in a block.
void MakeEntities(const cad::Drawing& drawing, const FigureBlocks& plan, const std::vector<double>& scales,
                  LspOut& lsp) {
  for (std::size_t i = 0; i < drawing.entities().size(); ++i) {
    const std::size_t at = plan.atEntity.empty() ? FigureBlocks::kLoose : plan.atEntity[i];
    if (at == FigureBlocks::kLoose) {
      lsp.Make(EntityGroups(drawing.entities()[i], drawing, scales[i], lsp));
    } else if (at != FigureBlocks::kInBlock) {
      MakeFigureInsert(drawing, plan, at, scales, lsp);
    }
  }
}

// Appends the LISP file's lines to `out`: the text is written once, straight where it ends up.
void AppendLspLines(std::string& out, const cad::Drawing& drawing, bool blocks) {
  LspOut lsp(out, DecimalsForDrawing(drawing));
  lsp.Line(";; Kobaru drawing: load it into the open drawing with (load \"FILE\") or APPLOAD.");
  std::vector<bool> used(drawing.layers().size(), false);
  bool hasText = false;
  for (const cad::Entity& entity : drawing.entities()) {
    used[entity.layer] = true;
    hasText = hasText || std::holds_alternative<cad::Text>(entity.shape);
  }
  MakeLinetypes(drawing, used, lsp);
  MakeLayers(drawing, used, lsp);
  if (hasText) MakeTextStyle(lsp);

  const std::vector<double> scales = cad::EntityLinetypeScales(drawing);
  const FigureBlocks plan = blocks ? PlanFigureBlocks(drawing, scales) : FigureBlocks{};
  const bool xdata = std::any_of(drawing.placements().begin(), drawing.placements().end(), cad::HasHiddenAttributes);
  if (blocks && xdata) lsp.Line("(regapp " + Quoted(cad::kKobaruApplication) + ")");
  MakeBlocks(drawing, plan, lsp);
  // Entities by their layers' colour and linetype whatever the user's CECOLOR and CELTYPE (which
  // an entity made without its own may take), and those two put back after.
  const bool any = !drawing.entities().empty();
  if (any) {
    lsp.Line("(setq kobaru-settings (mapcar 'getvar '(\"CECOLOR\" \"CELTYPE\")))");
    lsp.Line("(setvar \"CECOLOR\" \"BYLAYER\") (setvar \"CELTYPE\" \"BYLAYER\")");
  }
  MakeEntities(drawing, plan, scales, lsp);
  if (any) lsp.Line("(mapcar 'setvar '(\"CECOLOR\" \"CELTYPE\") kobaru-settings)");
  lsp.Line("(princ)");
}

}  // namespace

std::string LspLines(const cad::Drawing& drawing, bool blocks) {
  std::string out;
  AppendLspLines(out, drawing, blocks);
  return out;
}

std::string LspText(const cad::Drawing& drawing, ScrEncoding encoding, bool blocks) {
  // Every string in the lines is valid UTF-8 (Quoted) and the rest is ASCII: in UTF-8 the lines
  // follow the byte order mark as they are; the other encodings convert them once.
  if (encoding != ScrEncoding::Utf8) return EncodeScript(LspLines(drawing, blocks), encoding);
  std::string out = "\xEF\xBB\xBF";
  AppendLspLines(out, drawing, blocks);
  return out;
}

}  // namespace kobaru
