#pragma once
#include <array>
#include <optional>
#include <vector>

#include "cad/drawing.h"

namespace kobaru::sheet {

// The object snaps the sheet offers while it waits for a point.
// Insertion is a figure's base point or a text's insertion point; Node a point of the drawing (a
// file's POINT, shown as a dot).
enum class SnapKind { Endpoint, Midpoint, Intersection, Centre, Perpendicular, Insertion, Node, Nearest };
inline constexpr std::array<SnapKind, 8> kSnapKinds = {
    SnapKind::Endpoint,      SnapKind::Midpoint,  SnapKind::Intersection, SnapKind::Centre,
    SnapKind::Perpendicular, SnapKind::Insertion, SnapKind::Node,         SnapKind::Nearest};

// Which snaps are on; all but Nearest at the start, as a CAD's running snaps.
struct SnapModes {
  std::array<bool, kSnapKinds.size()> on = {true, true, true, true, true, true, true, false};
  bool enabled = true;  // F3 turns them all off and on again
  bool operator[](SnapKind kind) const { return enabled && on[static_cast<std::size_t>(kind)]; }
  bool operator==(const SnapModes&) const = default;
};

struct Snap {
  SnapKind kind;
  cad::Point point;
};

// The snap point for a cursor at `cursor` (world), among the entities `candidates` (indices into
// the drawing), no farther than `aperture` (world units) from the cursor: the closest point of
// the snaps that are on, Nearest only when no other snap is within reach. Perpendicular is the
// foot of the perpendicular from `from` (the point the figure or line comes from); a figure's
// base point counts when one of its entities is a candidate.
std::optional<Snap> FindSnap(const cad::Drawing& drawing, const std::vector<std::size_t>& candidates,
                             const cad::Point& cursor, double aperture, const SnapModes& modes, const cad::Point& from);

// The Japanese name of a snap, as its marker and status bar show it.
const char* SnapName(SnapKind kind);

}  // namespace kobaru::sheet
