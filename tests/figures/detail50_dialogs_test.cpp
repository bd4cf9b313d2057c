#include <gtest/gtest.h>

#include "figures/detail50_sequence.h"

namespace kobaru::test {
namespace {

using Row = std::vector<std::string>;

// Every input field as control, symbol, label, tooltip and default text.
std::vector<Row> FieldRows(const DialogSpec& dialog) {
  std::vector<Row> rows;
  for (const FieldSpec& f : dialog.fields) rows.push_back({f.control, f.symbol, f.label, f.tooltip, f.defaultText});
  return rows;
}

// Every option group as its caption and tooltip, then one row per option: control, caption,
// tooltip, the state control and the text written, and "start" for the option selected at opening.
std::vector<Row> GroupRows(const DialogSpec& dialog) {
  std::vector<Row> rows;
  for (const OptionGroupSpec& g : dialog.groups) {
    rows.push_back({g.caption, g.tooltip});
    for (std::size_t i = 0; i < g.options.size(); ++i) {
      const OptionSpec& o = g.options[i];
      Row row = {o.control, o.caption, o.tooltip};
      for (std::size_t k = 0; k < g.stateControls.size(); ++k) {
        row.push_back(g.stateControls[k]);
        row.push_back(k < o.writes.size() ? o.writes[k] : "?");
      }
      if (i == g.start) row.push_back("start");
      rows.push_back(row);
    }
  }
  return rows;
}

// Labels with their full-width letters and colon written out, where the half-width forms look alike.
const Row kWidthField = {"Text1", "W", "\uFF37\uFF1A有効幅", "建具の有効寸法を記入する"};
const Row kAngleField = {"Text3", "A", "角度", "回転角度を記入する", "0"};
const std::vector<Row> kHingeGroup = {{"吊り元", "吊り元を選択"},
                                      {"Option1(0)", "左吊元", "吊り元を指定", "Text4", "0", "start"},
                                      {"Option1(1)", "右吊元", "吊り元を指定", "Text4", "1"}};
const std::vector<Row> kFinishGroup = {{"外壁", ""},
                                       {"Option1(0)", "吹付", "吹き付け仕上の場合に選択", "Text4", "0", "start"},
                                       {"Option1(1)", "タイル", "タイル仕上の場合に選択", "Text4", "45"}};

std::vector<Row> LayerRows(const std::string& control) {
  return {{"LAYER", "レイヤを選択"},
          {"Option2(0)", "0-画層", "", control, "0", "start"},
          {"Option2(1)", "指定画層", "", control, "1"}};
}

Row WithDefault(Row row, const std::string& text) {
  row.push_back(text);
  return row;
}

std::vector<Row> Join(std::vector<Row> a, const std::vector<Row>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(DetailDialogs, FieldsAndOptionGroups) {
  struct Case {
    std::string slug;
    std::vector<Row> fields;
    std::vector<Row> groups;
  };
  const std::vector<Row> windowFields = {WithDefault(kWidthField, "1800"),
                                         {"Text2", "D", "\uFF24\uFF1A見込寸法", "枠の見込寸法を記入する", "70"},
                                         kAngleField};
  const Case cases[] = {
      {"sliding-window-detail", windowFields, Join(kFinishGroup, LayerRows("Text5"))},
      {"fix-window-detail", windowFields, Join(kFinishGroup, LayerRows("Text5"))},
      {"steel-door-detail",
       {WithDefault(kWidthField, "800"),
        {"Text5", "W1", "W1\uFF1A壁厚", "壁厚を記入", "205"},
        {"Text2", "D", "\uFF24\uFF1A見込寸法", "枠の見込寸法を記入する", "100"},
        kAngleField},
       Join(kHingeGroup, LayerRows("Text6"))},
      // The wall thickness label has a half-width D.
      {"wood-door-detail",
       {WithDefault(kWidthField, "800"), {"Text5", "D", "D\uFF1A壁厚", "壁厚を記入", "70"}, kAngleField},
       Join(kHingeGroup, LayerRows("Text2"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slug);
    auto figure = FindFigure(c.slug);
    ASSERT_TRUE(figure);
    EXPECT_EQ(FieldRows(*figure->dialog), c.fields);
    EXPECT_EQ(GroupRows(*figure->dialog), c.groups);
    EXPECT_EQ(AngleControl(*figure->dialog), "Text3");
  }
}

TEST(DetailDialogs, OptionClicksWriteTheirTextsForTheNextDraw) {
  struct Case {
    std::string form;
    std::size_t group, option;
    std::string control, written;
    std::size_t index;  // the drawing text that changes
    std::string text;
  };
  const Case cases[] = {
      {"frmW1_50", 0, 1, "Text4", "45", 0,
       "LINE @-40,-105 @40,0  LINE @-40,-70 @40,0  LINE @-20,70 @0,-70  LINE @-20,70 @0,-20  LINE @0,-30 @0,-20  "},
      {"frmW2_50", 0, 1, "Text4", "45", 8, "LINE @-940,255 @0,-330   "},
      {"frmW6_50", 0, 1, "Text4", "1", 7, "LINE @415,300 @0,830  ARC @0,0 E @-830,-830 R 830 _UCS W "},
      {"frmW6_51", 0, 1, "Text4", "1", 4, "LINE @415,235 @0,830  ARC @0,0 E @-830,-830 R 830 _UCS W "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    RecordingLink link;
    DrawingDialog dialog(*FindDialog(c.form), link);
    dialog.ClickOption(c.group, c.option);
    EXPECT_EQ(dialog.fields().Get(c.control), c.written);
    dialog.ClickOption(1, 1);
    EXPECT_EQ(dialog.fields().Get(LayerChoiceControl(dialog.descriptor())), "1");
    link.clear();
    ASSERT_TRUE(dialog.Draw().drawn);
    EXPECT_EQ(DrawingTexts(link.calls()).at(c.index), c.text);
    EXPECT_EQ(link.calls().at(4), Layer(LayerKey::LayerFittingSection));
  }
}

TEST(DetailDialogs, DoorWidthAndHingeAreReadStrictly) {
  struct Case {
    std::string control, text;
    RefusalReason reason;
  };
  const Case cases[] = {
      {"Text1", "", RefusalReason::NotANumber},
      {"Text1", "800mm", RefusalReason::NotANumber},
      {"Text1", "1E400", RefusalReason::NotFinite},
      {"Text4", "右", RefusalReason::NotANumber},
  };
  for (const std::string slug : {"steel-door-detail", "wood-door-detail"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(slug + " " + c.control + "=" + c.text);
      auto result = DrawFigure(slug, {{c.control, c.text}});
      EXPECT_EQ(result.calls, std::vector<LinkCall>{Activate()});
      ASSERT_TRUE(result.outcome.refusal);
      EXPECT_EQ(result.outcome.refusal->control, c.control);
      EXPECT_EQ(result.outcome.refusal->reason, c.reason);
    }
  }
  // The same width texts are read leniently by the windows, which draw with them.
  for (const std::string text : {"", "800mm"}) {
    EXPECT_TRUE(DrawFigure("fix-window-detail", {{"Text1", text}}).outcome.drawn) << text;
  }
}

}  // namespace
}  // namespace kobaru::test
