#pragma once
#include <string>

#include "core/draw_frame.h"

namespace kobaru::detail50 {

// The inputs of a window plan detail: clear width W, frame depth D and the wall finish T
// (0 for a sprayed finish, 45 for tiles, which sets the window 45 deeper into the wall).
struct WindowDetailInputs {
  double W = 0;
  double D = 0;
  double T = 0;
};

// Reads W, D and then T, each leniently.
WindowDetailInputs ReadWindowDetail(const DrawFrame& f);

// How the lines of the left jamb section follow each other: each starting its own LINE (the
// last one ending LINE), or chained by a repeated LINE (the last one leaving it repeated).
enum class JambLines { EachStartsLine, Chained };

// Both jamb sections on the fitting section layer, from the base point: the left one (outer and
// inner face lines 40 long, the web at x = -20 and the two ends at x = -40), then its mirror
// image at x = W, which leaves LINE repeated.
void DrawJambSections(DrawFrame& f, const WindowDetailInputs& in, JambLines lines);

// Both interior casings down to y = -230: the left one from the point (dx, dy) away from the
// last point, then the right one, each on the fitting section layer.
void DrawCasings(DrawFrame& f, const WindowDetailInputs& in, double leftDx, double leftDy);

// The centre line of the opening, 330 long, starting (dx, dy) away from the last point.
void DrawCentreLine(DrawFrame& f, double dx, double dy);

// The exterior wall's finish and base lines at both jambs, from the end of the centre line;
// the last text of the figure.
void DrawWallLines(DrawFrame& f, const WindowDetailInputs& in);

}  // namespace kobaru::detail50
