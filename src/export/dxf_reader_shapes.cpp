/*
 * Turns an entity's groups into what the sheet shows of it. ReadDisplay picks a reader by entity
 * type, and each reader scans groups[begin + 1, end) for its codes: an x group (10 to 13) adds a
 * point, and the matching y group (20 to 23) sets that point's y. Point lists go to AddChain as
 * lines. Vertex lists go to AddPolyline as lines and arcs, plus filled rings from AddWideSegment
 * for segments that have width. Curves become chords: arcs and ellipses at kChordsPerTurn per
 * whole turn, splines through DeBoor or a Catmull-Rom curve through fit points, capped by
 * kMostSplinePoints.
 */
#include "export/dxf_reader_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cad/cad_geometry.h"
#include "export/dxf_reader_hatch.h"
#include "export/dxf_reader_mtext.h"

namespace kobaru::dxf_read {
namespace {

// Chords of a curve shown: so many for a whole turn, fewer for a part of one.
constexpr int kChordsPerTurn = 72;
// The most points a spline is shown by.
constexpr std::size_t kMostSplinePoints = 2000;

// The left of a direction, a unit long.
cad::Point LeftNormal(const cad::Point& from, const cad::Point& to) {
  // Turning (dx, dy) a quarter turn counter-clockwise gives (-dy, dx); from (0,0) to (2,0) this is
  // (0,1). A zero-length segment gives (0,0), so every offset falls on the point itself.
  const double dx = to.x - from.x, dy = to.y - from.y, length = std::hypot(dx, dy);
  return length > 0 ? cad::Point{-dy / length, dx / length} : cad::Point{};
}

cad::Point Offset(const cad::Point& p, const cad::Point& normal, double by) {
  return {p.x + normal.x * by, p.y + normal.y * by};
}

// A segment of some width as the area it covers: a quadrilateral, or along an arc a band
// between its inner and outer edges.
void AddWideSegment(Display& display, const Vertex& from, const cad::Point& to, const std::optional<cad::Arc>& arc) {
  // The straight case runs out along the left edge and back along the right, so the four corners
  // make one outline.
  std::vector<cad::Point> ring;
  if (!arc) {
    const cad::Point n = LeftNormal(from.at, to);
    ring = {Offset(from.at, n, from.startWidth / 2), Offset(to, n, from.endWidth / 2),
            Offset(to, n, -from.endWidth / 2), Offset(from.at, n, -from.startWidth / 2)};
  } else {
    // Arc angles are in degrees and run upward from startAngle; equal angles count as a whole
    // turn.
    double sweep = arc->endAngle - arc->startAngle;
    if (sweep <= 0) sweep += 360;
    // A 90° sweep gives ceil(90 / 360 × 72) = 18 chords, and never fewer than 2.
    const int steps = std::max(2, static_cast<int>(std::ceil(sweep / 360 * kChordsPerTurn)));
    // The arc runs from `from` when the bulge is positive, else from `to`.
    const bool forward = from.bulge > 0;
    std::vector<cad::Point> outer, inner;
    for (int i = 0; i <= steps; ++i) {
      const double share = static_cast<double>(i) / steps;
      // When the bulge is negative the arc starts at `to`, so the widths run from endWidth back to
      // startWidth.
      const double width = forward ? from.startWidth + (from.endWidth - from.startWidth) * share
                                   : from.endWidth + (from.startWidth - from.endWidth) * share;
      const double angle = arc->startAngle + sweep * share;
      outer.push_back(cad::PointOnCircle(arc->center, arc->radius + width / 2, angle));
      // The inner radius stops at 0, so a width over twice the radius cannot turn the inner edge
      // inside out.
      inner.push_back(cad::PointOnCircle(arc->center, std::max(0.0, arc->radius - width / 2), angle));
    }
    ring = std::move(outer);
    // The outer edge forward and then the inner edge reversed close the band into a single ring.
    ring.insert(ring.end(), inner.rbegin(), inner.rend());
  }
  display.fill.push_back(std::move(ring));
}

// The corners of SOLID, TRACE and 3DFACE (10 to 13), in the order their outline runs: a solid's
// third and fourth corners stand crosswise.
void AddCorners(Display& display, std::string_view type, const std::vector<Group>& groups, std::size_t begin,
                std::size_t end) {
  cad::Point corner[4];
  bool has[4] = {};
  for (std::size_t k = begin + 1; k < end; ++k) {
    const int code = groups[k].code;
    // Only an x group marks a corner as present; a y alone leaves has[] unset.
    if (code >= 10 && code <= 13) corner[code - 10].x = Real(groups[k]), has[code - 10] = true;
    if (code >= 20 && code <= 23) corner[code - 20].y = Real(groups[k]);
  }
  // A missing fourth corner repeats the third, which makes a triangle.
  if (!has[3]) corner[3] = corner[2];
  const bool crosswise = type != "3DFACE";
  std::vector<cad::Point> ring = {corner[0], corner[1], crosswise ? corner[3] : corner[2],
                                  crosswise ? corner[2] : corner[3]};
  // The repeated corner of a triangle is dropped so the closing line is not zero length.
  if (ring[2] == ring[3]) ring.pop_back();
  AddChain(display, ring, true);
}

void ReadLwpolyline(Display& display, const std::vector<Group>& groups, std::size_t begin, std::size_t end) {
  std::vector<Vertex> vertices;
  bool closed = false;
  double constantWidth = 0;
  for (std::size_t k = begin + 1; k < end; ++k) {
    const Group& g = groups[k];
    switch (g.code) {
      case 70: closed = (Int(g) & 1) != 0; break;
      case 43: constantWidth = Real(g); break;
      // Each 10 starts a new vertex with the constant width as both widths, so a 43 applies only
      // to vertices that come after it. Groups 20, 40, 41 and 42 before the first vertex are
      // ignored.
      case 10: vertices.push_back({{Real(g), 0}, 0, constantWidth, constantWidth}); break;
      case 20:
        if (!vertices.empty()) vertices.back().at.y = Real(g);
        break;
      case 40:
        if (!vertices.empty()) vertices.back().startWidth = Real(g);
        break;
      case 41:
        if (!vertices.empty()) vertices.back().endWidth = Real(g);
        break;
      case 42:
        if (!vertices.empty()) vertices.back().bulge = Real(g);
        break;
      default: break;
    }
  }
  AddPolyline(display, vertices, closed);
}

void ReadEllipse(Display& display, const std::vector<Group>& groups, std::size_t begin, std::size_t end) {
  cad::Point center, major;
  // With no groups the defaults give a full turn of a circle-ratio ellipse.
  double ratio = 1, from = 0, to = 2 * std::numbers::pi;
  for (std::size_t k = begin + 1; k < end; ++k) {
    const Group& g = groups[k];
    switch (g.code) {
      case 10: center.x = Real(g); break;
      case 20: center.y = Real(g); break;
      case 11: major.x = Real(g); break;
      case 21: major.y = Real(g); break;
      case 40: ratio = Real(g); break;
      case 41: from = Real(g); break;
      case 42: to = Real(g); break;
      default: break;
    }
  }
  AddChain(display, EllipsePoints(center, major, ratio, from, to), false);
}

void ReadSpline(Display& display, const std::vector<Group>& groups, std::size_t begin, std::size_t end) {
  int degree = 3;
  bool closed = false;
  std::vector<cad::Point> controls, fits;
  std::vector<double> weights, knots;
  for (std::size_t k = begin + 1; k < end; ++k) {
    const Group& g = groups[k];
    switch (g.code) {
      case 70: closed = (Int(g) & 1) != 0; break;
      // Degrees outside 1 to 10 are clamped into that range.
      case 71: degree = static_cast<int>(std::clamp(Int(g), 1L, 10L)); break;
      case 40: knots.push_back(Real(g)); break;
      case 41: weights.push_back(Real(g)); break;
      case 10: controls.push_back({Real(g), 0}); break;
      case 20:
        if (!controls.empty()) controls.back().y = Real(g);
        break;
      case 11: fits.push_back({Real(g), 0}); break;
      case 21:
        if (!fits.empty()) fits.back().y = Real(g);
        break;
      default: break;
    }
  }
  // The closed flag draws a closing line only for a curve through fit points; a spline with
  // control points is drawn as it evaluates.
  AddChain(display, SplinePoints(degree, controls, weights, knots, fits), closed && controls.empty());
}

// A leader's vertices (10) joined in turn.
void ReadLeader(Display& display, const std::vector<Group>& groups, std::size_t begin, std::size_t end) {
  std::vector<cad::Point> points;
  for (std::size_t k = begin + 1; k < end; ++k) {
    // Each 10 starts a leader vertex, and a 20 sets the y of the latest one.
    if (groups[k].code == 10) points.push_back({Real(groups[k]), 0});
    if (groups[k].code == 20 && !points.empty()) points.back().y = Real(groups[k]);
  }
  AddChain(display, points, false);
}

// The arc of a segment with a bulge: its centre off the chord's middle, to the left for a positive
// bulge, by the chord times (1 − b²)/4b; none for a straight segment or one without length.
std::optional<cad::Arc> BulgeArc(const cad::Point& from, const cad::Point& to, double bulge) {
  const double dx = to.x - from.x, dy = to.y - from.y, chord = std::hypot(dx, dy);
  if (bulge == 0 || chord == 0) return std::nullopt;
  // With bulge 0.5 and a chord from (0,0) to (2,0), off is 0.75 / 2 = 0.375. That puts the centre
  // at (1, 0.75) with radius 2 × 1.25 / 2 = 1.25, which is its distance to both ends.
  const double off = (1 - bulge * bulge) / (4 * bulge);
  const cad::Point center{(from.x + to.x) / 2 - dy * off, (from.y + to.y) / 2 + dx * off};
  const double radius = chord * (1 + bulge * bulge) / (4 * std::abs(bulge));
  const double start = cad::DirectionDegrees(center, from), end = cad::DirectionDegrees(center, to);
  // The Arc always runs from start to end by increasing angle, so a negative bulge swaps the ends.
  return bulge > 0 ? cad::Arc{center, radius, start, end} : cad::Arc{center, radius, end, start};
}

// A smooth curve through fit points (Catmull-Rom, its end tangents from the end points), as a
// spline without control points is drawn near enough to show.
std::vector<cad::Point> ThroughFitPoints(const std::vector<cad::Point>& fits) {
  // Fewer than three fit points are returned as they are, which joins them with straight lines.
  if (fits.size() < 3) return fits;
  constexpr int kSteps = 8;
  // Eight points per segment keeps the curve within 2000 / 8 = 250 segments; fit points past that
  // are not reached.
  const std::size_t segments = std::min(fits.size() - 1, kMostSplinePoints / kSteps);
  std::vector<cad::Point> points{fits.front()};
  for (std::size_t i = 0; i < segments; ++i) {
    // At the first and last segments the end point stands in as its own outer neighbour.
    const cad::Point& p0 = fits[i == 0 ? 0 : i - 1];
    const cad::Point &p1 = fits[i], &p2 = fits[i + 1];
    const cad::Point& p3 = fits[std::min(i + 2, fits.size() - 1)];
    for (int k = 1; k <= kSteps; ++k) {
      const double t = static_cast<double>(k) / kSteps, t2 = t * t, t3 = t2 * t;
      const auto blend = [&](double a, double b, double c, double d) {
        // At t = 1 the polynomial reduces to c, so each segment ends exactly on the next fit
        // point.
        return 0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (3 * b - a - 3 * c + d) * t3);
      };
      points.push_back({blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)});
    }
  }
  return points;
}

