#pragma once
// What a dialog's live sketch shows, apart from its toolkit: the texts its figure is drawn from
// (unturned, every part on its own layer, within the descriptor's preview limits), the dimension
// marks with their labels and lanes, and the room the marks take on each side. The desktop
// program's views paint it.
#include <cstddef>
#include <optional>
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

// A rectangle on the screen in pixels, y downwards.
struct SketchRect {
  double left = 0, top = 0, right = 0, bottom = 0;
  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
  // Whether two rectangles share more than an edge.
  bool Overlaps(const SketchRect& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  bool operator==(const SketchRect&) const = default;
};

// A box in the figure's millimetres, y upwards.
struct SketchWorldBox {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
};

// A label's text lying flat as the toolkit measures it: its width with its ground's padding, and
// its height.
struct SketchLabelSize {
  double width = 0, height = 0;
};

// A mark on the screen: its line from its low end to its high end, and its label's ground (for a
// mark that runs up, the label turned with it: its width then runs up the screen).
struct SketchMarkPlace {
  double lowX = 0, lowY = 0, highX = 0, highY = 0;
  SketchRect label;
};

// The sketch laid out on the screen: the figure fitted into what the marks leave of the area,
// y upwards turned downwards, each mark's line and its label.
struct SketchLayout {
  double scale = 1, viewX = 0, viewY = 0, worldX = 0, worldY = 0;
  double X(double x) const { return viewX + (x - worldX) * scale; }
  double Y(double y) const { return viewY - (y - worldY) * scale; }
  std::vector<SketchMarkPlace> marks;  // in the order of the marks
};

// Lays out a sketch: `figure` is the figure's extents (none: nothing drawn), taken with the base
// point; `area` the sketch on the screen; `pixel` the screen's pixels per 96-dpi pixel; `labels`
// the size of each mark's label. A label stands in the middle of its line where it fits there,
// else beyond one of its ends (beyond the low end first where a chain goes on from its high
// end), else beside its line or further along; always within the area, never on another label
// where the area leaves room for both, and off its own line's end markers and the other marks'
// lines where it can be.
SketchLayout LayOutSketch(const std::vector<SketchMark>& marks, const std::optional<SketchWorldBox>& figure,
                          const SketchRect& area, double pixel, const std::vector<SketchLabelSize>& labels);

// A value as a mark's label shows it: rounded to a tenth, without a trailing ".0"; "?" for a
// value that has no text.
std::string SketchValueText(double value);

}  // namespace kobaru
