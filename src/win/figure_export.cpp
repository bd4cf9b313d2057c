/*
 * Writes a figure drawn by the embedded CAD to a file that the user picks once and that the
 * remembered settings keep. ExportFigure asks for a target only where none is remembered, takes
 * the bytes from FigureFileBytes and writes them atomically, so a failed write leaves the file as
 * it was. Every failure shows a Japanese message and returns false.
 */
#include "win/figure_export.h"

#include <commdlg.h>

#include "core/ascii_case.h"
#include "dialogs/preset_book.h"
#include "dialogs/write_failure_text.h"
#include "export/dxf_writer.h"
#include "export/figure_drawing.h"
#include "export/lsp_writer.h"
#include "export/text_encoding.h"
#include "platform/atomic_file.h"
#include "platform/windows/wide_text.h"
#include "win/messages.h"
#include "win/remembered_values.h"

namespace kobaru::win {
namespace {

using platform::windows::Utf8;
using platform::windows::Wide;

constexpr const char* kTitle = "Kobaru 書き出し";

// Only the last four bytes are upper-cased and compared, so "a.lsp" and "A.Lsp" both choose LISP;
// a path shorter than four bytes, or with any other ending, gets DXF.
bool EndsWithLsp(const std::string& path) {
  return path.size() >= 4 && AsciiUpper(std::string_view(path).substr(path.size() - 4)) == ".LSP";
}

}  // namespace

std::optional<std::string> ExportTarget() {
  const std::string target = RememberedSetting("exportFile");
  if (target.empty()) return std::nullopt;
  return target;
}

bool ChooseExportTarget(HWND owner) {
  wchar_t file[MAX_PATH] = L"";
  const std::wstring folder = Wide(RememberedSetting("exportFolder"));
  OPENFILENAMEW ask{};
  ask.lStructSize = sizeof ask;
  ask.hwndOwner = owner;
  ask.lpstrFilter = L"DXF (*.dxf)\0*.dxf\0AutoLISP (*.lsp)\0*.lsp\0";
  ask.lpstrFile = file;
  ask.nMaxFile = MAX_PATH;
  ask.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  ask.lpstrDefExt = L"dxf";
  ask.lpstrTitle = L"作図の書き出し先";
  ask.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
  // GetSaveFileNameW returns zero both on cancel and on a dialog error, and both end here with no
  // message.
  if (!GetSaveFileNameW(&ask)) return false;
  const std::string chosen = Utf8(file);
  std::string error;
  // The folder is the text before the last slash or backslash; a bare file name remembers an empty
  // folder, so the next save dialog opens with no initial folder.
  const std::size_t slash = chosen.find_last_of("\\/");
  if (!RememberSetting("exportFile", chosen, error) ||
      !RememberSetting("exportFolder", slash == std::string::npos ? std::string() : chosen.substr(0, slash), error)) {
    // A setting that cannot be kept is only reported; true is still returned because a file was
    // chosen.
    ShowMessage(owner, kTitle, "書き出し先を保存できません: " + error);
  }
  return true;
}

std::optional<std::string> FigureFileBytes(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields,
                                           const std::string& path, std::string& why,
                                           const std::vector<std::pair<std::string, std::string>>& tags) {
  const cad::FigureDrawing drawn =
      cad::DrawFigureOnNewDrawing(dialog, figure, fields, {}, true, UserNumericSeparators(), tags);
  // A refusal of the drawing is checked first, so its reason wins over a missing layer script.
  if (drawn.outcome.refusal) {
    why = drawn.outcome.refusal->what();
    return std::nullopt;
  }
  // A figure drawn without the layer script is refused rather than written on a drawing without
  // those layers.
  if (!drawn.layerScriptLoaded) {
    why = "画層の定義ファイル（Kobaru.scr）を読めません。Kobaru のフォルダを確かめてください";
    return std::nullopt;
  }
  try {
    // The encoders throw UnencodableText for a character the format cannot hold; the reason names
    // both the text and the character.
    return EndsWithLsp(path) ? LspText(drawn.drawing, ScrEncoding::Utf8) : DxfText(drawn.drawing, DxfVersion::R2018);
  } catch (const UnencodableText& refusal) {
    why = "「" + refusal.text + "」の文字 " + DescribeCharacter(refusal.code) + " はこの形式で書けません";
    return std::nullopt;
  }
}

bool ExportFigure(HWND owner, const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields,
                  const std::vector<std::pair<std::string, std::string>>& tags) {
  // The chooser is asked only when no target is remembered; a cancel there ends the DRAW with
  // nothing written and no message.
  if (!ExportTarget() && !ChooseExportTarget(owner)) return false;
  const std::string path = *ExportTarget();
  std::string why;
  const auto bytes = FigureFileBytes(dialog, figure, fields, path, why, tags);
  if (!bytes) {
    ShowMessage(owner, dialog.caption, why + "。何も書いていません");
    return false;
  }
  platform::WriteFailure failure;
  if (!platform::WriteFileAtomically(path, *bytes, failure)) {
    const WriteFailureText text = WriteFailureJapanese(failure);
    ShowMessage(owner, kTitle, "「" + path + "」に書けません。\n\n理由: " + text.reason + "\n\n" + text.advice);
    return false;
  }
  return true;
}

}  // namespace kobaru::win
