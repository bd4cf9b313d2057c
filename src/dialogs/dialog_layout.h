#pragma once
// Where a dialog's controls stand and what its live sketch shows, as data of the descriptor.
//
// Places are given in twips (1/1440 inch) from the top-left corner of the dialog's client area:
// 15 twips are one pixel at 96 dots per inch, and the view scales them for the screen. The client
// area holds the dialog's own controls; what Kobaru adds (presets, rule verdicts, warnings) stands
// in a strip below it, so the client area itself is exactly as given.
#include <string>
#include <vector>

#include "core/field_texts.h"
#include "core/layers.h"

namespace kobaru {

inline constexpr int kTwipsPerPixel = 15;

struct TwipSize {
  int width = 0;
  int height = 0;
};

// A control's place: left, top, width and height in twips. An empty place (no width or no
// height) leaves the control to the view's rule for its kind: a button in the bottom row, a
// field's label just above the field.
struct TwipRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  int right() const { return left + width; }
  int bottom() const { return top + height; }
  bool Overlaps(const TwipRect& other) const {
    return !empty() && !other.empty() && left < other.right() && other.left < right() && top < other.bottom() &&
           other.top < bottom();
  }
  bool Inside(TwipSize area) const { return left >= 0 && top >= 0 && right() <= area.width && bottom() <= area.height; }
};

// A length or coordinate in a figure's own millimetres (x to the right, y upwards from the base
// point), as a sum of a constant and multiples of the values of fields or of products of them:
// `Field("Text1") * 0.5 - 20`, `-Field("Text4") - 60`, `Field("Text3") * Field("Text1")`.
// Fields are read as DRAW reads a dimension: leniently, a text without a number being 0.
class Measure {
 public:
  Measure(double constant = 0);  // NOLINT(google-explicit-constructor): constants mix with fields
  static Measure Of(std::string control);

  double Evaluate(const FieldTexts& fields) const;
  // The controls the measure reads.
  std::vector<std::string> Controls() const;

  friend Measure operator+(Measure a, const Measure& b);
  friend Measure operator-(Measure a, const Measure& b);
  friend Measure operator-(Measure a);
  friend Measure operator*(const Measure& a, const Measure& b);

 private:
  struct Term {
    double factor = 1;
    std::vector<std::string> controls;  // the product of their values; none for the constant
  };
  std::vector<Term> terms_;
};

inline Measure Field(std::string control) { return Measure::Of(std::move(control)); }

// The side of the figure on which a dimension mark stands: below or above it for a length along
// x, left or right of it for a length along y.
enum class MarkSide { Below, Above, Left, Right };

// A dimension line of a sketch for one input field: it spans from `from` to `to` along x (Below,
// Above) or y (Left, Right) in the figure's coordinates, stands outside the figure on its side and
// is labelled with the field's symbol and its value as typed ("W=800").
struct DimensionMark {
  std::string control;
  MarkSide side = MarkSide::Below;
  Measure from;
  Measure to;
};

// A field that the sketch draws at no more than `most`, so that a long, shallow figure (a 1/50
// detail of a wide window) still fills its area at a readable scale. Its mark then shows a break,
// since that length is no longer to scale; the label keeps the value typed.
struct PreviewLimit {
  std::string control;
  double most = 0;
};

// The colours of the sketches: wall faces white, the fitting's frame red, sash and jamb lines
// grey, centre and swing lines yellow (dimension lines are always green).
enum class SketchColor { White, Red, Grey, Yellow };

// A layer whose entities a sketch shows in another colour than the common one for that layer.
struct LayerColor {
  LayerKey layer;
  SketchColor color;
};

// The live sketch of one figure: where it stands, the marks naming its inputs, the limits that
// keep it readable and the colours that differ from the common ones.
struct SketchSpec {
  TwipRect at;
  std::vector<DimensionMark> marks;
  std::vector<PreviewLimit> limits;
  std::vector<LayerColor> colors;
};

}  // namespace kobaru
