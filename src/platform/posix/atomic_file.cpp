#include "platform/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <mutex>
#include <random>

namespace kobaru::platform {
namespace {

// What an error number means for a write, where the folder's kinds concern `folder`.
WriteFailureKind KindOf(int code, bool creating) {
  switch (code) {
    case ENOENT: return WriteFailureKind::FolderMissing;
    case ENOTDIR: return WriteFailureKind::NotAFolder;
    case EISDIR: return WriteFailureKind::IsAFolder;
    case EACCES:
    case EPERM: return creating ? WriteFailureKind::FolderNotWritable : WriteFailureKind::FileNotWritable;
    case EROFS: return WriteFailureKind::ReadOnlyMedium;
    case ENOSPC:
    case EDQUOT: return WriteFailureKind::NoSpace;
    case ENAMETOOLONG: return WriteFailureKind::NameTooLong;
    case ELOOP: return WriteFailureKind::LinkLoop;
    default: return WriteFailureKind::Other;
  }
}

// A failure of the system's call `what` (errno `code`) on `path`; the folder's kinds name
// `folder`.
WriteFailure Failed(const std::string& what, const std::string& path, int code, bool creating = false,
                    const std::string& folder = {}) {
  WriteFailure failure{.kind = KindOf(code, creating), .code = code, .subject = path};
  if (creating && FolderAtFault(failure.kind)) failure.subject = folder;
  failure.message = what + " " + path + ": " + std::strerror(code);
  return failure;
}

// A refusal of what is at `path`, no call of the system having failed.
WriteFailure Refused(WriteFailureKind kind, const std::string& path, std::string message) {
  return {.kind = kind, .subject = path, .message = std::move(message)};
}

// The folder part and the name part of a path ("a/b.dxf" → "a", "b.dxf").
std::pair<std::string, std::string> SplitPath(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The path a chain of symbolic links leads to (the path itself when it is no link). A link to a
// missing file leads to that file's path, where the shell's "> LINK" would create it.
bool FollowLinks(const std::string& path, std::string& target, struct stat& info, bool& exists, WriteFailure& failure) {
  target = path;
  for (int hops = 0; hops < 40; ++hops) {
    if (lstat(target.c_str(), &info) != 0) {
      const int code = errno;
      exists = false;
      if (code == ENOENT) return true;
      // A folder on the way that cannot be searched is the folder's refusal.
      failure = Failed("cannot look at", path, code, true, SplitPath(path).first);
      return false;
    }
    exists = true;
    if (!S_ISLNK(info.st_mode)) return true;
    std::string link(PATH_MAX, '\0');
    const ssize_t length = readlink(target.c_str(), link.data(), link.size());
    if (length < 0) {
      failure = Failed("cannot follow the link", path, errno);
      return false;
    }
    link.resize(static_cast<std::size_t>(length));
    if (link[0] == '/') {
      target = link;
    } else {
      target = SplitPath(target).first;
      target += '/';
      target += link;
    }
  }
  failure = Failed("cannot follow the link", path, ELOOP);
  return false;
}

// The temporary files of one target are named "." + the target's name (cut so that the whole fits
// the folder's limit on name length) + kTemporaryMark + twelve random letters.
constexpr std::string_view kTemporaryMark = ".kobaru-partial-";
constexpr std::size_t kRandomLetters = 12;

// The start of the names of a target's temporary files.
std::string TemporaryPrefix(const std::string& folder, const std::string& name) {
  long limit = pathconf(folder.c_str(), _PC_NAME_MAX);
  if (limit <= 0) limit = NAME_MAX;
  constexpr std::size_t kSuffix = kTemporaryMark.size() + kRandomLetters;
  std::size_t keep = name.size();
  const std::size_t room =
      static_cast<std::size_t>(limit) > 1 + kSuffix ? static_cast<std::size_t>(limit) - 1 - kSuffix : 0;
  if (keep > room) {
    keep = room;
    // Cut at a character boundary, so that a UTF-8 name stays readable.
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  }
  return "." + name.substr(0, keep) + std::string(kTemporaryMark);
}

std::string TemporaryName(const std::string& folder, const std::string& prefix, std::mt19937_64& random) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string temporary = prefix;
  for (std::size_t i = 0; i < kRandomLetters; ++i) temporary.push_back(kLetters[random() % (sizeof kLetters - 1)]);
  return folder + "/" + temporary;
}

// Removes the temporary files of the target that a write ended by force (kill -9, a crash, a power
// cut) left behind. A write holds a lock on its temporary file until it has taken the target's
// name, and the system drops the lock when the writer ends however it ends; so a temporary file
// that is not locked, and has not changed for a minute (longer than between a file's creation and
// its locking), is no live write's.
void RemoveStaleTemporaries(const std::string& folder, const std::string& prefix) {
  DIR* entries = opendir(folder.c_str());
  if (entries == nullptr) return;
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = readdir(entries)) {
    const std::string_view name = entry->d_name;
    if (name.size() != prefix.size() + kRandomLetters || name.substr(0, prefix.size()) != prefix) continue;
    const std::string path = folder + "/" + std::string(name);
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && now - info.st_mtime > 60 &&
        flock(fd, LOCK_EX | LOCK_NB) == 0) {
      unlink(path.c_str());
    }
    close(fd);
  }
  closedir(entries);
}

