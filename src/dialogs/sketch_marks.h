#pragma once
// What a dialog's live sketch shows, apart from its toolkit: the texts its figure is drawn from
// (unturned, every part on its own layer, within the descriptor's preview limits), the dimension
// marks with their labels and lanes, and the room the marks take on each side. The desktop
// program's views paint it.
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "dialogs/dialog_spec.h"

namespace kobaru {

// The distances of the marks in pixels: between a side's dimension lines, from the figure to the
// first one, and around everything.
inline constexpr double kSketchLane = 14;
inline constexpr double kSketchFirstLane = 9;
inline constexpr double kSketchMargin = 6;

// The texts a sketch draws its figure from: the layer choice "every part on its own layer", the
// angle 0, the limited fields at their limits; with the angle the figure is drawn at and the
// controls that were limited.
struct SketchInput {
  FieldTexts texts;
  double angle = 0;
  std::set<std::string> limited;
};
SketchInput SketchInputOf(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields);

// A dimension mark as shown: its side, its ends along the side in the figure's millimetres, its
// label ("W=800"), whether its length is not to scale, and its lane counted outwards from the
// figure.
struct SketchMark {
  MarkSide side;
  double from;
  double to;
  std::string label;
  bool broken;
  int lane;
};

// The figure's marks for these texts, each in its lane: the shorter nearer the figure, each in
// the first lane where it overlaps no other mark of its side (a chain of marks shares one).
std::vector<SketchMark> SketchMarksOf(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields,
                                      const SketchInput& input);

// The pixels the marks of a side take outside the figure, the margin included.
double SketchSideMargin(const std::vector<SketchMark>& marks, MarkSide side);

// Whether a mark of a side runs along x.
inline bool IsHorizontalMark(MarkSide side) { return side == MarkSide::Below || side == MarkSide::Above; }

// Whether another mark of the same side and lane goes on from a mark's high end (its label then
// stands beyond its low end when it is longer than the mark).
bool MarkChainsOn(const std::vector<SketchMark>& marks, const SketchMark& mark);

// A value as a mark's label shows it: rounded to a tenth, without a trailing ".0"; "?" for a
// value that has no text.
std::string SketchValueText(double value);

}  // namespace kobaru
