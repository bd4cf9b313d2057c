// Placements: the block names of figures and the entities each DRAW owns.
#include <gtest/gtest.h>

#include "cad/drawing.h"

namespace kobaru::cad {
namespace {

TEST(BlockName, NamesFiguresByTheirDimensionsWithinTheNameRules) {
  struct Case {
    const char* figure;
    std::vector<std::pair<std::string, std::string>> dimensions;
    std::string name;
  };
  const Case cases[] = {
      {"FIX窓", {{"W", "600"}, {"D", "180"}}, "FIX窓_W600_D180"},
      {"片開き扉_1/50", {{"W", "1,200.5"}}, "片開き扉_1／50_W1，200.5"},
      // Every character names forbid, a space and a control character.
      {"a<>/\\\":;?*|,=`b", {{"T", "x y\tz"}}, "a＜＞／＼＂：；？＊｜，＝｀b_Tx_y_z"},
      {"", {}, "_"},
  };
  for (const Case& c : cases) EXPECT_EQ(BlockName(c.figure, c.dimensions), c.name) << c.figure;
}

TEST(BlockName, CutsALongNameAtACharacterBoundary) {
  std::string figure;
  for (int i = 0; i < 100; ++i) figure += "窓";  // 300 bytes
  const std::string name = BlockName(figure, {});
  EXPECT_EQ(name, figure.substr(0, 255));  // 85 whole characters
  EXPECT_EQ(BlockName("a" + figure, {}), "a" + figure.substr(0, 252));
}

TEST(Placement, OwnsTheEntitiesOfItsDrawUntilTheyAreRemoved) {
  Drawing drawing;
  drawing.Add(Line{{0, 0}, {1, 0}});  // before any DRAW: loose
  drawing.Add(Line{{0, 0}, {0, 1}});
  drawing.Add(Circle{{0, 0}, 5});
  drawing.AddPlacement("A", {10, 20}, 30, 1);
  drawing.Add(Circle{{1, 1}, 5});
  drawing.AddPlacement("B", {0, 0}, 0, 3);
  ASSERT_EQ(drawing.placements(), (std::vector<Placement>{{"A", {10, 20}, 30, 1, 2, 1}, {"B", {0, 0}, 0, 3, 1, 1}}));

  drawing.RemoveLastEntity();  // B loses its only entity and goes
  EXPECT_EQ(drawing.placements(), (std::vector<Placement>{{"A", {10, 20}, 30, 1, 2, 1}}));
  drawing.RemoveLastEntity();  // A keeps one
  EXPECT_EQ(drawing.placements(), (std::vector<Placement>{{"A", {10, 20}, 30, 1, 1, 1}}));
  drawing.RemoveEntitiesFrom(1);  // undoing A's DRAW
  EXPECT_TRUE(drawing.placements().empty());
  EXPECT_EQ(drawing.entities().size(), 1u);

  drawing.AddPlacement("C", {}, 0, 0);
  drawing.ClearEntities();
  EXPECT_TRUE(drawing.placements().empty());
}

}  // namespace
}  // namespace kobaru::cad
