#include "schedule/takeoff_figures.h"

namespace kobaru::schedule {
namespace {

struct FigureRow {
  std::string_view slug;
  std::string_view elevation;
  FittingFamily family;
};

constexpr FittingFamily kWindow = FittingFamily::Window;
constexpr FittingFamily kDoor = FittingFamily::Door;

// Every fitting figure and the elevation that shows it. A pocket door seen from its room is a
// single sliding door.
constexpr FigureRow kFigures[] = {
    // Plan symbols, 1/100.
    {"sliding-window-plan", "sliding-window-elevation", kWindow},
    {"fix-window-plan", "fix-window-elevation", kWindow},
    {"casement-window-plan", "casement-window-elevation", kWindow},
    {"double-casement-window-plan", "double-casement-window-elevation", kWindow},
    {"pivot-window-plan", "pivot-window-elevation", kWindow},
    {"shutter-window-plan", "shutter-window-elevation", kWindow},
    {"swing-door-plan", "swing-door-elevation", kDoor},
    {"double-swing-door-plan", "double-door-elevation", kDoor},
    {"sliding-door-pair-plan", "sliding-door-pair-elevation", kDoor},
    {"single-sliding-door-plan", "sliding-door-elevation", kDoor},
    {"pocket-sliding-door-plan", "sliding-door-elevation", kDoor},
    {"folding-door-plan", "folding-door-elevation", kDoor},
    // Plan details, 1/50.
    {"fix-window-detail", "fix-window-elevation", kWindow},
    {"sliding-window-detail", "sliding-window-elevation", kWindow},
    {"steel-door-detail", "swing-door-elevation", kDoor},
    {"wood-door-detail", "swing-door-elevation", kDoor},
    // Elevations.
    {"sliding-window-elevation", "sliding-window-elevation", kWindow},
    {"fix-window-elevation", "fix-window-elevation", kWindow},
    {"casement-window-elevation", "casement-window-elevation", kWindow},
    {"pivot-window-elevation", "pivot-window-elevation", kWindow},
    {"double-casement-window-elevation", "double-casement-window-elevation", kWindow},
    {"double-hung-window-elevation", "double-hung-window-elevation", kWindow},
    {"projecting-window-elevation", "projecting-window-elevation", kWindow},
    {"swing-door-elevation", "swing-door-elevation", kDoor},
    {"double-door-elevation", "double-door-elevation", kDoor},
    {"sliding-door-elevation", "sliding-door-elevation", kDoor},
    {"sliding-door-pair-elevation", "sliding-door-pair-elevation", kDoor},
    {"folding-door-elevation", "folding-door-elevation", kDoor},
    {"shutter-window-elevation", "shutter-window-elevation", kWindow},
};

}  // namespace

std::optional<TakeoffFigure> TakeoffFigureOf(std::string_view slug) {
  for (const FigureRow& row : kFigures) {
    if (row.slug == slug) return TakeoffFigure{row.elevation, row.family};
  }
  return std::nullopt;
}

}  // namespace kobaru::schedule
