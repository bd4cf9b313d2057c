#pragma once
#include <filesystem>
#include <optional>

namespace kobaru::platform {

// The running program's own file (/proc/self/exe on Linux, the module file on Windows), or
// nothing where the system does not tell.
std::optional<std::filesystem::path> ProgramFile();

}  // namespace kobaru::platform
