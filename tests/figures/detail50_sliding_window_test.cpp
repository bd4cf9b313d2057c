#include <gtest/gtest.h>

#include "figures/detail50_sequence.h"

namespace kobaru::test {
namespace {

constexpr auto kSection = LayerKey::LayerFittingSection;
constexpr auto kOutline = LayerKey::LayerFittingOutline;
constexpr auto kArrow = LayerKey::LayerSwingArrow;
constexpr auto kFinish = LayerKey::LayerWallFinish;
constexpr auto kBase = LayerKey::LayerWallBase;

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
  for (std::string choice : {"0", "1"}) {
    SCOPED_TRACE("LayerChoice " + choice);
    auto result = DrawFigure("sliding-window-detail", {{"Text5", choice}});
    ASSERT_TRUE(result.outcome.drawn);
    EXPECT_EQ(result.calls, DetailSequence(kDefaultSteps, choice));
    EXPECT_EQ(result.calls.size(), 35u);
  }
}

TEST(SlidingWindowDetail, TiledFinishSetsTheWindowDeeperAndChangesOnlyTheDepthTexts) {
  auto result = DrawFigure("sliding-window-detail", {{"Text4", "45"}, {"Text5", "1"}});
  const auto steps = WithTexts(
      kDefaultSteps,
      {{0, "LINE @-40,-105 @40,0  LINE @-40,-70 @40,0  LINE @-20,70 @0,-70  LINE @-20,70 @0,-20  LINE @0,-30 @0,-20  "},
       {6, "LINE @-1800,-20 @0,-55   @25,55 @0,-55   @-25,0 @25,0   "},
       {7, "LINE @1830,55 @0,-55   @25,55 @0,-55   @-25,0 @25,0   "},
       {8, "LINE @-1840,125 @1800,0   @-1800,-70 @1800,0   "},
       {11, "LINE @-915,305 @0,-90   "},
       {12, "LINE @-45,0 @0,-90   @0,90 @45,0   "},
       {13, "LINE @1830,90 @0,-90   "},
       {14, "LINE @45,0 @0,-90   @-45,90 @45,0  _UCS W "}});
  EXPECT_EQ(result.calls, DetailSequence(steps, "1"));
}

TEST(SlidingWindowDetail, OddSizesGroupingAsWrittenAngleAndEmptyWidth) {
  struct Case {
    Sets sets;
    std::size_t index;  // position among the drawing texts
    std::string text;
  };
  const Case cases[] = {
      // Halves of an odd width.
      {{{"Text1", "1801"}}, 3, "LINE @840.5,30 @40,0   @-40,-30 @40,0   @-40,-30 @40,0   @-40,60 @0,-60   @40,60 @0,-60   "},
      {{{"Text1", "1801"}}, 5, "LINE @-1721,45 @840.5,0   @40,-30 @840.5,0  "},
      {{{"Text1", "1801"}}, 9,
       "LINE @-1761,65 @840.5,0   @-840.5,-30 @840.5,0   @40,0 @840.5,0   @-840.5,-30 @840.5,0   "},
      {{{"Text1", "1801"}}, 10, "LINE @-860.5,195 @0,-330   "},
      {{{"Text1", "1801"}}, 11, "LINE @-915.5,260 @0,-45   "},
      // Quarters of an odd depth: the glass line at (D-10)/4*3, the casing from (-D+10)/4-5.
      {{{"Text2", "75"}}, 5, "LINE @-1720,48.75 @840,0   @40,-32.5 @840,0  "},
      {{{"Text2", "75"}}, 6, "LINE @-1800,-21.25 @0,-95   @25,95 @0,-95   @-25,0 @25,0   "},
      // The face lines' offset is (D+170)-D-T: with D 1E17 the sum rounds to a multiple of 16.
      {{{"Text2", "1E17"}}, 8, "LINE @-1840,176 @1800,0   @-1800,-1E+17 @1800,0   "},
      // An empty width is 0 and the figure is still sent.
      {{{"Text1", ""}}, 1, "LINE @40,70 @40,0   @-40,-70 @40,0   @-20,70 @0,-70   @20,70 @0,-20   @0,-30 @0,-20   "},
      {{{"Text1", ""}}, 8, "LINE @-40,170 @0,0   @0,-70 @0,0   "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sets[0].first + "=" + c.sets[0].second);
    auto result = DrawFigure("sliding-window-detail", c.sets);
    ASSERT_EQ(result.calls.size(), 35u);
    EXPECT_EQ(DrawingTexts(result.calls).at(c.index), c.text);
  }
}

TEST(SlidingWindowDetail, AngleTurnsTheWholeFigure) {
  auto result = DrawFigure("sliding-window-detail", {{"Text3", "90"}});
  EXPECT_EQ(result.calls, DetailSequence(kDefaultSteps, "0", "90"));
}

}  // namespace
}  // namespace kobaru::test
