#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "cad/command_line.h"
#include "cad/drawing.h"
#include "link/cad_link.h"

namespace kobaru::cad {

// Supplies the base point of a DRAW in world coordinates (the command line's --at, a click on
// the sheet); no value cancels the DRAW, as Escape at the CAD's point prompt.
using BasePointProvider = std::function<std::optional<Point>()>;

// The CAD link on the embedded CAD: texts are typed into its command line, layer texts select
// the layer named by CadLayerName, scripts are typed as the CAD runs them.
// - FindCad does nothing; ActivateCad calls the activation handler (the sheet comes to the
//   front) and ends a cancelled DRAW's silence.
// - GetBasePoint asks the provider; its point becomes the last point. When the provider gives
//   no point, the calls that follow are ignored until the next ActivateCad, and the drawing is
//   left as after a whole DRAW: no command in progress, the world system, the standard snaps.
// - WriteScript keeps the script text; RunScript("") types it, RunScript(path) types the file
//   (a file that cannot be read is noted in the log).
class EmbeddedCadLink : public CadLink {
 public:
  EmbeddedCadLink(Drawing& drawing, BasePointProvider provider);

  void FindCad() override {}
  void ActivateCad() override;
  void SendCommand(const std::string& text) override;
  void SendCommandWait(const std::string& text) override;
  void GetBasePoint(const std::string& prompt) override;
  void SelectLayer(const std::string& layerText) override;
  void WriteScript(const std::string& name, const std::string& script) override;
  void RunScript(const std::string& path) override;

  void SetActivationHandler(std::function<void()> handler) { onActivate_ = std::move(handler); }
  void SetBasePointProvider(BasePointProvider provider) { provider_ = std::move(provider); }

  // The base point the provider gave last, in world coordinates (none before the first).
  const std::optional<Point>& basePoint() const { return basePoint_; }
  // True after a base point was refused, until the next ActivateCad.
  bool cancelled() const { return cancelled_; }
  CommandLine& commandLine() { return commandLine_; }
  Drawing& drawing() { return commandLine_.drawing(); }

 private:
  CommandLine commandLine_;
  BasePointProvider provider_;
  std::function<void()> onActivate_;
  std::string script_;
  std::optional<Point> basePoint_;
  bool cancelled_ = false;
};

// The text a script file types: a UTF-8 file without its byte order mark, a UTF-16 little-endian
// file (known by its mark) as UTF-8; any other file as it is.
std::string ScriptFileText(std::string bytes);

// What a script types: its text without the comment lines (a line starting with ";"), which the
// CAD's script reader skips.
std::string WithoutCommentLines(std::string_view script);

// A provider that always gives the same point.
BasePointProvider FixedPoint(Point point);

}  // namespace kobaru::cad
