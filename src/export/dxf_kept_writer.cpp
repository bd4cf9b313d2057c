#include "export/dxf_kept_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "cad/linetype_scale.h"
#include "core/ascii_case.h"
#include "export/dxf_block_parts.h"
#include "export/dxf_parts.h"
#include "export/dxf_reader_groups.h"
#include "export/figure_attributes.h"
#include "export/figure_blocks.h"

namespace kobaru {
namespace {

using cad::KeptFile;
using cad::KeptPiece;
using cad::KeptPieceKind;
using cad::KeptTable;

// The group pairs of a piece of the file's text: each code line and value line.
class PiecePairs {
 public:
  explicit PiecePairs(std::string_view text) : text_(text) {}
  // The next pair: the code (trimmed) and the value (less a carriage return); false at the end.
  bool Next(int& code, std::string_view& value) {
    std::string_view codeLine;
    if (!Line(codeLine) || !Line(value)) return false;
    while (!codeLine.empty() && (codeLine.front() == ' ' || codeLine.front() == '\t')) codeLine.remove_prefix(1);
    while (!codeLine.empty() && (codeLine.back() == ' ' || codeLine.back() == '\t')) codeLine.remove_suffix(1);
    code = 0;
    std::from_chars(codeLine.data(), codeLine.data() + codeLine.size(), code);
    return true;
  }

 private:
  bool Line(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    std::size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) end = text_.size();
    line = dxf_read::WithoutLineEnd(text_.substr(pos_, end - pos_));
    pos_ = end + 1;
    return true;
  }
  std::string_view text_;
  std::size_t pos_ = 0;
};

class KeptWriter {
 public:
  KeptWriter(const cad::Drawing& drawing, DxfVersion version, std::string& out)
      : d_(drawing), k_(*drawing.kept()), text_(out), out_(out, version), scales_(cad::EntityLinetypeScales(drawing)) {
    out_.SetUpperCaseHandles(true);
    for (const cad::Layer& layer : d_.layers()) layerNames_.push_back(out_.Encode(layer.name));
    // An object of the file is written back while all the entities it gave are there; the
    // others, and the entities drawn since, are written anew.
    std::vector<std::size_t> present(k_.pieces.size() + 1, 0);
    for (const cad::Entity& entity : d_.entities()) {
      if (entity.source != 0 && entity.source <= k_.pieces.size()) ++present[entity.source];
    }
    whole_.assign(k_.pieces.size(), false);
    for (std::size_t i = 0; i < k_.pieces.size(); ++i) whole_[i] = present[i + 1] == k_.pieces[i].count;
    FindPlaces();
    if (entitiesEnd_ != kNone) PlanFigures();
    const bool texts = ChooseAnew();
    if (Place(KeptTable::Layer).end != kNone) {
      for (std::size_t i = 0; i < d_.layers().size(); ++i) {
        if (i >= k_.layers.size() || !k_.layers[i].recorded) newLayers_.push_back(i);
      }
    }
    addStyle_ = texts && !k_.hasKobaruStyle && Place(KeptTable::Style).end != kNone;
    NumberHandles();
  }

  void Write() {
    for (std::size_t i = 0; i < k_.pieces.size(); ++i) {
      const KeptPiece& piece = k_.pieces[i];
      const std::string_view raw = std::string_view(k_.text).substr(piece.begin, piece.end - piece.begin);
      switch (piece.kind) {
        case KeptPieceKind::Verbatim: Copy(raw); break;
        case KeptPieceKind::HandleSeed:
          if (out_.modern() && added_ > 0)
            out_.Hex(5, next_ + added_);
          else
            Copy(raw);
          break;
        case KeptPieceKind::CurrentLayer: out_.Text(8, d_.CurrentLayerName()); break;
        case KeptPieceKind::LayerRecord: LayerRecord(piece, raw); break;
        case KeptPieceKind::TableHead:
          if (i == Place(piece.table).head)
            TableHead(piece, raw);
          else
            Copy(raw);
          break;
        case KeptPieceKind::TableEnd:
          if (i == Place(piece.table).end) NewRecords(piece.table);
          Copy(raw);
          break;
        case KeptPieceKind::Entity:
          if (whole_[i]) Copy(raw);
          break;
        case KeptPieceKind::EntitiesEnd:
          if (i == entitiesEnd_) NewEntities();
          Copy(raw);
          break;
        case KeptPieceKind::BlocksEnd:
          if (i == blocksEnd_) NewBlocks();
          Copy(raw);
          break;
      }
    }
  }

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  static constexpr std::size_t kInBlock = static_cast<std::size_t>(-2);

