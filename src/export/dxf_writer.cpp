#include "export/dxf_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "cad/cad_geometry.h"
#include "cad/extents.h"
#include "cad/linetype_scale.h"
#include "cad/text_align.h"
#include "core/ascii_case.h"
#include "export/dxf_block_parts.h"
#include "export/dxf_kept_writer.h"
#include "export/dxf_parts.h"
#include "export/figure_attributes.h"
#include "export/figure_blocks.h"
#include "export/shortest_decimal.h"
#include "export/text_encoding.h"
#include "export/text_style.h"

namespace kobaru {
namespace {

using cad::Drawing;

// Handles of the fixed objects of an R2018 file; the linetypes, layers and entities follow
// from kFirstFreeHandle on.
enum Handle : unsigned {
  kVportTable = 0x1,
  kLtypeTable,
  kLayerTable,
  kStyleTable,
  kViewTable,
  kUcsTable,
  kAppidTable,
  kDimstyleTable,
  kBlockRecordTable,
  kRootDictionary,
  kGroupDictionary,
  kLayoutDictionary,
  kModelLayout,
  kPaperLayout,
  kModelBlockRecord,
  kPaperBlockRecord,
  kModelBlock,
  kModelBlockEnd,
  kPaperBlock,
  kPaperBlockEnd,
  kActiveVport,
  kAcadAppid,
  kStandardDimstyle,
  kStandardStyle,
  kByBlockLtype,
  kByLayerLtype,
  kContinuousLtype,
  kKobaruStyle,
  kFirstFreeHandle,
};

// The model space and the paper space: block record, block begin and end, layout.
struct SpaceBlock {
  unsigned long record, begin, end, layout;
  const char* name;
};
constexpr SpaceBlock kSpaces[] = {
    {kModelBlockRecord, kModelBlock, kModelBlockEnd, kModelLayout, "*Model_Space"},
    {kPaperBlockRecord, kPaperBlock, kPaperBlockEnd, kPaperLayout, "*Paper_Space"},
};

// The handles of a block definition (R2018): its record, begin, end and first entity.
struct BlockHandles {
  unsigned long record = 0, begin = 0, end = 0, firstEntity = 0;
};

// The extents of what the file holds: loose entities as they are, and each INSERT's block
// entities where the INSERT puts them, as a CAD reading the file finds them (a figure's entities
// turned into its block and back may differ from the drawing's in a last digit).
cad::Extents ExtentsAsWritten(const Drawing& drawing, const FigureBlocks& plan) {
  cad::Extents extents;
  for (std::size_t i = 0; i < drawing.entities().size(); ++i) {
    const std::size_t at = plan.atEntity[i];
    if (at == FigureBlocks::kLoose) {
      cad::AddEntityExtents(extents, drawing.entities()[i]);
    } else if (at != FigureBlocks::kInBlock) {
      const cad::Placement& placement = drawing.placements()[at];
      const FigureBlock& block = plan.blocks[plan.blockOfPlacement[at]];
      for (std::size_t k = 0; k < block.entities.size(); ++k) {
        // A label's text is where its attribute shows it, with its own value.
        if (!block.attributeTags[k].empty())
          cad::AddEntityExtents(extents, drawing.entities()[placement.firstEntity + k]);
        else
          cad::AddEntityExtents(extents,
                                {block.entities[k].layer, InsertedCoordinates(block.entities[k].shape, placement)});
      }
    }
  }
  return extents;
}

class DxfWriter {
 public:
  DxfWriter(const Drawing& drawing, DxfVersion version, bool blocks, BlocksCurrentLayer current, std::string& out)
      : d_(drawing), out_(out, version), scales_(cad::EntityLinetypeScales(drawing)) {
    layerZeroCurrent_ = blocks && current == BlocksCurrentLayer::LayerZero;
    if (blocks) plan_ = PlanFigureBlocks(d_, scales_, out_.modern() ? BlockNameRules::Modern : BlockNameRules::R12);
    blocks_ = blocks;
    extents_ = blocks ? ExtentsAsWritten(d_, plan_) : cad::DrawingExtents(d_);
    if (extents_.empty) extents_.Add({0, 0});
    // Readers clip at the header's extents: a margin keeps hairlines and text tops inside.
    const double margin = std::max({extents_.max.x - extents_.min.x, extents_.max.y - extents_.min.y, 1.0}) * 0.025;
    extents_.Add({extents_.min.x - margin, extents_.min.y - margin});
    extents_.Add({extents_.max.x + margin, extents_.max.y + margin});
    // R2018: $LTSCALE 1 and each entity's own scale (group 48), which a host that inserts the
    // file keeps (its header is not inserted) and multiplies by its own LTSCALE.
    ltscale_ = out_.modern() ? 1.0 : R12LinetypeScale();
    for (const cad::Layer& layer : d_.layers()) layerNames_.push_back(out_.Encode(layer.name));
    // Only the layers something stands on, layer 0 (the INSERTs' and hidden attributes' layer),
    // the current one and those set off, frozen or locked go into the table: a host that takes the file in gets no
    // empty layers of ours.
    std::vector<bool> used(d_.layers().size(), false);
    if (const cad::Layer* zero = d_.FindLayer("0")) used.at(static_cast<std::size_t>(zero - d_.layers().data())) = true;
    if (!layerZeroCurrent_) used.at(d_.currentLayer()) = true;
    for (const cad::Entity& entity : d_.entities()) used.at(entity.layer) = true;
    // A layer the user turned off, froze or locked keeps that state in the file, drawn on or not.
    for (std::size_t i = 0; i < used.size(); ++i) {
      const cad::Layer& layer = d_.layers()[i];
      if (layer.off || layer.frozen || layer.locked) used[i] = true;
    }
    for (std::size_t i = 0; i < used.size(); ++i) {
      if (used[i]) writtenLayers_.push_back(i);
    }
  }

