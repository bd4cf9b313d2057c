#include "cli/whole_file.h"

#include <fstream>
#include <sstream>

#include "platform/file_path.h"

namespace kobaru {

bool ReadWholeFile(const std::string& path, std::string& content) {
  std::ifstream file(platform::PathFromUtf8(path), std::ios::binary);
  if (!file) return false;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  if (file.bad()) return false;
  content = std::move(bytes).str();
  return true;
}

}  // namespace kobaru
