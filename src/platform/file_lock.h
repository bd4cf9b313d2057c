#pragma once
#include <string>

namespace kobaru::platform {

// An exclusive lock on a lock file, held while the object lives, so that processes changing one
// shared file (read, change, write back) take turns and none loses another's change. The lock is
// waited for; the operating system drops it when its holder ends, even by kill -9. The lock file
// itself (created where missing) stays, empty.
class FileLock {
 public:
  explicit FileLock(const std::string& lockPath);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool locked() const { return locked_; }
  const std::string& error() const { return error_; }  // why it is not locked

 private:
  bool locked_ = false;
  std::string error_;
#ifdef _WIN32
  void* handle_ = nullptr;
#else
  int fd_ = -1;
#endif
};

}  // namespace kobaru::platform
