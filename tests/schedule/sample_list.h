#pragma once
// Test support: the sample fitting list of the repository (examples/fitting-schedule.csv).
#include <fstream>
#include <sstream>
#include <string>

namespace kobaru::test {

// The build names the tests' folder (KOBARU_TESTS_DIR); __FILE__ is not used, since a compiler
// cache or a relative build may make it a relative path.
inline std::string RepositoryPath(const std::string& relative) {
  return std::string(KOBARU_TESTS_DIR) + "/../" + relative;
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

inline const std::string& SampleListPath() {
  static const std::string path = RepositoryPath("examples/fitting-schedule.csv");
  return path;
}

}  // namespace kobaru::test
