#pragma once
#include <optional>
#include <string_view>

#include "cad/drawing.h"

namespace kobaru::cad {

// A number as the command line reads it: optional sign, digits with an optional "." fraction,
// an optional exponent. Nothing else, and only finite values.
std::optional<double> ParseCadNumber(std::string_view text);

// A point typed at a point prompt, in world coordinates: "x,y" (or "x,y,z") from the origin of
// the coordinate system, "@dx,dy" from the last point, "@" the last point itself, "d<a" and
// "@d<a" by distance and angle. Coordinates and angles are in the current coordinate system.
std::optional<Point> ParsePoint(std::string_view text, const Point& last, const Ucs& ucs);

// An angle in degrees brought into 0 ≤ a < 360, and the direction from one point to another.
double NormalizedDegrees(double degrees);
double DirectionDegrees(const Point& from, const Point& to);

// The cosine and sine of an angle in degrees, exact for quarter turns.
void CosSin(double degrees, double& c, double& s);

// A vector of the coordinate system turned into world terms (quarter turns exactly).
Point ToWorldVector(double x, double y, double ucsAngle);

// The arc from `start` counter-clockwise to `end` with the given radius; a negative radius
// gives the major arc. None when the points coincide or the chord is longer than the diameter.
std::optional<Arc> ArcFromRadius(const Point& start, const Point& end, double radius);
// The arc from `start` to `end` sweeping the included angle (degrees, counter-clockwise when
// positive). None when the points coincide.
std::optional<Arc> ArcFromIncludedAngle(const Point& start, const Point& end, double angle);
// The arc from the first point through the second to the third. None when they are collinear.
std::optional<Arc> ArcThroughThreePoints(const Point& first, const Point& second, const Point& third);

// Whether every number of a shape is finite: an editing step or a file whose arithmetic runs
// past the largest number refuses such a shape where it arises, since no file can hold it.
bool IsFiniteShape(const Shape& shape);

Point ArcStartPoint(const Arc& arc);
Point ArcEndPoint(const Arc& arc);
// The point at an angle (degrees) on a circle.
Point PointOnCircle(const Point& center, double radius, double degrees);

}  // namespace kobaru::cad
