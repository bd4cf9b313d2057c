#pragma once
// Pieces shared by the window and door symbols at 1/100. Every one of them is drawn in a wall of
// thickness D with a clear opening W, from the end of the left jamb on the wall face y = 0;
// x runs along the wall (the opening spans 0 … W) and the wall occupies -D <= y <= 0.
//
// The texts below are relative to the CAD's last point, so each one states where it expects the
// previous text to have ended.
#include <string>
#include <vector>

#include "core/draw_frame.h"
#include "dialogs/dialog_spec.h"
#include "figures/relative_pen.h"

namespace kobaru::plan100 {

// The two dimensions every plan symbol reads leniently: W from Text1, D from Text2.
struct Opening {
  double W;
  double D;
};
Opening ReadOpening(const DrawFrame& f);
// The same two dimensions read strictly: a text that is not wholly a number refuses the DRAW,
// naming its field.
Opening ReadOpeningStrictly(const DrawFrame& f);

// The hinge's distance from the base point along the wall: the hinge side (Text4, "0" left,
// "1" right) times the width (Text1), both read strictly. A text that is not wholly a number
// refuses the DRAW. The hinge side is read first, so a bad hinge text is the one reported.
double HingeOffset(const DrawFrame& f);

// Left jamb from the base point across the wall: (0, 0) to (0, -D).
std::string LeftJamb(double D);
// The points of the right jamb, (W, 0) to (W, -D), after the left jamb's end; without "LINE" they
// continue a LINE left repeated.
std::string RightJambPoints(double W, double D);
// The right jamb as a LINE of its own.
std::string RightJamb(double W, double D);
// Both wall-face lines across the opening, from the right jamb's end: (0, 0) to (W, 0), then,
// after the repeated LINE, (W, -D) to (0, -D).
std::string FaceLines(double W, double D);
// The glass on the wall's centre line, from the left end of the face y = -D: (0, -D/2) to (W, -D/2).
std::string GlassLine(double W, double D);
// The centre mark square to the wall through the middle of the opening, 2(D + 30) long. It rises
// D + lift from the last point, which lies at the right jamb's x.
std::string CentreMark(double W, double D, double lift);
// One leaf opened square to the wall with its swing arc, from the lower end of the centre mark:
// the leaf's foot lies D + 30 + D/2 above that end at x = K (the hinge's offset, 0 or W) and the
// leaf runs W out from it; the arc of radius W about the foot joins the leaf's tip and the far
// jamb's line. After a window's centre mark the foot is on the face y = 0; after a door's
// centre line, which reaches 120 beyond the face, it is at 90 - D/2.
std::string HingedLeaf(double W, double D, double K);
// Two leaves of W/2 hinged at both jambs, opened square to the wall, and their two swing arcs
// meeting in the middle; from the lower end of the centre mark, as HingedLeaf.
std::string PairedLeaves(double W, double D);

// Both jambs, each after its own selection of the section layer; the last point ends at the
// right jamb's far end, JambsEnd(o) = (W, -D).
void DrawJambs(DrawFrame& f, const Opening& o);
Pt JambsEnd(const Opening& o);
// The sliding window of two sashes up to its centre mark: the jambs (the right one continuing
// the left one's repeated LINE), both face lines, and the sashes 20 either side of the wall's
// centre line overlapping by 100 in the middle; the last point ends at (W, -D/2-20).
void DrawSlidingSashes(DrawFrame& f, const Opening& o);
// The centre mark that follows the sashes: it rises 20 more than after a glass line, so it ends
// at the same points, (W/2, D/2+30) to (W/2, -3D/2-30).
std::string SlidingCentreMark(const Opening& o);
// The same centre mark as a run, for texts written by a pen.
Run CentreMarkRun(const Opening& o);
// The face lines on the outline layer and the glass line on the section layer, from the right
// jamb's end.
void DrawFacesAndGlass(DrawFrame& f, const Opening& o);
// The centre mark on the swing-arrow layer, sent waiting, then the opened leaves on the outline
// layer as the figure's last text.
void DrawOpenedLeaves(DrawFrame& f, const Opening& o, double markLift, std::string leaves);

}  // namespace kobaru::plan100
