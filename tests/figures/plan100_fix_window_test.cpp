#include <gtest/gtest.h>

#include "support/figure_calls.h"

namespace kobaru::test {
namespace {

TEST(FixWindowPlan, DefaultTextsMakeFourteenCallsOnEitherLayerChoice) {
  for (std::string choice : {"0", "1"}) {
    SCOPED_TRACE("LayerChoice " + choice);
    auto result = DrawFigure("fix-window-plan", {{"Text4", choice}});
    ASSERT_TRUE(result.outcome.drawn);
    std::vector<LinkCall> expected = {
        Activate(),
        SnapsOff(),
        Cmd("UCS Z 0 "),
        BasePoint(),
        LayerFor(choice, LayerKey::LayerFittingSection),
        Cmd("LINE @0,0 @0,-180  "),
        Cmd("LINE @600,180 @0,-180  "),
        LayerFor(choice, LayerKey::LayerFittingOutline),
        Cmd("LINE @-600,180 @600,0   @0,-180 @-600,0  "),
        LayerFor(choice, LayerKey::LayerFittingSection),
        Cmd("LINE @0,90 @600,0  "),
        LayerFor(choice, LayerKey::LayerSwingArrow),
        CmdWait("LINE @-300,210 @0,-420  _UCS W "),
        SnapsRestore(),
    };
    EXPECT_EQ(result.calls, expected);
  }
}

TEST(FixWindowPlan, OddSizesAngleAndLooseFields) {
  struct Case {
    Sets sets;
    std::vector<std::string> texts;  // the six texts after the prologue, and the rotation
  };
  const Case cases[] = {
      {{{"Text1", "1801"}, {"Text2", "185"}},
       {"UCS Z 0 ", "LINE @0,0 @0,-185  ", "LINE @1801,185 @0,-185  ", "LINE @-1801,185 @1801,0   @0,-185 @-1801,0  ",
        "LINE @0,92.5 @1801,0  ", "LINE @-900.5,215 @0,-430  _UCS W "}},
      {{{"Text3", "90"}},
       {"UCS Z 90 ", "LINE @0,0 @0,-180  ", "LINE @600,180 @0,-180  ", "LINE @-600,180 @600,0   @0,-180 @-600,0  ",
        "LINE @0,90 @600,0  ", "LINE @-300,210 @0,-420  _UCS W "}},
      // Empty and unit-suffixed fields read leniently: "" is 0, "900mm" is 900, "-30.5°" is -30.5.
      {{{"Text1", "900mm"}, {"Text2", ""}, {"Text3", "-30.5°"}},
       {"UCS Z -30.5 ", "LINE @0,0 @0,0  ", "LINE @900,0 @0,0  ", "LINE @-900,0 @900,0   @0,0 @-900,0  ",
        "LINE @0,0 @900,0  ", "LINE @-450,30 @0,-60  _UCS W "}},
      // Full-width digits as a Japanese input method types them.
      {{{"Text1", "１２００"}},
       {"UCS Z 0 ", "LINE @0,0 @0,-180  ", "LINE @1200,180 @0,-180  ", "LINE @-1200,180 @1200,0   @0,-180 @-1200,0  ",
        "LINE @0,90 @1200,0  ", "LINE @-600,210 @0,-420  _UCS W "}},
  };
  for (const Case& c : cases) {
    auto result = DrawFigure("fix-window-plan", c.sets);
    ASSERT_EQ(result.calls.size(), 14u);
    std::vector<std::string> texts;
    for (const LinkCall& call : result.calls) {
      if ((call.op == LinkOp::SendCommand || call.op == LinkOp::SendCommandWait) &&
          call.args[0].rfind("-OSNAP", 0) != 0)
        texts.push_back(call.args[0]);
    }
    EXPECT_EQ(texts, c.texts);
  }
}

TEST(FixWindowPlan, ValueBeyondDoubleRangeIsRefusedAfterActivateOnly) {
  for (auto [control, text] :
       std::vector<std::pair<std::string, std::string>>{{"Text1", "1E400"}, {"Text2", "-1e999"}, {"Text3", "1E309"}}) {
    auto result = DrawFigure("fix-window-plan", {{control, text}});
    EXPECT_EQ(result.calls, std::vector<LinkCall>{Activate()});
    ASSERT_TRUE(result.outcome.refusal);
    EXPECT_EQ(result.outcome.refusal->control, control);
    EXPECT_EQ(result.outcome.refusal->reason, RefusalReason::NotFinite);
  }
}

TEST(FixWindowPlan, ComputedOverflowIsRefusedToo) {
  // Each value is finite, but D + 30 doubled overflows.
  auto result = DrawFigure("fix-window-plan", {{"Text2", "1E308"}});
  EXPECT_EQ(result.calls, std::vector<LinkCall>{Activate()});
  ASSERT_TRUE(result.outcome.refusal);
  EXPECT_EQ(result.outcome.refusal->reason, RefusalReason::NotFinite);
}

TEST(FixWindowPlan, LayerChoiceOtherThanZeroOrOneSelectsNoLayer) {
  for (std::string choice : {"2", "abc", ""}) {
    auto result = DrawFigure("fix-window-plan", {{"Text4", choice}});
    for (const LinkCall& call : result.calls) EXPECT_NE(call.op, LinkOp::SelectLayer) << choice;
    EXPECT_EQ(result.calls.size(), 10u);
  }
}

}  // namespace
}  // namespace kobaru::test
