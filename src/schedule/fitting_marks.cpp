/*
 * Plans and applies the marking of a drawing's fittings. PlanMarking refuses with the take-off's
 * conflict text when there is one. Otherwise it walks each take-off row, queueing a MARK tag write
 * for each unmarked member and a symbol above each member that has no same-keyed symbol nearby.
 * ApplyMarking writes the tags, then draws each distinct symbol once on a scratch drawing and
 * copies it to every planned point. The plan must come from the same drawing, since its tag writes
 * hold placement indices into it.
 */
#include "schedule/fitting_marks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "cad/embedded_cad_link.h"
#include "cad/extents.h"
#include "core/ascii_case.h"
#include "export/figure_drawing.h"
#include "figures/registry.h"
#include "schedule/drawing_merge.h"
#include "schedule/mark_key.h"
#include "schedule/mark_parts.h"

namespace kobaru::schedule {
namespace {

// The fitting mark figure's scales (its Scale group) and the radius of its circle in paper
// millimetres (the 8 mm circle the dialog starts with).
constexpr int kMarkScales[] = {200, 100, 50, 30, 20, 10};
// Paper millimetres; multiplied by the chosen mark scale it gives drawing units, so at 1/100 the
// radius is 400.
constexpr double kMarkRadius = 4;
// How far from a fitting's box a symbol of its mark still counts as beside it, in radii.
constexpr double kBesideReach = 3;

// The mark's scale nearest a figure's drawing scale (100 for a 1/100 plan symbol).
int MarkScaleFor(double figureScale) {
  // Only a strictly nearer scale replaces the current one, so ties keep the earlier. For example,
  // 75 stays at 100 because 100 and 50 are both 25 away, while 40 becomes 50.
  int best = 100;
  for (int scale : kMarkScales) {
    if (std::fabs(scale - figureScale) < std::fabs(best - figureScale)) best = scale;
  }
  return best;
}

// A fitting mark symbol already on the drawing: where it stands and the mark it shows.
struct ShownMark {
  cad::Point at;
  std::string key;  // MarkKey of "SYMBOL-NUMBER"
};

// Returns the first text attribute whose upper-cased tag equals `tag`, so `tag` must be given in
// upper case. The pointer lives only as long as the placement does.
const std::string* Label(const cad::Placement& placement, std::string_view tag) {
  for (const cad::PlacementAttribute& attribute : placement.attributes) {
    if (attribute.text && AsciiUpper(attribute.tag) == tag) return &attribute.value;
  }
  return nullptr;
}

std::vector<ShownMark> ShownMarks(const cad::Drawing& drawing) {
  std::vector<ShownMark> shown;
  for (const cad::Placement& placement : drawing.placements()) {
    const std::string* symbol = Label(placement, "MARK");
    const std::string* number = Label(placement, "NUMBER");
    // The key is built through MarkKey so it compares equal to the key of the take-off row's mark.
    if (symbol != nullptr && number != nullptr) shown.push_back({placement.base, MarkKey(*symbol + "-" + *number)});
  }
  return shown;
}

cad::Extents FittingExtents(const cad::Drawing& drawing, const cad::Placement& placement) {
  cad::Extents extents;
  const auto& entities = drawing.entities();
  // The range is clipped to the drawing's entity count; with no extents the box is the base point
  // alone, so Beside still has a box to test.
  for (std::size_t i = placement.firstEntity; i < placement.firstEntity + placement.entityCount && i < entities.size();
       ++i) {
    cad::AddEntityExtents(extents, entities[i]);
  }
  if (extents.empty) extents.Add(placement.base);
  return extents;
}

// Inclusive test against the box grown by `reach` on every side.
bool Beside(const cad::Extents& box, double reach, const cad::Point& at) {
  return at.x >= box.min.x - reach && at.x <= box.max.x + reach && at.y >= box.min.y - reach &&
         at.y <= box.max.y + reach;
}

}  // namespace

MarkingPlan PlanMarking(const cad::Drawing& drawing, const MarkPrefixes& prefixes) {
  MarkingPlan plan;
  const DrawingTakeoff takeoff = TakeoffOfDrawing(drawing, prefixes);
  if (takeoff.takeoff.conflictAt) {
    // A refused plan carries no marks or symbols.
    plan.refusal = ConflictTextJapanese(*takeoff.takeoff.conflictAt);
    return plan;
  }
  const std::vector<ShownMark> shown = ShownMarks(drawing);
  for (const TakeoffRow& row : takeoff.takeoff.rows) {
    const auto parts = SplitMark(row.mark);
    const std::string key = MarkKey(row.mark);
    // An unsplittable mark such as "X" still gets its tag writes below; it only gets no symbol.
    if (!parts) plan.unshown.push_back(row.mark);
    for (std::size_t i : row.members) {
      const PlacedFitting& fitting = takeoff.fittings[i];
      if (fitting.mark.empty()) plan.marks.push_back({fitting.placement, "MARK", row.mark});
      if (!parts) continue;
      const cad::Placement& placement = drawing.placements()[fitting.placement];
      const cad::Extents box = FittingExtents(drawing, placement);
      const int scale = MarkScaleFor(placement.scale);
      const double radius = kMarkRadius * scale;
      // At 1/100 the reach is 3 × 400 = 1200 units around the fitting's box.
      const bool hasOne = std::any_of(shown.begin(), shown.end(), [&](const ShownMark& mark) {
        return mark.key == key && Beside(box, kBesideReach * radius, mark.at);
      });
      if (hasOne) continue;
      // The centre sits 1.5 radii above the box, so the circle clears the fitting by half a
      // radius, which is 200 units at 1/100.
      const cad::Point at{(box.min.x + box.max.x) / 2, box.max.y + radius * 1.5};
      plan.symbols.push_back({parts->symbol, parts->number, at, scale});
    }
  }
  return plan;
}

void ApplyMarking(cad::Drawing& drawing, const MarkingPlan& plan) {
  WriteTags(drawing, plan.marks);
  if (plan.symbols.empty()) return;
  // Looked up once per process; without the figure, the symbols are skipped.
  static const std::optional<FigureRef> figure = FindFigure("fitting-mark");
  if (!figure) return;
  // Each distinct symbol is drawn once by its figure on a scratch drawing with the drawing's
  // layers, then copied to each place it stands.
  cad::Drawing scratch = drawing;
  scratch.ClearEntities();
  scratch.ClearNotes();
  struct Drawn {
    std::vector<cad::Entity> entities;
    cad::Placement placement;
  };
  // Keyed by texts and scale. A nullopt entry records a failed or empty draw, so that draw is not
  // retried.
  std::map<std::tuple<std::string, std::string, int>, std::optional<Drawn>> drawn;
  for (const MarkSymbol& symbol : plan.symbols) {
    auto [at, added] = drawn.try_emplace({symbol.symbol, symbol.number, symbol.scale});
    if (added) {
      FieldTexts fields = DefaultFieldTexts(*figure->dialog);
      fields.Set("Text3", symbol.symbol);
      fields.Set("Text4", symbol.number);
      fields.Set("Text5", std::to_string(symbol.scale));
      // Entities appended after `first` belong to this symbol, drawn about the origin by the
      // FixedPoint link.
      const std::size_t first = scratch.entities().size();
      cad::EmbeddedCadLink link(scratch, cad::FixedPoint({}));
      if (RunDraw(*figure->dialog, figure->index, fields, link, kJapaneseSeparators).drawn &&
          scratch.entities().size() > first) {
        cad::RecordPlacement(scratch, *figure->dialog, figure->index, fields, {}, first);
        const cad::Placement& placement = scratch.placements().back();
        // Copied out, since later draws keep growing the scratch drawing.
        at->second = Drawn{{scratch.entities().begin() + static_cast<std::ptrdiff_t>(first), scratch.entities().end()},
                           placement};
      }
    }
    if (!at->second) continue;
    // Taken before merging, so the new placement's entity range starts at the merged copy.
    const std::size_t first = drawing.entities().size();
    DrawingMerge(scratch, drawing).Add(at->second->entities, {symbol.at, 1});
    const cad::Placement& made = at->second->placement;
    drawing.AddPlacement(made.block, symbol.at, made.rotation, first, made.scale, made.attributes);
  }
}

}  // namespace kobaru::schedule
