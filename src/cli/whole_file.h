#pragma once
#include <string>

namespace kobaru {

// Reads a whole file (its name in UTF-8) as bytes; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& content);

}  // namespace kobaru
