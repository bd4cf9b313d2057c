#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cad/drawing.h"
#include "export/dxf_writer.h"

namespace kobaru {

// What reading a DXF file gave: the drawing (layers, linetypes, current layer and entities), the
// version it was written in, and a line for each kind of thing the reader left out. When the file
// is refused, `drawing` is not set and `error` says why, naming the line.
struct DxfReadResult {
  std::optional<cad::Drawing> drawing;
  DxfVersion version = DxfVersion::R2018;
  std::string error;
  std::vector<std::string> skipped;
};

// Reads the DXF files Kobaru writes, R2018 (UTF-8) and R12 (Shift-JIS), back into a drawing that
// writes the same file again: LINE, ARC, CIRCLE and TEXT entities on their layers, the layer
// and linetype tables and the current layer. Entities of other kinds, and entities of files of
// other programs that it cannot take, are left out and listed. A text that is not DXF, is cut
// short (no EOF) or has a group code or number that cannot be read is refused.
DxfReadResult ReadDxf(std::string_view text);

}  // namespace kobaru
