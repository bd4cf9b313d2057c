#pragma once
// The sheet's object snaps live in the sheet layer (sheet/sheet_snaps.h); the canvas and the
// menus name them as the view's own.
#include "sheet/sheet_snaps.h"

namespace kobaru::gui {

using sheet::FindSnap;
using sheet::kSnapKinds;
using sheet::Snap;
using sheet::SnapKind;
using sheet::SnapModes;
using sheet::SnapName;

}  // namespace kobaru::gui
