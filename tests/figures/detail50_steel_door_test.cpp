#include <gtest/gtest.h>

#include "figures/detail50_sequence.h"

namespace kobaru::test {
namespace {

// W 800 (so F 830), W1 205, D 100, hinged left.
const std::vector<DetailStep> kDefaultSteps = {
    {kSection, false,
     "LINE @-40,-30 @0,45   @0,0 @25,0   @0,0 @0,-55   @0,0 @15,0   @0,0 @0,-45   @0,0 @-40,0   @0,0 @0,20   "},
    {kSection, false, "LINE @25,-20 @0,-135   @0,0 @-25,0   @0,0 @0,135   "},
    {kSection, false,
     "LINE @880,20 @0,-20   @0,0 @-40,0   @0,0 @0,45   @0,0 @15,0   @0,0 @0,55   @0,0 @25,0   @0,0 @0,-45   "},
    {kSection, false, "LINE @0,-55 @0,-135   @0,0 @-25,0   @0,0 @0,135   "},
    {kSection, false, "LINE @0,45 @-830,0   @0,40 @830,0   "},
    {kOutline, false, "LINE @0,15 @-830,0   @15,-100 @800,0   "},
    {kArrow, true, "LINE @-400,185 @0,-400   "},
    {kOutline, true, "LINE @-415,300 @0,830  ARC @830,-830 E @-830,830 R 830 _UCS W "},
};

TEST(SteelDoorDetail, DefaultTextsInOrderOnEitherLayerChoice) {
  ExpectDefaultsOnEitherLayerChoice("steel-door-detail", "Text6", kDefaultSteps, 21);
}

TEST(SteelDoorDetail, VariantsChangeExactlyTheirTexts) {
  ExpectVariants(
      "steel-door-detail", kDefaultSteps,
      {
          {"hinged right: the arc starts at the open leaf's end and runs down to the closed leaf",
           {{"Text4", "1"}},
           {{7, "LINE @415,300 @0,830  ARC @0,0 E @-830,-830 R 830 _UCS W "}}},
          {"a width with a half: F 830.5 in every text derived from it",
           {{"Text1", "800.5"}},
           {{2,
             "LINE @880.5,20 @0,-20   @0,0 @-40,0   @0,0 @0,45   @0,0 @15,0   @0,0 @0,55   @0,0 @25,0   @0,0 @0,-45  "
             " "},
            {4, "LINE @0,45 @-830.5,0   @0,40 @830.5,0   "},
            {5, "LINE @0,15 @-830.5,0   @15,-100 @800.5,0   "},
            {6, "LINE @-400.25,185 @0,-400   "},
            {7, "LINE @-415.25,300 @0,830.5  ARC @830.5,-830.5 E @-830.5,830.5 R 830.5 _UCS W "}}},
          {"width 0.1: F-30 is not 0.1 in doubles, and the texts show it where F-30 stands alone",
           {{"Text1", "0.1"}},
           {{2,
             "LINE @80.1,20 @0,-20   @0,0 @-40,0   @0,0 @0,45   @0,0 @15,0   @0,0 @0,55   @0,0 @25,0   @0,0 @0,-45   "},
            {4, "LINE @0,45 @-30.1,0   @0,40 @30.1,0   "},
            {5, "LINE @0,15 @-30.1,0   @15,-100 @0.100000000000001,0   "},
            {6, "LINE @-0.0500000000000007,185 @0,-400   "},
            {7, "LINE @-15.05,300 @0,30.1  ARC @30.1,-30.1 E @-30.1,30.1 R 30.1 _UCS W "}}},
          {"an empty wall thickness: the casings end at y = -15",
           {{"Text5", ""}},
           {{1, "LINE @25,-20 @0,70   @0,0 @-25,0   @0,0 @0,-70   "},
            {3, "LINE @0,-55 @0,70   @0,0 @-25,0   @0,0 @0,-70   "}}},
          {"blanks around the width and full-width digits are read as the number", {{"Text1", " ８００ "}}, {}},
      });
}

}  // namespace
}  // namespace kobaru::test
