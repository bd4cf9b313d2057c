#include "export/dxf_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "cad/cad_geometry.h"
#include "core/ascii_case.h"
#include "core/utf8.h"
#include "export/dxf_binary.h"
#include "export/dxf_reader_blocks.h"
#include "export/dxf_reader_entities.h"
#include "export/dxf_reader_groups.h"
#include "export/dxf_reader_kept.h"
#include "export/figure_attributes.h"
#include "export/text_style.h"

namespace kobaru {
namespace {

using cad::KeptPieceKind;
using cad::KeptTable;
using dxf_read::BlockDefinition;
using dxf_read::EntityRead;
using dxf_read::Group;
using dxf_read::InsertRead;
using dxf_read::LineText;
using dxf_read::Refused;
using dxf_read::TextValue;

bool IsContinuous(std::string_view name) { return AsciiUpper(name) == "CONTINUOUS"; }

// Why an entity was left out: the sheet does not hold its kind, or an INSERT it cannot put down.
constexpr std::string_view kUnknownKind = "この図面シートでは扱えない図形";
constexpr std::string_view kUndefinedBlock = "定義のないブロックの挿入";
constexpr std::string_view kUnevenInsert = "縦横の尺度が違うか、配列の挿入";
constexpr std::string_view kSelfContaining = "自分自身を含むブロックの挿入";
constexpr std::string_view kTooMany = "展開すると図形が多すぎるブロックの挿入";
constexpr std::string_view kShownOnly = "表示のみ。図面シートでは編集できない図形";
constexpr std::string_view kBeyondNumbers = "挿入すると座標が扱える数の範囲を超える図形";
// Blocks within blocks multiply: no more entities than this are put down from blocks.
constexpr std::size_t kMostFromBlocks = 4'000'000;
// Blocks within blocks are put down to this depth (far beyond any drawing's need).
constexpr std::size_t kDeepestNesting = 100;

// The drawing scale of a figure placement whose entities have the linetype scale `scale` (a
// tenth of the figure's scale, cad::EntityLinetypeScales): the double that gives it back exactly.
double FigureScaleOf(double scale) {
  const double estimate = scale * 10;
  double below = estimate, above = estimate;
  for (int i = 0; i < 4; ++i) {
    if (below / 10 == scale) return below;
    if (above / 10 == scale) return above;
    below = std::nextafter(below, 0.0);
    above = std::nextafter(above, std::numeric_limits<double>::infinity());
  }
  return estimate;
}

class Reader {
 public:
  // `keepEntities`: the entities' pieces of the file are marked from the first, whether or not the
  // file shows itself another CAD's before its entities.
  Reader(std::string_view text, DxfReadResult& result, bool keepEntities)
      : text_(text), stream_(text), result_(result), keepEntities_(keepEntities) {
    // Room for the entities a file of this size may hold (a LINE takes some 150 bytes), so that
    // a large drawing's entities are not moved to larger memory again and again as they come.
    const std::size_t likelyEntities = std::min<std::size_t>(text.size() / 128, std::size_t{1} << 20);
    drawing_.ReserveEntities(likelyEntities);
    looseScales_.reserve(likelyEntities);
  }

  // The file proved another CAD's only after some of its entities were read without their pieces:
  // it is to be read again with them.
  bool missedPieces() const { return missedPieces_; }

  void Read() {
    Advance();
    if (atEnd_ || current_.code != 0 || current_.value != "SECTION") {
      throw Refused{"DXF ファイルではありません（先頭が SECTION ではありません）。"};
    }
    bool ended = false;
    while (!atEnd_ && !ended) {
      const Group g = current_;
      if (g.code == 0 && g.value == "EOF") {
        ended = true;
      } else if (g.code == 0 && g.value == "SECTION") {
        Section(g.line);
      } else {
        throw Refused{LineText(g.line) + ": セクションの外に「" + std::string(g.value.substr(0, 40)) +
                      "」があります。"};
      }
    }
    if (!ended) throw Refused{"ファイルが途中で切れています（終わりの EOF がありません）。"};
    if (!sawEntities_) throw Refused{"ENTITIES セクションがありません。"};
    if (!clayerRaw_.empty()) drawing_.SetCurrentLayer(drawing_.LayerIndex(TextValue(clayerRaw_, result_.version)));
    KeepLinetypeScales();
    KeepFile();
    for (const auto& [what, count] : skipped_) {
      result_.skipped.push_back(what.first + " " + std::to_string(count) + " 個（" + what.second + "）");
    }
    result_.drawing = std::move(drawing_);
  }

 private:
  // The file's groups are read one at a time: `current_` is the group at hand (none at the end),
  // which starts at `currentStart_` in the text.
  void Advance() {
    currentStart_ = stream_.position();
    atEnd_ = !stream_.Next(current_);
  }
  bool AtEndOfSection() const { return atEnd_ || (current_.code == 0 && current_.value == "ENDSEC"); }