  // Where a table's added records go: before its end, its count raised at the head that opened
  // it. A damaged file can hold a table twice, or one that never ends, and two entities sections:
  // what a save adds goes once, to the first place that can take it (none when there is none),
  // so that each handle is written once and the header's next handle counts only what was.
  struct TablePlace {
    std::size_t head = kNone, end = kNone;
  };

  // What is written anew in the entities section: a loose entity, or the INSERT of a placement
  // (at its first entity).
  struct Anew {
    std::size_t entity = 0;
    std::size_t placement = kNone;
  };

  // The handles of a block defined anew: its record (R2018), begin, end and first entity.
  struct BlockHandles {
    unsigned long long record = 0, begin = 0, end = 0, firstEntity = 0;
  };

  void FindPlaces() {
    std::array<std::size_t, cad::kKeptTableKinds> open{};
    open.fill(kNone);
    for (std::size_t i = 0; i < k_.pieces.size(); ++i) {
      const KeptPiece& piece = k_.pieces[i];
      const auto t = static_cast<std::size_t>(piece.table);
      if (piece.kind == KeptPieceKind::TableHead) open[t] = i;
      if (piece.kind == KeptPieceKind::TableEnd && places_[t].end == kNone && open[t] != kNone)
        places_[t] = {open[t], i};
      if (piece.kind == KeptPieceKind::EntitiesEnd && entitiesEnd_ == kNone) entitiesEnd_ = i;
      if (piece.kind == KeptPieceKind::BlocksEnd && blocksEnd_ == kNone) blocksEnd_ = i;
    }
  }
  const TablePlace& Place(KeptTable table) const { return places_[static_cast<std::size_t>(table)]; }

  // Whether entity `i` is written back with the piece of the file it came from.
  bool Kept(std::size_t i) const {
    const std::uint32_t source = d_.entities()[i].source;
    return source != 0 && source <= k_.pieces.size() && whole_[source - 1];
  }

  // Figures drawn since the file was read (and figures of the file moved or turned) are written
  // as blocks, as Kobaru's own files hold them: an INSERT in the entities section and the block's
  // definition at the end of the blocks section (its record in the block table of an R2018 file),
  // where the file has those places. A block the file defines already (a figure of the file moved)
  // is inserted under its name; a new block whose name the file holds for another is named anew.
  // A figure whose names need the KOBARU application where the file cannot take its record stays loose.
  void PlanFigures() {
    if (blocksEnd_ == kNone || (out_.modern() && Place(KeptTable::BlockRecord).end == kNone)) return;
    bool anyAnew = false;
    for (const cad::Placement& placement : d_.placements()) {
      anyAnew = anyAnew || (placement.entityCount > 0 && placement.firstEntity < d_.entities().size() &&
                            !Kept(placement.firstEntity));
    }
    if (!anyAnew) return;
    plan_ = PlanFigureBlocks(d_, scales_, out_.modern() ? BlockNameRules::Modern : BlockNameRules::R12);
    const std::vector<bool> inserted = MarkInserts();
    const std::vector<bool> asRead = BlocksReadFromTheFile();
    names_.resize(plan_.blocks.size());
    for (std::size_t b = 0; b < plan_.blocks.size(); ++b) {
      names_[b] = plan_.blocks[b].name;
      if (!inserted[b]) continue;
      const bool inFile = FileDefines(names_[b]);
      if (inFile && asRead[b]) continue;  // the file's own definition
      if (inFile) names_[b] = FreeName(names_[b]);
      newBlocks_.push_back(b);
    }
  }

  // Marks the entities of each figure written anew as its INSERT (at its first entity) and
  // inside its block; gives, by block of the plan, whether an INSERT anew uses it.
  std::vector<bool> MarkInserts() {
    const bool applicationPlace = k_.hasKobaruApplication || Place(KeptTable::Application).end != kNone;
    std::vector<bool> inserted(plan_.blocks.size(), false);
    insertAt_.assign(d_.entities().size(), kNone);
    for (std::size_t i = 0; i < d_.entities().size(); ++i) {
      const std::size_t p = plan_.atEntity[i];
      if (p == FigureBlocks::kLoose || p == FigureBlocks::kInBlock || Kept(i)) continue;
      const cad::Placement& placement = d_.placements()[p];
      const bool hidden = cad::HasHiddenAttributes(placement);
      if (hidden && !applicationPlace) continue;
      insertAt_[i] = p;
      std::fill(insertAt_.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                insertAt_.begin() + static_cast<std::ptrdiff_t>(i + placement.entityCount), kInBlock);
      inserted[plan_.blockOfPlacement[p]] = true;
      addApplication_ = addApplication_ || (hidden && !k_.hasKobaruApplication);
    }
    return inserted;
  }

