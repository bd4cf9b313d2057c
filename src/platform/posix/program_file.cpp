#include "platform/program_file.h"

#include <system_error>

namespace kobaru::platform {

std::optional<std::filesystem::path> ProgramFile() {
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  return program;
}

}  // namespace kobaru::platform
