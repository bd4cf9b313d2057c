// Narrow fittings at 1/100: a dimension value longer than its line stands beyond the line's end
// on the line carried on under it (a value that fits stays in the middle, as before), and a label
// inside the elevation (FIX) that runs out of a narrow outline stands in its middle, or beyond it
// on a leader where the outline is too narrow even for a smaller label.
#include <gtest/gtest.h>

#include <variant>

#include "cad/extents.h"
#include "schedule/csv_reader.h"
#include "schedule/dimension_lines.h"
#include "schedule/fitting_list.h"
#include "schedule/fitting_picture.h"

namespace kobaru::schedule {
namespace {

cad::Entity L(double x0, double y0, double x1, double y1) { return {0, cad::Line{{x0, y0}, {x1, y1}}}; }
cad::Entity T(double x, double y, double rotation, cad::TextAlign align, const std::string& value) {
  cad::Text text;
  text.point = text.second = {x, y};
  text.height = 250;
  text.rotation = rotation;
  text.align = align;
  text.value = value;
  return {0, text};
}

std::vector<cad::Entity> Dimension(bool horizontal, double from, double to, const std::string& value) {
  cad::Drawing drawing;
  DimensionPen pen(drawing, 0, 100);  // 1/100: a paper millimetre is 100
  if (horizontal) {
    pen.Horizontal(from, to, -400, 0, value);
  } else {
    pen.Vertical(from, to, -400, 0, value);
  }
  return drawing.entities();
}

TEST(NarrowFittings, AValueLongerThanItsLineStandsBeyondItsEnd) {
  // The value "150" is 3 × 0.7 × 250 = 525 long: beyond the end by a paper millimetre (100),
  // the dimension line carried on under it.
  EXPECT_EQ(Dimension(true, 0, 150, "150"),
            (std::vector<cad::Entity>{L(0, -400, 150, -400), L(0, -100, 0, -500), L(-70, -470, 70, -330),
                                      L(150, -100, 150, -500), L(80, -470, 220, -330), L(150, -400, 775, -400),
                                      T(250, -320, 0, cad::TextAlign::Left, "150")}));
  EXPECT_EQ(Dimension(false, 0, 150, "150"),
            (std::vector<cad::Entity>{L(-400, 0, -400, 150), L(-100, 0, -500, 0), L(-470, -70, -330, 70),
                                      L(-100, 150, -500, 150), L(-470, 80, -330, 220), L(-400, 150, -400, 775),
                                      T(-480, 250, 90, cad::TextAlign::Left, "150")}));
  // A value as long as its line, or shorter, stays in its middle.
  EXPECT_EQ(Dimension(true, 0, 525, "150"),
            (std::vector<cad::Entity>{L(0, -400, 525, -400), L(0, -100, 0, -500), L(-70, -470, 70, -330),
                                      L(525, -100, 525, -500), L(455, -470, 595, -330),
                                      T(262.5, -320, 0, cad::TextAlign::Center, "150")}));
}

// The fittings of a list at 1/100, painted as the schedule paints them.
std::vector<FittingPicture> Pictures(const std::string& list, FittingPainter& painter) {
  const FittingList fittings = CheckFittingList(ReadCsv(list).records, 100);
  EXPECT_TRUE(fittings.problems.empty());
  std::vector<FittingPicture> pictures;
  for (const Fitting& fitting : fittings.fittings) pictures.push_back(painter.Paint(fitting, {100}, {49, 60, 20}));
  return pictures;
}

const cad::Text& Label(const FittingPicture& picture) {
  for (const cad::Entity& entity : picture.elevation) {
    if (auto* text = std::get_if<cad::Text>(&entity.shape); text != nullptr && text->value == "FIX") return *text;
  }
  throw std::runtime_error("no FIX");
}

// The outline of an elevation: its lines and arcs, the label's leader aside.
cad::Extents OutlineOf(const FittingPicture& picture, std::size_t labelLayer) {
  cad::Extents extents;
  for (const cad::Entity& entity : picture.elevation) {
    if (!std::holds_alternative<cad::Text>(entity.shape) && entity.layer != labelLayer)
      cad::AddEntityExtents(extents, entity);
  }
  return extents;
}

TEST(NarrowFittings, TheFixLabelStandsInItsOutlineOrBesideIt) {
  cad::Drawing layers;
  FittingPainter painter(layers);
  const std::vector<FittingPicture> pictures = Pictures(
      "符号,図種,W,H,数量\nAW-1,FIX窓 姿図,1800,900,1\nAW-2,FIX窓 姿図,300,900,1\n"
      "AW-3,FIX窓 姿図,150,900,1\nAW-4,FIX窓 姿図,50,900,1\n",
      painter);
  ASSERT_EQ(pictures.size(), 4u);
  std::size_t labelLayer = 0;
  for (const cad::Entity& entity : pictures[0].elevation) {
    if (std::holds_alternative<cad::Text>(entity.shape)) labelLayer = entity.layer;
  }
  // 1800 and 300 wide: as the figure draws it, on the pane's bottom edge 60 in from its left
  // (the label, 3 × 0.7 × 125 = 262.5 long, ends within the surround of the 300-wide one).
  for (const std::size_t i : {std::size_t{0}, std::size_t{1}}) {
    EXPECT_EQ(Label(pictures[i]).point.x, 70);
    EXPECT_EQ(Label(pictures[i]).height, 125);
    EXPECT_LE(Label(pictures[i]).point.x + cad::TextWidth(Label(pictures[i])),
              OutlineOf(pictures[i], labelLayer).max.x);
  }
  EXPECT_EQ(pictures[0].elevation.size(), pictures[1].elevation.size());
  // 150 wide: made smaller, to nine tenths of the outline, in its middle.
  const cad::Extents third = OutlineOf(pictures[2], labelLayer);
  const cad::Text& smaller = Label(pictures[2]);
  EXPECT_NEAR(cad::TextWidth(smaller), 0.9 * (third.max.x - third.min.x), 1e-9);
  EXPECT_NEAR(smaller.point.x + cad::TextWidth(smaller) / 2, (third.min.x + third.max.x) / 2, 1e-9);
  EXPECT_EQ(pictures[2].elevation.size(), pictures[0].elevation.size());
  // 50 wide: less than six tenths of its size would fit; it stands beyond the outline's right
  // side at its size, on a leader from the outline's middle.
  const cad::Extents fourth = OutlineOf(pictures[3], labelLayer);
  const cad::Text& beside = Label(pictures[3]);
  EXPECT_EQ(beside.height, 125);
  EXPECT_EQ(beside.point.x, fourth.max.x + 62.5);
  ASSERT_EQ(pictures[3].elevation.size(), pictures[0].elevation.size() + 1);
  const cad::Entity& leader = pictures[3].elevation.back();
  EXPECT_EQ(leader.layer, labelLayer);
  EXPECT_EQ(std::get<cad::Line>(leader.shape), (cad::Line{{(fourth.min.x + fourth.max.x) / 2, beside.point.y + 62.5},
                                                          {beside.point.x - 25, beside.point.y + 62.5}}));
}

}  // namespace
}  // namespace kobaru::schedule
