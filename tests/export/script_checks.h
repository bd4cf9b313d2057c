#pragma once
// Test support: what a generated script must never hold (the traps that derail a real CAD), a
// script replayed through the embedded CAD, and entities compared within a tolerance.
#include <cctype>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cad/cad_geometry.h"
#include "cad/command_line.h"
#include "cad/drawing.h"
#include "cad/embedded_cad_link.h"
#include "cad/shape_match.h"
#include "export/dxf_read.h"
#include "export/scr_writer.h"

namespace kobaru::test {

// The inputs of a script, one a line (CR LF ends each).
inline std::vector<std::string> ScriptInputs(const std::string& lines) {
  std::vector<std::string> inputs;
  std::size_t start = 0;
  while (start < lines.size()) {
    const std::size_t end = lines.find("\r\n", start);
    if (end == std::string::npos) {
      inputs.push_back(lines.substr(start) + " (no CR LF)");
      break;
    }
    inputs.push_back(lines.substr(start, end - start));
    start = end + 2;
  }
  return inputs;
}

inline cad::TextEntry EntryOf(ScrDialect dialect) {
  return dialect == ScrDialect::BricsCad ? cad::TextEntry::UntilEmptyLine : cad::TextEntry::OneLine;
}

// Every trap of a script, one message each, found by typing it line by line into the embedded
// CAD and looking at the prompt each line answers:
// - a command not written "_.NAME", an option keyword (letters only) without "_", a snap mode
//   without "_";
// - a line starting with ";" (the script reader skips it as a comment) but the first, which
//   names the script's dialect;
// - an input starting with "(" or "!" but a text string (AutoLISP to a CAD);
// - a number in exponent form;
// - TEXT before a text style was made, or a TEXT height left unanswered;
// - a line without CR LF, or the script not back at the command prompt at its end.
inline std::vector<std::string> ScriptTraps(const std::string& lines, ScrDialect dialect) {
  std::vector<std::string> traps;
  cad::Drawing drawing;
  cad::CommandLine line(drawing);
  line.SetTextEntry(EntryOf(dialect));
  bool styled = false;
  const std::vector<std::string> keywordPrompts = {
      "Justify/Style/<Start point>:",
      "Align/Fit/Center/Middle/Right/TL/TC/TR/ML/MC/MR/BL/BC/BR:",
      "?/Make/Set/New/ON/OFF/Color/Ltype/Freeze/Thaw/LOck/Unlock:",
      "Center/<Start point>:",
      "Origin/ZAxis/3point/OBject/View/X/Y/Z/Prev/Restore/Save/Del/?/<World>:",
      "?/Create/Load/Set:",
      "Display text backwards? [Yes/No] <No>:",
      "Display text upside-down? [Yes/No] <No>:"};
  bool first = true;
  for (const std::string& input : ScriptInputs(lines)) {
    const std::string prompt = line.Prompt();
    auto trap = [&](const std::string& what) { traps.push_back(what + ": \"" + input + "\" at " + prompt); };
    const bool heading = std::exchange(first, false) && !input.empty() && input[0] == ';';
    if (heading) continue;  // the script reader skips it
    if (!input.empty() && input[0] == ';') trap("a comment line");
    // A CAD evaluates an input starting with "(" or "!" as AutoLISP at every prompt but a text's.
    if (prompt != "Text:" && !input.empty() && (input[0] == '(' || input[0] == '!')) trap("AutoLISP at a prompt");
    bool letters = !input.empty();
    for (char c : input) letters = letters && std::isalpha(static_cast<unsigned char>(c));
    const bool textString = prompt == "Text:";
    if (prompt == "Command:" && !input.empty() && input.rfind("_.", 0) != 0) trap("a command without \"_.\"");
    for (const std::string& keywords : keywordPrompts) {
      if (prompt == keywords && letters) trap("an option keyword without \"_\"");
    }
    if (prompt == "Object snap modes:") {
      std::stringstream items(input);
      for (std::string item; std::getline(items, item, ',');) {
        if (item.empty() || item[0] != '_') trap("a snap mode without \"_\"");
      }
    }
    if (!textString && input.find_first_of("eE") != std::string::npos &&
        input.find_first_not_of("0123456789.,-+@<eE") == std::string::npos &&
        input.find_first_of("0123456789") != std::string::npos)
      trap("a number in exponent form");
    if (input == "_.-STYLE") styled = true;
    if (input == "_.TEXT" && !styled) trap("TEXT before a text style");
    if (prompt == "Height:" && !cad::ParseCadNumber(input)) trap("a TEXT height unanswered");
    line.Type(input + "\r\n");
  }
  if (!line.Idle()) traps.push_back("the script ends at " + line.Prompt());
  for (const cad::Note& note : drawing.notes()) traps.push_back("refused: " + note.input + ": " + note.message);
  return traps;
}

// The settings of the host a script is replayed in: every one a script could depend on set
// otherwise than a new drawing has it.
inline const cad::Settings& HostSettings() {
  static const cad::Settings settings{
      .cecolor = "3", .celtype = "DASHED", .texteval = 1, .aunits = 2, .angbase = 90, .angdir = 1};
  return settings;
}

// A script replayed in a host: the drawing it leaves and the settings.
struct Replay {
  cad::Drawing drawing;
  cad::Settings settings;
};

// The drawing a script makes on a drawing given (a new one by default) left in a turned
// coordinate system with other snaps running and the HostSettings, so that the script has to set
// all it depends on itself; its comment lines skipped as the script reader skips them.
inline Replay ReplayInHost(const std::string& lines, ScrDialect dialect, cad::Drawing host = {}) {
  Replay replay{std::move(host), {}};
  cad::Drawing& drawing = replay.drawing;
  drawing.SetUcs({{250, -40}, 30});
  drawing.SetSnaps({"NEA"});
  cad::CommandLine line(drawing);
  const cad::Settings& settings = HostSettings();
  line.Type("_.SETVAR CECOLOR " + settings.cecolor + "\r_.SETVAR CELTYPE " + settings.celtype +
            "\r_.SETVAR TEXTEVAL 1\r_.SETVAR AUNITS 2\r_.SETVAR ANGBASE 90\r_.SETVAR ANGDIR 1\r");
  line.SetTextEntry(EntryOf(dialect));
  line.Type(cad::WithoutCommentLines(lines));
  replay.settings = line.settings();
  return replay;
}

inline cad::Drawing ReplayScript(const std::string& lines, ScrDialect dialect) {
  return ReplayInHost(lines, dialect).drawing;
}

using cad::test::Near;
using cad::test::NearAngle;

// The same shape within `tolerance` (lengths) and 1e-7° (angles); arcs by centre, radius and
// their end points; Aligned text without its height.
inline bool SameShape(const cad::Shape& a, const cad::Shape& b, double tolerance) {
  if (a.index() != b.index()) return false;
  if (auto* x = std::get_if<cad::Line>(&a)) {
    const auto& y = std::get<cad::Line>(b);
    return Near(x->start, y.start, tolerance) && Near(x->end, y.end, tolerance);
  }
  if (auto* x = std::get_if<cad::Arc>(&a)) {
    const auto& y = std::get<cad::Arc>(b);
    return Near(x->center, y.center, tolerance) && Near(x->radius, y.radius, tolerance) &&
           Near(cad::ArcStartPoint(*x), cad::ArcStartPoint(y), tolerance) &&
           Near(cad::ArcEndPoint(*x), cad::ArcEndPoint(y), tolerance);
  }
  if (auto* x = std::get_if<cad::Circle>(&a)) {
    const auto& y = std::get<cad::Circle>(b);
    return Near(x->center, y.center, tolerance) && Near(x->radius, y.radius, tolerance);
  }
  const auto& x = std::get<cad::Text>(a);
  const auto& y = std::get<cad::Text>(b);
  return x.align == y.align && x.value == y.value && Near(x.point, y.point, tolerance) &&
         Near(x.second, y.second, tolerance) &&
         (x.align == cad::TextAlign::Aligned || Near(x.height, y.height, tolerance)) &&
         NearAngle(x.rotation, y.rotation);
}

// A drawing's entities against a DXF's, as sets (order aside): the same layer and shape each.
inline ::testing::AssertionResult SameEntities(const cad::Drawing& drawing, const std::vector<DxfContent::Drawn>& dxf,
                                               double tolerance) {
  if (drawing.entities().size() != dxf.size())
    return ::testing::AssertionFailure() << drawing.entities().size() << " entities, not " << dxf.size();
  std::vector<bool> matched(dxf.size(), false);
  for (const cad::Entity& entity : drawing.entities()) {
    bool found = false;
    for (std::size_t i = 0; i < dxf.size() && !found; ++i) {
      if (!matched[i] && dxf[i].layer == drawing.LayerOf(entity).name &&
          SameShape(entity.shape, dxf[i].shape, tolerance)) {
        matched[i] = found = true;
      }
    }
    if (!found) {
      std::ostringstream os;
      cad::PrintTo(entity.shape, &os);
      return ::testing::AssertionFailure()
             << "no DXF entity on " << drawing.LayerOf(entity).name << " like " << os.str();
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace kobaru::test
