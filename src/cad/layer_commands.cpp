// -LAYER: make, set, new, colour, linetype and the on/off/freeze/lock states, option by option
// until an empty input.
#include <cmath>

#include "cad/cad_geometry.h"
#include "cad/command_notes.h"
#include "cad/command_steps.h"
#include "core/ascii_case.h"

namespace kobaru::cad::commands {
namespace {

// A CAD layer or linetype name: not empty, at most 255 bytes, none of the characters the CAD
// keeps for its own syntax, no control character.
bool ValidName(std::string_view name) {
  if (name.empty() || name.size() > 255) return false;
  for (char c : name) {
    unsigned char u = static_cast<unsigned char>(c);
    // Bytes of 0x80 and up pass, so UTF-8 names are allowed; only ASCII controls and DEL are
    // refused. The 255 limit is in bytes, not characters.
    if (u < 0x20 || u == 0x7F) return false;
    if (std::string_view("<>/\\\":;?*|,=`").find(c) != std::string_view::npos) return false;
  }
  return true;
}

std::optional<int> ColorNumber(std::string_view typed) {
  // The names map by position to colours 1 to 7, so RED is 1 and WHITE is 7.
  static const char* names[] = {"RED", "YELLOW", "GREEN", "CYAN", "BLUE", "MAGENTA", "WHITE"};
  const std::string word = AsciiUpper(typed);
  for (int i = 0; i < 7; ++i) {
    if (word == names[i]) return i + 1;
  }
  auto number = ParseCadNumber(typed);
  // A typed number must be a whole value from 1 to 255: 3.5, 0 or 256 give no colour.
  if (number && *number >= 1 && *number <= 255 && *number == std::floor(*number)) return static_cast<int>(*number);
  return std::nullopt;
}

void LayerOption(const Input& in) {
  // An empty input ends -LAYER. Every option step goes back to LayerOption, so the command loops
  // until then.
  if (in.text.empty()) return in.EndCommand();
  struct Option {
    std::initializer_list<std::string_view> keywords;
    Step next;
  };
  static const Option options[] = {
      {{"M", "MAKE"}, Step::LayerMake},
      {{"S", "SET"}, Step::LayerSet},
      {{"N", "NEW"}, Step::LayerNew},
      {{"C", "COLOR"}, Step::LayerColor},
      {{"L", "LTYPE"}, Step::LayerLinetype},
      {{"ON", "OFF", "F", "FREEZE", "T", "THAW", "LO", "LOCK", "U", "UNLOCK"}, Step::LayerStateNames},
  };
  for (const Option& option : options) {
    if (!in.Is(option.keywords)) continue;
    // The matched keyword is kept for LayerStateNames, which tells the state by comparing it with
    // each short and long form.
    if (option.next == Step::LayerStateNames) in.state.pendingLayerState = in.word;
    return in.GoTo(option.next);
  }
  in.Reject(notes::kInvalidOptionKeyword);
}

void LayerMakeOrSet(const Input& in) {
  const bool make = in.state.step == Step::LayerMake;
  // The option step is set first, so the early returns below lead back to the option prompt.
  in.GoTo(Step::LayerOption);
  if (in.text.empty()) return;  // keeps the current layer
  if (!ValidName(in.text)) return in.Reject(notes::kInvalidLayerName);
  const Layer* found = in.drawing.FindLayer(in.text);
  if (!make && found == nullptr) return in.Reject(notes::kCannotFindLayer);
  // Make and Set both refuse a frozen layer. Make of a missing name reaches LayerIndex, which is
  // also what makes a layer in LayerNew.
  if (found != nullptr && found->frozen) return in.Reject(notes::kCannotMakeAFrozenLayerCurrent);
  const std::size_t index = in.drawing.LayerIndex(in.text);
  in.drawing.layer(index).off = false;  // a layer made current is turned on
  in.drawing.SetCurrentLayer(index);
}

void LayerNew(const Input& in) {
  in.GoTo(Step::LayerOption);
  // Each listed name is handled on its own: an invalid one is noted and skipped without stopping
  // the rest.
  for (const std::string& name : SplitList(in.text)) {
    if (name.empty()) continue;
    if (!ValidName(name)) {
      in.drawing.AddNote(name, notes::kInvalidLayerName);
      continue;
    }
    in.drawing.LayerIndex(name);
  }
}

void LayerColor(const Input& in) {
  auto color = ColorNumber(in.text);
  if (!color) {
    // A bad colour goes back to the option prompt instead of asking for layer names.
    in.GoTo(Step::LayerOption);
    return in.Reject(notes::kInvalidColor);
  }
  // The colour waits in the command state until LayerNames applies it.
  in.state.pendingColor = *color;
  in.GoTo(Step::LayerColorNames);
}

void LayerLinetype(const Input& in) {
  // An empty input takes the CONTINUOUS shown in the prompt. The stored name is the linetype's
  // own, so its spelling comes from the drawing, not from what was typed.
  const std::string name = in.text.empty() ? std::string("CONTINUOUS") : std::string(in.text);
  const Linetype* linetype = in.drawing.FindLinetype(name);
  if (linetype == nullptr) {
    in.GoTo(Step::LayerOption);
    return in.Reject(notes::kLinetypeNotFound);
  }
  in.state.pendingLinetype = linetype->name;
  in.GoTo(Step::LayerLinetypeNames);
}

// The layers a colour or linetype applies to (the current layer for an empty input).
void LayerNames(const Input& in) {
  CommandState& s = in.state;
  Drawing& d = in.drawing;
  // The step is read before GoTo replaces it, since it decides whether the pending colour or the
  // pending linetype applies.
  const Step step = s.step;
  in.GoTo(Step::LayerOption);
  std::vector<std::string> names =
      in.text.empty() ? std::vector<std::string>{d.CurrentLayerName()} : SplitList(in.text);
  for (const std::string& name : names) {
    const Layer* found = d.FindLayer(name);
    if (found == nullptr) {
      d.AddNote(name, notes::kCannotFindLayer);
      continue;
    }
    // The index is found from the pointer's offset in the layer array, to reach a layer that can
    // be changed.
    Layer& layer = d.layer(static_cast<std::size_t>(found - d.layers().data()));
    if (step == Step::LayerColorNames) layer.color = s.pendingColor;
    if (step == Step::LayerLinetypeNames) layer.linetype = s.pendingLinetype;
  }
}

// The layers a state applies to: a list of names, each matching its layer or none (a name
// that matches no layer changes nothing, as a pattern that matches nothing). The current layer
// cannot be frozen.
void LayerStateNames(const Input& in) {
  CommandState& s = in.state;
  Drawing& d = in.drawing;
  in.GoTo(Step::LayerOption);
  for (const std::string& name : SplitList(in.text)) {
    const Layer* found = d.FindLayer(name);
    if (found == nullptr) continue;
    const std::size_t index = static_cast<std::size_t>(found - d.layers().data());
    Layer& layer = d.layer(index);
    const std::string& state = s.pendingLayerState;
    if (state == "F" || state == "FREEZE") {
      // Freezing the current layer is refused for that name alone, with a note; the other names in
      // the list still change.
      if (index == d.currentLayer()) {
        d.AddNote(name, notes::kCannotFreezeTheCurrentLayer);
        continue;
      }
      layer.frozen = true;
    }
    if (state == "T" || state == "THAW") layer.frozen = false;
    if (state == "LO" || state == "LOCK") layer.locked = true;
    if (state == "U" || state == "UNLOCK") layer.locked = false;
    // OFF sets the flag and ON clears it; each state keyword touches only its own flag.
    if (state == "ON" || state == "OFF") layer.off = state == "OFF";
  }
}

// Each row ties a step to its prompt, its handler and the kind of input the prompt takes. Make and
// Set share one handler, which tells them apart by the step.
constexpr StepRow kSteps[] = {
    {Step::LayerOption, "?/Make/Set/New/ON/OFF/Color/Ltype/Freeze/Thaw/LOck/Unlock:", LayerOption,
     PromptInput::Keyword},
    {Step::LayerMake, "New current layer:", LayerMakeOrSet, PromptInput::Name},
    {Step::LayerSet, "New current layer:", LayerMakeOrSet, PromptInput::Name},
    {Step::LayerNew, "New layer name(s):", LayerNew, PromptInput::Name},
    {Step::LayerColor, "Color:", LayerColor, PromptInput::Number},
    {Step::LayerColorNames, "Layer name(s) for color:", LayerNames, PromptInput::Name},
    {Step::LayerLinetype, "Linetype (or ?) <CONTINUOUS>:", LayerLinetype, PromptInput::Name},
    {Step::LayerLinetypeNames, "Layer name(s) for linetype:", LayerNames, PromptInput::Name},
    {Step::LayerStateNames, "Layer name(s):", LayerStateNames, PromptInput::Name},
};

}  // namespace

std::span<const StepRow> LayerSteps() { return kSteps; }

}  // namespace kobaru::cad::commands
