#pragma once
// The DXF reader's pieces: one entity or one INSERT read from its groups.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cad/drawing.h"
#include "export/dxf_reader_groups.h"
#include "export/dxf_reader_shapes.h"

namespace kobaru::dxf_read {

// An INSERT of a block: the block's name, the insertion point, the scale factors, the rotation
// (degrees), whether it is an array (several columns or rows) or is followed by attributes, and
// the names its XDATA under KOBARU carries (each tag with its value, its pieces joined).
struct InsertRead {
  std::string block;
  cad::Point at;
  double scaleX = 1, scaleY = 1, scaleZ = 1;
  double rotation = 0;
  bool array = false;
  bool attributes = false;
  std::vector<std::pair<std::string, std::string>> kobaruData;
};

// An entity as the file holds it: its type, its layer's name, its shape when it is a kind the
// sheet holds (LINE, ARC, CIRCLE, TEXT, and the text of an ATTDEF or ATTRIB) or the INSERT it
// is, and its own linetype scale factor (group 48; 1 when it has none), which multiplies the
// header's $LTSCALE. An attribute (ATTDEF, ATTRIB) has its tag and whether it is invisible.
//
// An entity the sheet shows without holding it has its display instead of a shape; a DIMENSION
// names the block of its geometry. A POLYLINE's vertices come as VERTEX entities after it (each
// with its vertex, or none for a mesh's face records and a spline's frame), and the POLYLINE says
// whether it is closed and whether it is shown at all (a mesh is not). `foreign` marks groups
// that Kobaru's own writer would not give back (colours, widths, other applications' data …).
struct EntityRead {
  std::string_view type;
  std::string layer = "0";
  std::optional<cad::Shape> shape;
  std::optional<InsertRead> insert;
  std::optional<Display> display;
  std::string dimensionBlock;
  std::optional<Vertex> vertex;
  bool closed = false;
  bool shownPolyline = true;
  double linetypeFactor = 1;
  std::string attributeTag;
  bool invisible = false;
  bool foreign = false;
};

// The entity of groups[begin, end), groups[begin] being its 0 group.
EntityRead ReadEntity(const std::vector<Group>& groups, std::size_t begin, std::size_t end, DxfVersion version);

}  // namespace kobaru::dxf_read