  void Write() {
    const unsigned long linetypesStart = kFirstFreeHandle;
    const unsigned long layersStart = linetypesStart + d_.linetypes().size();
    entitiesStart_ = layersStart + writtenLayers_.size();
    unsigned long next = entitiesStart_ + d_.entities().size();
    for (const FigureBlock& block : plan_.blocks) {
      BlockHandles& h = handles_.emplace_back();
      h.record = next++;
      h.begin = next++;
      h.end = next++;
      h.firstEntity = next;
      next += block.entities.size() + block.hiddenTags.size();
    }
    // Each INSERT with attributes: one handle for each ATTRIB and one for its SEQEND.
    attributeHandles_.assign(d_.placements().size(), 0);
    for (std::size_t at : plan_.atEntity) {
      if (at == FigureBlocks::kLoose || at == FigureBlocks::kInBlock || d_.placements()[at].attributes.empty())
        continue;
      attributeHandles_[at] = next;
      next += DxfBlockParts::AttributeHandles(d_.placements()[at]);
      if (kobaruAppid_ == 0 && cad::HasHiddenAttributes(d_.placements()[at])) kobaruAppid_ = next++;
    }
    Header(next);
    if (out_.modern()) {
      Section("CLASSES");
      EndSection();
    }
    Section("TABLES");
    Vports();
    Linetypes(linetypesStart);
    Layers(layersStart);
    Styles();
    EmptyTable("VIEW", kViewTable);
    EmptyTable("UCS", kUcsTable);
    Appids();
    Dimstyles();
    BlockRecords();
    EndSection();
    if (out_.modern() || !plan_.blocks.empty()) Blocks();
    Section("ENTITIES");
    unsigned long handle = entitiesStart_;
    for (std::size_t i = 0; i < d_.entities().size(); ++i) {
      const std::size_t at = plan_.atEntity.empty() ? FigureBlocks::kLoose : plan_.atEntity[i];
      if (at == FigureBlocks::kLoose) {
        parts_.Entity(d_.entities()[i], handle++, kModelBlockRecord, scales_[i]);
      } else if (at != FigureBlocks::kInBlock) {
        blockParts_.Insert(d_, scales_, d_.placements()[at], plan_.blocks[plan_.blockOfPlacement[at]].name, handle++,
                           kModelBlockRecord, attributeHandles_[at]);
      }
    }
    EndSection();
    if (out_.modern()) Objects();
    out_.Raw(0, "EOF");
  }

