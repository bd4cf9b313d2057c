#pragma once
#include <string>
#include <vector>

#include "dialogs/dialog_spec.h"

namespace kobaru {

// Where each visible part of a dialog stands in its client area, with the places a descriptor
// leaves empty filled in by the rule of their kind:
// - a button without a place stands in the row along the bottom edge, the row's buttons sharing
//   the width in their order;
// - a field's label without a place stands just above the field, as wide as its text;
// - a field on an orange square stands with its label on a square around both.
struct ControlPlace {
  enum class Kind { Field, Label, Square, Group, Option, Button, Sketch, Heading };
  Kind kind;
  std::string name;  // the control, "label:Text1", "group:0", "sketch:SLUG", "heading:SLUG"
  TwipRect at;
};

std::vector<ControlPlace> ControlPlaces(const DialogSpec& dialog);

// The row along the bottom edge: its height and its distance from the bottom edge and the sides.
inline constexpr int kButtonRowHeight = 375;
inline constexpr int kButtonRowMargin = 45;
inline constexpr int kButtonGap = 60;
// The height of a label line above a field, and the width a label's character takes at 9 points
// (a full-width one; a half-width one takes about half).
inline constexpr int kLabelHeight = 240;
inline constexpr int kLabelFullWidthChar = 180;

// Twips (1/1440 inch) as the pixels of the dialogs' design scale, 15 twips a pixel at 96 dots per
// inch (rounded to the nearest); the views scale these for the screen.
constexpr int DesignPixels(int twips) { return (twips + 7) / 15; }

// The place of a field's label: its own, or just above the field.
TwipRect LabelPlace(const FieldSpec& field);
// The light orange square around a field and its label.
TwipRect SquarePlace(const FieldSpec& field);
// The place of each button, in the order of the descriptor's buttons.
std::vector<TwipRect> ButtonPlaces(const DialogSpec& dialog);

// Whether a control is a state field written by an option group (present, never seen).
bool IsStateControl(const DialogSpec& dialog, const std::string& control);

}  // namespace kobaru
