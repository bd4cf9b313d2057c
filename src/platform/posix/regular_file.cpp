#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kobaru::platform {
namespace {

// What the kind of file at `info` allows: kNone for a regular file.
ReadFailure KindFailure(const struct stat& info) {
  if (S_ISDIR(info.st_mode)) return ReadFailure::kFolder;
  if (!S_ISREG(info.st_mode)) return ReadFailure::kNotRegular;
  return ReadFailure::kNone;
}

FileContent Failed(ReadFailure failure, int code = 0) {
  FileContent content;
  content.failure = failure;
  if (code != 0) content.reason = std::strerror(code);
  return content;
}

// Reads the open file `fd`, looked at again through the descriptor: the kind and the size it has
// now, then its bytes, into the room its size gave and then into a spare buffer, which tells
// whether the file grew meanwhile (past `limit`, it is refused).
FileContent ReadOpenFile(int fd, std::uint64_t limit) {
  struct stat info {};
  if (fstat(fd, &info) != 0) return Failed(ReadFailure::kUnreadable, errno);
  if (const ReadFailure kind = KindFailure(info); kind != ReadFailure::kNone) return Failed(kind);
  if (static_cast<std::uint64_t>(info.st_size) > limit) return Failed(ReadFailure::kTooLarge);
  FileContent content;
  content.bytes.resize(static_cast<std::size_t>(info.st_size));
  std::size_t filled = 0;
  char spare[4096];
  for (;;) {
    const bool room = filled < content.bytes.size();
    char* into = room ? content.bytes.data() + filled : spare;
    const std::size_t want = room ? content.bytes.size() - filled : sizeof spare;
    const ssize_t got = read(fd, into, want);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Failed(ReadFailure::kUnreadable, errno);
    if (got == 0) {
      content.bytes.resize(filled);
      return content;
    }
    if (!room) {
      if (filled + static_cast<std::size_t>(got) > limit) return Failed(ReadFailure::kTooLarge);
      content.bytes.append(spare, static_cast<std::size_t>(got));
    }
    filled += static_cast<std::size_t>(got);
  }
}

}  // namespace

FileContent ReadRegularFile(const std::string& path, std::uint64_t limit) {
  // The kind first, so that a device or FIFO is not even opened.
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {
    const int code = errno;
    return Failed(code == ENOENT || code == ENOTDIR ? ReadFailure::kMissing : ReadFailure::kUnreadable, code);
  }
  if (const ReadFailure kind = KindFailure(info); kind != ReadFailure::kNone) return Failed(kind);
  if (static_cast<std::uint64_t>(info.st_size) > limit) return Failed(ReadFailure::kTooLarge);
  // Opened without waiting (a FIFO put in its place meanwhile would wait for a writer).
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Failed(errno == ENOENT ? ReadFailure::kMissing : ReadFailure::kUnreadable, errno);
  FileContent content = ReadOpenFile(fd, limit);
  close(fd);
  return content;
}

}  // namespace kobaru::platform