 private:
  void Section(std::string_view name) {
    out_.Raw(0, "SECTION");
    out_.Raw(2, name);
  }
  void EndSection() { out_.Raw(0, "ENDSEC"); }

  void Header(unsigned long handleSeed) {
    Section("HEADER");
    out_.Raw(9, "$ACADVER");
    out_.Raw(1, out_.modern() ? "AC1032" : "AC1009");
    if (out_.modern()) {
      out_.Raw(9, "$HANDSEED");
      out_.Hex(5, handleSeed);
    }
    out_.Raw(9, "$DWGCODEPAGE");
    out_.Raw(3, out_.modern() ? "ANSI_1252" : "ANSI_932");
    out_.Raw(9, "$INSBASE");
    out_.Point(10, {0, 0});
    out_.Raw(9, "$EXTMIN");
    out_.Point(10, extents_.min);
    out_.Raw(9, "$EXTMAX");
    out_.Point(10, extents_.max);
    out_.Raw(9, "$LTSCALE");
    out_.Real(40, ltscale_);
    // A file of figures made to be inserted has layer 0 current, the layer their INSERTs stand on.
    out_.Raw(9, "$CLAYER");
    out_.Text(8, layerZeroCurrent_ ? std::string("0") : d_.CurrentLayerName());
    out_.Raw(9, "$TEXTSTYLE");
    out_.Raw(7, StyleName());
    if (out_.modern()) {
      out_.Raw(9, "$MEASUREMENT");
      out_.Int(70, 1);
      out_.Raw(9, "$INSUNITS");
      out_.Int(70, 4);
    }
    EndSection();
  }

  void Table(std::string_view name, unsigned long handle, std::size_t count) {
    out_.Raw(0, "TABLE");
    out_.Raw(2, name);
    out_.Owned(handle, 0);
    out_.Subclass("AcDbSymbolTable");
    out_.Int(70, static_cast<long>(count));
  }
  void EndTable() { out_.Raw(0, "ENDTAB"); }
  void EmptyTable(std::string_view name, unsigned long handle) {
    Table(name, handle, 0);
    EndTable();
  }
  // The active viewport, looking at the drawing's extents.
  void Vports() {
    Table("VPORT", kVportTable, 1);
    parts_.Record("VPORT", kActiveVport, kVportTable, "AcDbViewportTableRecord", out_.modern() ? "*Active" : "*ACTIVE");
    out_.Real(10, 0);
    out_.Real(20, 0);
    out_.Real(11, 1);
    out_.Real(21, 1);
    out_.Real(12, (extents_.min.x + extents_.max.x) / 2);
    out_.Real(22, (extents_.min.y + extents_.max.y) / 2);
    out_.Real(40, std::max(extents_.max.y - extents_.min.y, (extents_.max.x - extents_.min.x) / 1.5) * 1.1 + 1);
    out_.Real(41, 1.5);
    EndTable();
  }

  void Linetypes(unsigned long firstHandle) {
    std::size_t count = d_.linetypes().size() + (out_.modern() ? 2 : 0);
    Table("LTYPE", kLtypeTable, count);
    if (out_.modern()) {
      parts_.Linetype(kByBlockLtype, kLtypeTable, "ByBlock", "", {});
      parts_.Linetype(kByLayerLtype, kLtypeTable, "ByLayer", "", {});
    }
    unsigned long handle = firstHandle;
    for (const cad::Linetype& linetype : d_.linetypes()) {
      const std::string_view name = LinetypeName(linetype.name);
      parts_.Linetype(name == "Continuous" ? static_cast<unsigned long>(kContinuousLtype) : handle, kLtypeTable, name,
                      linetype.description, linetype.pattern);
      ++handle;
    }
    EndTable();
  }

