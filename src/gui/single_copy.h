#pragma once
#include <QLockFile>
#include <QString>
#include <memory>

class QWidget;

namespace kobaru::gui {

// Knows at start whether another copy of the program is already running: the first copy holds
// a lock file (a copy that died leaves a stale lock, which the next start takes over).
class SingleCopyGuard {
 public:
  // `key` names the lock; by default the program's own, per user.
  explicit SingleCopyGuard(const QString& key = DefaultKey());
  bool first() const { return first_; }
  // Gives the place up, so that a new copy may start (while this one only shows its sheet).
  void Release();
  static QString DefaultKey();

 private:
  std::unique_ptr<QLockFile> lock_;
  bool first_ = false;
};

// The message of a second copy: the program title, the exclamation icon, OK. Returns when it
// is closed.
void RefuseSecondCopy();

}  // namespace kobaru::gui
