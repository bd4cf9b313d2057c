#pragma once
// The dialogs' fonts: MS UI Gothic at a point size for a window's dots per inch, or the system's
// message font where MS UI Gothic is not installed. Made once for each size and kept while the
// program runs.
#include <windows.h>

namespace kobaru::win {

HFONT DialogFont(double points, bool bold, UINT dpi);

}  // namespace kobaru::win