  void Layers(unsigned long firstHandle) {
    Table("LAYER", kLayerTable, writtenLayers_.size());
    for (std::size_t k = 0; k < writtenLayers_.size(); ++k) {
      const std::size_t i = writtenLayers_[k];
      const cad::Layer& layer = d_.layers()[i];
      parts_.Layer(firstHandle + k, kLayerTable, i, layer);
    }
    EndTable();
  }

  std::string_view StyleName() const { return out_.modern() ? "Standard" : "STANDARD"; }

  // Two text styles with no fixed height and a font that carries Japanese characters: the
  // standard one, and Kobaru's own, which every text uses. A host that takes the file in keeps
  // its own Standard style (whose font may have no Japanese glyphs), and gets Kobaru's.
  void Styles() {
    Table("STYLE", kStyleTable, 2);
    for (const auto& [handle, name] :
         {std::pair<unsigned long, std::string_view>{kStandardStyle, StyleName()}, {kKobaruStyle, kTextStyle}}) {
      parts_.Style(handle, kStyleTable, name);
    }
    EndTable();
  }

  // ACAD's, and KOBARU's where INSERTs carry its XDATA.
  void Appids() {
    Table("APPID", kAppidTable, kobaruAppid_ != 0 ? 2 : 1);
    parts_.Record("APPID", kAcadAppid, kAppidTable, "AcDbRegAppTableRecord", "ACAD");
    if (kobaruAppid_ != 0)
      parts_.Record("APPID", kobaruAppid_, kAppidTable, "AcDbRegAppTableRecord", cad::kKobaruApplication);
    EndTable();
  }

  void Dimstyles() {
    Table("DIMSTYLE", kDimstyleTable, 1);
    out_.Subclass("AcDbDimStyleTable");
    parts_.Record("DIMSTYLE", kStandardDimstyle, kDimstyleTable, "AcDbDimStyleTableRecord",
                  out_.modern() ? "Standard" : "STANDARD", 105);
    EndTable();
  }

  void BlockRecords() {
    if (!out_.modern()) return;
    Table("BLOCK_RECORD", kBlockRecordTable, 2 + plan_.blocks.size());
    for (const SpaceBlock& space : kSpaces)
      blockParts_.Record(space.record, kBlockRecordTable, space.name, space.layout);
    for (std::size_t b = 0; b < plan_.blocks.size(); ++b)
      blockParts_.Record(handles_[b].record, kBlockRecordTable, out_.Encode(plan_.blocks[b].name), 0);
    EndTable();
  }

  void Blocks() {
    Section("BLOCKS");
    if (out_.modern()) {
      for (const SpaceBlock& space : kSpaces)
        blockParts_.Definition(space.record, space.begin, space.end, space.name, nullptr, 0);
    }
    for (std::size_t b = 0; b < plan_.blocks.size(); ++b) {
      const FigureBlock& block = plan_.blocks[b];
      const BlockHandles& h = handles_[b];
      blockParts_.Definition(h.record, h.begin, h.end, out_.Encode(block.name), &block, h.firstEntity);
    }
    EndSection();
  }

  // R12 has no linetype scale of its own for each entity: the header's is the one most of the
  // figures' entities share.
  // Of scales shared by as many entities, the first in drawing order wins.
  double R12LinetypeScale() const {
    std::unordered_map<double, std::size_t> counts;
    for (double scale : scales_) ++counts[scale];
    double best = 1;
    std::size_t bestCount = 0;
    for (double scale : scales_) {
      const std::size_t count = counts[scale];
      if (count > bestCount) best = scale, bestCount = count;
    }
    return best;
  }

  void Dictionary(unsigned long handle, unsigned long owner,
                  std::initializer_list<std::pair<std::string_view, unsigned long>> entries) {
    out_.Raw(0, "DICTIONARY");
    out_.Owned(handle, owner);
    out_.Subclass("AcDbDictionary");
    out_.Int(281, 1);
    for (const auto& [name, entry] : entries) {
      out_.Raw(3, name);
      out_.Hex(350, entry);
    }
  }

