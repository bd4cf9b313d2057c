// -LINETYPE: load linetypes from the built-in library (asking before a reload) and set the
// entity linetype.
#include <algorithm>

#include "cad/command_notes.h"
#include "cad/command_steps.h"
#include "cad/linetype_library.h"
#include "core/ascii_case.h"

namespace kobaru::cad::commands {
namespace {

void LinetypeOption(const Input& in) {
  if (in.text.empty()) return in.EndCommand();
  if (in.Is({"L", "LOAD"})) return in.GoTo(Step::LinetypeLoadNames);
  if (in.Is({"S", "SET"})) return in.GoTo(Step::LinetypeSet);
  // A script that may run on a drawing already holding its linetypes answers the reload
  // question unasked; the stray answer changes nothing.
  if (in.Is({"Y", "N"})) return;
  in.Reject(notes::kInvalidOptionKeyword);
}

void LinetypeLoadNames(const Input& in) {
  if (in.text.empty()) return in.GoTo(Step::LinetypeOption);
  in.state.toLoad = SplitList(in.text);
  in.GoTo(Step::LinetypeFile);
}

void LinetypeFile(const Input& in) {
  CommandState& s = in.state;
  s.toReload.clear();
  for (const std::string& name : s.toLoad) {
    std::vector<Linetype> matches = LinetypesNamed(name);
    if (matches.empty()) in.drawing.AddNote(name, notes::kLinetypeNotInFile);
    for (Linetype& linetype : matches) {
      if (in.drawing.FindLinetype(linetype.name) != nullptr && s.expert < 3) {
        s.toReload.push_back(linetype.name);
      } else {
        in.drawing.AddLinetype(std::move(linetype));
      }
    }
  }
  std::reverse(s.toReload.begin(), s.toReload.end());
  in.GoTo(s.toReload.empty() ? Step::LinetypeOption : Step::LinetypeReload);
}

void LinetypeReload(const Input& in) {
  CommandState& s = in.state;
  if (!in.text.empty() && !in.Is({"Y", "YES", "N", "NO"})) return in.Reject(notes::kRequiresYOrN);
  const std::string name = s.toReload.back();
  s.toReload.pop_back();
  if (in.text.empty() || in.word[0] == 'Y') {
    for (Linetype& linetype : LinetypesNamed(name)) in.drawing.AddLinetype(std::move(linetype));
  }
  if (s.toReload.empty()) in.GoTo(Step::LinetypeOption);
}

void LinetypeSet(const Input& in) {
  in.GoTo(Step::LinetypeOption);
  const std::string name = AsciiUpper(in.text);
  if (!in.text.empty() && name != "BYLAYER" && name != "BYBLOCK" && in.drawing.FindLinetype(in.text) == nullptr)
    return in.Reject(notes::kLinetypeNotLoaded);
}

constexpr StepRow kSteps[] = {
    {Step::LinetypeOption, "?/Create/Load/Set:", LinetypeOption, PromptInput::Keyword},
    {Step::LinetypeLoadNames, "Linetype(s) to load:", LinetypeLoadNames, PromptInput::Name},
    {Step::LinetypeFile, "File to search <acadiso.lin>:", LinetypeFile, PromptInput::Name},
    {Step::LinetypeReload, "Linetype is already loaded. Reload it? <Y>", LinetypeReload, PromptInput::Keyword},
    {Step::LinetypeSet, "New entity linetype (or ?) <BYLAYER>:", LinetypeSet, PromptInput::Name},
};

}  // namespace

std::span<const StepRow> LinetypeSteps() { return kSteps; }

}  // namespace kobaru::cad::commands