// A rational B-spline's points by de Boor's algorithm in homogeneous coordinates; its working
// columns are kept from one point to the next.
class DeBoor {
 public:
  // Holds references to the control, weight and knot vectors, so they must outlive the object, as
  // they do within SplinePoints. The three columns hold p + 1 entries each.
  DeBoor(std::size_t degree, const std::vector<cad::Point>& controls, const std::vector<double>& weights,
         const std::vector<double>& knots)
      : p_(degree), controls_(controls), weights_(weights), knots_(knots), x_(p_ + 1), y_(p_ + 1), w_(p_ + 1) {}

  // The point at the parameter t; none where its weight comes to 0.
  std::optional<cad::Point> At(double t) {
    const std::size_t n = controls_.size();
    // The knot span of t.
    std::size_t span = p_;
    while (span + 1 < n && knots_[span + 1] <= t) ++span;
    for (std::size_t j = 0; j <= p_; ++j) {
      const std::size_t c = span - p_ + j;
      // A control point without its own weight gets 1.
      const double weight = c < weights_.size() ? weights_[c] : 1;
      x_[j] = controls_[c].x * weight, y_[j] = controls_[c].y * weight, w_[j] = weight;
    }
    for (std::size_t r = 1; r <= p_; ++r) {
      // j runs downward, so column j − 1 still holds the previous round's value when j is updated.
      // Because r is at least 1, the unsigned j never wraps.
      for (std::size_t j = p_; j >= r; --j) {
        const std::size_t k = span - p_ + j;
        const double denominator = knots_[k + p_ + 1 - r] - knots_[k];
        // A zero-length knot interval takes a = 0 instead of dividing by zero.
        const double a = denominator > 0 ? (t - knots_[k]) / denominator : 0;
        x_[j] = (1 - a) * x_[j - 1] + a * x_[j];
        y_[j] = (1 - a) * y_[j - 1] + a * y_[j];
        w_[j] = (1 - a) * w_[j - 1] + a * w_[j];
      }
    }
    // A point whose weight comes to 0 is left out of the curve.
    if (w_[p_] == 0) return std::nullopt;
    return cad::Point{x_[p_] / w_[p_], y_[p_] / w_[p_]};
  }

