// The sample schedule as its DXF holds it: per row of the list one fitting mark with the row's
// texts, one elevation that is exactly the dialog's DRAW placed at the sheet's scale, the two
// dimension values, the property texts in their cells; heads aligned; the quantity totals and
// page numbers of each frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "cad/linetype_scale.h"
#include "core/number_text.h"
#include "export/dxf_reader.h"
#include "export/dxf_writer.h"
#include "export/figure_drawing.h"
#include "export/text_encoding.h"
#include "figures/registry.h"
#include "schedule/sample_list.h"
#include "schedule/schedule.h"
#include "schedule/schedule_reading.h"
#include "schedule/schedule_sheet.h"
#include "schedule/sheet_layout.h"

namespace kobaru::schedule {
namespace {

constexpr double kScale = 50;

// One row of the sample list, as its schedule must show it.
struct SampleRow {
  std::string symbol;
  std::string number;
  std::string slug;
  double width;
  double height;
  std::string hinge;               // the hinge state the 吊り元 cell sets ("0" left, "1" right), or none
  double scale;                    // the scale the elevation is drawn at
  std::vector<std::string> cells;  // the property rows' texts, top to bottom, line by line
};

const std::vector<SampleRow>& SampleRows() {
  static const std::vector<SampleRow> rows = {
      {"AW",
       "1",
       "sliding-window-elevation",
       1690,
       1100,
       "",
       50,
       {"居間,食堂", "引違い窓", "4", "アルミ", "シルバー", "複層ガラス", "クレセント"}},
      {"AW",
       "2",
       "fix-window-elevation",
       800,
       1800,
       "",
       50,
       {"階段室", "はめ殺し窓", "2", "アルミ", "シルバー", "網入り型板ガラス", "防火設備", "（網入り）"}},
      {"AW",
       "3",
       "casement-window-elevation",
       600,
       900,
       "1",
       50,
       {"浴室", "片開き窓", "1", "アルミ", "ステンカラー", "型板ガラス", "ハンドル"}},
      {"AW",
       "4",
       "pivot-window-elevation",
       700,
       700,
       "",
       50,
       {"納戸", "すべり出し窓", "2", "アルミ", "シルバー", "透明ガラス", "オペレーター"}},
      {"AW",
       "5",
       "double-casement-window-elevation",
       1200,
       1000,
       "",
       50,
       {"和室", "両開き窓", "1", "アルミ", "ブロンズ", "複層ガラス", "ハンドル"}},
      {"AW",
       "6",
       "sliding-window-elevation",
       3600,
       2000,
       "",
       100,
       {"居間", "引違い窓", "1", "アルミ", "シルバー", "複層ガラス", "クレセント", "大開口（姿図は縮小）"}},
      {"SD",
       "1",
       "swing-door-elevation",
       800,
       2000,
       "0",
       50,
       {"玄関", "片開き戸", "1", "スチール", "焼付塗装", "レバーハンドル, ドアクローザー", "防火設備"}},
      {"WD",
       "1",
       "swing-door-elevation",
       750,
       2000,
       "1",
       50,
       {"洋室", "片開き戸", "3", "木製", "突板 クリア塗装", "レバーハンドル"}},
      {"WD",
       "2",
       "sliding-door-elevation",
       800,
       2000,
       "",
       50,
       {"便所", "片引き戸", "2", "木製", "突板 クリア塗装", "引手・鎌錠"}},
      {"WD",
       "3",
       "double-door-elevation",
       1600,
       2000,
       "",
       50,
       {"収納", "両開き戸", "1", "木製", "ポリ合板", "つまみ・マグネットキャッチ"}},
  };
  return rows;
}

ScheduleOptions SampleOptions() {
  ScheduleOptions options;
  options.project = "（仮称）小春邸新築工事";
  options.date = "2024.06.01";
  return options;
}

std::string SampleDxf(const std::string& list) {
  const ScheduleResult result = MakeSchedule(list, SampleOptions());
  EXPECT_TRUE(result.problems.empty()) << ProblemList(result.problems);
  return result.drawing ? DxfText(*result.drawing) : std::string();
}

class SampleSchedule : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dxf_ = new std::string(SampleDxf(kobaru::test::ReadBytes(kobaru::test::SampleListPath())));
    DxfReadResult read = ReadDxf(*dxf_);
    ASSERT_TRUE(read.drawing) << read.error;
    drawing_ = new cad::Drawing(std::move(*read.drawing));
  }
  static void TearDownTestSuite() {
    delete drawing_;
    delete dxf_;
  }

