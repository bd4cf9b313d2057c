/*
 * Reads a HATCH's groups into a Display. A Cursor walks the groups in order, and ReadHatch passes
 * over groups up to the count of boundary paths, then reads each path either as a polyline path or
 * as a list of edges. Each path adds its lines, arcs and chains to the display's shapes and also
 * yields a ring of points. Rings of at least three points become the display's fill only when
 * group 70 marks the fill as solid. The loops over vertices, edges and sources also stop as soon
 * as the expected code is not at hand, so a short path ends early instead of reading into the
 * next.
 */
#include "export/dxf_reader_hatch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cad/cad_geometry.h"

namespace kobaru::dxf_read {
namespace {

// The most paths, edges and points one hatch is read with: beyond them the file is broken.
constexpr long kMostItems = 1'000'000;

// Reads a hatch's groups in their order: each call takes the group at hand when it has the code
// asked for, else leaves it and gives the default.
class Cursor {
 public:
  // k_ starts after groups[begin], the entity's 0 group.
  Cursor(const std::vector<Group>& groups, std::size_t begin, std::size_t end) : g_(groups), k_(begin + 1), end_(end) {}
  bool At(int code) const { return k_ < end_ && g_[k_].code == code; }
  bool done() const { return k_ >= end_; }
  double RealOr(int code, double fallback) { return At(code) ? Real(g_[k_++]) : fallback; }
  // Every integer read here, flags and edge types included, is clamped to 0..kMostItems. A
  // negative count reads as no items, and a count above a million is cut to a million.
  long IntOr(int code, long fallback) { return At(code) ? std::clamp(Int(g_[k_++]), 0L, kMostItems) : fallback; }
  // Reads the x from the code and the y from that code plus ten (10 and 20, for example); a
  // missing coordinate is 0.
  cad::Point PointAt(int code) {
    cad::Point p;
    p.x = RealOr(code, 0);
    p.y = RealOr(code + 10, 0);
    return p;
  }
  // Passes over groups up to the next of a code (the end when there is none).
  void SkipTo(int code) {
    while (k_ < end_ && g_[k_].code != code) ++k_;
  }
  void Skip() { ++k_; }

