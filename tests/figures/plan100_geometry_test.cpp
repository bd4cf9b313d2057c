// What the window and door symbols at 1/100 draw when their texts go through the embedded CAD
// at the base point 0,0: every line and arc, in drawing order. Checks that the texts chained
// from point to point (a LINE continued across two texts, arcs started from the last point)
// land where the figure means them to.
#include <gtest/gtest.h>

#include <vector>

#include "cad/shape_match.h"
#include "export/figure_drawing.h"
#include "support/figure_calls.h"

namespace kobaru::test {
namespace {

using cad::Arc;
using cad::Line;
using cad::Shape;

// The texts are exact up to the last bits of the numbers they carry.
constexpr double kTolerance = 1e-9;

Line L(double x1, double y1, double x2, double y2) { return {{x1, y1}, {x2, y2}}; }
Arc A(double cx, double cy, double r, double from, double to) { return {{cx, cy}, r, from, to}; }

struct Case {
  std::string slug;
  std::string hinge;  // set into Text4 where the figure has a hinge side
  std::vector<Shape> shapes;
};

TEST(Plan100Geometry, EachFigureDrawsItsLinesAndArcsWhereMeant) {
  const Case cases[] = {
      {"sliding-window-plan",
       "",
       {L(0, 0, 0, -180), L(1800, 0, 1800, -180), L(0, 0, 1800, 0), L(1800, -180, 0, -180), L(0, -70, 950, -70),
        L(850, -110, 1800, -110), L(900, 120, 900, -300)}},
      {"casement-window-plan",
       "0",
       {L(0, 0, 0, -180), L(800, 0, 800, -180), L(0, 0, 800, 0), L(800, -180, 0, -180), L(0, -90, 800, -90),
        L(400, 120, 400, -300), L(0, 0, 0, 800), A(0, 0, 800, 0, 90)}},
      {"casement-window-plan",
       "1",
       {L(0, 0, 0, -180), L(800, 0, 800, -180), L(0, 0, 800, 0), L(800, -180, 0, -180), L(0, -90, 800, -90),
        L(400, 120, 400, -300), L(800, 0, 800, 800), A(800, 0, 800, 90, 180)}},
      {"pivot-window-plan",
       "0",
       {L(0, 0, 0, -180), L(1200, 0, 1200, -180), L(0, 0, 1200, 0), L(1200, -180, 0, -180), L(0, -90, 1200, -90),
        L(600, -780, 600, 600), A(600, 0, 600, 90, 180), A(600, -180, 600, 270, 0)}},
      {"pivot-window-plan",
       "1",
       {L(0, 0, 0, -180), L(1200, 0, 1200, -180), L(0, 0, 1200, 0), L(1200, -180, 0, -180), L(0, -90, 1200, -90),
        L(600, -780, 600, 600), A(600, 0, 600, 0, 90), A(600, -180, 600, 180, 270)}},
      {"double-casement-window-plan",
       "",
       {L(0, 0, 0, -180), L(1200, 0, 1200, -180), L(0, 0, 1200, 0), L(1200, -180, 0, -180), L(0, -90, 1200, -90),
        L(600, 120, 600, -300), L(0, 0, 0, 600), L(1200, 600, 1200, 0), A(0, 0, 600, 0, 90), A(1200, 0, 600, 90, 180)}},
      {"swing-door-plan",
       "0",
       {L(0, 0, 0, -180), L(800, 0, 800, -180), L(400, 120, 400, -300), L(0, 0, 0, 800), A(0, 0, 800, 0, 90)}},
      {"swing-door-plan",
       "1",
       {L(0, 0, 0, -180), L(800, 0, 800, -180), L(400, 120, 400, -300), L(800, 0, 800, 800), A(800, 0, 800, 90, 180)}},
      {"double-swing-door-plan",
       "",
       {L(0, 0, 0, -180), L(1200, 0, 1200, -180), L(600, 120, 600, -300), L(0, 0, 0, 600), L(1200, 600, 1200, 0),
        A(0, 0, 600, 0, 90), A(1200, 0, 600, 90, 180)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slug + " hinge " + c.hinge);
    auto figure = FindFigure(c.slug);
    ASSERT_TRUE(figure);
    FieldTexts fields = DefaultFieldTexts(*figure->dialog);
    if (!c.hinge.empty()) fields.Set("Text4", c.hinge);
    auto drawn = cad::DrawFigureOnNewDrawing(*figure->dialog, figure->index, fields, {}, false);
    ASSERT_TRUE(drawn.outcome.drawn);
    EXPECT_TRUE(cad::test::SameShapes(cad::test::ShapesOf(drawn.drawing), c.shapes, kTolerance));
    EXPECT_TRUE(drawn.drawing.ucs().IsWorld());
    EXPECT_EQ(drawn.drawing.snaps(), cad::StandardSnaps());
  }
}

}  // namespace
}  // namespace kobaru::test
