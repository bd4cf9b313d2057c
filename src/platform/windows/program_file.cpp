#include "platform/program_file.h"

#include <windows.h>

#include <string>

namespace kobaru::platform {

std::optional<std::filesystem::path> ProgramFile() {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (size == 0) return std::nullopt;
    if (size < name.size()) {
      name.resize(size);
      return std::filesystem::path(name);
    }
    name.resize(name.size() * 2);
  }
}

}  // namespace kobaru::platform
