// The sheet's files: new, open, save and save as, the question before unsaved work is put away,
// print and PDF.
#include <QAction>
#include <QFile>
#include <QFileInfo>

#include "export/dxf_reader.h"
#include "export/svg_writer.h"
#include "export/text_encoding.h"
#include "gui/drawing_sheet.h"
#include "gui/sheet_canvas.h"
#include "gui/sheet_print.h"
#include "gui/sheet_recovery.h"
#include "gui/sheet_recovery_writer.h"
#include "platform/atomic_file.h"
#include "platform/regular_file.h"

namespace kobaru::gui {
bool DrawingSheet::MayPutAway() {
  if (!modified_) return true;
  switch (questions_.saveChanges(DrawingName())) {
    case SaveAnswer::Save: return Save();
    case SaveAnswer::Discard: return true;
    case SaveAnswer::Cancel: return false;
  }
  return false;
}

void DrawingSheet::NewWithQuestion() {
  if (waitingForPoint() || !MayPutAway()) return;
  NewDrawing();
}

void DrawingSheet::OpenWithQuestion() {
  if (waitingForPoint() || !MayPutAway()) return;
  const QString path = questions_.openPath();
  if (!path.isEmpty()) OpenFile(path);
}

bool DrawingSheet::Save() {
  if (filePath_.isEmpty()) return SaveAsDxf(DxfVersion::R2018);
  if (!keptWhole_) return SaveAsDxf(fileVersion_);
  QString error;
  if (!SaveDxf(filePath_, fileVersion_, error)) {
    questions_.tell(error, true);
    return false;
  }
  Log(QStringLiteral("保存: %1").arg(filePath_));
  return true;
}

bool DrawingSheet::SaveAsDxf(DxfVersion version) {
  const QString path = questions_.savePath(
      version == DxfVersion::R12 ? QStringLiteral("DXF (R12) として保存") : QStringLiteral("DXF (R2018) として保存"),
      QStringLiteral("DXF 図面 (*.dxf)"), QStringLiteral("dxf"));
  if (path.isEmpty()) return false;
  QString error;
  if (!SaveDxf(WithExtension(path, "dxf"), version, error)) {
    questions_.tell(error, true);
    return false;
  }
  Log(QStringLiteral("保存: %1").arg(filePath_));
  return true;
}

void DrawingSheet::SaveAs(const QString& title, const QString& filter, const QString& suffix,
                          const std::function<bool(const QString&, QString&)>& save) {
  const QString path = WithExtension(questions_.savePath(title, filter, suffix), suffix);
  if (path.isEmpty()) return;
  QString error;
  if (!save(path, error)) {
    questions_.tell(error, true);
    return;
  }
  Log(QStringLiteral("保存: %1").arg(path));
}

// Every save writes the whole file or nothing: a text its encoding cannot carry (Shift-JIS in
// R12 and in Shift-JIS scripts) writes nothing either.
bool DrawingSheet::SaveText(const QString& path, const std::function<std::string()>& content, QString& error) {
  std::string text;
  try {
    text = content();
  } catch (const UnencodableText& refusal) {
    // Every character of the text that Shift-JIS lacks, not only the first the writer met.
    std::vector<char32_t> codes = CharsNotInShiftJis(refusal.text);
    if (codes.empty()) codes.push_back(refusal.code);
    error = UnencodableSaveText(path, QString::fromStdString(refusal.text),
                                QString::fromStdString(DescribeCharacters(codes)));
    return false;
  }
  platform::WriteFailure failure;
  const bool ok = platform::WriteFileAtomically(path.toStdString(), text, failure);
  if (!ok) error = SaveFailureText(path, failure);
  return ok;
}

void DrawingSheet::SetSaveBlocks(bool on) {
  saveBlocks_ = on;
  if (saveBlocksAction_ != nullptr) saveBlocksAction_->setChecked(on);
}

bool DrawingSheet::SaveDxf(const QString& path, DxfVersion version, QString& error) {
  if (!SaveText(
          path, [&] { return DxfText(drawing_, version, saveBlocks_, BlocksCurrentLayer::Drawings); }, error))
    return false;
  fileVersion_ = version;
  RememberFolderOf(path);
  SetClean(path);
  return true;
}

bool DrawingSheet::SaveSvg(const QString& path, QString& error) {
  return SaveText(
      path, [&] { return SvgText(drawing_); }, error);
}

bool DrawingSheet::SaveScr(const QString& path, ScrEncoding encoding, QString& error) {
  return SaveText(
      path, [&] { return ScrText(drawing_, encoding); }, error);
}

bool DrawingSheet::SavePdf(const QString& path, const PrintSettings& settings, QString& error) {
  return ExportPdf(drawing_, settings, path, error);
}

bool DrawingSheet::OpenFile(const QString& path) {
  // Only a regular file within the reader's limit: a folder, a device or a FIFO is refused at
  // once, never read or waited on.
  const platform::FileContent file = platform::ReadRegularFile(path.toStdString(), kLargestDxfFile);
  QString reason = QString::fromStdString(platform::ReadFailureText(file, kLargestDxfFile));
  DxfReadResult read;
  if (file.ok()) {
    read = ReadDxf(file.bytes);
    if (!read.drawing) reason = QString::fromStdString(read.error);
  }
  if (!reason.isEmpty()) {
    Log(QStringLiteral("! 開けませんでした: %1 (%2)").arg(path, reason));
    questions_.tell(OpenFailureText(path, reason), true);
    return false;
  }
  EndRepeat();
  ForgetSelection();
  session_.TakeDrawing(std::move(*read.drawing));
  notesShown_ = 0;
  fileVersion_ = read.version;
  RememberFolderOf(path);
  SetClean(QFileInfo(path).absoluteFilePath());
  Log(QStringLiteral("開く: %1（%2 個の図形）").arg(path).arg(drawing_.entities().size()));
  AfterCall();
  canvas_->DrawingChanged();
  canvas_->Fit();
  QString list;
  for (const std::string& line : read.skipped) list += QStringLiteral("・%1\n").arg(QString::fromStdString(line));
  keptWhole_ = read.keptWhole;
  if (keptWhole_ && !list.isEmpty()) {
    // Everything the sheet shows only or leaves out is kept: saving over the file gives it back.
    Log(QStringLiteral("表示のみ・表示しないもの（上書き保存ではファイルのまま残します）:\n%1").arg(list.trimmed()));
  } else if (!keptWhole_) {
    // Why the file cannot be written back as it was, then what of it the drawing does not hold.
    QString what = QString::fromStdString(read.notKeptWhy);
    if (!list.isEmpty()) {
      what +=
          QStringLiteral("%1次のものは元のまま保存できません:\n\n%2").arg(what.isEmpty() ? "" : "\n\n", list.trimmed());
    }
    Log(QStringLiteral("! 元のまま残せないもの:\n%1").arg(what));
    questions_.tell(QStringLiteral("「%1」を開きました。%2\n\n"
                                   "元のファイルからそれらが失われないよう、上書き保存では別の名前を尋ねます。")
                        .arg(QFileInfo(path).fileName(), what),
                    false);
  }
  return true;
}

bool DrawingSheet::RestoreRecovery(const QString& path) {
  // The recovery file is kept while its drawing is opened (opening a file would remove it as the
  // mark of a clean drawing), and until a later change is written in its place, atomically: the
  // program ending meanwhile loses nothing.
  std::unique_ptr<RecoveryWriter> writer = std::move(recoveryWriter_);
  const bool opened = OpenFile(path);
  recoveryWriter_ = std::move(writer);
  if (!opened) return false;
  filePath_.clear();
  modified_ = true;
  UpdateTitle();
  Log(QStringLiteral("― 前回保存されなかった図面を復元しました ―"));
  return true;
}

void DrawingSheet::ShowPrintDialog(bool forPdf) {
  PrintDialog dialog(drawing_, DrawingName(), this);
  dialog.tellFailure = [this](const QString& text) { questions_.tell(text, true); };
  connect(&dialog, &PrintDialog::pdfRequested, this, [this, &dialog](const PrintSettings& settings) {
    const QString path = WithExtension(
        questions_.savePath(QStringLiteral("PDF に書き出す"), QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf")),
        "pdf");
    if (path.isEmpty()) return;
    QString error;
    if (!SavePdf(path, settings, error)) {
      questions_.tell(error, true);
      return;
    }
    Log(QStringLiteral("PDF に書き出しました: %1").arg(path));
    dialog.accept();
  });
  if (forPdf) dialog.findChild<QWidget*>("exportPdf")->setFocus();
  dialog.exec();
}

}  // namespace kobaru::gui
