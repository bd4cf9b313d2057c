#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace kobaru {

// Exit statuses of the kobaru command.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailure = 1;  // a file could not be written
inline constexpr int kExitUsage = 2;
inline constexpr int kExitRefused = 3;

// Runs the kobaru command with its arguments (without the program name).
int RunKobaru(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kobaru
