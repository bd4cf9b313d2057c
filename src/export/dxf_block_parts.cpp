/*
 * Writes the DXF groups for figures kept as blocks: block records, BLOCK…ENDBLK definitions, and
 * INSERTs with their ATTRIB sequences. Entities and text bodies go through DxfParts and single
 * groups through DxfOut, both held by reference from the caller. Handles are passed in, not chosen
 * here. A definition uses consecutive handles from firstHandle, first for its entities, then for
 * its hidden definitions. An INSERT uses AttributeHandles(placement) handles from attributeHandle.
 * The caller's numbering must reserve exactly these counts.
 */
#include "export/dxf_block_parts.h"

#include "cad/cad_geometry.h"
#include "export/figure_attributes.h"

namespace kobaru {

void DxfBlockParts::Record(unsigned long long handle, unsigned long long table, std::string_view encodedName,
                           unsigned long long layout) {
  out_.Raw(0, "BLOCK_RECORD");
  out_.Owned(handle, table);
  out_.Subclass("AcDbSymbolTableRecord");
  out_.Subclass("AcDbBlockTableRecord");
  out_.Raw(2, encodedName);
  out_.Hex(340, layout);
}

void DxfBlockParts::Definition(unsigned long long record, unsigned long long begin, unsigned long long end,
                               std::string_view encodedName, const FigureBlock* block, unsigned long long firstHandle) {
  // Flag 2 in group 70 marks a block with attribute definitions. That holds when the block has
  // hidden tags or any entity carries a tag. The tag and scale lists are indexed like entities.
  bool attributes = block != nullptr && !block->hiddenTags.empty();
  for (std::size_t i = 0; block != nullptr && i < block->entities.size(); ++i)
    attributes = attributes || !block->attributeTags[i].empty();
  out_.Raw(0, "BLOCK");
  out_.Owned(begin, record);
  out_.Subclass("AcDbEntity");
  out_.Raw(8, "0");
  out_.Subclass("AcDbBlockBegin");
  out_.Raw(2, encodedName);
  out_.Int(70, attributes ? 2 : 0);
  out_.Point(10, {0, 0});
  // Group 3 repeats the name, and group 1, the xref path, stays empty.
  out_.Raw(3, encodedName);
  out_.Raw(1, "");
  if (block != nullptr) {
    unsigned long long handle = firstHandle;
    for (std::size_t i = 0; i < block->entities.size(); ++i) {
      const cad::Entity& entity = block->entities[i];
      const auto* text = std::get_if<cad::Text>(&entity.shape);
      // Only a text that has a tag becomes an ATTDEF; any other entity is written as it stands,
      // even with a tag.
      if (text != nullptr && !block->attributeTags[i].empty()) {
        Attribute("ATTDEF", handle++, record, entity.layer, block->scales[i], *text, block->attributeTags[i], false);
      } else {
        parts_.Entity(entity, handle++, record, block->scales[i]);
      }
    }
    // The invisible definitions stand on layer 0 with no linetype scale of their own.
    for (const std::string& tag : block->hiddenTags)
      Attribute("ATTDEF", handle++, record, 0, 1, cad::HiddenAttributeText({}, 0, ""), tag, true);
  }
  out_.Raw(0, "ENDBLK");
  out_.Owned(end, record);
  out_.Subclass("AcDbEntity");
  out_.Raw(8, "0");
  out_.Subclass("AcDbBlockEnd");
}

// On layer 0: freezing one of the figure's layers hides that layer's entities, never the whole
// figure, and a host that inserts a file of figures puts them on its own current layer.
void DxfBlockParts::Insert(const cad::Drawing& drawing, const std::vector<double>& entityScales,
                           const cad::Placement& placement, std::string_view blockName, unsigned long long handle,
                           unsigned long long owner, unsigned long long attributeHandle) {
  // Normalised once, so the INSERT's angle and the hidden attributes' angle agree. A zero rotation
  // leaves group 50 out.
  const double rotation = cad::NormalizedDegrees(placement.rotation);
  out_.Raw(0, "INSERT");
  out_.Owned(handle, owner);
  out_.Subclass("AcDbEntity");
  out_.Raw(8, "0");
  out_.Subclass("AcDbBlockReference");
  // Group 66 set to 1 tells a reader that ATTRIBs and a SEQEND follow this INSERT.
  if (!placement.attributes.empty()) out_.Int(66, 1);
  out_.Text(2, blockName);
  out_.Point(10, placement.base);
  if (rotation != 0) out_.Real(50, rotation);
  if (placement.attributes.empty()) return;
  FigureXdata(placement);
  const std::vector<cad::Entity>& entities = drawing.entities();
  for (const cad::PlacementAttribute& attribute : placement.attributes) {
    // A shown attribute names its text by offset from the placement's first entity. One without
    // text gets entities.size(), which lands in the hidden branch below. So does an offset past
    // the end or onto an entity that is not a text.
    const std::size_t entity = attribute.text ? placement.firstEntity + *attribute.text : entities.size();
    const auto* text = entity < entities.size() ? std::get_if<cad::Text>(&entities[entity].shape) : nullptr;
    if (text != nullptr) {
      Attribute("ATTRIB", attributeHandle++, handle, entities[entity].layer, entityScales[entity], *text, attribute.tag,
                false, attribute.value);
    } else {
      Attribute("ATTRIB", attributeHandle++, handle, 0, 1,
                cad::HiddenAttributeText(placement.base, rotation, attribute.value), attribute.tag, true,
                attribute.value);
    }
  }
  out_.Raw(0, "SEQEND");
  // SEQEND takes the handle after the last ATTRIB, which is the extra handle AttributeHandles
  // counts.
  out_.Owned(attributeHandle, handle);
  out_.Subclass("AcDbEntity");
  out_.Raw(8, "0");
}

void DxfBlockParts::Attribute(std::string_view type, unsigned long long handle, unsigned long long owner,
                              std::size_t layer, double scale, const cad::Text& text, const std::string& tag,
                              bool invisible, std::string_view value) {
  const bool definition = type == "ATTDEF";
  parts_.EntityStart(type, handle, owner, layer, scale);
  const int vertical = parts_.TextBody(text, value);
  out_.Subclass(definition ? "AcDbAttributeDefinition" : "AcDbAttribute");
  // Modern files get group 280 of 0 both before the tag and after the flags; R12 files get
  // neither.
  if (out_.modern()) out_.Int(280, 0);
  if (definition) out_.Text(3, tag);
  out_.Text(2, tag);
  out_.Int(70, invisible ? 1 : 0);
  // Group 74 is written only when TextBody reports a vertical alignment; 0 is left out.
  if (vertical != 0) out_.Int(74, vertical);
  if (out_.modern()) out_.Int(280, 0);
}

void DxfBlockParts::FigureXdata(const cad::Placement& placement) {
  // Placements without hidden attributes get no XDATA at all.
  if (!cad::HasHiddenAttributes(placement)) return;
  out_.Raw(1001, cad::kKobaruApplication);
  for (const cad::PlacementAttribute& attribute : placement.attributes) {
    // Shown attributes carry their values in their ATTRIBs. Only hidden ones get a braced list:
    // the tag, then the value's pieces.
    if (attribute.text) continue;
    out_.Raw(1002, "{");
    out_.Text(1000, attribute.tag);
    for (std::string_view piece : cad::XdataPieces(attribute.value)) out_.Text(1000, piece);
    out_.Raw(1002, "}");
  }
}

}  // namespace kobaru
