// What the sliding, folding and shutter fittings draw through the embedded CAD at the base point
// 0,0 with the designated layers: the leaves (how many, how they overlap), the arrows (which way
// they point), the left- and right-handed variants (exact mirror images about the middle of the
// opening) and the box of each drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "cad/extents.h"
#include "cad/shape_match.h"
#include "core/layers.h"
#include "export/figure_drawing.h"
#include "support/figure_calls.h"

namespace kobaru::test {
namespace {

using cad::Arc;
using cad::Line;
using cad::Point;
using cad::Shape;

using cad::test::Near;
using cad::test::SameShape;

constexpr double kTolerance = 1e-9;

struct Drawn {
  cad::Drawing drawing;

  std::vector<Shape> On(LayerKey key) const {
    std::vector<Shape> shapes;
    for (const cad::Entity& entity : drawing.entities()) {
      if (drawing.LayerOf(entity).name == CadLayerName(LayerText(key))) shapes.push_back(entity.shape);
    }
    return shapes;
  }
  std::vector<Line> LinesOn(LayerKey key) const {
    std::vector<Line> lines;
    for (const Shape& shape : On(key)) {
      if (const Line* line = std::get_if<Line>(&shape)) lines.push_back(*line);
    }
    return lines;
  }
  cad::Extents Box() const { return cad::DrawingExtents(drawing); }
};

// The figure drawn with its defaults and `sets`, on the designated layers.
Drawn Draw(const std::string& slug, Sets sets = {}) {
  auto figure = FindFigure(slug);
  if (!figure) throw std::runtime_error("no figure " + slug);
  FieldTexts fields = DefaultFieldTexts(*figure->dialog);
  fields.Set(LayerChoiceControl(*figure->dialog), "1");
  for (const auto& [control, text] : sets) fields.Set(control, text);
  auto drawn = cad::DrawFigureOnNewDrawing(*figure->dialog, figure->index, fields, {}, false);
  if (!drawn.outcome.drawn) throw std::runtime_error("not drawn: " + slug);
  return {std::move(drawn.drawing)};
}

// An arrow: its shaft from tail to tip and the barb from the tip.
struct Arrow {
  Point tail;
  Point tip;
  Point barb;
  double dx() const { return tip.x - tail.x; }
  double dy() const { return tip.y - tail.y; }
};

// The arrows among lines: each shaft 400 long with a barb line meeting it at one of its ends,
// the tip.
std::vector<Arrow> Arrows(const std::vector<Line>& lines) {
  std::vector<Arrow> arrows;
  for (const Line& shaft : lines) {
    if (!Near(std::hypot(shaft.end.x - shaft.start.x, shaft.end.y - shaft.start.y), 400)) continue;
    for (const Line& barb : lines) {
      if (&barb == &shaft) continue;
      for (const auto& [tip, tail] : {std::pair{shaft.end, shaft.start}, std::pair{shaft.start, shaft.end}}) {
        if (Near(barb.start, tip)) arrows.push_back({tail, tip, barb.end});
        if (Near(barb.end, tip)) arrows.push_back({tail, tip, barb.start});
      }
    }
  }
  return arrows;
}

double Length(const Line& line) { return std::hypot(line.end.x - line.start.x, line.end.y - line.start.y); }

// The shape mirrored about the vertical line x = span/2; an arc's sense turns, so its angles
// change places.
Shape Mirrored(const Shape& shape, double span) {
  if (const Line* line = std::get_if<Line>(&shape)) {
    return Line{{span - line->start.x, line->start.y}, {span - line->end.x, line->end.y}};
  }
  const Arc& arc = std::get<Arc>(shape);
  const auto turn = [](double degrees) { return std::fmod(540 - degrees, 360); };
  return Arc{{span - arc.center.x, arc.center.y}, arc.radius, turn(arc.endAngle), turn(arc.startAngle)};
}

// The same shape, a line drawn either way.
bool Same(const Shape& a, const Shape& b) {
  if (const Line* line = std::get_if<Line>(&b)) {
    if (SameShape(a, Line{line->end, line->start})) return true;
  }
  return SameShape(a, b);
}

// Every layer of `left` holds exactly the mirror images of the same layer's shapes in `right`.
void ExpectMirrorImages(const Drawn& right, const Drawn& left, double span) {
  for (LayerKey key : {LayerKey::LayerFittingSection, LayerKey::LayerFittingOutline, LayerKey::LayerFittingDotted,
                       LayerKey::LayerSwingArrow, LayerKey::LayerSwingChain}) {
    SCOPED_TRACE(CadLayerName(LayerText(key)));
    std::vector<Shape> expected = right.On(key);
    std::vector<Shape> actual = left.On(key);
    ASSERT_EQ(actual.size(), expected.size());
    for (const Shape& shape : expected) {
      const Shape image = Mirrored(shape, span);
      auto match = std::find_if(actual.begin(), actual.end(), [&](const Shape& s) { return Same(s, image); });
      EXPECT_NE(match, actual.end());
      if (match != actual.end()) actual.erase(match);
    }
  }
}

void ExpectBox(const Drawn& drawn, double minX, double maxX) {
  const cad::Extents box = drawn.Box();
  EXPECT_NEAR(box.min.x, minX, kTolerance);
  EXPECT_NEAR(box.max.x, maxX, kTolerance);
}

TEST(FittingGeometry, SlidingDoorPairHasTwoLeavesOverlappingBy100AndArrowsPointingApart) {
  const double W = 1690, D = 180;
  const Drawn pair = Draw("sliding-door-pair-plan");
  const std::vector<Line> leaves = pair.LinesOn(LayerKey::LayerFittingOutline);
  ASSERT_EQ(leaves.size(), 2u);
  // The leaf from the left jamb on the track 20 above the centre line, the other 20 below.
  EXPECT_TRUE(Same(leaves[0], Line{{0, -D / 2 + 20}, {W / 2 + 50, -D / 2 + 20}}));
  EXPECT_TRUE(Same(leaves[1], Line{{W / 2 - 50, -D / 2 - 20}, {W, -D / 2 - 20}}));
  EXPECT_NEAR(leaves[0].end.x - leaves[1].start.x, 100, kTolerance);
  EXPECT_EQ(pair.LinesOn(LayerKey::LayerFittingSection).size(), 2u);  // the jambs, no sill line

  const std::vector<Arrow> arrows = Arrows(pair.LinesOn(LayerKey::LayerSwingArrow));
  ASSERT_EQ(arrows.size(), 2u);
  // Beyond the face y = 0 the upper leaf's arrow points right, barb outward; beyond y = -D the
  // lower leaf's points left.
  EXPECT_GT(arrows[0].tip.y, 0);
  EXPECT_GT(arrows[0].dx(), 0);
  EXPECT_GT(arrows[0].barb.y, arrows[0].tip.y);
  EXPECT_LT(arrows[1].tip.y, -D);
  EXPECT_LT(arrows[1].dx(), 0);
  EXPECT_LT(arrows[1].barb.y, arrows[1].tip.y);
  ExpectBox(pair, 0, W);
}

TEST(FittingGeometry, SingleSlidingAndPocketDoorsParkTheLeafOnTheChosenSideAndMirrorExactly) {
  const double W = 800, D = 180;
  struct Case {
    std::string slug;
    double track;    // the leaf's line
    double overlap;  // past each jamb when closed
  };
  for (const Case& c : {Case{"single-sliding-door-plan", 40, 40}, Case{"pocket-sliding-door-plan", -D / 2, 0}}) {
    SCOPED_TRACE(c.slug);
    const Drawn right = Draw(c.slug);
    const Drawn left = Draw(c.slug, {{"Text4", "-1"}});

    const std::vector<Line> closed = right.LinesOn(LayerKey::LayerFittingOutline);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_TRUE(Same(closed[0], Line{{-c.overlap, c.track}, {W + c.overlap, c.track}}));
    const std::vector<Line> open = right.LinesOn(LayerKey::LayerFittingDotted);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_TRUE(Same(open[0], Line{{W + c.overlap, c.track}, {2 * W + c.overlap, c.track}}));

    const std::vector<Arrow> toRight = Arrows(right.LinesOn(LayerKey::LayerSwingArrow));
    const std::vector<Arrow> toLeft = Arrows(left.LinesOn(LayerKey::LayerSwingArrow));
    ASSERT_EQ(toRight.size(), 1u);
    ASSERT_EQ(toLeft.size(), 1u);
    EXPECT_GT(toRight[0].dx(), 0);
    EXPECT_LT(toLeft[0].dx(), 0);
    EXPECT_NEAR(toRight[0].tail.x + toRight[0].tip.x, W, kTolerance);  // over the middle of the opening
    EXPECT_GT(toRight[0].tip.y, 0);

    ExpectMirrorImages(right, left, W);
    ExpectBox(right, -c.overlap, 2 * W + c.overlap);
    ExpectBox(left, -W - c.overlap, W + c.overlap);
  }
}

TEST(FittingGeometry, FoldingDoorFoldsItsLeavesFromTheHingeJambAndMirrorsForTheRightHinge) {
  const double W = 800;
  for (int leaves : {2, 4}) {
    SCOPED_TRACE(std::to_string(leaves) + " leaves");
    const double leaf = W / leaves;
    const Drawn left = Draw("folding-door-plan", {{"Text5", std::to_string(leaves)}});
    const Drawn right = Draw("folding-door-plan", {{"Text4", "1"}, {"Text5", std::to_string(leaves)}});

    const std::vector<Line> zigzag = left.LinesOn(LayerKey::LayerFittingOutline);
    ASSERT_EQ(zigzag.size(), static_cast<std::size_t>(leaves));
    EXPECT_TRUE(Near(zigzag.front().start, {0, 0}));  // from the hinge jamb on the face
    for (std::size_t k = 0; k < zigzag.size(); ++k) {
      EXPECT_NEAR(Length(zigzag[k]), leaf, kTolerance) << k;
      if (k > 0) {
        EXPECT_TRUE(Near(zigzag[k].start, zigzag[k - 1].end)) << k;
      }
      EXPECT_NEAR(zigzag[k].end.y, k % 2 == 0 ? leaf * 0.8 : 0, kTolerance) << k;  // folds out and back
    }
    // The folding arc: the quarter circle of the first fold about the hinge.
    const std::vector<Shape> outline = left.On(LayerKey::LayerFittingOutline);
    ASSERT_EQ(outline.size(), zigzag.size() + 1);
    EXPECT_TRUE(Same(outline.back(), Arc{{0, 0}, leaf, 0, 90}));

    ExpectMirrorImages(left, right, W);
    ExpectBox(left, 0, W);
    ExpectBox(right, 0, W);
  }
}

TEST(FittingGeometry, ShutterWindowIsTheSlidingWindowWithTheCurtainAndTheBoxOutside) {
  const double W = 1690;
  const Drawn shutter = Draw("shutter-window-plan");
  const Drawn window = Draw("sliding-window-plan", {{"Text1", "1690"}});
  const std::vector<cad::Entity>& all = shutter.drawing.entities();
  const std::vector<cad::Entity>& sliding = window.drawing.entities();
  ASSERT_EQ(all.size(), sliding.size() + 4);
  for (std::size_t i = 0; i < sliding.size(); ++i) EXPECT_TRUE(Same(all[i].shape, sliding[i].shape)) << i;

  const std::vector<Line> curtain = shutter.LinesOn(LayerKey::LayerSwingChain);
  ASSERT_EQ(curtain.size(), 1u);
  EXPECT_TRUE(Same(curtain[0], Line{{-50, 60}, {W + 50, 60}}));
  const std::vector<Line> box = shutter.LinesOn(LayerKey::LayerFittingDotted);
  ASSERT_EQ(box.size(), 3u);  // three sides, open towards the wall face
  EXPECT_TRUE(Same(box[1], Line{{-100, 250}, {W + 100, 250}}));
  ExpectBox(shutter, -100, W + 100);
}

TEST(FittingGeometry, SlidingDoorPairElevationShowsTheOverlapAndTheDoubleArrow) {
  const double W = 1690, H = 2000;
  const Drawn pair = Draw("sliding-door-pair-elevation");
  const std::vector<Line> hidden = pair.LinesOn(LayerKey::LayerFittingDotted);
  ASSERT_EQ(hidden.size(), 1u);
  EXPECT_TRUE(Same(hidden[0], Line{{W / 2 - 50, 0}, {W / 2 - 50, H}}));
  const std::vector<Line> outline = pair.LinesOn(LayerKey::LayerFittingOutline);
  EXPECT_TRUE(std::any_of(outline.begin(), outline.end(), [&](const Line& l) {
    return Same(l, Line{{W / 2 + 50, 0}, {W / 2 + 50, H}});
  }));
  const std::vector<Arrow> arrows = Arrows(pair.LinesOn(LayerKey::LayerSwingArrow));
  ASSERT_EQ(arrows.size(), 2u);  // the two heads of one shaft, at mid-height, pointing apart
  EXPECT_NEAR(arrows[0].dx() * arrows[1].dx(), -400 * 400, kTolerance);
  EXPECT_NEAR(arrows[0].tip.y, H / 2, kTolerance);
  ExpectBox(pair, -40, W + 40);
}

TEST(FittingGeometry, DoubleHungWindowHasTwoSashesAboveEachOtherAndArrowsUpAndDown) {
  const double W = 780, H = 1170;
  const Drawn hung = Draw("double-hung-window-elevation");
  const std::vector<Line> outline = hung.LinesOn(LayerKey::LayerFittingOutline);
  EXPECT_TRUE(std::any_of(outline.begin(), outline.end(), [&](const Line& l) {
    return Same(l, Line{{0, H / 2 - 20}, {W, H / 2 - 20}});
  }));
  const std::vector<Arrow> arrows = Arrows(hung.LinesOn(LayerKey::LayerSwingArrow));
  ASSERT_EQ(arrows.size(), 2u);
  for (const Arrow& arrow : arrows) {
    EXPECT_NEAR(arrow.dx(), 0, kTolerance);
    EXPECT_NEAR(arrow.tip.x, W / 2, kTolerance);
  }
  EXPECT_NEAR(arrows[0].dy() * arrows[1].dy(), -400 * 400, kTolerance);
  ExpectBox(hung, -40, W + 40);
}

TEST(FittingGeometry, ProjectingWindowTriangleHasItsApexAtTheHinge) {
  const double W = 640, H = 770;
  struct Case {
    std::string hinge;
    Point apex;
  };
  for (const Case& c : {Case{"2", {W / 2, H}}, Case{"0", {0, H / 2}}, Case{"1", {W, H / 2}}}) {
    SCOPED_TRACE("hinge " + c.hinge);
    const Drawn drawn = Draw("projecting-window-elevation", {{"Text3", c.hinge}});
    const std::vector<Line> mark = drawn.LinesOn(LayerKey::LayerSwingChain);
    ASSERT_EQ(mark.size(), 2u);
    EXPECT_TRUE(Near(mark[0].end, c.apex));
    EXPECT_TRUE(Near(mark[1].start, c.apex));
    ExpectBox(drawn, -40, W + 40);
  }
  ExpectMirrorImages(Draw("projecting-window-elevation", {{"Text3", "0"}}),
                     Draw("projecting-window-elevation", {{"Text3", "1"}}), W);
}

// Each leaf's chain lines point to the edge it turns about: the first of a pair toward the hinge
// jamb, the second away from it; the joints stand between the leaves over the opening's height.
TEST(FittingGeometry, FoldingDoorLeavesPointToTheEdgesTheyTurnAbout) {
  const double W = 1600, H = 2000, leaf = W / 4;
  const Drawn drawn = Draw("folding-door-elevation", {{"Text1", "1600"}, {"Text2", "2000"}, {"Text4", "4"}});
  const std::vector<Line> chain = drawn.LinesOn(LayerKey::LayerSwingChain);
  ASSERT_EQ(chain.size(), 8u);
  const double apexes[] = {0, 2 * leaf, 2 * leaf, W};
  for (std::size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE("leaf " + std::to_string(k));
    EXPECT_TRUE(Near(chain[2 * k].end, {apexes[k], H / 2}));
    EXPECT_TRUE(Near(chain[2 * k + 1].start, {apexes[k], H / 2}));
  }
  std::vector<Line> joints;
  for (const Line& line : drawn.LinesOn(LayerKey::LayerFittingOutline)) {
    if (line.start.y == 0 && line.end.y == H && line.start.x > 0 && line.start.x < W) joints.push_back(line);
  }
  ASSERT_EQ(joints.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_TRUE(Near(joints[k].start, {(k + 1) * leaf, 0}));
  ExpectBox(drawn, -40, W + 40);
  ExpectMirrorImages(Draw("folding-door-elevation", {{"Text1", "1600"}, {"Text3", "0"}, {"Text4", "4"}}),
                     Draw("folding-door-elevation", {{"Text1", "1600"}, {"Text3", "1"}, {"Text4", "4"}}), W);
}

// The shutter window is the sliding window with the rails outside its casing and the box above.
TEST(FittingGeometry, ShutterWindowIsTheSlidingWindowWithRailsAndBox) {
  const double W = 1690, H = 1100;
  const Drawn shutter = Draw("shutter-window-elevation", {{"Text1", "1690"}, {"Text2", "1100"}});
  const Drawn sliding = Draw("sliding-window-elevation", {{"Text1", "1690"}, {"Text2", "1100"}});
  const std::vector<Line> outline = shutter.LinesOn(LayerKey::LayerFittingOutline);
  const std::vector<Line> window = sliding.LinesOn(LayerKey::LayerFittingOutline);
  ASSERT_EQ(outline.size(), window.size() + 6);
  for (std::size_t i = 0; i < window.size(); ++i) EXPECT_TRUE(Same(outline[i], window[i])) << i;
  EXPECT_TRUE(Same(outline[window.size() + 2], Line{{-100, H + 340}, {W + 100, H + 340}}));
  EXPECT_TRUE(Same(outline.back(), Line{{-100, H + 40}, {W + 100, H + 40}}));
  ExpectBox(shutter, -100, W + 100);
  EXPECT_EQ(shutter.LinesOn(LayerKey::LayerSwingArrow).size(), sliding.LinesOn(LayerKey::LayerSwingArrow).size());
}

}  // namespace
}  // namespace kobaru::test