  static std::vector<test::Column> Columns() { return test::ScheduleReading(*drawing_, kScale).Columns(); }
  static std::vector<const cad::Entity*> OnLayer(const std::string& layer) {
    return test::ScheduleReading(*drawing_, kScale).OnLayer(layer);
  }

  static std::string* dxf_;
  static cad::Drawing* drawing_;
};

std::string* SampleSchedule::dxf_ = nullptr;
cad::Drawing* SampleSchedule::drawing_ = nullptr;

// The figure's DRAW as its dialog makes it, at base point 0,0 on the figure's own layers.
cad::Drawing DialogDrawing(const SampleRow& row) {
  const std::optional<FigureRef> figure = FindFigure(row.slug);
  FieldTexts fields = DefaultFieldTexts(*figure->dialog);
  fields.Set("Text1", NumberText(row.width));
  fields.Set("Text2", NumberText(row.height));
  if (!row.hinge.empty()) fields.Set("Text3", row.hinge);
  fields.Set(LayerChoiceControl(*figure->dialog), "1");
  return cad::DrawFigureOnNewDrawing(*figure->dialog, figure->index, fields).drawing;
}

TEST_F(SampleSchedule, HoldsOneFittingMarkPerRowWithTheRowsTexts) {
  const std::vector<test::Column> columns = Columns();
  ASSERT_EQ(columns.size(), SampleRows().size());
  std::set<std::string> marks;
  for (const test::Column& column : columns) {
    ASSERT_EQ(column.markTexts.size(), 2u);
    marks.insert(column.markTexts[0] + "-" + column.markTexts[1]);
  }
  std::set<std::string> expected;
  for (const SampleRow& row : SampleRows()) expected.insert(row.symbol + "-" + row.number);
  EXPECT_EQ(marks, expected);
}

TEST_F(SampleSchedule, EachElevationIsTheDialogsDrawAtTheSheetsScaleWithItsDimensions) {
  std::map<double, double> headOfTier;  // the table's top → the heads' height in it
  for (const test::Column& column : Columns()) {
    ASSERT_EQ(column.rowLines.size(), kRowCount + 1);
    const auto row = std::find_if(SampleRows().begin(), SampleRows().end(), [&](const SampleRow& r) {
      return r.symbol == column.markTexts.at(0) && r.number == column.markTexts.at(1);
    });
    ASSERT_NE(row, SampleRows().end());
    SCOPED_TRACE(row->symbol + "-" + row->number);
    const double k = kScale / row->scale;

    // The dimension lines: W and H at the scale, with their values.
    ASSERT_TRUE(column.widthLine && column.heightLine);
    EXPECT_NEAR(std::fabs(column.widthLine->end.x - column.widthLine->start.x), row->width * k, 1e-6);
    EXPECT_NEAR(std::fabs(column.heightLine->end.y - column.heightLine->start.y), row->height * k, 1e-6);
    EXPECT_EQ(column.values, (std::vector<std::string>{NumberText(row->width), NumberText(row->height)}));
    // The elevation is the dialog's DRAW, placed on its opening's corner.
    EXPECT_TRUE(test::IsTheDialogsDraw(test::ScheduleReading(*drawing_, kScale), column, DialogDrawing(*row), k));
    const cad::Point base{std::min(column.widthLine->start.x, column.widthLine->end.x),
                          std::min(column.heightLine->start.y, column.heightLine->end.y)};

    // Heads aligned: every opening of a table has its top at the same height.
    const double head = base.y + row->height * k;
    const auto [tier, inserted] = headOfTier.emplace(column.rowLines.front(), head);
    if (!inserted) {
      EXPECT_NEAR(tier->second, head, 1e-6);
    }

    // The scale note where the elevation is drawn smaller than the sheet.
    const bool noted = std::any_of(column.texts.begin(), column.texts.end(), [](const cad::Entity* e) {
      return std::get<cad::Text>(e->shape).value == "※縮尺 1/100";
    });
    EXPECT_EQ(noted, row->scale != kScale);
  }
}

