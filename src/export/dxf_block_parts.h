#pragma once
// The DXF writers' figure pieces: a block's record and definition, and the INSERT of a placement
// with its attributes, written by Kobaru's writer and by the writer of a kept file alike.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cad/drawing.h"
#include "export/dxf_out.h"
#include "export/dxf_parts.h"
#include "export/figure_blocks.h"

namespace kobaru {

class DxfBlockParts {
 public:
  DxfBlockParts(DxfOut& out, DxfParts& parts) : out_(out), parts_(parts) {}

  // A block's record in the BLOCK_RECORD table (R2018), naming its layout (0 for a block).
  void Record(unsigned long long handle, unsigned long long table, std::string_view encodedName,
              unsigned long long layout);

  // A block's begin, its entities (a label's text as its attribute definition, then the
  // invisible definitions) and its end; `block` null for a space's empty block.
  void Definition(unsigned long long record, unsigned long long begin, unsigned long long end,
                  std::string_view encodedName, const FigureBlock* block, unsigned long long firstHandle);

  // How many handles a placement's INSERT takes after its own: one for each attribute and one
  // for their SEQEND, none without attributes.
  static std::size_t AttributeHandles(const cad::Placement& placement) {
    return placement.attributes.empty() ? 0 : placement.attributes.size() + 1;
  }

  // The INSERT of a placement of block `blockName` on layer 0, owned by `owner`: its attributes
  // (a label's text where the figure shows it, the invisible ones at the base point) from
  // `attributeHandle` on, the figure's names as XDATA of the KOBARU application.
  void Insert(const cad::Drawing& drawing, const std::vector<double>& entityScales, const cad::Placement& placement,
              std::string_view blockName, unsigned long long handle, unsigned long long owner,
              unsigned long long attributeHandle);

 private:
  // An attribute definition (ATTDEF, its value empty: the INSERTs carry theirs) or an attribute
  // (ATTRIB) of a text, with its tag, invisible or not.
  void Attribute(std::string_view type, unsigned long long handle, unsigned long long owner, std::size_t layer,
                 double scale, const cad::Text& text, const std::string& tag, bool invisible,
                 std::string_view value = {});
  // The figure's names under KOBARU: each invisible attribute's tag and value, the value in
  // pieces that keep within the 255 bytes of an XDATA string.
  void FigureXdata(const cad::Placement& placement);

  DxfOut& out_;
  DxfParts& parts_;
};

}  // namespace kobaru
