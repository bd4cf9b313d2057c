#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "core/draw_frame.h"
#include "core/field_texts.h"

namespace kobaru {

// How a field stands out in its dialog: its label in yellow on the black ground, on a light
// orange square under a black label (the angle field, the stair's step count), or with a light
// cyan ground (the inputs of the stair's first calculation).
enum class FieldLook { Plain, OrangeSquare, CyanGround };

// An input field: a single-line text box with its label, tooltip and default text.
// `symbol` is the letter the figure's geometry uses for it (W, D, A, …), empty for none.
struct FieldSpec {
  std::string control;
  std::string symbol;
  std::string label;
  std::string tooltip;
  std::string defaultText;
  FieldLook look = FieldLook::Plain;
};

// One option button and the texts it writes, one per state field of its group.
struct OptionSpec {
  std::string control;  // "Option1(0)" …
  std::string caption;
  std::string tooltip;
  std::vector<std::string> writes;
};

// A framed group of options writing hidden state fields. `start` is the option selected when
// the dialog opens; the state fields start with its texts.
struct OptionGroupSpec {
  std::string caption;
  std::string tooltip;
  std::vector<std::string> stateControls;
  std::vector<OptionSpec> options;
  std::size_t start = 0;
};

// The result of a button that works on the field texts themselves (the stair calculator).
struct ActionOutcome {
  bool ok = true;
  std::string message;  // why the action could not be completed
};
using FieldAction = ActionOutcome (*)(FieldTexts& fields);

enum class ButtonRole { Search, Activate, Draw, Back, Close, Action };

struct ButtonSpec {
  ButtonRole role;
  std::string control;
  std::string caption;
  std::string tooltip;
  std::size_t figure = 0;       // Draw: index into DialogSpec::figures
  FieldAction action = nullptr;  // Action: what the button does to the fields
};

// A figure a dialog draws: its command-line slug, the heading of its column (symbols dialog),
// the frame variant and its generator (null while the figure is not built).
struct FigureSpec {
  std::string slug;
  std::string heading;
  FrameStyle frame;
  Generator generate = nullptr;
};

enum class MenuGroup { Plan100, Detail50, Elevation, Direct };

// A dialog's entry in the Draw menu. The entries stand in the registry's order within their
// group; `separatorBefore` names the separator that precedes the entry, empty for none.
struct MenuEntry {
  std::string name;     // mnuFix100 …
  std::string caption;  // "1/100 FIX窓" …
  MenuGroup group;
  std::string separatorBefore;
};

// Everything a drawing dialog shows and does, as data.
struct DialogSpec {
  std::string form;
  std::string caption;
  MenuEntry menu;
  std::string layerChoiceControl;
  std::vector<FieldSpec> fields;
  std::vector<OptionGroupSpec> groups;
  std::vector<FigureSpec> figures;
  std::vector<ButtonSpec> buttons;
};

// The texts every control starts with: the fields' defaults and the start options' texts.
FieldTexts DefaultFieldTexts(const DialogSpec& dialog);
// The label of each input field, for messages.
FieldLabels LabelsOf(const DialogSpec& dialog);

}  // namespace kobaru