  using ObjectReader = void (Reader::*)(std::size_t, std::size_t);

  void Section(std::size_t line) {
    Advance();
    if (atEnd_ || current_.code != 2) throw Refused{LineText(line) + ": SECTION に名前がありません。"};
    const std::string_view name = current_.value;
    Advance();
    // Each section reads its objects up to its ENDSEC.
    const ObjectReader object = SectionObjects(name);
    // Each object's groups, its 0 group and those up to the next 0 group, are gathered in
    // `object_` and handed on.
    while (!AtEndOfSection()) {
      if (object == nullptr || current_.code != 0) {
        Advance();
        continue;
      }
      object_.clear();
      objectBegin_ = currentStart_;
      do {
        object_.push_back(current_);
        Advance();
      } while (!atEnd_ && current_.code != 0);
      objectEnd_ = currentStart_;
      (this->*object)(0, object_.size());
    }
    SectionObjectsEnd(object);
    if (atEnd_) {
      throw Refused{"ファイルが途中で切れています（" +
                    (defining_ != nullptr ? BlockNotEnded() : LineText(line) + "からのセクションが終わっていません") +
                    "）。"};
    }
    if (defining_ != nullptr)
      throw Refused{LineText(current_.line) + ": " + BlockNotEnded() + "、セクションが終わっています。"};
    Advance();  // ENDSEC
  }

  // What reads a section's objects (none for the header, read as it stands, and for sections
  // Kobaru does not read).
  ObjectReader SectionObjects(std::string_view name) {
    if (name == "HEADER") {
      Header();
      return nullptr;
    }
    if (name == "TABLES") return &Reader::TableObject;
    if (name == "BLOCKS") return &Reader::BlockObject;
    if (name == "ENTITIES") {
      sawEntities_ = true;
      // Kobaru's own files are read without marking each entity's piece (which a file as large as
      // a building's costs a tenth more time); a file known to be another CAD's by now is marked.
      keepEntities_ = keepEntities_ || foreign_;
      unmarkedEntities_ = unmarkedEntities_ || !keepEntities_;
      return &Reader::TopEntity;
    }
    if (name == "OBJECTS") return &Reader::OtherObject;
    if (name != "CLASSES" || (!AtEndOfSection() && current_.code == 0))
      foreign_ = true;  // a section Kobaru does not write, or classes
    return nullptr;
  }

  // A section's end: what its last objects left open is ended, and where a save adds entities or
  // block definitions is marked.
  void SectionObjectsEnd(ObjectReader object) {
    if (object == &Reader::TopEntity) {
      EndPendingInsert();
      EndPendingPolyline();
      if (keepEntities_) kept_.Mark(KeptPieceKind::EntitiesEnd, currentStart_, currentStart_);
    }
    if (object == &Reader::BlockObject) {
      kept_.Mark(KeptPieceKind::BlocksEnd, currentStart_, currentStart_);
      if (pendingPolyline_) EndBlockPolyline();
    }
  }

  void Header() {
    std::string_view variable;
    for (; !AtEndOfSection(); Advance()) {
      const Group& g = current_;
      if (g.code == 9) {
        variable = g.value;
        foreign_ = foreign_ || !dxf_read::WriterWritesVariable(variable);
      } else if (variable == "$ACADVER" && g.code == 1) {
        Version(g.value);
      } else if (variable == "$CLAYER" && g.code == 8) {
        clayerRaw_ = std::string(g.value);
        kept_.Mark(KeptPieceKind::CurrentLayer, currentStart_, stream_.position());
      } else if (variable == "$HANDSEED" && g.code == 5) {
        kept_.file().handseed = dxf_read::HandleValue(g.value);
        kept_.Mark(KeptPieceKind::HandleSeed, currentStart_, stream_.position());
      } else if (variable == "$LTSCALE" && g.code == 40) {
        ltscale_ = dxf_read::Real(g);
      }
    }
  }

  void Version(std::string_view release) {
    kept_.file().release = std::string(release);
    if (release == "AC1009") {
      result_.version = DxfVersion::R12;
    } else if (release == "AC1032") {
      result_.version = DxfVersion::R2018;
    } else {
      // Other releases share the entities read here; their texts are taken as UTF-8 from
      // AC1021 (2007) on, else in the Japanese code page.
      result_.version = release >= "AC1021" ? DxfVersion::R2018 : DxfVersion::R12;
      result_.skipped.push_back("版 " + std::string(release) +
                                " の DXF（Kobaru の書く R2018・R12 以外）として読みました");
    }
  }