 private:
  const std::vector<Group>& g_;
  std::size_t k_, end_;
};

// Degrees per radian; angles are divided by it to give EllipsePoints radians.
constexpr double kDegrees = 180 / std::numbers::pi;

// An arc edge's points in the path's direction; clockwise arcs keep their angles as mirrored.
std::vector<cad::Point> ArcEdge(Display& display, const cad::Point& center, double radius, double start, double end,
                                bool ccw) {
  // A clockwise edge's angles are mirrored and swapped: start 30 and end 90 clockwise give an arc
  // from 270 to 330, and that mirrored arc is the shape shown.
  const double from = ccw ? start : 360 - end, to = ccw ? end : 360 - start;
  const cad::Arc arc{center, radius, cad::NormalizedDegrees(from), cad::NormalizedDegrees(to)};
  display.shapes.push_back(arc);
  double sweep = arc.endAngle - arc.startAngle;
  // A sweep that is zero or negative is wrapped by a turn: 300 to 60 gives -240, then 120. A span
  // in the file of 360 or more stays a full turn, whatever the normalised angles are.
  if (sweep <= 0) sweep += 360;
  if (std::abs(end - start) >= 360) sweep = 360;
  std::vector<cad::Point> points =
      EllipsePoints(center, {radius, 0}, 1, arc.startAngle / kDegrees, (arc.startAngle + sweep) / kDegrees);
  if (!ccw) std::reverse(points.begin(), points.end());
  return points;
}

std::vector<cad::Point> EllipseEdge(const cad::Point& center, const cad::Point& major, double ratio, double start,
                                    double end, bool ccw) {
  const double from = ccw ? start : 360 - end, to = ccw ? end : 360 - start;
  std::vector<cad::Point> points = EllipsePoints(center, major, ratio, from / kDegrees, to / kDegrees);
  if (!ccw) std::reverse(points.begin(), points.end());
  return points;
}

std::vector<cad::Point> SplineEdge(Cursor& c) {
  // The degree is kept to 1..10. Group 74 and the tangents 12 and 13 are read only to step past
  // them, so the cursor ends on the next edge.
  const int degree = static_cast<int>(std::clamp(c.IntOr(94, 3), 1L, 10L));
  const bool rational = c.IntOr(73, 0) != 0;
  c.IntOr(74, 0);
  const long knotCount = c.IntOr(95, 0), controlCount = c.IntOr(96, 0);
  std::vector<double> knots, weights;
  std::vector<cad::Point> controls, fits;
  for (long i = 0; i < knotCount && c.At(40); ++i) knots.push_back(c.RealOr(40, 0));
  for (long i = 0; i < controlCount && c.At(10); ++i) {
    controls.push_back(c.PointAt(10));
    // A weight is read for each control point when the spline is rational or when a 42 follows
    // that point; a missing weight defaults to 1.
    if (rational || c.At(42)) weights.push_back(c.RealOr(42, 1));
  }
  const long fitCount = c.IntOr(97, 0);
  for (long i = 0; i < fitCount && c.At(11); ++i) fits.push_back(c.PointAt(11));
  if (c.At(12)) c.PointAt(12);
  if (c.At(13)) c.PointAt(13);
  return SplinePoints(degree, controls, weights, knots, fits);
}

void Append(std::vector<cad::Point>& ring, const std::vector<cad::Point>& points) {
  for (const cad::Point& p : points) {
    // A point equal to the ring's last one is skipped, so edges that share an end point do not
    // repeat it.
    if (ring.empty() || ring.back() != p) ring.push_back(p);
  }
}

std::vector<cad::Point> PolylinePath(Display& display, Cursor& c) {
  const bool bulges = c.IntOr(72, 0) != 0;
  const bool closed = c.IntOr(73, 1) != 0;
  const long count = c.IntOr(93, 0);
  std::vector<Vertex> vertices;
  for (long i = 0; i < count && c.At(10); ++i) {
    Vertex v;
    v.at = c.PointAt(10);
    if (bulges) v.bulge = c.RealOr(42, 0);
    vertices.push_back(v);
  }
  // The path is built apart from the display, so that only this path's shapes are turned into the
  // ring; afterwards they are appended to the display.
  Display path;
  AddPolyline(path, vertices, true);
  (void)closed;  // a boundary path is closed whatever the flag says
  std::vector<cad::Point> ring;
  for (const cad::Shape& shape : path.shapes) {
    if (const auto* line = std::get_if<cad::Line>(&shape)) {
      Append(ring, {line->start, line->end});
    } else if (const auto* arc = std::get_if<cad::Arc>(&shape)) {
      double sweep = arc->endAngle - arc->startAngle;
      if (sweep <= 0) sweep += 360;
      // The arc is sampled from its start angle round by the wrapped sweep. The nearness test
      // below picks its direction from the ring's last point, so an arc that comes first (empty
      // ring) keeps counter-clockwise order.
      std::vector<cad::Point> points = EllipsePoints(arc->center, {arc->radius, 0}, 1, arc->startAngle / kDegrees,
                                                     (arc->startAngle + sweep) / kDegrees);
      // An arc runs counter-clockwise; a segment of negative bulge runs the other way.
      if (!ring.empty() && !points.empty() &&
          std::hypot(points.back().x - ring.back().x, points.back().y - ring.back().y) <
              std::hypot(points.front().x - ring.back().x, points.front().y - ring.back().y))
        std::reverse(points.begin(), points.end());
      Append(ring, points);
    }
  }
  display.shapes.insert(display.shapes.end(), path.shapes.begin(), path.shapes.end());
  return ring;
}

std::vector<cad::Point> EdgePath(Display& display, Cursor& c) {
  const long edges = c.IntOr(93, 0);
  std::vector<cad::Point> ring;
  for (long e = 0; e < edges && c.At(72); ++e) {
    const long type = c.IntOr(72, 0);
    // Edge type 1 is a line, 2 a circular arc, 3 an elliptic arc and 4 a spline. Elliptic and
    // spline edges are shown as chains of points.
    if (type == 1) {
      const cad::Point from = c.PointAt(10), to = c.PointAt(11);
      display.shapes.push_back(cad::Line{from, to});
      Append(ring, {from, to});
    } else if (type == 2) {
      const cad::Point center = c.PointAt(10);
      // End defaults to 360, so an arc edge without group 51 is a whole circle: the span of 360
      // forces the sweep to a full turn.
      const double radius = c.RealOr(40, 0), start = c.RealOr(50, 0), end = c.RealOr(51, 360);
      Append(ring, ArcEdge(display, center, radius, start, end, c.IntOr(73, 1) != 0));
    } else if (type == 3) {
      const cad::Point center = c.PointAt(10), major = c.PointAt(11);
      const double ratio = c.RealOr(40, 1), start = c.RealOr(50, 0), end = c.RealOr(51, 360);
      std::vector<cad::Point> points = EllipseEdge(center, major, ratio, start, end, c.IntOr(73, 1) != 0);
      AddChain(display, points, false);
      Append(ring, points);
    } else if (type == 4) {
      std::vector<cad::Point> points = SplineEdge(c);
      AddChain(display, points, false);
      Append(ring, points);
    } else {
      break;  // an edge of no known type: the rest of the path cannot be read
    }
  }
  return ring;
}

}  // namespace

void ReadHatch(Display& display, const std::vector<Group>& groups, std::size_t begin, std::size_t end) {
  Cursor c(groups, begin, end);
  bool solid = false;
  // The hatch's own groups up to its count of boundary paths.
  while (!c.done() && !c.At(91)) {
    if (c.At(70))
      solid = c.IntOr(70, 0) == 1;
    else
      c.Skip();
  }
  const long paths = c.IntOr(91, 0);
  std::vector<std::vector<cad::Point>> rings;
  for (long p = 0; p < paths && !c.done(); ++p) {
    // SkipTo(92) passes over whatever is left of the previous path, such as the rest of an edge of
    // unknown type, so each path starts at its flags.
    c.SkipTo(92);
    const long flags = c.IntOr(92, 0);
    // Flag value 2 marks a polyline path; without it the path is a list of edges.
    std::vector<cad::Point> ring = (flags & 2) != 0 ? PolylinePath(display, c) : EdgePath(display, c);
    const long sources = c.IntOr(97, 0);
    // Source boundary references (330) are stepped over, up to their count.
    for (long s = 0; s < sources && c.At(330); ++s) c.Skip();
    // A ring of fewer than three points is left out of the fill, but its shapes are already in the
    // display.
    if (ring.size() >= 3) rings.push_back(std::move(ring));
  }
  // For a hatch that is not solid the rings are dropped, and only its boundary shapes are shown.
  if (solid) display.fill = std::move(rings);
}

}  // namespace kobaru::dxf_read
