#pragma once
// The DXF reader's pieces: a hatch (HATCH) as its boundary, and its area when it is filled solid.
#include <cstddef>
#include <vector>

#include "export/dxf_reader_groups.h"
#include "export/dxf_reader_shapes.h"

namespace kobaru::dxf_read {

// A HATCH of groups[begin, end): each boundary path (a polyline with bulges, or edges: lines,
// arcs, elliptic arcs, splines) as its lines and arcs, and for a solid fill the paths as the
// rings of the filled area. A pattern's lines are not shown.
void ReadHatch(Display& display, const std::vector<Group>& groups, std::size_t begin, std::size_t end);

}  // namespace kobaru::dxf_read