  void TableObject(std::size_t b, std::size_t e) {
    const std::string_view type = object_[b].value;
    std::string_view name, handle;
    for (std::size_t k = b + 1; k < e; ++k) {
      if (object_[k].code == 2 && name.empty()) name = object_[k].value;
      if (object_[k].code == 5 && handle.empty()) handle = object_[k].value;
    }
    if (type == "TABLE") {
      table_ = dxf_read::KeptTableNamed(name);
      tableName_ = name;
      kept_.Mark(KeptPieceKind::TableHead, objectBegin_, objectEnd_, 0, table_);
      return;
    }
    if (type == "ENDTAB") {
      kept_.Mark(KeptPieceKind::TableEnd, objectBegin_, objectEnd_, 0, table_);
      return;
    }
    TableRecord(b, e, name, handle);
  }

  // A record of a table: the linetypes and layers the drawing takes, and what a save of the kept
  // file needs to know (Kobaru's text style, model space's handle, Kobaru's application).
  void TableRecord(std::size_t b, std::size_t e, std::string_view name, std::string_view handle) {
    const std::string_view type = object_[b].value;
    const std::string upperName = AsciiUpper(name);
    if (type == "LTYPE") Linetype(b, e);
    if (type == "LAYER") Layer(b, e);
    if (type == "STYLE" && upperName == AsciiUpper(kTextStyle)) kept_.file().hasKobaruStyle = true;
    if (type == "BLOCK_RECORD" && upperName == "*MODEL_SPACE") kept_.file().modelSpaceOwner = std::string(handle);
    if (type == "APPID" && upperName == cad::kKobaruApplication) kept_.file().hasKobaruApplication = true;
    if (type != tableName_ || !dxf_read::WriterWritesRecord(type, name)) foreign_ = true;
  }

  // An object of the OBJECTS section: Kobaru writes only dictionaries and layouts.
  void OtherObject(std::size_t b, std::size_t) {
    if (!dxf_read::WriterWritesObject(object_[b].value)) foreign_ = true;
  }

  void Linetype(std::size_t b, std::size_t e) {
    cad::Linetype linetype;
    for (std::size_t k = b + 1; k < e; ++k) {
      const Group& g = object_[k];
      if (g.code == 2)
        linetype.name = TextValue(g.value, result_.version);
      else if (g.code == 3)
        linetype.description = TextValue(g.value, result_.version);
      else if (g.code == 49)
        linetype.pattern.push_back(dxf_read::Real(g));
    }
    // ByBlock and ByLayer are the file's own; Continuous is the drawing's CONTINUOUS.
    if (linetype.name.empty() || AsciiUpper(linetype.name) == "BYBLOCK" || AsciiUpper(linetype.name) == "BYLAYER")
      return;
    if (IsContinuous(linetype.name)) linetype.name = "CONTINUOUS";
    drawing_.AddLinetype(std::move(linetype));
  }

  void Layer(std::size_t b, std::size_t e) {
    std::string name, linetype = "CONTINUOUS";
    long color = 7, flags = 0;
    for (std::size_t k = b + 1; k < e; ++k) {
      const Group& g = object_[k];
      if (g.code == 2)
        name = TextValue(g.value, result_.version);
      else if (g.code == 62)
        color = dxf_read::Int(g);
      else if (g.code == 6)
        linetype = TextValue(g.value, result_.version);
      else if (g.code == 70)
        flags = dxf_read::Int(g);
    }
    if (name.empty()) return;
    if (IsContinuous(linetype)) linetype = "CONTINUOUS";
    const std::size_t index = drawing_.LayerIndex(name);
    kept_.Mark(KeptPieceKind::LayerRecord, objectBegin_, objectEnd_, index);
    auto& keptLayers = kept_.file().layers;
    if (keptLayers.size() <= index) keptLayers.resize(index + 1);
    const bool frozen = (flags & 1) != 0, locked = (flags & 4) != 0;
    keptLayers[index] = {static_cast<int>(std::clamp(std::abs(color), 1L, 255L)), linetype, true, color < 0};
    cad::Layer& layer = drawing_.layer(index);
    // A layer turned off keeps its colour as a negative number; frozen and locked are flags.
    layer.color = static_cast<int>(std::clamp(std::abs(color), 1L, 255L));
    layer.linetype = linetype;
    layer.off = color < 0;
    layer.frozen = frozen;
    layer.locked = locked;
  }

  // "12 行目からのブロック「X」が ENDBLK で終わらないまま".
  std::string BlockNotEnded() const {
    return LineText(definingLine_) + "からのブロック「" + ValidUtf8(std::string_view(defining_->name).substr(0, 80)) +
           "」が ENDBLK で終わらないまま";
  }

