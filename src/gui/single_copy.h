#pragma once
#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;
class QWidget;

namespace kobaru::gui {

// Knows at start whether another copy of the program is already running: the first copy holds
// a lock file (a copy that died leaves a stale lock, which the next start takes over).
class SingleCopyGuard {
 public:
  // `key` names the lock; by default the program's own, per user.
  explicit SingleCopyGuard(const QString& key = DefaultKey());
  bool first() const { return first_; }
  ~SingleCopyGuard();
  // Gives the place up, so that a new copy may start.
  void Release();
  static QString DefaultKey();
  // Where the lock file lies: the user's runtime folder where the session has one, else the
  // user's configuration folder (made where missing), never a folder other users share such as
  // /tmp, where another user could take the lock first. Empty when the user has neither.
  static QString LockFolder();

  // While this copy holds the place, a later start may ask it to come to the front, and to open
  // a file (empty: none). The requests arrive on the event loop.
  void Listen(const std::function<void(const QString& file)>& onRequest);
  // A later start's request to the copy that holds the place; false when none answered.
  static bool AskRunningCopy(const QString& key, const QString& file);

 private:
  QString key_;
  std::unique_ptr<QLockFile> lock_;
  std::unique_ptr<QLocalServer> server_;
  bool first_ = false;
};

// The message of a second copy: the program title, the exclamation icon, OK. Returns when it
// is closed.
void RefuseSecondCopy();

}  // namespace kobaru::gui
