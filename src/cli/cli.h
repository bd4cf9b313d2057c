#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace kobaru {

// Exit statuses of the kobaru command.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailure = 1;  // a file could not be written, or the presets file read
inline constexpr int kExitUsage = 2;
inline constexpr int kExitRefused = 3;
inline constexpr int kExitViolation = 4;  // calc --use: a legal limit is violated

// Runs the kobaru command with its arguments (without the program name), `in` being its standard
// input (the list of `kobaru schedule -`); without it, the input is empty.
int RunKobaru(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunKobaru(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kobaru