  // BLOCK starts a definition, its entities follow, ENDBLK ends it.
  void BlockObject(std::size_t b, std::size_t e) {
    const std::string_view type = object_[b].value;
    if (type == "BLOCK") {
      if (defining_ != nullptr)
        throw Refused{LineText(object_[b].line) + ": " + BlockNotEnded() + "、次のブロックが始まっています。"};
      BlockDefinition block;
      for (std::size_t k = b + 1; k < e; ++k) {
        const Group& g = object_[k];
        if (g.code == 2)
          block.name = TextValue(g.value, result_.version);
        else if (g.code == 10)
          block.base.x = dxf_read::Real(g);
        else if (g.code == 20)
          block.base.y = dxf_read::Real(g);
      }
      if (block.name.empty()) throw Refused{LineText(object_[b].line) + ": ブロックに名前がありません。"};
      defining_ = &blocks_[AsciiUpper(block.name)];
      *defining_ = std::move(block);
      definingLine_ = object_[b].line;
    } else if (type == "ENDBLK") {
      EndBlockPolyline();
      defining_ = nullptr;
    } else if (defining_ != nullptr) {
      if (type == "VERTEX") {
        AddVertex(b, e);
        return;
      }
      EndBlockPolyline();
      if (type == "SEQEND") return;
      EntityRead entity = dxf_read::ReadEntity(object_, b, e, result_.version);
      foreign_ = foreign_ || entity.foreign;
      if (entity.type == "POLYLINE")
        pendingPolyline_ = std::move(entity);
      else
        defining_->entities.push_back(std::move(entity));
    }
  }

  // A POLYLINE's vertices follow it, up to its SEQEND.
  void AddVertex(std::size_t b, std::size_t e) {
    if (!pendingPolyline_) return;
    const EntityRead vertex = dxf_read::ReadEntity(object_, b, e, result_.version);
    if (vertex.vertex) pendingVertices_.push_back(*vertex.vertex);
  }

  // The polyline whose vertices were being read, with its display; none when there was none.
  std::optional<EntityRead> EndPolyline() {
    if (!pendingPolyline_) return std::nullopt;
    EntityRead polyline = std::move(*pendingPolyline_);
    pendingPolyline_.reset();
    dxf_read::Display display;
    if (polyline.shownPolyline) dxf_read::AddPolyline(display, pendingVertices_, polyline.closed);
    pendingVertices_.clear();
    polyline.display = std::move(display);
    return polyline;
  }

  void EndBlockPolyline() {
    std::optional<EntityRead> polyline = EndPolyline();
    if (polyline && defining_ != nullptr) defining_->entities.push_back(std::move(*polyline));
  }

  void EndPendingPolyline() {
    if (std::optional<EntityRead> polyline = EndPolyline()) Shown(*polyline);
  }

  // An entity the sheet shows without holding it: its shapes and filled areas, as the file's
  // piece at hand.
  void Shown(const EntityRead& entity) {
    ++skipped_[{std::string(entity.type), std::string(kShownOnly)}];
    if (!entity.display) return;
    for (const cad::Shape& shape : entity.display->shapes)
      AddEntity(entity.type, entity.layer, shape, EntityScale(entity));
    if (!entity.display->fill.empty())
      drawing_.AddFill({EntityLayer(entity.layer), entity.display->fill, currentSource_});
  }

  void TopEntity(std::size_t b, std::size_t e) {
    const std::string_view type = object_[b].value;
    if (BelongsToObjectBefore(b, e)) return;
    EndPendingInsert();
    // A VERTEX or SEQEND with nothing before it to belong to is a piece of its own, shown as
    // nothing and kept (Kobaru's writer would not give it back).
    const bool stray = type == "VERTEX" || type == "SEQEND";
    if (!stray) EndPendingPolyline();
    currentSource_ =
        keepEntities_ ? static_cast<std::uint32_t>(kept_.Mark(KeptPieceKind::Entity, objectBegin_, objectEnd_) + 1) : 0;
    if (stray) {
      foreign_ = true;
      return;
    }
    EntityRead entity = dxf_read::ReadEntity(object_, b, e, result_.version);
    foreign_ = foreign_ || entity.foreign;
    if (entity.insert && entity.insert->attributes) {
      pendingInsert_ = std::move(entity.insert);
    } else if (entity.insert) {
      Insert(*entity.insert, {});
    } else if (type == "POLYLINE") {
      pendingPolyline_ = std::move(entity);
      foreign_ = true;
    } else {
      LooseEntity(type, std::move(entity));
    }
  }