 private:
  std::size_t p_;
  const std::vector<cad::Point>& controls_;
  const std::vector<double>& weights_;
  const std::vector<double>& knots_;
  std::vector<double> x_, y_, w_;
};

}  // namespace

void AddChain(Display& display, const std::vector<cad::Point>& points, bool closed) {
  // Chords drawn as lines: n points give n − 1 lines.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) display.shapes.push_back(cad::Line{points[i], points[i + 1]});
  // Two points, or ends that already meet, need no closing line.
  if (closed && points.size() > 2 && points.back() != points.front())
    display.shapes.push_back(cad::Line{points.back(), points.front()});
}

void AddPolyline(Display& display, const std::vector<Vertex>& vertices, bool closed) {
  // A lone vertex shows as a zero-length line, so it still appears on the sheet.
  if (vertices.size() == 1) display.shapes.push_back(cad::Line{vertices[0].at, vertices[0].at});
  // A closed polyline of n vertices has n segments; the modulo makes the last one return to vertex
  // 0.
  const std::size_t segments = vertices.size() < 2 ? 0 : closed ? vertices.size() : vertices.size() - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    const Vertex& from = vertices[i];
    const cad::Point& to = vertices[(i + 1) % vertices.size()].at;
    const std::optional<cad::Arc> arc = BulgeArc(from.at, to, from.bulge);
    if (arc)
      display.shapes.push_back(*arc);
    else
      display.shapes.push_back(cad::Line{from.at, to});
    if (from.startWidth > 0 || from.endWidth > 0) AddWideSegment(display, from, to, arc);
  }
}

