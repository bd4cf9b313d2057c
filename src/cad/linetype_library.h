#pragma once
#include <string_view>
#include <vector>

#include "cad/drawing.h"

namespace kobaru::cad {

// The standard linetypes the command line loads with -LINETYPE, with their metric patterns
// (millimetres): BORDER, CENTER, DASHDOT, DASHED, DIVIDE, DOT, HIDDEN, PHANTOM, each also at
// half size ("…2") and double size ("…X2"). A name matches without regard to letter case; "*"
// matches them all. No match gives an empty list.
std::vector<Linetype> LinetypesNamed(std::string_view name);

}  // namespace kobaru::cad
