#pragma once
#include <cstdint>
#include <string>

namespace kobaru::platform {

// Why a file was not read.
enum class ReadFailure {
  kNone,
  kMissing,     // nothing at the path
  kFolder,      // a folder
  kNotRegular,  // a device, a FIFO or a socket
  kTooLarge,    // more bytes than the reader's limit
  kUnreadable,  // the system refused (no permission, an input/output error …)
};

// A file's bytes, or why they were not read (`failure`, and the system's words in `reason`).
struct FileContent {
  std::string bytes;
  ReadFailure failure = ReadFailure::kNone;
  std::string reason;
  bool ok() const { return failure == ReadFailure::kNone; }
};

// Reads a whole regular file of at most `limit` bytes, the one way the program reads the files a
// user can name (drawings, the recovery file, presets, the layer script). A symbolic link is
// followed. What is not a regular file (a folder, a device such as /dev/zero, a FIFO, a socket)
// is refused without being read or waited on, and so is a file larger than the limit: its size
// is checked before reading, and the reading stops where a file growing meanwhile passes it.
FileContent ReadRegularFile(const std::string& path, std::uint64_t limit);

// Why a file was not read, in the user's words: "フォルダです。", "ファイルが大きすぎます（16 MB
// まで）。" …
std::string ReadFailureText(const FileContent& content, std::uint64_t limit);

}  // namespace kobaru::platform
