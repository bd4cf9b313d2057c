#include <gtest/gtest.h>

#include "support/figure_calls.h"

namespace kobaru::test {
namespace {

// A dialog's face written out one line per field and per option group, so that a whole dialog
// compares at once.
std::vector<std::string> Face(const DialogSpec& dialog) {
  std::vector<std::string> lines;
  for (const FieldSpec& f : dialog.fields) {
    lines.push_back(f.control + " " + f.symbol + " " + f.label + " (" + f.tooltip + ") \"" + f.defaultText + "\"");
  }
  for (const OptionGroupSpec& g : dialog.groups) {
    std::string line = g.caption + " (" + g.tooltip + ") ->";
    for (const std::string& control : g.stateControls) line += " " + control;
    line += ":";
    for (std::size_t i = 0; i < g.options.size(); ++i) {
      const OptionSpec& o = g.options[i];
      line += " " + o.control + " " + o.caption + " (" + o.tooltip + ") =";
      for (const std::string& w : o.writes) line += " " + w;
      if (i == g.start) line += " start";
      line += ";";
    }
    lines.push_back(line);
  }
  std::string buttons;
  for (const ButtonSpec& b : dialog.buttons) buttons += b.control + " " + b.caption + "; ";
  lines.push_back(buttons);
  return lines;
}

const std::string kButtons = "Command1 SERCH; Command2 ACTIVE; Command3 DRAW; Command4 BACK; Command5 CLOSE; ";
const std::string kWidth = "Text1 W Ｗ：有効幅 (建具の有効W寸法を記入する) ";
const std::string kWindowHeight = "Text2 H Ｈ：窓高 (建具の有効H寸法を記入する) ";
const std::string kDoorHeight = "Text2 H Ｈ：有効高 (建具の有効H寸法を記入する) ";
std::string Layer(const std::string& control, const std::string& option) {
  return "LAYER (レイヤを選択) -> " + control + ": " + option + "(0) 0-画層 () = 0 start; " + option +
         "(1) 指定画層 () = 1;";
}
const std::string kHinge =
    "吊り元 (吊り元を選択) -> Text3: Option1(0) 左側 (左側を吊り元にする) = 0 start; "
    "Option1(1) 右側 (右側を吊り元にする) = 1;";

TEST(ElevationDialogs, FieldsOptionsAndButtons) {
  struct Case {
    std::string form;
    std::string caption;
    std::string layerChoice;
    std::vector<std::string> face;
  };
  const Case cases[] = {
      {"frmW1_50_2",
       "展開図用\u3000＜引違窓＞\u3000姿図",
       "Text3",
       {kWidth + "\"1800\"", kWindowHeight + "\"1800\"", Layer("Text3", "Option1"), kButtons}},
      {"frmW2_50_2",
       "展開図用\u3000＜FIX窓＞\u3000姿図",
       "Text3",
       {kWidth + "\"1800\"", kWindowHeight + "\"900\"", Layer("Text3", "Option1"), kButtons}},
      {"frmW3_50_2",
       "展開図用\u3000＜片開窓＞\u3000姿図",
       "Text4",
       {kWidth + "\"800\"", kWindowHeight + "\"900\"", kHinge, Layer("Text4", "Option2"), kButtons}},
      {"frmW4_50_2",
       "展開図用\u3000＜回転窓＞\u3000姿図",
       "Text3",
       {kWidth + "\"1200\"", kWindowHeight + "\"1200\"", Layer("Text3", "Option1"), kButtons}},
      {"frmW5_50_2",
       "展開図用\u3000＜両開窓＞\u3000姿図",
       "Text3",
       {kWidth + "\"1200\"", kWindowHeight + "\"1200\"", Layer("Text3", "Option1"), kButtons}},
      {"frmW6_50_2",
       "展開図用\u3000＜片開扉＞\u3000姿図",
       "Text5",
       {kWidth + "\"800\"", kDoorHeight + "\"1800\"", kHinge,
        "戸当り (戸当りの有無) -> Text4: Option2(0) 無し (扉の表側の場合) = 0 start; "
        "Option2(1) 有り (扉の裏側の場合) = 1;",
        Layer("Text5", "Option3"), kButtons}},
      {"frmW7_50_2",
       "展開図用\u3000＜両開扉＞\u3000姿図",
       "Text4",
       {kWidth + "\"1600\"", kDoorHeight + "\"1800\"",
        "戸当り (戸当りの有無) -> Text3: Option1(0) 無し (建具の表側の場合) = 0 start; "
        "Option1(1) 有り (建具の裏側の場合) = 1;",
        Layer("Text4", "Option2"), kButtons}},
      {"frmW8_50_2",
       "展開図用\u3000＜片引扉＞\u3000姿図",
       "Text4",
       {kWidth + "\"800\"", kDoorHeight + "\"1800\"",
        "引込み (引き込み方向を選択) -> Text3: Option1(0) 右側 (右側に引く) = 1 start; "
        "Option1(1) 左側 (左側に引く) = -1;",
        Layer("Text4", "Option2"), kButtons}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    const DialogSpec* dialog = FindDialog(c.form);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption, c.caption);
    EXPECT_EQ(LayerChoiceControl(*dialog), c.layerChoice);
    EXPECT_EQ(Face(*dialog), c.face);
    ASSERT_EQ(dialog->figures.size(), 1u);
    EXPECT_TRUE(AngleControl(*dialog).empty());
  }
}

TEST(ElevationDialogs, OptionClicksChangeTheNextDraw) {
  // Clicking options in the dialog draws what the same texts typed on the command line draw.
  struct Case {
    std::string slug;
    std::vector<std::pair<std::size_t, std::size_t>> clicks;  // group, option
    Sets sameAs;
  };
  const Case cases[] = {
      {"casement-window-elevation", {{0, 1}, {1, 1}}, {{"Text3", "1"}, {"Text4", "1"}}},
      {"swing-door-elevation", {{0, 1}, {1, 1}, {2, 1}}, {{"Text3", "1"}, {"Text4", "1"}, {"Text5", "1"}}},
      {"double-door-elevation", {{0, 1}, {1, 1}}, {{"Text3", "1"}, {"Text4", "1"}}},
      {"sliding-door-elevation", {{0, 1}, {1, 1}}, {{"Text3", "-1"}, {"Text4", "1"}}},
      {"sliding-door-elevation", {{0, 1}, {0, 0}}, {{"Text3", "1"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slug);
    auto figure = FindFigure(c.slug);
    ASSERT_TRUE(figure);
    RecordingLink link;
    DrawingDialog dialog(*figure->dialog, link);
    for (auto [group, option] : c.clicks) dialog.ClickOption(group, option);
    link.clear();
    ASSERT_TRUE(dialog.Draw().drawn);
    auto expected = DrawFigure(c.slug, c.sameAs);
    EXPECT_EQ(link.calls(), expected.calls);
  }
}

}  // namespace
}  // namespace kobaru::test
