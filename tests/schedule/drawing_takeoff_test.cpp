// The take-off of the fittings placed on one drawing (the sheet's "符号を振る" and "拾い出し…"):
// marks given to the fittings without one, the fitting mark symbols placed beside them, the rows
// of identical fittings, edits of a row written onto each of its placements, and the undo of each.
#include <gtest/gtest.h>

#include <algorithm>

#include "cad/drawing_history.h"
#include "core/number_text.h"
#include "schedule/drawing_takeoff.h"
#include "schedule/fitting_marks.h"
#include "support/placed_plan.h"

namespace kobaru::schedule {
namespace {

using test::PlacedFigure;
using test::PlanOf;
using Tags = std::vector<std::pair<std::string, std::string>>;

// The hidden MARK of each fitting placement, in the drawing's order (fitting marks aside).
std::vector<std::string> MarksOf(const cad::Drawing& drawing) {
  std::vector<std::string> marks;
  for (const PlacedFitting& fitting : FindFittings(drawing, BlockNameRules::Modern, "").fittings)
    marks.push_back(fitting.mark);
  return marks;
}

// The symbols drawn: "SYMBOL-NUMBER@X,Y" of each fitting mark placement, in order.
std::vector<std::string> SymbolsOf(const cad::Drawing& drawing) {
  std::vector<std::string> symbols;
  for (const cad::Placement& placement : drawing.placements()) {
    std::string symbol, number;
    for (const cad::PlacementAttribute& attribute : placement.attributes) {
      if (attribute.text && attribute.tag == "MARK") symbol = attribute.value;
      if (attribute.text && attribute.tag == "NUMBER") number = attribute.value;
    }
    if (!symbol.empty()) {
      symbols.push_back(symbol + "-" + number + "@" + NumberText(placement.base.x) + "," +
                        NumberText(placement.base.y));
    }
  }
  return symbols;
}

PlacedFigure Window(const char* width, Tags tags, cad::Point at) {
  return {"sliding-window-plan", {{"Text1", width}}, std::move(tags), at};
}

struct MarkingCase {
  const char* what;
  std::vector<PlacedFigure> plan;
  std::vector<std::string> marks;  // of the fittings after 符号を振る, in placement order
  std::vector<std::string> added;  // the symbols it placed
};

// Marks follow those in use: a kind that carries one mark lends it to its unmarked placements, the
// others are numbered past the marks taken, by family, the largest first; identical fittings
// (same figure and texts) share one mark, fittings that differ in a hinge side, a folding door's
// leaves or a sliding door's direction do not (the same size, they are numbered in the order of
// their elevation's slug and choice). Each fitting gets a symbol of its mark, in the order of the
// rows, centred above it with half the symbol's radius between (a 1/100 window's wall reaches 120
// above its base point: the 8 mm circle at 1/100 is centred 600 above that), unless one stands
// beside it already; a second run finds nothing to do.
TEST(SheetMarking, MarksFollowThoseInUseAndSymbolsStandAboveEachFitting) {
  const std::vector<MarkingCase> cases = {
      {"identical windows share a mark, the larger first, doors by their own prefix",
       {Window("1690", {}, {0, 0}),
        Window("1800", {}, {3000, 0}),
        Window("1800", {}, {6000, 0}),
        {"swing-door-plan", {}, {}, {0, -3000}}},
       {"AW-2", "AW-1", "AW-1", "AD-1"},
       {"AW-1@3900,720", "AW-1@6900,720", "AW-2@845,720", "AD-1@400,-1600"}},
      {"a given mark is lent to its kind and passed over by the numbers",
       {Window("1800", {{"MARK", "AW-1"}}, {0, 0}), Window("1800", {}, {3000, 0}), Window("1690", {}, {6000, 0})},
       {"AW-1", "AW-1", "AW-2"},
       {"AW-1@900,720", "AW-1@3900,720", "AW-2@6845,720"}},
      {"hinge sides, leaves and slide directions make different fittings",
       {{"swing-door-plan", {{"Text4", "0"}}, {}, {0, 0}},
        {"swing-door-plan", {{"Text4", "1"}}, {}, {2000, 0}},
        {"folding-door-plan", {{"Text5", "2"}}, {}, {4000, 0}},
        {"folding-door-plan", {{"Text5", "4"}}, {}, {6000, 0}},
        {"single-sliding-door-plan", {{"Text4", "1"}}, {}, {8000, 0}},
        {"single-sliding-door-plan", {{"Text4", "-1"}}, {}, {10000, 0}}},
       {"AD-6", "AD-5", "AD-1", "AD-2", "AD-4", "AD-3"},
       {"AD-1@4400,1000", "AD-2@6400,800", "AD-3@10000,800", "AD-4@8800,800", "AD-5@2400,1400", "AD-6@400,1400"}},
      {"a symbol of the fitting's mark already beside it is enough, one of another mark is not",
       {Window("1800", {{"MARK", "AW-3"}}, {0, 0}),
        {"fitting-mark", {{"Text3", "AW"}, {"Text4", "3"}, {"Text5", "100"}}, {}, {900, 500}},
        Window("1800", {{"MARK", "AW-3"}}, {3000, 0}),
        {"fitting-mark", {{"Text3", "AW"}, {"Text4", "4"}, {"Text5", "100"}}, {}, {3900, 500}}},
       {"AW-3", "AW-3"},
       {"AW-3@3900,720"}},
  };
  for (const MarkingCase& c : cases) {
    SCOPED_TRACE(c.what);
    cad::Drawing drawing = PlanOf(c.plan);
    const std::size_t before = SymbolsOf(drawing).size();
    const MarkingPlan plan = PlanMarking(drawing);
    ASSERT_FALSE(plan.refusal) << *plan.refusal;
    ApplyMarking(drawing, plan);
    EXPECT_EQ(MarksOf(drawing), c.marks);
    std::vector<std::string> added = SymbolsOf(drawing);
    added.erase(added.begin(), added.begin() + static_cast<std::ptrdiff_t>(before));
    EXPECT_EQ(added, c.added);
    EXPECT_TRUE(PlanMarking(drawing).empty());
  }
}

// Two different fittings under one mark: nothing is marked, the refusal names the mark and both
// fittings with their places; the take-off keeps a row for each so that one can be mended.
TEST(SheetMarking, OneMarkOnTwoDifferentFittingsIsRefusedNamingBoth) {
  cad::Drawing drawing = PlanOf({Window("1800", {{"MARK", "AW-1"}}, {0, 0}),
                                 Window("1690", {{"MARK", "aw-1"}}, {3000, 0}), Window("900", {}, {6000, 0})});
  const cad::Drawing unchanged = drawing;
  const MarkingPlan plan = PlanMarking(drawing);
  ASSERT_TRUE(plan.refusal);
  EXPECT_EQ(*plan.refusal,
            "符号「aw-1」が異なる建具に付いています: 1/100 引違窓 W1800 H—（位置 0, 0） と 1/100 引違窓 W1690 H—（位置 "
            "3000, 0）。"
            "どちらかの行の符号を変えてください。");
  EXPECT_TRUE(plan.empty());
  const DrawingTakeoff takeoff = TakeoffOfDrawing(drawing);
  ASSERT_EQ(takeoff.takeoff.rows.size(), 3u);
  EXPECT_EQ(takeoff.takeoff.rows[0].mark, "AW-1");
  EXPECT_EQ(takeoff.takeoff.rows[1].mark, "aw-1");
  // Mending it in the table: the second row gets a mark of its own.
  const TakeoffEdit edit = EditTakeoffRow(takeoff, 1, TakeoffCell::Mark, "AW-5");
  ASSERT_FALSE(edit.refusal) << *edit.refusal;
  WriteTags(drawing, edit.writes);
  EXPECT_FALSE(TakeoffOfDrawing(drawing).takeoff.conflictAt);
  EXPECT_FALSE(PlanMarking(drawing).refusal);
  EXPECT_NE(drawing.placements(), unchanged.placements());
}

// The table's rows: identical fittings merged under one mark with their quantity and rooms, and
// the list the command line writes for them, whole: a four-leaf folding door and a sliding door
// drawn to the left carry their choice in a column of the elevation's control, which the
// schedule sets on the figure.
TEST(SheetTakeoff, IdenticalFittingsMergeAndTheListCarriesLeavesAndDirection) {
  const cad::Drawing drawing = PlanOf({
      Window("1800", {{"HEIGHT", "1100"}, {"ROOM", "居間"}}, {0, 0}),
      Window("1800", {{"HEIGHT", "1100"}, {"ROOM", "食堂"}}, {3000, 0}),
      Window("1800", {{"HEIGHT", "1100"}, {"ROOM", "居間"}}, {6000, 0}),
      {"folding-door-plan", {{"Text1", "1600"}, {"Text5", "4"}}, {{"HEIGHT", "2000"}, {"ROOM", "納戸"}}, {0, 3000}},
      {"folding-door-plan", {{"Text1", "1600"}, {"Text5", "2"}}, {{"HEIGHT", "2000"}, {"ROOM", "納戸"}}, {3000, 3000}},
      {"single-sliding-door-plan", {{"Text4", "-1"}}, {{"HEIGHT", "2000"}, {"ROOM", "便所"}}, {6000, 3000}},
  });
  const DrawingTakeoff takeoff = TakeoffOfDrawing(drawing);
  ASSERT_EQ(takeoff.takeoff.rows.size(), 4u);
  const TakeoffRow& windows = takeoff.takeoff.rows[0];
  EXPECT_EQ(windows.mark, "AW-1");
  EXPECT_EQ(windows.quantity, 3u);
  EXPECT_EQ(windows.members, (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(RowFigureText(windows), "引違窓 姿図");
  EXPECT_EQ(RowSizeText(windows), "1800×1100");
  EXPECT_EQ(RowRoomsText(windows), "居間、食堂");
  EXPECT_EQ(RowFigureText(takeoff.takeoff.rows[2]), "折れ戸 姿図（吊り元 左、枚数 4枚）");
  EXPECT_EQ(TakeoffCsv(takeoff.takeoff),
            "\xEF\xBB\xBF符号,図種,W,H,吊り元,数量,室名,形式,材質,仕上,ガラス,金物,備考,Text4,Text3\r\n"
            "AW-1,sliding-window-elevation,1800,1100,,3,居間、食堂,,,,,,,,\r\n"
            "AD-1,folding-door-elevation,1600,2000,左,1,納戸,,,,,,,2,\r\n"
            "AD-2,folding-door-elevation,1600,2000,左,1,納戸,,,,,,,4,\r\n"
            "AD-3,sliding-door-elevation,800,2000,,1,便所,,,,,,,,-1\r\n");
}

struct EditCase {
  const char* what;
  std::size_t row;
  TakeoffCell cell;
  const char* text;
  std::vector<TagWrite> writes;
  const char* refusal;  // nullptr: taken
};

// Edits of a row: written onto every placement of the row (those that had no mark too), or
// refused naming the row and why.
TEST(SheetTakeoff, EditsAreWrittenOntoEveryPlacementOfTheRowOrRefused) {
  const cad::Drawing drawing = PlanOf({
      Window("1800", {{"MARK", "AW-1"}, {"ROOM", "居間"}}, {0, 0}),  // placement 0
      {"fitting-mark", {}, {}, {900, 500}},                          // 1: no fitting
      Window("1800", {}, {3000, 0}),                                 // 2: joins AW-1
      Window("1690", {}, {6000, 0}),                                 // 3: AW-2
  });
  const DrawingTakeoff takeoff = TakeoffOfDrawing(drawing);
  ASSERT_EQ(takeoff.takeoff.rows.size(), 2u);
  const char* row1 = "（1 行目: 引違窓 姿図 1800×—）: ";
  const std::vector<EditCase> cases = {
      {"a new mark", 0, TakeoffCell::Mark, " AW-7 ", {{0, "MARK", "AW-7"}, {2, "MARK", "AW-7"}}, nullptr},
      {"the mark the row shows, written onto each",
       0,
       TakeoffCell::Mark,
       "AW-1",
       {{0, "MARK", "AW-1"}, {2, "MARK", "AW-1"}},
       nullptr},
      {"an assigned mark kept", 1, TakeoffCell::Mark, "AW-2", {{3, "MARK", "AW-2"}}, nullptr},
      {"rooms", 0, TakeoffCell::Rooms, "寝室", {{0, "ROOM", "寝室"}, {2, "ROOM", "寝室"}}, nullptr},
      {"rooms emptied", 0, TakeoffCell::Rooms, "", {{0, "ROOM", ""}, {2, "ROOM", ""}}, nullptr},
      {"an empty mark", 0, TakeoffCell::Mark, "  ", {}, "空にはできません。建具表は符号で建具を見分けます"},
      {"another row's mark",
       0,
       TakeoffCell::Mark,
       "ａｗ－２",
       {},
       "「ａｗ－２」は別の建具（2 行目: 引違窓 姿図 1690×—）の符号です"},
      {"no number", 0, TakeoffCell::Mark, "AW", {}, "「AW」は「AW-1」のように、記号・ハイフン・番号で書いてください"},
      {"too long", 0, TakeoffCell::Mark, "AW-12345678901234", {}, "「AW-12345678901234」は16 文字を超えています"},
      {"a line break",
       0,
       TakeoffCell::Rooms,
       "居間\n食堂",
       {},
       "「居間\n食堂」は制御文字（改行・タブなど）を含んでいます"},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TakeoffEdit edit = EditTakeoffRow(takeoff, c.row, c.cell, c.text);
    EXPECT_EQ(edit.writes, c.writes);
    if (c.refusal == nullptr) {
      EXPECT_FALSE(edit.refusal) << *edit.refusal;
    } else {
      ASSERT_TRUE(edit.refusal);
      EXPECT_EQ(*edit.refusal, std::string(c.cell == TakeoffCell::Mark ? "符号" : "室名") + row1 + c.refusal);
    }
  }
  // Rooms the row holds already, and the whole row's own mark: nothing to write.
  cad::Drawing marked = drawing;
  WriteTags(marked, EditTakeoffRow(takeoff, 0, TakeoffCell::Mark, "AW-1").writes);
  const DrawingTakeoff again = TakeoffOfDrawing(marked);
  EXPECT_TRUE(EditTakeoffRow(again, 0, TakeoffCell::Mark, "AW-1").writes.empty());
  EXPECT_TRUE(EditTakeoffRow(again, 1, TakeoffCell::Rooms, "").writes.empty());
}

// Each of 符号を振る and an edit is one step: undone, the drawing is as it was (placements with
// their attributes, entities); done again, as after it.
TEST(SheetTakeoff, UndoRestoresTheDrawingAfterMarkingAndAfterAnEdit) {
  cad::Drawing drawing = PlanOf({Window("1800", {{"ROOM", "居間"}}, {0, 0}),
                                 Window("1800", {}, {3000, 0}),
                                 {"swing-door-plan", {}, {}, {0, -3000}}});
  cad::DrawingHistory history(drawing);
  const cad::Drawing original = drawing;
  const MarkingPlan plan = PlanMarking(drawing);
  history.Begin();
  ApplyMarking(drawing, plan);
  ASSERT_TRUE(history.End("符号を振る"));
  const cad::Drawing marked = drawing;
  const TakeoffEdit edit = EditTakeoffRow(TakeoffOfDrawing(drawing), 0, TakeoffCell::Rooms, "寝室");
  history.Begin();
  WriteTags(drawing, edit.writes);
  ASSERT_TRUE(history.End("室名の変更"));
  EXPECT_EQ(RowRoomsText(TakeoffOfDrawing(drawing).takeoff.rows[0]), "寝室");

  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(drawing.placements(), marked.placements());
  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(drawing.placements(), original.placements());
  EXPECT_EQ(drawing.entities(), original.entities());
  EXPECT_EQ(MarksOf(drawing), (std::vector<std::string>{"", "", ""}));
  ASSERT_TRUE(history.Redo());
  EXPECT_EQ(drawing.placements(), marked.placements());
  EXPECT_EQ(drawing.entities(), marked.entities());
}

}  // namespace
}  // namespace kobaru::schedule
