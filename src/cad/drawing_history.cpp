/*
 * Keeps an undo list of the drawing's steps. A step records the entities it added, which always
 * form the tail of the entity list, and the entities it erased along with their indexes. It also
 * records snapshots of the layer states, current layer, snaps, coordinate system, last point and
 * placements, taken before and after the step. Begin and End bracket commands typed into the
 * drawing, and EraseInStep removes older entities inside that bracket; Change and Erase make a
 * whole step at once. Undo and Redo move done_ back and forth over steps_ and refuse while a step
 * is open.
 */
#include "cad/drawing_history.h"

#include <algorithm>

namespace kobaru::cad {
namespace {

const std::string kNoLabel;

}  // namespace

// The snapshot holds no entities; those are tracked by the step's added and erased lists.
DrawingHistory::Settings DrawingHistory::Current() const {
  std::vector<LayerStates> layers;
  for (const Layer& layer : drawing_.layers()) layers.push_back({layer.off, layer.frozen, layer.locked});
  return {drawing_.currentLayer(), std::move(layers),    drawing_.snaps(),
          drawing_.ucs(),          drawing_.lastPoint(), drawing_.placements()};
}

void DrawingHistory::Apply(const Settings& settings) {
  // The index is clamped so a snapshot cannot point past the table. Apply removes no layer, so a
  // layer made in an undone step stays.
  drawing_.SetCurrentLayer(std::min(settings.currentLayer, drawing_.layers().size() - 1));
  // Only layers present in both the snapshot and the drawing get their states back; any other
  // layer is left as it is.
  for (std::size_t i = 0; i < settings.layers.size() && i < drawing_.layers().size(); ++i) {
    Layer& layer = drawing_.layer(i);
    layer.off = settings.layers[i].off;
    layer.frozen = settings.layers[i].frozen;
    layer.locked = settings.layers[i].locked;
  }
  drawing_.SetSnaps(settings.snaps);
  drawing_.SetUcs(settings.ucs);
  drawing_.SetLastPoint(settings.lastPoint);
  // Placements are set last and whole, which restores the ones that ClearEntities or
  // RemoveEntitiesFrom dropped along the way.
  drawing_.SetPlacements(settings.placements);
}

void DrawingHistory::Begin() {
  // A Begin while a step is open is ignored, so nested brackets merge into the outer step.
  if (open_) return;
  open_ = true;
  // When End runs, entities at or past this index are the step's added ones.
  beginCount_ = drawing_.entities().size();
  beginSettings_ = Current();
  stepErasedAt_.clear();
  stepErased_.clear();
}

bool DrawingHistory::End(std::string label) {
  if (!open_) return false;
  open_ = false;
  const auto& entities = drawing_.entities();
  Settings now = Current();
  // Layers made during the step are compared from the states a new layer has.
  std::vector<LayerStates> before = beginSettings_.layers;
  before.resize(now.layers.size());
  // When only snaps, the coordinate system or the last point moved, no step is made: End returns
  // false and those changes stay outside the history.
  if (entities.size() <= beginCount_ && stepErased_.empty() && now.placements == beginSettings_.placements &&
      now.layers == before && now.currentLayer == beginSettings_.currentLayer) {
    return false;
  }
  Step step;
  step.label = std::move(label);
  if (entities.size() > beginCount_) {
    step.added.assign(entities.begin() + static_cast<std::ptrdiff_t>(beginCount_), entities.end());
  }
  step.erasedAt = std::move(stepErasedAt_);
  step.erased = std::move(stepErased_);
  step.before = beginSettings_;
  step.after = std::move(now);
  Push(std::move(step));
  return true;
}

// Normalises an index list: it is sorted ascending, duplicates are dropped and indexes past the
// end are removed. For example, {5,2,5,99} with 10 entities gives {2,5}. RemoveAt and
// PlacementsLeft need this ascending form.
std::vector<std::size_t> DrawingHistory::Present(std::vector<std::size_t> entities) const {
  std::sort(entities.begin(), entities.end());
  entities.erase(std::unique(entities.begin(), entities.end()), entities.end());
  std::erase_if(entities, [this](std::size_t i) { return i >= drawing_.entities().size(); });
  return entities;
}

// A figure that loses an entity is no longer whole; the figures after the erased entities move
// down with their entities.
std::vector<Placement> DrawingHistory::PlacementsLeft(const std::vector<std::size_t>& ascending) const {
  std::vector<Placement> left;
  for (const Placement& placement : drawing_.placements()) {
    const auto from = std::lower_bound(ascending.begin(), ascending.end(), placement.firstEntity);
    const auto to = std::lower_bound(ascending.begin(), ascending.end(), placement.firstEntity + placement.entityCount);
    // from and to bound the erased indexes that fall inside the placement. Erasing {1,8} against a
    // placement at 4 with 3 entities finds none inside, so the placement stays and moves down to
    // 3, because one erased index lies before it.
    if (from != to) continue;
    Placement moved = placement;
    moved.firstEntity -= static_cast<std::size_t>(from - ascending.begin());
    left.push_back(std::move(moved));
  }
  return left;
}

bool DrawingHistory::Erase(std::vector<std::size_t> entities, std::string label) {
  return Change(std::move(entities), {}, {}, std::move(label));
}

bool DrawingHistory::Change(std::vector<std::size_t> erase, std::vector<Entity> add, std::vector<Placement> placements,
                            std::string label) {
  erase = Present(std::move(erase));
  if (erase.empty() && add.empty()) return false;
  Step step;
  step.label = std::move(label);
  step.before = Current();
  step.after = step.before;
  step.after.placements = PlacementsLeft(erase);
  // After the erasure the list is erase.size() shorter, so the added entities start here; the
  // given placements count their firstEntity from the first added entity.
  const std::size_t firstAdded = drawing_.entities().size() - erase.size();
  for (Placement& placement : placements) {
    placement.firstEntity += firstAdded;
    step.after.placements.push_back(std::move(placement));
  }
  for (const std::size_t i : erase) step.erased.push_back(drawing_.entities()[i]);
  step.erasedAt = std::move(erase);
  step.added = std::move(add);
  // RemoveAt empties the placements along with the entities; Apply(step.after) then sets the
  // computed ones, so these calls must stay in this order.
  RemoveAt(step.erasedAt);
  for (const Entity& entity : step.added) drawing_.Add(entity);
  Apply(step.after);
  Push(std::move(step));
  return true;
}

void DrawingHistory::EraseInStep(std::vector<std::size_t> entities) {
  if (!open_) return;
  entities = Present(std::move(entities));
  // Only entities from before the step are erased here; indexes at or past beginCount_ are
  // skipped.
  std::erase_if(entities, [this](std::size_t i) { return i >= beginCount_; });
  if (entities.empty()) return;
  std::vector<Placement> left = PlacementsLeft(entities);
  // The step keeps its erased entities by their places before it: those erased earlier in the
  // step are counted back in.
  std::vector<std::size_t> at;
  std::vector<Entity> erased;
  std::size_t earlier = 0, next = 0;
  for (const std::size_t i : entities) {
    // This merges with earlier erasures to recover each entity's index from before the step.
    // Example: 1 was erased earlier, and current index 2 is now erased. Since 1 ≤ 2, the 1 is
    // copied and earlier becomes 1; the new entry is then 3, giving {1,3}.
    while (next < stepErasedAt_.size() && stepErasedAt_[next] <= i + earlier) {
      at.push_back(stepErasedAt_[next]);
      erased.push_back(std::move(stepErased_[next]));
      ++next, ++earlier;
    }
    at.push_back(i + earlier);
    erased.push_back(drawing_.entities()[i]);
  }
  for (; next < stepErasedAt_.size(); ++next) {
    at.push_back(stepErasedAt_[next]);
    erased.push_back(std::move(stepErased_[next]));
  }
  stepErasedAt_ = std::move(at);
  stepErased_ = std::move(erased);
  RemoveAt(entities);
  drawing_.SetPlacements(std::move(left));
  // Lowering beginCount_ keeps End's slice of added entities starting at the first entity added in
  // the step.
  beginCount_ -= entities.size();
}

void DrawingHistory::Push(Step step) {
  // Steps beyond done_, the undone ones, are dropped, so making a new step ends redo.
  steps_.resize(done_);
  steps_.push_back(std::move(step));
  done_ = steps_.size();
}

// The drawing keeps its entities in one list: the kept ones are laid down again in order.
void DrawingHistory::RemoveAt(const std::vector<std::size_t>& ascending) {
  std::vector<Entity> kept;
  kept.reserve(drawing_.entities().size() - ascending.size());
  std::size_t next = 0;
  for (std::size_t i = 0; i < drawing_.entities().size(); ++i) {
    if (next < ascending.size() && ascending[next] == i) {
      ++next;
    } else {
      kept.push_back(drawing_.entities()[i]);
    }
  }
  // ClearEntities also empties the placements; the callers restore them afterwards through Apply
  // or SetPlacements.
  drawing_.ClearEntities();
  for (Entity& entity : kept) drawing_.Add(std::move(entity));
}

void DrawingHistory::InsertAt(const std::vector<std::size_t>& ascending, const std::vector<Entity>& entities) {
  std::vector<Entity> merged;
  merged.reserve(drawing_.entities().size() + entities.size());
  std::size_t old = 0, next = 0;
  const auto& current = drawing_.entities();
  while (old < current.size() || next < entities.size()) {
    // An inserted entity goes back to its old index, or after everything that stayed.
    const bool inserted = next < entities.size() && (ascending[next] == merged.size() || old >= current.size());
    merged.push_back(inserted ? entities[next++] : current[old++]);
  }
  drawing_.ClearEntities();
  for (Entity& entity : merged) drawing_.Add(std::move(entity));
}

bool DrawingHistory::Undo() {
  if (open_ || done_ == 0) return false;
  const Step& step = steps_[--done_];
  // Added entities sit at the end of the list, so removing that many from the end undoes them; min
  // keeps the start from wrapping. The erased ones then return at their indexes, which count in
  // the list without the added ones.
  drawing_.RemoveEntitiesFrom(drawing_.entities().size() - std::min(step.added.size(), drawing_.entities().size()));
  if (!step.erased.empty()) InsertAt(step.erasedAt, step.erased);
  Apply(step.before);
  return true;
}

bool DrawingHistory::Redo() {
  if (open_ || done_ == steps_.size()) return false;
  const Step& step = steps_[done_++];
  // Redo replays the step in its first order: the erasures, then the additions, then the after
  // snapshot.
  if (!step.erased.empty()) RemoveAt(step.erasedAt);
  for (const Entity& entity : step.added) drawing_.Add(entity);
  Apply(step.after);
  return true;
}

// kNoLabel lets both functions return a reference even when there is no step on that side.
const std::string& DrawingHistory::UndoLabel() const { return done_ > 0 ? steps_[done_ - 1].label : kNoLabel; }
const std::string& DrawingHistory::RedoLabel() const { return done_ < steps_.size() ? steps_[done_].label : kNoLabel; }

// Only the history is cleared: the drawing keeps its entities and settings, and an open step is
// dropped without being recorded.
void DrawingHistory::Clear() {
  steps_.clear();
  done_ = 0;
  open_ = false;
}

}  // namespace kobaru::cad
