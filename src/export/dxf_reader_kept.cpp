/*
 * Cuts a file into kept pieces as it is read, and tells which parts of a file Kobaru's writer
 * writes itself. KeptRecorder keeps covered_, the end of the text already in pieces: Mark fills
 * any gap before a new piece with a Verbatim piece, Extend lengthens the last piece, and Finish
 * adds a Verbatim piece for the rest of the text. Finish moves the recorded file out, so it must
 * come after all marks.
 */
#include "export/dxf_reader_kept.h"

#include <algorithm>
#include <array>

#include "core/ascii_case.h"
#include "export/text_style.h"

namespace kobaru::dxf_read {

std::size_t KeptRecorder::Mark(cad::KeptPieceKind kind, std::size_t begin, std::size_t end, std::size_t index,
                               cad::KeptTable table) {
  // For example, with covered_ at 100, marking [120, 150) first adds Verbatim [100, 120), then the
  // piece, and covered_ becomes 150.
  if (begin > covered_) file_.pieces.push_back({cad::KeptPieceKind::Verbatim, covered_, begin});
  file_.pieces.push_back({kind, begin, end, index, 0, table});
  covered_ = std::max(covered_, end);
  return file_.pieces.size() - 1;
}

void KeptRecorder::Extend(std::size_t end) {
  // Nothing happens when there are no pieces or when end is not beyond covered_, so a piece never
  // shrinks.
  if (file_.pieces.empty() || end <= covered_) return;
  file_.pieces.back().end = end;
  covered_ = end;
}

std::shared_ptr<const cad::KeptFile> KeptRecorder::Finish(std::string_view text) {
  if (covered_ < text.size()) file_.pieces.push_back({cad::KeptPieceKind::Verbatim, covered_, text.size()});
  file_.text = std::string(text);
  return std::make_shared<const cad::KeptFile>(std::move(file_));
}

cad::KeptTable KeptTableNamed(std::string_view name) {
  if (name == "LAYER") return cad::KeptTable::Layer;
  if (name == "LTYPE") return cad::KeptTable::Linetype;
  if (name == "STYLE") return cad::KeptTable::Style;
  if (name == "BLOCK_RECORD") return cad::KeptTable::BlockRecord;
  if (name == "APPID") return cad::KeptTable::Application;
  return cad::KeptTable::Other;
}

bool WriterWritesVariable(std::string_view variable) {
  static constexpr std::array<std::string_view, 11> kWritten = {
      "$ACADVER", "$HANDSEED", "$DWGCODEPAGE", "$INSBASE",     "$EXTMIN",  "$EXTMAX",
      "$LTSCALE", "$CLAYER",   "$TEXTSTYLE",   "$MEASUREMENT", "$INSUNITS"};
  return std::find(kWritten.begin(), kWritten.end(), variable) != kWritten.end();
}

bool WriterWritesRecord(std::string_view table, std::string_view name) {
  // Record names are compared in upper case, so "Standard" and "STANDARD" match; table names must
  // match exactly.
  const std::string upper = AsciiUpper(name);
  // Every layer, linetype and block record counts as written; a table not named here has none of
  // its records written.
  if (table == "LAYER" || table == "LTYPE") return true;
  if (table == "VPORT") return upper == "*ACTIVE";
  if (table == "STYLE") return upper == "STANDARD" || upper == AsciiUpper(kTextStyle);
  if (table == "DIMSTYLE") return upper == "STANDARD";
  if (table == "APPID") return upper == "ACAD" || upper == "KOBARU";
  if (table == "BLOCK_RECORD") return true;  // blocks are judged by their definitions
  return false;
}

bool WriterWritesObject(std::string_view type) { return type == "DICTIONARY" || type == "LAYOUT"; }

}  // namespace kobaru::dxf_read