  // An INSERT's ATTRIB, a polyline's VERTEX, or the SEQEND ending either: part of the piece of
  // the file the object before it began.
  bool BelongsToObjectBefore(std::size_t b, std::size_t e) {
    const std::string_view type = object_[b].value;
    const bool attribute = pendingInsert_ && type == "ATTRIB";
    const bool follower = (type == "VERTEX" || type == "SEQEND") && (pendingPolyline_ || pendingInsert_);
    if (!attribute && !follower) return false;
    if (keepEntities_) kept_.Extend(objectEnd_);
    if (attribute)
      pendingAttributes_.push_back(dxf_read::ReadEntity(object_, b, e, result_.version));
    else if (type == "VERTEX")
      AddVertex(b, e);
    else
      EndPendingPolyline();
    return true;
  }

  // An entity of the ENTITIES section that is neither an INSERT nor a polyline.
  void LooseEntity(std::string_view type, EntityRead entity) {
    if (!entity.dimensionBlock.empty()) {
      foreign_ = true;
      ++skipped_[{std::string(type), std::string(kShownOnly)}];
      Dimension(entity.dimensionBlock);
    } else if (entity.display) {
      foreign_ = true;
      Shown(entity);
    } else if (!entity.shape) {
      foreign_ = true;
      ++skipped_[{std::string(type), std::string(kUnknownKind)}];
    } else {
      AddEntity(entity.type, entity.layer, std::move(*entity.shape), EntityScale(entity));
    }
  }

  // A dimension shows the geometry of its block (drawn where it stands, the block based at 0,0).
  void Dimension(const std::string& block) {
    if (blocks_.find(AsciiUpper(block)) == blocks_.end()) return;
    InsertRead insert;
    insert.block = block;
    if (BlockDefinition* definition = Placeable(insert)) PutDown(*definition, insert);
  }

  // The linetype scale of an entity: the header's, times the entity's own factor in R2018 (R12
  // has none: every entity has the header's).
  double EntityScale(const EntityRead& entity) const {
    return result_.version == DxfVersion::R12 ? ltscale_ : ltscale_ * entity.linetypeFactor;
  }

  // The layer of an entity by its name. A layer has a name in a CAD: an entity whose name is
  // empty is put on layer 0 (and listed), so that no nameless layer is written back.
  std::size_t EntityLayer(const std::string& name) {
    if (!name.empty()) return drawing_.LayerIndex(name);
    ++skipped_[{"画層名のない図形", "画層 0 に置きました"}];
    return drawing_.LayerIndex("0");
  }

  // A loose entity, unless the INSERTs that placed it carried a number past the largest one.
  void AddEntity(std::string_view type, const std::string& layer, cad::Shape shape, double scale) {
    if (!cad::IsFiniteShape(shape)) {
      ++skipped_[{std::string(type), std::string(kBeyondNumbers)}];
      return;
    }
    Put(cad::Entity{EntityLayer(layer), std::move(shape), currentSource_});
    looseScales_.push_back(scale);
  }

  // An entity of the file's piece at hand, which counts it.
  void Put(cad::Entity entity) {
    if (currentSource_ != 0) ++kept_.piece(currentSource_ - 1).count;
    drawing_.Add(std::move(entity));
  }

  // The block an INSERT puts down, or none (the INSERT listed as left out) when the block is
  // not defined, the INSERT is scaled unevenly, is an array or has attributes, the block is being
  // put down already (it holds itself) or would put down too many entities.
  BlockDefinition* Placeable(const InsertRead& insert) {
    const auto found = blocks_.find(AsciiUpper(insert.block));
    std::string_view refusal;
    if (found == blocks_.end())
      refusal = kUndefinedBlock;
    else if (insert.array || insert.scaleX != insert.scaleY || !(insert.scaleX > 0))
      refusal = kUnevenInsert;
    else if (std::find(open_.begin(), open_.end(), &found->second) != open_.end())
      refusal = kSelfContaining;
    else if (fromBlocks_ + found->second.entities.size() > kMostFromBlocks)
      refusal = kTooMany;
    if (refusal.empty()) {
      fromBlocks_ += found->second.entities.size();
      return &found->second;
    }
    ++skipped_[{"INSERT", std::string(refusal)}];
    foreign_ = true;
    return nullptr;
  }

  // The INSERT whose attributes were being read, with them.
  void EndPendingInsert() {
    if (!pendingInsert_) return;
    const InsertRead insert = std::move(*pendingInsert_);
    pendingInsert_.reset();
    Insert(insert, std::exchange(pendingAttributes_, {}));
  }