// The temporary file that a signal must remove, kept where a signal handler can read it.
char gTemporary[PATH_MAX + 1];
volatile std::sig_atomic_t gTemporaryArmed = 0;
constexpr int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr std::size_t kSignalCount = sizeof kCleanupSignals / sizeof kCleanupSignals[0];
struct sigaction gPrevious[kSignalCount];

extern "C" void RemoveTemporaryAndRaise(int signal) {
  if (gTemporaryArmed) unlink(gTemporary);
  gTemporaryArmed = 0;
  for (std::size_t i = 0; i < kSignalCount; ++i) {
    if (kCleanupSignals[i] == signal) sigaction(signal, &gPrevious[i], nullptr);
  }
  raise(signal);
}

// While it lives, SIGINT, SIGTERM and SIGHUP remove the armed temporary file and then do what
// they did before (end the program, as a rule). The signals wait until the file is armed, so that
// none comes between its creation and its arming.
class CleanupOnSignal {
 public:
  CleanupOnSignal() {
    sigset_t signals;
    sigemptyset(&signals);
    for (int signal : kCleanupSignals) sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, &blocked_);
    struct sigaction action {};
    action.sa_handler = RemoveTemporaryAndRaise;
    action.sa_mask = signals;
    for (std::size_t i = 0; i < kSignalCount; ++i) {
      sigaction(kCleanupSignals[i], nullptr, &gPrevious[i]);
      // A signal the program ignores stays ignored.
      if (gPrevious[i].sa_handler != SIG_IGN) sigaction(kCleanupSignals[i], &action, nullptr);
    }
  }
  void Arm(const std::string& temporary) {
    if (temporary.size() < sizeof gTemporary) {
      std::memcpy(gTemporary, temporary.c_str(), temporary.size() + 1);
      std::atomic_signal_fence(std::memory_order_seq_cst);
      gTemporaryArmed = 1;
    }
    Unblock();
  }
  ~CleanupOnSignal() {
    gTemporaryArmed = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    for (std::size_t i = 0; i < kSignalCount; ++i) {
      if (gPrevious[i].sa_handler != SIG_IGN) sigaction(kCleanupSignals[i], &gPrevious[i], nullptr);
    }
    Unblock();
  }
  CleanupOnSignal(const CleanupOnSignal&) = delete;
  CleanupOnSignal& operator=(const CleanupOnSignal&) = delete;

 private:
  void Unblock() {
    if (!unblocked_) pthread_sigmask(SIG_SETMASK, &blocked_, nullptr);
    unblocked_ = true;
  }
  sigset_t blocked_;
  bool unblocked_ = false;
};

