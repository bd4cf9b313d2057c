#include "export/scr_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cad/cad_geometry.h"
#include "cad/command_line.h"
#include "export/figure_drawing.h"
#include "cad/figure_run.h"
#include "cad/linetype_library.h"
#include "cad/shape_match.h"

namespace kobaru {
namespace {

using cad::Arc;
using cad::Circle;
using cad::Drawing;
using cad::Line;
using cad::Point;
using cad::Text;
using cad::TextAlign;

// Script inputs, one per line, as the writer ends them.
std::string Lines(const std::vector<std::string>& inputs) {
  std::string out;
  for (const std::string& input : inputs) out += input + "\r\n";
  return out;
}

// The whole script of a drawing whose entities all lie on layer "0": its frame around the
// given entity inputs.
std::string ScriptOnLayer0(const std::vector<std::string>& entityInputs) {
  std::vector<std::string> inputs = {"_UCS", "_W", "-OSNAP", "OFF",
                                     "-LAYER", "M", "0", "C", "7", "0", "L", "CONTINUOUS", "0", "",
                                     "-LAYER", "S", "0", ""};
  inputs.insert(inputs.end(), entityInputs.begin(), entityInputs.end());
  inputs.insert(inputs.end(), {"-OSNAP", "END,MID,INT,CEN,NOD,INS,PER"});
  return Lines(inputs);
}

// A drawing holding one shape on layer "0".
Drawing OneShape(const cad::Shape& shape) {
  Drawing drawing;
  drawing.Add(shape);
  return drawing;
}

// The drawing a script makes on a new drawing left in a turned coordinate system with other
// snaps running, so that the script has to set both itself.
Drawing Redraw(const std::string& script) {
  Drawing drawing;
  drawing.SetUcs({{250, -40}, 30});
  drawing.SetSnaps({"NEA"});
  cad::CommandLine line(drawing);
  line.Type(script);
  EXPECT_TRUE(line.Idle()) << line.Prompt();
  return drawing;
}

bool Near(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::max(std::fabs(a), std::fabs(b))); }
bool Near(const Point& a, const Point& b) { return Near(a.x, b.x) && Near(a.y, b.y); }

// The same shape within 1e-9; arcs by centre, radius and their two end points.
bool SameShape(const cad::Shape& a, const cad::Shape& b) {
  if (a.index() != b.index()) return false;
  if (auto* x = std::get_if<Line>(&a)) {
    const Line& y = std::get<Line>(b);
    return Near(x->start, y.start) && Near(x->end, y.end);
  }
  if (auto* x = std::get_if<Arc>(&a)) {
    const Arc& y = std::get<Arc>(b);
    return Near(x->center, y.center) && Near(x->radius, y.radius) && Near(ArcStartPoint(*x), ArcStartPoint(y)) &&
           Near(ArcEndPoint(*x), ArcEndPoint(y));
  }
  if (auto* x = std::get_if<Circle>(&a)) {
    const Circle& y = std::get<Circle>(b);
    return Near(x->center, y.center) && Near(x->radius, y.radius);
  }
  const Text& x = std::get<Text>(a);
  const Text& y = std::get<Text>(b);
  const double turn = std::fmod(std::fabs(x.rotation - y.rotation), 360.0);
  return x.align == y.align && x.value == y.value && Near(x.point, y.point) && Near(x.second, y.second) &&
         (x.align == TextAlign::Aligned || Near(x.height, y.height)) && (turn < 1e-9 || 360 - turn < 1e-9);
}

// Redraws a drawing from its script and checks that the same entities come back on the same
// layers (grouped layer by layer, in the order of the layer table), that the layers keep their
// colours and linetypes, that nothing was rejected, and that the world system and the seven
// snaps are left behind.
::testing::AssertionResult RoundTrips(const Drawing& original) {
  const Drawing redrawn = Redraw(ScrText(original));
  std::vector<cad::Entity> expected;
  for (std::size_t layer = 0; layer < original.layers().size(); ++layer) {
    for (const cad::Entity& entity : original.entities()) {
      const Text* text = std::get_if<Text>(&entity.shape);
      if (entity.layer == layer && (text == nullptr || !text->value.empty())) expected.push_back(entity);
    }
  }
  if (!redrawn.notes().empty()) return ::testing::AssertionFailure() << "notes:\n" << cad::test::NotesOf(redrawn);
  if (!redrawn.ucs().IsWorld()) return ::testing::AssertionFailure() << "not in the world system";
  if (redrawn.snaps() != cad::StandardSnaps()) return ::testing::AssertionFailure() << "snaps not restored";
  if (redrawn.entities().size() != expected.size())
    return ::testing::AssertionFailure() << redrawn.entities().size() << " entities, not " << expected.size();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const cad::Layer& want = original.LayerOf(expected[i]);
    const cad::Layer& got = redrawn.LayerOf(redrawn.entities()[i]);
    if (got.name != want.name || got.color != want.color || got.linetype != want.linetype)
      return ::testing::AssertionFailure() << "entity " << i << " on " << got.name << ", not " << want.name;
    if (!SameShape(redrawn.entities()[i].shape, expected[i].shape)) {
      std::ostringstream os;
      cad::PrintTo(redrawn.entities()[i].shape, &os);
      os << " instead of ";
      cad::PrintTo(expected[i].shape, &os);
      return ::testing::AssertionFailure() << "entity " << i << ": " << os.str();
    }
  }
  return ::testing::AssertionSuccess();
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

