#include "sheet/sheet_snaps.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "cad/cad_geometry.h"

namespace kobaru::sheet {
namespace {

using cad::Point;

double Distance(const Point& a, const Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Whether an angle (degrees) lies on the counter-clockwise sweep of an arc.
bool OnSweep(const cad::Arc& arc, double degrees) {
  double sweep = std::fmod(arc.endAngle - arc.startAngle, 360.0);
  if (sweep <= 0) sweep += 360.0;
  return cad::NormalizedDegrees(degrees - arc.startAngle) <= sweep + 1e-9;
}

// A line, or the circle an arc or circle lies on (with the arc to check sweeps against).
struct Curve {
  bool isLine = false;
  Point a, b;    // the line's ends
  Point center;  // the circle's
  double radius = 0;
  const cad::Arc* arc = nullptr;
};

std::optional<Curve> CurveOf(const cad::Entity& entity) {
  if (const auto* line = std::get_if<cad::Line>(&entity.shape))
    return Curve{true, line->start, line->end, {}, 0, nullptr};
  if (const auto* arc = std::get_if<cad::Arc>(&entity.shape))
    return Curve{false, {}, {}, arc->center, arc->radius, arc};
  if (const auto* circle = std::get_if<cad::Circle>(&entity.shape))
    return Curve{false, {}, {}, circle->center, circle->radius, nullptr};
  return std::nullopt;
}

// Whether a point found on a curve's carrier (infinite line, full circle) lies on the curve.
bool OnCurve(const Curve& c, const Point& p) {
  if (c.isLine) {
    const double length = Distance(c.a, c.b);
    return Distance(c.a, p) <= length + 1e-9 && Distance(c.b, p) <= length + 1e-9;
  }
  return c.arc == nullptr || OnSweep(*c.arc, cad::DirectionDegrees(c.center, p));
}

// The foot of the perpendicular from p onto a curve's carrier; none for the centre of a circle.
std::optional<Point> Foot(const Curve& c, const Point& p) {
  if (c.isLine) {
    const double dx = c.b.x - c.a.x, dy = c.b.y - c.a.y;
    const double length2 = dx * dx + dy * dy;
    if (length2 == 0) return c.a;
    const double t = ((p.x - c.a.x) * dx + (p.y - c.a.y) * dy) / length2;
    return Point{c.a.x + t * dx, c.a.y + t * dy};
  }
  const double d = Distance(c.center, p);
  if (d == 0) return std::nullopt;
  return Point{c.center.x + (p.x - c.center.x) * c.radius / d, c.center.y + (p.y - c.center.y) * c.radius / d};
}

void LineLineCrossing(const Curve& c1, const Curve& c2, std::vector<Point>& found) {
  const double d1x = c1.b.x - c1.a.x, d1y = c1.b.y - c1.a.y;
  const double d2x = c2.b.x - c2.a.x, d2y = c2.b.y - c2.a.y;
  const double denominator = d1x * d2y - d1y * d2x;
  if (std::abs(denominator) < 1e-12) return;
  const double t = ((c2.a.x - c1.a.x) * d2y - (c2.a.y - c1.a.y) * d2x) / denominator;
  found.push_back({c1.a.x + t * d1x, c1.a.y + t * d1y});
}

void LineCircleCrossings(const Curve& line, const Curve& circle, std::vector<Point>& found) {
  const std::optional<Point> foot = Foot(line, circle.center);
  if (!foot) return;
  const double d = Distance(*foot, circle.center);
  if (d > circle.radius + 1e-9) return;
  const double half = std::sqrt(std::max(0.0, circle.radius * circle.radius - d * d));
  const double length = Distance(line.a, line.b);
  if (length == 0) return;
  const double ux = (line.b.x - line.a.x) / length, uy = (line.b.y - line.a.y) / length;
  found.push_back({foot->x + ux * half, foot->y + uy * half});
  if (half > 0) found.push_back({foot->x - ux * half, foot->y - uy * half});
}

void CircleCircleCrossings(const Curve& c1, const Curve& c2, std::vector<Point>& found) {
  const double d = Distance(c1.center, c2.center);
  if (d == 0 || d > c1.radius + c2.radius + 1e-9 || d < std::abs(c1.radius - c2.radius) - 1e-9) return;
  const double along = (d * d + c1.radius * c1.radius - c2.radius * c2.radius) / (2 * d);
  const double half = std::sqrt(std::max(0.0, c1.radius * c1.radius - along * along));
  const double ux = (c2.center.x - c1.center.x) / d, uy = (c2.center.y - c1.center.y) / d;
  const Point mid{c1.center.x + ux * along, c1.center.y + uy * along};
  found.push_back({mid.x - uy * half, mid.y + ux * half});
  if (half > 0) found.push_back({mid.x + uy * half, mid.y - ux * half});
}

// The points where two curves cross, within both (an arc's sweep, a line's ends).
void Intersections(const Curve& c1, const Curve& c2, std::vector<Point>& out) {
  std::vector<Point> found;
  if (c1.isLine && c2.isLine) {
    LineLineCrossing(c1, c2, found);
  } else if (c1.isLine || c2.isLine) {
    LineCircleCrossings(c1.isLine ? c1 : c2, c1.isLine ? c2 : c1, found);
  } else {
    CircleCircleCrossings(c1, c2, found);
  }
  for (const Point& p : found) {
    if (OnCurve(c1, p) && OnCurve(c2, p)) out.push_back(p);
  }
}

// How far the cursor is from a curve: to its nearest point (a line's foot when it lies on the
// line, otherwise its nearer end; a circle's rim).
double DistanceToCurve(const Curve& curve, const Point& cursor) {
  if (!curve.isLine) return std::abs(Distance(curve.center, cursor) - curve.radius);
  const std::optional<Point> foot = Foot(curve, cursor);
  return foot && OnCurve(curve, *foot) ? Distance(*foot, cursor)
                                       : std::min(Distance(curve.a, cursor), Distance(curve.b, cursor));
}

// One search for the snap point nearest the cursor within the aperture, among the kinds that
// are on; a later kind wins a tie, as the order of the checks gives.
class SnapSearch {
 public:
  SnapSearch(const Point& cursor, double aperture, const SnapModes& modes)
      : cursor_(cursor), aperture_(aperture), bestDistance_(aperture), modes_(modes) {}

  void Consider(SnapKind kind, const Point& p) {
    if (!modes_[kind]) return;
    const double d = Distance(p, cursor_);
    if (d <= bestDistance_) {
      best_ = Snap{kind, p};
      bestDistance_ = d;
    }
  }

  // A curve's own points: ends, middle and centre; the foot of the perpendicular from `from`.
  void ConsiderCurve(const Curve& curve, const Point& from) {
    if (curve.isLine) {
      Consider(SnapKind::Endpoint, curve.a);
      Consider(SnapKind::Endpoint, curve.b);
      Consider(SnapKind::Midpoint, {(curve.a.x + curve.b.x) / 2, (curve.a.y + curve.b.y) / 2});
    } else {
      Consider(SnapKind::Centre, curve.center);
      if (curve.arc != nullptr) ConsiderArcPoints(*curve.arc);
    }
    if (const std::optional<Point> foot = Foot(curve, from); foot && OnCurve(curve, *foot)) {
      Consider(SnapKind::Perpendicular, *foot);
    }
  }

  // Crossings of the curves within reach; of a crowd, the nearest few only.
  void ConsiderCrossings(const std::vector<Curve>& curves) {
    if (!modes_[SnapKind::Intersection]) return;
    std::vector<std::pair<double, const Curve*>> near;
    for (const Curve& curve : curves) {
      const double d = DistanceToCurve(curve, cursor_);
      if (d <= aperture_) near.emplace_back(d, &curve);
    }
    constexpr std::size_t kMostCurves = 32;
    if (near.size() > kMostCurves) {
      std::nth_element(near.begin(), near.begin() + kMostCurves, near.end(),
                       [](const auto& x, const auto& y) { return x.first < y.first; });
      near.resize(kMostCurves);
    }
    std::vector<Point> crossings;
    for (std::size_t i = 0; i < near.size(); ++i) {
      for (std::size_t j = i + 1; j < near.size(); ++j) Intersections(*near[i].second, *near[j].second, crossings);
    }
    for (const Point& p : crossings) Consider(SnapKind::Intersection, p);
  }

  // The nearest point on a curve, only when nothing else was found.
  void ConsiderNearest(const std::vector<Curve>& curves) {
    if (best_ || !modes_[SnapKind::Nearest]) return;
    for (const Curve& curve : curves) {
      const std::optional<Point> foot = Foot(curve, cursor_);
      if (foot && OnCurve(curve, *foot)) Consider(SnapKind::Nearest, *foot);
    }
  }

  const std::optional<Snap>& best() const { return best_; }

 private:
  void ConsiderArcPoints(const cad::Arc& arc) {
    double sweep = std::fmod(arc.endAngle - arc.startAngle, 360.0);
    if (sweep <= 0) sweep += 360.0;
    Consider(SnapKind::Endpoint, cad::ArcStartPoint(arc));
    Consider(SnapKind::Endpoint, cad::ArcEndPoint(arc));
    Consider(SnapKind::Midpoint, cad::PointOnCircle(arc.center, arc.radius, arc.startAngle + sweep / 2));
  }

  Point cursor_;
  double aperture_;
  double bestDistance_;
  const SnapModes& modes_;
  std::optional<Snap> best_;
};

}  // namespace

const char* SnapName(SnapKind kind) {
  switch (kind) {
    case SnapKind::Endpoint: return "端点";
    case SnapKind::Midpoint: return "中点";
    case SnapKind::Intersection: return "交点";
    case SnapKind::Centre: return "中心";
    case SnapKind::Perpendicular: return "垂線";
    case SnapKind::Insertion: return "挿入点";
    case SnapKind::Node: return "点";
    case SnapKind::Nearest: return "近接点";
  }
  return "";
}

std::optional<Snap> FindSnap(const cad::Drawing& drawing, const std::vector<std::size_t>& candidates,
                             const Point& cursor, double aperture, const SnapModes& modes, const Point& from) {
  SnapSearch search(cursor, aperture, modes);
  std::vector<Curve> curves;
  for (const std::size_t index : candidates) {
    const cad::Entity& entity = drawing.entities().at(index);
    if (const auto* text = std::get_if<cad::Text>(&entity.shape)) {
      search.Consider(SnapKind::Insertion, text->point);
    } else if (const auto* line = std::get_if<cad::Line>(&entity.shape); line != nullptr && line->start == line->end) {
      search.Consider(SnapKind::Node, line->start);
    } else if (const std::optional<Curve> curve = CurveOf(entity)) {
      curves.push_back(*curve);
      search.ConsiderCurve(*curve, from);
    }
  }
  if (modes[SnapKind::Insertion] && !drawing.placements().empty()) {
    std::vector<std::size_t> sorted = candidates;
    std::sort(sorted.begin(), sorted.end());
    for (const cad::Placement& placement : drawing.placements()) {
      if (placement.block.empty()) continue;
      const auto first = std::lower_bound(sorted.begin(), sorted.end(), placement.firstEntity);
      if (first != sorted.end() && *first < placement.firstEntity + placement.entityCount) {
        search.Consider(SnapKind::Insertion, placement.base);
      }
    }
  }
  search.ConsiderCrossings(curves);
  search.ConsiderNearest(curves);
  return search.best();
}

}  // namespace kobaru::sheet
