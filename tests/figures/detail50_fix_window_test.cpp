#include <gtest/gtest.h>

#include "figures/detail50_sequence.h"

namespace kobaru::test {
namespace {

// W 1800, D 70, sprayed finish.
const std::vector<DetailStep> kDefaultSteps = {
    {kSection, false, "LINE @-40,-60 @40,0   @-40,-70 @40,0   @-20,70 @0,-70   @-20,70 @0,-20   @0,-30 @0,-20   "},
    {kSection, false, "LINE @1840,70 @40,0   @-40,-70 @40,0   @-20,70 @0,-70   @20,70 @0,-20   @0,-30 @0,-20   "},
    {kSection, false, "LINE @-1860,60 @35,0   @-35,-50 @35,0   @0,0 @0,50   "},
    {kSection, false, "LINE @1805,0 @-35,0   @35,-50 @-35,0   @0,50 @0,-50   "},
    {kSection, false, "LINE @-1770,30 @1770,0   "},
    {kOutline, true, "LINE @15,30 @-1800,0   @0,-70 @1800,0   "},
    {kSection, false, "LINE @-1840,0 @0,-100   @25,100 @0,-100   @-25,0 @25,0   "},
    {kSection, false, "LINE @1830,100 @0,-100   @25,100 @0,-100   @-25,0 @25,0   "},
    {kArrow, true, "LINE @-940,300 @0,-330   "},
    {kFinish, false, "LINE @-915,260 @0,-45   "},
    {kBase, false, "LINE @-45,0 @0,-135   @0,135 @45,0   "},
    {kFinish, false, "LINE @1830,45 @0,-45   "},
    {kBase, true, "LINE @45,0 @0,-135   @-45,135 @45,0  _UCS W "},
};

TEST(FixWindowDetail, DefaultTextsInOrderOnEitherLayerChoice) {
  ExpectDefaultsOnEitherLayerChoice("fix-window-detail", "Text5", kDefaultSteps, 31);
}

TEST(FixWindowDetail, VariantsChangeExactlyTheirTexts) {
  ExpectVariants(
      "fix-window-detail", kDefaultSteps,
      {
          {"tiles set the window 45 deeper; the casings and base lines keep their ends",
           {{"Text4", "45"}, {"Text5", "1"}},
           {{0, "LINE @-40,-105 @40,0   @-40,-70 @40,0   @-20,70 @0,-70   @-20,70 @0,-20   @0,-30 @0,-20   "},
            {6, "LINE @-1840,0 @0,-55   @25,55 @0,-55   @-25,0 @25,0   "},
            {7, "LINE @1830,55 @0,-55   @25,55 @0,-55   @-25,0 @25,0   "},
            {8, "LINE @-940,255 @0,-330   "},
            {9, "LINE @-915,305 @0,-90   "},
            {10, "LINE @-45,0 @0,-90   @0,90 @45,0   "},
            {11, "LINE @1830,90 @0,-90   "},
            {12, "LINE @45,0 @0,-90   @-45,90 @45,0  _UCS W "}},
           "1"},
          {"a deeper frame lengthens the glazing members; the glass line stays 30 inside the outer face",
           {{"Text2", "100"}},
           {{0, "LINE @-40,-60 @40,0   @-40,-100 @40,0   @-20,100 @0,-100   @-20,100 @0,-20   @0,-60 @0,-20   "},
            {1, "LINE @1840,100 @40,0   @-40,-100 @40,0   @-20,100 @0,-100   @20,100 @0,-20   @0,-60 @0,-20   "},
            {2, "LINE @-1860,90 @35,0   @-35,-80 @35,0   @0,0 @0,80   "},
            {3, "LINE @1805,0 @-35,0   @35,-80 @-35,0   @0,80 @0,-80   "},
            {4, "LINE @-1770,60 @1770,0   "},
            {5, "LINE @15,30 @-1800,0   @0,-100 @1800,0   "},
            {6, "LINE @-1840,0 @0,-70   @25,70 @0,-70   @-25,0 @25,0   "},
            {7, "LINE @1830,70 @0,-70   @25,70 @0,-70   @-25,0 @25,0   "}}},
          {"an odd width gives halves on the centre line",
           {{"Text1", "1801"}},
           {{1, "LINE @1841,70 @40,0   @-40,-70 @40,0   @-20,70 @0,-70   @20,70 @0,-20   @0,-30 @0,-20   "},
            {2, "LINE @-1861,60 @35,0   @-35,-50 @35,0   @0,0 @0,50   "},
            {3, "LINE @1806,0 @-35,0   @35,-50 @-35,0   @0,50 @0,-50   "},
            {4, "LINE @-1771,30 @1771,0   "},
            {5, "LINE @15,30 @-1801,0   @0,-70 @1801,0   "},
            {6, "LINE @-1841,0 @0,-100   @25,100 @0,-100   @-25,0 @25,0   "},
            {7, "LINE @1831,100 @0,-100   @25,100 @0,-100   @-25,0 @25,0   "},
            {8, "LINE @-940.5,300 @0,-330   "},
            {9, "LINE @-915.5,260 @0,-45   "},
            {11, "LINE @1831,45 @0,-45   "}}},
          {"an empty width is 0 and the figure is still sent",
           {{"Text1", ""}},
           {{1, "LINE @40,70 @40,0   @-40,-70 @40,0   @-20,70 @0,-70   @20,70 @0,-20   @0,-30 @0,-20   "},
            {2, "LINE @-60,60 @35,0   @-35,-50 @35,0   @0,0 @0,50   "},
            {3, "LINE @5,0 @-35,0   @35,-50 @-35,0   @0,50 @0,-50   "},
            {4, "LINE @30,30 @-30,0   "},
            {5, "LINE @15,30 @0,0   @0,-70 @0,0   "},
            {6, "LINE @-40,0 @0,-100   @25,100 @0,-100   @-25,0 @25,0   "},
            {7, "LINE @30,100 @0,-100   @25,100 @0,-100   @-25,0 @25,0   "},
            {8, "LINE @-40,300 @0,-330   "},
            {9, "LINE @-15,260 @0,-45   "},
            {11, "LINE @30,45 @0,-45   "}}},
      });
}

}  // namespace
}  // namespace kobaru::test
