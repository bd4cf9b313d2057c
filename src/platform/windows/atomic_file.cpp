#include "platform/atomic_file.h"

#include <atomic>
#include <mutex>
#include <random>

#include "platform/windows/wide_text.h"

namespace kobaru::platform {
namespace {

using windows::ErrorText;
using windows::Utf8;
using windows::Wide;

// What a system error means for a write; `creating` where the folder was to take a new entry.
WriteFailureKind KindOf(DWORD code, bool creating) {
  switch (code) {
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
    case ERROR_INVALID_DRIVE: return WriteFailureKind::FolderMissing;
    case ERROR_DIRECTORY: return WriteFailureKind::NotAFolder;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return creating ? WriteFailureKind::FolderNotWritable : WriteFailureKind::FileNotWritable;
    case ERROR_WRITE_PROTECT: return WriteFailureKind::ReadOnlyMedium;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return WriteFailureKind::NoSpace;
    case ERROR_FILENAME_EXCED_RANGE: return WriteFailureKind::NameTooLong;
    case ERROR_CANT_RESOLVE_FILENAME: return WriteFailureKind::LinkLoop;
    default: return WriteFailureKind::Other;
  }
}

// The folder of a path split off by SplitPath, as the user names it (no separator at its end).
std::string FolderName(const std::wstring& folder) {
  if (folder.size() > 1 && (folder.back() == L'\\' || folder.back() == L'/') && folder[folder.size() - 2] != L':') {
    return Utf8(std::wstring_view(folder).substr(0, folder.size() - 1));
  }
  return folder.empty() ? std::string(".") : Utf8(folder);
}

// A failure of the system's call `what` (error `code`) on `path`; the folder's kinds name `folder`.
WriteFailure Failed(const std::string& what, const std::string& path, DWORD code, bool creating = false,
                    const std::wstring& folder = {}) {
  WriteFailure failure{.kind = KindOf(code, creating), .code = static_cast<int>(code), .subject = path};
  if (creating && FolderAtFault(failure.kind)) failure.subject = FolderName(folder);
  failure.message = what + " " + path + ": " + ErrorText(code);
  return failure;
}

// A refusal of what is at `path`, no call of the system having failed.
WriteFailure Refused(WriteFailureKind kind, const std::string& path, std::string message) {
  return {.kind = kind, .subject = path, .message = std::move(message)};
}

// The folder part and the name part of a wide path, at the last "\" or "/".
std::pair<std::wstring, std::wstring> SplitPath(const std::wstring& path) {
  const auto slash = path.find_last_of(L"\\/");
  if (slash == std::wstring::npos) return {L"", path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// The file a symbolic link (or a chain of them) leads to, as the system resolves it.
bool FollowLinks(const std::string& path, std::wstring& target, WriteFailure& failure) {
  HANDLE file = CreateFileW(target.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    failure = Failed("cannot follow the link", path, GetLastError());
    return false;
  }
  std::wstring final(MAX_PATH, L'\0');
  DWORD size = GetFinalPathNameByHandleW(file, final.data(), static_cast<DWORD>(final.size()), FILE_NAME_NORMALIZED);
  if (size >= final.size()) {
    final.resize(size + 1);
    size = GetFinalPathNameByHandleW(file, final.data(), static_cast<DWORD>(final.size()), FILE_NAME_NORMALIZED);
  }
  CloseHandle(file);
  if (size == 0) {
    failure = Failed("cannot follow the link", path, GetLastError());
    return false;
  }
  final.resize(size);
  target = final;
  return true;
}

// Checks an existing target: a file on disk with one name that this user may write.
bool CheckTarget(const std::string& path, const std::wstring& target, WriteFailure& failure) {
  HANDLE file = CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    failure = Failed("cannot write", path, GetLastError());
    return false;
  }
  bool ok = true;
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(file) != FILE_TYPE_DISK) {
    failure =
        Refused(WriteFailureKind::NotAFile, path, path + " is not a regular file (a device or a pipe): not replaced");
    ok = false;
  } else if (GetFileInformationByHandle(file, &info) && info.nNumberOfLinks > 1) {
    failure = Refused(WriteFailureKind::HardLinks, path,
                      path + " has " + std::to_string(info.nNumberOfLinks) +
                          " names (hard links), which replacing it would split: write to another name");
    failure.count = info.nNumberOfLinks;
    ok = false;
  }
  CloseHandle(file);
  return ok;
}

// The temporary file that Ctrl-C or a console close must remove.
std::wstring gTemporary;
std::atomic<bool> gTemporaryArmed{false};

BOOL WINAPI RemoveTemporary(DWORD) {
  if (gTemporaryArmed.exchange(false)) DeleteFileW(gTemporary.c_str());
  return FALSE;  // and then what the program did before: end, as a rule
}

// Removes the temporary files of the target that a write ended by force (a crash, the task
// manager, a power cut) left behind: those named "PREFIX" + twelve letters or digits that have not
// changed for a minute and that no process holds open. A live write holds its temporary file open
// for writing, sharing only its deletion; opening it to read with nothing shared then fails, and a
// handle opened for deletion on close removes the file only when no other handle is left. The
// minute covers the moment between a write closing its file and giving it the target's name.
void RemoveStaleTemporaries(const std::wstring& folder, const std::wstring& prefix) {
  constexpr std::size_t kRandomLetters = 12;
  WIN32_FIND_DATAW found{};
  HANDLE search =
      FindFirstFileExW((folder + prefix + L"*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return;
  FILETIME now_time{};
  GetSystemTimeAsFileTime(&now_time);
  const auto ticks = [](const FILETIME& time) {
    return (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  };
  constexpr unsigned long long kMinute = 60ULL * 10'000'000ULL;  // in 100-nanosecond ticks
  do {
    const std::wstring name = found.cFileName;
    if (name.size() != prefix.size() + kRandomLetters || name.compare(0, prefix.size(), prefix) != 0) continue;
    if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) continue;
    if (ticks(now_time) < ticks(found.ftLastWriteTime) + kMinute) continue;
    HANDLE stale =
        CreateFileW((folder + name).c_str(), GENERIC_READ | DELETE, 0, nullptr, OPEN_EXISTING,
                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (stale != INVALID_HANDLE_VALUE) CloseHandle(stale);
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

bool WriteAll(HANDLE file, std::string_view content, DWORD& code) {
  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    const DWORD chunk = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
    DWORD written = 0;
    if (!WriteFile(file, data, chunk, &written, nullptr) || written == 0) {
      code = GetLastError();
      return false;
    }
    data += written;
    left -= written;
  }
  return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view content, WriteFailure& failure) {
  if (path.empty()) {
    failure = Refused(WriteFailureKind::NoFileName, path, "no file name given");
    return false;
  }
  std::wstring target = Wide(path);
  DWORD attributes = GetFileAttributesW(target.c_str());
  bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (!exists) {
    const DWORD code = GetLastError();
    if (code != ERROR_FILE_NOT_FOUND) {
      failure = Failed("cannot look at", path, code, true, SplitPath(target).first);
      return false;
    }
  }
  if (exists && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    if (!FollowLinks(path, target, failure)) return false;
    attributes = GetFileAttributesW(target.c_str());
  }
  if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    failure = Refused(WriteFailureKind::IsAFolder, path, path + " is a folder, not a file");
    return false;
  }
  if (exists && !CheckTarget(path, target, failure)) return false;
  const auto [folder, name] = SplitPath(target);
  if (name.empty() || name == L"." || name == L"..") {
    failure = Refused(WriteFailureKind::NoFileName, path, "not a file name: " + path);
    return false;
  }
  if (name.size() > 255) {
    failure = Failed("cannot write", path, ERROR_FILENAME_EXCED_RANGE);
    return false;
  }

  static std::mutex writing;
  const std::lock_guard<std::mutex> lock(writing);
  static std::mt19937_64 random(std::random_device{}());
  // A hidden name made of the target's, cut to fit the 255 characters a name may have, and 255
  // bytes in UTF-8 too (so that it also fits where the files lie on a POSIX file system, as under
  // wine), that says what it is: ".NAME.kobaru-partial-" and twelve random letters.
  static constexpr wchar_t kMark[] = L".kobaru-partial-";
  constexpr std::size_t kRandomLetters = 12;
  constexpr std::size_t kLimit = 255, kSuffix = sizeof kMark / sizeof kMark[0] - 1 + kRandomLetters;
  std::size_t keep = 0, bytes = 0;
  while (keep < name.size()) {
    const wchar_t c = name[keep];
    const bool pair = c >= 0xD800 && c <= 0xDBFF && keep + 1 < name.size();
    const std::size_t size = pair ? 4 : c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
    if (bytes + size > kLimit - 1 - kSuffix || keep + (pair ? 2 : 1) > kLimit - 1 - kSuffix) break;
    bytes += size;
    keep += pair ? 2 : 1;
  }
  const std::wstring kept = name.substr(0, keep);
  RemoveStaleTemporaries(folder, L"." + kept + kMark);
  static constexpr wchar_t kLetters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
  HANDLE file = INVALID_HANDLE_VALUE;
  std::wstring temporary;
  for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
    temporary = folder + L"." + kept + kMark;
    for (std::size_t i = 0; i < kRandomLetters; ++i) {
      temporary.push_back(kLetters[random() % (sizeof kLetters / sizeof kLetters[0] - 1)]);
    }
    file = CreateFileW(temporary.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
    if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
  }
  if (file == INVALID_HANDLE_VALUE) {
    failure = Failed("cannot create a file beside", path, GetLastError(), true, folder);
    return false;
  }
  gTemporary = temporary;
  gTemporaryArmed = true;
  SetConsoleCtrlHandler(RemoveTemporary, TRUE);

  DWORD code = 0;
  bool ok = WriteAll(file, content, code);
  if (ok && !FlushFileBuffers(file)) {
    code = GetLastError();
    ok = false;
  }
  CloseHandle(file);
  if (!ok) {
    failure = Failed("cannot write", path, code);
  } else if (exists) {
    // ReplaceFile keeps the replaced file's attributes and access rights.
    if (!ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) &&
        !MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      failure = Failed("cannot replace", path, GetLastError(), true, folder);
      ok = false;
    }
  } else if (!MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
    failure = Failed("cannot replace", path, GetLastError(), true, folder);
    ok = false;
  }
  if (!ok) DeleteFileW(temporary.c_str());
  gTemporaryArmed = false;
  SetConsoleCtrlHandler(RemoveTemporary, FALSE);
  return ok;
}

}  // namespace kobaru::platform
