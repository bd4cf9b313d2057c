// What a list may hold besides the plainest form: figures by slug, form or caption however
// spaced, numbers with digit grouping or in full-width digits, 右側/左側 for the hinge side, a
// figure's own control by its name, and an elevation drawn to the left of its base point.
#include <gtest/gtest.h>

#include <cmath>

#include "core/number_text.h"
#include "schedule/cell_text.h"
#include "schedule/csv_reader.h"
#include "schedule/fitting_list.h"
#include "schedule/schedule.h"
#include "schedule/schedule_sheet.h"

namespace kobaru::schedule {
namespace {

std::vector<Fitting> Checked(const std::string& list) {
  const CsvTable table = ReadCsv(list);
  const FittingList checked = CheckFittingList(table.records, 50);
  EXPECT_EQ(ProblemList(checked.problems), "");
  return checked.fittings;
}

TEST(ScheduleList, NamesFiguresAndReadsNumbersAsPeopleWriteThem) {
  const std::vector<Fitting> fittings = Checked(
      "符号,図種,Ｗ,H,吊元,数量\n"
      "AW-1,sliding-window-elevation,\"1,800\",900,,１\n"
      "AW－2,引違窓　姿図,１８００,900,,2\n"
      "AW-3,frmW2_50_2,800, 900 ,,3\n"
      "SD-1,片開き扉姿図,800,2000,右側,1\n"
      "SD-2,swing-door-elevation,800,2000,左,1\n"
      "\n"
      ",,,,,\n"
      "AW-1,sliding-window-elevation,\"1,800\",900,,１\n");
  ASSERT_EQ(fittings.size(), 5u);  // blank rows skipped, the repeated row taken once
  const std::string slugs[] = {"sliding-window-elevation", "sliding-window-elevation", "fix-window-elevation",
                               "swing-door-elevation", "swing-door-elevation"};
  for (std::size_t i = 0; i < fittings.size(); ++i) EXPECT_EQ(fittings[i].figure.figure().slug, slugs[i]) << i;
  EXPECT_EQ(fittings[0].fields.Get("Text1"), "1800");
  EXPECT_EQ(fittings[1].fields.Get("Text1"), "1800");
  EXPECT_EQ(fittings[2].fields.Get("Text2"), "900");
  EXPECT_EQ(fittings[1].symbol, "AW");
  EXPECT_EQ(fittings[1].number, "2");
  EXPECT_EQ(fittings[0].quantity, 1);
  EXPECT_EQ(fittings[3].fields.Get("Text3"), "1");  // 右側: the hinge group's right option
  EXPECT_EQ(fittings[4].fields.Get("Text3"), "0");
  // The figures draw on their own layers, as with "指定画層".
  EXPECT_EQ(fittings[0].fields.Get("Text3"), "1");
  EXPECT_EQ(fittings[3].fields.Get(LayerChoiceControl(*fittings[3].figure.dialog)), "1");
}

// The width's dimension line spans the opening: the opening's top line, at the top of the
// height's dimension line, runs between the same two points.
void ExpectWidthOverTheOpening(const std::string& list, double width, double height) {
  ScheduleOptions options;
  options.date = "2024.06.01";
  const ScheduleResult result = MakeSchedule(list, options);
  ASSERT_TRUE(result.drawing) << ProblemList(result.problems);
  const cad::Drawing& d = *result.drawing;
  const cad::Line* widthLine = nullptr;
  const cad::Line* heightLine = nullptr;
  for (const cad::Entity& e : d.entities()) {
    const auto* l = std::get_if<cad::Line>(&e.shape);
    if (l == nullptr || d.LayerOf(e).name != kDimensionLayer) continue;
    if (std::fabs(std::fabs(l->end.x - l->start.x) - width) < 1e-9) widthLine = l;
    if (std::fabs(std::fabs(l->end.y - l->start.y) - height) < 1e-9) heightLine = l;
  }
  ASSERT_TRUE(widthLine && heightLine);
  const double left = std::min(widthLine->start.x, widthLine->end.x),
               right = std::max(widthLine->start.x, widthLine->end.x);
  const double top = std::max(heightLine->start.y, heightLine->end.y);
  bool found = false;
  for (const cad::Entity& e : d.entities()) {
    const auto* l = std::get_if<cad::Line>(&e.shape);
    if (l == nullptr || d.LayerOf(e).name != "建具／姿線・開き勝手") continue;
    found |= std::fabs(l->start.y - top) < 1e-9 && std::fabs(l->end.y - top) < 1e-9 &&
             std::fabs(std::min(l->start.x, l->end.x) - left) < 1e-9 &&
             std::fabs(std::max(l->start.x, l->end.x) - right) < 1e-9;
  }
  EXPECT_TRUE(found);
}

TEST(ScheduleList, TheWidthIsDimensionedOverTheOpeningOnEitherSideOfTheBasePoint) {
  ExpectWidthOverTheOpening("符号,図種,W,H,数量\nAW-1,引違窓 姿図,1690,1100,1\n", 1690, 1100);
  ExpectWidthOverTheOpening("符号,図種,W,H,数量,Text3\nWD-1,引き戸 姿図,800,2000,1,1\n", 800, 2000);
  // A sliding door that slides to the left lies to the left of its base point.
  ExpectWidthOverTheOpening("符号,図種,W,H,数量,Text3\nWD-1,引き戸 姿図,800,2000,1,-1\n", 800, 2000);
}

TEST(ScheduleList, CellTextsAreLinesWrappedToTheCell) {
  EXPECT_EQ(CellLines("  居間  "), std::vector<std::string>{"居間"});
  EXPECT_EQ(CellLines("\n防火設備\n\n（網入り）\n"), (std::vector<std::string>{"防火設備", "", "（網入り）"}));
  EXPECT_EQ(CellLines(""), std::vector<std::string>{});
  // 15 ideographs (1.25 heights wide each) fill a line, the 16th starts the next; narrow
  // characters take 0.7 of a height.
  const std::string fifteen = "一二三四五六七八九十一二三四五";
  EXPECT_EQ(CellLines(fifteen + "十"), (std::vector<std::string>{fifteen, "十"}));
  EXPECT_EQ(CellLines(std::string(28, 'a') + "b"), (std::vector<std::string>{std::string(28, 'a'), "b"}));
}

}  // namespace
}  // namespace kobaru::schedule