  // An INSERT as Kobaru writes it (a figure's block: unscaled, based at 0,0, no block within)
  // is put back as the figure's placement, keeping the block's shapes as the file gave them,
  // with its attributes: a visible one's text where its definition stands among the block's
  // entities, an invisible one by its tag and value. Another INSERT is put down as loose
  // entities, blocks within it too, and its visible attributes as loose texts.
  void Insert(const InsertRead& insert, const std::vector<EntityRead>& attributes) {
    BlockDefinition* block = Placeable(insert);
    if (block == nullptr) return;
    // A block of blocks, or of entities the sheet only shows, is no figure.
    const bool nested = std::any_of(block->entities.begin(), block->entities.end(), [](const EntityRead& entity) {
      return entity.insert.has_value() || entity.display.has_value() || !entity.dimensionBlock.empty();
    });
    if (nested || !dxf_read::InsertsFigure(*block, insert)) {
      PutDownWithAttributes(*block, insert, attributes);
    } else if (!PlacesFinitely(*block, insert)) {
      ++skipped_[{"INSERT", std::string(kBeyondNumbers)}];
    } else {
      PlaceFigure(*block, insert, attributes);
    }
  }

  // A foreign INSERT: its block's entities as loose ones, and its visible attributes as texts.
  void PutDownWithAttributes(const BlockDefinition& block, const InsertRead& insert,
                             const std::vector<EntityRead>& attributes) {
    foreign_ = true;
    ++result_.insertsPutDown;
    PutDown(block, insert);
    for (const EntityRead& attribute : attributes) {
      if (attribute.shape && !attribute.invisible)
        AddEntity(attribute.type, attribute.layer, *attribute.shape, EntityScale(attribute));
    }
  }

  // The block's shapes as the file gave them, shared by every placement of the block.
  static void KeepBlockShapes(BlockDefinition& block) {
    if (block.shapes) return;
    std::vector<cad::Shape> shapes;
    for (const EntityRead& entity : block.entities) {
      if (entity.shape && !entity.invisible) shapes.push_back(*entity.shape);
    }
    block.shapes = std::make_shared<const std::vector<cad::Shape>>(std::move(shapes));
  }

  // The INSERT's attribute that shows an attribute definition of the block (the first not yet
  // taken with its tag, in any case), or none.
  static std::optional<std::size_t> AttributeShowing(const EntityRead& definition,
                                                     const std::vector<EntityRead>& attributes,
                                                     const std::vector<bool>& taken) {
    if (definition.attributeTag.empty()) return std::nullopt;
    const std::string tag = AsciiUpper(definition.attributeTag);
    for (std::size_t a = 0; a < attributes.size(); ++a) {
      if (!taken[a] && attributes[a].shape && AsciiUpper(attributes[a].attributeTag) == tag) return a;
    }
    return std::nullopt;
  }

  // A figure's INSERT as its placement: the block's entities where the INSERT puts them (a
  // visible attribute's text where the INSERT's attribute puts it), then its attributes.
  void PlaceFigure(BlockDefinition& block, const InsertRead& insert, const std::vector<EntityRead>& attributes) {
    KeepBlockShapes(block);
    cad::Placement placement{block.name, insert.at, insert.rotation, drawing_.entities().size(), 0, 1, block.shapes};
    // Where each attribute's text stands among the placement's entities (none: invisible).
    std::vector<std::optional<std::size_t>> textOf(attributes.size());
    std::vector<bool> taken(attributes.size(), false);
    for (const EntityRead& entity : block.entities) {
      if (!entity.shape) {
        ++skipped_[{std::string(entity.type), std::string(kUnknownKind)}];
        continue;
      }
      if (entity.invisible) continue;  // an invisible attribute's definition
      if (placement.entityCount == 0) placement.scale = FigureScaleOf(EntityScale(entity));
      const std::optional<std::size_t> shown = AttributeShowing(entity, attributes, taken);
      if (shown) {
        taken[*shown] = true;
        textOf[*shown] = placement.entityCount;
      }
      const EntityRead& from = shown ? attributes[*shown] : entity;
      cad::Shape shape = shown ? *from.shape : dxf_read::InsertedShape(*entity.shape, block.base, insert);
      Put(cad::Entity{EntityLayer(from.layer), std::move(shape), currentSource_});
      looseScales_.push_back(std::numeric_limits<double>::quiet_NaN());  // the placement's
      ++placement.entityCount;
    }
    for (std::size_t a = 0; a < attributes.size(); ++a) {
      const auto* text = attributes[a].shape ? std::get_if<cad::Text>(&*attributes[a].shape) : nullptr;
      placement.attributes.push_back(
          {attributes[a].attributeTag, text != nullptr ? text->value : std::string(), textOf[a]});
    }
    // A CAD that drops a block's attributes may keep the INSERT's XDATA, which names the same.
    if (!cad::HasHiddenAttributes(placement)) {
      for (const auto& [tag, value] : insert.kobaruData) placement.attributes.push_back({tag, value, std::nullopt});
    }
    if (placement.entityCount > 0) placements_.push_back(std::move(placement));
    block.figure = true;
  }

