// The sample schedule as its DXF holds it: per row of the list one fitting mark with the row's
// texts, one elevation that is exactly the dialog's DRAW placed at the sheet's scale, the two
// dimension values, the property texts in their cells; heads aligned; the quantity totals and
// page numbers of each frame.
#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "core/number_text.h"
#include "export/dxf_reader.h"
#include "export/dxf_writer.h"
#include "export/figure_drawing.h"
#include "figures/registry.h"
#include "schedule/sample_list.h"
#include "schedule/schedule.h"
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
  std::string hinge;  // the hinge state the 吊り元 cell sets ("0" left, "1" right), or none
  double scale;       // the scale the elevation is drawn at
  std::vector<std::string> cells;  // the property rows' texts, top to bottom, line by line
};

const std::vector<SampleRow>& SampleRows() {
  static const std::vector<SampleRow> rows = {
      {"AW", "1", "sliding-window-elevation", 1690, 1100, "", 50,
       {"居間,食堂", "引違い窓", "4", "アルミ", "シルバー", "複層ガラス", "クレセント"}},
      {"AW", "2", "fix-window-elevation", 800, 1800, "", 50,
       {"階段室", "はめ殺し窓", "2", "アルミ", "シルバー", "網入り型板ガラス", "防火設備", "（網入り）"}},
      {"AW", "3", "casement-window-elevation", 600, 900, "1", 50,
       {"浴室", "片開き窓", "1", "アルミ", "ステンカラー", "型板ガラス", "ハンドル"}},
      {"AW", "4", "pivot-window-elevation", 700, 700, "", 50,
       {"納戸", "すべり出し窓", "2", "アルミ", "シルバー", "透明ガラス", "オペレーター"}},
      {"AW", "5", "double-casement-window-elevation", 1200, 1000, "", 50,
       {"和室", "両開き窓", "1", "アルミ", "ブロンズ", "複層ガラス", "ハンドル"}},
      {"AW", "6", "sliding-window-elevation", 3600, 2000, "", 100,
       {"居間", "引違い窓", "1", "アルミ", "シルバー", "複層ガラス", "クレセント", "大開口（姿図は縮小）"}},
      {"SD", "1", "swing-door-elevation", 800, 2000, "0", 50,
       {"玄関", "片開き戸", "1", "スチール", "焼付塗装", "レバーハンドル, ドアクローザー", "防火設備"}},
      {"WD", "1", "swing-door-elevation", 750, 2000, "1", 50,
       {"洋室", "片開き戸", "3", "木製", "突板 クリア塗装", "レバーハンドル"}},
      {"WD", "2", "sliding-door-elevation", 800, 2000, "", 50, {"便所", "片引き戸", "2", "木製", "突板 クリア塗装", "引手・鎌錠"}},
      {"WD", "3", "double-door-elevation", 1600, 2000, "", 50,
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

// A UTF-8 text in Shift-JIS (code page 932); empty when a character has no Shift-JIS form.
std::string ShiftJisOf(const std::string& utf8) {
  iconv_t handle = iconv_open("CP932", "UTF-8");
  std::string out(utf8.size() * 2 + 4, '\0');
  char* in = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  const std::size_t done = iconv(handle, &in, &inLeft, &outPtr, &outLeft);
  iconv_close(handle);
  if (done == static_cast<std::size_t>(-1)) return {};
  out.resize(out.size() - outLeft);
  return out;
}

bool Near(double a, double b) { return std::fabs(a - b) < 1e-6; }
bool Near(const cad::Point& a, const cad::Point& b) { return Near(a.x, b.x) && Near(a.y, b.y); }

bool SameShape(const cad::Shape& a, const cad::Shape& b) {
  if (a.index() != b.index()) return false;
  if (auto* l = std::get_if<cad::Line>(&a)) {
    const auto& m = std::get<cad::Line>(b);
    return Near(l->start, m.start) && Near(l->end, m.end);
  }
  if (auto* c = std::get_if<cad::Circle>(&a)) {
    const auto& d = std::get<cad::Circle>(b);
    return Near(c->center, d.center) && Near(c->radius, d.radius);
  }
  if (auto* arc = std::get_if<cad::Arc>(&a)) {
    const auto& other = std::get<cad::Arc>(b);
    return Near(arc->center, other.center) && Near(arc->radius, other.radius) && Near(arc->startAngle, other.startAngle) &&
           Near(arc->endAngle, other.endAngle);
  }
  const auto& t = std::get<cad::Text>(a);
  const auto& u = std::get<cad::Text>(b);
  return Near(t.point, u.point) && Near(t.height, u.height) && t.align == u.align && t.value == u.value &&
         Near(t.rotation, u.rotation);
}

// A point every shape has, to say where it lies.
cad::Point AnchorOf(const cad::Shape& shape) {
  if (auto* l = std::get_if<cad::Line>(&shape)) return {(l->start.x + l->end.x) / 2, (l->start.y + l->end.y) / 2};
  if (auto* c = std::get_if<cad::Circle>(&shape)) return c->center;
  if (auto* a = std::get_if<cad::Arc>(&shape)) return a->center;
  return std::get<cad::Text>(shape).point;
}

cad::Shape Placed(cad::Shape shape, const cad::Point& base, double k) {
  auto at = [&](const cad::Point& p) { return cad::Point{base.x + p.x * k, base.y + p.y * k}; };
  if (auto* l = std::get_if<cad::Line>(&shape)) {
    l->start = at(l->start);
    l->end = at(l->end);
  } else if (auto* c = std::get_if<cad::Circle>(&shape)) {
    c->center = at(c->center);
    c->radius *= k;
  } else if (auto* a = std::get_if<cad::Arc>(&shape)) {
    a->center = at(a->center);
    a->radius *= k;
  } else {
    auto& t = std::get<cad::Text>(shape);
    t.point = at(t.point);
    t.second = at(t.second);
    t.height *= k;
  }
  return shape;
}

// What the DXF shows in one fitting's column.
struct Column {
  cad::Point markCentre;
  std::vector<std::string> markTexts;  // top to bottom
  std::vector<double> rowLines;        // the table's rules across the column, top to bottom
  std::vector<const cad::Entity*> elevation;
  std::vector<const cad::Entity*> dimensions;
  std::vector<const cad::Entity*> texts;  // the schedule's texts under the mark row
};

class SampleSchedule : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dxf_ = new std::string(SampleDxf(test::ReadBytes(test::SampleListPath())));
    DxfReadResult read = ReadDxf(*dxf_);
    ASSERT_TRUE(read.drawing) << read.error;
    drawing_ = new cad::Drawing(std::move(*read.drawing));
  }
  static void TearDownTestSuite() {
    delete drawing_;
    delete dxf_;
  }

  static const std::string& LayerOf(const cad::Entity& entity) { return drawing_->LayerOf(entity).name; }

  static std::vector<const cad::Entity*> OnLayer(const std::string& layer) {
    std::vector<const cad::Entity*> out;
    for (const cad::Entity& entity : drawing_->entities()) {
      if (LayerOf(entity) == layer) out.push_back(&entity);
    }
    return out;
  }

  // The column of the mark whose circle is centred on `centre`.
  static Column ColumnAt(const cad::Point& centre, double radius) {
    Column column;
    column.markCentre = centre;
    const double half = kColumnWidth / 2 * kScale;
    auto inColumn = [&](const cad::Point& p) { return p.x > centre.x - half && p.x < centre.x + half; };
    std::vector<std::pair<double, std::string>> markTexts;
    for (const cad::Entity* e : OnLayer("キープラン記号")) {
      if (auto* t = std::get_if<cad::Text>(&e->shape); t && std::hypot(t->point.x - centre.x, t->point.y - centre.y) < radius) {
        markTexts.emplace_back(-t->point.y, t->value);
      }
    }
    std::sort(markTexts.begin(), markTexts.end());
    for (const auto& [y, text] : markTexts) column.markTexts.push_back(text);
    std::set<double, std::greater<>> lines;
    for (const cad::Entity* e : OnLayer(kTableLayer)) {
      const auto& l = std::get<cad::Line>(e->shape);
      if (Near(l.start.y, l.end.y) && std::min(l.start.x, l.end.x) < centre.x && std::max(l.start.x, l.end.x) > centre.x &&
          std::fabs(l.start.y - centre.y) < 400 * kScale) {
        lines.insert(l.start.y);
      }
    }
    column.rowLines.assign(lines.begin(), lines.end());
    if (column.rowLines.size() != kRowCount + 1) return column;
    const double pictureTop = column.rowLines[kPictureRow], pictureBottom = column.rowLines[kPictureRow + 1];
    for (const cad::Entity& e : drawing_->entities()) {
      const cad::Point at = AnchorOf(e.shape);
      if (!inColumn(at) || at.y > column.rowLines[kMarkRow + 1] || at.y < column.rowLines.back()) continue;
      const std::string& layer = LayerOf(e);
      const bool inPicture = at.y < pictureTop && at.y > pictureBottom;
      if (layer == kDimensionLayer) {
        column.dimensions.push_back(&e);
      } else if (layer == kTextLayer) {
        column.texts.push_back(&e);
      } else if (inPicture && layer != kTableLayer && layer != kFrameLayer) {
        column.elevation.push_back(&e);
      }
    }
    return column;
  }

  static std::vector<Column> Columns() {
    std::vector<Column> columns;
    for (const cad::Entity* e : OnLayer("キープラン記号")) {
      if (auto* c = std::get_if<cad::Circle>(&e->shape)) columns.push_back(ColumnAt(c->center, c->radius));
    }
    return columns;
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
  const std::vector<Column> columns = Columns();
  ASSERT_EQ(columns.size(), SampleRows().size());
  std::set<std::string> marks;
  for (const Column& column : columns) {
    ASSERT_EQ(column.markTexts.size(), 2u);
    marks.insert(column.markTexts[0] + "-" + column.markTexts[1]);
  }
  std::set<std::string> expected;
  for (const SampleRow& row : SampleRows()) expected.insert(row.symbol + "-" + row.number);
  EXPECT_EQ(marks, expected);
}

TEST_F(SampleSchedule, EachElevationIsTheDialogsDrawAtTheSheetsScaleWithItsDimensions) {
  std::map<double, double> headOfTier;  // the table's top → the heads' height in it
  for (const Column& column : Columns()) {
    ASSERT_EQ(column.rowLines.size(), kRowCount + 1);
    const auto row = std::find_if(SampleRows().begin(), SampleRows().end(), [&](const SampleRow& r) {
      return r.symbol == column.markTexts.at(0) && r.number == column.markTexts.at(1);
    });
    ASSERT_NE(row, SampleRows().end());
    SCOPED_TRACE(row->symbol + "-" + row->number);
    const double k = kScale / row->scale;

    // The dimension lines: the longest horizontal and vertical lines, W and H at the scale.
    const cad::Line* widthLine = nullptr;
    const cad::Line* heightLine = nullptr;
    std::vector<std::string> values;
    for (const cad::Entity* e : column.dimensions) {
      if (auto* l = std::get_if<cad::Line>(&e->shape)) {
        const double dx = std::fabs(l->end.x - l->start.x), dy = std::fabs(l->end.y - l->start.y);
        if (Near(dy, 0) && (!widthLine || dx > std::fabs(widthLine->end.x - widthLine->start.x))) widthLine = l;
        if (Near(dx, 0) && (!heightLine || dy > std::fabs(heightLine->end.y - heightLine->start.y))) heightLine = l;
      } else {
        values.push_back(std::get<cad::Text>(e->shape).value);
      }
    }
    ASSERT_TRUE(widthLine && heightLine);
    EXPECT_NEAR(std::fabs(widthLine->end.x - widthLine->start.x), row->width * k, 1e-6);
    EXPECT_NEAR(std::fabs(heightLine->end.y - heightLine->start.y), row->height * k, 1e-6);
    EXPECT_EQ(values, (std::vector<std::string>{NumberText(row->width), NumberText(row->height)}));

    // The opening's corner is the base point: the elevation is the dialog's DRAW placed there.
    const cad::Point base{std::min(widthLine->start.x, widthLine->end.x), std::min(heightLine->start.y, heightLine->end.y)};
    const cad::Drawing dialog = DialogDrawing(*row);
    ASSERT_EQ(column.elevation.size(), dialog.entities().size());
    for (const cad::Entity& expected : dialog.entities()) {
      const cad::Shape placed = Placed(expected.shape, base, k);
      const bool found = std::any_of(column.elevation.begin(), column.elevation.end(), [&](const cad::Entity* e) {
        return LayerOf(*e) == dialog.LayerOf(expected).name && SameShape(e->shape, placed);
      });
      EXPECT_TRUE(found) << dialog.LayerOf(expected).name << " entity at " << AnchorOf(placed).x << "," << AnchorOf(placed).y;
    }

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
  for (const Column& column : Columns()) {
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
      const auto below = std::find_if(column.rowLines.begin(), column.rowLines.end(), [&](double line) { return line < y; });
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
        if (Near(v.point.y, t.point.y) && v.point.x > t.point.x && (!nearest || v.point.x < nearest->point.x)) nearest = &v;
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

TEST_F(SampleSchedule, ShiftJisAndUtf8WithAByteOrderMarkGiveTheSameDxf) {
  const std::string utf8 = test::ReadBytes(test::SampleListPath());
  const std::string withMark = "\xEF\xBB\xBF" + utf8;
  EXPECT_EQ(SampleDxf(withMark), *dxf_);
  const std::string shiftJis = ShiftJisOf(utf8);
  ASSERT_FALSE(shiftJis.empty());
  ASSERT_NE(shiftJis, utf8);
  EXPECT_EQ(SampleDxf(shiftJis), *dxf_);
}

}  // namespace
}  // namespace kobaru::schedule
