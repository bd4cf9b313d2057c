// UCS (world, Z rotation, origin, previous) and -OSNAP (the running snap modes).
#include <algorithm>

#include "cad/cad_geometry.h"
#include "cad/command_notes.h"
#include "cad/command_steps.h"
#include "core/ascii_case.h"

namespace kobaru::cad::commands {
namespace {

void UcsOption(const Input& in) {
  CommandState& s = in.state;
  Drawing& d = in.drawing;
  if (in.text.empty() || in.Is({"W", "WORLD"})) {
    s.previousUcs.push_back(d.ucs());
    d.SetUcs({});
    return in.EndCommand();
  }
  if (in.Is({"Z"})) return in.GoTo(Step::UcsZ);
  if (in.Is({"O", "ORIGIN"})) return in.GoTo(Step::UcsOrigin);
  if (in.Is({"P", "PREV"})) {
    if (s.previousUcs.empty()) return in.Reject(notes::kNoPreviousCoordinateSystem);
    d.SetUcs(s.previousUcs.back());
    s.previousUcs.pop_back();
    return in.EndCommand();
  }
  in.Reject(notes::kInvalidOptionKeyword);
}

void UcsZ(const Input& in) {
  std::optional<double> angle = in.text.empty() ? std::optional<double>(90.0) : ParseCadNumber(in.text);
  if (!angle) return in.Reject(notes::kRequiresAnAngle);
  in.state.previousUcs.push_back(in.drawing.ucs());
  Ucs ucs = in.drawing.ucs();
  ucs.angle = NormalizedDegrees(ucs.angle + *angle);
  in.drawing.SetUcs(ucs);
  in.EndCommand();
}

void UcsOrigin(const Input& in) {
  Drawing& d = in.drawing;
  Ucs ucs = d.ucs();
  if (!in.text.empty()) {
    auto origin = ParsePoint(in.text, d.lastPoint(), d.ucs());
    if (!origin) return in.Reject(notes::kInvalidPoint);
    ucs.origin = *origin;
  }
  in.state.previousUcs.push_back(d.ucs());
  d.SetUcs(ucs);
  in.EndCommand();
}

// The three-letter name of a running snap mode typed in full or cut down to three letters or
// more, "" when unknown.
std::string SnapMode(std::string_view typed) {
  static const char* modes[] = {"ENDPOINT",  "MIDPOINT",      "INTERSECTION", "CENTER",  "NODE",
                                "INSERTION", "PERPENDICULAR", "TANGENT",      "NEAREST", "QUADRANT",
                                "QUICK",     "APPARENT",      "EXTENSION",    "PARALLEL"};
  const std::string word = AsciiUpper(typed);
  if (word.size() < 3) return "";
  for (const char* mode : modes) {
    std::string_view full(mode);
    if (word.size() <= full.size() && full.substr(0, word.size()) == word) return std::string(full.substr(0, 3));
  }
  return "";
}

void OsnapModes(const Input& in) {
  if (in.text.empty()) return in.EndCommand();
  if (in.Is({"OFF", "NON", "NONE"})) {
    in.drawing.SetSnaps({});
    return in.EndCommand();
  }
  std::vector<std::string> modes;
  for (const std::string& item : SplitList(in.text)) {
    std::string mode = SnapMode(!item.empty() && item[0] == '_' ? std::string_view(item).substr(1) : item);
    if (mode.empty()) return in.Reject(notes::kInvalidObjectSnapModifier);
    if (std::find(modes.begin(), modes.end(), mode) == modes.end()) modes.push_back(mode);
  }
  in.drawing.SetSnaps(std::move(modes));
  in.EndCommand();
}

constexpr StepRow kSteps[] = {
    {Step::UcsOption, "Origin/ZAxis/3point/OBject/View/X/Y/Z/Prev/Restore/Save/Del/?/<World>:", UcsOption,
     PromptInput::Keyword},
    {Step::UcsZ, "Rotation angle about Z axis <90>:", UcsZ, PromptInput::Number},
    {Step::UcsOrigin, "Origin point <0,0,0>:", UcsOrigin, PromptInput::Point},
    {Step::OsnapModes, "Object snap modes:", OsnapModes, PromptInput::Keyword},
};

}  // namespace

std::span<const StepRow> UcsAndOsnapSteps() { return kSteps; }

}  // namespace kobaru::cad::commands
