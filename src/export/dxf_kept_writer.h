#pragma once
// A drawing read from a kept file (cad/kept_file.h) written back over it.
#include <string>

#include "cad/drawing.h"
#include "export/dxf_writer.h"

namespace kobaru {

// Whether saving the drawing in a version writes its kept file back: the drawing keeps the file
// it was read from, and the file is of that version's release (AC1032, AC1009).
bool WritesKeptFile(const cad::Drawing& drawing, DxfVersion version);

// The kept file with the drawing's changes: every piece of the file as it stands (its group
// pairs byte for byte, line ends as line feeds), except that the entities erased since it was
// read are left out, the entities drawn since (and those left of an object partly erased) come
// at the end of the entities section with handles from the file's next free one on, records of
// the layers, linetypes and text style they need are added to their tables, a layer whose colour
// or linetype changed has them changed in its record, and the header's current layer and next
// free handle are the drawing's. Figures drawn since are written as blocks, as Kobaru's own files
// hold them: their definitions at the end of the blocks section (with records in the block table),
// INSERTs among the entities; where the file has no place for them they stay loose entities.
std::string KeptDxfText(const cad::Drawing& drawing, DxfVersion version);

}  // namespace kobaru
