#include "platform/file_lock.h"

#include "platform/windows/wide_text.h"

namespace kobaru::platform {

FileLock::FileLock(const std::string& lockPath) {
  HANDLE file = CreateFileW(windows::Wide(lockPath).c_str(), GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    error_ = windows::ErrorText(GetLastError());
    return;
  }
  handle_ = file;
  OVERLAPPED whole{};
  if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole)) {
    error_ = windows::ErrorText(GetLastError());
    return;
  }
  locked_ = true;
}

FileLock::~FileLock() {
  if (handle_ != nullptr) CloseHandle(static_cast<HANDLE>(handle_));  // closing drops the lock
}

}  // namespace kobaru::platform
