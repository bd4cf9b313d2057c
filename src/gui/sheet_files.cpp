/*
 * File dialogs and messages for saving and opening drawings. AskSavePath and AskExistingFile both
 * open at StartFolder and record the chosen file's folder with RememberFolderOf, so the next
 * dialog opens where the last one ended. AskToSaveChanges maps the clicked button to a SaveAnswer.
 * The text builders put the file's absolute path, with the platform's separators, into the message
 * shown to the user.
 */
#include "gui/sheet_files.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include "dialogs/write_failure_text.h"

namespace kobaru::gui {
namespace {

// A function-local static shared by every dialog for the life of the process; it stays empty until
// a path is remembered.
QString& LastFolder() {
  static QString folder;
  return folder;
}

}  // namespace

SaveAnswer AskToSaveChanges(QWidget* parent, const QString& drawingName) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Kobaru"),
                  QStringLiteral("図面「%1」は変更されています。保存しますか?").arg(drawingName), QMessageBox::NoButton,
                  parent);
  box.setObjectName("saveChanges");
  box.setInformativeText(QStringLiteral("保存しないと、最後に保存した後の変更は失われます。"));
  QPushButton* save = box.addButton(QStringLiteral("保存(&S)"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(QStringLiteral("保存しない(&N)"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
  save->setObjectName("save");
  discard->setObjectName("discard");
  cancel->setObjectName("cancel");
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  // Escape presses the cancel button, and a box closed by any other means matches neither save nor
  // discard, so both end as Cancel.
  if (box.clickedButton() == save) return SaveAnswer::Save;
  if (box.clickedButton() == discard) return SaveAnswer::Discard;
  return SaveAnswer::Cancel;
}

QString StartFolder() {
  // The remembered folder is used only while it is set and still exists; otherwise the documents
  // folder when it is known and present, else the home folder.
  if (!LastFolder().isEmpty() && QDir(LastFolder()).exists()) return LastFolder();
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

void RememberFolderOf(const QString& path) { LastFolder() = QFileInfo(path).absolutePath(); }

QString WithExtension(const QString& path, const QString& suffix) {
  // A path that already has a suffix is returned unchanged: with suffix "dxf", "plan.txt" stays as
  // it is and "plan" becomes "plan.dxf". An empty path stays empty.
  if (path.isEmpty() || suffix.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
  return path + "." + suffix;
}

QString AskSavePath(QWidget* parent, const QString& title, const QString& filter, const QString& suffix,
                    const QString& suggestedName) {
  QFileDialog dialog(parent, title, StartFolder(), filter);
  dialog.setObjectName("saveDialog");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(suffix);
  if (!suggestedName.isEmpty()) dialog.selectFile(suggestedName);
  // An empty string is the result when the dialog is cancelled or returns no file.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  // The suffix is checked here as well as set as the dialog's default, so the returned path
  // carries an extension whatever the dialog gave back.
  QString path = WithExtension(dialog.selectedFiles().constFirst(), suffix);
  RememberFolderOf(path);
  return path;
}

QString AskExistingFile(QWidget* parent, const QString& title, const QString& filter, const QString& objectName) {
  QFileDialog dialog(parent, title, StartFolder(), filter);
  dialog.setObjectName(objectName);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  QString path = dialog.selectedFiles().constFirst();
  RememberFolderOf(path);
  return path;
}

QString AskOpenPath(QWidget* parent) {
  return AskExistingFile(parent, QStringLiteral("図面を開く"),
                         QStringLiteral("DXF 図面 (*.dxf *.DXF);;すべてのファイル (*)"), QStringLiteral("openDialog"));
}

QString SaveFailureText(const QString& path, const platform::WriteFailure& failure) {
  // The reason and advice come from WriteFailureJapanese.
  const WriteFailureText text = WriteFailureJapanese(failure);
  return QStringLiteral("「%1」を保存できませんでした。\n\n理由: %2\n\n%3\n元のファイルは変更されていません。")
      .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()),
           QDir::toNativeSeparators(QString::fromStdString(text.reason)), QString::fromStdString(text.advice));
}

// %2 is the string that was being written and %3 is the character in it that cannot be encoded.
QString UnencodableSaveText(const QString& path, const QString& text, const QString& character) {
  return QStringLiteral(
             "「%1」を保存できませんでした。\n\n理由: 文字列「%2」の %3 は Shift-JIS（R12 の DXF、Shift-JIS "
             "のスクリプト）で正しく書けません。\n\n"
             "その文字を書き換えるか、R2018 の DXF "
             "で保存してください。\n何も書き込んでいません。元のファイルは変更されていません。")
      .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), text, character);
}

QString OpenFailureText(const QString& path, const QString& reason) {
  return QStringLiteral(
             "「%1」を開けませんでした。\n\n理由: %2\n\nファイルは変更されていません。図面シートの図面もそのままです。")
      .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), reason);
}

}  // namespace kobaru::gui