TEST_F(SampleSchedule, PropertyTextsStandInTheirCells) {
  for (const test::Column& column : Columns()) {
    const auto row = std::find_if(SampleRows().begin(), SampleRows().end(), [&](const SampleRow& r) {
      return r.symbol == column.markTexts.at(0) && r.number == column.markTexts.at(1);
    });
    ASSERT_NE(row, SampleRows().end());
    // Each text by the row of the table it stands in, top to bottom.
    std::vector<std::pair<double, std::string>> placed;
    std::map<std::size_t, std::vector<std::string>> byRow;
    for (const cad::Entity* e : column.texts) {
      const auto& text = std::get<cad::Text>(e->shape);
      if (text.value.rfind("※", 0) == 0) continue;
      placed.emplace_back(-text.point.y, text.value);
    }
    std::sort(placed.begin(), placed.end());
    std::vector<std::string> cells;
    for (const auto& [negativeY, value] : placed) {
      const double y = -negativeY;
      const auto below =
          std::find_if(column.rowLines.begin(), column.rowLines.end(), [&](double line) { return line < y; });
      ASSERT_NE(below, column.rowLines.begin());
      byRow[static_cast<std::size_t>(below - column.rowLines.begin()) - 1].push_back(value);
      cells.push_back(value);
    }
    EXPECT_EQ(cells, row->cells) << row->symbol << "-" << row->number;
    // 室名 in the first property row, 備考 (when given) in the last.
    EXPECT_EQ(byRow[kFirstPropertyRow].front(), row->cells.front());
    EXPECT_EQ(byRow[kFirstPropertyRow + 2], std::vector<std::string>{row->cells[2]}) << "数量";
  }
}

TEST_F(SampleSchedule, FramesShowTheirPageAndTheQuantityTotals) {
  // Texts of the frames' boxes, left to right: the value stands right of its label.
  auto valuesBeside = [&](const std::string& label) {
    std::vector<std::pair<double, std::string>> found;
    for (const cad::Entity* label_ : OnLayer(kTextLayer)) {
      const auto& t = std::get<cad::Text>(label_->shape);
      if (t.value != label) continue;
      const cad::Text* nearest = nullptr;
      for (const cad::Entity* e : OnLayer(kTextLayer)) {
        const auto& v = std::get<cad::Text>(e->shape);
        if (test::Near(v.point.y, t.point.y) && v.point.x > t.point.x && (!nearest || v.point.x < nearest->point.x))
          nearest = &v;
      }
      if (nearest) found.emplace_back(t.point.x, nearest->value);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> values;
    for (const auto& [x, value] : found) values.push_back(value);
    return values;
  };
  EXPECT_EQ(valuesBeside("本図の数量計"), (std::vector<std::string>{"12", "6"}));
  EXPECT_EQ(valuesBeside("全体の数量計"), (std::vector<std::string>{"18", "18"}));
  EXPECT_EQ(valuesBeside("頁"), (std::vector<std::string>{"1/2", "2/2"}));
  EXPECT_EQ(valuesBeside("縮尺"), (std::vector<std::string>{"1/50", "1/50"}));
  EXPECT_EQ(valuesBeside("日付"), (std::vector<std::string>{"2024.06.01", "2024.06.01"}));
}

// The sheet is plotted at 1/50: every entity of its DXF has its own linetype scale of 5 (group
// 48, the header's $LTSCALE being 1), so that a dash-dot shows its dashes on paper.
TEST_F(SampleSchedule, EveryEntityHasTheLinetypeScaleOfTheSheetsScale) {
  const std::vector<double> scales = cad::EntityLinetypeScales(*drawing_);
  ASSERT_FALSE(scales.empty());
  EXPECT_EQ(std::count(scales.begin(), scales.end(), kScale / 10), static_cast<long>(scales.size()));
  EXPECT_NE(dxf_->find("$LTSCALE\n 40\n1\n"), std::string::npos);
}

TEST_F(SampleSchedule, ShiftJisAndUtf8WithAByteOrderMarkGiveTheSameDxf) {
  const std::string utf8 = kobaru::test::ReadBytes(kobaru::test::SampleListPath());
  const std::string withMark = "\xEF\xBB\xBF" + utf8;
  EXPECT_EQ(SampleDxf(withMark), *dxf_);
  const std::string shiftJis = ShiftJisText(utf8);
  ASSERT_FALSE(shiftJis.empty());
  ASSERT_NE(shiftJis, utf8);
  EXPECT_EQ(SampleDxf(shiftJis), *dxf_);
}

}  // namespace
}  // namespace kobaru::schedule
