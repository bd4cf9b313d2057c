#pragma once
// Test support: runs the kobaru command in the test's own process.
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace kobaru::test {

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

inline CliRun Kobaru(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunKobaru(args, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace kobaru::test
