#include "cad/embedded_cad_link.h"
#include "cad/command_notes.h"

#include <cstdint>

#include "core/layers.h"
#include "core/utf8.h"
#include "platform/regular_file.h"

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
    commandLine_.Type(WithoutCommentLines(script_));
    return;
  }
  // Only a regular file, of a size a script of layers can have (a FIFO or a device given as the
  // script is neither waited on nor read).
  constexpr std::uint64_t kLargestScript = std::uint64_t{16} << 20;
  platform::FileContent content = platform::ReadRegularFile(path, kLargestScript);
  if (!content.ok()) {
    drawing().AddNote(path, notes::kCannotOpenTheScriptFile);
    return;
  }
  commandLine_.Type(WithoutCommentLines(ScriptFileText(std::move(content.bytes))));
}

std::string WithoutCommentLines(std::string_view script) {
  std::string typed;
  typed.reserve(script.size());
  std::size_t start = 0;
  while (start < script.size()) {
    // The line with its one line end (CR LF, CR or LF).
    std::size_t end = script.find_first_of("\r\n", start);
    if (end == std::string_view::npos)
      end = script.size();
    else
      end += script.compare(end, 2, "\r\n") == 0 ? 2 : 1;
    if (script[start] != ';') typed.append(script.substr(start, end - start));
    start = end;
  }
  return typed;
}

std::string ScriptFileText(std::string bytes) {
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) return bytes.substr(3);  // the mark is not typed
  if (bytes.rfind("\xFF\xFE", 0) != 0) return bytes;
  std::string text;
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    char32_t unit = static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
    if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
      const char32_t low = static_cast<unsigned char>(bytes[i + 2]) | (static_cast<unsigned char>(bytes[i + 3]) << 8);
      if (low >= 0xDC00 && low < 0xE000) {
        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    AppendUtf8(text, unit >= 0xD800 && unit < 0xE000 ? 0xFFFD : unit);
  }
  return text;
}

BasePointProvider FixedPoint(Point point) {
  return [point]() -> std::optional<Point> { return point; };
}

}  // namespace kobaru::cad