  EXPECT_EQ(ScrText(drawing), Lines({
      "_UCS", "_W", "-OSNAP", "OFF",
      "-LINETYPE", "L", "DASHDOT", "", "Y", "",
      "-LAYER",
      "M", "A", "C", "1", "A", "L", "DASHDOT", "A",
      "M", "文字", "C", "3", "文字", "L", "CONTINUOUS", "文字",
      "",
      "-LAYER", "S", "A", "",
      "LINE", "0,0", "100,50", "",
      "CIRCLE", "-3.5,2", "1.25",
      "-LAYER", "S", "文字", "",
      "ARC", "15,20", "E", "10,15", "R", "-5",
      "TEXT", "J", "ML", "1,2", "2.5", "90", "X01",
      "-OSNAP", "END,MID,INT,CEN,NOD,INS,PER"}));
  EXPECT_TRUE(RoundTrips(drawing));
}

TEST(ScrWriter, AnEmptyDrawingOnlySetsTheSystemAndSnaps) {
  EXPECT_EQ(ScrText(Drawing()), Lines({"_UCS", "_W", "-OSNAP", "OFF", "-OSNAP", "END,MID,INT,CEN,NOD,INS,PER"}));
}

// Each shape alone: the inputs the CAD asks for, and the shape read back.
TEST(ScrWriter, WritesEachShapeAsTheCommandLineAsksForIt) {
  struct Case {
    cad::Shape shape;
    std::vector<std::string> inputs;
  };
  const std::vector<Case> cases = {
      // A quarter arc, a three-quarter arc, a half circle and one across 0°.
      {Arc{{0, 0}, 10, 90, 180}, {"ARC", "0,10", "E", "-10,0", "R", "10"}},
      {Arc{{0, 0}, 10, 180, 90}, {"ARC", "-10,0", "E", "0,10", "R", "-10"}},
      {Arc{{5, 5}, 2, 270, 90}, {"ARC", "5,3", "E", "5,7", "R", "2"}},
      {Arc{{1000, -500}, 250, 330, 30},
       {"ARC", "1216.50635094611,-625", "E", "1216.50635094611,-375", "R", "250"}},
      {Circle{{1E-10, 1234.5}, 0.001}, {"CIRCLE", "0,1234.5", "0.001"}},
      {Line{{-0.25, 3}, {2E15, 0}}, {"LINE", "-0.25,3", "2E+15,0", ""}},
      // Texts: the default start point takes no J; Aligned takes no height, Fit no rotation.
      {Text{{1, 2}, {1, 2}, 3, 0, TextAlign::Left, "a b"}, {"TEXT", "1,2", "3", "0", "a b"}},
      {Text{{1, 2}, {1, 2}, 150, 0, TextAlign::Middle, "X01"}, {"TEXT", "J", "M", "1,2", "150", "0", "X01"}},
      {Text{{0, 0}, {0, 0}, 125, 0, TextAlign::BottomLeft, "1FL"}, {"TEXT", "J", "BL", "0,0", "125", "0", "1FL"}},
      {Text{{0, 0}, {10, 10}, 2.5, 45, TextAlign::Aligned, "AL"}, {"TEXT", "J", "A", "0,0", "10,10", "AL"}},
      {Text{{0, 0}, {10, 0}, 2, 0, TextAlign::Fit, "FIT"}, {"TEXT", "J", "F", "0,0", "10,0", "2", "FIT"}},
      {Text{{-7, 8}, {-7, 8}, 4, 270, TextAlign::TopRight, "右上"}, {"TEXT", "J", "TR", "-7,8", "4", "270", "右上"}},
  };
  for (const Case& c : cases) {
    const Drawing drawing = OneShape(c.shape);
    EXPECT_EQ(ScrText(drawing), ScriptOnLayer0(c.inputs)) << c.inputs[1];
    EXPECT_TRUE(RoundTrips(drawing)) << c.inputs[1];
  }
}

