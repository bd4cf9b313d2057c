#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "cad/kept_file.h"

namespace kobaru::cad {

// A point in world coordinates (drawing units: millimetres).
struct Point {
  double x = 0;
  double y = 0;
  bool operator==(const Point&) const = default;
};

struct Line {
  Point start;
  Point end;
  bool operator==(const Line&) const = default;
};

// An arc drawn counter-clockwise from startAngle to endAngle (degrees, world, 0 ≤ angle < 360).
struct Arc {
  Point center;
  double radius = 0;
  double startAngle = 0;
  double endAngle = 0;
  bool operator==(const Arc&) const = default;
};

struct Circle {
  Point center;
  double radius = 0;
  bool operator==(const Circle&) const = default;
};

// The justifications of TEXT, by their command-line option. Left is the default start point
// (baseline left); BottomLeft ("BL") is the bottom of the descenders, not the baseline.
enum class TextAlign {
  Left,
  Center,
  Right,
  Aligned,
  Middle,
  Fit,
  TopLeft,
  TopCenter,
  TopRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
};

// The command-line option of a justification ("" for Left, "C", "R", "A", "M", "F", "TL" …);
// the other facts of each justification are in cad/text_align.h.
std::string_view TextAlignOption(TextAlign align);

// One line of text. `point` is the point the justification refers to (the start point for
// Left, the middle point for M …); Aligned and Fit run from `point` to `second`. The rotation
// is in degrees from the world X axis.
struct Text {
  Point point;
  Point second;
  double height = 0;
  double rotation = 0;
  TextAlign align = TextAlign::Left;
  std::string value;
  bool operator==(const Text&) const = default;
};

using Shape = std::variant<Line, Arc, Circle, Text>;

// An entity: its shape and the index of its layer in Drawing::layers(). An entity read from a
// file that is kept (Drawing::kept) names the piece of the file it came from (`source`, 1 for the
// first piece; 0 for an entity of the drawing's own), which a save writes back while all of the
// piece's entities are there. Two entities are equal by their layer and shape.
struct Entity {
  std::size_t layer = 0;
  Shape shape;
  std::uint32_t source = 0;
  bool operator==(const Entity& other) const { return layer == other.layer && shape == other.shape; }
};

// A linetype: dash pattern in drawing units, a positive length a dash, a negative one a gap and
// 0 a dot. An empty pattern is a continuous line.
struct Linetype {
  std::string name;
  std::string description;
  std::vector<double> pattern;
};

// A layer: its CAD name, colour (AutoCAD Color Index 1…255) and linetype name.
struct Layer {
  std::string name;
  int color = 7;
  std::string linetype = "CONTINUOUS";
  // The states -LAYER sets: a frozen layer cannot be made current; a locked one is drawn on but
  // its entities cannot be changed; an off one is not shown.
  bool frozen = false;
  bool locked = false;
  bool off = false;
};

// The current user coordinate system: origin and rotation of its X axis from the world X
// axis, in degrees. The world system is the origin with angle 0.
struct Ucs {
  Point origin;
  double angle = 0;
  bool IsWorld() const { return angle == 0 && origin == Point{}; }
  bool operator==(const Ucs&) const = default;
};

// A remark of the command line about an input it could not take, or a command that drew
// nothing (the sheet's log).
struct Note {
  std::string input;    // the input concerned, as typed
  std::string message;  // what the command line said
  // The input was a command's name typed where a point was asked. The figures' texts end a
  // repeated LINE this way (the next command's name closes it), so a view may leave such notes
  // out while a figure is drawn.
  bool commandAtPointPrompt = false;
};

// An attribute of a figure's block: its tag and value. A visible one is a label the figure shows
// with one of its texts (`text`: that text's position among the placement's entities), which
// the block holds as the attribute's definition and the INSERT as its value, so that one block
// serves every label; an invisible one (no `text`) names the figure for the CAD's attribute
// extraction: its slug, dimensions, hinge side and the dialog's field texts.
struct PlacementAttribute {
  std::string tag;
  std::string value;
  std::optional<std::size_t> text;
  bool operator==(const PlacementAttribute&) const = default;
};

// One DRAW of a figure as a symbol: the block it makes (its name from the figure and its
// dimensions, see BlockName), the base point and rotation (degrees) it was drawn at, and the
// entities it drew, entities()[firstEntity, firstEntity + entityCount). The entities stay
// loose in the drawing; writers that keep figures whole write them as a block inserted there.
// A placement with an empty block name is no figure: it only gives its entities a drawing scale
// (entities of a DXF file read back, whose figures the file did not keep), and stays loose.
struct Placement {
  std::string block;
  Point base;
  double rotation = 0;
  std::size_t firstEntity = 0;
  std::size_t entityCount = 0;
  double scale = 1;  // the figure's drawing scale (100 for 1/100), which its linetypes follow
  // A figure read from a block of a DXF file: the block's shapes as the file held them (in the
  // block's coordinates, one for each entity), shared by every placement of that block. Writers
  // that keep figures whole write these rather than the entities turned back into the block,
  // which rounding would move by a last digit, so that a file opened and saved is the same file.
  std::shared_ptr<const std::vector<Shape>> blockShapes;
  // The block's attributes, in the order the INSERT carries them.
  std::vector<PlacementAttribute> attributes;
  bool operator==(const Placement&) const = default;
};

// An area shown filled under the entities (a solid hatch, a wide polyline of a file read): its
// rings, filled even-odd, on a layer, shown while an entity of the same piece of the file
// (`source`, as Entity::source) is there. Writers write the piece, not the fill.
struct Fill {
  std::size_t layer = 0;
  std::vector<std::vector<Point>> rings;
  std::uint32_t source = 0;
};

// A block name from a figure's name and its dimensions ("FIX窓", {{"W","600"},{"D","180"}} →
// "FIX窓_W600_D180"), fit for the CAD's block and layer name rules: each character those names
// forbid becomes its full-width form, a space or control character an underscore, and a name
// longer than 255 bytes is cut at a character boundary. The same parts give the same name.
std::string BlockName(std::string_view figure, const std::vector<std::pair<std::string, std::string>>& dimensions);

// What the embedded CAD has drawn and the settings it keeps: entities on layers, the layer
// and linetype tables, the current layer, the running snap modes, the coordinate system, the
// last point, and the log of notes.
class Drawing {
 public:
  Drawing();  // layer "0" (white, continuous) current, linetype CONTINUOUS, world system

