// Attributes of figures written as blocks: a symbol's label is an attribute of one block shared
// by every label, a fitting's block names the fitting with invisible attributes and KOBARU
// XDATA, in DXF (both versions) and LISP; the DXF reader reads them back.
#include <gtest/gtest.h>

#include <map>

#include "cad/embedded_cad_link.h"
#include "export/dxf_read.h"
#include "export/dxf_reader.h"
#include "export/dxf_writer.h"
#include "export/figure_attributes.h"
#include "export/figure_drawing.h"
#include "export/lsp_writer.h"
#include "figures/registry.h"

namespace kobaru {
namespace {

// One figure drawn several times on one drawing, one DRAW for each set of texts, 1000 apart.
cad::Drawing DrawnTimes(const std::string& slug, const std::vector<std::map<std::string, std::string>>& draws) {
  const FigureRef figure = *FindFigure(slug);
  cad::Drawing drawing;
  cad::LoadLayerScript(drawing);
  for (std::size_t i = 0; i < draws.size(); ++i) {
    FieldTexts fields = DefaultFieldTexts(*figure.dialog);
    for (const auto& [control, text] : draws[i]) fields.Set(control, text);
    const cad::Point at{1000.0 * static_cast<double>(i), 0};
    cad::EmbeddedCadLink link(drawing, cad::FixedPoint(at));
    const std::size_t first = drawing.entities().size();
    EXPECT_TRUE(RunDraw(*figure.dialog, figure.index, fields, link).drawn);
    cad::RecordPlacement(drawing, *figure.dialog, figure.index, fields, at, first);
  }
  return drawing;
}

// What a DXF text holds of blocks and attributes: the names of the blocks defined (the spaces
// aside), the block each INSERT names, and each ATTRIB as TAG=VALUE, invisible ones marked "*".
struct BlocksSeen {
  std::vector<std::string> blocks;
  std::vector<std::string> inserts;
  std::vector<std::string> attributes;
};

BlocksSeen SeenIn(const std::string& dxf, bool r12) {
  BlocksSeen seen;
  std::string type, tag, value;
  int flags = 0;
  const auto text = [&](const std::string& raw) { return r12 ? test::FromShiftJis(raw) : raw; };
  const auto end = [&] {
    if (type == "ATTRIB") seen.attributes.push_back((flags & 1 ? "*" : "") + tag + "=" + value);
  };
  for (const test::DxfTag& t : test::ReadDxfTags(dxf)) {
    if (t.code == 0) {
      end();
      type = t.value, tag.clear(), value.clear(), flags = 0;
    } else if (t.code == 2 && type == "BLOCK" && t.value.rfind('*', 0) != 0) {
      seen.blocks.push_back(text(t.value));
    } else if (t.code == 2 && type == "INSERT") {
      seen.inserts.push_back(text(t.value));
    } else if (t.code == 2 && type == "ATTRIB") {
      tag = t.value;
    } else if (t.code == 1 && type == "ATTRIB") {
      value = text(t.value);
    } else if (t.code == 70 && type == "ATTRIB") {
      flags = std::stoi(t.value);
    }
  }
  return seen;
}

// A grid marker labelled X1 … X12: one block, twelve INSERTs of it, each with its label as the
// GRID attribute, in both DXF versions; the LISP file defines the block once and gives each
// INSERT its ATTRIB; read back, every placement has its label again.
TEST(FigureAttributes, TwelveGridLabelsMakeOneBlockAndTwelveInserts) {
  std::vector<std::map<std::string, std::string>> draws;
  std::vector<std::string> labels;
  for (int i = 1; i <= 12; ++i) {
    draws.push_back({{"Text1", "X" + std::to_string(i)}});
    labels.push_back("GRID=X" + std::to_string(i));
  }
  const cad::Drawing drawing = DrawnTimes("grid-marker", draws);
  for (const DxfVersion version : {DxfVersion::R2018, DxfVersion::R12}) {
    SCOPED_TRACE(version == DxfVersion::R12 ? "R12" : "R2018");
    const std::string dxf = DxfText(drawing, version, true);
    const BlocksSeen seen = SeenIn(dxf, version == DxfVersion::R12);
    ASSERT_EQ(seen.blocks.size(), 1u);
    EXPECT_EQ(seen.inserts, std::vector<std::string>(12, seen.blocks[0]));
    EXPECT_EQ(seen.attributes, labels);
    const DxfReadResult read = ReadDxf(dxf);
    ASSERT_TRUE(read.drawing.has_value()) << read.error;
    EXPECT_TRUE(read.skipped.empty());
    ASSERT_EQ(read.drawing->placements().size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
      EXPECT_EQ(read.drawing->placements()[i].attributes, drawing.placements()[i].attributes);
    }
    EXPECT_EQ(DxfText(*read.drawing, version, true), dxf);
  }
  const std::string lsp = LspLines(drawing, true);
  std::size_t blocks = 0, inserts = 0, attribs = 0;
  for (std::size_t at = 0; (at = lsp.find("(entmake '((0 . \"", at)) != std::string::npos; ++at) {
    const std::string type = lsp.substr(at + 17, lsp.find('"', at + 17) - at - 17);
    blocks += type == "BLOCK", inserts += type == "INSERT", attribs += type == "ATTRIB";
  }
  EXPECT_EQ(blocks, 1u);
  EXPECT_EQ(inserts, 12u);
  EXPECT_EQ(attribs, 12u);
  for (int i = 1; i <= 12; ++i) {
    EXPECT_NE(lsp.find("(1 . \"X" + std::to_string(i) + "\") "), std::string::npos) << i;
  }
}

// Each kind of figure's attributes as its INSERT carries them, in both DXF versions and in the
// LISP file: a symbol's labels; a fitting's invisible names (its slug, W, H or D, the hinge
// side, every field text of its dialog), also as KOBARU XDATA on the INSERT.
TEST(FigureAttributes, EachKindOfFigureCarriesItsNames) {
  struct Case {
    std::string slug;
    std::vector<std::string> attributes;
  };
  const Case cases[] = {
      {"grid-marker", {"GRID=X01"}},
      {"level-symbol", {"LEVEL= 1FL"}},
      {"fitting-mark", {"MARK=AW", "NUMBER=1"}},
      {"swing-door-plan",
       {"*KOBARU_FIGURE=swing-door-plan", "*W=800", "*D=180", "*HINGE=左側", "*TEXT1=800", "*TEXT2=180", "*TEXT3=0",
        "*TEXT4=0", "*TEXT5=0"}},
      {"fix-window-detail",
       {"*KOBARU_FIGURE=fix-window-detail", "*W=1800", "*D=70", "*TEXT1=1800", "*TEXT2=70", "*TEXT3=0", "*TEXT4=0",
        "*TEXT5=0"}},
      {"casement-window-elevation",
       {"*KOBARU_FIGURE=casement-window-elevation", "*W=800", "*H=900", "*HINGE=左側", "*TEXT1=800", "*TEXT2=900",
        "*TEXT3=0", "*TEXT4=0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slug);
    const cad::Drawing drawing = DrawnTimes(c.slug, {{}});
    for (const DxfVersion version : {DxfVersion::R2018, DxfVersion::R12}) {
      const std::string dxf = DxfText(drawing, version, true);
      EXPECT_EQ(SeenIn(dxf, version == DxfVersion::R12).attributes, c.attributes);
      // The XDATA: each invisible attribute's tag and value under KOBARU.
      std::string xdata;
      for (const std::string& attribute : c.attributes) {
        if (attribute[0] != '*') continue;
        const std::size_t equals = attribute.find('=');
        xdata += "1002\n{\n1000\n" + attribute.substr(1, equals - 1) + "\n1000\n" + attribute.substr(equals + 1) +
                 "\n1002\n}\n";
      }
      const std::string appid = "1001\nKOBARU\n";
      const std::string text = version == DxfVersion::R12 ? test::FromShiftJis(dxf) : dxf;
      if (xdata.empty()) {
        EXPECT_EQ(text.find(appid), std::string::npos);
      } else {
        EXPECT_NE(text.find(appid + xdata + "  0\nATTRIB\n"), std::string::npos);
        EXPECT_NE(text.find("APPID\n"), std::string::npos);
      }
    }
    const std::string lsp = LspLines(drawing, true);
    std::vector<std::string> made;
    for (std::size_t at = 0; (at = lsp.find("(0 . \"ATTRIB\")", at)) != std::string::npos; ++at) {
      const std::string line = lsp.substr(at, lsp.find('\n', at) - at);
      const auto group = [&](const std::string& code) {
        const std::size_t from = line.find("(" + code + " . \"") + code.size() + 5;
        return line.substr(from, line.find('"', from) - from);
      };
      made.push_back((line.find("(70 . 1)") != std::string::npos ? "*" : "") + group("2") + "=" + group("1"));
    }
    EXPECT_EQ(made, c.attributes);
  }
}

}  // namespace
}  // namespace kobaru