  // By block of the plan: one of its placements was read from the file, so the file defines it.
  std::vector<bool> BlocksReadFromTheFile() const {
    std::vector<bool> asRead(plan_.blocks.size(), false);
    for (std::size_t p = 0; p < d_.placements().size(); ++p) {
      const cad::Placement& placement = d_.placements()[p];
      const bool planned = placement.entityCount > 0 && placement.firstEntity < plan_.atEntity.size() &&
                           plan_.atEntity[placement.firstEntity] == p;
      if (planned && placement.blockShapes != nullptr) asRead[plan_.blockOfPlacement[p]] = true;
    }
    return asRead;
  }

  // What the entities section gets anew, in drawing order: each entity not written back with its
  // piece, a figure's as its INSERT. Returns whether any of it (or a new block) holds a text,
  // which stands in Kobaru's text style.
  bool ChooseAnew() {
    bool texts = false;
    for (std::size_t i = 0; i < d_.entities().size() && entitiesEnd_ != kNone; ++i) {
      const std::size_t at = insertAt_.empty() ? kNone : insertAt_[i];
      if (Kept(i) || at == kInBlock) continue;
      anew_.push_back({i, at});
      texts = texts || (at == kNone && std::holds_alternative<cad::Text>(d_.entities()[i].shape));
    }
    for (const std::size_t b : newBlocks_) {
      const FigureBlock& block = plan_.blocks[b];
      texts = texts || !block.hiddenTags.empty() ||
              std::any_of(block.entities.begin(), block.entities.end(),
                          [](const cad::Entity& entity) { return std::holds_alternative<cad::Text>(entity.shape); });
    }
    return texts;
  }

  bool FileDefines(std::string_view name) const {
    const std::string upper = AsciiUpper(name);
    return std::find(k_.blockNames.begin(), k_.blockNames.end(), upper) != k_.blockNames.end();
  }

  // The first of NAME_2, NAME_3 … that neither the file nor another block of the plan holds.
  std::string FreeName(const std::string& base) const {
    for (int number = 2;; ++number) {
      std::string name = base + "_" + std::to_string(number);
      const std::string upper = AsciiUpper(name);
      bool taken = FileDefines(name);
      for (const FigureBlock& block : plan_.blocks) taken = taken || AsciiUpper(block.name) == upper;
      if (!taken) return name;
    }
  }

  // Handles for what is written anew, from the file's next free one on: the records of layers,
  // linetypes, the text style and the KOBARU application, then each new block (its record in an
  // R2018 file, begin, end, entities), the entities and INSERTs, each INSERT's attributes.
  void NumberHandles() {
    next_ = k_.handseed != 0 ? k_.handseed : LargestHandle() + 1;
    unsigned long long handle = next_ + newLayers_.size() + NewRecordCount(KeptTable::Linetype) + (addStyle_ ? 1 : 0);
    if (addApplication_) applicationHandle_ = handle++;
    for (const std::size_t b : newBlocks_) {
      BlockHandles& h = blockHandles_.emplace_back();
      h.record = handle++;
      h.begin = handle++;
      h.end = handle++;
      h.firstEntity = handle;
      handle += plan_.blocks[b].entities.size() + plan_.blocks[b].hiddenTags.size();
    }
    firstEntity_ = handle;
    handle += anew_.size();
    attributeHandles_.assign(d_.placements().size(), 0);
    for (const Anew& anew : anew_) {
      if (anew.placement == kNone) continue;
      attributeHandles_[anew.placement] = handle;
      handle += DxfBlockParts::AttributeHandles(d_.placements()[anew.placement]);
    }
    added_ = handle - next_;
  }

