#include "schedule/schedule_problem.h"

#include <cmath>

#include "cad/extents.h"
#include "core/utf8.h"
#include "schedule/fitting_list.h"
#include "schedule/sheet_layout.h"

namespace kobaru::schedule {
namespace {

// A text from the list, fit to be shown in a message: control characters as escapes ("\x0a"),
// and a long text cut after 40 characters.
std::string Shown(const std::string& text) {
  std::string printable = Printable(text);
  std::size_t characters = 0;
  for (std::size_t i = 0; i < printable.size(); ++i) {
    if ((static_cast<unsigned char>(printable[i]) & 0xC0) != 0x80 && ++characters > 40)
      return printable.substr(0, i) + "…";
  }
  return printable;
}

// What a cell holds at most: "4" lines of about "15" full-width characters.
std::string CellLineLimit() { return std::to_string(kMaxCellLines); }
std::string CellCharacterLimit() {
  return std::to_string(static_cast<int>(std::floor(kCellTextWidth / (kTextHeight * cad::kFullWidthShare))));
}

std::string Quoted(const std::string& text) { return "\"" + Shown(text) + "\""; }
std::string Bracketed(const std::string& text) { return "「" + Shown(text) + "」"; }

std::string EnglishReason(const Problem& p) {
  switch (p.kind) {
    case ProblemKind::NotText:
      return "the file is not a text file (it holds NUL bytes or a UTF-16/UTF-32 byte-order mark); "
             "save it as CSV in UTF-8 or Shift-JIS";
    case ProblemKind::NeitherEncoding: return "the file is neither UTF-8 nor Shift-JIS";
    case ProblemKind::UnclosedQuote: return "a quoted cell is not closed before the end of the file";
    case ProblemKind::TextAfterQuote: return Quoted(p.text) + " follows the closing quote of the cell";
    case ProblemKind::NoFittings: return "the list holds no fittings (a header row and at least one row are needed)";
    case ProblemKind::ListTooLarge: return "the file is larger than a list may be (" + p.detail + " bytes)";
    case ProblemKind::TooManyRows:
      return "the list has more rows than a schedule takes (" + p.detail + ", the header included)";
    case ProblemKind::TooManyCells: return "the list has more cells than a schedule takes (" + p.detail + ")";
    case ProblemKind::UnknownColumn:
      return "unknown column (the columns are 符号, 図種, W, H, 吊り元, 数量, 室名, 形式, 材質, 仕上, ガラス, 金物, "
             "備考 "
             "and the figures' controls such as Text4)";
    case ProblemKind::RepeatedColumn: return "the column is named twice (first as column " + p.detail + ")";
    case ProblemKind::MissingColumn: return "the list has no column " + p.text;
    case ProblemKind::UnnamedColumn: return "column " + p.detail + " has no heading but holds " + Quoted(p.text);
    case ProblemKind::ExtraCells:
      return "the row has " + p.text + " cells, more than the " + p.detail + " columns of the header";
    case ProblemKind::Missing: return "is empty";
    case ProblemKind::UnknownFigure:
      return "unknown figure " + Quoted(p.text) + " (a name of \"kobaru figures\" or a Draw menu caption)";
    case ProblemKind::NotANumber: return Quoted(p.text) + " is not a number";
    case ProblemKind::NotPositive: return Quoted(p.text) + " is not greater than 0";
    case ProblemKind::NotFinite: return Quoted(p.text) + " is too large to draw";
    case ProblemKind::BadQuantity: return Quoted(p.text) + " is not a whole number from 1 to 99999";
    case ProblemKind::MarkWithoutNumber:
      return "the mark " + Quoted(p.text) + " has no number after a hyphen (as AW-1)";
    case ProblemKind::MarkWithoutLetters:
      return "the mark " + Quoted(p.text) + " has no letters before the hyphen (as AW-1)";
    case ProblemKind::MarkTwice:
      return "the mark " + Quoted(p.text) + " is given on line " + p.detail + " with other contents";
    case ProblemKind::MarkTooLong: return "the mark " + Quoted(p.text) + " is longer than " + p.detail + " characters";
    case ProblemKind::NotInShiftJis: return p.detail + " cannot be written in Shift-JIS exactly";
    case ProblemKind::ControlCharacter: return Quoted(p.text) + " holds a control character";
    case ProblemKind::BadHingeSide: return Quoted(p.text) + " is neither 左 nor 右";
    case ProblemKind::NotForFigure:
      return "the figure " + p.detail + " has no such field (the cell holds " + Quoted(p.text) + ")";
    case ProblemKind::GivenTwice: return "sets the same field as column " + p.detail;
    case ProblemKind::TooLong:
      return Quoted(p.text) + " is too long for its cell (" + CellLineLimit() + " lines of about " +
             CellCharacterLimit() + " full-width characters)";
    case ProblemKind::TooLarge: return "the fitting does not fit its cell, even at " + p.detail;
    case ProblemKind::FigureRefused: return p.detail;
  }
  return {};
}

std::string JapaneseReason(const Problem& p) {
  switch (p.kind) {
    case ProblemKind::NotText:
      return "文字のファイルではありません（NULバイトか、UTF-16/UTF-32の印があります）。"
             "CSV（UTF-8またはShift-JIS）で保存してください。";
    case ProblemKind::NeitherEncoding: return "このファイルはUTF-8でもShift-JISでもありません。";
    case ProblemKind::UnclosedQuote: return "引用符で始まるセルが、ファイルの終わりまでに閉じられていません。";
    case ProblemKind::TextAfterQuote: return "セルを閉じる引用符の後に" + Bracketed(p.text) + "があります。";
    case ProblemKind::NoFittings: return "建具が一つもありません（見出しの行と、建具の行が一つ以上必要です）。";
    case ProblemKind::ListTooLarge: return "ファイルが大きすぎます（リストは" + p.detail + "バイトまでです）。";
    case ProblemKind::TooManyRows:
      return "行が多すぎます（建具表のリストは見出しを含めて" + p.detail + "行までです）。";
    case ProblemKind::TooManyCells: return "セルが多すぎます（建具表のリストは" + p.detail + "セルまでです）。";
    case ProblemKind::UnknownColumn:
      return "この列名は使えません（列名は 符号、図種、W、H、吊り元、数量、室名、形式、材質、仕上、ガラス、金物、備考 "
             "と、"
             "Text4 などの各図の項目名です）。";
    case ProblemKind::RepeatedColumn: return "同じ列名が二度あります（最初は" + p.detail + "列目）。";
    case ProblemKind::MissingColumn: return Bracketed(p.text) + "の列がありません。";
    case ProblemKind::UnnamedColumn: return "列名のない" + p.detail + "列目に" + Bracketed(p.text) + "があります。";
    case ProblemKind::ExtraCells: return "セルが" + p.text + "個あり、見出しの" + p.detail + "列より多くなっています。";
    case ProblemKind::Missing: return "空欄です。記入してください。";
    case ProblemKind::UnknownFigure:
      return Bracketed(p.text) + "という図種はありません（kobaru figures の名前か、作図メニューの名前で書きます）。";
    case ProblemKind::NotANumber: return Bracketed(p.text) + "は数値として読めません。";
    case ProblemKind::NotPositive: return Bracketed(p.text) + "は0より大きい数値にしてください。";
    case ProblemKind::NotFinite: return Bracketed(p.text) + "は大きすぎて作図できません。";
    case ProblemKind::BadQuantity: return Bracketed(p.text) + "は1〜99999の整数ではありません。";
    case ProblemKind::MarkWithoutNumber:
      return "符号" + Bracketed(p.text) + "にハイフンの後の番号がありません（例：AW-1）。";
    case ProblemKind::MarkWithoutLetters:
      return "符号" + Bracketed(p.text) + "にハイフンの前の記号がありません（例：AW-1）。";
    case ProblemKind::MarkTwice:
      return "符号" + Bracketed(p.text) + "は" + p.detail + "行目にも内容の違う行があります。";
    case ProblemKind::MarkTooLong: return "符号" + Bracketed(p.text) + "が長すぎます（" + p.detail + "文字まで）。";
    case ProblemKind::NotInShiftJis: return p.detail + "はShift-JISで正確に書けません。";
    case ProblemKind::ControlCharacter: return Bracketed(p.text) + "に制御文字が含まれています。";
    case ProblemKind::BadHingeSide: return Bracketed(p.text) + "は左か右で書いてください。";
    case ProblemKind::NotForFigure:
      return "図種「" + p.detail + "」にはこの項目がありません（" + Bracketed(p.text) + "）。";
    case ProblemKind::GivenTwice: return "「" + p.detail + "」列と同じ項目を指定しています。";
    case ProblemKind::TooLong:
      return Bracketed(p.text) + "は長すぎて欄に入りません（全角" + CellCharacterLimit() + "字程度で" +
             CellLineLimit() + "行まで）。";
    case ProblemKind::TooLarge: return "建具が大きすぎて、" + p.detail + " でも欄に入りません。";
    case ProblemKind::FigureRefused: return p.detail;
  }
  return {};
}

}  // namespace

std::string ProblemMessage(const Problem& problem) {
  std::string where;
  if (problem.line > 0) where = "line " + std::to_string(problem.line);
  if (!problem.column.empty()) where += (where.empty() ? "" : ", ") + std::string("column ") + Shown(problem.column);
  return (where.empty() ? "" : where + ": ") + EnglishReason(problem);
}

std::string ProblemMessageJapanese(const Problem& problem) {
  std::string where;
  if (problem.line > 0) where = std::to_string(problem.line) + "行目";
  if (!problem.column.empty()) where += "「" + Shown(problem.column) + "」列";
  return (where.empty() ? "" : where + "：") + JapaneseReason(problem);
}

std::string ProblemList(const std::vector<Problem>& problems) {
  std::string out;
  for (const Problem& problem : problems) out += ProblemMessage(problem) + "\n";
  return out;
}

std::string ProblemListJapanese(const std::vector<Problem>& problems) {
  return ProblemListJapanese(problems, problems.size());
}

std::string ProblemListJapanese(const std::vector<Problem>& problems, std::size_t most) {
  std::string out;
  for (std::size_t i = 0; i < problems.size() && i < most; ++i) out += ProblemMessageJapanese(problems[i]) + "\n";
  if (problems.size() > most) out += "…ほか " + std::to_string(problems.size() - most) + " 件\n";
  return out;
}

}  // namespace kobaru::schedule
