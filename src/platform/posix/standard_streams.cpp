#include "platform/standard_streams.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kobaru::platform {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

bool WriteStandardOutput(std::string_view bytes, std::string& error) {
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t written = write(STDOUT_FILENO, data, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      error = std::string("cannot write the standard output: ") + std::strerror(written < 0 ? errno : EIO);
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  // A file system may report a failed write only when the file is closed.
  if (close(STDOUT_FILENO) != 0 && errno != EBADF && errno != EINTR) {
    error = std::string("cannot write the standard output: ") + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace kobaru::platform
