#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "cad/drawing.h"

namespace kobaru::cad {

// How TEXT takes its string: one line and the command ends (the CAD whose scripts end TEXT
// after one line), or line after line until an empty line (the CADs whose TEXT keeps asking;
// each further line goes one and a half heights below the one before).
enum class TextEntry { OneLine, UntilEmptyLine };

// The settings of the CAD that a script's answers depend on, as SETVAR sets them:
// - CECOLOR and CELTYPE, the colour and linetype of new entities ("BYLAYER" at first);
// - TEXTEVAL: at 1 a TEXT string typed from a script that starts with "(" or "!" is evaluated
//   as AutoLISP (which this CAD refuses), at 0 (the first value) it is taken literally;
// - AUNITS, ANGBASE, ANGDIR: how a typed angle reads (0 decimal degrees, 2 grads, 3 radians;
//   measured from ANGBASE degrees; counterclockwise at 0, clockwise at 1). A point given for an
//   angle reads the same whatever they are.
struct Settings {
  std::string cecolor = "BYLAYER";
  std::string celtype = "BYLAYER";
  int texteval = 0;
  int aunits = 0;
  double angbase = 0;
  int angdir = 0;
  bool operator==(const Settings&) const = default;
};

// What the prompt the command line waits at takes: a command name or an option keyword, a point
// (which a click can give), a number (a distance, an angle, a height), a name (a layer, a
// linetype, a style, a file or a variable) or a text string.
enum class PromptInput { Keyword, Point, Number, Name, Text };

// The command line of the embedded CAD. It reads a text stream as the CAD's command line reads
// typed keys and builds the drawing:
// - every space, carriage return or line feed is one Enter (a carriage return followed by a
//   line feed is one Enter), except at the text prompt of TEXT, where only a carriage return or
//   line feed ends the string;
// - command names are case-insensitive and may carry the prefixes "_" (the English name), "."
//   (the built-in command) and "-" (the command-line form), as "_.-LAYER"; an empty input at
//   the command prompt repeats the last command; option keywords may carry the prefix "_";
// - LINE, ARC, CIRCLE, TEXT, UCS, -OSNAP, -LAYER, -LINETYPE, -STYLE and SETVAR (EXPERT,
//   CELTSCALE and the Settings) are read;
//   points are "x,y", "@dx,dy", "@", "d<a" and "@d<a" in the current coordinate system;
// - in a TEXT string "%%nnn" is the character of code nnn (as "%%059" for ";");
// - an input a prompt cannot take is noted in the drawing's log and the prompt stays.
// Text typed without a closing Enter waits for the next text.
class CommandLine {
 public:
  explicit CommandLine(Drawing& drawing);
  ~CommandLine();
  CommandLine(const CommandLine&) = delete;
  CommandLine& operator=(const CommandLine&) = delete;

  // Types the characters of a text.
  void Type(std::string_view text);
  // Enters one whole input, as if typed and followed by Enter.
  void Enter(std::string_view input);
  // Cancels the command in progress and any partly typed input (the Escape key).
  void Cancel();

  // True at the command prompt with nothing partly typed.
  bool Idle() const;
  // The prompt the command line is waiting at ("Command:" when idle).
  std::string Prompt() const;
  // The prompt of every step a command can wait at, for its translations' check.
  static std::vector<std::string_view> AllPrompts();
  // What that prompt takes.
  PromptInput Expects() const;

  // How TEXT takes its string (one line by default).
  void SetTextEntry(TextEntry entry);

  // The settings as SETVAR left them.
  const Settings& settings() const;

  // Makes the layer current (creating it when missing) without disturbing the command in
  // progress.
  void SelectLayer(std::string_view cadLayerName);
  // Makes a picked point, in world coordinates, the last point (without disturbing a command).
  void PickPoint(const Point& world);

  Drawing& drawing() { return drawing_; }
  const Drawing& drawing() const { return drawing_; }

 private:
  struct State;
  Drawing& drawing_;
  std::unique_ptr<State> state_;
};

}  // namespace kobaru::cad
