#include "cad/embedded_cad_link.h"

#include <fstream>
#include <sstream>

#include "core/layers.h"

namespace kobaru::cad {

EmbeddedCadLink::EmbeddedCadLink(Drawing& drawing, BasePointProvider provider)
    : commandLine_(drawing), provider_(std::move(provider)) {}

void EmbeddedCadLink::ActivateCad() {
  cancelled_ = false;
  if (onActivate_) onActivate_();
}

void EmbeddedCadLink::SendCommand(const std::string& text) {
  if (!cancelled_) commandLine_.Type(text);
}

void EmbeddedCadLink::SendCommandWait(const std::string& text) {
  if (!cancelled_) commandLine_.Type(text);
}

void EmbeddedCadLink::GetBasePoint(const std::string&) {
  if (cancelled_) return;
  std::optional<Point> picked = provider_ ? provider_() : std::optional<Point>(Point{});
  if (picked) {
    basePoint_ = picked;
    commandLine_.PickPoint(*picked);
    return;
  }
  // Escape at the point prompt: the rest of this DRAW is dropped, and the settings its prologue
  // changed are put back as its epilogue would have left them.
  cancelled_ = true;
  commandLine_.Cancel();
  drawing().SetUcs({});
  drawing().SetSnaps(StandardSnaps());
}

void EmbeddedCadLink::SelectLayer(const std::string& layerText) {
  if (!cancelled_) commandLine_.SelectLayer(CadLayerName(layerText));
}

void EmbeddedCadLink::WriteScript(const std::string&, const std::string& script) {
  if (!cancelled_) script_ = script;
}

void EmbeddedCadLink::RunScript(const std::string& path) {
  if (cancelled_) return;
  if (path.empty()) {
    commandLine_.Type(script_);
    return;
  }
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  if (file) content << file.rdbuf();
  if (!file) {
    drawing().AddNote(path, "Cannot open the script file.");
    return;
  }
  std::string text = std::move(content).str();
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // a byte order mark is not typed
  commandLine_.Type(text);
}

BasePointProvider FixedPoint(Point point) {
  return [point]() -> std::optional<Point> { return point; };
}

}  // namespace kobaru::cad
