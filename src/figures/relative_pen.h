#pragma once
// LINE and ARC texts from points named where they lie in a figure's own coordinates. The CAD
// takes every point relative to its last point; the pen keeps that last point and writes each
// point as its offset from the one before, so a figure states its geometry (and mirrors it) by
// position and still sends plain relative coordinates.
#include <string>
#include <vector>

namespace kobaru {

struct Pt {
  double x = 0;
  double y = 0;
};

// A run of segments through its points; a run of one point only moves the last point.
using Run = std::vector<Pt>;

// A figure's points as drawn, or mirrored about the middle of a span along x (x becomes
// span - x), for the left- and right-handed variants of one figure.
struct Mirror {
  bool on = false;
  double span = 0;
  Pt operator()(Pt p) const { return on ? Pt{span - p.x, p.y} : p; }
  std::vector<Run> operator()(std::vector<Run> runs) const;
  // The ends of the counter-clockwise arc from `start` to `end` after mirroring: mirroring turns
  // the arc's sense, so its ends change places.
  Pt ArcStart(Pt start, Pt end) const { return (*this)(on ? end : start); }
  Pt ArcEnd(Pt start, Pt end) const { return (*this)(on ? start : end); }
};

class RelativePen {
 public:
  // `last` is where the CAD's last point lies when the pen's first text is sent.
  explicit RelativePen(Pt last = {}) : last_(last) {}

  // "LINE " and the runs' points; each run after the first follows three spaces (LINE ended
  // and repeated), and the text ends in two spaces, which end LINE.
  std::string Line(const std::vector<Run>& runs);
  // "ARC @start E @end R radius ": the arc from start counter-clockwise to end; the end is
  // written from the start, as the CAD reads it, and becomes the last point.
  std::string Arc(Pt start, Pt end, double radius);

  Pt last() const { return last_; }

 private:
  // "@dx,dy" from the last point, which then becomes `p`.
  std::string Offset(Pt p);
  Pt last_;
};

}  // namespace kobaru