  // Whether every shape of a figure's block stays within the numbers where the INSERT puts it
  // (an attribute's text stands where the INSERT's attribute, read as finite, puts it).
  static bool PlacesFinitely(const BlockDefinition& block, const InsertRead& insert) {
    return std::all_of(block.entities.begin(), block.entities.end(), [&](const EntityRead& entity) {
      return !entity.shape || cad::IsFiniteShape(dxf_read::InsertedShape(*entity.shape, block.base, insert));
    });
  }

  // One block being put down: the block, the INSERT that puts it down, and its next entity.
  struct Opened {
    const BlockDefinition* block;
    InsertRead insert;
    std::size_t next = 0;
  };

  // A block's entities as loose ones where an INSERT puts them, then where the INSERTs around it
  // put them. Blocks within blocks are walked with a list of the blocks open, not by recursion,
  // so that a file of many levels cannot exhaust the stack; an INSERT deeper than
  // kDeepestNesting levels is left out and listed.
  void PutDown(const BlockDefinition& block, const InsertRead& insert) {
    std::vector<Opened> open{{&block, insert}};
    open_.push_back(&block);
    while (!open.empty()) {
      Opened& top = open.back();
      if (top.next == top.block->entities.size()) {
        open.pop_back();
        open_.pop_back();
        continue;
      }
      const EntityRead& entity = top.block->entities[top.next++];
      // An attribute's definition shows nothing of its own; an invisible attribute neither.
      if (entity.type == "ATTDEF" || entity.invisible) continue;
      if (entity.shape) {
        AddEntity(entity.type, entity.layer, PlacedThrough(open, *entity.shape), EntityScale(entity));
      } else if (entity.display) {
        ++skipped_[{std::string(entity.type), std::string(kShownOnly)}];
        for (const cad::Shape& shape : entity.display->shapes)
          AddEntity(entity.type, entity.layer, PlacedThrough(open, shape), EntityScale(entity));
        if (!entity.display->fill.empty()) AddPlacedFill(open, entity);
      } else if (!entity.dimensionBlock.empty()) {
        // a dimension within a block shows nothing of its own here
      } else if (!entity.insert) {
        ++skipped_[{std::string(entity.type), std::string(kUnknownKind)}];
      } else if (open.size() >= kDeepestNesting) {
        ++skipped_[{"INSERT", TooDeepText()}];
      } else if (const BlockDefinition* inner = Placeable(*entity.insert)) {
        open_.push_back(inner);
        open.push_back({inner, *entity.insert});
      }
    }
  }

  // A shape of the innermost open block where the INSERTs of the open blocks put it.
  static cad::Shape PlacedThrough(const std::vector<Opened>& open, cad::Shape shape) {
    for (auto it = open.rbegin(); it != open.rend(); ++it)
      shape = dxf_read::InsertedShape(shape, it->block->base, it->insert);
    return shape;
  }

  // A filled area of the innermost open block where the INSERTs put it.
  void AddPlacedFill(const std::vector<Opened>& open, const EntityRead& entity) {
    cad::Fill fill{EntityLayer(entity.layer), {}, currentSource_};
    for (const auto& ring : entity.display->fill) {
      auto& placed = fill.rings.emplace_back();
      for (const cad::Point& p : ring)
        placed.push_back(std::get<cad::Line>(PlacedThrough(open, cad::Line{p, p})).start);
    }
    drawing_.AddFill(std::move(fill));
  }

  static std::string TooDeepText() {
    return "入れ子が " + std::to_string(kDeepestNesting) + " 段を超えるブロックの挿入";
  }

  // Loose entities of a linetype scale other than 1 keep it as placements of no figure (an empty
  // block name), one for each run of entities of one scale; writers write them loose.
  void KeepLinetypeScales() {
    for (std::size_t i = 0; i < looseScales_.size();) {
      const double scale = looseScales_[i];
      std::size_t end = i + 1;
      while (end < looseScales_.size() && looseScales_[end] == scale) ++end;
      if (std::isfinite(scale) && scale > 0 && scale != 1) {
        placements_.push_back({"", {}, 0, i, end - i, FigureScaleOf(scale)});
      } else if (!std::isnan(scale) && scale != 1) {
        skipped_[{"線種尺度", "0 以下の値。1 として読みました"}] += end - i;
      }
      i = end;
    }
    std::sort(placements_.begin(), placements_.end(),
              [](const cad::Placement& a, const cad::Placement& b) { return a.firstEntity < b.firstEntity; });
    drawing_.SetPlacements(std::move(placements_));
  }

