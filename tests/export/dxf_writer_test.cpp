#include "export/dxf_writer.h"
#include "export/text_encoding.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include "cad/command_line.h"
#include "cad/shape_match.h"
#include "export/dxf_read.h"
#include "export/dxf_reader.h"
#include "export/ezdxf_audit.h"
#include "export/figure_drawing.h"
#include "figures/registry.h"
#include "platform/atomic_file.h"

namespace kobaru {
namespace {

using cad::Drawing;
using test::DxfContent;
using test::ReadDxf;

// A drawing with every kind of entity, every justification, three layers with colours and
// linetypes, Japanese names and texts.
Drawing SampleDrawing() {
  Drawing drawing;
  cad::CommandLine line(drawing);
  line.Type("-LINETYPE L DASHDOT,DOT   ");
  line.Type("-LAYER M 建具／断面線 C 1  L DASHDOT  M 開き勝手\u3000(矢印他\uFF09 C 3  L DOT  S 0  ");
  line.Type("LINE 0,0 100,50 @0,0  ");
  line.SelectLayer("建具／断面線");
  line.Type("ARC 10,0 E 0,10 R 10 CIRCLE 5,5 2 ");
  line.Type("LINE 0.1,0.2 1e-7,-123456.789  ");
  line.SelectLayer("開き勝手\u3000(矢印他\uFF09");
  for (const char* option : {"C", "R", "M", "TL", "TC", "TR", "ML", "MC", "MR", "BL", "BC", "BR"}) {
    line.Type(std::string("TEXT J ") + option + " 10,20 2.5 30 通芯 " + option + "\r");
  }
  line.Type("TEXT 1,1 3 0  1FL\r");
  line.Type("TEXT J A 0,0 10,10 aligned\r");
  line.Type("TEXT J F 0,0 10,0 4 fitted\r");
  return drawing;
}

const DxfVersion kVersions[] = {DxfVersion::R2018, DxfVersion::R12};

std::string Name(DxfVersion version) { return version == DxfVersion::R2018 ? "R2018" : "R12"; }

TEST(DxfWriter, ReadsBackEveryEntityOnItsLayer) {
  const Drawing drawing = SampleDrawing();
  for (DxfVersion version : kVersions) {
    SCOPED_TRACE(Name(version));
    const DxfContent content = ReadDxf(DxfText(drawing, version), version == DxfVersion::R12);
    std::vector<cad::Shape> shapes;
    std::vector<std::string> layers, expectedLayers;
    for (const auto& drawn : content.entities) {
      shapes.push_back(drawn.shape);
      layers.push_back(drawn.layer);
    }
    for (const cad::Entity& entity : drawing.entities()) expectedLayers.push_back(drawing.LayerOf(entity).name);
    EXPECT_TRUE(cad::test::SameShapes(shapes, cad::test::ShapesOf(drawing)));
    EXPECT_EQ(layers, expectedLayers);
    // Coordinates are written so that they read back exactly.
    auto& line = std::get<cad::Line>(content.entities.at(4).shape);
    EXPECT_EQ(line.start.x, 0.1);
    EXPECT_EQ(line.end.x, 1e-7);
    EXPECT_EQ(line.end.y, -123456.789);
  }
}

TEST(DxfWriter, LayerAndLinetypeTablesCarryTheDrawingsDefinitions) {
  const Drawing drawing = SampleDrawing();
  for (DxfVersion version : kVersions) {
    SCOPED_TRACE(Name(version));
    const DxfContent content = ReadDxf(DxfText(drawing, version), version == DxfVersion::R12);
    ASSERT_EQ(content.layers.size(), 3u);
    EXPECT_EQ(content.layers[0].name, "0");
    EXPECT_EQ(content.layers[0].color, 7);
    EXPECT_EQ(content.layers[0].linetype, "Continuous");
    EXPECT_EQ(content.layers[1].name, "建具／断面線");
    EXPECT_EQ(content.layers[1].color, 1);
    EXPECT_EQ(content.layers[1].linetype, "DASHDOT");
    EXPECT_EQ(content.layers[2].name, "開き勝手\u3000(矢印他\uFF09");
    EXPECT_EQ(content.layers[2].color, 3);
    EXPECT_EQ(content.layers[2].linetype, "DOT");
    EXPECT_EQ(content.linetypes.at("DASHDOT"), (std::vector<double>{12.7, -6.35, 0, -6.35}));
    EXPECT_EQ(content.linetypes.at("DOT"), (std::vector<double>{0, -6.35}));
    EXPECT_EQ(content.linetypes.at("Continuous"), std::vector<double>{});
  }
}

// The layer table holds the layers something stands on, layer 0 (the INSERTs' layer) and, in a
// file of loose entities, the current layer ($CLAYER names it): a figure drawn on one layer of a
// drawing that holds fourteen brings one layer into the host.
TEST(DxfWriter, TheLayerTableHoldsOnlyTheLayersInUse) {
  struct Case {
    std::vector<std::string> drawnOn;  // one line on each
    std::string current;
    bool blocks;
    std::vector<std::string> table;
  };
  const std::vector<Case> cases = {
      {{"B"}, "B", false, {"0", "B"}}, {{"B", "D"}, "C", false, {"0", "B", "C", "D"}},
      {{"B"}, "C", true, {"0", "B"}},  {{"0"}, "0", false, {"0"}},
      {{}, "0", false, {"0"}},
  };
  for (const Case& c : cases) {
    Drawing drawing;
    for (const char* name : {"A", "B", "C", "D", "E"}) drawing.LayerIndex(name);
    for (const std::string& name : c.drawnOn) drawing.Add({drawing.LayerIndex(name), cad::Line{{0, 0}, {1, 1}}});
    drawing.SetCurrentLayer(drawing.LayerIndex(c.current));
    for (DxfVersion version : kVersions) {
      SCOPED_TRACE(Name(version) + " " + c.current + (c.blocks ? " blocks" : ""));
      const DxfContent content = ReadDxf(DxfText(drawing, version, c.blocks), version == DxfVersion::R12);
      std::vector<std::string> names;
      for (const DxfContent::LayerRow& layer : content.layers) names.push_back(layer.name);
      EXPECT_EQ(names, c.table);
    }
  }
}

// Every text in Kobaru's own style with a Japanese font, beside the standard one: a host whose
// "Standard" has no Japanese glyphs keeps it, and our texts still show.
TEST(DxfWriter, TextsStandInKobarusOwnStyle) {
  Drawing drawing;
  drawing.Add(cad::Text{{0, 0}, {0, 0}, 2.5, 0, cad::TextAlign::Left, "建具"});
  const std::string modern = DxfText(drawing, DxfVersion::R2018);
  EXPECT_NE(
      modern.find(
          "  0\nSTYLE\n  5\n1c\n330\n4\n100\nAcDbSymbolTableRecord\n100\nAcDbTextStyleTableRecord\n"
          "  2\nKOBARU\n 70\n0\n 40\n0.0\n 41\n1\n 50\n0.0\n 71\n0\n 42\n2.5\n  3\nmsgothic.ttc\n  4\n\n  0\nENDTAB\n"),
      std::string::npos);
  EXPECT_NE(modern.find("  1\n建具\n  7\nKOBARU\n"), std::string::npos);
  const std::string old = DxfText(drawing, DxfVersion::R12);
  EXPECT_NE(old.find("  2\nKOBARU\n 70\n0\n 40\n0.0\n 41\n1\n 50\n0.0\n 71\n0\n 42\n2.5\n  3\ntxt\n  4\nextfont2.shx\n "
                     " 0\nENDTAB\n"),
            std::string::npos);
  EXPECT_NE(old.find("  7\nKOBARU\n"), std::string::npos);
}

TEST(DxfWriter, R2018FileStructure) {
  const std::string text = DxfText(SampleDrawing(), DxfVersion::R2018);
  const DxfContent content = ReadDxf(text, false);
  EXPECT_EQ(content.sections,
            (std::vector<std::string>{"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"}));
  EXPECT_EQ(content.header.at("$ACADVER").at(0).value, "AC1032");
  EXPECT_EQ(content.header.at("$INSUNITS").at(0).code, 70);
  EXPECT_EQ(content.header.at("$INSUNITS").at(0).value, "4");
  EXPECT_EQ(text.substr(text.size() - 8), "  0\nEOF\n");
  // Every object has its own handle, and the seed lies beyond them all.
  std::set<unsigned long> handles;
  for (const std::string& handle : content.handles) handles.insert(std::stoul(handle, nullptr, 16));
  EXPECT_EQ(handles.size(), content.handles.size());
  EXPECT_GT(std::stoul(content.header.at("$HANDSEED").at(0).value, nullptr, 16), *handles.rbegin());
  // UTF-8 as typed.
  EXPECT_NE(text.find("建具／断面線"), std::string::npos);
}

TEST(DxfWriter, R12FileStructure) {
  const std::string text = DxfText(SampleDrawing(), DxfVersion::R12);
  const DxfContent content = ReadDxf(text, true);
  EXPECT_EQ(content.sections, (std::vector<std::string>{"HEADER", "TABLES", "ENTITIES"}));
  EXPECT_EQ(content.header.at("$ACADVER").at(0).value, "AC1009");
  EXPECT_EQ(content.header.at("$DWGCODEPAGE").at(0).value, "ANSI_932");
  EXPECT_EQ(content.header.count("$INSUNITS"), 0u);
  EXPECT_TRUE(content.handles.empty());
  // Shift-JIS: 建具 is 8C 9A 8B EF.
  EXPECT_NE(text.find("\x8C\x9A\x8B\xEF"), std::string::npos);
  EXPECT_EQ(text.find("建具"), std::string::npos);
}

TEST(DxfWriter, TextJustificationAsDxfDefinesIt) {
  struct Case {
    const char* option;
    int horizontal;
    int vertical;
  };
  const Case cases[] = {{"", 0, 0},   {"C", 1, 0},  {"R", 2, 0},  {"M", 4, 0},  {"TL", 0, 3},
                        {"TC", 1, 3}, {"TR", 2, 3}, {"ML", 0, 2}, {"MC", 1, 2}, {"MR", 2, 2},
                        {"BL", 0, 1}, {"BC", 1, 1}, {"BR", 2, 1}, {"A", 3, 0},  {"F", 5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    Drawing drawing;
    cad::CommandLine line(drawing);
    std::string typed = std::string("TEXT ") + (*c.option ? std::string("J ") + c.option + " " : "") + "3,4 ";
    if (std::string_view(c.option) == "A" || std::string_view(c.option) == "F") typed += "13,4 ";
    if (std::string_view(c.option) != "A") typed += "2 ";
    if (*c.option != 'A' && *c.option != 'F') typed += "0 ";
    line.Type(typed + "t\r");
    ASSERT_EQ(drawing.entities().size(), 1u) << typed;
    const auto tags = test::ReadDxfTags(DxfText(drawing));
    int horizontal = 0, vertical = 0;
    bool inEntities = false, alignmentPoint = false;
    for (const auto& tag : tags) {
      if (tag.code == 2) inEntities = tag.value == "ENTITIES";
      if (!inEntities) continue;
      if (tag.code == 72) horizontal = std::stoi(tag.value);
      if (tag.code == 73) vertical = std::stoi(tag.value);
      if (tag.code == 11) alignmentPoint = true;
    }
    EXPECT_EQ(horizontal, c.horizontal);
    EXPECT_EQ(vertical, c.vertical);
    EXPECT_EQ(alignmentPoint, *c.option != '\0');
  }
}

TEST(DxfWriter, TextValuesAreMadeSafe) {
  Drawing drawing;
  cad::CommandLine line(drawing);
  line.Type("TEXT 0,0 1 0 a\tb^c\x01\r");
  line.Type("TEXT 0,0 1 0 bad\xFF utf8\r");
  line.Type("TEXT 0,0 1 0 \u2460\U0001F600\r");
  const DxfContent modern = ReadDxf(DxfText(drawing, DxfVersion::R2018), false);
  EXPECT_EQ(std::get<cad::Text>(modern.entities.at(0).shape).value, "a^Ib^ c^A");
  EXPECT_EQ(std::get<cad::Text>(modern.entities.at(1).shape).value, "bad\uFFFD utf8");
  EXPECT_EQ(std::get<cad::Text>(modern.entities.at(2).shape).value, "\u2460\U0001F600");
  // R12's Shift-JIS carries "①" but neither U+1F600 nor the U+FFFD of a broken sequence, nor
  // "¥", "−" and "〜", which would read back as other characters: such a drawing is refused.
  EXPECT_THROW(DxfText(drawing, DxfVersion::R12), UnencodableText);
  for (const char* refused : {"\u00A5", "\u2212", "\u301C", "\U0001F600"}) {
    Drawing one;
    cad::CommandLine(one).Type(std::string("TEXT 0,0 1 0 a") + refused + "\r");
    EXPECT_THROW(DxfText(one, DxfVersion::R12), UnencodableText) << refused;
  }
  Drawing circled;
  cad::CommandLine(circled).Type("TEXT 0,0 1 0 \u2460\uFF5E\uFF0D\r");
  const DxfContent old = ReadDxf(DxfText(circled, DxfVersion::R12), true);
  EXPECT_EQ(std::get<cad::Text>(old.entities.at(0).shape).value, "\u2460\uFF5E\uFF0D");
}

TEST(DxfWriter, EzdxfReadsAndAuditsBothVersionsWithoutError) {
  auto python = test::PythonWithEzdxf();
  if (!python) GTEST_SKIP() << "python3 with ezdxf is not installed";
  const Drawing drawing = SampleDrawing();
  std::vector<std::string> files;
  std::string error;
  for (DxfVersion version : kVersions) {
    files.push_back(test::TemporaryPath("sample-" + Name(version) + ".dxf"));
    ASSERT_TRUE(platform::WriteFileAtomically(files.back(), DxfText(drawing, version), error)) << error;
  }
  const std::string report = test::EzdxfAudit(*python, files);
  for (const std::string& file : files) {
    EXPECT_NE(report.find("OK " + file + " " + std::to_string(drawing.entities().size()) +
                          " 0|建具／断面線|開き勝手\u3000(矢印他\uFF09"),
              std::string::npos)
        << report;
    std::remove(file.c_str());
  }
  EXPECT_NE(report.find("通芯 BR| 1FL|aligned|fitted"), std::string::npos) << report;
}

TEST(DxfWriter, ParsesVersionNames) {
  EXPECT_EQ(ParseDxfVersion("R2018"), DxfVersion::R2018);
  EXPECT_EQ(ParseDxfVersion("r12"), DxfVersion::R12);
  EXPECT_EQ(ParseDxfVersion("R14"), std::nullopt);
  EXPECT_EQ(ParseDxfVersion(""), std::nullopt);
}

}  // namespace
}  // namespace kobaru

namespace kobaru {
namespace {

// Each figure written with blocks, turned and away from the origin, in both DXF flavours:
// ezdxf audits the file clean, and its INSERTs exploded (with their visible attributes) give
// the entities of the loose file.
TEST(DxfWriter, BlocksExplodeToTheLooseEntitiesWithACleanAudit) {
  auto python = test::PythonWithEzdxf();
  if (!python) GTEST_SKIP() << "python3 with ezdxf is not installed";
  const std::string script = test::TemporaryPath("explode.py");
  std::ofstream(script) << R"(import sys, ezdxf
def key(e):
    t = e.dxftype(); d = e.dxf
    r = lambda v: (round(v[0], 5), round(v[1], 5))
    a = lambda v: round(v % 360, 5) % 360
    if t == 'LINE': return (t, d.layer, r(d.start), r(d.end))
    if t == 'CIRCLE': return (t, d.layer, r(d.center), round(d.radius, 5))
    if t == 'ARC': return (t, d.layer, r(d.center), round(d.radius, 5), a(d.start_angle), a(d.end_angle))
    if t in ('TEXT', 'ATTRIB'):
        t = 'TEXT' 
        aligned = d.get('halign', 0) or d.get('valign', 0)
        return (t, d.layer, d.text, r(d.align_point if aligned else d.insert), round(d.height, 5), a(d.get('rotation', 0)))
    return (t,)
def entities(doc, explode):
    out = []
    for e in doc.modelspace():
        # An INSERT shows its block's entities and its visible attributes (a label's text).
        out += (list(e.virtual_entities()) + [a for a in e.attribs if not a.is_invisible]) if explode and e.dxftype() == 'INSERT' else [e]
    return sorted(map(key, out))
args = sys.argv[1:]
for loose, blocks in zip(args[0::2], args[1::2]):
    a, b = ezdxf.readfile(loose), ezdxf.readfile(blocks)
    errors = [x.message for x in b.audit().errors]
    inserts = len(b.modelspace().query('INSERT'))
    same = entities(a, False) == entities(b, True)
    print(('OK ' if same and not errors and inserts == 1 else 'ERROR ') + blocks, errors, same, inserts)
)";
  std::vector<std::string> files;
  for (const FigureRef& figure : AllFigures()) {
    FieldTexts fields = DefaultFieldTexts(*figure.dialog);
    if (!AngleControl(*figure.dialog).empty()) fields.Set(AngleControl(*figure.dialog), "30");
    const cad::FigureDrawing drawn =
        cad::DrawFigureOnNewDrawing(*figure.dialog, figure.index, fields, {1234.5, -678.25});
    for (DxfVersion version : kVersions) {
      for (bool blocks : {false, true}) {
        files.push_back(
            test::TemporaryPath(figure.figure().slug + "-" + Name(version) + (blocks ? "-blocks" : "") + ".dxf"));
        std::string error;
        ASSERT_TRUE(platform::WriteFileAtomically(files.back(), DxfText(drawn.drawing, version, blocks), error))
            << error;
      }
    }
  }
  std::string command = *python + " " + script;
  for (const std::string& file : files) command += " " + file;
  const std::string output = test::TemporaryPath("explode.out");
  ASSERT_EQ(std::system((command + " > " + output + " 2>&1").c_str()), 0);
  std::ifstream report(output);
  std::size_t checked = 0;
  for (std::string line; std::getline(report, line); ++checked) EXPECT_EQ(line.rfind("OK ", 0), 0u) << line;
  EXPECT_EQ(checked, files.size() / 2);
  for (const std::string& file : files) std::remove(file.c_str());
  std::remove(script.c_str());
  std::remove(output.c_str());
}

}  // namespace
}  // namespace kobaru

namespace kobaru {
namespace {

// The program's own reader takes a justified text by its alignment point, whatever first point
// the writer estimated: every justification comes back where it was.
TEST(DxfWriter, JustifiedTextsReadBackAtTheirAlignmentPoint) {
  Drawing drawing;
  for (cad::TextAlign align : {cad::TextAlign::Left, cad::TextAlign::Middle, cad::TextAlign::MiddleLeft,
                               cad::TextAlign::TopRight, cad::TextAlign::BottomCenter}) {
    drawing.Add(cad::Text{{10, 20}, {10, 20}, 3, 30, align, "X01通り"});
  }
  drawing.Add(cad::Text{{0, 0}, {40, 0}, 3, 0, cad::TextAlign::Fit, "FIT"});
  for (DxfVersion version : kVersions) {
    const DxfReadResult read = kobaru::ReadDxf(DxfText(drawing, version));
    ASSERT_TRUE(read.drawing) << read.error;
    EXPECT_EQ(read.drawing->entities(), drawing.entities()) << Name(version);
  }
}

}  // namespace
}  // namespace kobaru
