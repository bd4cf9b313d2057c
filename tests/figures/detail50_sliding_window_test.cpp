#include <gtest/gtest.h>

#include "figures/detail50_sequence.h"

namespace kobaru::test {
namespace {

// W 1800, D 70, sprayed finish.
const std::vector<DetailStep> kDefaultSteps = {
    {kSection, false,
     "LINE @-40,-60 @40,0  LINE @-40,-70 @40,0  LINE @-20,70 @0,-70  LINE @-20,70 @0,-20  LINE @0,-30 @0,-20  "},
    {kSection, false, "LINE @1840,70 @40,0   @-40,-70 @40,0   @-20,70 @0,-70   @20,70 @0,-20   @0,-30 @0,-20   "},
    {kSection, false, "LINE @-1860,65 @60,0   @-60,-30 @60,0   @0,30 @0,-30   "},
    {kSection, false, "LINE @840,30 @40,0   @-40,-30 @40,0   @-40,-30 @40,0   @-40,60 @0,-60   @40,60 @0,-60   "},
    {kSection, false, "LINE @840,30 @60,0   @-60,-30 @60,0   @-60,30 @0,-30   "},
    {kSection, false, "LINE @-1720,45 @840,0   @40,-30 @840,0  "},
    {kSection, false, "LINE @-1800,-20 @0,-100   @25,100 @0,-100   @-25,0 @25,0   "},
    {kSection, false, "LINE @1830,100 @0,-100   @25,100 @0,-100   @-25,0 @25,0   "},
    {kOutline, true, "LINE @-1840,170 @1800,0   @-1800,-70 @1800,0   "},
    {kOutline, false, "LINE @-1760,65 @840,0   @-840,-30 @840,0   @40,0 @840,0   @-840,-30 @840,0   "},
    {kArrow, true, "LINE @-860,195 @0,-330   "},
    {kFinish, false, "LINE @-915,260 @0,-45   "},
    {kBase, false, "LINE @-45,0 @0,-135   @0,135 @45,0   "},
    {kFinish, false, "LINE @1830,45 @0,-45   "},
    {kBase, true, "LINE @45,0 @0,-135   @-45,135 @45,0  _UCS W "},
};

TEST(SlidingWindowDetail, DefaultTextsInOrderOnEitherLayerChoice) {
  ExpectDefaultsOnEitherLayerChoice("sliding-window-detail", "Text5", kDefaultSteps, 35);
}

TEST(SlidingWindowDetail, VariantsChangeExactlyTheirTexts) {
  ExpectVariants(
      "sliding-window-detail", kDefaultSteps,
      {
          {"tiles set the window 45 deeper; the casings and base lines keep their ends",
           {{"Text4", "45"}, {"Text5", "1"}},
           {{0,
             "LINE @-40,-105 @40,0  LINE @-40,-70 @40,0  LINE @-20,70 @0,-70  LINE @-20,70 @0,-20  "
             "LINE @0,-30 @0,-20  "},
            {6, "LINE @-1800,-20 @0,-55   @25,55 @0,-55   @-25,0 @25,0   "},
            {7, "LINE @1830,55 @0,-55   @25,55 @0,-55   @-25,0 @25,0   "},
            {8, "LINE @-1840,125 @1800,0   @-1800,-70 @1800,0   "},
            {11, "LINE @-915,305 @0,-90   "},
            {12, "LINE @-45,0 @0,-90   @0,90 @45,0   "},
            {13, "LINE @1830,90 @0,-90   "},
            {14, "LINE @45,0 @0,-90   @-45,90 @45,0  _UCS W "}},
           "1"},
          {"an odd width gives halves",
           {{"Text1", "1801"}},
           {{1, "LINE @1841,70 @40,0   @-40,-70 @40,0   @-20,70 @0,-70   @20,70 @0,-20   @0,-30 @0,-20   "},
            {2, "LINE @-1861,65 @60,0   @-60,-30 @60,0   @0,30 @0,-30   "},
            {3, "LINE @840.5,30 @40,0   @-40,-30 @40,0   @-40,-30 @40,0   @-40,60 @0,-60   @40,60 @0,-60   "},
            {4, "LINE @840.5,30 @60,0   @-60,-30 @60,0   @-60,30 @0,-30   "},
            {5, "LINE @-1721,45 @840.5,0   @40,-30 @840.5,0  "},
            {6, "LINE @-1801,-20 @0,-100   @25,100 @0,-100   @-25,0 @25,0   "},
            {7, "LINE @1831,100 @0,-100   @25,100 @0,-100   @-25,0 @25,0   "},
            {8, "LINE @-1841,170 @1801,0   @-1801,-70 @1801,0   "},
            {9, "LINE @-1761,65 @840.5,0   @-840.5,-30 @840.5,0   @40,0 @840.5,0   @-840.5,-30 @840.5,0   "},
            {10, "LINE @-860.5,195 @0,-330   "},
            {11, "LINE @-915.5,260 @0,-45   "},
            {13, "LINE @1831,45 @0,-45   "}}},
          {"an odd depth gives halves and quarters: the glass at (D-10)/4*3, the casing from (-D+10)/4-5",
           {{"Text2", "75"}},
           {{0,
             "LINE @-40,-60 @40,0  LINE @-40,-75 @40,0  LINE @-20,75 @0,-75  LINE @-20,75 @0,-20  "
             "LINE @0,-35 @0,-20  "},
            {1, "LINE @1840,75 @40,0   @-40,-75 @40,0   @-20,75 @0,-75   @20,75 @0,-20   @0,-35 @0,-20   "},
            {2, "LINE @-1860,70 @60,0   @-60,-32.5 @60,0   @0,32.5 @0,-32.5   "},
            {3, "LINE @840,32.5 @40,0   @-40,-32.5 @40,0   @-40,-32.5 @40,0   @-40,65 @0,-65   @40,65 @0,-65   "},
            {4, "LINE @840,32.5 @60,0   @-60,-32.5 @60,0   @-60,32.5 @0,-32.5   "},
            {5, "LINE @-1720,48.75 @840,0   @40,-32.5 @840,0  "},
            {6, "LINE @-1800,-21.25 @0,-95   @25,95 @0,-95   @-25,0 @25,0   "},
            {7, "LINE @1830,95 @0,-95   @25,95 @0,-95   @-25,0 @25,0   "},
            {8, "LINE @-1840,170 @1800,0   @-1800,-75 @1800,0   "},
            {9, "LINE @-1760,70 @840,0   @-840,-32.5 @840,0   @40,0 @840,0   @-840,-32.5 @840,0   "},
            {10, "LINE @-860,200 @0,-330   "}}},
          {"an angle turns the whole figure", {{"Text3", "90"}}, {}, "0", "90"},
      });
}

TEST(SlidingWindowDetail, GroupingAsWrittenAndEmptyWidth) {
  // The face lines' offset is (D+170)-D-T: with D 1E17 the sum rounds to a multiple of 16.
  auto huge = DrawFigure("sliding-window-detail", {{"Text2", "1E17"}});
  EXPECT_EQ(DrawingTexts(huge.calls).at(8), "LINE @-1840,176 @1800,0   @-1800,-1E+17 @1800,0   ");
  // An empty width is 0 and every call is still made.
  auto empty = DrawFigure("sliding-window-detail", {{"Text1", ""}});
  ASSERT_EQ(empty.calls.size(), 35u);
  EXPECT_EQ(DrawingTexts(empty.calls).at(8), "LINE @-40,170 @0,0   @0,-70 @0,0   ");
}

}  // namespace
}  // namespace kobaru::test
