#pragma once
#include "core/draw_frame.h"
#include "figures/relative_pen.h"

namespace kobaru {

// The surround every window elevation shares, from the opening's bottom-left corner: the opening
// (0,0)-(W,H) in four texts, the frame line 15 outside it at the sides and top, and the casing
// line 40 outside at the sides and top and 25 below; each text between two selections of the
// outline layer. Leaves the last point at the casing's corner (-40,-25).
void WindowSurround(DrawFrame& f, double W, double H);
inline constexpr Pt kWindowSurroundEnd{-40, -25};

// The glass of a single sash, 40 inside the opening on all four sides, drawn from the casing's
// corner that WindowSurround leaves; the last point ends at the glass's corner (40,40).
void SingleSashGlass(DrawFrame& f, double W, double H);
inline constexpr Pt kSingleSashGlassEnd{40, 40};

// The two sashes of a sliding window, drawn from the casing's corner that WindowSurround leaves:
// each glass 40 inside its half of the opening, with the meeting line over the full height
// between them. The last point ends at the right glass's corner (W/2+20, 40).
void SlidingSashes(DrawFrame& f, double W, double H);
inline Pt SlidingSashesEnd(double W) { return {W / 2 + 20, 40}; }

}  // namespace kobaru
