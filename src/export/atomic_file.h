#pragma once
#include <string>
#include <string_view>

namespace kobaru {

// Writes a whole file or nothing: the content goes to a temporary file beside the target, is
// flushed to disk, and then takes the target's name in one step. On failure the target is left
// as it was, no temporary file remains, and `error` says why.
bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& error);

}  // namespace kobaru
