// The LISP file read back by a small reader of its entmake lists, against the DXF's entities.
#include "export/lsp_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "cad/cad_geometry.h"
#include "cad/embedded_cad_link.h"
#include "cad/figure_run.h"
#include "cad/text_align.h"
#include "export/dxf_read.h"
#include "export/dxf_writer.h"
#include "export/figure_drawing.h"
#include "export/script_checks.h"
#include "export/text_encoding.h"

namespace kobaru {
namespace {

// A LISP value: an atom (a string when `quoted`) or a list.
struct Node {
  bool list = false;
  bool quoted = false;
  std::string atom;
  std::vector<Node> items;
};

// Reads every form of a LISP text: lists, strings with "\" escapes, atoms, the quote "'" (kept
// out of the tree) and ";" comments to the line end. Throws on an unbalanced text.
class LispReader {
 public:
  explicit LispReader(std::string_view text) : text_(text) {}

  std::vector<Node> ReadAll() {
    std::vector<Node> forms;
    while (SkipSpace()) forms.push_back(Read());
    return forms;
  }

 private:
  bool SkipSpace() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == ';') {
        while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
      } else if (c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '\'') {
        ++pos_;
      } else {
        return true;
      }
    }
    return false;
  }

  Node Read() {
    Node node;
    const char c = text_[pos_];
    if (c == '(') {
      ++pos_;
      node.list = true;
      while (true) {
        if (!SkipSpace()) throw std::runtime_error("unclosed list");
        if (text_[pos_] == ')') {
          ++pos_;
          return node;
        }
        node.items.push_back(Read());
      }
    }
    if (c == ')') throw std::runtime_error("unexpected )");
    if (c == '"') {
      node.quoted = true;
      for (++pos_; pos_ < text_.size() && text_[pos_] != '"'; ++pos_) {
        if (text_[pos_] == '\\') ++pos_;
        node.atom.push_back(text_.at(pos_));
      }
      if (pos_ >= text_.size()) throw std::runtime_error("unclosed string");
      ++pos_;
      return node;
    }
    while (pos_ < text_.size() && std::string_view(" \r\n\t()\"").find(text_[pos_]) == std::string_view::npos) {
      node.atom.push_back(text_[pos_++]);
    }
    return node;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// Every list handed to entmake, in the order the file makes them.
void CollectEntmakes(const Node& node, std::vector<const Node*>& made) {
  if (!node.list) return;
  if (node.items.size() == 2 && !node.items[0].list && node.items[0].atom == "entmake") {
    made.push_back(&node.items[1]);
    return;
  }
  for (const Node& item : node.items) CollectEntmakes(item, made);
}

// The value of a group in an entity list: the atom of a dotted pair, or a point's coordinates.
struct Groups {
  const Node& list;
  const Node* Find(int code) const {
    for (const Node& pair : list.items) {
      if (pair.list && !pair.items.empty() && pair.items[0].atom == std::to_string(code)) return &pair;
    }
    return nullptr;
  }
  std::string Text(int code) const {
    const Node* pair = Find(code);
    return pair != nullptr && pair->items.size() == 3 ? pair->items[2].atom : "";
  }
  double Real(int code) const { return std::stod(Text(code).empty() ? "0" : Text(code)); }
  double Degrees(int code) const { return cad::NormalizedDegrees(Real(code) * 180 / std::numbers::pi); }
  cad::Point Point(int code) const {
    const Node* pair = Find(code);
    if (pair == nullptr || pair->items.size() != 4) return {};
    return {std::stod(pair->items[1].atom), std::stod(pair->items[2].atom)};
  }
};

std::optional<cad::Shape> ShapeOf(const Groups& g) {
  const std::string type = g.Text(0);
  if (type == "LINE") return cad::Line{g.Point(10), g.Point(11)};
  if (type == "ARC") return cad::Arc{g.Point(10), g.Real(40), g.Degrees(50), g.Degrees(51)};
  if (type == "CIRCLE") return cad::Circle{g.Point(10), g.Real(40)};
  if (type == "TEXT" || type == "ATTRIB") {
    cad::Text t;
    t.align = test::AlignFromDxf(std::stoi(g.Text(72)), std::stoi(g.Text(type == "TEXT" ? 73 : 74)));
    const bool justified = t.align != cad::TextAlign::Left;
    t.point = justified && !cad::IsTwoPointAlign(t.align) ? g.Point(11) : g.Point(10);
    t.second = justified ? g.Point(11) : t.point;
    t.height = g.Real(40);
    t.rotation = g.Degrees(50);
    t.value = g.Text(1);
    return t;
  }
  return std::nullopt;
}

// The drawing a LISP file makes: its layers (name, colour, linetype) and entities, blocks
// inserted as their entities turned and moved into place, with their visible attributes.
cad::Drawing DrawingOfLisp(const std::string& text) {
  const std::vector<Node> forms = LispReader(text).ReadAll();
  std::vector<const Node*> made;
  for (const Node& form : forms) CollectEntmakes(form, made);
  cad::Drawing drawing;
  std::map<std::string, std::vector<cad::Entity>> blocks;
  std::string defining;
  for (const Node* list : made) {
    const Groups g{*list};
    const std::string type = g.Text(0);
    if (type == "LAYER") {
      cad::Layer& layer = drawing.layer(drawing.LayerIndex(g.Text(2)));
      layer.color = std::stoi(g.Text(62));
      layer.linetype = g.Text(6);
    } else if (type == "BLOCK") {
      defining = g.Text(2);
      blocks[defining];
    } else if (type == "ENDBLK") {
      defining.clear();
    } else if (type == "INSERT") {
      const cad::Point base = g.Point(10);
      const double turn = g.Degrees(50);
      for (cad::Entity entity : blocks.at(g.Text(2))) {
        std::visit(
            [&](auto& s) {
              using S = std::decay_t<decltype(s)>;
              auto place = [&](cad::Point& p) {
                const cad::Point v = cad::ToWorldVector(p.x, p.y, turn);
                p = {base.x + v.x, base.y + v.y};
              };
              if constexpr (std::is_same_v<S, cad::Line>) place(s.start), place(s.end);
              if constexpr (std::is_same_v<S, cad::Arc>) {
                place(s.center);
                s.startAngle = cad::NormalizedDegrees(s.startAngle + turn);
                s.endAngle = cad::NormalizedDegrees(s.endAngle + turn);
              }
              if constexpr (std::is_same_v<S, cad::Circle>) place(s.center);
              if constexpr (std::is_same_v<S, cad::Text>) {
                place(s.point), place(s.second);
                s.rotation = cad::NormalizedDegrees(s.rotation + turn);
              }
            },
            entity.shape);
        drawing.Add(entity);
      }
    } else if (type == "ATTDEF" || (type == "ATTRIB" && g.Text(70) == "1")) {
      // A definition shows nothing; an invisible attribute neither. A visible ATTRIB is the
      // label's text where the INSERT puts it.
    } else if (auto shape = ShapeOf(g)) {
      const cad::Entity entity{drawing.LayerIndex(g.Text(8)), *shape};
      if (defining.empty())
        drawing.Add(entity);
      else
        blocks[defining].push_back(entity);
    }
  }
  return drawing;
}

// Every figure, with its defaults, each option on its own and its designated layers, turned
// and away from the origin: its LISP file, loose or with blocks, makes exactly the DXF's
// entities, and its layers as the drawing has them.
TEST(LspWriter, EveryFigureParsesBackToTheEntitiesOfItsDxf) {
  for (const FigureRef& figure : AllFigures()) {
    std::vector<cad::test::Sets> variants = cad::test::OptionVariants(*figure.dialog);
    variants.push_back({{LayerChoiceControl(*figure.dialog), "1"}});
    if (!AngleControl(*figure.dialog).empty()) variants.push_back({{AngleControl(*figure.dialog), "30"}});
    for (const cad::test::Sets& sets : variants) {
      FieldTexts fields = DefaultFieldTexts(*figure.dialog);
      for (const auto& [control, text] : sets) fields.Set(control, text);
      const cad::FigureDrawing drawn =
          cad::DrawFigureOnNewDrawing(*figure.dialog, figure.index, fields, {1234.5, -678.25});
      const auto dxf = test::ReadDxf(DxfText(drawn.drawing), false).entities;
      for (bool blocks : {false, true}) {
        SCOPED_TRACE(figure.figure().slug + " " + cad::test::Describe(sets) + (blocks ? " blocks" : ""));
        const std::string text = cad::ScriptFileText(LspText(drawn.drawing, ScrEncoding::Utf8, blocks));
        const cad::Drawing made = DrawingOfLisp(text);
        EXPECT_TRUE(test::SameEntities(made, dxf, 1e-9 * 10000));
        for (const cad::Layer& layer : made.layers()) {
          if (layer.name == "0" && made.entities().empty()) continue;
          const cad::Layer* original = drawn.drawing.FindLayer(layer.name);
          ASSERT_NE(original, nullptr) << layer.name;
          EXPECT_EQ(layer.color, original->color) << layer.name;
        }
      }
    }
  }
}

// The tables only where the drawing lacks them, CECOLOR and CELTYPE BYLAYER around the entities
// and put back after, strings escaped.
TEST(LspWriter, WritesTheTablesOnlyWhereMissingAndStringsEscaped) {
  cad::Drawing drawing;
  drawing.Add({drawing.LayerIndex("A"), cad::Text{{1, 2}, {1, 2}, 2.5, 90, cad::TextAlign::Left, "a\"b\\c\td"}});
  drawing.Add({drawing.LayerIndex("A"), cad::Arc{{0, 0}, 10, 90, 180}});
  EXPECT_EQ(
      LspLines(drawing),
      ";; Kobaru drawing: load it into the open drawing with (load \"FILE\") or APPLOAD.\r\n"
      "(if (not (tblsearch \"LAYER\" \"A\")) (entmake '((0 . \"LAYER\") (100 . \"AcDbSymbolTableRecord\") "
      "(100 . \"AcDbLayerTableRecord\") (2 . \"A\") (70 . 0) (62 . 7) (6 . \"Continuous\"))))\r\n"
      "(if (not (tblsearch \"STYLE\" \"KOBARU\")) (entmake '((0 . \"STYLE\") (100 . \"AcDbSymbolTableRecord\") "
      "(100 . \"AcDbTextStyleTableRecord\") (2 . \"KOBARU\") (70 . 0) (40 . 0.0) (41 . 1.0) (50 . 0.0) (71 . 0) "
      "(42 . 2.5) (3 . \"msgothic.ttc\") (4 . \"\"))))\r\n"
      "(setq kobaru-settings (mapcar 'getvar '(\"CECOLOR\" \"CELTYPE\")))\r\n"
      "(setvar \"CECOLOR\" \"BYLAYER\") (setvar \"CELTYPE\" \"BYLAYER\")\r\n"
      "(entmake '((0 . \"TEXT\") (8 . \"A\") (7 . \"KOBARU\") (10 1.0 2.0 0.0) (40 . 2.5) (1 . \"a\\\"b\\\\c d\") "
      "(50 . 1.570796326795) (72 . 0) (73 . 0)))\r\n"
      "(entmake '((0 . \"ARC\") (8 . \"A\") (10 0.0 0.0 0.0) (40 . 10.0) (50 . 1.570796326795) "
      "(51 . 3.14159265359)))\r\n"
      "(mapcar 'setvar '(\"CECOLOR\" \"CELTYPE\") kobaru-settings)\r\n"
      "(princ)\r\n");
  EXPECT_EQ(LspText(drawing), "\xEF\xBB\xBF" + LspLines(drawing));
}

}  // namespace
}  // namespace kobaru