  const std::vector<Entity>& entities() const { return entities_; }
  const std::vector<Layer>& layers() const { return layers_; }
  const std::vector<Linetype>& linetypes() const { return linetypes_; }
  const std::vector<Note>& notes() const { return notes_; }
  const std::vector<Placement>& placements() const { return placements_; }
  const std::vector<Fill>& fills() const { return fills_; }
  void AddFill(Fill fill) { fills_.push_back(std::move(fill)); }

  // The file the drawing was read from, when saving must give back what the drawing does not
  // hold (none otherwise).
  const std::shared_ptr<const KeptFile>& kept() const { return kept_; }
  void SetKept(std::shared_ptr<const KeptFile> kept) { kept_ = std::move(kept); }

  // Layers are found by name without regard to ASCII letter case, as the CAD does, through an
  // index of their names (a drawing may hold tens of thousands). A layer keeps its name.
  const Layer* FindLayer(std::string_view name) const;
  std::size_t LayerIndex(std::string_view name);                 // creates the layer when missing
  Layer& layer(std::size_t index) { return layers_.at(index); }  // its colour and linetype to change
  const Layer& LayerOf(const Entity& entity) const { return layers_.at(entity.layer); }

  const Linetype* FindLinetype(std::string_view name) const;
  void AddLinetype(Linetype linetype);  // replaces one of the same name

  std::size_t currentLayer() const { return currentLayer_; }
  const std::string& CurrentLayerName() const { return layers_.at(currentLayer_).name; }
  void SetCurrentLayer(std::size_t index) { currentLayer_ = index; }

  // The running object snap modes as three-letter names ("END", "MID" …); empty when off.
  const std::vector<std::string>& snaps() const { return snaps_; }
  void SetSnaps(std::vector<std::string> snaps) { snaps_ = std::move(snaps); }

  const Ucs& ucs() const { return ucs_; }
  void SetUcs(const Ucs& ucs) { ucs_ = ucs; }

  const Point& lastPoint() const { return lastPoint_; }
  void SetLastPoint(const Point& point) { lastPoint_ = point; }

  // Adds an entity on the current layer.
  void Add(Shape shape) { entities_.push_back({currentLayer_, std::move(shape)}); }
  void Add(Entity entity) { entities_.push_back(std::move(entity)); }
  // Room for `count` entities in all, so that adding them does not move those already there.
  void ReserveEntities(std::size_t count) { entities_.reserve(count); }
  void RemoveLastEntity() { RemoveEntitiesFrom(entities_.empty() ? 0 : entities_.size() - 1); }
  // Removes the entities from index `first` on; placements lose those entities, and a
  // placement left with none is removed (undoing a whole DRAW is RemoveEntitiesFrom(its first)).
  void RemoveEntitiesFrom(std::size_t first);
  // Puts back placements as they stood (undo and redo of the sheet's steps).
  void SetPlacements(std::vector<Placement> placements) { placements_ = std::move(placements); }
  // Records a DRAW of a figure: its entities are those added since `firstEntity`.
  void AddPlacement(std::string block, const Point& base, double rotation, std::size_t firstEntity, double scale = 1,
                    std::vector<PlacementAttribute> attributes = {});
  void AddNote(std::string input, std::string message) { notes_.push_back({std::move(input), std::move(message)}); }
  void MarkLastNoteCommandAtPointPrompt() {
    if (!notes_.empty()) notes_.back().commandAtPointPrompt = true;
  }
  void ClearNotes() { notes_.clear(); }
  // Removes every entity and placement, keeping layers, linetypes and settings.
  void ClearEntities() {
    entities_.clear();
    placements_.clear();
  }

 private:
  std::vector<Entity> entities_;
  std::vector<Layer> layers_;
  std::vector<Linetype> linetypes_;
  std::unordered_map<std::string, std::size_t> layerByName_;     // by the name in upper case
  std::unordered_map<std::string, std::size_t> linetypeByName_;  // likewise
  std::vector<Note> notes_;
  std::vector<Placement> placements_;
  std::vector<Fill> fills_;
  std::shared_ptr<const KeptFile> kept_;
  std::size_t currentLayer_ = 0;
  std::vector<std::string> snaps_;
  Ucs ucs_;
  Point lastPoint_;
};

// The seven running snap modes every DRAW leaves behind. A new drawing starts with snaps off.
const std::vector<std::string>& StandardSnaps();

}  // namespace kobaru::cad
