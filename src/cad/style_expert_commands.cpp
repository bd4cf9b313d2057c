// -STYLE (a text style made or changed, prompt by prompt, and made current), EXPERT (the
// setting that spares the questions about things already there) and CELTSCALE (the linetype
// scale of new entities).
#include <algorithm>

#include "cad/cad_geometry.h"
#include "cad/command_notes.h"
#include "cad/command_steps.h"
#include "core/ascii_case.h"

namespace kobaru::cad::commands {
namespace {

void StyleName(const Input& in) {
  if (in.text.empty() || in.text == "?") return in.Reject(notes::kATextStyleNameIsNeeded);
  in.state.pendingStyle = AsciiUpper(in.text);
  in.GoTo(Step::StyleFont);
}

// A font file; only an SHX font asks whether the text runs vertically.
void StyleFont(const Input& in) {
  const std::string font = AsciiUpper(in.text);
  in.state.pendingStyleShx = font.empty() || font.find('.') == std::string::npos ||
                             (font.size() > 4 && font.substr(font.size() - 4) == ".SHX");
  in.GoTo(Step::StyleHeight);
}

void StyleNumber(const Input& in, Step next, bool positiveOnly) {
  if (!in.text.empty()) {
    auto number = ParseCadNumber(in.text);
    if (!number || (positiveOnly && *number < 0)) return in.Reject(notes::kRequiresANumber);
  }
  in.GoTo(next);
}
void StyleHeight(const Input& in) { StyleNumber(in, Step::StyleWidth, true); }
void StyleWidth(const Input& in) { StyleNumber(in, Step::StyleOblique, true); }
void StyleOblique(const Input& in) { StyleNumber(in, Step::StyleBackwards, false); }

// The last answers: a yes or no; then the style is made and becomes current.
void StyleYesNo(const Input& in) {
  CommandState& s = in.state;
  if (!in.text.empty() && !in.Is({"Y", "YES", "N", "NO"})) return in.Reject(notes::kRequiresYesOrNo);
  const Step step = s.step;
  if (step == Step::StyleBackwards) return in.GoTo(Step::StyleUpsideDown);
  if (step == Step::StyleUpsideDown && s.pendingStyleShx) return in.GoTo(Step::StyleVertical);
  if (std::find(s.styles.begin(), s.styles.end(), s.pendingStyle) == s.styles.end()) s.styles.push_back(s.pendingStyle);
  in.EndCommand();
}

// SETVAR: the settings scripts change, EXPERT, CELTSCALE and the Settings.
void SetvarName(const Input& in) {
  if (in.Is({"EXPERT"})) return in.GoTo(Step::ExpertValue);
  if (in.Is({"CELTSCALE"})) return in.GoTo(Step::CeltscaleValue);
  if (in.Is({"CECOLOR", "CELTYPE", "TEXTEVAL", "AUNITS", "ANGBASE", "ANGDIR"})) {
    in.state.pendingSetting = in.word;
    return in.GoTo(Step::SettingValue);
  }
  in.EndCommand();
  in.Reject(notes::kUnknownVariableName);
}

// A value of one of the Settings: a name for CECOLOR and CELTYPE, a number within its range for
// the others. An empty input keeps the value.
void SettingValue(const Input& in) {
  if (in.text.empty()) return in.EndCommand();
  Settings& settings = in.state.settings;
  const std::string& name = in.state.pendingSetting;
  if (name == "CECOLOR" || name == "CELTYPE") {
    (name == "CECOLOR" ? settings.cecolor : settings.celtype) = AsciiUpper(in.text);
    return in.EndCommand();
  }
  const auto value = ParseCadNumber(in.text);
  if (name == "ANGBASE") {
    if (!value) return in.Reject(notes::kRequiresAnAngle);
    settings.angbase = *value;
    return in.EndCommand();
  }
  const int largest = name == "AUNITS" ? 4 : 1;
  if (!value || *value < 0 || *value > largest || *value != static_cast<int>(*value))
    return in.Reject(notes::kRequiresIntegerInRange);
  int& setting = name == "AUNITS" ? settings.aunits : name == "ANGDIR" ? settings.angdir : settings.texteval;
  setting = static_cast<int>(*value);
  in.EndCommand();
}

void ExpertValue(const Input& in) {
  if (in.text.empty()) return in.EndCommand();
  auto value = ParseCadNumber(in.text);
  if (!value || *value < 0 || *value > 5 || *value != static_cast<int>(*value))
    return in.Reject(notes::kRequiresZeroToFive);
  in.state.expert = static_cast<int>(*value);
  in.EndCommand();
}

// The linetype scale of the entities drawn from now on. The entities drawn under a scale other
// than 1 keep it as a placement of no figure, as a DXF file's read back do.
void CeltscaleValue(const Input& in) {
  if (in.text.empty()) return in.EndCommand();
  auto value = ParseCadNumber(in.text);
  if (!value || !(*value > 0)) return in.Reject(notes::kRequiresAPositiveNumber);
  CommandState& s = in.state;
  const std::size_t drawn = in.drawing.entities().size();
  if (s.celtscale != 1 && drawn > s.celtscaleFrom)
    in.drawing.AddPlacement("", {}, 0, s.celtscaleFrom, s.celtscale * 10);
  s.celtscale = *value;
  s.celtscaleFrom = drawn;
  in.EndCommand();
}

constexpr StepRow kSteps[] = {
    {Step::StyleName, "Enter name of text style or [?] <Standard>:", StyleName, PromptInput::Name},
    {Step::StyleFont, "Specify full font name or font filename (TTF or SHX) <txt>:", StyleFont, PromptInput::Name},
    {Step::StyleHeight, "Specify height of text or [Annotative] <0>:", StyleHeight, PromptInput::Number},
    {Step::StyleWidth, "Specify width factor <1>:", StyleWidth, PromptInput::Number},
    {Step::StyleOblique, "Specify obliquing angle <0>:", StyleOblique, PromptInput::Number},
    {Step::StyleBackwards, "Display text backwards? [Yes/No] <No>:", StyleYesNo, PromptInput::Keyword},
    {Step::StyleUpsideDown, "Display text upside-down? [Yes/No] <No>:", StyleYesNo, PromptInput::Keyword},
    {Step::StyleVertical, "Vertically? [Yes/No] <No>:", StyleYesNo, PromptInput::Keyword},
    {Step::SetvarName, "Enter variable name or [?]:", SetvarName, PromptInput::Name},
    {Step::ExpertValue, "Enter new value for EXPERT <0>:", ExpertValue, PromptInput::Number},
    {Step::CeltscaleValue, "Enter new value for CELTSCALE <1.0000>:", CeltscaleValue, PromptInput::Number},
    {Step::SettingValue, "Enter new value:", SettingValue, PromptInput::Name},
};

}  // namespace

std::span<const StepRow> StyleAndExpertSteps() { return kSteps; }

}  // namespace kobaru::cad::commands
