#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cad/drawing.h"
#include "export/dxf_writer.h"

namespace kobaru {

// What reading a DXF file gave: the drawing (layers, linetypes, current layer, entities and
// placements), the version it was written in, and a line for each kind of thing the reader left
// out. When the file is refused, `drawing` is not set and `error` says why, naming the line.
struct DxfReadResult {
  std::optional<cad::Drawing> drawing;
  DxfVersion version = DxfVersion::R2018;
  std::string error;
  std::vector<std::string> skipped;
  // INSERTs of blocks other than figures, put down as loose entities.
  std::size_t insertsPutDown = 0;
  // Whether saving the drawing over the file gives back all it held: a file of nothing but what
  // Kobaru writes, or one kept (cad::Drawing::kept) in a release Kobaru writes. When a kept file
  // cannot be, `notKeptWhy` says why (in Japanese).
  bool keptWhole = true;
  std::string notKeptWhy;
};

// Reads the DXF files Kobaru writes, R2018 (UTF-8) and R12 (Shift-JIS), loose or with figures as
// blocks, back into a drawing that writes the same file again: LINE, ARC, CIRCLE and TEXT
// entities on their layers, the layer and linetype tables, the current layer, and the figure
// placements. An INSERT of a figure's block (unscaled, the block based at the origin) is put down
// as the block's entities where the INSERT puts them, in the file's order, and kept as the
// figure's placement with the block's shapes as read; the linetype scales of loose entities are
// kept as placements of no figure. A figure's attributes come back with its placement: a visible
// one (a label) as the text its ATTRIB shows, where its ATTDEF stands among the block's entities,
// an invisible one by its tag and value; where the INSERT has no invisible attributes, the names
// its XDATA under KOBARU carries are taken as them. INSERTs of other blocks, scaled alike along x and y, are
// put down as loose entities, blocks within them too, and their visible attributes as texts.
// LWPOLYLINE, POLYLINE, MTEXT, HATCH, DIMENSION (its block), ELLIPSE, SPLINE, POINT, SOLID, TRACE,
// 3DFACE and LEADER are shown as lines, arcs, texts and fills (export/dxf_reader_shapes.h) and
// listed as shown only; entities of other kinds, and INSERTs the sheet cannot put down (of
// undefined blocks, scaled unevenly, arrays, of a block that holds itself, nested more than 100
// levels deep), are left out and listed. A file holding anything Kobaru's writer would not give
// back is kept with the drawing (cad::Drawing::kept, written back by DxfText in its release). Arc angles are taken
// between 0 and 360 whatever their size; an entity on a layer without a name is put on layer 0 and listed. A text that
// is not DXF, is cut short (no EOF, a block without its ENDBLK) or has a group code or number that cannot be read is
// refused. A text longer than kLargestDxfFile is refused, naming the limit.
DxfReadResult ReadDxf(std::string_view text);

// The largest DXF file read: far beyond a drawing's (a building's plans are a few megabytes), and
// what a desktop machine holds while reading it (the drawing read takes about as much again).
inline constexpr std::uint64_t kLargestDxfFile = std::uint64_t{256} << 20;

}  // namespace kobaru
