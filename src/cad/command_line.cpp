#include "cad/command_line.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "cad/cad_geometry.h"
#include "core/ascii_case.h"
#include "cad/linetype_library.h"

namespace kobaru::cad {
namespace {

enum class Step {
  Command,
  LineFirst, LineNext,
  ArcStart, ArcSecond, ArcEnd, ArcThird, ArcEndOption, ArcRadius, ArcAngle,
  CircleCenter, CircleRadius, CircleDiameter,
  TextStart, TextJustify, TextStyle, TextPoint, TextSecond, TextHeight, TextRotation, TextString,
  UcsOption, UcsZ, UcsOrigin,
  OsnapModes,
  LayerOption, LayerMake, LayerSet, LayerNew, LayerColor, LayerColorNames, LayerLinetype, LayerLinetypeNames,
  LayerStateNames,
  LinetypeOption, LinetypeLoadNames, LinetypeFile, LinetypeReload, LinetypeSet,
};

// Splits a comma-separated list of names.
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

// A CAD layer or linetype name: not empty, at most 255 bytes, none of the characters the CAD
// keeps for its own syntax, no control character.
bool ValidName(std::string_view name) {
  if (name.empty() || name.size() > 255) return false;
  for (char c : name) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return false;
    if (std::string_view("<>/\\\":;?*|,=`").find(c) != std::string_view::npos) return false;
  }
  return true;
}

// The canonical name of a command typed at the command prompt, "" when unknown.
std::string CommandName(std::string_view typed) {
  std::size_t skip = 0;
  while (skip < typed.size() && (typed[skip] == '_' || typed[skip] == '-')) ++skip;
  const std::string name = AsciiUpper(typed.substr(skip));
  struct Alias { const char* typed; const char* command; };
  static const Alias aliases[] = {
      {"LINE", "LINE"},   {"L", "LINE"},       {"ARC", "ARC"},     {"A", "ARC"},
      {"CIRCLE", "CIRCLE"}, {"C", "CIRCLE"},   {"TEXT", "TEXT"},   {"DTEXT", "TEXT"},
      {"DT", "TEXT"},     {"UCS", "UCS"},      {"OSNAP", "OSNAP"}, {"OS", "OSNAP"},
      {"LAYER", "LAYER"}, {"LA", "LAYER"},     {"LINETYPE", "LINETYPE"}, {"LT", "LINETYPE"},
  };
  for (const Alias& alias : aliases) {
    if (name == alias.typed) return alias.command;
  }
  return "";
}

// The three-letter name of a running snap mode typed in full or cut down to three letters or
// more, "" when unknown.
std::string SnapMode(std::string_view typed) {
  static const char* modes[] = {"ENDPOINT", "MIDPOINT", "INTERSECTION", "CENTER", "NODE", "INSERTION",
                                "PERPENDICULAR", "TANGENT", "NEAREST", "QUADRANT", "QUICK", "APPARENT",
                                "EXTENSION", "PARALLEL"};
  const std::string word = AsciiUpper(typed);
  if (word.size() < 3) return "";
  for (const char* mode : modes) {
    std::string_view full(mode);
    if (word.size() <= full.size() && full.substr(0, word.size()) == word) return std::string(full.substr(0, 3));
  }
  return "";
}

std::optional<int> ColorNumber(std::string_view typed) {
  static const char* names[] = {"RED", "YELLOW", "GREEN", "CYAN", "BLUE", "MAGENTA", "WHITE"};
  const std::string word = AsciiUpper(typed);
  for (int i = 0; i < 7; ++i) {
    if (word == names[i]) return i + 1;
  }
  auto number = ParseCadNumber(typed);
  if (number && *number >= 1 && *number <= 255 && *number == std::floor(*number)) return static_cast<int>(*number);
  return std::nullopt;
}

std::optional<TextAlign> Justification(std::string_view typed) {
  struct Option { const char* typed; TextAlign align; };
  static const Option options[] = {
      {"A", TextAlign::Aligned}, {"ALIGN", TextAlign::Aligned}, {"F", TextAlign::Fit}, {"FIT", TextAlign::Fit},
      {"C", TextAlign::Center}, {"CENTER", TextAlign::Center}, {"M", TextAlign::Middle},
      {"MIDDLE", TextAlign::Middle}, {"R", TextAlign::Right}, {"RIGHT", TextAlign::Right},
      {"TL", TextAlign::TopLeft}, {"TC", TextAlign::TopCenter}, {"TR", TextAlign::TopRight},
      {"ML", TextAlign::MiddleLeft}, {"MC", TextAlign::MiddleCenter}, {"MR", TextAlign::MiddleRight},
      {"BL", TextAlign::BottomLeft}, {"BC", TextAlign::BottomCenter}, {"BR", TextAlign::BottomRight},
  };
  const std::string word = AsciiUpper(typed);
  for (const Option& option : options) {
    if (word == option.typed) return option.align;
  }
  return std::nullopt;
}

double Distance(const Point& a, const Point& b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

struct CommandLine::State {
  Step step = Step::Command;
  std::string lastCommand;
  std::string typed;        // characters typed since the last Enter
  bool afterReturn = false; // the last character was a carriage return

  // LINE
  Point runStart;
  Point vertex;
  std::vector<Point> runVertices;  // the vertices of the current run, for U
  std::optional<Point> lastLineEnd;

  // ARC
  Point arcStart;
  Point arcSecond;
  Point arcEnd;

  // CIRCLE
  Point circleCenter;
  double lastRadius = 0;

  // TEXT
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

  // -LINETYPE
  std::vector<std::string> toLoad;
  std::vector<std::string> toReload;
};

CommandLine::CommandLine(Drawing& drawing) : drawing_(drawing), state_(std::make_unique<State>()) {}
CommandLine::~CommandLine() = default;

bool CommandLine::Idle() const { return state_->step == Step::Command && state_->typed.empty(); }

void CommandLine::Cancel() {
  state_->step = Step::Command;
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
    if (lineEnd || (c == ' ' && s.step != Step::TextString)) {
      std::string input = std::move(s.typed);
      s.typed.clear();
      Enter(input);
    } else {
      s.typed.push_back(c);
    }
  }
}

std::string CommandLine::Prompt() const {
  switch (state_->step) {
    case Step::Command: return "Command:";
    case Step::LineFirst: return "From point:";
    case Step::LineNext: return "To point:";
    case Step::ArcStart: return "Center/<Start point>:";
    case Step::ArcSecond: return "Center/End/<Second point>:";
    case Step::ArcEnd: case Step::ArcThird: return "End point:";
    case Step::ArcEndOption: return "Angle/Direction/Radius/<Center point>:";
    case Step::ArcRadius: return "Radius:";
    case Step::ArcAngle: return "Included angle:";
    case Step::CircleCenter: return "3P/2P/TTR/<Center point>:";
    case Step::CircleRadius: return "Diameter/<Radius>:";
    case Step::CircleDiameter: return "Diameter:";
    case Step::TextStart: return "Justify/Style/<Start point>:";
    case Step::TextJustify: return "Align/Fit/Center/Middle/Right/TL/TC/TR/ML/MC/MR/BL/BC/BR:";
    case Step::TextStyle: return "Style name (or ?) <STANDARD>:";
    case Step::TextPoint: return "Point:";
    case Step::TextSecond: return "Second point:";
    case Step::TextHeight: return "Height:";
    case Step::TextRotation: return "Rotation angle:";
    case Step::TextString: return "Text:";
    case Step::UcsOption: return "Origin/ZAxis/3point/OBject/View/X/Y/Z/Prev/Restore/Save/Del/?/<World>:";
    case Step::UcsZ: return "Rotation angle about Z axis <90>:";
    case Step::UcsOrigin: return "Origin point <0,0,0>:";
    case Step::OsnapModes: return "Object snap modes:";
    case Step::LayerOption: return "?/Make/Set/New/ON/OFF/Color/Ltype/Freeze/Thaw/LOck/Unlock:";
    case Step::LayerMake: case Step::LayerSet: return "New current layer:";
    case Step::LayerNew: return "New layer name(s):";
    case Step::LayerColor: return "Color:";
    case Step::LayerColorNames: return "Layer name(s) for color:";
    case Step::LayerLinetype: return "Linetype (or ?) <CONTINUOUS>:";
    case Step::LayerLinetypeNames: return "Layer name(s) for linetype:";
    case Step::LayerStateNames: return "Layer name(s):";
    case Step::LinetypeOption: return "?/Create/Load/Set:";
    case Step::LinetypeLoadNames: return "Linetype(s) to load:";
    case Step::LinetypeFile: return "File to search <acadiso.lin>:";
    case Step::LinetypeReload: return "Linetype is already loaded. Reload it? <Y>";
    case Step::LinetypeSet: return "New entity linetype (or ?) <BYLAYER>:";
  }
  return "";
}

// The command line's work on one whole input, by the prompt it answers.
void CommandLine::Enter(std::string_view input) {
  State& s = *state_;
  Drawing& d = drawing_;
  auto reject = [&](const char* message) { d.AddNote(std::string(input), message); };
  auto point = [&]() -> std::optional<Point> {
    auto p = ParsePoint(input, d.lastPoint(), d.ucs());
    if (p) d.SetLastPoint(*p);
    return p;
  };
  // An option keyword may carry the "_" that asks for the CAD's English keyword ("_W").
  const std::string word = AsciiUpper(!input.empty() && input[0] == '_' ? input.substr(1) : input);
  const auto endCommand = [&] { s.step = Step::Command; };
  // ARC ends at its end point whether or not the arc could be drawn.
  const auto finishArc = [&](const std::optional<Arc>& arc, const char* failure) {
    endCommand();
    s.lastLineEnd = s.arcEnd;
    if (!arc) return reject(failure);
    d.Add(*arc);
  };

  switch (s.step) {
    case Step::Command: {
      std::string name;
      if (input.empty()) {
        if (s.lastCommand.empty()) return;
        name = s.lastCommand;
      } else {
        name = CommandName(input);
        if (name.empty()) return reject("Unknown command.");
      }
      s.lastCommand = name;
      if (name == "LINE") s.step = Step::LineFirst;
      else if (name == "ARC") s.step = Step::ArcStart;
      else if (name == "CIRCLE") s.step = Step::CircleCenter;
      else if (name == "TEXT") s.step = Step::TextStart;
      else if (name == "UCS") s.step = Step::UcsOption;
      else if (name == "OSNAP") s.step = Step::OsnapModes;
      else if (name == "LAYER") s.step = Step::LayerOption;
      else if (name == "LINETYPE") s.step = Step::LinetypeOption;
      return;
    }

    case Step::LineFirst: {
      if (input.empty()) {
        if (!s.lastLineEnd) return reject("No line or arc to continue.");
        d.SetLastPoint(*s.lastLineEnd);
      } else if (!point()) {
        return reject("Invalid point.");
      }
      s.runStart = s.vertex = d.lastPoint();
      s.runVertices.assign(1, s.vertex);
      s.step = Step::LineNext;
      return;
    }
    case Step::LineNext: {
      if (input.empty()) return endCommand();
      if (word == "C" || word == "CLOSE") {
        if (s.runVertices.size() < 3) return reject("Cannot close: fewer than two segments.");
        d.Add(Line{s.vertex, s.runStart});
        d.SetLastPoint(s.runStart);
        s.lastLineEnd = s.runStart;
        return endCommand();
      }
      if (word == "U" || word == "UNDO") {
        if (s.runVertices.size() < 2) return reject("All segments already undone.");
        d.RemoveLastEntity();
        s.runVertices.pop_back();
        s.vertex = s.runVertices.back();
        d.SetLastPoint(s.vertex);
        s.lastLineEnd = s.vertex;
        return;
      }
      if (!point()) return reject("Invalid point.");
      d.Add(Line{s.vertex, d.lastPoint()});
      s.vertex = d.lastPoint();
      s.runVertices.push_back(s.vertex);
      s.lastLineEnd = s.vertex;
      return;
    }

    case Step::ArcStart:
      if (!point()) return reject(input.empty() ? "Arc continuation is not available." : "Invalid point.");
      s.arcStart = d.lastPoint();
      s.step = Step::ArcSecond;
      return;
    case Step::ArcSecond:
      if (word == "E" || word == "END") {
        s.step = Step::ArcEnd;
        return;
      }
      if (!point()) return reject("Invalid point.");
      s.arcSecond = d.lastPoint();
      s.step = Step::ArcThird;
      return;
    case Step::ArcThird:
      if (!point()) return reject("Invalid point.");
      s.arcEnd = d.lastPoint();
      return finishArc(ArcThroughThreePoints(s.arcStart, s.arcSecond, s.arcEnd), "Points are collinear: no arc drawn.");
    case Step::ArcEnd:
      if (!point()) return reject("Invalid point.");
      s.arcEnd = d.lastPoint();
      s.step = Step::ArcEndOption;
      return;
    case Step::ArcEndOption:
      if (word == "R" || word == "RADIUS") {
        s.step = Step::ArcRadius;
        return;
      }
      if (word == "A" || word == "ANGLE") {
        s.step = Step::ArcAngle;
        return;
      }
      if (auto center = ParsePoint(input, d.lastPoint(), d.ucs())) {
        endCommand();
        const double radius = Distance(*center, s.arcStart);
        if (!(radius > 0)) return reject("Center on the start point: no arc drawn.");
        Arc arc{*center, radius, DirectionDegrees(*center, s.arcStart), DirectionDegrees(*center, s.arcEnd)};
        d.Add(arc);
        d.SetLastPoint(ArcEndPoint(arc));
        s.lastLineEnd = d.lastPoint();
        return;
      }
      return reject("Invalid point or option keyword.");
    case Step::ArcRadius: {
      auto radius = ParseCadNumber(input);
      if (!radius || *radius == 0) return reject("Requires a nonzero radius.");
      return finishArc(ArcFromRadius(s.arcStart, s.arcEnd, *radius), "Chord longer than the diameter: no arc drawn.");
    }
    case Step::ArcAngle: {
      auto angle = ParseCadNumber(input);
      if (!angle || *angle == 0 || std::fabs(*angle) >= 360) return reject("Requires an angle between -360 and 360, not 0.");
      return finishArc(ArcFromIncludedAngle(s.arcStart, s.arcEnd, *angle), "Start and end points coincide: no arc drawn.");
    }

    case Step::CircleCenter:
      if (!point()) return reject("Invalid point.");
      s.circleCenter = d.lastPoint();
      s.step = Step::CircleRadius;
      return;
    case Step::CircleRadius:
    case Step::CircleDiameter: {
      if (s.step == Step::CircleRadius && (word == "D" || word == "DIAMETER")) {
        s.step = Step::CircleDiameter;
        return;
      }
      std::optional<double> size = input.empty() && s.lastRadius > 0 ? std::optional<double>(s.lastRadius) : ParseCadNumber(input);
      double radius = 0;
      if (size && !input.empty()) {
        radius = s.step == Step::CircleDiameter ? *size / 2 : *size;
      } else if (size) {
        radius = *size;
      } else if (auto p = ParsePoint(input, s.circleCenter, d.ucs())) {
        radius = Distance(s.circleCenter, *p) / (s.step == Step::CircleDiameter ? 2 : 1);
      }
      if (!(radius > 0) || !std::isfinite(radius)) return reject("Requires a positive radius.");
      d.Add(Circle{s.circleCenter, radius});
      s.lastRadius = radius;
      d.SetLastPoint(s.circleCenter);
      return endCommand();
    }

    case Step::TextStart:
      if (word == "J" || word == "JUSTIFY") {
        s.step = Step::TextJustify;
        return;
      }
      if (word == "S" || word == "STYLE") {
        s.step = Step::TextStyle;
        return;
      }
      if (auto align = Justification(input)) {
        s.align = *align;
        s.step = Step::TextPoint;
        return;
      }
      if (!point()) return reject("Invalid point or option keyword.");
      s.align = TextAlign::Left;
      s.textPoint = d.lastPoint();
      s.step = Step::TextHeight;
      return;
    case Step::TextJustify: {
      auto align = Justification(input);
      if (!align) return reject("Invalid option keyword.");
      s.align = *align;
      s.step = Step::TextPoint;
      return;
    }
    case Step::TextStyle:
      if (!input.empty() && AsciiUpper(input) != "STANDARD") return reject("Cannot find text style.");
      s.step = Step::TextStart;
      return;
    case Step::TextPoint:
      if (!point()) return reject("Invalid point.");
      s.textPoint = d.lastPoint();
      s.step = s.align == TextAlign::Aligned || s.align == TextAlign::Fit ? Step::TextSecond : Step::TextHeight;
      return;
    case Step::TextSecond:
      if (!point()) return reject("Invalid point.");
      s.textSecond = d.lastPoint();
      d.SetLastPoint(s.textPoint);
      if (s.textSecond == s.textPoint) {
        s.step = Step::TextPoint;
        return reject("The two points coincide.");
      }
      s.pendingRotation = DirectionDegrees(s.textPoint, s.textSecond);
      s.step = s.align == TextAlign::Fit ? Step::TextHeight : Step::TextString;
      return;
    case Step::TextHeight: {
      if (!input.empty()) {
        auto height = ParseCadNumber(input);
        if (!height || !(*height > 0)) return reject("Requires a positive height.");
        s.textHeight = *height;
      }
      s.step = s.align == TextAlign::Fit ? Step::TextString : Step::TextRotation;
      return;
    }
    case Step::TextRotation: {
      if (!input.empty()) {
        auto rotation = ParseCadNumber(input);
        if (!rotation) return reject("Requires an angle.");
        s.textRotation = *rotation;
      }
      s.pendingRotation = NormalizedDegrees(s.textRotation + d.ucs().angle);
      s.step = Step::TextString;
      return;
    }
    case Step::TextString: {
      endCommand();
      d.SetLastPoint(s.textPoint);
      if (input.empty()) return;
      Text text;
      text.point = s.textPoint;
      text.second = s.align == TextAlign::Aligned || s.align == TextAlign::Fit ? s.textSecond : s.textPoint;
      text.height = s.textHeight;
      text.rotation = s.pendingRotation;
      text.align = s.align;
      text.value = std::string(input);
      d.Add(std::move(text));
      return;
    }

    case Step::UcsOption:
      if (input.empty() || word == "W" || word == "WORLD") {
        s.previousUcs.push_back(d.ucs());
        d.SetUcs({});
        return endCommand();
      }
      if (word == "Z") {
        s.step = Step::UcsZ;
        return;
      }
      if (word == "O" || word == "ORIGIN") {
        s.step = Step::UcsOrigin;
        return;
      }
      if (word == "P" || word == "PREV") {
        if (s.previousUcs.empty()) return reject("No previous coordinate system.");
        d.SetUcs(s.previousUcs.back());
        s.previousUcs.pop_back();
        return endCommand();
      }
      return reject("Invalid option keyword.");
    case Step::UcsZ: {
      std::optional<double> angle = input.empty() ? std::optional<double>(90.0) : ParseCadNumber(input);
      if (!angle) return reject("Requires an angle.");
      s.previousUcs.push_back(d.ucs());
      Ucs ucs = d.ucs();
      ucs.angle = NormalizedDegrees(ucs.angle + *angle);
      d.SetUcs(ucs);
      return endCommand();
    }
    case Step::UcsOrigin: {
      Ucs ucs = d.ucs();
      if (!input.empty()) {
        auto origin = ParsePoint(input, d.lastPoint(), d.ucs());
        if (!origin) return reject("Invalid point.");
        ucs.origin = *origin;
      }
      s.previousUcs.push_back(d.ucs());
      d.SetUcs(ucs);
      return endCommand();
    }

    case Step::OsnapModes: {
      if (input.empty()) return endCommand();
      if (word == "OFF" || word == "NON" || word == "NONE") {
        d.SetSnaps({});
        return endCommand();
      }
      std::vector<std::string> modes;
      for (const std::string& item : SplitList(input)) {
        std::string mode = SnapMode(item);
        if (mode.empty()) return reject("Invalid object snap modifier.");
        if (std::find(modes.begin(), modes.end(), mode) == modes.end()) modes.push_back(mode);
      }
      d.SetSnaps(std::move(modes));
      return endCommand();
    }

    case Step::LayerOption:
      if (input.empty()) return endCommand();
      if (word == "M" || word == "MAKE") s.step = Step::LayerMake;
      else if (word == "S" || word == "SET") s.step = Step::LayerSet;
      else if (word == "N" || word == "NEW") s.step = Step::LayerNew;
      else if (word == "C" || word == "COLOR") s.step = Step::LayerColor;
      else if (word == "L" || word == "LTYPE") s.step = Step::LayerLinetype;
      else if (word == "ON" || word == "OFF" || word == "F" || word == "FREEZE" || word == "T" || word == "THAW" ||
               word == "LO" || word == "LOCK" || word == "U" || word == "UNLOCK")
        s.step = Step::LayerStateNames;
      else return reject("Invalid option keyword.");
      return;
    case Step::LayerMake:
    case Step::LayerSet: {
      const bool make = s.step == Step::LayerMake;
      s.step = Step::LayerOption;
      if (input.empty()) return;  // keeps the current layer
      if (!ValidName(input)) return reject("Invalid layer name.");
      if (!make && d.FindLayer(input) == nullptr) return reject("Cannot find layer.");
      d.SetCurrentLayer(d.LayerIndex(input));
      return;
    }
    case Step::LayerNew: {
      s.step = Step::LayerOption;
      for (const std::string& name : SplitList(input)) {
        if (name.empty()) continue;
        if (!ValidName(name)) {
          d.AddNote(name, "Invalid layer name.");
          continue;
        }
        d.LayerIndex(name);
      }
      return;
    }
    case Step::LayerColor: {
      auto color = ColorNumber(input);
      if (!color) {
        s.step = Step::LayerOption;
        return reject("Invalid color.");
      }
      s.pendingColor = *color;
      s.step = Step::LayerColorNames;
      return;
    }
    case Step::LayerLinetype: {
      std::string name = input.empty() ? std::string("CONTINUOUS") : std::string(input);
      if (d.FindLinetype(name) == nullptr) {
        s.step = Step::LayerOption;
        return reject("Linetype not found. Use LINETYPE to load it.");
      }
      s.pendingLinetype = d.FindLinetype(name)->name;
      s.step = Step::LayerLinetypeNames;
      return;
    }
    case Step::LayerColorNames:
    case Step::LayerLinetypeNames:
    case Step::LayerStateNames: {
      const Step step = s.step;
      s.step = Step::LayerOption;
      std::vector<std::string> names = input.empty() ? std::vector<std::string>{d.CurrentLayerName()} : SplitList(input);
      for (const std::string& name : names) {
        const Layer* found = d.FindLayer(name);
        if (found == nullptr) {
          d.AddNote(name, "Cannot find layer.");
          continue;
        }
        Layer& layer = d.layer(static_cast<std::size_t>(found - d.layers().data()));
        if (step == Step::LayerColorNames) layer.color = s.pendingColor;
        if (step == Step::LayerLinetypeNames) layer.linetype = s.pendingLinetype;
      }
      return;
    }

    case Step::LinetypeOption:
      if (input.empty()) return endCommand();
      if (word == "L" || word == "LOAD") s.step = Step::LinetypeLoadNames;
      else if (word == "S" || word == "SET") s.step = Step::LinetypeSet;
      // A script that may run on a drawing already holding its linetypes answers the reload
      // question unasked; the stray answer changes nothing.
      else if (word == "Y" || word == "N") return;
      else return reject("Invalid option keyword.");
      return;
    case Step::LinetypeLoadNames:
      if (input.empty()) {
        s.step = Step::LinetypeOption;
        return;
      }
      s.toLoad = SplitList(input);
      s.step = Step::LinetypeFile;
      return;
    case Step::LinetypeFile: {
      s.toReload.clear();
      std::vector<Linetype> found;
      for (const std::string& name : s.toLoad) {
        std::vector<Linetype> matches = LinetypesNamed(name);
        if (matches.empty()) d.AddNote(name, "Linetype not found in file.");
        for (Linetype& linetype : matches) {
          if (d.FindLinetype(linetype.name) != nullptr) {
            s.toReload.push_back(linetype.name);
          } else {
            d.AddLinetype(std::move(linetype));
          }
        }
      }
      std::reverse(s.toReload.begin(), s.toReload.end());
      s.step = s.toReload.empty() ? Step::LinetypeOption : Step::LinetypeReload;
      return;
    }
    case Step::LinetypeReload: {
      if (!input.empty() && word != "Y" && word != "YES" && word != "N" && word != "NO") return reject("Requires Y or N.");
      const std::string name = s.toReload.back();
      s.toReload.pop_back();
      if (input.empty() || word[0] == 'Y') {
        for (Linetype& linetype : LinetypesNamed(name)) d.AddLinetype(std::move(linetype));
      }
      if (s.toReload.empty()) s.step = Step::LinetypeOption;
      return;
    }
    case Step::LinetypeSet:
      s.step = Step::LinetypeOption;
      if (!input.empty() && AsciiUpper(input) != "BYLAYER" && AsciiUpper(input) != "BYBLOCK" && d.FindLinetype(input) == nullptr)
        return reject("Linetype not loaded.");
      return;
  }
}

}  // namespace kobaru::cad
