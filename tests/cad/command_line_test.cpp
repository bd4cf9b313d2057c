#include "cad/command_line.h"

#include <gtest/gtest.h>

#include <tuple>

#include <sstream>

#include "cad/shape_match.h"

namespace kobaru::cad {
namespace {

using test::NotesOf;
using test::SameShapes;
using test::ShapesOf;

struct StreamCase {
  const char* name;
  std::vector<std::string> texts;     // typed one after another
  Point start;                        // the last point before the first text
  std::vector<Shape> shapes;          // what must be drawn, in order
  std::vector<std::string> rejected;  // the inputs noted as rejected, in order
  Point last;                         // the last point afterwards
};

Text MakeText(TextAlign align, Point p, double height, double rotation, std::string value) {
  Text text;
  text.align = align;
  text.point = text.second = p;
  text.height = height;
  text.rotation = rotation;
  text.value = std::move(value);
  return text;
}

const std::vector<StreamCase>& StreamCases() {
  static const std::vector<StreamCase> cases = {
      {"LineRun", {"LINE @0,0 @0,-180  "}, {100, 200}, {Line{{100, 200}, {100, 20}}}, {}, {100, 20}},
      {"LineRunOfSegments",
       {"LINE @0,0 @600,0 @0,-180 @-600,0  "},
       {0, 0},
       {Line{{0, 0}, {600, 0}}, Line{{600, 0}, {600, -180}}, Line{{600, -180}, {0, -180}}},
       {},
       {0, -180}},
      // The third space repeats LINE; the next point starts a separate run.
      {"RepeatedLine",
       {"LINE @0,0 @0,-180   ", "@600,180 @0,-180  "},
       {0, 0},
       {Line{{0, 0}, {0, -180}}, Line{{600, 0}, {600, -180}}},
       {},
       {600, -180}},
      // A repeated LINE receiving "LINE" rejects the word and keeps asking for its first point.
      {"WordAtPointPromptRejected",
       {"LINE @0,0 @0,-180   ", "LINE @600,180 @0,-180  "},
       {0, 0},
       {Line{{0, 0}, {0, -180}}, Line{{600, 0}, {600, -180}}},
       {"LINE"},
       {600, -180}},
      {"LineContinuedAcrossTexts",
       {"LINE @0,0 ", "@100,0 @0,50  "},
       {10, 10},
       {Line{{10, 10}, {110, 10}}, Line{{110, 10}, {110, 60}}},
       {},
       {110, 60}},
      {"PartlyTypedInputWaits", {"LINE @0,0 @10", "0,0  "}, {0, 0}, {Line{{0, 0}, {100, 0}}}, {}, {100, 0}},
      {"ZeroLengthSegmentIsALine", {"LINE @0,0 @0,0  "}, {5, 5}, {Line{{5, 5}, {5, 5}}}, {}, {5, 5}},
      {"AbsoluteAndBarePoints",
       {"_line 10,20 @ 30,40,0  "},
       {0, 0},
       {Line{{10, 20}, {10, 20}}, Line{{10, 20}, {30, 40}}},
       {},
       {30, 40}},
      {"PolarPoints",
       {"LINE 0,0 @10<90 @5<180  "},
       {0, 0},
       {Line{{0, 0}, {0, 10}}, Line{{0, 10}, {-5, 10}}},
       {},
       {-5, 10}},
      {"LineCloseAndUndo",
       {"LINE 0,0 10,0 10,10 20,20 U C "},
       {0, 0},
       {Line{{0, 0}, {10, 0}}, Line{{10, 0}, {10, 10}}, Line{{10, 10}, {0, 0}}},
       {},
       {0, 0}},
      {"CarriageReturnsAndLineFeedsAreEnters", {"LINE\r@0,0\n@5,0\r\n\n"}, {0, 0}, {Line{{0, 0}, {5, 0}}}, {}, {5, 0}},
      // ARC start, E end, R radius: counter-clockwise from start to end; "@" of the end point
      // is taken from the start point.
      {"ArcSemicircle", {"ARC @0,0 E @100,0 R 50 "}, {0, 0}, {Arc{{50, 0}, 50, 180, 0}}, {}, {100, 0}},
      {"ArcEndRelativeToStart", {"ARC @10,0 E @0,20 R 10 "}, {0, 0}, {Arc{{10, 10}, 10, 270, 90}}, {}, {10, 20}},
      {"ArcMinor", {"ARC @0,0 E @-100,100 R 100 "}, {0, 0}, {Arc{{-100, 0}, 100, 0, 90}}, {}, {-100, 100}},
      {"ArcNegativeRadiusIsMajor",
       {"ARC @0,0 E @-100,100 R -100 "},
       {0, 0},
       {Arc{{0, 100}, 100, 270, 180}},
       {},
       {-100, 100}},
      {"ArcChordLongerThanDiameter", {"ARC @0,0 E @100,0 R 40 "}, {0, 0}, {}, {"40"}, {100, 0}},
      {"ArcThroughThreePoints", {"ARC 0,0 10,10 20,0 "}, {0, 0}, {Arc{{10, 0}, 10, 0, 180}}, {}, {20, 0}},
      {"ArcIncludedAngle", {"ARC 0,0 E 20,0 A 180 "}, {0, 0}, {Arc{{10, 0}, 10, 180, 0}}, {}, {20, 0}},
      {"Circle", {"CIRCLE @10,10 25 "}, {0, 0}, {Circle{{10, 10}, 25}}, {}, {10, 10}},
      {"CircleDiameterAndRepeat",
       {"CIRCLE 0,0 D 10  @5,0 3 "},
       {0, 0},
       {Circle{{0, 0}, 5}, Circle{{5, 0}, 3}},
       {},
       {5, 0}},
      {"CircleNonPositiveRadiusKeepsPrompt", {"CIRCLE 0,0 -3 0 2 "}, {0, 0}, {Circle{{0, 0}, 2}}, {"-3", "0"}, {0, 0}},
      // TEXT: only a carriage return ends the string; spaces inside it are part of it.
      {"TextMiddleWithSpaces",
       {"TEXT J M @0,100 125 0 A B  C\r"},
       {0, 0},
       {MakeText(TextAlign::Middle, {0, 100}, 125, 0, "A B  C")},
       {},
       {0, 100}},
      {"TextLeadingSpace",
       {"TEXT J ML @75,129.9038105 125 0  1FL\r"},
       {0, 0},
       {MakeText(TextAlign::MiddleLeft, {75, 129.9038105}, 125, 0, " 1FL")},
       {},
       {75, 129.9038105}},
      {"TextBottomLeftThenDefaults",
       {"TEXT J BL 1,2 3 45 x\r", "TEXT 5,5   y\n"},
       {0, 0},
       {MakeText(TextAlign::BottomLeft, {1, 2}, 3, 45, "x"), MakeText(TextAlign::Left, {5, 5}, 3, 45, "y")},
       {},
       {5, 5}},
      {"TextEmptyStringDrawsNothing", {"TEXT J M @0,10 2 0 \r"}, {0, 0}, {}, {}, {0, 10}},
      // UCS Z turns the coordinate system: relative points follow it; _UCS W returns.
      {"UcsTurnsRelativePoints",
       {"UCS Z 90 ", "LINE @0,0 @100,0  _UCS W ", "LINE @0,0 @10,0  "},
       {0, 0},
       {Line{{0, 0}, {0, 100}}, Line{{0, 100}, {10, 100}}},
       {},
       {10, 100}},
      {"UcsTurnsCumulatively",
       {"UCS Z 45 UCS Z 45 LINE 0,0 10,0  _UCS W "},
       {0, 0},
       {Line{{0, 0}, {0, 10}}},
       {},
       {0, 10}},
      {"UcsTextRotationIsWorld",
       {"UCS Z 30 TEXT 0,0 2 15 t\r_UCS W "},
       {0, 0},
       {MakeText(TextAlign::Left, {0, 0}, 2, 45, "t")},
       {},
       {0, 0}},
      {"UnknownCommand", {"FROB LINE 0,0 1,1  "}, {0, 0}, {Line{{0, 0}, {1, 1}}}, {"FROB"}, {1, 1}},
      // The forms the generated scripts use: "_." before commands, "_" before keywords, ARC by
      // its centre, Left answered through Justify, a leading ";" as the code %%059.
      {"EnglishBuiltInNames",
       {"_.LINE 0,0 1,1  _.CIRCLE 5,5 2 _._-osnap _end,_mid "},
       {0, 0},
       {Line{{0, 0}, {1, 1}}, Circle{{5, 5}, 2}},
       {},
       {5, 5}},
      {"ArcByCentreStartEnd", {"_.ARC _C 0,0 10,0 0,20 "}, {0, 0}, {Arc{{0, 0}, 10, 0, 90}}, {}, {0, 10}},
      {"ArcCentreOnTheStart", {"_.ARC _C 0,0 0,0 "}, {0, 0}, {}, {"0,0"}, {0, 0}},
      {"TextLeftThroughJustify",
       {"_.TEXT _J _L 1,2 3 0 a b\r"},
       {0, 0},
       {MakeText(TextAlign::Left, {1, 2}, 3, 0, "a b")},
       {},
       {1, 2}},
      {"TextCharacterCodes",
       {"_.TEXT _J _M 0,0 1 0 %%059X%%0591%%25%%\r"},
       {0, 0},
       {MakeText(TextAlign::Middle, {0, 0}, 1, 0, ";X;1%%25%%")},
       {},
       {0, 0}},
      {"TextStyleMadeAndUsed",
       {"_.-STYLE KOBARU msgothic.ttc 0 1 0 _N _N _.TEXT _S kobaru _J _L 0,0 2 0 s\r",
        "_.TEXT _S OTHER STANDARD 0,0 1 0 u\r"},
       {0, 0},
       {MakeText(TextAlign::Left, {0, 0}, 2, 0, "s"), MakeText(TextAlign::Left, {0, 0}, 1, 0, "u")},
       {"OTHER"},
       {0, 0}},
      {"BadNumbersRejected",
       {"LINE 1e999,0 inf,0 nan,0 1x,2 +1.5e1,-.5  "},
       {0, 0},
       {},
       {"1e999,0", "inf,0", "nan,0", "1x,2"},
       {15, -0.5}},
  };
  return cases;
}

class StreamTest : public ::testing::TestWithParam<StreamCase> {};

TEST_P(StreamTest, DrawsTheShapesAndNotesTheRejectedInputs) {
  const StreamCase& c = GetParam();
  Drawing drawing;
  CommandLine line(drawing);
  line.PickPoint(c.start);
  for (const std::string& text : c.texts) line.Type(text);
  EXPECT_TRUE(SameShapes(ShapesOf(drawing), c.shapes));
  std::vector<std::string> rejected;
  for (const Note& note : drawing.notes()) rejected.push_back(note.input);
  EXPECT_EQ(rejected, c.rejected) << NotesOf(drawing);
  EXPECT_TRUE(test::Near(drawing.lastPoint(), c.last)) << drawing.lastPoint();
  EXPECT_TRUE(line.Idle()) << line.Prompt();
  EXPECT_TRUE(drawing.ucs().IsWorld());
}

INSTANTIATE_TEST_SUITE_P(CommandLine, StreamTest, ::testing::ValuesIn(StreamCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, WordAtAPointPromptKeepsThePrompt) {
  Drawing drawing;
  CommandLine line(drawing);
  line.Type("LINE 0,0 ");
  const std::string prompt = line.Prompt();
  line.Type("CIRCLE ");
  EXPECT_EQ(line.Prompt(), prompt);
  ASSERT_EQ(drawing.notes().size(), 1u);
  EXPECT_EQ(drawing.notes()[0].input, "CIRCLE");
  EXPECT_FALSE(line.Idle());
}

// A command's name refused at a point prompt is marked as such (the figures close a repeated
// LINE that way); any other refused input is not.
TEST(CommandLine, ACommandNameAtAPointPromptIsMarked) {
  struct Case {
    const char* texts;
    const char* refused;
    bool marked;
  };
  for (const Case& c : {Case{"LINE 0,0 5,0   LINE ", "LINE", true}, Case{"LINE 0,0 _.-layer ", "_.-layer", true},
                        Case{"LINE 0,0 ABC ", "ABC", false}, Case{"UCS LINE ", "LINE", false},
                        Case{"CIRCLE 0,0 LINE ", "LINE", false}}) {
    SCOPED_TRACE(c.texts);
    Drawing drawing;
    CommandLine line(drawing);
    line.Type(c.texts);
    ASSERT_EQ(drawing.notes().size(), 1u) << NotesOf(drawing);
    EXPECT_EQ(drawing.notes()[0].input, c.refused);
    EXPECT_EQ(drawing.notes()[0].commandAtPointPrompt, c.marked);
  }
}

// What each prompt takes is said by the prompt's step, not read from its text: UCS's option
// prompt names "3point" and still takes only keywords.
TEST(CommandLine, EachPromptSaysWhatItTakes) {
  struct Case {
    const char* typed;
    PromptInput takes;
  };
  const Case cases[] = {
      {"", PromptInput::Keyword},           {"LINE ", PromptInput::Point},      {"LINE 0,0 ", PromptInput::Point},
      {"ARC ", PromptInput::Point},         {"ARC C ", PromptInput::Point},     {"CIRCLE ", PromptInput::Point},
      {"CIRCLE 0,0 ", PromptInput::Number}, {"UCS ", PromptInput::Keyword},     {"UCS O ", PromptInput::Point},
      {"UCS Z ", PromptInput::Number},      {"-LAYER ", PromptInput::Keyword},  {"-LAYER M ", PromptInput::Name},
      {"TEXT ", PromptInput::Point},        {"TEXT 0,0 ", PromptInput::Number}, {"TEXT 0,0 2.5 0 ", PromptInput::Text},
      {"TEXT J ", PromptInput::Keyword},    {"-OSNAP ", PromptInput::Keyword},  {"-STYLE ", PromptInput::Name},
  };
  for (const Case& c : cases) {
    Drawing drawing;
    CommandLine line(drawing);
    line.Type(c.typed);
    EXPECT_EQ(line.Expects(), c.takes) << c.typed << " at " << line.Prompt();
  }
}

TEST(CommandLine, SnapModes) {
  struct Case {
    const char* typed;
    std::vector<std::string> snaps;
    std::size_t notes;
  };
  const std::vector<Case> cases = {
      {"-OSNAP END,MID,INT,CEN,NOD,INS,PER ", StandardSnaps(), 0},
      {"-OSNAP END,MID -OSNAP OFF ", {}, 0},
      {"_-osnap endpoint,cen ", {"END", "CEN"}, 0},
      {"-OSNAP FOO,END INT ", {"INT"}, 1},  // the bad list is rejected, the prompt stays
      {"-OSNAP END   ", {"END"}, 0},        // the empty input repeats -OSNAP, the next one ends it
  };
  for (const Case& c : cases) {
    Drawing drawing;
    CommandLine line(drawing);
    line.Type(c.typed);
    EXPECT_EQ(drawing.snaps(), c.snaps) << c.typed;
    EXPECT_EQ(drawing.notes().size(), c.notes) << c.typed;
    EXPECT_TRUE(line.Idle()) << c.typed;
  }
}

TEST(CommandLine, SelectLayerKeepsTheCommandInProgress) {
  Drawing drawing;
  CommandLine line(drawing);
  line.Type("LINE 0,0 10,0 ");
  line.SelectLayer("B");
  line.Type("10,10  ");
  ASSERT_EQ(drawing.entities().size(), 2u);
  EXPECT_EQ(drawing.LayerOf(drawing.entities()[0]).name, "0");
  EXPECT_EQ(drawing.LayerOf(drawing.entities()[1]).name, "B");
  EXPECT_TRUE(line.Idle());
}

TEST(CommandLine, LayerAndLinetypeCommands) {
  Drawing drawing;
  CommandLine line(drawing);
  line.Type("-LINETYPE L DASHDOT,DOT  Y Y  ");
  line.Type("-LAYER M A C 1 A L DASHDOT A N B,C C red B,C S B L DOT  ");
  line.Type("M A S NOPE L NOPE C 300 N bad/name  ");
  ASSERT_NE(drawing.FindLinetype("dashdot"), nullptr);
  EXPECT_EQ(drawing.FindLinetype("DASHDOT")->pattern, (std::vector<double>{12.7, -6.35, 0, -6.35}));
  ASSERT_NE(drawing.FindLinetype("DOT"), nullptr);
  ASSERT_NE(drawing.FindLayer("a"), nullptr);
  EXPECT_EQ(drawing.FindLayer("A")->color, 1);
  EXPECT_EQ(drawing.FindLayer("A")->linetype, "DASHDOT");
  EXPECT_EQ(drawing.FindLayer("B")->color, 1);
  EXPECT_EQ(drawing.FindLayer("C")->color, 1);
  EXPECT_EQ(drawing.FindLayer("B")->linetype, "DOT");  // the empty name list means the current layer
  EXPECT_EQ(drawing.FindLayer("C")->linetype, "CONTINUOUS");
  EXPECT_EQ(drawing.CurrentLayerName(), "A");
  std::vector<std::string> rejected;
  for (const Note& note : drawing.notes()) rejected.push_back(note.input);
  EXPECT_EQ(rejected, (std::vector<std::string>{"NOPE", "NOPE", "300", "bad/name"})) << NotesOf(drawing);
  EXPECT_TRUE(line.Idle()) << line.Prompt();
}

// The states of -LAYER: a frozen layer cannot be made current until thawed, the current layer
// cannot be frozen, a name of no layer changes nothing (as a pattern that matches none), Make
// turns a layer on.
TEST(CommandLine, LayerStates) {
  Drawing drawing;
  CommandLine line(drawing);
  line.Type("-LAYER M A M B F A LO A,B OFF B,NONE S A F B  ");
  const auto state = [&](const char* name) {
    const Layer& layer = *drawing.FindLayer(name);
    return std::tuple(layer.frozen, layer.locked, layer.off);
  };
  EXPECT_EQ(state("A"), std::tuple(true, true, false));
  EXPECT_EQ(state("B"), std::tuple(false, true, true));
  EXPECT_EQ(drawing.CurrentLayerName(), "B");
  EXPECT_EQ(NotesOf(drawing), "[A] Cannot make a frozen layer current.\n[B] Cannot freeze the current layer.\n");
  line.Type("-LAYER T A U A,B M A  ");
  EXPECT_EQ(state("A"), std::tuple(false, false, false));
  EXPECT_EQ(state("B"), std::tuple(false, false, true));
  EXPECT_EQ(drawing.CurrentLayerName(), "A");
  EXPECT_TRUE(line.Idle()) << line.Prompt();
}

// SETVAR sets the settings a script's answers depend on; a typed TEXT rotation reads in AUNITS
// from ANGBASE in ANGDIR's sense, a point given for it reads the same whatever they are; under
// TEXTEVAL 1 a string starting with "(" or "!" is refused (it would be evaluated as AutoLISP).
TEST(CommandLine, SettingsAndTheAnglesTheyGovern) {
  struct Case {
    std::string settings;
    std::string rotation;
    double degrees;
  };
  const std::vector<Case> cases = {
      {"", "30", 30},
      {"_.SETVAR AUNITS 2 ", "100", 90},
      {"_.SETVAR AUNITS 3 ", "3.14159265358979", 180},
      {"_.SETVAR ANGBASE 90 ", "30", 120},
      {"_.SETVAR ANGDIR 1 ", "30", 330},
      {"_.SETVAR AUNITS 2 _.SETVAR ANGBASE 90 _.SETVAR ANGDIR 1 ", "100", 0},
      {"_.SETVAR AUNITS 2 _.SETVAR ANGBASE 90 _.SETVAR ANGDIR 1 ", "10,20", 90},
      {"", "10,20", 90},
  };
  for (const Case& c : cases) {
    Drawing drawing;
    CommandLine line(drawing);
    line.Type(c.settings + "_.TEXT 10,10 2 " + c.rotation + " T\r");
    ASSERT_EQ(drawing.entities().size(), 1u) << c.settings << c.rotation << NotesOf(drawing);
    EXPECT_NEAR(std::get<Text>(drawing.entities()[0].shape).rotation, c.degrees, 1e-9) << c.settings << c.rotation;
  }
  Drawing drawing;
  CommandLine line(drawing);
  line.Type("_.SETVAR CECOLOR 3 _.SETVAR CELTYPE dashed _.SETVAR TEXTEVAL 1 _.SETVAR AUNITS 5  ");
  EXPECT_EQ(line.settings(), (Settings{.cecolor = "3", .celtype = "DASHED", .texteval = 1}));
  line.Type("_.TEXT 0,0 2 0 (princ)\r");
  EXPECT_EQ(line.Prompt(), "Text:");
  line.Type("!x\r");
  line.Type("x\r_.SETVAR TEXTEVAL 0 _.TEXT 0,0 2 0 (princ)\r");
  EXPECT_TRUE(line.Idle()) << line.Prompt();
  EXPECT_EQ(NotesOf(drawing),
            "[5] Requires an integer within the variable's range.\n"
            "[(princ)] AutoLISP is not available: the text would be evaluated (TEXTEVAL 1).\n"
            "[!x] AutoLISP is not available: the text would be evaluated (TEXTEVAL 1).\n");
  EXPECT_EQ(drawing.entities().size(), 2u);
}

TEST(CommandLine, LinetypeReloadIsAskedForLoadedOnes) {
  Drawing drawing;
  CommandLine line(drawing);
  line.Type("-LINETYPE L DOT   ");
  EXPECT_TRUE(line.Idle());
  line.Type("-LINETYPE L DOT,DASHED  ");
  EXPECT_EQ(line.Prompt(), "Linetype is already loaded. Reload it? <Y>");
  line.Type("N  ");
  EXPECT_TRUE(line.Idle());
  EXPECT_NE(drawing.FindLinetype("DASHED"), nullptr);
  EXPECT_TRUE(drawing.notes().empty()) << NotesOf(drawing);
}

// Under EXPERT 3 a loaded linetype is reloaded without the question, so a script's answers are
// the same whether or not the drawing holds it; SETVAR sets EXPERT as the command EXPERT does.
TEST(CommandLine, ExpertSparesTheReloadQuestion) {
  Drawing drawing;
  CommandLine line(drawing);
  line.Type("_.-LINETYPE _L DOT   ");
  line.Type("_.SETVAR EXPERT 3 _.-LINETYPE _L DOT,DASHED   ");
  EXPECT_TRUE(line.Idle()) << line.Prompt();
  line.Type("EXPERT 0 _.-LINETYPE _L DOT  ");
  EXPECT_EQ(line.Prompt(), "Linetype is already loaded. Reload it? <Y>");
  line.Type("Y  _.SETVAR TILEMODE ");
  EXPECT_TRUE(line.Idle());
  EXPECT_EQ(NotesOf(drawing), "[TILEMODE] Unknown variable name.\n");
}

// The TEXT of CADs that keep asking for lines: each further line one and a half heights below
// (turned with the text), an empty line ends it.
TEST(CommandLine, TextUntilAnEmptyLine) {
  Drawing drawing;
  CommandLine line(drawing);
  line.SetTextEntry(TextEntry::UntilEmptyLine);
  line.Type("_.TEXT 10,0 2 90 one\r");
  EXPECT_EQ(line.Prompt(), "Text:");
  line.Type("two\r\r_.CIRCLE 0,0 1 ");
  EXPECT_TRUE(line.Idle()) << line.Prompt();
  EXPECT_TRUE(SameShapes(ShapesOf(drawing), {MakeText(TextAlign::Left, {10, 0}, 2, 90, "one"),
                                             MakeText(TextAlign::Left, {13, 0}, 2, 90, "two"), Circle{{0, 0}, 1}}));
}

TEST(CommandLine, CancelDropsTheCommandAndThePartlyTypedInput) {
  Drawing drawing;
  CommandLine line(drawing);
  line.Type("LINE 0,0 10,0 @5");
  line.Cancel();
  EXPECT_TRUE(line.Idle());
  line.Type("CIRCLE 0,0 1 ");
  EXPECT_EQ(drawing.entities().size(), 2u);
}

}  // namespace
}  // namespace kobaru::cad
