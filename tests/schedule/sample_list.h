#pragma once
// Test support: the sample fitting list of the repository (examples/fitting-schedule.csv).
#include <fstream>
#include <sstream>
#include <string>

namespace kobaru::test {

inline std::string RepositoryPath(const std::string& relative) {
  std::string here = __FILE__;  // …/tests/schedule/sample_list.h
  for (int i = 0; i < 3; ++i) here = here.substr(0, here.rfind('/'));
  return here + "/" + relative;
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
