#include "gui/single_copy.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>

#include "dialogs/main_window_model.h"
#include "platform/config_folder.h"

namespace kobaru::gui {

QString SingleCopyGuard::DefaultKey() {
  const QByteArray configured = qgetenv("KOBARU_INSTANCE");
  if (!configured.isEmpty()) return QString::fromUtf8(configured);
  const QString user = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME", "user"));
  return QStringLiteral("kobaru-%1").arg(user);
}

QString SingleCopyGuard::LockFolder() {
  QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QDir(runtime).exists()) return runtime;
  QString config = QString::fromStdString(platform::ConfigFolder());
  if (config.isEmpty() || !QDir().mkpath(config)) return {};
  return config;
}

SingleCopyGuard::SingleCopyGuard(const QString& key) : key_(key) {
  const QString folder = LockFolder();
  if (folder.isEmpty()) {
    first_ = true;  // nowhere of the user's own to keep the lock: this copy runs unguarded
    return;
  }
  lock_ = std::make_unique<QLockFile>(QDir(folder).filePath(key + QStringLiteral(".lock")));
  lock_->setStaleLockTime(0);
  first_ = lock_->tryLock(0);
}

SingleCopyGuard::~SingleCopyGuard() = default;

void SingleCopyGuard::Release() {
  if (first_ && lock_) lock_->unlock();
  first_ = false;
  server_.reset();
}

void SingleCopyGuard::Listen(const std::function<void(const QString& file)>& onRequest) {
  if (!first_) return;
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // A socket left by a copy that died is ours to take: this copy holds the lock.
  QLocalServer::removeServer(key_);
  if (!server_->listen(key_)) return;
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this, onRequest] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, onRequest] {
        if (!socket->canReadLine()) return;
        // One line: "raise" or "open <path>", UTF-8.
        const QString line = QString::fromUtf8(socket->readLine()).chopped(1);
        socket->disconnectFromServer();
        onRequest(line.startsWith(QStringLiteral("open ")) ? line.mid(5) : QString());
      });
    }
  });
}

bool SingleCopyGuard::AskRunningCopy(const QString& key, const QString& file) {
  QLocalSocket socket;
  socket.connectToServer(key);
  if (!socket.waitForConnected(1000)) return false;
  const QString line = file.isEmpty() ? QStringLiteral("raise") : QStringLiteral("open ") + file;
  socket.write((line + '\n').toUtf8());
  socket.waitForBytesWritten(1000);
  socket.waitForDisconnected(1000);
  return true;
}

void RefuseSecondCopy() {
  QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kProgramTitle.data(), kProgramTitle.size()),
                  QString::fromStdString(SingleCopyMessage()), QMessageBox::Ok);
  box.setObjectName("singleCopy");
  box.exec();
}

}  // namespace kobaru::gui
