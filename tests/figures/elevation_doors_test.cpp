#include <gtest/gtest.h>

#include "figure_sequence.h"

namespace kobaru::test {
namespace {

constexpr LayerKey kDotted = LayerKey::LayerFittingDotted;
constexpr LayerKey kOutline = LayerKey::LayerFittingOutline;
constexpr LayerKey kChain = LayerKey::LayerSwingChain;
constexpr LayerKey kArrow = LayerKey::LayerSwingArrow;

const std::vector<SequenceCase>& DoorCases() {
  static const std::vector<SequenceCase> cases = {
      {"folding door defaults: two leaves, left hinge; the leaves' lines meet at their joint",
       "folding-door-elevation",
       "Text5",
       {},
       {L(kOutline), S("LINE @-15,0 @0,1815   @0,0 @830,0   @0,0 @0,-1815   "), L(kOutline),
        S("LINE @-855,0 @0,1840   @0,0 @880,0   @0,0 @0,-1840   "), L(kOutline), S("LINE @-440,0 @0,1800  "), L(kChain),
        W("LINE @0,-1800 @-400,900 @400,900   @0,-1800 @400,900 @-400,900  ")}},
      {"folding door, right hinge: mirrored",
       "folding-door-elevation",
       "Text5",
       {{"Text3", "1"}},
       {L(kOutline), S("LINE @-15,0 @0,1815   @0,0 @830,0   @0,0 @0,-1815   "), L(kOutline),
        S("LINE @-855,0 @0,1840   @0,0 @880,0   @0,0 @0,-1840   "), L(kOutline), S("LINE @-440,0 @0,1800  "), L(kChain),
        W("LINE @0,-1800 @400,900 @-400,900   @0,-1800 @-400,900 @400,900  ")}},
      {"folding door of four leaves, 1600 wide",
       "folding-door-elevation",
       "Text5",
       {{"Text1", "1600"}, {"Text4", "4"}},
       {L(kOutline), S("LINE @-15,0 @0,1815   @0,0 @1630,0   @0,0 @0,-1815   "), L(kOutline),
        S("LINE @-1655,0 @0,1840   @0,0 @1680,0   @0,0 @0,-1840   "), L(kOutline),
        S("LINE @-1240,0 @0,1800   @400,-1800 @0,1800   @400,-1800 @0,1800  "), L(kChain),
        W("LINE @-800,-1800 @-400,900 @400,900   @0,-1800 @400,900 @-400,900   @800,-1800 @-400,900 @400,900   "
          "@0,-1800 @400,900 @-400,900  ")}},
      {"swing door defaults: left hinge, no stop; every text by SendCommand",
       "swing-door-elevation",
       "Text5",
       {},
       {L(kDotted), L(kOutline), S("LINE @-15,0 @0,1815   @0,0 @830,0   @0,0 @0,-1815   "), L(kOutline),
        S("LINE @-855,0 @0,1840   @0,0 @880,0   @0,0 @0,-1840   "), L(kChain),
        S("LINE @-25,0 @-830,907.5   @0,0 @830,907.5  ")}},
      {"swing door, right hinge and door stop",
       "swing-door-elevation",
       "Text5",
       {{"Text3", "1"}, {"Text4", "1"}},
       {L(kDotted), S("LINE @0,0 @0,1800   @0,0 @800,0   @0,0 @0,-1800   @-800,0  "), L(kOutline),
        S("LINE @-15,0 @0,1815   @0,0 @830,0   @0,0 @0,-1815   "), L(kOutline),
        S("LINE @-855,0 @0,1840   @0,0 @880,0   @0,0 @0,-1840   "), L(kChain),
        S("LINE @-855,0 @830,907.5   @0,0 @-830,907.5  ")}},
      {"swing door, odd sizes with right hinge; the stop read as 1.0 is drawn",
       "swing-door-elevation",
       "Text5",
       {{"Text1", "801"}, {"Text2", "1801"}, {"Text3", "1"}, {"Text4", "1.0"}},
       {L(kDotted), S("LINE @0,0 @0,1801   @0,0 @801,0   @0,0 @0,-1801   @-801,0  "), L(kOutline),
        S("LINE @-15,0 @0,1816   @0,0 @831,0   @0,0 @0,-1816   "), L(kOutline),
        S("LINE @-856,0 @0,1841   @0,0 @881,0   @0,0 @0,-1841   "), L(kChain),
        S("LINE @-856,0 @831,908   @0,0 @-831,908  ")}},
      {"swing door: width with blanks around it, height with a unit, a stop other than 1 draws no stop",
       "swing-door-elevation",
       "Text5",
       {{"Text1", " 800 "}, {"Text2", "1800mm"}, {"Text4", "2"}},
       {L(kDotted), L(kOutline), S("LINE @-15,0 @0,1815   @0,0 @830,0   @0,0 @0,-1815   "), L(kOutline),
        S("LINE @-855,0 @0,1840   @0,0 @880,0   @0,0 @0,-1840   "), L(kChain),
        S("LINE @-25,0 @-830,907.5   @0,0 @830,907.5  ")}},
      {"double door defaults, no stop",
       "double-door-elevation",
       "Text4",
       {},
       {L(kDotted), L(kOutline), S("LINE @-15,0 @0,1815   @0,0 @1630,0   @0,0 @0,-1815   "), L(kOutline),
        S("LINE @-1655,0 @0,1840   @0,0 @1680,0   @0,0 @0,-1840   "), L(kOutline), S("LINE @-840,0 @0,1815   "),
        L(kChain), W("LINE @0,0 @-815,-907.5   @0,0 @815,-907.5   @0,0 @815,907.5   @0,0 @-815,907.5  ")}},
      {"double door with stop; its width is read leniently",
       "double-door-elevation",
       "Text4",
       {{"Text1", "1600mm"}, {"Text3", "1"}},
       {L(kDotted), S("LINE @0,0 @0,1800   @0,0 @1600,0   @0,0 @0,-1800   @-1600,0  "), L(kOutline),
        S("LINE @-15,0 @0,1815   @0,0 @1630,0   @0,0 @0,-1815   "), L(kOutline),
        S("LINE @-1655,0 @0,1840   @0,0 @1680,0   @0,0 @0,-1840   "), L(kOutline), S("LINE @-840,0 @0,1815   "),
        L(kChain), W("LINE @0,0 @-815,-907.5   @0,0 @815,-907.5   @0,0 @815,907.5   @0,0 @-815,907.5  ")}},
      {"double door, odd sizes with stop",
       "double-door-elevation",
       "Text4",
       {{"Text1", "1601"}, {"Text2", "1801"}, {"Text3", "1"}},
       {L(kDotted), S("LINE @0,0 @0,1801   @0,0 @1601,0   @0,0 @0,-1801   @-1601,0  "), L(kOutline),
        S("LINE @-15,0 @0,1816   @0,0 @1631,0   @0,0 @0,-1816   "), L(kOutline),
        S("LINE @-1656,0 @0,1841   @0,0 @1681,0   @0,0 @0,-1841   "), L(kOutline), S("LINE @-840.5,0 @0,1816   "),
        L(kChain), W("LINE @0,0 @-815.5,-908   @0,0 @815.5,-908   @0,0 @815.5,908   @0,0 @-815.5,908  ")}},
      {"sliding door defaults, sliding to the right",
       "sliding-door-elevation",
       "Text4",
       {},
       {L(kOutline), S("LINE @0,0 @0,1800   @0,0 @800,0   @0,0 @0,-1800   "), L(kOutline),
        S("LINE @-825,0 @0,1825   @0,0 @850,0   @0,0 @0,-1825   "), L(kDotted),
        S("LINE @0,1825 @800,0   @0,0 @0,-1825   "), L(kDotted), S("LINE @-25,0 @0,1800   @0,0 @-800,0   "), L(kArrow),
        W("LINE @-600,-900 @400,0   @0,0 @-100,50  ")}},
      {"sliding door to the left: every horizontal distance changes sign",
       "sliding-door-elevation",
       "Text4",
       {{"Text3", "-1"}},
       {L(kOutline), S("LINE @0,0 @0,1800   @0,0 @-800,0   @0,0 @0,-1800   "), L(kOutline),
        S("LINE @825,0 @0,1825   @0,0 @-850,0   @0,0 @0,-1825   "), L(kDotted),
        S("LINE @0,1825 @-800,0   @0,0 @0,-1825   "), L(kDotted), S("LINE @25,0 @0,1800   @0,0 @800,0   "), L(kArrow),
        W("LINE @600,-900 @-400,0   @0,0 @100,50  ")}},
      {"sliding door, odd width to the right",
       "sliding-door-elevation",
       "Text4",
       {{"Text1", "801"}, {"Text2", "1801"}},
       {L(kOutline), S("LINE @0,0 @0,1801   @0,0 @801,0   @0,0 @0,-1801   "), L(kOutline),
        S("LINE @-826,0 @0,1826   @0,0 @851,0   @0,0 @0,-1826   "), L(kDotted),
        S("LINE @0,1826 @801,0   @0,0 @0,-1826   "), L(kDotted), S("LINE @-25,0 @0,1801   @0,0 @-801,0   "), L(kArrow),
        W("LINE @-600.5,-900.5 @400,0   @0,0 @-100,50  ")}},
      {"sliding door, odd width to the left",
       "sliding-door-elevation",
       "Text4",
       {{"Text1", "801"}, {"Text3", "-1"}},
       {L(kOutline), S("LINE @0,0 @0,1800   @0,0 @-801,0   @0,0 @0,-1800   "), L(kOutline),
        S("LINE @826,0 @0,1825   @0,0 @-851,0   @0,0 @0,-1825   "), L(kDotted),
        S("LINE @0,1825 @-801,0   @0,0 @0,-1825   "), L(kDotted), S("LINE @25,0 @0,1800   @0,0 @801,0   "), L(kArrow),
        W("LINE @600.5,-900 @-400,0   @0,0 @100,50  ")}},
      {"sliding door, empty width to the left writes no negative zero",
       "sliding-door-elevation",
       "Text4",
       {{"Text1", ""}, {"Text3", "-1"}},
       {L(kOutline), S("LINE @0,0 @0,1800   @0,0 @0,0   @0,0 @0,-1800   "), L(kOutline),
        S("LINE @25,0 @0,1825   @0,0 @-50,0   @0,0 @0,-1825   "), L(kDotted), S("LINE @0,1825 @0,0   @0,0 @0,-1825   "),
        L(kDotted), S("LINE @25,0 @0,1800   @0,0 @0,0   "), L(kArrow), W("LINE @200,-900 @-400,0   @0,0 @100,50  ")}},
  };
  return cases;
}

TEST(DoorElevations, WholeSequenceOnEitherLayerChoice) { ExpectWholeSequences(DoorCases()); }

TEST(DoorElevations, SwingDoorWidthThatIsNotWhollyANumberIsRefused) {
  struct Case {
    std::string text;
    RefusalReason reason;
  };
  for (const Case& c : {Case{"800mm", RefusalReason::NotANumber}, Case{"", RefusalReason::NotANumber},
                        Case{"abc", RefusalReason::NotANumber}, Case{"1E400", RefusalReason::NotFinite}}) {
    SCOPED_TRACE("width \"" + c.text + "\"");
    auto result = DrawFigure("swing-door-elevation", {{"Text1", c.text}, {"Text5", "1"}});
    EXPECT_EQ(result.calls, std::vector<LinkCall>{Activate()});
    ASSERT_TRUE(result.outcome.refusal);
    EXPECT_EQ(result.outcome.refusal->control, "Text1");
    EXPECT_EQ(result.outcome.refusal->label, "Ｗ：有効幅");
    EXPECT_EQ(result.outcome.refusal->reason, c.reason);
  }
}

TEST(DoorElevations, SlideDirectionOverflowingTheWidthIsRefused) {
  // Each field is finite, but the slide direction times the width is not.
  auto result = DrawFigure("sliding-door-elevation", {{"Text1", "1E300"}, {"Text3", "1E300"}});
  EXPECT_EQ(result.calls, std::vector<LinkCall>{Activate()});
  ASSERT_TRUE(result.outcome.refusal);
  EXPECT_EQ(result.outcome.refusal->reason, RefusalReason::NotFinite);
}

}  // namespace
}  // namespace kobaru::test
