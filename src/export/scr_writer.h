#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cad/drawing.h"
#include "export/text_style.h"

namespace kobaru {

// The encodings of a script or LISP file: UTF-16 little-endian with a byte order mark, UTF-8
// with a byte order mark, or Shift-JIS for old CADs on Japanese Windows.
// UTF-16 LE with its mark is the script default: Autodesk's "Share Drawing Files
// Internationally" (AutoCAD 2007 and later, the Unicode releases) recommends saving script (SCR),
// linetype and hatch files with the "Unicode" encoding of Notepad's Save As dialog, which is
// UTF-16 little-endian with a byte order mark; the mark lets the CAD read the file the same way
// whatever the Windows code page, where a file without one is read in that code page.
enum class ScrEncoding { Utf16, Utf8, ShiftJis };

// The script encoding when none is chosen: the command line's without --scr-encoding, and the
// drawing sheet's script save.
inline constexpr ScrEncoding kDefaultScrEncoding = ScrEncoding::Utf16;

// "utf-16", "utf-8" or "shift-jis" (case-insensitive) to an encoding.
std::optional<ScrEncoding> ParseScrEncoding(std::string_view text);

// The CADs whose scripts differ: how TEXT is justified and how it ends.
// - AutoCad: the justification is always answered through Justify ("_J", then "_L", "_M" …),
//   and TEXT ends after its one line of text when it runs from a script.
// - BricsCad: left text takes its start point at once, Center/Middle/Right/Align/Fit are
//   answered at the first prompt and the nine others through Justify; TEXT keeps asking for
//   lines until an empty one, which the script gives.
enum class ScrDialect { AutoCad, BricsCad };

// The dialect when none is chosen (the command line's without --scr-dialect, the sheet's save).
inline constexpr ScrDialect kDefaultScrDialect = ScrDialect::AutoCad;

// "autocad" or "bricscad" (case-insensitive) to a dialect.
std::optional<ScrDialect> ParseScrDialect(std::string_view text);

// A layer as a script makes it.
struct ScriptLayer {
  std::string name;
  int color = 7;
  std::string linetype = "CONTINUOUS";
};

// The first line of a script of each dialect: a comment (the script reader skips it) that names
// the CAD the script is for. No TEXT form runs alike in both (see ScrDialect), so a script run in
// the other CAD derails at its first text; this line tells the user which one it was written for.
inline constexpr std::string_view kAutoCadScriptHeading =
    "; Kobaru script for AutoCAD (TEXT takes one line). For BricsCAD write it with --scr-dialect bricscad, or use the "
    "LISP file.";
inline constexpr std::string_view kBricsCadScriptHeading =
    "; Kobaru script for BricsCAD (an empty line ends TEXT). For AutoCAD write it with --scr-dialect autocad, or use "
    "the LISP file.";

// The script's text before encoding: one input per line, each ended by CR LF. It runs in any
// edition: every command as "_.NAME", every option keyword with "_", numbers in plain decimal
// notation exact to 1e-9 of the drawing's extent. It holds no AutoLISP, so that it runs in CADs
// without it; what it sets it therefore cannot put back (the user's values cannot be read). In
// order: the comment line naming the dialect; the world coordinate system and running snaps off;
// when there are entities, CECOLOR and CELTYPE BYLAYER and, when there is text, TEXTEVAL 0; the
// linetypes the entities' layers use, loaded under EXPERT 3 (no reload question whether or not
// they are there; EXPERT back to 0, its value in a new session); each layer drawn on thawed,
// unlocked, made, and (but layer 0) given its colour and linetype; a text style "KOBARU" of
// height 0 (so TEXT always asks the height) in MS Gothic, when there is text; the entities layer
// by layer at absolute world coordinates, each at its figure's linetype scale (CELTSCALE, set
// where it changes and put back to 1 after), arcs by centre, start and end (counterclockwise
// whatever ANGDIR), text rotations as points; then the seven standard running snaps. Text strings
// carry no line end or control character (each becomes a space), and one beginning with ";" —
// which the script reader would take for a comment — starts with the code "%%059" instead.
std::string ScrLines(const cad::Drawing& drawing, ScrDialect dialect = kDefaultScrDialect);

// The script, encoded. Throws UnencodableText when Shift-JIS cannot carry a character.
std::string ScrText(const cad::Drawing& drawing, ScrEncoding encoding = kDefaultScrEncoding,
                    ScrDialect dialect = kDefaultScrDialect);

// The layer script: the given layers made as ScrLines makes them, then layer "0" current.
std::string LayerScriptLines(const std::vector<ScriptLayer>& layers);

// Text in a script or LISP file's encoding (with its byte order mark for the Unicode forms).
std::string EncodeScript(std::string_view utf8, ScrEncoding encoding);

}  // namespace kobaru
