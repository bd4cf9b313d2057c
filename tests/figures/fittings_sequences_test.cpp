// Whole DRAW sequences of the sliding, folding and shutter fittings at 1/100 and of their
// elevations, with the default texts and each option, on either layer choice.
#include <gtest/gtest.h>

#include "figure_sequence.h"

namespace kobaru::test {
namespace {

constexpr LayerKey kSection = LayerKey::LayerFittingSection;
constexpr LayerKey kOutline = LayerKey::LayerFittingOutline;
constexpr LayerKey kArrow = LayerKey::LayerSwingArrow;
constexpr LayerKey kChain = LayerKey::LayerSwingChain;
constexpr LayerKey kDotted = LayerKey::LayerFittingDotted;

// The jambs of an opening 800 wide in the default 180 wall, each after its own layer step.
std::vector<Step> Jambs(const std::string& width) {
  return {L(kSection), S("LINE @0,0 @0,-180  "), L(kSection), S("LINE @" + width + ",180 @0,-180  ")};
}

std::vector<Step> Then(std::vector<Step> first, const std::vector<Step>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

// The window surround of the elevations, W by H, as the existing window elevations send it.
std::vector<Step> Surround(const std::string& W, const std::string& H, const std::string& frameH,
                           const std::string& frameW, const std::string& casingH, const std::string& casingW) {
  return {L(kOutline),
          S("LINE @0,0 @0," + H + "   "),
          L(kOutline),
          S("LINE @0,0 @" + W + ",0   "),
          L(kOutline),
          S("LINE @0,0 @0,-" + H + "   "),
          L(kOutline),
          S("LINE @0,0 @-" + W + ",0   "),
          L(kOutline),
          S("LINE @-15,0 @0," + frameH + "   @0,0 @" + frameW + ",0   @0,0 @0,-" + frameH + "   @0,0 @-" + frameW +
            ",0   "),
          L(kOutline),
          S("LINE @-25,-25 @0," + casingH + "   @0,0 @" + casingW + ",0   @0,0 @0,-" + casingH + "   @0,0 @-" +
            casingW + ",0   "),
          L(kOutline)};
}

TEST(FittingSequences, PlanSymbolsWithTheirDefaultsAndEachOption) {
  const std::string sliderLeftOpen = "LINE @0,0 @-800,0  ";
  ExpectWholeSequences({
      {"sliding door pair: two leaves overlapping by 100, the centre mark, one arrow per leaf",
       "sliding-door-pair-plan",
       "Text4",
       {},
       Then(Jambs("1690"), {L(kOutline), S("LINE @-1690,110 @895,0   @-100,-40 @895,0  "), L(kArrow),
                            W("LINE @-845,230 @0,-420   @-597.5,450 @400,0   @0,0 @-100,50   @895,-530 @-400,0   @0,0 "
                              "@100,-50  _UCS W ")}),
       true},
      {"single sliding door, sliding to the right",
       "single-sliding-door-plan",
       "Text5",
       {},
       Then(Jambs("800"), {L(kOutline), S("LINE @-840,220 @880,0  "), L(kDotted), S("LINE @0,0 @800,0  "), L(kArrow),
                           W("LINE @-1440,110 @400,0   @0,0 @-100,50  _UCS W ")}),
       true},
      {"single sliding door, sliding to the left",
       "single-sliding-door-plan",
       "Text5",
       {{"Text4", "-1"}},
       Then(Jambs("800"), {L(kOutline), S("LINE @40,220 @-880,0  "), L(kDotted), S(sliderLeftOpen), L(kArrow),
                           W("LINE @1440,110 @-400,0   @0,0 @100,50  _UCS W ")}),
       true},
      {"pocket door, into the right wall",
       "pocket-sliding-door-plan",
       "Text5",
       {},
       Then(Jambs("800"), {L(kOutline), S("LINE @-800,90 @800,0  "), L(kDotted), S("LINE @0,0 @800,0  "), L(kArrow),
                           W("LINE @-1400,240 @400,0   @0,0 @-100,50  _UCS W ")}),
       true},
      {"pocket door, into the left wall",
       "pocket-sliding-door-plan",
       "Text5",
       {{"Text4", "-1"}},
       Then(Jambs("800"), {L(kOutline), S("LINE @0,90 @-800,0  "), L(kDotted), S(sliderLeftOpen), L(kArrow),
                           W("LINE @1400,240 @-400,0   @0,0 @100,50  _UCS W ")}),
       true},
      {"folding door, two leaves hinged on the left",
       "folding-door-plan",
       "Text6",
       {},
       Then(Jambs("800"), {L(kOutline), W("LINE @-800,180 @240,320 @240,-320  ARC @-80,0 E @-400,400 R 400 _UCS W ")}),
       true},
      {"folding door, two leaves hinged on the right",
       "folding-door-plan",
       "Text6",
       {{"Text4", "1"}},
       Then(Jambs("800"),
            {L(kOutline), W("LINE @0,180 @-240,320 @-240,-320  ARC @480,400 E @-400,-400 R 400 _UCS W ")}),
       true},
      {"folding door, four leaves hinged on the left",
       "folding-door-plan",
       "Text6",
       {{"Text5", "4"}},
       Then(Jambs("800"),
            {L(kOutline),
             W("LINE @-800,180 @120,160 @120,-160 @120,160 @120,-160  ARC @-280,0 E @-200,200 R 200 _UCS W ")}),
       true},
      {"sliding window with a shutter: the sliding window, the curtain and the box",
       "shutter-window-plan",
       "Text4",
       {},
       {L(kSection), S("LINE @0,0 @0,-180   "), S("@1690,180 @0,-180  "), L(kOutline),
        S("LINE @-1690,180 @1690,0   @0,-180 @-1690,0  "), L(kSection), S("LINE @0,110 @895,0   @-100,-40 @895,0  "),
        L(kArrow), S("LINE @-845,230 @0,-420  "), L(kChain), S("LINE @-895,360 @1790,0  "), L(kDotted),
        W("LINE @-1840,-60 @0,250 @1890,0 @0,-250  _UCS W ")},
       true},
  });
}

TEST(FittingSequences, ElevationsWithTheirDefaultsAndEachOption) {
  const std::vector<Step> doubleHung = Surround("780", "1170", "1185", "810", "1235", "860");
  const std::vector<Step> projecting =
      Then(Surround("640", "770", "785", "670", "835", "720"),
           {S("LINE @80,65 @0,690   @0,0 @560,0   @0,0 @0,-690   @0,0 @-560,0   "), L(kChain)});
  ExpectWholeSequences({
      {"sliding door pair: frame and casing, leaves with the front stile solid and the back one dotted, double arrow",
       "sliding-door-pair-elevation",
       "Text3",
       {},
       {L(kOutline), S("LINE @-15,0 @0,2015   @0,0 @1720,0   @0,0 @0,-2015   "), L(kOutline),
        S("LINE @-1745,0 @0,2040   @0,0 @1770,0   @0,0 @0,-2040   "), L(kOutline),
        S("LINE @-1730,0 @0,2000 @1690,0 @0,-2000   @-795,0 @0,2000  "), L(kDotted), S("LINE @-100,0 @0,-2000  "),
        L(kArrow), W("LINE @-50,1050 @-100,-50   @0,0 @400,0   @0,0 @-100,-50  ")}},
      {"double-hung window: lower glass under the meeting line, upper glass, arrow up and down",
       "double-hung-window-elevation",
       "Text3",
       {},
       Then(doubleHung,
            {S("LINE @80,65 @0,525   @-40,0 @780,0   @-40,0 @0,-525 @-700,0   @0,565 @0,525 @700,0 @0,-525 @-700,0  "),
             L(kArrow), W("LINE @300,-120 @50,-100   @0,0 @0,400   @0,0 @50,-100  ")})},
      {"projecting window hung at the top",
       "projecting-window-elevation",
       "Text4",
       {},
       Then(projecting, {W("LINE @-40,-40 @320,770 @320,-770  ")})},
      {"projecting window hinged on the left",
       "projecting-window-elevation",
       "Text4",
       {{"Text3", "0"}},
       Then(projecting, {W("LINE @600,730 @-640,-385 @640,-385  ")})},
      {"projecting window hinged on the right",
       "projecting-window-elevation",
       "Text4",
       {{"Text3", "1"}},
       Then(projecting, {W("LINE @-40,730 @640,-385 @-640,-385  ")})},
  });
}

TEST(FittingSequences, OddSizesGiveHalvesAndTheAngleTurnsThePlan) {
  // W 1691, D 185: the leaves 895.5 long, the centre mark from D/2+30 = 122.5 beyond the face.
  auto pair = DrawFigure("sliding-door-pair-plan", {{"Text1", "1691"}, {"Text2", "185"}, {"Text3", "30"}});
  ASSERT_TRUE(pair.outcome.drawn);
  ASSERT_EQ(pair.calls.size(), 13u);
  EXPECT_EQ(pair.calls[2], Cmd("UCS Z 30 "));
  EXPECT_EQ(pair.calls[9], Cmd("LINE @-1691,112.5 @895.5,0   @-100,-40 @895.5,0  "));
  EXPECT_EQ(pair.calls[11], CmdWait("LINE @-845.5,235 @0,-430   @-597.75,457.5 @400,0   @0,0 @-100,50   @895.5,-535 "
                                    "@-400,0   @0,0 @100,-50  _UCS W "));
  auto hung = DrawFigure("double-hung-window-elevation", {{"Text1", "781"}, {"Text2", "1171"}});
  ASSERT_TRUE(hung.outcome.drawn);
  EXPECT_EQ(hung.calls[hung.calls.size() - 4], Cmd("LINE @80,65 @0,525.5   @-40,0 @781,0   @-40,0 @0,-525.5 @-701,0   "
                                                   "@0,565.5 @0,525.5 @701,0 @0,-525.5 @-701,0  "));
}

}  // namespace
}  // namespace kobaru::test
