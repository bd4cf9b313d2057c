#include "gui/single_copy.h"

#include <QDir>
#include <QMessageBox>

#include "dialogs/main_window_model.h"

namespace kobaru::gui {

QString SingleCopyGuard::DefaultKey() {
  const QByteArray configured = qgetenv("KOBARU_INSTANCE");
  if (!configured.isEmpty()) return QString::fromUtf8(configured);
  const QString user = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME", "user"));
  return QStringLiteral("kobaru-%1").arg(user);
}

SingleCopyGuard::SingleCopyGuard(const QString& key) {
  // The user's runtime folder where the session has one, else the temporary folder.
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  const QString folder = !runtime.isEmpty() && QDir(runtime).exists() ? runtime : QDir::tempPath();
  lock_ = std::make_unique<QLockFile>(QDir(folder).filePath(key + QStringLiteral(".lock")));
  lock_->setStaleLockTime(0);
  first_ = lock_->tryLock(0);
}

void SingleCopyGuard::Release() {
  if (first_) lock_->unlock();
  first_ = false;
}

void RefuseSecondCopy() {
  QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kProgramTitle.data(), kProgramTitle.size()),
                  QString::fromStdString(SingleCopyMessage()), QMessageBox::Ok);
  box.setObjectName("singleCopy");
  box.exec();
}

}  // namespace kobaru::gui
