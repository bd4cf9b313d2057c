#pragma once
// The DXF reader's pieces: what the sheet shows of the entities it does not hold as its own
// (polylines, ellipses, splines, points, solids, faces, leaders, multiline texts, hatches), as
// lines, arcs, texts and filled areas. The file's entity itself is kept and written back.
#include <cstddef>
#include <string_view>
#include <vector>

#include "cad/drawing.h"
#include "export/dxf_reader_groups.h"

namespace kobaru::dxf_read {

// The shapes shown for one entity, and the rings of the area it fills (filled even-odd).
struct Display {
  std::vector<cad::Shape> shapes;
  std::vector<std::vector<cad::Point>> fill;
};

// A polyline's vertex: its point, the bulge of the segment that starts there (the tangent of a
// quarter of its arc's angle, positive counter-clockwise) and the segment's widths.
struct Vertex {
  cad::Point at;
  double bulge = 0, startWidth = 0, endWidth = 0;
};

// A polyline's segments as lines and arcs; the segments of some width also as filled areas.
void AddPolyline(Display& display, const std::vector<Vertex>& vertices, bool closed);

// The points of an ellipse (centre, end of its major axis from the centre, minor to major ratio)
// from one parameter to another (radians), as a polyline of short chords.
std::vector<cad::Point> EllipsePoints(const cad::Point& center, const cad::Point& major, double ratio, double from,
                                      double to);

// The points of a spline of a degree through its control points (weights empty: all 1) and
// knots, as a polyline fine enough to show; a smooth curve through its fit points when it has no
// control points.
std::vector<cad::Point> SplinePoints(int degree, const std::vector<cad::Point>& controls,
                                     const std::vector<double>& weights, const std::vector<double>& knots,
                                     const std::vector<cad::Point>& fits);

// Adds the lines joining points in turn (closing the ring when asked).
void AddChain(Display& display, const std::vector<cad::Point>& points, bool closed);

// The display of an LWPOLYLINE, ELLIPSE, SPLINE, POINT, SOLID, TRACE, 3DFACE, LEADER, MTEXT or
// HATCH from its groups[begin, end); false for another kind.
bool ReadDisplay(std::string_view type, const std::vector<Group>& groups, std::size_t begin, std::size_t end,
                 DxfVersion version, Display& display);

}  // namespace kobaru::dxf_read
