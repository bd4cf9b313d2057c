#include "platform/regular_file.h"

#include "platform/windows/wide_text.h"

namespace kobaru::platform {
namespace {

FileContent Failed(ReadFailure failure, DWORD code = 0) {
  FileContent content;
  content.failure = failure;
  if (code != 0) content.reason = windows::ErrorText(code);
  return content;
}

bool IsMissing(DWORD code) {
  return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND || code == ERROR_INVALID_DRIVE;
}

}  // namespace

FileContent ReadRegularFile(const std::string& path, std::uint64_t limit) {
  const std::wstring wide = windows::Wide(path);
  // The kind first, so that a device is not even opened.
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD code = GetLastError();
    return Failed(IsMissing(code) ? ReadFailure::kMissing : ReadFailure::kUnreadable, code);
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return Failed(ReadFailure::kFolder);
  HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD code = GetLastError();
    return Failed(IsMissing(code) ? ReadFailure::kMissing : ReadFailure::kUnreadable, code);
  }
  FileContent content;
  LARGE_INTEGER size{};
  if (GetFileType(file) != FILE_TYPE_DISK) {
    content = Failed(ReadFailure::kNotRegular);
  } else if (!GetFileSizeEx(file, &size)) {
    content = Failed(ReadFailure::kUnreadable, GetLastError());
  } else if (static_cast<std::uint64_t>(size.QuadPart) > limit) {
    content = Failed(ReadFailure::kTooLarge);
  } else {
    // Read in pieces until the end; a file growing meanwhile past the limit is refused.
    char piece[1 << 16];
    for (;;) {
      DWORD got = 0;
      if (!ReadFile(file, piece, sizeof piece, &got, nullptr)) {
        content = Failed(ReadFailure::kUnreadable, GetLastError());
        break;
      }
      if (got == 0) break;
      if (content.bytes.size() + got > limit) {
        content = Failed(ReadFailure::kTooLarge);
        break;
      }
      if (content.bytes.empty()) content.bytes.reserve(static_cast<std::size_t>(size.QuadPart));
      content.bytes.append(piece, got);
    }
  }
  CloseHandle(file);
  return content;
}

}  // namespace kobaru::platform
