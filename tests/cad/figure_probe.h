#pragma once
// Test support: a figure's drawing on the embedded CAD looked at as its description states it,
// in points relative to the picked point (x along the figure, y upwards). A figure's test file
// describes its geometry with it:
//   const FigureRun run = RunFigure(*FindFigure("slug"), {}, base);
//   const Probe p(*run.drawing, base);
//   p.Lines({{0, 0, 0, -180}}); p.Swing(800); p.Counts(5, 1);
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <variant>

#include "cad/drawing.h"
#include "cad/shape_match.h"

namespace kobaru::cad::test {

// Looks for shapes in a drawing, relative to the picked point.
class Probe {
 public:
  Probe(const Drawing& drawing, Point base) : drawing_(drawing), base_(base) {}

  const Drawing& drawing() const { return drawing_; }
  Point At(double x, double y) const { return {base_.x + x, base_.y + y}; }

  void Line(double x1, double y1, double x2, double y2) const {
    const Point a = At(x1, y1), b = At(x2, y2);
    for (const Entity& e : drawing_.entities()) {
      if (auto* l = std::get_if<cad::Line>(&e.shape)) {
        if ((Near(l->start, a) && Near(l->end, b)) || (Near(l->start, b) && Near(l->end, a))) return;
      }
    }
    ADD_FAILURE() << "no line (" << x1 << "," << y1 << ")-(" << x2 << "," << y2 << ")\n" << Listing();
  }
  void Lines(std::initializer_list<std::array<double, 4>> lines) const {
    for (const auto& l : lines) Line(l[0], l[1], l[2], l[3]);
  }
  // A run of segments through the points.
  void Path(std::initializer_list<std::pair<double, double>> points) const {
    const std::pair<double, double>* previous = nullptr;
    for (const auto& p : points) {
      if (previous) Line(previous->first, previous->second, p.first, p.second);
      previous = &p;
    }
  }
  void Arc(double cx, double cy, double r, double start, double end) const {
    const cad::Arc expected{At(cx, cy), r, start, end};
    for (const Entity& e : drawing_.entities()) {
      if (SameShape(e.shape, expected)) return;
    }
    ADD_FAILURE() << "no arc about (" << cx << "," << cy << ") r" << r << " " << start << "->" << end << "\n"
                  << Listing();
  }
  void Circle(double cx, double cy, double r) const {
    for (const Entity& e : drawing_.entities()) {
      if (SameShape(e.shape, cad::Circle{At(cx, cy), r})) return;
    }
    ADD_FAILURE() << "no circle about (" << cx << "," << cy << ") r" << r << "\n" << Listing();
  }
  void Text(TextAlign align, double x, double y, double height, const std::string& value) const {
    cad::Text expected;
    expected.align = align;
    expected.point = expected.second = At(x, y);
    expected.height = height;
    expected.value = value;
    for (const Entity& e : drawing_.entities()) {
      if (SameShape(e.shape, expected)) return;
    }
    ADD_FAILURE() << "no text \"" << value << "\" [" << TextAlignOption(align) << "] at (" << x << "," << y << ") h"
                  << height << "\n"
                  << Listing();
  }
  template <typename Kind>
  std::size_t Count() const {
    std::size_t n = 0;
    for (const Entity& e : drawing_.entities()) n += std::holds_alternative<Kind>(e.shape);
    return n;
  }
  void Counts(std::size_t lines, std::size_t arcs = 0, std::size_t circles = 0, std::size_t texts = 0) const {
    EXPECT_EQ(Count<cad::Line>(), lines) << Listing();
    EXPECT_EQ(Count<cad::Arc>(), arcs);
    EXPECT_EQ(Count<cad::Circle>(), circles);
    EXPECT_EQ(Count<cad::Text>(), texts);
  }
  // The swing of a hinged leaf: an open leaf of length r standing square to the wall from its
  // hinge point, and a quarter arc of radius r about that point from or to the leaf's tip.
  void Swing(double r) const {
    for (const Entity& e : drawing_.entities()) {
      auto* arc = std::get_if<cad::Arc>(&e.shape);
      if (arc == nullptr || !Near(arc->radius, r)) continue;
      double sweep = arc->endAngle - arc->startAngle;
      if (sweep <= 0) sweep += 360;
      EXPECT_TRUE(Near(sweep, 90)) << "swing arc sweeps " << sweep;
      const Point tip90{arc->center.x, arc->center.y + r};
      for (const Entity& l : drawing_.entities()) {
        auto* line = std::get_if<cad::Line>(&l.shape);
        if (line && ((Near(line->start, arc->center) && Near(line->end, tip90)) ||
                     (Near(line->end, arc->center) && Near(line->start, tip90))))
          return;
      }
      ADD_FAILURE() << "no open leaf from the swing's centre\n" << Listing();
      return;
    }
    ADD_FAILURE() << "no swing arc of radius " << r << "\n" << Listing();
  }

  std::string Listing() const {
    std::string out = "drawn (relative to the picked point):\n";
    for (const Entity& e : drawing_.entities()) {
      Shape s = e.shape;
      std::visit([&](auto& shape) { Shift(shape); }, s);
      std::ostringstream os;
      PrintTo(s, &os);
      out += "  " + os.str() + "\n";
    }
    return out;
  }

 private:
  void Shift(Point& p) const { p = {p.x - base_.x, p.y - base_.y}; }
  void Shift(cad::Line& l) const { Shift(l.start), Shift(l.end); }
  void Shift(cad::Arc& a) const { Shift(a.center); }
  void Shift(cad::Circle& c) const { Shift(c.center); }
  void Shift(cad::Text& t) const { Shift(t.point), Shift(t.second); }

  const Drawing& drawing_;
  Point base_;
};

}  // namespace kobaru::cad::test