  void Layout(unsigned long handle, std::string_view name, int order, unsigned long blockRecord) {
    out_.Raw(0, "LAYOUT");
    out_.Owned(handle, kLayoutDictionary);
    out_.Subclass("AcDbPlotSettings");
    out_.Raw(1, "");
    out_.Raw(2, "none_device");
    out_.Raw(4, "ISO_A3_(420.00_x_297.00_MM)");
    out_.Raw(6, "");
    for (int code : {40, 41, 42, 43}) out_.Real(code, 7.5);
    out_.Real(44, 420);
    out_.Real(45, 297);
    for (int code : {46, 47, 48, 49, 140, 141}) out_.Real(code, 0);
    out_.Real(142, 1);
    out_.Real(143, 1);
    out_.Int(70, order == 0 ? 1024 : 0);
    out_.Int(72, 1);
    out_.Int(73, 0);
    out_.Int(74, 5);
    out_.Raw(7, "");
    out_.Int(75, 16);
    out_.Int(76, 0);
    out_.Int(77, 2);
    out_.Int(78, 300);
    out_.Real(147, 1);
    out_.Real(148, 0);
    out_.Real(149, 0);
    out_.Subclass("AcDbLayout");
    out_.Raw(1, name);
    out_.Int(70, 1);
    out_.Int(71, order);
    out_.Point(10, {0, 0});
    out_.Point(11, {420, 297});
    out_.Point(12, {0, 0});
    out_.Point(14, extents_.min);
    out_.Point(15, extents_.max);
    out_.Real(146, 0);
    out_.Point(13, {0, 0});
    out_.Point(16, {1, 0});
    out_.Point(17, {0, 1});
    out_.Int(76, 0);
    out_.Hex(330, blockRecord);
  }

  void Objects() {
    Section("OBJECTS");
    Dictionary(kRootDictionary, 0, {{"ACAD_GROUP", kGroupDictionary}, {"ACAD_LAYOUT", kLayoutDictionary}});
    Dictionary(kGroupDictionary, kRootDictionary, {});
    Dictionary(kLayoutDictionary, kRootDictionary, {{"Layout1", kPaperLayout}, {"Model", kModelLayout}});
    Layout(kModelLayout, "Model", 0, kModelBlockRecord);
    Layout(kPaperLayout, "Layout1", 1, kPaperBlockRecord);
    EndSection();
  }

  const Drawing& d_;
  DxfOut out_;
  cad::Extents extents_;
  std::vector<double> scales_;
  double ltscale_ = 1;
  std::vector<std::string> layerNames_;
  std::vector<std::size_t> writtenLayers_;  // the indices of the layers the table holds
  bool blocks_ = false;
  bool layerZeroCurrent_ = false;  // $CLAYER names layer 0, not the drawing's current layer
  FigureBlocks plan_;
  std::vector<BlockHandles> handles_;            // by block of the plan
  std::vector<unsigned long> attributeHandles_;  // by placement: its first ATTRIB's handle
  unsigned long kobaruAppid_ = 0;                // the KOBARU application's record, 0 when none is written
  unsigned long entitiesStart_ = kFirstFreeHandle;
  DxfParts parts_{out_, layerNames_};
  DxfBlockParts blockParts_{out_, parts_};
};

}  // namespace

std::optional<DxfVersion> ParseDxfVersion(std::string_view text) {
  const std::string upper = AsciiUpper(text);
  if (upper == "R2018") return DxfVersion::R2018;
  if (upper == "R12") return DxfVersion::R12;
  return std::nullopt;
}

std::string DxfText(const cad::Drawing& drawing, DxfVersion version, bool blocks, BlocksCurrentLayer current) {
  if (WritesKeptFile(drawing, version)) return KeptDxfText(drawing, version);
  std::string out;
  out.reserve(4096 + drawing.entities().size() * 200);
  DxfWriter(drawing, version, blocks, current, out).Write();
  return out;
}

}  // namespace kobaru