// A text string ends only at a line end, so a string must carry none, nor any other control
// character: each becomes a space. Broken UTF-8 becomes U+FFFD. An empty string draws nothing
// in the CAD and is left out.
TEST(ScrWriter, TextStringsCannotEndEarlyOrCarryInput) {
  struct Case {
    std::string value;
    std::string written;
  };
  const std::vector<Case> cases = {
      {"A\r\nLINE 0,0 9,9\r\n", "A  LINE 0,0 9,9  "},
      {"\tTab\x7F" "bell\a", " Tab bell "},
      {"caret ^J and %%d stay", "caret ^J and %%d stay"},
      {"broken \xFF", "broken \xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    const Drawing drawing = OneShape(Text{{0, 0}, {0, 0}, 2.5, 0, TextAlign::Middle, c.value});
    EXPECT_EQ(ScrText(drawing), ScriptOnLayer0({"TEXT", "J", "M", "0,0", "2.5", "0", c.written})) << c.value;
    const Drawing redrawn = Redraw(ScrText(drawing));
    ASSERT_EQ(redrawn.entities().size(), 1u) << c.value;
    EXPECT_EQ(std::get<Text>(redrawn.entities()[0].shape).value, c.written);
    EXPECT_TRUE(redrawn.notes().empty()) << cad::test::NotesOf(redrawn);
  }
  EXPECT_EQ(ScrText(OneShape(Text{{0, 0}, {0, 0}, 2.5, 0, TextAlign::Middle, ""})), ScriptOnLayer0({}));
}

// A layer name is one input: a space in it (which the CAD link's names never hold) would end it
// early, so it is written as an ideographic space.
TEST(ScrWriter, ALayerNameStaysOneInput) {
  Drawing drawing;
  drawing.Add({drawing.LayerIndex("A B"), Line{{0, 0}, {1, 0}}});
  EXPECT_EQ(ScrText(drawing), Lines({"_UCS", "_W", "-OSNAP", "OFF",
                                     "-LAYER", "M", "A\u3000B", "C", "7", "A\u3000B", "L", "CONTINUOUS", "A\u3000B", "",
                                     "-LAYER", "S", "A\u3000B", "",
                                     "LINE", "0,0", "1,0", "",
                                     "-OSNAP", "END,MID,INT,CEN,NOD,INS,PER"}));
}

TEST(ScrWriter, ShiftJisForOldJapaneseCads) {
  Drawing drawing;
  drawing.Add({drawing.LayerIndex("建具"), Text{{0, 0}, {0, 0}, 3, 0, TextAlign::Middle, "１階 \u00e9"}});
  const std::string layer = "\x8C\x9A\x8B\xEF";  // 建具
  EXPECT_EQ(ScrText(drawing, ScrEncoding::ShiftJis),
            Lines({"_UCS", "_W", "-OSNAP", "OFF",
                   "-LAYER", "M", layer, "C", "7", layer, "L", "CONTINUOUS", layer, "",
                   "-LAYER", "S", layer, "",
                   "TEXT", "J", "M", "0,0", "3", "0", "\x82\x50\x8A\x4B \\U+00E9",  // １階, then é missing from the code page
                   "-OSNAP", "END,MID,INT,CEN,NOD,INS,PER"}));
  EXPECT_EQ(ScrText(drawing, ScrEncoding::Utf8), ScrText(drawing));
}

TEST(ScrWriter, ParsesTheEncodingNames) {
  EXPECT_EQ(ParseScrEncoding("utf-8"), ScrEncoding::Utf8);
  EXPECT_EQ(ParseScrEncoding("Shift-JIS"), ScrEncoding::ShiftJis);
  EXPECT_EQ(ParseScrEncoding("sjis"), std::nullopt);
  EXPECT_EQ(ParseScrEncoding(""), std::nullopt);
}

// Every figure, with its defaults, each option on its own and its designated layers, drawn away
// from the origin after the layer script: its script redraws the same drawing.
TEST(ScrWriter, EveryFigureRoundTripsThroughTheCommandLine) {
  std::size_t figures = 0, mostLayers = 0;
  bool linetypesLoaded = false;
  for (const FigureRef& figure : AllFigures()) {
    std::vector<cad::test::Sets> variants = cad::test::OptionVariants(*figure.dialog);
    variants.push_back({{LayerChoiceControl(*figure.dialog), "1"}});
    for (const cad::test::Sets& sets : variants) {
      FieldTexts fields = DefaultFieldTexts(*figure.dialog);
      for (const auto& [control, text] : sets) fields.Set(control, text);
      const cad::FigureDrawing drawn =
          cad::DrawFigureOnNewDrawing(*figure.dialog, figure.index, fields, {1234.5, -678.25});
      ASSERT_FALSE(drawn.outcome.refusal);
      ASSERT_FALSE(drawn.drawing.entities().empty()) << figure.figure().slug;
      EXPECT_TRUE(RoundTrips(drawn.drawing)) << figure.figure().slug << " " << cad::test::Describe(sets);
      std::set<std::size_t> layers;
      for (const cad::Entity& entity : drawn.drawing.entities()) {
        layers.insert(entity.layer);
        linetypesLoaded = linetypesLoaded || drawn.drawing.LayerOf(entity).linetype != "CONTINUOUS";
      }
      mostLayers = std::max(mostLayers, layers.size());
    }
    ++figures;
  }
  EXPECT_EQ(figures, AllFigures().size());
  // The designated layers, with their colours and linetypes, are exercised.
  EXPECT_GT(mostLayers, 3u);
  EXPECT_TRUE(linetypesLoaded);
}

}  // namespace
}  // namespace kobaru
