#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/draw_frame.h"
#include "core/field_texts.h"
#include "dialogs/dialog_layout.h"
#include "dialogs/rule_checks.h"

namespace kobaru {

// How a field stands out in its dialog: its label in yellow on the black ground, on a light
// orange square under a black label (the angle field, the stair's step count), or with a light
// cyan ground (the inputs of the stair's first calculation).
enum class FieldLook { Plain, OrangeSquare, CyanGround };

// What a field is to the drawing frame: an input of the figure, or the angle by which the frame
// turns the figure (read by the frame before the figure's own inputs).
enum class FieldRole { Input, Angle };

// What a field holds: a dimension that DRAW reads as a number, or a text inserted as typed (a
// grid line's name, a level text).
enum class FieldValue { Number, Text };

// An input field: a single-line text box with its label, tooltip and default text.
// `symbol` is the letter the figure's geometry uses for it (W, D, A, …), empty for none.
// `at` is the text box's place; the label stands at `labelAt`, or just above the box where that
// is empty, and may carry a tooltip of its own. Text fields of the symbols dialog are centred in
// a larger font.
struct FieldSpec {
  std::string control;
  std::string symbol;
  std::string label;
  std::string tooltip;
  std::string defaultText;
  FieldLook look = FieldLook::Plain;
  FieldRole role = FieldRole::Input;
  TwipRect at{};
  TwipRect labelAt{};
  std::string labelTooltip{};
  FieldValue value = FieldValue::Number;
  double points = 9;
  bool centred = false;
};

// One option button and the texts it writes, one per state field of its group.
// `at` places an option of a group without a frame (the base-point options around the grid
// marker's picture); the options of a framed group stand in its frame.
struct OptionSpec {
  std::string control;  // "Option1(0)" …
  std::string caption;
  std::string tooltip;
  std::vector<std::string> writes;
  TwipRect at{};
};

// What a group's state fields are: the layer choice the drawing frame reads for every UseLayer,
// or a state of the figure itself — among them the hinge side, which the fitting's attributes and
// the schedule's list name, and the drawing scale of the symbols, which places them at that
// scale — or any other state (wall finish, base point, …).
enum class GroupRole { FigureState, LayerChoice, Hinge, DrawingScale };

// A framed group of options writing hidden state fields. `start` is the option selected when
// the dialog opens; the state fields start with its texts. The frame stands at `at` (empty for a
// group without a frame, whose options have places of their own), its options in `columns`
// columns, filled row by row.
struct OptionGroupSpec {
  std::string caption;
  std::string tooltip;
  std::vector<std::string> stateControls;
  std::vector<OptionSpec> options;
  std::size_t start = 0;
  GroupRole role = GroupRole::FigureState;
  TwipRect at{};
  int columns = 1;
};

// The result of a button that works on the field texts themselves (the stair calculator).
struct ActionOutcome {
  bool ok = true;
  std::string message;  // why the action could not be completed
};
using FieldAction = ActionOutcome (*)(FieldTexts& fields);

enum class ButtonRole { Search, Activate, Draw, Back, Close, Action };

// A button; one without a place stands in the row along the bottom edge (see ButtonPlaces).
struct ButtonSpec {
  ButtonRole role;
  std::string control;
  std::string caption;
  std::string tooltip;
  std::string figure;            // Draw: the slug of the figure it draws
  FieldAction action = nullptr;  // Action: what the button does to the fields
  TwipRect at{};
};

// A figure a dialog draws: its command-line slug, its generator, the controls the generator
// reads (besides the layer choice and the angle, which the frame reads), the heading of its
// column where the dialog draws several, and the operations of its last text and snap restore;
// then its live sketch and, where it has a heading, the heading's place.
struct FigureSpec {
  std::string slug;
  Generator generate;
  std::vector<std::string> reads;
  std::string heading;
  FrameOps frame;
  SketchSpec sketch{};
  TwipRect headingAt{};
};

enum class MenuGroup { Plan100, Detail50, Elevation, Direct };

// A dialog's entry in the Draw menu: the registry orders the dialogs by group, then by
// `position` within the group; `separatorBefore` names the separator that precedes the entry.
struct MenuEntry {
  std::string name;     // mnuFix100 …
  std::string caption;  // "1/100 FIX窓" …
  MenuGroup group;
  int position = 0;
  std::string separatorBefore;
};

// Everything a drawing dialog shows and does, as data. `client` is the size of the client area
// that its controls fill; `checks`, where there are any, are the rules its values are checked
// against as they are typed.
struct DialogSpec {
  std::string form;
  std::string caption;
  MenuEntry menu;
  std::vector<FieldSpec> fields;
  std::vector<OptionGroupSpec> groups;
  std::vector<FigureSpec> figures;
  std::vector<ButtonSpec> buttons;
  TwipSize client{};
  const RuleChecks* checks = nullptr;
};

// The texts every control starts with: the fields' defaults and the start options' texts.
FieldTexts DefaultFieldTexts(const DialogSpec& dialog);
// The label of each input field, for messages.
FieldLabels LabelsOf(const DialogSpec& dialog);
// The texts of the layer choice's state: every figure on layer 0, or each entity on the layer its
// DRAW designates.
inline constexpr std::string_view kLayerChoiceLayer0 = "0";
inline constexpr std::string_view kLayerChoiceDesignated = "1";
// The state field of the LAYER group, which every UseLayer reads; empty where there is none.
std::string LayerChoiceControl(const DialogSpec& dialog);
// The dialog's group of that role; none where it has none.
const OptionGroupSpec* GroupOfRole(const DialogSpec& dialog, GroupRole role);
// The angle field that turns the dialog's figures; empty for upright figures.
std::string AngleControl(const DialogSpec& dialog);
// The index of a figure of the dialog by its slug; the first figure for an empty slug.
std::size_t FigureIndex(const DialogSpec& dialog, std::string_view slug);
// The figure a control belongs to, in a dialog that draws several: the only figure that reads it.
// None for a control that several figures read, or in a dialog of one figure.
std::optional<std::size_t> OwnFigureOf(const DialogSpec& dialog, std::string_view control);

}  // namespace kobaru
