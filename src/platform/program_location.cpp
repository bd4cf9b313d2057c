#include "platform/program_location.h"

#include <filesystem>
#include <system_error>

#include "platform/environment.h"
#include "platform/file_path.h"
#include "platform/program_file.h"

namespace kobaru::platform {

std::string ProgramDataFolder() {
  std::string configured = EnvironmentVariable("KOBARU_RESOURCES");
  if (!configured.empty()) return configured;
  if (auto program = ProgramFile()) {
    std::error_code error;
    const std::filesystem::path folder = program->parent_path();
    // Installed: PREFIX/bin/kobaru with PREFIX/share/kobaru; or the data beside the program, as a
    // Windows installation keeps it in the program's folder.
    for (const std::filesystem::path& data : {folder.parent_path() / "share" / "kobaru", folder}) {
      if (std::filesystem::is_regular_file(data / "Kobaru.scr", error)) return Utf8FromPath(data);
    }
  }
  return KOBARU_SOURCE_RESOURCES;
}

// Joined as the system joins paths, so that a message names it with the system's separators.
std::string LayerScriptFile() { return Utf8FromPath(PathFromUtf8(ProgramDataFolder()) / "Kobaru.scr"); }

}  // namespace kobaru::platform
