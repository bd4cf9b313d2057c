#include "platform/program_location.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace kobaru::platform {

std::string ProgramDataFolder() {
  const char* configured = std::getenv("KOBARU_RESOURCES");
  if (configured != nullptr && *configured != '\0') return configured;
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path installed = program.parent_path().parent_path() / "share" / "kobaru";
    if (std::filesystem::is_regular_file(installed / "Kobaru.scr", error)) return installed.string();
  }
  return KOBARU_SOURCE_RESOURCES;
}

std::string LayerScriptFile() { return ProgramDataFolder() + "/Kobaru.scr"; }

}  // namespace kobaru::platform