std::vector<cad::Point> EllipsePoints(const cad::Point& center, const cad::Point& major, double ratio, double from,
                                      double to) {
  const double turn = 2 * std::numbers::pi;
  // The sweep within one turn, whatever the parameters' size (a whole turn when they are equal).
  double sweep = std::fmod(to - from, turn);
  if (sweep <= 0) sweep += turn;
  // A sweep that is not a number, such as one from infinite parameters, falls back to a whole
  // turn.
  if (!(sweep > 0 && sweep <= turn)) sweep = turn;
  to = from + sweep;
  // A half turn gives 36 chords, and never fewer than 4.
  const int steps = std::max(4, static_cast<int>(std::ceil((to - from) / turn * kChordsPerTurn)));
  // The minor axis is the major axis turned a quarter counter-clockwise and scaled by the ratio.
  const cad::Point minor{-major.y * ratio, major.x * ratio};
  std::vector<cad::Point> points;
  for (int i = 0; i <= steps; ++i) {
    const double t = from + (to - from) * i / steps;
    points.push_back({center.x + major.x * std::cos(t) + minor.x * std::sin(t),
                      center.y + major.y * std::cos(t) + minor.y * std::sin(t)});
  }
  return points;
}

std::vector<cad::Point> SplinePoints(int degree, const std::vector<cad::Point>& controls,
                                     const std::vector<double>& weights, const std::vector<double>& knots,
                                     const std::vector<cad::Point>& fits) {
  const std::size_t n = controls.size();
  const auto p = static_cast<std::size_t>(degree);
  // Without a knot vector that fits its control points, a spline is shown by a smooth curve
  // through its fit points, else by its control polygon.
  if (n <= p || knots.size() != n + p + 1) return n == 0 ? ThroughFitPoints(fits) : controls;
  // The curve is defined from knots[p] to knots[n], and an empty or reversed range falls back to
  // the control polygon.
  const double first = knots[p], last = knots[n];
  if (!(last > first)) return controls;
  // Twelve points per control point, kept between 16 and 2000: 4 controls give 48 steps, which is
  // 49 points.
  const std::size_t count = std::min(kMostSplinePoints, std::max<std::size_t>(16, n * 12));
  std::vector<cad::Point> points;
  points.reserve(count + 1);
  DeBoor spline(p, controls, weights, knots);
  for (std::size_t i = 0; i <= count; ++i) {
    // The last sample takes the end knot itself, so rounding cannot stop it short of the curve's
    // end.
    const double t = i == count ? last : first + (last - first) * static_cast<double>(i) / static_cast<double>(count);
    if (const std::optional<cad::Point> point = spline.At(t)) points.push_back(*point);
  }
  return points;
}

