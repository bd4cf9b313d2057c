#include <gtest/gtest.h>

#include "support/figure_calls.h"

namespace kobaru::test {
namespace {

// The stair dialog's texts from their defaults with some changed.
FieldTexts StairTexts(const Sets& changes) {
  FieldTexts texts = DefaultFieldTexts(*FindDialog("frmStar"));
  for (const auto& [control, text] : changes) texts.Set(control, text);
  return texts;
}

constexpr const char* kFromHeightAndLength = "Command7";  // "階段高さ＆階段長さ→計算"
constexpr const char* kFromRiserAndTread = "Command6";    // "踏面＆蹴上→計算"

TEST(StairCalculator, DefaultsRoundTripWithoutTouchingTheCad) {
  RecordingLink link;
  DrawingDialog dialog(*FindDialog("frmStar"), link);
  dialog.fields().Set("Text1", "1");
  dialog.fields().Set("Text2", "2");
  ActionOutcome outcome;
  dialog.Press(kFromHeightAndLength, nullptr, &outcome);
  EXPECT_TRUE(outcome.ok);
  EXPECT_EQ(dialog.fields().All(), StairTexts({}).All());

  dialog.fields().Set("Text5", "");
  dialog.fields().Set("Text6", "");
  dialog.Press(kFromRiserAndTread, nullptr, &outcome);
  EXPECT_TRUE(outcome.ok);
  EXPECT_EQ(dialog.fields().All(), StairTexts({}).All());
  // Only the FindCad of opening the dialog reached the link.
  EXPECT_EQ(link.calls(), std::vector<LinkCall>{Call(LinkOp::FindCad)});
}

struct CalcCase {
  const char* button;
  Sets typed;    // fields changed before the press
  Sets written;  // what the press must leave changed besides them
  bool ok;
};

TEST(StairCalculator, ResultsAndImpossibleDivisions) {
  const CalcCase cases[] = {
      {kFromHeightAndLength, {{"Text3", "2"}}, {{"Text1", "450"}, {"Text2", "1000"}}, true},
      {kFromHeightAndLength, {{"Text6", "900mm"}}, {{"Text1", "180"}, {"Text2", "250"}}, true},
      {kFromHeightAndLength,
       {{"Text6", "1000"}, {"Text3", "7"}},
       {{"Text1", "142.857142857143"}, {"Text2", "166.666666666667"}},
       true},
      // A count of 0 (an empty field counts as 0) writes nothing.
      {kFromHeightAndLength, {{"Text1", "x"}, {"Text3", "0"}}, {}, false},
      {kFromHeightAndLength, {{"Text1", "x"}, {"Text3", ""}}, {}, false},
      // A count of 1: the riser is the whole height, the tread keeps its text.
      {kFromHeightAndLength, {{"Text2", "x"}, {"Text3", "1"}}, {{"Text1", "900"}}, false},
      // A quotient beyond the double range is not written.
      {kFromHeightAndLength, {{"Text6", "1E308"}, {"Text3", "0.5"}}, {}, false},
      {kFromRiserAndTread,
       {{"Text1", "200"}, {"Text2", "300"}, {"Text3", "10"}},
       {{"Text5", "2700"}, {"Text6", "2000"}},
       true},
      {kFromRiserAndTread, {{"Text3", "1"}}, {{"Text5", "0"}, {"Text6", "180"}}, true},
      {kFromRiserAndTread, {{"Text3", ""}}, {{"Text5", "-250"}, {"Text6", "0"}}, true},
      // The length is written; the height overflows and keeps its text.
      {kFromRiserAndTread, {{"Text1", "1E308"}, {"Text3", "10"}}, {{"Text5", "2250"}}, false},
  };
  for (const CalcCase& c : cases) {
    RecordingLink link;
    DrawingDialog dialog(*FindDialog("frmStar"), link);
    for (const auto& [control, text] : c.typed) dialog.fields().Set(control, text);
    ActionOutcome outcome;
    dialog.Press(c.button, nullptr, &outcome);
    Sets expected = c.typed;
    expected.insert(expected.end(), c.written.begin(), c.written.end());
    EXPECT_EQ(dialog.fields().All(), StairTexts(expected).All()) << c.button << " " << c.typed.back().second;
    EXPECT_EQ(outcome.ok, c.ok);
    EXPECT_EQ(outcome.message.empty(), c.ok);
  }
}

}  // namespace
}  // namespace kobaru::test
