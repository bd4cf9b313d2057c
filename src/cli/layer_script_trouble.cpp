#include <filesystem>

#include "cli/commands.h"
#include "core/utf8.h"
#include "platform/file_path.h"
#include "platform/program_location.h"

namespace kobaru {

std::string LayerScriptTrouble() {
  const std::string script = platform::LayerScriptFile();
  std::error_code code;
  const std::filesystem::file_status status = std::filesystem::status(platform::PathFromUtf8(script), code);
  std::string why = "no such file";
  if (std::filesystem::is_directory(status)) {
    why = "it is a folder";
  } else if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    why = "it is not a regular file";
  } else if (std::filesystem::exists(status)) {
    why = "it cannot be read, is empty or is not a layer script";
  }
  return "cannot read the layer script " + Printable(script) + " (" + why +
         "; KOBARU_RESOURCES names the folder that holds it)";
}

}  // namespace kobaru
