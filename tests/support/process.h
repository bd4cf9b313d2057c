#pragma once
// Test support: runs a program as a separate process and collects its exit status and the exact
// bytes of its standard output and error.
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#ifdef _WIN32
#include "support/process_windows.h"
#else
#include "support/process_posix.h"
#endif

namespace kobaru::test {

// The kobaru program built beside the tests (KOBARU_BIN, set by the test runner), or nothing.
inline std::optional<std::string> KobaruProgram() {
  const char* path = std::getenv("KOBARU_BIN");
  if (path == nullptr || *path == '\0') return std::nullopt;
  return std::string(path);
}

}  // namespace kobaru::test
