#include <gtest/gtest.h>

#include "figures/detail50_sequence.h"

namespace kobaru::test {
namespace {

constexpr auto kSection = LayerKey::LayerFittingSection;
constexpr auto kOutline = LayerKey::LayerFittingOutline;
constexpr auto kArrow = LayerKey::LayerSwingArrow;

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
  for (std::string choice : {"0", "1"}) {
    SCOPED_TRACE("LayerChoice " + choice);
    auto result = DrawFigure("wood-door-detail", {{"Text2", choice}});
    ASSERT_TRUE(result.outcome.drawn);
    EXPECT_EQ(result.calls, DetailSequence(kDefaultSteps, choice));
    EXPECT_EQ(result.calls.size(), 15u);
  }
}

TEST(WoodDoorDetail, VariantsChangeExactlyTheirTexts) {
  struct Case {
    Sets sets;
    std::map<std::size_t, std::string> texts;
  };
  const Case cases[] = {
      {{{"Text4", "1"}}, {{4, "LINE @415,235 @0,830  ARC @0,0 E @-830,-830 R 830 _UCS W "}}},
      // A wall of 30: one segment of each jamb is zero long and still sent.
      {{{"Text5", "30"}},
       {{0, "LINE @-40,15 @25,0   @0,0 @0,-45   @0,0 @15,0   @0,0 @0,-15   @0,0 @-15,0   @0,0 @0,0   @0,0 @-25,0   "
            "@0,0 @0,60   "},
        {1, "LINE @880,0 @0,-60   @0,0 @-25,0   @0,0 @0,0   @0,0 @-15,0   @0,0 @0,15   @0,0 @15,0   @0,0 @0,45   "
            "@0,0 @25,0   "}}},
      // An empty wall thickness is 0: the jambs' back lines lie at y = -15, above the door stops.
      {{{"Text5", ""}},
       {{0, "LINE @-40,15 @25,0   @0,0 @0,-45   @0,0 @15,0   @0,0 @0,-15   @0,0 @-15,0   @0,0 @0,30   @0,0 @-25,0   "
            "@0,0 @0,30   "},
        {1, "LINE @880,0 @0,-30   @0,0 @-25,0   @0,0 @0,-30   @0,0 @-15,0   @0,0 @0,15   @0,0 @15,0   @0,0 @0,45   "
            "@0,0 @25,0   "}}},
      // A width with a half, hinged right.
      {{{"Text1", "800.5"}, {"Text4", "1"}},
       {{1, "LINE @880.5,0 @0,-100   @0,0 @-25,0   @0,0 @0,40   @0,0 @-15,0   @0,0 @0,15   @0,0 @15,0   @0,0 @0,45   "
            "@0,0 @25,0   "},
        {2, "LINE @-25,-45 @-830.5,0   @0,30 @830.5,0   "},
        {3, "LINE @-415.25,165 @0,-400   "},
        {4, "LINE @415.25,235 @0,830.5  ARC @0,0 E @-830.5,-830.5 R 830.5 _UCS W "}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sets[0].first + "=" + c.sets[0].second);
    auto result = DrawFigure("wood-door-detail", c.sets);
    EXPECT_EQ(result.calls, DetailSequence(WithTexts(kDefaultSteps, c.texts)));
  }
}

}  // namespace
}  // namespace kobaru::test
