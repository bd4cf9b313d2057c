#include "export/scr_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cad/cad_geometry.h"
#include "cad/embedded_cad_link.h"
#include "cad/extents.h"
#include "cad/figure_run.h"
#include "cad/linetype_library.h"
#include "cad/linetype_scale.h"
#include "cad/shape_match.h"
#include "export/dxf_read.h"
#include "export/dxf_writer.h"
#include "export/figure_drawing.h"
#include "export/script_checks.h"
#include "export/text_encoding.h"

namespace kobaru {
namespace {

using cad::Arc;
using cad::Circle;
using cad::Drawing;
using cad::Line;
using cad::Point;
using cad::Text;
using cad::TextAlign;

constexpr ScrDialect kDialects[] = {ScrDialect::AutoCad, ScrDialect::BricsCad};

// Script inputs, one per line, as the writer ends them.
std::string Lines(const std::vector<std::string>& inputs) {
  std::string out;
  for (const std::string& input : inputs) out += input + "\r\n";
  return out;
}

const std::vector<std::string> kStyle = {"_.-STYLE", "KOBARU", "msgothic.ttc", "0", "1", "0", "_N", "_N"};
const std::vector<std::string> kSnapsBack = {"_.-OSNAP", "_END,_MID,_INT,_CEN,_NOD,_INS,_PER"};

std::string Heading(ScrDialect dialect) {
  return std::string(dialect == ScrDialect::AutoCad ? kAutoCadScriptHeading : kBricsCadScriptHeading);
}

// The start of every script with entities: the dialect's comment line, the world system, snaps
// off, new entities by layer, and (with text) text strings taken literally.
std::vector<std::string> Start(bool text, ScrDialect dialect = ScrDialect::AutoCad) {
  std::vector<std::string> inputs = {Heading(dialect), "_.UCS",   "_W",       "_.-OSNAP", "_OFF",   "_.SETVAR",
                                     "CECOLOR",        "BYLAYER", "_.SETVAR", "CELTYPE",  "BYLAYER"};
  if (text) inputs.insert(inputs.end(), {"_.SETVAR", "TEXTEVAL", "0"});
  return inputs;
}

// The whole script of a drawing whose entities all lie on layer "0": its frame around the
// given entity inputs (with the text style where they hold text). Layer 0 is thawed, unlocked
// and made current, its colour and linetype left as the drawing has them.
std::string ScriptOnLayer0(const std::vector<std::string>& entityInputs, bool text = false,
                           ScrDialect dialect = ScrDialect::AutoCad) {
  std::vector<std::string> inputs = Start(text, dialect);
  inputs.insert(inputs.end(), {"_.-LAYER", "_T", "0", "_U", "0", "_M", "0", ""});
  if (text) inputs.insert(inputs.end(), kStyle.begin(), kStyle.end());
  inputs.insert(inputs.end(), {"_.-LAYER", "_S", "0", "", "_.SETVAR", "CELTSCALE", "1"});
  inputs.insert(inputs.end(), entityInputs.begin(), entityInputs.end());
  inputs.insert(inputs.end(), kSnapsBack.begin(), kSnapsBack.end());
  return Lines(inputs);
}

Drawing OneShape(const cad::Shape& shape) {
  Drawing drawing;
  drawing.Add(shape);
  return drawing;
}

// The linetype scale of the entities on each layer, in their order there.
std::map<std::string, std::vector<double>> LayerScales(const Drawing& drawing) {
  std::map<std::string, std::vector<double>> scales;
  const std::vector<double> each = cad::EntityLinetypeScales(drawing);
  for (std::size_t e = 0; e < drawing.entities().size(); ++e) {
    scales[drawing.LayerOf(drawing.entities()[e]).name].push_back(each[e]);
  }
  return scales;
}

// Redraws a drawing from its script in a dialect: the same entities on the same layers (with
// their colours and linetypes) within 1e-9 of the drawing's extent, nothing refused, the world
// system and the seven snaps left behind.
::testing::AssertionResult RoundTrips(const Drawing& original, ScrDialect dialect) {
  const Drawing redrawn = test::ReplayScript(ScrLines(original, dialect), dialect);
  if (!redrawn.notes().empty()) return ::testing::AssertionFailure() << "notes:\n" << cad::test::NotesOf(redrawn);
  if (!redrawn.ucs().IsWorld()) return ::testing::AssertionFailure() << "not in the world system";
  if (redrawn.snaps() != cad::StandardSnaps()) return ::testing::AssertionFailure() << "snaps not restored";
  for (const cad::Entity& entity : redrawn.entities()) {
    const cad::Layer* want = original.FindLayer(redrawn.LayerOf(entity).name);
    const cad::Layer& got = redrawn.LayerOf(entity);
    if (want == nullptr || got.color != want->color || got.linetype != want->linetype)
      return ::testing::AssertionFailure() << "layer " << got.name << " not as in the drawing";
  }
  std::vector<test::DxfContent::Drawn> expected;
  for (const cad::Entity& entity : original.entities()) {
    const Text* text = std::get_if<Text>(&entity.shape);
    if (text == nullptr || !text->value.empty()) expected.push_back({original.LayerOf(entity).name, entity.shape});
  }
  const cad::Extents extents = cad::DrawingExtents(original);
  const double size = extents.empty ? 1 : std::max({extents.max.x - extents.min.x, extents.max.y - extents.min.y, 1.0});
  return test::SameEntities(redrawn, expected, 1e-9 * size);
}

TEST(ScrWriter, WritesATinyDrawingOnTwoLayers) {
  Drawing drawing;
  drawing.AddLinetype(cad::LinetypesNamed("DASHDOT").at(0));
  const std::size_t a = drawing.LayerIndex("A");
  drawing.layer(a).color = 1;
  drawing.layer(a).linetype = "DASHDOT";
  const std::size_t b = drawing.LayerIndex("文字");
  drawing.layer(b).color = 3;
  drawing.Add({a, Line{{0, 0}, {100, 50}}});
  drawing.Add({b, Arc{{10, 20}, 5, 0, 270}});
  drawing.Add({a, Circle{{-3.5, 2}, 1.25}});
  drawing.Add({b, Text{{1, 2}, {1, 2}, 2.5, 90, TextAlign::MiddleLeft, "X01"}});

  std::vector<std::string> inputs = Start(true);
  inputs.insert(inputs.end(), {"_.SETVAR", "EXPERT", "3",          "_.-LINETYPE", "_L", "DASHDOT", "",        "",
                               "_.SETVAR", "EXPERT", "0",          "_.-LAYER",    "_T", "A",       "_U",      "A",
                               "_M",       "A",      "_C",         "1",           "A",  "_L",      "DASHDOT", "A",
                               "_T",       "文字",   "_U",         "文字",        "_M", "文字",    "_C",      "3",
                               "文字",     "_L",     "CONTINUOUS", "文字",        ""});
  inputs.insert(inputs.end(), kStyle.begin(), kStyle.end());
  // The extent is 103.5 wide: 7 decimals keep every coordinate within 1e-9 of it; the text's
  // rotation is a point 10^4 away in its direction.
  inputs.insert(inputs.end(), {"_.-LAYER", "_S",     "A",     "",         "_.SETVAR", "CELTSCALE", "1",        "_.LINE",
                               "0,0",      "100,50", "",      "_.CIRCLE", "-3.5,2",   "1.25",      "_.-LAYER", "_S",
                               "文字",     "",       "_.ARC", "_C",       "10,20",    "15,20",     "10,15",    "_.TEXT",
                               "_J",       "_ML",    "1,2",   "2.5",      "1,10002",  "X01"});
  inputs.insert(inputs.end(), kSnapsBack.begin(), kSnapsBack.end());
  EXPECT_EQ(ScrLines(drawing), Lines(inputs));
  for (ScrDialect dialect : kDialects) EXPECT_TRUE(RoundTrips(drawing, dialect));
}

TEST(ScrWriter, AnEmptyDrawingOnlySetsTheSystemAndSnaps) {
  for (ScrDialect dialect : kDialects) {
    EXPECT_EQ(ScrLines(Drawing(), dialect), Lines({Heading(dialect), "_.UCS", "_W", "_.-OSNAP", "_OFF", "_.-OSNAP",
                                                   "_END,_MID,_INT,_CEN,_NOD,_INS,_PER"}));
  }
}

// Each shape alone: the inputs the CAD asks for in each dialect, and the shape read back.
TEST(ScrWriter, WritesEachShapeAsTheCommandLineAsksForIt) {
  struct Case {
    cad::Shape shape;
    std::vector<std::string> autocad;
    std::vector<std::string> bricscad;  // empty: as for autocad
  };
  const std::vector<Case> cases = {
      // Arcs by centre, start and end: a quarter, three quarters, a half, one across 0°.
      {Arc{{0, 0}, 10, 90, 180}, {"_.ARC", "_C", "0,0", "0,10", "-10,0"}, {}},
      {Arc{{0, 0}, 10, 180, 90}, {"_.ARC", "_C", "0,0", "-10,0", "0,10"}, {}},
      {Arc{{5, 5}, 2, 270, 90}, {"_.ARC", "_C", "5,5", "5,3", "5,7"}, {}},
      {Arc{{1000, -500}, 250, 330, 30}, {"_.ARC", "_C", "1000,-500", "1216.5063509,-625", "1216.5063509,-375"}, {}},
      // Plain decimals, never an exponent: a tiny circle far out, a huge line.
      // Decimals follow the extent: 1e-10 matters to a circle 0.002 across, 0.25 not to a line
      // 2e15 long.
      {Circle{{1E-10, 1234.5}, 0.001}, {"_.CIRCLE", "0.0000000001,1234.5", "0.001"}, {}},
      {Line{{-0.25, 3}, {2E15, 0}}, {"_.LINE", "0,3", "2000000000000000,0", ""}, {}},
      {Line{{1e-7, 0}, {2e-7, 0}}, {"_.LINE", "0.0000001,0", "0.0000002,0", ""}, {}},
      // Texts: the justification always answered in AutoCAD; Aligned takes no height, Fit no
      // rotation; the rotation as a point in its direction, 10^11 units of the last decimal away
      // (the same whatever AUNITS, ANGBASE and ANGDIR); BricsCAD ends TEXT with an empty line.
      {Text{{1, 2}, {1, 2}, 3, 0, TextAlign::Left, "a b"},
       {"_.TEXT", "_J", "_L", "1,2", "3", "101,2", "a b"},
       {"_.TEXT", "1,2", "3", "101,2", "a b", ""}},
      {Text{{1, 2}, {1, 2}, 150, 0, TextAlign::Middle, "X01"},
       {"_.TEXT", "_J", "_M", "1,2", "150", "10001,2", "X01"},
       {"_.TEXT", "_M", "1,2", "150", "10001,2", "X01", ""}},
      {Text{{0, 0}, {0, 0}, 125, 0, TextAlign::BottomLeft, "1FL"},
       {"_.TEXT", "_J", "_BL", "0,0", "125", "10000,0", "1FL"},
       {"_.TEXT", "_J", "_BL", "0,0", "125", "10000,0", "1FL", ""}},
      {Text{{0, 0}, {10, 10}, 2.5, 45, TextAlign::Aligned, "AL"},
       {"_.TEXT", "_J", "_A", "0,0", "10,10", "AL"},
       {"_.TEXT", "_A", "0,0", "10,10", "AL", ""}},
      {Text{{0, 0}, {10, 0}, 2, 0, TextAlign::Fit, "FIT"},
       {"_.TEXT", "_J", "_F", "0,0", "10,0", "2", "FIT"},
       {"_.TEXT", "_F", "0,0", "10,0", "2", "FIT", ""}},
      {Text{{-7, 8}, {-7, 8}, 4, 270, TextAlign::TopRight, "右上"},
       {"_.TEXT", "_J", "_TR", "-7,8", "4", "-7,-992", "右上"},
       {"_.TEXT", "_J", "_TR", "-7,8", "4", "-7,-992", "右上", ""}},
  };
  for (const Case& c : cases) {
    const Drawing drawing = OneShape(c.shape);
    const bool text = std::holds_alternative<Text>(c.shape);
    EXPECT_EQ(ScrLines(drawing, ScrDialect::AutoCad), ScriptOnLayer0(c.autocad, text)) << c.autocad[1];
    EXPECT_EQ(ScrLines(drawing, ScrDialect::BricsCad),
              ScriptOnLayer0(c.bricscad.empty() ? c.autocad : c.bricscad, text, ScrDialect::BricsCad))
        << c.autocad[1];
    for (ScrDialect dialect : kDialects) EXPECT_TRUE(RoundTrips(drawing, dialect)) << c.autocad[1];
  }
}

// A text string ends only at a line end, so a string carries none, nor any other control
// character: each becomes a space. Broken UTF-8 becomes U+FFFD. A leading ";" (a comment line
// to the script reader) is written as the code %%059. A leading "(" stays literal: the script sets
// TEXTEVAL 0 (the replay's host has it at 1). An empty string draws nothing.
TEST(ScrWriter, TextStringsCannotEndEarlyOrCarryInput) {
  struct Case {
    std::string value;
    std::string written;
    std::string drawn;
    std::string direction;  // the rotation's point, 10^11 units of the last decimal away
  };
  const std::vector<Case> cases = {
      {"A\r\nLINE 0,0 9,9\r\n", "A  LINE 0,0 9,9  ", "A  LINE 0,0 9,9  ", "1000,0"},
      {"\tTab\x7F"
       "bell\a",
       " Tab bell ", " Tab bell ", "1000,0"},
      {"caret ^J and %%d stay", "caret ^J and %%d stay", "caret ^J and %%d stay", "1000,0"},
      {"broken \xFF", "broken \xEF\xBF\xBD", "broken \xEF\xBF\xBD", "1000,0"},
      {";X1", "%%059X1", ";X1", "100,0"},
      {"X;1;", "X;1;", "X;1;", "100,0"},
      // Taken literally whatever the host's TEXTEVAL: the script sets it to 0.
      {"(princ)", "(princ)", "(princ)", "1000,0"},
  };
  for (const Case& c : cases) {
    const Drawing drawing = OneShape(Text{{0, 0}, {0, 0}, 2.5, 0, TextAlign::Middle, c.value});
    EXPECT_EQ(ScrLines(drawing), ScriptOnLayer0({"_.TEXT", "_J", "_M", "0,0", "2.5", c.direction, c.written}, true))
        << c.value;
    for (ScrDialect dialect : kDialects) {
      const Drawing redrawn = test::ReplayScript(ScrLines(drawing, dialect), dialect);
      ASSERT_EQ(redrawn.entities().size(), 1u) << c.value;
      EXPECT_EQ(std::get<Text>(redrawn.entities()[0].shape).value, c.drawn);
      EXPECT_TRUE(redrawn.notes().empty()) << cad::test::NotesOf(redrawn);
    }
  }
  EXPECT_EQ(ScrLines(OneShape(Text{{0, 0}, {0, 0}, 2.5, 0, TextAlign::Middle, ""})), ScriptOnLayer0({}, true));
}

// A layer name is one input: a space in it would end it early, so it becomes an ideographic
// space.
TEST(ScrWriter, ALayerNameStaysOneInput) {
  Drawing drawing;
  drawing.Add({drawing.LayerIndex("A B"), Line{{0, 0}, {1, 0}}});
  std::vector<std::string> inputs = Start(false);
  const std::string n = "A\u3000B";
  inputs.insert(inputs.end(), {"_.-LAYER", "_T",        n,
                               "_U",       n,           "_M",
                               n,          "_C",        "7",
                               n,          "_L",        "CONTINUOUS",
                               n,          "",          "_.-LAYER",
                               "_S",       n,           "",
                               "_.SETVAR", "CELTSCALE", "1",
                               "_.LINE",   "0,0",       "1,0",
                               "",         "_.-OSNAP",  "_END,_MID,_INT,_CEN,_NOD,_INS,_PER"});
  EXPECT_EQ(ScrLines(drawing), Lines(inputs));
}

// Names from a hostile file, each kept one literal input: a "(" or "!" at the start (a CAD
// evaluates the input as AutoLISP), a "," (it splits -LAYER's and -LINETYPE's name lists), an
// empty name (it would end -LAYER early, and the lines after it would run as commands).
TEST(ScrWriter, HostileLayerAndLinetypeNamesStayLiteralInputs) {
  struct Case {
    std::string layer, linetype;
    std::string layerWritten, linetypeWritten;
  };
  const std::vector<Case> cases = {
      {"(command \"_.ERASE\" \"_ALL\" \"\")", "DASHED", "\uFF08command\u3000\"_.ERASE\"\u3000\"_ALL\"\u3000\"\")",
       "DASHED"},
      {"!x", "!DASH", "\uFF01x", "\uFF01DASH"},
      {"", "(a),(b)", "\u3000", "\uFF08a)\uFF0C(b)"},
      {"a,b", "c(d", "a\uFF0Cb", "c(d"},
  };
  for (const Case& c : cases) {
    Drawing drawing;
    const std::size_t layer = drawing.LayerIndex(c.layer);
    drawing.layer(layer).linetype = c.linetype;
    drawing.Add({layer, Line{{0, 0}, {1, 0}}});
    const std::string& l = c.layerWritten;
    std::vector<std::string> inputs = Start(false);
    inputs.insert(inputs.end(), {"_.SETVAR",
                                 "EXPERT",
                                 "3",
                                 "_.-LINETYPE",
                                 "_L",
                                 c.linetypeWritten,
                                 "",
                                 "",
                                 "_.SETVAR",
                                 "EXPERT",
                                 "0",
                                 "_.-LAYER",
                                 "_T",
                                 l,
                                 "_U",
                                 l,
                                 "_M",
                                 l,
                                 "_C",
                                 "7",
                                 l,
                                 "_L",
                                 c.linetypeWritten,
                                 l,
                                 "",
                                 "_.-LAYER",
                                 "_S",
                                 l,
                                 "",
                                 "_.SETVAR",
                                 "CELTSCALE",
                                 "1",
                                 "_.LINE",
                                 "0,0",
                                 "1,0",
                                 "",
                                 "_.-OSNAP",
                                 "_END,_MID,_INT,_CEN,_NOD,_INS,_PER"});
    EXPECT_EQ(ScrLines(drawing), Lines(inputs)) << c.layer;
  }
}

TEST(ScrWriter, EncodesInUtf16ByDefaultUtf8OrShiftJis) {
  Drawing drawing;
  drawing.Add({drawing.LayerIndex("建具"), Text{{0, 0}, {0, 0}, 3, 0, TextAlign::Middle, "１階𠮷"}});
  const std::string lines = ScrLines(drawing);
  // UTF-16 LE: the mark, the comment line's ";" as 3B 00, 𠮷 as a surrogate pair.
  const std::string utf16 = ScrText(drawing);
  EXPECT_EQ(utf16.substr(0, 4), std::string("\xFF\xFE;\0", 4));
  EXPECT_NE(utf16.find(std::string("\x42\xD8\xB7\xDF", 4)), std::string::npos);
  EXPECT_EQ(cad::ScriptFileText(utf16), lines);
  EXPECT_EQ(ScrText(drawing, ScrEncoding::Utf8), "\xEF\xBB\xBF" + lines);
  EXPECT_EQ(cad::ScriptFileText(ScrText(drawing, ScrEncoding::Utf8)), lines);
  // Shift-JIS carries 建具 and １階 but not 𠮷: the script is refused, naming the character.
  try {
    ScrText(drawing, ScrEncoding::ShiftJis);
    ADD_FAILURE() << "no refusal";
  } catch (const UnencodableText& refusal) {
    EXPECT_EQ(refusal.code, U'\U00020BB7');
    EXPECT_EQ(refusal.text, "１階𠮷");
  }
  Drawing plain;
  plain.Add({plain.LayerIndex("建具"), Text{{0, 0}, {0, 0}, 3, 0, TextAlign::Middle, "１階"}});
  EXPECT_EQ(test::FromShiftJis(ScrText(plain, ScrEncoding::ShiftJis)), ScrLines(plain));
}

TEST(ScrWriter, ParsesTheEncodingAndDialectNames) {
  EXPECT_EQ(ParseScrEncoding("utf-16"), ScrEncoding::Utf16);
  EXPECT_EQ(ParseScrEncoding("utf-8"), ScrEncoding::Utf8);
  EXPECT_EQ(ParseScrEncoding("Shift-JIS"), ScrEncoding::ShiftJis);
  EXPECT_EQ(ParseScrEncoding("sjis"), std::nullopt);
  EXPECT_EQ(ParseScrDialect("AutoCAD"), ScrDialect::AutoCad);
  EXPECT_EQ(ParseScrDialect("bricscad"), ScrDialect::BricsCad);
  EXPECT_EQ(ParseScrDialect("zwcad"), std::nullopt);
}

// Every figure, with its defaults, each option on its own and its designated layers, drawn away
// from the origin: in both dialects and both encodings its script has none of the traps and,
// read back through the embedded CAD, gives exactly the entities of its DXF.
TEST(ScrWriter, EveryFigureScriptIsFreeOfTrapsAndReplaysToItsDxf) {
  std::size_t scripts = 0;
  for (const FigureRef& figure : AllFigures()) {
    std::vector<cad::test::Sets> variants = cad::test::OptionVariants(*figure.dialog);
    variants.push_back({{LayerChoiceControl(*figure.dialog), "1"}});
    for (const cad::test::Sets& sets : variants) {
      FieldTexts fields = DefaultFieldTexts(*figure.dialog);
      for (const auto& [control, text] : sets) fields.Set(control, text);
      const cad::FigureDrawing drawn =
          cad::DrawFigureOnNewDrawing(*figure.dialog, figure.index, fields, {1234.5, -678.25});
      ASSERT_FALSE(drawn.outcome.refusal);
      const auto dxf = test::ReadDxf(DxfText(drawn.drawing), false).entities;
      for (ScrDialect dialect : kDialects) {
        for (ScrEncoding encoding : {ScrEncoding::Utf16, ScrEncoding::ShiftJis}) {
          SCOPED_TRACE(figure.figure().slug + " " + cad::test::Describe(sets) +
                       (encoding == ScrEncoding::Utf16 ? " utf-16" : " shift-jis") +
                       (dialect == ScrDialect::AutoCad ? " autocad" : " bricscad"));
          const std::string bytes = ScrText(drawn.drawing, encoding, dialect);
          const std::string lines =
              encoding == ScrEncoding::Utf16 ? cad::ScriptFileText(bytes) : test::FromShiftJis(bytes);
          EXPECT_EQ(test::ScriptTraps(lines, dialect), std::vector<std::string>{});
          const Drawing replayed = test::ReplayScript(lines, dialect);
          EXPECT_TRUE(replayed.notes().empty()) << cad::test::NotesOf(replayed);
          EXPECT_TRUE(test::SameEntities(replayed, dxf, 1e-9 * 10000));
          // Each entity at its figure's linetype scale, through CELTSCALE.
          EXPECT_EQ(LayerScales(replayed), LayerScales(drawn.drawing));
          ++scripts;
        }
      }
    }
  }
  EXPECT_GT(scripts, 4 * AllFigures().size());
}

// The trap scan itself finds each trap of the scripts of old.
TEST(ScriptTraps, FindsEachTrap) {
  struct Case {
    std::vector<std::string> inputs;
    std::string trap;
  };
  const std::vector<Case> cases = {
      {{"LINE", "0,0", "1,1", ""}, "a command without \"_.\""},
      {{"_.UCS", "W"}, "an option keyword without \"_\""},
      {{"_.-OSNAP", "END,MID"}, "a snap mode without \"_\""},
      {{"_.UCS", "_W", ";comment"}, "a comment line"},
      {{"_.CIRCLE", "0,0", "1E-05"}, "a number in exponent form"},
      {{"_.TEXT", "_J", "_L", "0,0", "1", "0", "T"}, "TEXT before a text style"},
      {{"_.-LAYER", "_M", "(princ)"}, "AutoLISP at a prompt"},
      {{"_.-LAYER", "_M", "!x"}, "AutoLISP at a prompt"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> traps = test::ScriptTraps(Lines(c.inputs), ScrDialect::AutoCad);
    ASSERT_FALSE(traps.empty()) << c.trap;
    EXPECT_EQ(traps[0].substr(0, c.trap.size()), c.trap);
  }
}

}  // namespace
}  // namespace kobaru