bool WriteAll(int fd, std::string_view content, int& code) {
  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    const ssize_t written = write(fd, data, left);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) {
      code = errno;
      return false;
    }
    if (written == 0) {
      code = EIO;
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

// Checks what is at the target and says whether it may be replaced.
bool CheckTarget(const std::string& path, const std::string& target, const struct stat& info, WriteFailure& failure) {
  if (S_ISDIR(info.st_mode)) {
    failure = Refused(WriteFailureKind::IsAFolder, path, path + " is a folder, not a file");
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    failure = Refused(WriteFailureKind::NotAFile, path,
                      path + " is not a regular file (a device, FIFO or socket): not replaced");
    return false;
  }
  if (info.st_nlink > 1) {
    failure = Refused(WriteFailureKind::HardLinks, path,
                      path + " has " + std::to_string(info.st_nlink) +
                          " names (hard links), which replacing it would split: write to another name");
    failure.count = static_cast<unsigned long>(info.st_nlink);
    return false;
  }
  // The shell's test for "> FILE": may this user open it for writing? (Nothing is changed.)
  const int fd = open(target.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    failure = Failed("cannot write", path, errno);
    return false;
  }
  close(fd);
  return true;
}

// Creates the temporary file beside the target under a new random name (of a hundred tried);
// gives its descriptor, or -1 with errno telling why.
int CreateTemporary(const std::string& folder, const std::string& name, std::string& temporary) {
  static std::mt19937_64 random(std::random_device{}());
  const std::string prefix = TemporaryPrefix(folder, name);
  RemoveStaleTemporaries(folder, prefix);
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = TemporaryName(folder, prefix, random);
    // Created with 0666: the kernel applies the umask, as for any new file.
    fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd >= 0) (void)flock(fd, LOCK_EX | LOCK_NB);  // held until the file has the target's name
  return fd;
}

// Writes the content to the temporary file, on disk (the file stays open, and locked, until it
// has the target's name); where it replaces a file
// (`replaced`), with that file's owner, group and permissions. False with the error's code where
// a step fails.
bool FillTemporary(int fd, const struct stat* replaced, std::string_view content, int& code) {
  bool ok = true;
  if (replaced != nullptr) {
    // The owner only where allowed (the owner first, since a change of owner clears the
    // set-user-ID bit).
    if (fchown(fd, replaced->st_uid, replaced->st_gid) != 0)
      (void)!fchown(fd, static_cast<uid_t>(-1), replaced->st_gid);
    if (fchmod(fd, replaced->st_mode & 07777) != 0) {
      code = errno;
      ok = false;
    }
  }
  if (ok) ok = WriteAll(fd, content, code);
  if (ok && fsync(fd) != 0) {
    code = errno;
    ok = false;
  }
  return ok;
}

// The folder's new entry on disk too.
void SyncFolder(const std::string& folder) {
  const int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    fsync(folderFd);
    close(folderFd);
  }
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view content, WriteFailure& failure) {
  if (path.empty()) {
    failure = Refused(WriteFailureKind::NoFileName, path, "no file name given");
    return false;
  }
  std::string target;
  struct stat info {};
  bool exists = false;
  if (!FollowLinks(path, target, info, exists, failure)) return false;
  if (exists && !CheckTarget(path, target, info, failure)) return false;
  const auto [folder, name] = SplitPath(target);
  if (name.empty() || name == "." || name == "..") {
    failure = Refused(WriteFailureKind::NoFileName, path, "not a file name: " + path);
    return false;
  }

  // One write at a time in this program, so that the signal handler knows its one temporary file.
  static std::mutex writing;
  const std::lock_guard<std::mutex> lock(writing);
  CleanupOnSignal cleanup;
  std::string temporary;
  const int fd = CreateTemporary(folder, name, temporary);
  if (fd < 0) {
    failure = Failed("cannot create a file beside", path, errno, true, folder);
    return false;
  }
  cleanup.Arm(temporary);
  int code = 0;
  if (!FillTemporary(fd, exists ? &info : nullptr, content, code)) {
    failure = Failed("cannot write", path, code);
    unlink(temporary.c_str());
    close(fd);
    return false;
  }
  if (std::rename(temporary.c_str(), target.c_str()) != 0) {
    failure = Failed("cannot replace", path, errno, true, folder);
    unlink(temporary.c_str());
    close(fd);
    return false;
  }
  close(fd);  // the content is on disk (fsync): closing can lose nothing now
  SyncFolder(folder);
  return true;
}

}  // namespace kobaru::platform
