#include "cad/command_line.h"

#include <array>
#include <cmath>

#include "cad/cad_geometry.h"
#include "cad/command_notes.h"
#include "cad/command_steps.h"
#include "core/ascii_case.h"

namespace kobaru::cad {
namespace commands {

std::vector<std::string> SplitList(std::string_view text) {
  std::vector<std::string> items;
  std::size_t start = 0;
  while (true) {
    auto comma = text.find(',', start);
    items.emplace_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return items;
}

double Distance(const Point& a, const Point& b) { return std::hypot(b.x - a.x, b.y - a.y); }

std::optional<Point> Input::ReadPoint() const {
  auto p = ParsePoint(text, drawing.lastPoint(), drawing.ucs());
  if (p) drawing.SetLastPoint(*p);
  return p;
}

bool Input::Is(std::initializer_list<std::string_view> keywords) const {
  for (std::string_view keyword : keywords) {
    if (word == keyword) return true;
  }
  return false;
}

namespace {

// The commands the command line knows: the name, the other names it may be typed as, and the
// step each begins at.
struct CommandRow {
  std::string_view name;
  std::initializer_list<std::string_view> aliases;
  Step first;
};
const CommandRow kCommands[] = {
    {"LINE", {"L"}, Step::LineFirst},      {"ARC", {"A"}, Step::ArcStart},
    {"CIRCLE", {"C"}, Step::CircleCenter}, {"TEXT", {"DTEXT", "DT"}, Step::TextStart},
    {"UCS", {}, Step::UcsOption},          {"OSNAP", {"OS"}, Step::OsnapModes},
    {"LAYER", {"LA"}, Step::LayerOption},  {"LINETYPE", {"LT"}, Step::LinetypeOption},
    {"STYLE", {"ST"}, Step::StyleName},    {"EXPERT", {}, Step::ExpertValue},
    {"SETVAR", {"SET"}, Step::SetvarName},
};

// The command typed at the command prompt, none when unknown. The prefixes "_" (the English
// name), "." (the built-in command) and "-" (the command-line form) may stand before the name.
const CommandRow* FindCommand(std::string_view typed) {
  std::size_t skip = 0;
  while (skip < typed.size() && (typed[skip] == '_' || typed[skip] == '.' || typed[skip] == '-')) ++skip;
  const std::string name = AsciiUpper(typed.substr(skip));
  for (const CommandRow& command : kCommands) {
    if (name == command.name) return &command;
    for (std::string_view alias : command.aliases) {
      if (name == alias) return &command;
    }
  }
  return nullptr;
}

const CommandRow* CommandNamed(std::string_view name) {
  for (const CommandRow& command : kCommands) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

void CommandPrompt(const Input& in) {
  const CommandRow* command = nullptr;
  if (in.text.empty()) {
    if (in.state.lastCommand.empty()) return;  // nothing to repeat
    command = CommandNamed(in.state.lastCommand);
  } else {
    command = FindCommand(in.text);
    if (command == nullptr) return in.Reject(notes::kUnknownCommand);
  }
  in.state.lastCommand = std::string(command->name);
  in.GoTo(command->first);
}

// Every step's row, by the step.
const std::array<StepRow, static_cast<std::size_t>(Step::Count)>& StepTable() {
  static const auto table = [] {
    std::array<StepRow, static_cast<std::size_t>(Step::Count)> rows{};
    rows[0] = {Step::Command, "Command:", CommandPrompt, PromptInput::Keyword};
    for (auto family :
         {LineAndArcSteps, CircleSteps, TextSteps, StyleAndExpertSteps, UcsAndOsnapSteps, LayerSteps, LinetypeSteps}) {
      for (const StepRow& row : family()) rows[static_cast<std::size_t>(row.step)] = row;
    }
    return rows;
  }();
  return table;
}

const StepRow& RowOf(Step step) { return StepTable()[static_cast<std::size_t>(step)]; }

}  // namespace
}  // namespace commands

struct CommandLine::State : commands::CommandState {};

std::vector<std::string_view> CommandLine::AllPrompts() {
  std::vector<std::string_view> prompts;
  for (const commands::StepRow& row : commands::StepTable()) prompts.emplace_back(row.prompt);
  return prompts;
}

CommandLine::CommandLine(Drawing& drawing) : drawing_(drawing), state_(std::make_unique<State>()) {}
CommandLine::~CommandLine() = default;

bool CommandLine::Idle() const { return state_->step == commands::Step::Command && state_->typed.empty(); }

void CommandLine::Cancel() {
  state_->step = commands::Step::Command;
  state_->typed.clear();
  state_->afterReturn = false;
}

void CommandLine::SelectLayer(std::string_view cadLayerName) {
  drawing_.SetCurrentLayer(drawing_.LayerIndex(cadLayerName));
}

void CommandLine::PickPoint(const Point& world) { drawing_.SetLastPoint(world); }

void CommandLine::Type(std::string_view text) {
  State& s = *state_;
  for (char c : text) {
    const bool lineEnd = c == '\r' || c == '\n';
    if (c == '\n' && s.afterReturn) {  // CR LF is one Enter
      s.afterReturn = false;
      continue;
    }
    s.afterReturn = c == '\r';
    const bool textLine = s.step == commands::Step::TextString || s.step == commands::Step::TextMore;
    if (lineEnd || (c == ' ' && !textLine)) {
      std::string input = std::move(s.typed);
      s.typed.clear();
      Enter(input);
    } else {
      s.typed.push_back(c);
    }
  }
}

void CommandLine::SetTextEntry(TextEntry entry) { state_->textEntry = entry; }

const Settings& CommandLine::settings() const { return state_->settings; }

std::string CommandLine::Prompt() const { return commands::RowOf(state_->step).prompt; }

PromptInput CommandLine::Expects() const { return commands::RowOf(state_->step).takes; }

void CommandLine::Enter(std::string_view input) {
  // An option keyword may carry the "_" that asks for the CAD's English keyword ("_W").
  const std::string word = AsciiUpper(!input.empty() && input[0] == '_' ? input.substr(1) : input);
  const commands::StepRow& row = commands::RowOf(state_->step);
  const std::size_t notes = drawing_.notes().size();
  row.enter({input, word, drawing_, *state_});
  if (drawing_.notes().size() > notes && row.takes == PromptInput::Point && commands::FindCommand(input) != nullptr) {
    drawing_.MarkLastNoteCommandAtPointPrompt();
  }
}

}  // namespace kobaru::cad
