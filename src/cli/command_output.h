#pragma once
#include <iosfwd>
#include <string>
#include <string_view>

namespace kobaru {

// Puts a command's output where `-o` names it, written whole or not at all, or on standard output
// when there is no `-o` or it is "-". The exit status: done, or a failure to write (named on
// `err` after the command's name).
int PutCommandOutput(const std::string* path, const std::string& content, std::ostream& out, std::ostream& err,
                     std::string_view command);

}  // namespace kobaru
