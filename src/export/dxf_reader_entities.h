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
struct EntityRead {
  std::string_view type;
  std::string layer = "0";
  std::optional<cad::Shape> shape;
  std::optional<InsertRead> insert;
  double linetypeFactor = 1;
  std::string attributeTag;
  bool invisible = false;
};

// The entity of groups[begin, end), groups[begin] being its 0 group.
EntityRead ReadEntity(const std::vector<Group>& groups, std::size_t begin, std::size_t end, DxfVersion version);

}  // namespace kobaru::dxf_read
