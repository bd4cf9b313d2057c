#include "gui/sheet_recovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "dialogs/write_failure_text.h"
#include "export/dxf_writer.h"
#include "platform/atomic_file.h"

namespace kobaru::gui {

RecoveryFile::RecoveryFile(const QString& folder) : path_(QDir(folder).filePath(QStringLiteral("recovery.dxf"))) {}

QString RecoveryFile::DefaultFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (folder.isEmpty()) folder = QDir::home().filePath(QStringLiteral(".local/share"));
  return QDir(folder).filePath(QStringLiteral("Kobaru"));
}

bool RecoveryFile::Exists() const { return QFile::exists(path_); }

bool RecoveryFile::Write(const cad::Drawing& drawing, QString& error) const {
  QDir().mkpath(QFileInfo(path_).absolutePath());
  platform::WriteFailure failure;
  if (platform::WriteFileAtomically(path_.toStdString(),
                                    DxfText(drawing, DxfVersion::R2018, true, BlocksCurrentLayer::Drawings), failure))
    return true;
  error = QString::fromStdString(WriteFailureJapanese(failure).reason);
  return false;
}

void RecoveryFile::Remove() const { QFile::remove(path_); }

}  // namespace kobaru::gui
