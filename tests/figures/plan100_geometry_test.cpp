// What the window and door symbols at 1/100 draw when their texts go through the embedded CAD
// at the base point 0,0: every line and arc, in drawing order. Checks that the texts chained
// from point to point (a LINE continued across two texts, arcs started from the last point)
// land where the figure means them to.
#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "export/figure_drawing.h"
#include "support/figure_calls.h"

namespace kobaru::test {
namespace {

using cad::Arc;
using cad::Line;
using cad::Point;
using cad::Shape;

constexpr double kTolerance = 1e-9;

bool Near(const Point& a, const Point& b) {
  return std::abs(a.x - b.x) < kTolerance && std::abs(a.y - b.y) < kTolerance;
}

bool Near(const Shape& actual, const Shape& expected) {
  if (actual.index() != expected.index()) return false;
  if (const Line* line = std::get_if<Line>(&expected)) {
    const Line& got = std::get<Line>(actual);
    return Near(got.start, line->start) && Near(got.end, line->end);
  }
  const Arc* arc = std::get_if<Arc>(&expected);
  const Arc* got = std::get_if<Arc>(&actual);
  return arc != nullptr && got != nullptr && Near(got->center, arc->center) &&
         std::abs(got->radius - arc->radius) < kTolerance && std::abs(got->startAngle - arc->startAngle) < kTolerance &&
         std::abs(got->endAngle - arc->endAngle) < kTolerance;
}

std::string Describe(const Shape& shape) {
  if (const Line* line = std::get_if<Line>(&shape)) {
    return "Line (" + std::to_string(line->start.x) + "," + std::to_string(line->start.y) + ")-(" +
           std::to_string(line->end.x) + "," + std::to_string(line->end.y) + ")";
  }
  if (const Arc* arc = std::get_if<Arc>(&shape)) {
    return "Arc c(" + std::to_string(arc->center.x) + "," + std::to_string(arc->center.y) + ") r" +
           std::to_string(arc->radius) + " " + std::to_string(arc->startAngle) + "->" + std::to_string(arc->endAngle);
  }
  return "other";
}

Line L(double x1, double y1, double x2, double y2) { return {{x1, y1}, {x2, y2}}; }
Arc A(double cx, double cy, double r, double from, double to) { return {{cx, cy}, r, from, to}; }

struct Case {
  std::string slug;
  std::string hinge;  // set into Text4 where the figure has a hinge side
  std::vector<Shape> shapes;
};

TEST(Plan100Geometry, EachFigureDrawsItsLinesAndArcsWhereMeant) {
  const Case cases[] = {
      {"sliding-window-plan", "",
       {L(0, 0, 0, -180), L(1800, 0, 1800, -180), L(0, 0, 1800, 0), L(1800, -180, 0, -180), L(0, -70, 950, -70),
        L(850, -110, 1800, -110), L(900, 120, 900, -300)}},
      {"casement-window-plan", "0",
       {L(0, 0, 0, -180), L(800, 0, 800, -180), L(0, 0, 800, 0), L(800, -180, 0, -180), L(0, -90, 800, -90),
        L(400, 120, 400, -300), L(0, 0, 0, 800), A(0, 0, 800, 0, 90)}},
      {"casement-window-plan", "1",
       {L(0, 0, 0, -180), L(800, 0, 800, -180), L(0, 0, 800, 0), L(800, -180, 0, -180), L(0, -90, 800, -90),
        L(400, 120, 400, -300), L(800, 0, 800, 800), A(800, 0, 800, 90, 180)}},
      {"pivot-window-plan", "0",
       {L(0, 0, 0, -180), L(1200, 0, 1200, -180), L(0, 0, 1200, 0), L(1200, -180, 0, -180), L(0, -90, 1200, -90),
        L(600, -780, 600, 600), A(600, 0, 600, 90, 180), A(600, -180, 600, 270, 0)}},
      {"pivot-window-plan", "1",
       {L(0, 0, 0, -180), L(1200, 0, 1200, -180), L(0, 0, 1200, 0), L(1200, -180, 0, -180), L(0, -90, 1200, -90),
        L(600, -780, 600, 600), A(600, 0, 600, 0, 90), A(600, -180, 600, 180, 270)}},
      {"double-casement-window-plan", "",
       {L(0, 0, 0, -180), L(1200, 0, 1200, -180), L(0, 0, 1200, 0), L(1200, -180, 0, -180), L(0, -90, 1200, -90),
        L(600, 120, 600, -300), L(0, 0, 0, 600), L(1200, 600, 1200, 0), A(0, 0, 600, 0, 90),
        A(1200, 0, 600, 90, 180)}},
      {"swing-door-plan", "0",
       {L(0, 0, 0, -180), L(800, 0, 800, -180), L(400, 120, 400, -300), L(0, 0, 0, 800), A(0, 0, 800, 0, 90)}},
      {"swing-door-plan", "1",
       {L(0, 0, 0, -180), L(800, 0, 800, -180), L(400, 120, 400, -300), L(800, 0, 800, 800),
        A(800, 0, 800, 90, 180)}},
      {"double-swing-door-plan", "",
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
    const auto& entities = drawn.drawing.entities();
    ASSERT_EQ(entities.size(), c.shapes.size());
    for (std::size_t i = 0; i < entities.size(); ++i) {
      EXPECT_TRUE(Near(entities[i].shape, c.shapes[i]))
          << "entity " << i << ": " << Describe(entities[i].shape) << ", expected " << Describe(c.shapes[i]);
    }
    EXPECT_TRUE(drawn.drawing.ucs().IsWorld());
    EXPECT_EQ(drawn.drawing.snaps(), cad::StandardSnaps());
  }
}

}  // namespace
}  // namespace kobaru::test
