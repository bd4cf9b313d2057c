#include "cad/cad_geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <type_traits>
#include <variant>

namespace kobaru::cad {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSign(char c) { return c == '+' || c == '-'; }

// Moves i past an optional sign.
void SkipSign(std::string_view text, std::size_t& i) {
  if (i < text.size() && IsSign(text[i])) ++i;
}

// Moves i past the digits that stand there; gives how many there were.
std::size_t SkipDigits(std::string_view text, std::size_t& i) {
  const std::size_t start = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i - start;
}

// Whether the whole text is a number as the command line takes it:
// [sign]digits[.digits][E[sign]digits], with a digit on at least one side of the point.
bool IsCadNumberText(std::string_view text) {
  std::size_t i = 0;
  SkipSign(text, i);
  std::size_t digits = SkipDigits(text, i);
  if (i < text.size() && text[i] == '.') {
    ++i;
    digits += SkipDigits(text, i);
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    SkipSign(text, i);
    if (SkipDigits(text, i) == 0) return false;
  }
  return i == text.size();
}

bool Finite(const Point& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

bool IsFiniteShape(const Shape& shape) {
  return std::visit(
      [](const auto& s) {
        using S = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<S, Line>) {
          return Finite(s.start) && Finite(s.end);
        } else if constexpr (std::is_same_v<S, Text>) {
          return Finite(s.point) && Finite(s.second) && std::isfinite(s.height) && std::isfinite(s.rotation);
        } else if constexpr (std::is_same_v<S, Arc>) {
          return Finite(s.center) && std::isfinite(s.radius) && std::isfinite(s.startAngle) &&
                 std::isfinite(s.endAngle);
        } else {
          return Finite(s.center) && std::isfinite(s.radius);
        }
      },
      shape);
}

void CosSin(double degrees, double& c, double& s) {
  const double a = NormalizedDegrees(degrees);
  if (a == 0) {
    c = 1;
    s = 0;
    return;
  }
  if (a == 90) {
    c = 0;
    s = 1;
    return;
  }
  if (a == 180) {
    c = -1;
    s = 0;
    return;
  }
  if (a == 270) {
    c = 0;
    s = -1;
    return;
  }
  const double r = a * std::numbers::pi / 180.0;
  c = std::cos(r);
  s = std::sin(r);
}

double NormalizedDegrees(double degrees) {
  double a = std::fmod(degrees, 360.0);
  if (a < 0) a += 360.0;
  if (a >= 360.0) a = 0;
  return a;
}

double DirectionDegrees(const Point& from, const Point& to) {
  return NormalizedDegrees(std::atan2(to.y - from.y, to.x - from.x) * 180.0 / std::numbers::pi);
}

std::optional<double> ParseCadNumber(std::string_view text) {
  if (!IsCadNumberText(text)) return std::nullopt;
  // from_chars takes no "+"; the sign is applied here.
  const bool negative = text[0] == '-';
  const std::size_t mantissa = IsSign(text[0]) ? 1 : 0;
  double value = 0;
  const char* first = text.data() + mantissa;
  const char* last = text.data() + text.size();
  auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

Point ToWorldVector(double x, double y, double ucsAngle) {
  if (ucsAngle == 0) return {x, y};
  double c = 1, s = 0;
  CosSin(ucsAngle, c, s);
  return {x * c - y * s, x * s + y * c};
}

std::optional<Point> ParsePoint(std::string_view text, const Point& last, const Ucs& ucs) {
  const bool relative = !text.empty() && text[0] == '@';
  std::string_view body = relative ? text.substr(1) : text;
  if (relative && body.empty()) return last;
  double x = 0, y = 0;
  if (auto angleMark = body.find('<'); angleMark != std::string_view::npos) {
    auto distance = ParseCadNumber(body.substr(0, angleMark));
    auto angle = ParseCadNumber(body.substr(angleMark + 1));
    if (!distance || !angle) return std::nullopt;
    double c = 1, s = 0;
    CosSin(*angle, c, s);
    x = *distance * c;
    y = *distance * s;
  } else {
    auto comma = body.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    std::string_view rest = body.substr(comma + 1);
    auto second = rest.find(',');
    auto px = ParseCadNumber(body.substr(0, comma));
    auto py = ParseCadNumber(rest.substr(0, second));
    if (!px || !py) return std::nullopt;
    if (second != std::string_view::npos && !ParseCadNumber(rest.substr(second + 1))) return std::nullopt;
    x = *px;
    y = *py;
  }
  const Point v = ToWorldVector(x, y, ucs.angle);
  const Point& from = relative ? last : ucs.origin;
  Point p{from.x + v.x, from.y + v.y};
  if (!Finite(p)) return std::nullopt;
  return p;
}

Point PointOnCircle(const Point& center, double radius, double degrees) {
  double c = 1, s = 0;
  CosSin(degrees, c, s);
  return {center.x + radius * c, center.y + radius * s};
}

Point ArcStartPoint(const Arc& arc) { return PointOnCircle(arc.center, arc.radius, arc.startAngle); }
Point ArcEndPoint(const Arc& arc) { return PointOnCircle(arc.center, arc.radius, arc.endAngle); }

std::optional<Arc> ArcFromRadius(const Point& start, const Point& end, double radius) {
  const double dx = end.x - start.x, dy = end.y - start.y;
  const double chord = std::hypot(dx, dy);
  const double r = std::fabs(radius);
  if (!(chord > 0) || !std::isfinite(chord) || !(r > 0)) return std::nullopt;
  // A chord equal to the diameter may come out a hair longer after rounding.
  if (chord > 2 * r * (1 + 1e-12)) return std::nullopt;
  const double half = chord / 2;
  const double rise = std::sqrt(std::max(0.0, r * r - half * half));
  const double side = radius > 0 ? 1.0 : -1.0;  // the centre lies left of start→end for the minor arc
  const Point center{(start.x + end.x) / 2 - dy / chord * rise * side,
                     (start.y + end.y) / 2 + dx / chord * rise * side};
  if (!Finite(center)) return std::nullopt;
  return Arc{center, r, DirectionDegrees(center, start), DirectionDegrees(center, end)};
}

std::optional<Arc> ArcFromIncludedAngle(const Point& start, const Point& end, double angle) {
  if (angle < 0) return ArcFromIncludedAngle(end, start, -angle);
  const double dx = end.x - start.x, dy = end.y - start.y;
  const double chord = std::hypot(dx, dy);
  if (!(chord > 0) || !std::isfinite(chord) || !(angle > 0) || angle >= 360) return std::nullopt;
  const double half = angle * std::numbers::pi / 360.0;
  const double r = chord / 2 / std::sin(half);
  const double offset = chord / 2 / std::tan(half);
  const Point center{(start.x + end.x) / 2 - dy / chord * offset, (start.y + end.y) / 2 + dx / chord * offset};
  if (!Finite(center) || !std::isfinite(r)) return std::nullopt;
  return Arc{center, r, DirectionDegrees(center, start), DirectionDegrees(center, end)};
}

std::optional<Arc> ArcThroughThreePoints(const Point& a, const Point& b, const Point& c) {
  const double bx = b.x - a.x, by = b.y - a.y, cx = c.x - a.x, cy = c.y - a.y;
  const double cross = bx * cy - by * cx;
  if (cross == 0 || !std::isfinite(cross)) return std::nullopt;
  const double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
  const Point center{a.x + (cy * b2 - by * c2) / (2 * cross), a.y + (bx * c2 - cx * b2) / (2 * cross)};
  const double r = std::hypot(a.x - center.x, a.y - center.y);
  if (!Finite(center) || !std::isfinite(r) || !(r > 0)) return std::nullopt;
  // Counter-clockwise from the first point when the three turn left, otherwise from the third.
  if (cross > 0) return Arc{center, r, DirectionDegrees(center, a), DirectionDegrees(center, c)};
  return Arc{center, r, DirectionDegrees(center, c), DirectionDegrees(center, a)};
}

}  // namespace kobaru::cad
