#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kobaru::platform {

// The program's arguments after its name, as UTF-8 texts. On Windows they are read from the
// wide (UTF-16) command line, whatever the console's code page; elsewhere they are argv as given.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Puts standard input, output and error in binary mode on Windows, where text mode would turn each LF
// into CR LF; elsewhere streams are binary already.
void UseBinaryStandardStreams();

// Writes the whole output to standard output, unchanged (in binary mode on Windows, where text
// mode would turn each LF into CR LF), and closes it. False, with the reason in `error`, when a
// write or the close fails (a full disk, a closed pipe, /dev/full): the output did not arrive.
bool WriteStandardOutput(std::string_view bytes, std::string& error);

}  // namespace kobaru::platform
