#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "cad/drawing.h"

namespace kobaru::cad {

// The steps of work on a drawing, for undo and redo, kept beside the drawing. A step is what one
// DRAW, one typed command or one change of the layer panel did: the entities it added at the end
// of the drawing, the entities it erased (with their places), and the current layer, the layers'
// states (off, frozen, locked), snaps, coordinate system, last point and figure placements before
// and after it. Erasing an entity of a placed figure leaves the rest of
// that figure loose (the placement goes); the placements after it keep their entities. Steps are kept without limit; a
// new step drops the steps undone before it. Layers a step created stay when it is undone (they are empty then, as a
// CAD leaves them).
class DrawingHistory {
 public:
  explicit DrawingHistory(Drawing& drawing) : drawing_(drawing) {}

  // Notes the drawing as it stands at the start of a step. A step already open stays open.
  void Begin();
  bool open() const { return open_; }
  // Closes the open step under a name; a step that changed no entity, placement, layer state or
  // current layer is dropped. True when a step was kept.
  bool End(std::string label);
  // Erases entities (indices into the drawing, any order, repeats allowed) as a step of its own.
  // False when there is nothing to erase.
  bool Erase(std::vector<std::size_t> entities, std::string label);
  // Erases entities and adds others after what is left, as a step of its own (a MOVE: the
  // entities moved are erased and their moved copies added). Figures that lose an entity go, as
  // with Erase; `placements` are figures made of the added entities, their firstEntity counted
  // from the first added one. False when the step changes nothing.
  bool Change(std::vector<std::size_t> erase, std::vector<Entity> add, std::vector<Placement> placements,
              std::string label);
  // Erases entities that were there before the open step, within it (a figure drawn again in
  // place of itself, the wall lines its opening cuts: they go in the same step as the figure
  // comes). Indices into the drawing as it stands; those of entities the step added are left
  // out. Does nothing without an open step.
  void EraseInStep(std::vector<std::size_t> entities);

  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < steps_.size(); }
  // The name of the step the next Undo or Redo takes back or does again.
  const std::string& UndoLabel() const;
  const std::string& RedoLabel() const;
  // Takes the last step back (or does the last undone step again). False when there is none.
  bool Undo();
  bool Redo();
  // Forgets every step (a new or opened drawing).
  void Clear();

 private:
  struct LayerStates {
    bool off = false, frozen = false, locked = false;
    bool operator==(const LayerStates&) const = default;
  };
  struct Settings {
    std::size_t currentLayer = 0;
    std::vector<LayerStates> layers;  // by index; layers made later keep theirs
    std::vector<std::string> snaps;
    Ucs ucs;
    Point lastPoint;
    std::vector<Placement> placements;
  };
  struct Step {
    std::string label;
    std::vector<Entity> added;
    // Erased entities with their places in the drawing before the step, ascending.
    std::vector<std::size_t> erasedAt;
    std::vector<Entity> erased;
    Settings before, after;
  };

  Settings Current() const;
  // Indices into the drawing, ascending, each once, only those of entities it holds.
  std::vector<std::size_t> Present(std::vector<std::size_t> entities) const;
  // The drawing's placements once the entities at `ascending` are gone.
  std::vector<Placement> PlacementsLeft(const std::vector<std::size_t>& ascending) const;
  void Apply(const Settings& settings);
  void Push(Step step);
  void RemoveAt(const std::vector<std::size_t>& ascending);
  void InsertAt(const std::vector<std::size_t>& ascending, const std::vector<Entity>& entities);

  Drawing& drawing_;
  std::vector<Step> steps_;
  std::size_t done_ = 0;
  bool open_ = false;
  std::size_t beginCount_ = 0;
  Settings beginSettings_;
  // What the open step erased (EraseInStep), as a Step holds it.
  std::vector<std::size_t> stepErasedAt_;
  std::vector<Entity> stepErased_;
};

}  // namespace kobaru::cad
