#pragma once
// The inside of the command line: the steps of its commands, the state they share, and the
// step tables each command family provides. Only the command line and its families include it.
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cad/command_line.h"
#include "cad/drawing.h"

namespace kobaru::cad::commands {

// Every prompt a command can wait at.
enum class Step {
  Command,
  LineFirst,
  LineNext,
  ArcStart,
  ArcSecond,
  ArcEnd,
  ArcThird,
  ArcEndOption,
  ArcRadius,
  ArcAngle,
  ArcCenter,
  ArcCenterStart,
  ArcCenterEnd,
  CircleCenter,
  CircleRadius,
  CircleDiameter,
  TextStart,
  TextJustify,
  TextStyle,
  TextPoint,
  TextSecond,
  TextHeight,
  TextRotation,
  TextString,
  TextMore,
  StyleName,
  StyleFont,
  StyleHeight,
  StyleWidth,
  StyleOblique,
  StyleBackwards,
  StyleUpsideDown,
  StyleVertical,
  SetvarName,
  ExpertValue,
  CeltscaleValue,
  SettingValue,
  UcsOption,
  UcsZ,
  UcsOrigin,
  OsnapModes,
  LayerOption,
  LayerMake,
  LayerSet,
  LayerNew,
  LayerColor,
  LayerColorNames,
  LayerLinetype,
  LayerLinetypeNames,
  LayerStateNames,
  LinetypeOption,
  LinetypeLoadNames,
  LinetypeFile,
  LinetypeReload,
  LinetypeSet,
  Count,
};

// What the commands remember between inputs.
struct CommandState {
  Step step = Step::Command;
  std::string lastCommand;
  std::string typed;         // characters typed since the last Enter
  bool afterReturn = false;  // the last character was a carriage return

  // LINE and ARC
  Point runStart;
  Point vertex;
  std::vector<Point> runVertices;  // the vertices of the current run, for U
  std::optional<Point> lastLineEnd;
  Point arcStart;
  Point arcSecond;
  Point arcEnd;

  // CIRCLE
  Point circleCenter;
  double lastRadius = 0;

  // TEXT and -STYLE
  TextEntry textEntry = TextEntry::OneLine;
  std::vector<std::string> styles = {"STANDARD"};  // the text styles defined, upper-cased
  std::string pendingStyle;
  bool pendingStyleShx = false;
  Text lastText;  // the line a further line of TEXT goes below
  TextAlign align = TextAlign::Left;
  Point textPoint;
  Point textSecond;
  double textHeight = 2.5;
  double textRotation = 0;
  double pendingRotation = 0;

  // UCS
  std::vector<Ucs> previousUcs;

  // -LAYER
  int pendingColor = 7;
  std::string pendingLinetype;
  std::string pendingLayerState;  // the state option's keyword, upper-cased without "_"

  // EXPERT: from 3 on, -LINETYPE reloads a loaded linetype without asking
  int expert = 0;

  // CELTSCALE: the linetype scale of new entities, and the first entity drawn under it
  double celtscale = 1;
  std::size_t celtscaleFrom = 0;

  // The other settings SETVAR sets, by name in upper case (CECOLOR, CELTYPE, TEXTEVAL, AUNITS,
  // ANGBASE, ANGDIR), with the name SETVAR is waiting to set.
  Settings settings;
  std::string pendingSetting;

  // -LINETYPE
  std::vector<std::string> toLoad;
  std::vector<std::string> toReload;
};

// One whole input at a prompt, with the drawing and state it works on.
struct Input {
  std::string_view text;  // as typed
  std::string word;       // upper-cased, without the "_" that asks for the English keyword
  Drawing& drawing;
  CommandState& state;

  // Notes the input as refused with the command line's message; the prompt stays.
  void Reject(const char* message) const { drawing.AddNote(std::string(text), message); }
  // The input as a point (which becomes the last point), or none.
  std::optional<Point> ReadPoint() const;
  // The input is one of the option keywords.
  bool Is(std::initializer_list<std::string_view> keywords) const;
  void GoTo(Step step) const { state.step = step; }
  void EndCommand() const { state.step = Step::Command; }
};

// One prompt of a command: the step, its prompt text, what an input there does and what kind of
// input the prompt takes (a point prompt may also take keywords; it is the click that it takes).
struct StepRow {
  Step step;
  const char* prompt;
  void (*enter)(const Input& input);
  PromptInput takes = PromptInput::Keyword;
};

// The steps of each command family.
std::span<const StepRow> LineAndArcSteps();
std::span<const StepRow> CircleSteps();
std::span<const StepRow> TextSteps();
std::span<const StepRow> StyleAndExpertSteps();
std::span<const StepRow> UcsAndOsnapSteps();
std::span<const StepRow> LayerSteps();
std::span<const StepRow> LinetypeSteps();

// Splits a comma-separated list of names.
std::vector<std::string> SplitList(std::string_view text);

double Distance(const Point& a, const Point& b);

}  // namespace kobaru::cad::commands
