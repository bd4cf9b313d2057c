#include <gtest/gtest.h>

#include "dialogs/field_reading.h"

namespace kobaru {
namespace {

struct Case {
  const char* text;
  ReadingKind kind;
  double value;
};

const Case kCases[] = {
    {"800", ReadingKind::Whole, 800},
    {" 800 ", ReadingKind::Whole, 800},
    {"1 800", ReadingKind::Whole, 1800},
    {"８００", ReadingKind::Whole, 800},
    {".5", ReadingKind::Whole, 0.5},
    {"-12.5", ReadingKind::Whole, -12.5},
    {"1e3", ReadingKind::Whole, 1000},
    {"800mm", ReadingKind::Partly, 800},
    {"1,200", ReadingKind::Partly, 1},
    {"1e", ReadingKind::Partly, 1},
    {"+.5x", ReadingKind::Partly, 0.5},
    {"0abc", ReadingKind::Partly, 0},
    {"abc", ReadingKind::None, 0},
    {"", ReadingKind::None, 0},
    {"-", ReadingKind::None, 0},
    {".", ReadingKind::None, 0},
    {"　", ReadingKind::None, 0},
    {"1e300", ReadingKind::TooLarge, 1e300},
    {"-2e12mm", ReadingKind::TooLarge, -2e12},
    {"1e12", ReadingKind::Whole, 1e12},
};

TEST(FieldReading, WholePartlyOrNotAtAllAndTheValueDrawUses) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    const FieldReading reading = ReadingOf(c.text);
    EXPECT_EQ(reading.kind, c.kind);
    EXPECT_EQ(reading.value, c.value);
  }
}

TEST(FieldReading, TheWarningNamesTheFieldAndTheNumberRead) {
  const FieldSpec width{
      .control = "Text1", .symbol = "W", .label = "Ｗ：有効幅", .tooltip = "建具の有効寸法を記入する"};
  EXPECT_EQ(ReadingWarning(width, "800"), "");
  EXPECT_EQ(ReadingWarning(width, "800mm"), "「Ｗ：有効幅」の「800mm」は 800 と読みます（後ろの文字は読みません）。");
  EXPECT_EQ(ReadingWarning(width, "abc"), "「Ｗ：有効幅」の「abc」は数値として読めないため 0 と読みます。");
  EXPECT_EQ(ReadingWarning(width, ""), "「Ｗ：有効幅」が空欄のため 0 と読みます。");
  // A number too large to draw, however long its text, is named without repeating it.
  const std::string tooLarge = "「Ｗ：有効幅」の値が大きすぎます（絶対値 1000000000000 mm まで）。";
  EXPECT_EQ(ReadingWarning(width, "1.8e308"), tooLarge);
  EXPECT_EQ(ReadingWarning(width, std::string(400, '9')), tooLarge);
  // A field without a label is named by its tooltip; a text field is never warned about.
  const FieldSpec unlabelled{.control = "Text8", .tooltip = "手摺厚"};
  EXPECT_EQ(ReadingWarning(unlabelled, "x"), "「手摺厚」の「x」は数値として読めないため 0 と読みます。");
  const FieldSpec text{.control = "Text1", .tooltip = "通り番号を記入", .value = FieldValue::Text};
  EXPECT_EQ(ReadingWarning(text, "X01"), "");
}

}  // namespace
}  // namespace kobaru