bool ReadDisplay(std::string_view type, const std::vector<Group>& groups, std::size_t begin, std::size_t end,
                 DxfVersion version, Display& display) {
  if (type == "LWPOLYLINE")
    ReadLwpolyline(display, groups, begin, end);
  else if (type == "ELLIPSE")
    ReadEllipse(display, groups, begin, end);
  else if (type == "SPLINE")
    ReadSpline(display, groups, begin, end);
  else if (type == "LEADER")
    ReadLeader(display, groups, begin, end);
  else if (type == "SOLID" || type == "TRACE" || type == "3DFACE")
    AddCorners(display, type, groups, begin, end);
  else if (type == "MTEXT")
    ReadMtext(display.shapes, groups, begin, end, version);
  else if (type == "HATCH")
    ReadHatch(display, groups, begin, end);
  else if (type == "POINT") {
    // A POINT shows as a zero-length line at its location.
    cad::Point at;
    for (std::size_t k = begin + 1; k < end; ++k) {
      if (groups[k].code == 10) at.x = Real(groups[k]);
      if (groups[k].code == 20) at.y = Real(groups[k]);
    }
    display.shapes.push_back(cad::Line{at, at});
  } else {
    // Other entity types add nothing and tell the caller this reader did not handle them.
    return false;
  }
  return true;
}

}  // namespace kobaru::dxf_read
