#include <iostream>
#include <sstream>

#include "cli/cli.h"
#include "platform/standard_streams.h"

// The command's output is collected and written at the end in one piece, so that a failed write
// (a full disk, /dev/full) is seen and turns the exit status into a failure.
int main(int argc, char** argv) {
  kobaru::platform::UseBinaryStandardStreams();
  std::ostringstream out;
  int status = kobaru::RunKobaru(kobaru::platform::ProgramArguments(argc, argv), std::cin, out, std::cerr);
  std::string error;
  if (!kobaru::platform::WriteStandardOutput(out.str(), error)) {
    std::cerr << "kobaru: " << error << '\n';
    status = kobaru::kExitFailure;
  }
  return status;
}
