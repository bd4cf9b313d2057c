#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "cad/drawing.h"

namespace kobaru {

// The two DXF flavours: R2018 (AC1032, UTF-8, the default) and R12 (AC1009, Shift-JIS text with
// $DWGCODEPAGE ANSI_932) for old CADs.
enum class DxfVersion { R2018, R12 };

// "R2018" or "R12" (case-insensitive) to a version.
std::optional<DxfVersion> ParseDxfVersion(std::string_view text);

// The drawing as a DXF file: header ($INSUNITS = 4, millimetres, in R2018; $LTSCALE; extents
// with a margin), linetype, layer and text style tables with every layer and linetype of the
// drawing, and its entities. R2018 has $LTSCALE 1 and gives each entity the linetype scale of its
// figure (group 48, blocks included), which a CAD keeps when it inserts the file and multiplies
// by its own LTSCALE; R12, which has no scale for each entity, has the one most entities share
// in its header. With `blocks`, each figure placement is one block definition (its
// entities on their own layers, in the block's coordinates) inserted at its base point with its
// rotation, on layer 0, which is current in such a file; one definition serves every placement
// of the same name and content. Throws UnencodableText when R12's Shift-JIS cannot carry a
// character exactly.
// Which layer such a file names current ($CLAYER): layer 0, where its INSERTs stand, for a file
// made to be inserted into a host; the drawing's own current layer for a drawing saved to be
// opened again (the sheet's), which a file of loose entities always names.
enum class BlocksCurrentLayer { LayerZero, Drawings };
std::string DxfText(const cad::Drawing& drawing, DxfVersion version = DxfVersion::R2018, bool blocks = false,
                    BlocksCurrentLayer current = BlocksCurrentLayer::LayerZero);

}  // namespace kobaru
