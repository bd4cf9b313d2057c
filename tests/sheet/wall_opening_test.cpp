// A plan figure's opening cut in its wall: the two face lines a wall thickness apart, cut between
// the figure's jambs, at any angle; walls elsewhere, figures' own lines and locked lines stay.
#include <gtest/gtest.h>

#include "export/figure_drawing.h"
#include "figures/registry.h"
#include "sheet/edit_transform.h"
#include "sheet/wall_opening.h"

namespace kobaru::sheet {
namespace {

// A wall 180 thick from x = -2000 to 3000 (faces at y = 0 and y = -180), a line elsewhere, and a
// FIX window 600 wide, 180 deep placed with its base point at 1000,0 (its jambs at x = 1000 and
// 1600), all turned about the origin by `turn` degrees.
cad::Drawing WallWithWindow(double turn) {
  const PlaneMap map = Turning({0, 0}, turn);
  cad::Drawing drawing;
  for (const cad::Line& line : {cad::Line{{-2000, 0}, {3000, 0}}, cad::Line{{3000, -180}, {-2000, -180}},
                                cad::Line{{-2000, 500}, {3000, 500}}}) {
    drawing.Add(cad::Entity{0, Mapped(line, map), 0});
  }
  const FigureRef figure = *FindFigure("fix-window-plan");
  FieldTexts fields = DefaultFieldTexts(*figure.dialog);
  fields.Set(AngleControl(*figure.dialog), std::to_string(static_cast<int>(turn)));
  cad::FigureDrawing window =
      cad::DrawFigureOnNewDrawing(*figure.dialog, figure.index, fields, map.Map({1000, 0}), false, {".", ","});
  const std::size_t first = drawing.entities().size();
  for (const cad::Entity& entity : window.drawing.entities()) drawing.Add(cad::Entity{0, entity.shape, 0});
  const cad::Placement& placed = window.drawing.placements().at(0);
  drawing.AddPlacement(placed.block, placed.base, placed.rotation, first, placed.scale, placed.attributes);
  return drawing;
}

TEST(WallOpening, CutsBothFacesBetweenTheJambsAtAnyAngle) {
  for (const double turn : {0.0, 90.0, 180.0, 30.0}) {
    const cad::Drawing drawing = WallWithWindow(turn);
    ASSERT_TRUE(StandsInWall(drawing.placements().at(0)));
    const WallOpening opening = CutWallOpening(drawing, 0);
    ASSERT_EQ(opening.whyNot, "") << turn;
    EXPECT_EQ(opening.erase, (std::vector<std::size_t>{0, 1})) << turn;
    const PlaneMap map = Turning({0, 0}, turn);
    const std::vector<cad::Line> expected = {
        {{-2000, 0}, {1000, 0}}, {{1600, 0}, {3000, 0}}, {{1000, -180}, {-2000, -180}}, {{3000, -180}, {1600, -180}}};
    ASSERT_EQ(opening.add.size(), expected.size()) << turn;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const auto& line = std::get<cad::Line>(opening.add[i].shape);
      const cad::Line want = std::get<cad::Line>(Mapped(expected[i], map));
      if (turn == 0 || turn == 90 || turn == 180) {
        EXPECT_EQ(line, want) << turn << " " << i;  // along an axis, exact
      } else {
        EXPECT_NEAR(line.start.x, want.start.x, 1e-9) << turn << " " << i;
        EXPECT_NEAR(line.start.y, want.start.y, 1e-9) << turn << " " << i;
        EXPECT_NEAR(line.end.x, want.end.x, 1e-9) << turn << " " << i;
        EXPECT_NEAR(line.end.y, want.end.y, 1e-9) << turn << " " << i;
      }
    }
  }
}

TEST(WallOpening, SaysWhyNothingIsCut) {
  cad::Drawing drawing = WallWithWindow(0);
  drawing.layer(0).locked = true;  // the wall's lines cannot be changed
  EXPECT_NE(CutWallOpening(drawing, 0).whyNot.find("2 本の壁線が見つからない"), std::string::npos);
  drawing.layer(0).locked = false;
  cad::Placement thin = drawing.placements()[0];
  for (cad::PlacementAttribute& attribute : thin.attributes) {
    if (attribute.tag == "D") attribute.value = "120";  // no faces 120 apart
  }
  drawing.SetPlacements({thin});
  const WallOpening opening = CutWallOpening(drawing, 0);
  EXPECT_TRUE(opening.erase.empty());
  EXPECT_NE(opening.whyNot.find("壁厚 120"), std::string::npos) << opening.whyNot;
}

}  // namespace
}  // namespace kobaru::sheet
