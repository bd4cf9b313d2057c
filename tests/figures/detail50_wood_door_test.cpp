#include <gtest/gtest.h>

#include "figures/detail50_sequence.h"

namespace kobaru::test {
namespace {

// W 800 (so F 830), D 70, hinged left.
const std::vector<DetailStep> kDefaultSteps = {
    {kSection, false,
     "LINE @-40,15 @25,0   @0,0 @0,-45   @0,0 @15,0   @0,0 @0,-15   @0,0 @-15,0   @0,0 @0,-40   @0,0 @-25,0   "
     "@0,0 @0,100   "},
    {kSection, false,
     "LINE @880,0 @0,-100   @0,0 @-25,0   @0,0 @0,40   @0,0 @-15,0   @0,0 @0,15   @0,0 @15,0   @0,0 @0,45   "
     "@0,0 @25,0   "},
    {kSection, false, "LINE @-25,-45 @-830,0   @0,30 @830,0   "},
    {kArrow, true, "LINE @-415,165 @0,-400   "},
    {kOutline, true, "LINE @-415,235 @0,830  ARC @830,-830 E @-830,830 R 830 _UCS W "},
};

TEST(WoodDoorDetail, DefaultTextsInOrderOnEitherLayerChoice) {
  ExpectDefaultsOnEitherLayerChoice("wood-door-detail", "Text2", kDefaultSteps, 15);
}

TEST(WoodDoorDetail, VariantsChangeExactlyTheirTexts) {
  ExpectVariants(
      "wood-door-detail", kDefaultSteps,
      {
          {"hinged right: the arc starts at the open leaf's end and runs down to the closed leaf",
           {{"Text4", "1"}},
           {{4, "LINE @415,235 @0,830  ARC @0,0 E @-830,-830 R 830 _UCS W "}}},
          {"a wall of 30: one segment of each jamb is zero long and still sent",
           {{"Text5", "30"}},
           {{0,
             "LINE @-40,15 @25,0   @0,0 @0,-45   @0,0 @15,0   @0,0 @0,-15   @0,0 @-15,0   @0,0 @0,0   @0,0 @-25,0   "
             "@0,0 @0,60   "},
            {1,
             "LINE @880,0 @0,-60   @0,0 @-25,0   @0,0 @0,0   @0,0 @-15,0   @0,0 @0,15   @0,0 @15,0   @0,0 @0,45   "
             "@0,0 @25,0   "}}},
          {"an empty wall thickness is 0: the jambs' back lines lie at y = -15, above the door stops",
           {{"Text5", ""}},
           {{0,
             "LINE @-40,15 @25,0   @0,0 @0,-45   @0,0 @15,0   @0,0 @0,-15   @0,0 @-15,0   @0,0 @0,30   @0,0 @-25,0   "
             "@0,0 @0,30   "},
            {1,
             "LINE @880,0 @0,-30   @0,0 @-25,0   @0,0 @0,-30   @0,0 @-15,0   @0,0 @0,15   @0,0 @15,0   @0,0 @0,45   "
             "@0,0 @25,0   "}}},
          {"a width with a half, hinged right",
           {{"Text1", "800.5"}, {"Text4", "1"}},
           {{1,
             "LINE @880.5,0 @0,-100   @0,0 @-25,0   @0,0 @0,40   @0,0 @-15,0   @0,0 @0,15   @0,0 @15,0   @0,0 @0,45   "
             "@0,0 @25,0   "},
            {2, "LINE @-25,-45 @-830.5,0   @0,30 @830.5,0   "},
            {3, "LINE @-415.25,165 @0,-400   "},
            {4, "LINE @415.25,235 @0,830.5  ARC @0,0 E @-830.5,-830.5 R 830.5 _UCS W "}}},
      });
}

}  // namespace
}  // namespace kobaru::test