  // A file holding what Kobaru's writer would not give back is kept, for a save to write it
  // again; it can be written back whole in the release it came in when that is one Kobaru writes.
  void KeepFile() {
    for (const auto& [name, block] : blocks_) {
      if (!block.figure && name != "*MODEL_SPACE" && name != "*PAPER_SPACE" && name != "$MODEL_SPACE" &&
          name != "$PAPER_SPACE")
        foreign_ = true;
      if ((name == "*MODEL_SPACE" || name == "*PAPER_SPACE") && !block.entities.empty()) foreign_ = true;
    }
    if (!foreign_ || !result_.notKeptWhy.empty()) return;
    if (unmarkedEntities_) {
      missedPieces_ = true;
      return;
    }
    const std::string& release = kept_.file().release;
    if (release != "AC1032" && release != "AC1009") {
      result_.notKeptWhy =
          release.empty() ? "版（$ACADVER）の書かれていない DXF です。" : "版 " + release + " の DXF です。";
      result_.notKeptWhy +=
          "保存は R2018（AC1032）か R12（AC1009）で書くため、Kobaru が表示だけするものや読み込まないものを"
          "元のまま残して上書きすることはできません。";
      return;
    }
    // An R2018 file is UTF-8 throughout: one that is not would be written back broken.
    if (release == "AC1032" && !dxf_read::IsValidUtf8(text_)) {
      result_.notKeptWhy =
          "UTF-8 として正しくないバイトを含む DXF です。元のまま上書きすると壊れたファイルになるため、"
          "上書きはできません。";
      return;
    }
    for (const auto& entry : blocks_) kept_.file().blockNames.push_back(entry.first);
    kept_.file().linetypeCount = drawing_.linetypes().size();
    // A layer of the drawing without a record of its own gets one when the file is saved.
    kept_.file().layers.resize(std::max(kept_.file().layers.size(), drawing_.layers().size()));
    drawing_.SetKept(kept_.Finish(text_));
  }

  std::string_view text_;
  dxf_read::GroupStream stream_;
  DxfReadResult& result_;
  Group current_;
  std::size_t currentStart_ = 0;
  std::size_t objectBegin_ = 0, objectEnd_ = 0;  // the bytes of the object at hand
  dxf_read::KeptRecorder kept_;
  bool foreign_ = false;             // the file holds something Kobaru's writer would not give back
  std::uint32_t currentSource_ = 0;  // the piece of the file the entities read now come from
  bool keepEntities_ = false;        // the entities' pieces are marked
  bool missedPieces_ = false;
  bool unmarkedEntities_ = false;  // an entities section was read without marking its pieces
  KeptTable table_ = KeptTable::Other;
  std::string_view tableName_;
  std::optional<EntityRead> pendingPolyline_;  // a POLYLINE whose vertices follow
  std::vector<dxf_read::Vertex> pendingVertices_;
  bool atEnd_ = false;
  std::vector<Group> object_;  // the groups of the object at hand
  cad::Drawing drawing_;
  std::string clayerRaw_;
  double ltscale_ = 1;
  bool sawEntities_ = false;
  std::map<std::string, BlockDefinition> blocks_;  // by name in upper case
  BlockDefinition* defining_ = nullptr;            // the block whose entities are being read
  std::size_t definingLine_ = 0;                   // the line of its BLOCK
  std::vector<const BlockDefinition*> open_;       // the blocks being put down, outermost first
  std::size_t fromBlocks_ = 0;                     // the entities blocks have put down
  std::vector<double> looseScales_;                // by entity: its linetype scale, NaN in a figure's placement
  std::vector<cad::Placement> placements_;
  std::optional<InsertRead> pendingInsert_;                             // an INSERT whose attributes follow
  std::vector<EntityRead> pendingAttributes_;                           // its attributes read so far
  std::map<std::pair<std::string, std::string>, std::size_t> skipped_;  // by kind and reason
};

}  // namespace

DxfReadResult ReadDxf(std::string_view text) {
  DxfReadResult result;
  if (text.size() > kLargestDxfFile) {
    result.error = "ファイルが大きすぎます（" + std::to_string(kLargestDxfFile >> 20) + " MB まで）。";
    return result;
  }
  try {
    // A binary file is read as the text of its groups, which a save cannot write back.
    std::string converted;
    if (IsBinaryDxf(text)) {
      converted = BinaryDxfAsText(text);
      result.notKeptWhy =
          "バイナリ DXF です。保存はテキストの DXF で書くため、元のファイルに上書きすることはできません。";
    }
    const std::string_view groups = converted.empty() ? text : std::string_view(converted);
    bool again = false;
    {
      Reader reader(groups, result, false);
      reader.Read();
      again = reader.missedPieces();
    }
    if (again) {
      result = DxfReadResult{};
      Reader(groups, result, true).Read();
    }
    result.keptWhole = result.notKeptWhy.empty() && (result.drawing->kept() || result.skipped.empty());
  } catch (const Refused& refused) {
    result.drawing.reset();
    result.skipped.clear();
    result.notKeptWhy.clear();
    result.error = refused.what();
  }
  return result;
}

}  // namespace kobaru
