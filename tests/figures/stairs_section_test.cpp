/*
 * Checks the CAD call sequence drawn for the stair-section figure against one built by StairCalls.
 * The calls come either from DrawFigure with some fields changed or from a DrawingDialog over a
 * RecordingLink, driven by option clicks and a press of Command3. The tests pin how the step count
 * rounds and the 16-bit range it must fit, and the negated x values of the right-lower base
 * option. They also cover the refusals, which leave only the activation call on the link.
 */
#include <gtest/gtest.h>

#include "support/figure_calls.h"

namespace kobaru::test {
namespace {

// The whole DRAW of a stair: the start move, `steps` times riser and tread, the handrail.
std::vector<LinkCall> StairCalls(const std::string& choice, const std::string& start, const std::string& riser,
                                 const std::string& tread, int steps, const std::string& handrail) {
  // Five calls lead and three close the figure, so a full draw makes 5 + 4 × steps + 3 calls; each
  // step adds two LINE starts, one before the riser point and one before the tread point.
  std::vector<LinkCall> calls = {Activate(), SnapsOff(), BasePoint(), LayerFor(choice, LayerKey::LayerInteriorFinish),
                                 Cmd(start)};
  for (int i = 0; i < steps; ++i) {
    for (const std::string& text : {std::string("LINE @0,0 "), riser, std::string("LINE @0,0 "), tread})
      calls.push_back(Cmd(text));
  }
  calls.push_back(LayerFor(choice, LayerKey::LayerMetalwork));
  calls.push_back(Cmd(handrail));
  calls.push_back(SnapsRestore());
  return calls;
}

TEST(StairSection, DefaultsRisingToTheRightOnEitherLayerChoice) {
  // With the defaults, the recess 30 gives the start move and the riser's x of -30, the tread is
  // 280 and there are 5 steps.
  for (std::string choice : {"0", "1"}) {
    SCOPED_TRACE("LayerChoice " + choice);
    auto result = DrawFigure("stair-section", {{"Text9", choice}});
    ASSERT_TRUE(result.outcome.drawn);
    EXPECT_EQ(result.calls,
              StairCalls(choice, "LINE @30,0  ", "@-30,180  ", "@280,0  ", 5, "LINE @-280,900 @-1000,-720  "));
  }
}

TEST(StairSection, RightLowerBaseOptionNegatesEveryXValue) {
  const DialogSpec& descriptor = *FindDialog("frmStar");
  RecordingLink link;
  DrawingDialog dialog(descriptor, link);
  // The click also writes -1 into Text10, and clearing the link afterwards drops the calls made
  // while the dialog opened, so only the press is compared.
  dialog.ClickOption(0, 1);  // "右下"
  EXPECT_EQ(dialog.fields().Get("Text10"), "-1");
  link.clear();
  DrawOutcome outcome;
  dialog.Press("Command3", &outcome);
  ASSERT_TRUE(outcome.drawn);
  EXPECT_EQ(link.calls(), StairCalls("0", "LINE @-30,0  ", "@30,180  ", "@-280,0  ", 5, "LINE @280,900 @1000,-720  "));
}

TEST(StairSection, StepCountRoundsHalfToEvenAndHandrailUsesTheFieldItself) {
  struct Case {
    std::string n;
    int steps;
    std::string handrail;
  };
  // Counts round half to even, so 2.5 gives 2 steps and 3.5 gives 4. The handrail's second point
  // uses the unrounded field, (1 − N) × (250, 180): N = 2.5 gives (-375, -270), and -32768.5 gives
  // (8192375, 5898510).
  const Case cases[] = {
      {"0", 0, "LINE @-280,900 @250,180  "},
      {"", 0, "LINE @-280,900 @250,180  "},
      {"0.5", 0, "LINE @-280,900 @125,90  "},
      {"2.5", 2, "LINE @-280,900 @-375,-270  "},
      {"3.5", 4, "LINE @-280,900 @-625,-450  "},
      {"2.6", 3, "LINE @-280,900 @-400,-288  "},
      {"-3", 0, "LINE @-280,900 @1000,720  "},
      // The lowest count that fits: no steps, and the handrail still follows N.
      {"-32768.5", 0, "LINE @-280,900 @8192375,5898510  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("N " + c.n);
    auto result = DrawFigure("stair-section", {{"Text3", c.n}});
    ASSERT_TRUE(result.outcome.drawn);
    EXPECT_EQ(result.calls, StairCalls("0", "LINE @30,0  ", "@-30,180  ", "@280,0  ", c.steps, c.handrail));
  }
}

TEST(StairSection, HighestCountThatFitsDrawsEveryStep) {
  // 32767.4 rounds to 32767, the top of the 16-bit range, so the call count is 5 + 4 × 32767 + 3.
  auto result = DrawFigure("stair-section", {{"Text3", "32767.4"}});
  ASSERT_TRUE(result.outcome.drawn);
  EXPECT_EQ(result.calls.size(), 5u + 4u * 32767u + 3u);
}

TEST(StairSection, CountOutsideSixteenBitsIsRefusedAfterActivateOnly) {
  // 32767.5 rounds half to even up to 32768, one past the range, so it is refused just as 32768
  // is.
  for (std::string n : {"32767.5", "32768", "-32769", "1E10", "-1e300"}) {
    SCOPED_TRACE("N " + n);
    auto result = DrawFigure("stair-section", {{"Text3", n}});
    EXPECT_EQ(result.calls, std::vector<LinkCall>{Activate()});
    ASSERT_TRUE(result.outcome.refusal);
    EXPECT_EQ(result.outcome.refusal->reason, RefusalReason::CountOutOfRange);
    EXPECT_EQ(result.outcome.refusal->control, "Text3");
    EXPECT_EQ(result.outcome.refusal->label, "段数");
  }
  // 1E999 parses to infinity and gets NotFinite rather than CountOutOfRange.
  auto infinite = DrawFigure("stair-section", {{"Text3", "1E999"}});
  EXPECT_EQ(infinite.calls, std::vector<LinkCall>{Activate()});
  ASSERT_TRUE(infinite.outcome.refusal);
  EXPECT_EQ(infinite.outcome.refusal->reason, RefusalReason::NotFinite);
}

TEST(StairSection, OtherDimensionsAndLooseFields) {
  // Riser 150mm, tread 300, recess 0, handrail 850, 3 steps, handrail thickness ignored.
  auto result = DrawFigure("stair-section", {{"Text1", "150mm"},
                                             {"Text2", "300"},
                                             {"Text3", "３"},
                                             {"Text4", ""},
                                             {"Text7", "850"},
                                             {"Text8", "not a number"}});
  // Here "150mm" reads as 150, the full-width ３ as 3, and the empty recess as 0, which zeroes the
  // start move and the riser's x.
  ASSERT_TRUE(result.outcome.drawn);
  // The handrail is @-300,850 and then (1 − 3) × (300, 150).
  EXPECT_EQ(result.calls, StairCalls("0", "LINE @0,0  ", "@0,150  ", "@300,0  ", 3, "LINE @-300,850 @-600,-300  "));
}

}  // namespace
}  // namespace kobaru::test
