#pragma once
// Test support: comparing drawn shapes with expected ones, within a rounding tolerance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cad/drawing.h"

namespace kobaru::cad {

inline std::ostream& operator<<(std::ostream& os, const Point& p) { return os << "(" << p.x << "," << p.y << ")"; }

inline void PrintTo(const Shape& shape, std::ostream* os) {
  if (auto* l = std::get_if<Line>(&shape)) *os << "Line" << l->start << "-" << l->end;
  if (auto* a = std::get_if<Arc>(&shape))
    *os << "Arc c" << a->center << " r" << a->radius << " " << a->startAngle << "->" << a->endAngle;
  if (auto* c = std::get_if<Circle>(&shape)) *os << "Circle c" << c->center << " r" << c->radius;
  if (auto* t = std::get_if<Text>(&shape))
    *os << "Text[" << TextAlignOption(t->align) << "] " << t->point << " h" << t->height << " rot" << t->rotation
        << " \"" << t->value << "\"";
}

inline void PrintTo(const Entity& entity, std::ostream* os) {
  *os << "layer#" << entity.layer << " ";
  PrintTo(entity.shape, os);
}

namespace test {

// The one comparison of lengths and coordinates in the tests: alike within `tolerance`
// millimetres (what rounding leaves of numbers that are meant to be equal; a fault is whole
// millimetres off).
constexpr double kNearTolerance = 1e-7;
inline bool Near(double a, double b, double tolerance = kNearTolerance) { return std::fabs(a - b) <= tolerance; }
inline bool Near(const Point& a, const Point& b, double tolerance = kNearTolerance) {
  return Near(a.x, b.x, tolerance) && Near(a.y, b.y, tolerance);
}
// Angles in degrees, a whole turn apart being the same.
inline bool NearAngle(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return d < 1e-7 || 360.0 - d < 1e-7;
}

// The same shape within `tolerance` (lengths) and 1e-7° (angles).
inline bool SameShape(const Shape& a, const Shape& b, double tolerance = kNearTolerance) {
  if (a.index() != b.index()) return false;
  if (auto* x = std::get_if<Line>(&a)) {
    auto& y = std::get<Line>(b);
    return Near(x->start, y.start, tolerance) && Near(x->end, y.end, tolerance);
  }
  if (auto* x = std::get_if<Arc>(&a)) {
    auto& y = std::get<Arc>(b);
    return Near(x->center, y.center, tolerance) && Near(x->radius, y.radius, tolerance) &&
           NearAngle(x->startAngle, y.startAngle) && NearAngle(x->endAngle, y.endAngle);
  }
  if (auto* x = std::get_if<Circle>(&a)) {
    auto& y = std::get<Circle>(b);
    return Near(x->center, y.center, tolerance) && Near(x->radius, y.radius, tolerance);
  }
  auto& x = std::get<Text>(a);
  auto& y = std::get<Text>(b);
  return Near(x.point, y.point, tolerance) && Near(x.second, y.second, tolerance) &&
         Near(x.height, y.height, tolerance) && NearAngle(x.rotation, y.rotation) && x.align == y.align &&
         x.value == y.value;
}

inline std::string Describe(const std::vector<Shape>& shapes) {
  std::string out;
  for (const Shape& shape : shapes) {
    std::ostringstream os;
    PrintTo(shape, &os);
    out += "  " + os.str() + "\n";
  }
  return out;
}

inline std::vector<Shape> ShapesOf(const Drawing& drawing) {
  std::vector<Shape> shapes;
  for (const Entity& entity : drawing.entities()) shapes.push_back(entity.shape);
  return shapes;
}

// The whole list of shapes, in order, within the tolerance.
inline ::testing::AssertionResult SameShapes(const std::vector<Shape>& actual, const std::vector<Shape>& expected,
                                             double tolerance = kNearTolerance) {
  bool same = actual.size() == expected.size();
  for (std::size_t i = 0; same && i < actual.size(); ++i) same = SameShape(actual[i], expected[i], tolerance);
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "drawn:\n" << Describe(actual) << "expected:\n" << Describe(expected);
}

inline std::string NotesOf(const Drawing& drawing) {
  std::string out;
  for (const Note& note : drawing.notes()) out += "[" + note.input + "] " + note.message + "\n";
  return out;
}

}  // namespace test
}  // namespace kobaru::cad
