#include "gui/sheet_snaps.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "cad/cad_geometry.h"

namespace kobaru::gui {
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
  Point a, b;             // the line's ends
  Point center;           // the circle's
  double radius = 0;
  const cad::Arc* arc = nullptr;
};

std::optional<Curve> CurveOf(const cad::Entity& entity) {
  if (const auto* line = std::get_if<cad::Line>(&entity.shape)) return Curve{true, line->start, line->end, {}, 0, nullptr};
  if (const auto* arc = std::get_if<cad::Arc>(&entity.shape)) return Curve{false, {}, {}, arc->center, arc->radius, arc};
  if (const auto* circle = std::get_if<cad::Circle>(&entity.shape)) return Curve{false, {}, {}, circle->center, circle->radius, nullptr};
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

void Intersections(const Curve& c1, const Curve& c2, std::vector<Point>& out) {
  std::vector<Point> found;
  if (c1.isLine && c2.isLine) {
    const double d1x = c1.b.x - c1.a.x, d1y = c1.b.y - c1.a.y;
    const double d2x = c2.b.x - c2.a.x, d2y = c2.b.y - c2.a.y;
    const double denominator = d1x * d2y - d1y * d2x;
    if (std::abs(denominator) < 1e-12) return;
    const double t = ((c2.a.x - c1.a.x) * d2y - (c2.a.y - c1.a.y) * d2x) / denominator;
    found.push_back({c1.a.x + t * d1x, c1.a.y + t * d1y});
  } else if (c1.isLine || c2.isLine) {
    const Curve& line = c1.isLine ? c1 : c2;
    const Curve& circle = c1.isLine ? c2 : c1;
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
  } else {
    const double d = Distance(c1.center, c2.center);
    if (d == 0 || d > c1.radius + c2.radius + 1e-9 || d < std::abs(c1.radius - c2.radius) - 1e-9) return;
    const double along = (d * d + c1.radius * c1.radius - c2.radius * c2.radius) / (2 * d);
    const double half = std::sqrt(std::max(0.0, c1.radius * c1.radius - along * along));
    const double ux = (c2.center.x - c1.center.x) / d, uy = (c2.center.y - c1.center.y) / d;
    const Point mid{c1.center.x + ux * along, c1.center.y + uy * along};
    found.push_back({mid.x - uy * half, mid.y + ux * half});
    if (half > 0) found.push_back({mid.x + uy * half, mid.y - ux * half});
  }
  for (const Point& p : found) {
    if (OnCurve(c1, p) && OnCurve(c2, p)) out.push_back(p);
  }
}

}  // namespace

const char* SnapName(SnapKind kind) {
  switch (kind) {
    case SnapKind::Endpoint: return "端点";
    case SnapKind::Midpoint: return "中点";
    case SnapKind::Intersection: return "交点";
    case SnapKind::Centre: return "中心";
    case SnapKind::Perpendicular: return "垂線";
    case SnapKind::Nearest: return "近接点";
  }
  return "";
}

std::optional<Snap> FindSnap(const cad::Drawing& drawing, const std::vector<std::size_t>& candidates,
                             const Point& cursor, double aperture, const SnapModes& modes, const Point& from) {
  std::optional<Snap> best;
  double bestDistance = aperture;
  auto consider = [&](SnapKind kind, const Point& p) {
    if (!modes[kind]) return;
    const double d = Distance(p, cursor);
    if (d <= bestDistance) {
      best = Snap{kind, p};
      bestDistance = d;
    }
  };

  std::vector<Curve> curves;
  for (const std::size_t index : candidates) {
    const cad::Entity& entity = drawing.entities().at(index);
    if (const auto* text = std::get_if<cad::Text>(&entity.shape)) {
      consider(SnapKind::Endpoint, text->point);
      continue;
    }
    const std::optional<Curve> curve = CurveOf(entity);
    if (!curve) continue;
    curves.push_back(*curve);
    if (curve->isLine) {
      consider(SnapKind::Endpoint, curve->a);
      consider(SnapKind::Endpoint, curve->b);
      consider(SnapKind::Midpoint, {(curve->a.x + curve->b.x) / 2, (curve->a.y + curve->b.y) / 2});
    } else {
      consider(SnapKind::Centre, curve->center);
      if (curve->arc != nullptr) {
        const cad::Arc& arc = *curve->arc;
        double sweep = std::fmod(arc.endAngle - arc.startAngle, 360.0);
        if (sweep <= 0) sweep += 360.0;
        consider(SnapKind::Endpoint, cad::ArcStartPoint(arc));
        consider(SnapKind::Endpoint, cad::ArcEndPoint(arc));
        consider(SnapKind::Midpoint, cad::PointOnCircle(arc.center, arc.radius, arc.startAngle + sweep / 2));
      }
    }
    if (const std::optional<Point> foot = Foot(*curve, from); foot && OnCurve(*curve, *foot)) {
      consider(SnapKind::Perpendicular, *foot);
    }
  }
  if (modes[SnapKind::Intersection]) {
    // Only curves that pass within reach can cross within reach; of a crowd, the nearest few.
    std::vector<std::pair<double, const Curve*>> near;
    for (const Curve& curve : curves) {
      double d = 0;
      if (curve.isLine) {
        const std::optional<Point> foot = Foot(curve, cursor);
        d = foot && OnCurve(curve, *foot) ? Distance(*foot, cursor)
                                          : std::min(Distance(curve.a, cursor), Distance(curve.b, cursor));
      } else {
        d = std::abs(Distance(curve.center, cursor) - curve.radius);
      }
      if (d <= aperture) near.emplace_back(d, &curve);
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
    for (const Point& p : crossings) consider(SnapKind::Intersection, p);
  }
  if (best || !modes[SnapKind::Nearest]) return best;
  for (const Curve& curve : curves) {
    const std::optional<Point> foot = Foot(curve, cursor);
    if (foot && OnCurve(curve, *foot)) consider(SnapKind::Nearest, *foot);
  }
  return best;
}

}  // namespace kobaru::gui