  // The largest handle the file names (for a file without $HANDSEED).
  unsigned long long LargestHandle() const {
    PiecePairs pairs(k_.text);
    int code = 0;
    std::string_view value;
    unsigned long long largest = 0;
    while (pairs.Next(code, value)) {
      if (code == 5 || code == 105) largest = std::max(largest, dxf_read::HandleValue(value));
    }
    return largest;
  }

  // Text of the file as it stands, its line ends as line feeds.
  void Copy(std::string_view raw) {
    for (std::size_t from = 0; from < raw.size();) {
      std::size_t end = raw.find('\n', from);
      if (end == std::string_view::npos) end = raw.size();
      const std::string_view line = dxf_read::WithoutLineEnd(raw.substr(from, end - from));
      text_.append(line);
      text_.push_back('\n');
      from = end + 1;
    }
  }

  // A record's flags (group 70) as the file holds them; 0 where it has none that read.
  static long RecordFlags(std::string_view raw) {
    PiecePairs pairs(raw);
    int code = 0;
    std::string_view value;
    while (pairs.Next(code, value)) {
      if (code != 70) continue;
      while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
      long flags = 0;
      return std::from_chars(value.data(), value.data() + value.size(), flags).ec == std::errc() ? flags : 0;
    }
    return 0;
  }

  // A layer's record as the file holds it, its colour (negative for a layer turned off), flags
  // (frozen, locked; the file's other bits kept) and linetype as the drawing's layer has them.
  void LayerRecord(const KeptPiece& piece, std::string_view raw) {
    const cad::Layer& layer = d_.layers().at(piece.index);
    const cad::KeptLayer& was = k_.layers.at(piece.index);
    const bool sameLinetype = AsciiUpper(was.linetype) == AsciiUpper(layer.linetype);
    const long wasFlags = RecordFlags(raw);
    const bool sameStates =
        was.off == layer.off && ((wasFlags & 1) != 0) == layer.frozen && ((wasFlags & 4) != 0) == layer.locked;
    if (was.color == layer.color && sameLinetype && sameStates) {
      Copy(raw);
      return;
    }
    PiecePairs pairs(raw);
    int code = 0;
    std::string_view value;
    bool color = false, linetype = false;
    while (pairs.Next(code, value)) {
      if (code == 62) {
        out_.Int(62, LayerRecordColor(layer));
        color = true;
      } else if (code == 6 && !sameLinetype) {
        out_.Text(6, LinetypeName(layer.linetype));
        linetype = true;
      } else if (code == 70 && !sameStates) {
        out_.Int(70, LayerRecordFlags(layer, wasFlags));
      } else {
        out_.Raw(code, value);
      }
    }
    if (!color) out_.Int(62, LayerRecordColor(layer));
    if (!linetype && !sameLinetype) out_.Text(6, LinetypeName(layer.linetype));
  }

  std::size_t NewRecordCount(KeptTable table) const {
    switch (table) {
      case KeptTable::Layer: return newLayers_.size();
      case KeptTable::Linetype:
        if (Place(KeptTable::Linetype).end == kNone) return 0;
        return d_.linetypes().size() - std::min(d_.linetypes().size(), k_.linetypeCount);
      case KeptTable::Style: return addStyle_ ? 1 : 0;
      case KeptTable::Application: return addApplication_ ? 1 : 0;
      case KeptTable::BlockRecord: return out_.modern() ? newBlocks_.size() : 0;
      case KeptTable::Other: return 0;
    }
    return 0;
  }

  // A table's head, its count raised by the records added; its handle owns them.
  void TableHead(const KeptPiece& piece, std::string_view raw) {
    const std::size_t added = NewRecordCount(piece.table);
    PiecePairs pairs(raw);
    int code = 0;
    std::string_view value;
    tableHandle_ = 0;
    while (pairs.Next(code, value)) {
      if (code == 5) tableHandle_ = dxf_read::HandleValue(value);
      long count = 0;
      if (code == 70 && added > 0 &&
          std::from_chars(value.data(), value.data() + value.size(), count).ec == std::errc()) {
        out_.Int(70, count + static_cast<long>(added));
      } else {
        out_.Raw(code, value);
      }
    }
  }

  void NewRecords(KeptTable table) {
    // Handles in the order NumberHandles gives them: layers, linetypes, the style, the application.
    unsigned long long handle = next_;
    if (table == KeptTable::Layer) {
      for (const std::size_t i : newLayers_) parts_.Layer(handle++, tableHandle_, i, d_.layers()[i]);
    }
    handle = next_ + newLayers_.size();
    if (table == KeptTable::Linetype) {
      for (std::size_t i = k_.linetypeCount; i < d_.linetypes().size(); ++i) {
        const cad::Linetype& linetype = d_.linetypes()[i];
        parts_.Linetype(handle++, tableHandle_, LinetypeName(linetype.name), linetype.description, linetype.pattern);
      }
    }
    handle = next_ + newLayers_.size() + NewRecordCount(KeptTable::Linetype);
    if (table == KeptTable::Style && addStyle_) parts_.Style(handle, tableHandle_, kTextStyle);
    if (table == KeptTable::Application && addApplication_)
      parts_.Record("APPID", applicationHandle_, tableHandle_, "AcDbRegAppTableRecord", cad::kKobaruApplication);
    if (table == KeptTable::BlockRecord && out_.modern()) {
      for (std::size_t n = 0; n < newBlocks_.size(); ++n)
        blockParts_.Record(blockHandles_[n].record, tableHandle_, out_.Encode(names_[newBlocks_[n]]), 0);
    }
  }

  void NewBlocks() {
    for (std::size_t n = 0; n < newBlocks_.size(); ++n) {
      const BlockHandles& h = blockHandles_[n];
      const std::size_t b = newBlocks_[n];
      blockParts_.Definition(h.record, h.begin, h.end, out_.Encode(names_[b]), &plan_.blocks[b], h.firstEntity);
    }
  }

  void NewEntities() {
    unsigned long long handle = firstEntity_;
    const unsigned long long owner = dxf_read::HandleValue(k_.modelSpaceOwner);
    for (const Anew& anew : anew_) {
      if (anew.placement == kNone) {
        parts_.Entity(d_.entities()[anew.entity], handle++, owner, scales_[anew.entity]);
      } else {
        const cad::Placement& placement = d_.placements()[anew.placement];
        blockParts_.Insert(d_, scales_, placement, names_[plan_.blockOfPlacement[anew.placement]], handle++, owner,
                           attributeHandles_[anew.placement]);
      }
    }
  }

  const cad::Drawing& d_;
  const KeptFile& k_;
  std::string& text_;
  DxfOut out_;
  std::vector<double> scales_;
  std::vector<std::string> layerNames_;
  DxfParts parts_{out_, layerNames_};
  DxfBlockParts blockParts_{out_, parts_};
  std::vector<bool> whole_;             // by piece: all its entities are there
  std::vector<Anew> anew_;              // what the entities section gets anew, in drawing order
  std::vector<std::size_t> newLayers_;  // the layers the file has no record of
  bool addStyle_ = false;
  bool addApplication_ = false;             // the application table gets KOBARU's record
  FigureBlocks plan_;                       // the figures' blocks, when any is written as one
  std::vector<std::size_t> insertAt_;       // by entity: the placement whose INSERT it is written as, kInBlock, kNone
  std::vector<std::string> names_;          // by block of the plan: the name it is written under
  std::vector<std::size_t> newBlocks_;      // the blocks of the plan defined anew
  std::vector<BlockHandles> blockHandles_;  // by new block
  std::vector<unsigned long long> attributeHandles_;       // by placement: its first ATTRIB's handle
  std::array<TablePlace, cad::kKeptTableKinds> places_{};  // by KeptTable
  std::size_t entitiesEnd_ = kNone;                        // the piece before which the entities drawn since go
  std::size_t blocksEnd_ = kNone;                          // the piece before which the blocks defined anew go
  unsigned long long next_ = 1;                            // the first handle of what is written anew
  unsigned long long added_ = 0;                           // how many handles what is written anew takes
  unsigned long long applicationHandle_ = 0;
  unsigned long long firstEntity_ = 0;  // the handle of the first entity written anew
  unsigned long long tableHandle_ = 0;  // the handle of the table at hand
};

}  // namespace

bool WritesKeptFile(const cad::Drawing& drawing, DxfVersion version) {
  if (!drawing.kept()) return false;
  const std::string& release = drawing.kept()->release;
  return release == (version == DxfVersion::R12 ? "AC1009" : "AC1032");
}

std::string KeptDxfText(const cad::Drawing& drawing, DxfVersion version) {
  std::string out;
  out.reserve(drawing.kept()->text.size() + 4096);
  KeptWriter(drawing, version, out).Write();
  return out;
}

}  // namespace kobaru
