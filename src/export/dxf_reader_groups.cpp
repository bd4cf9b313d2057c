/*
 * Turns DXF text into groups and their values. GroupStream walks the text two lines at a time, a
 * code line and then a value line, and counts lines so that each refusal can name where it
 * happened. Real, Int and HandleValue read a group's value as a number. TextValue turns a text
 * value into UTF-8: it decodes an R12 value from Shift-JIS and then undoes caret pairs. Each
 * Group's value is a view into the text the stream was made from, so that text must outlive the
 * groups.
 */
#include "export/dxf_reader_groups.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "core/trimmed.h"
#include "core/utf8.h"
#include "export/text_encoding.h"

namespace kobaru::dxf_read {
namespace {

// Shift-JIS (code page 932) to UTF-8, with the "\U+XXXX" form of characters the code page lacks
// turned back into those characters.
std::string FromShiftJis(std::string_view text) {
  std::string out;
  std::size_t plain = 0;  // the start of the run not yet converted
  // The loop stops seven bytes before the end, so only a whole "\U+" with four digits is looked
  // at. For example, with "a\U+00B0b" the match is at i=1: "a" is converted, the character is
  // appended, i becomes 7 and plain becomes 8, and "b" is converted after the loop.
  for (std::size_t i = 0; i + 7 <= text.size(); ++i) {
    if (text[i] != '\\' || text.substr(i + 1, 2) != "U+") continue;
    unsigned code = 0;
    const auto [end, ec] = std::from_chars(text.data() + i + 3, text.data() + i + 7, code, 16);
    // Anything but exactly four hexadecimal digits leaves the backslash in the plain run, to be
    // converted with it.
    if (ec != std::errc() || end != text.data() + i + 7) continue;
    out += TextFromShiftJis(text.substr(plain, i - plain));
    std::string character;
    AppendUtf8(character, static_cast<char32_t>(code));
    out += ValidUtf8(character);
    i += 6;
    plain = i + 1;
  }
  return out + TextFromShiftJis(text.substr(plain));
}

// The character a caret and the character after it stand for, if they are a caret pair.
std::optional<char> CaretCharacter(char next) {
  if (next == ' ') return '^';
  if (next == '?') return '\x7F';
  // '@' to '_' stand for control codes 0 to 31; for example, "^J" gives 'J' minus 64, which is 10,
  // a line feed.
  if (next >= '@' && next <= '_') return static_cast<char>(next - 64);
  return std::nullopt;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  // ASCII bytes are stepped over one at a time. Any other byte must start a whole valid sequence,
  // whose length then moves the index on.
  for (std::size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    const Utf8Char c = ReadUtf8Char(text.substr(i));
    if (!c.valid) return false;
    i += c.length;
  }
  return true;
}

std::string LineText(std::size_t line) { return std::to_string(line) + " 行目"; }

std::string_view WithoutLineEnd(std::string_view line) {
  while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

GroupStream::GroupStream(std::string_view text) : text_(text) {
  // A byte-order mark before the first code is passed over.
  if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
}

bool GroupStream::NextLine(std::string_view& out) {
  if (pos_ >= text_.size()) return false;
  std::size_t end = text_.find('\n', pos_);
  // A last line without a line feed ends at the text's end. pos_ then passes the text's size by
  // one, which position() and the check at the top of the next call allow for.
  if (end == std::string_view::npos) end = text_.size();
  out = WithoutLineEnd(text_.substr(pos_, end - pos_));
  pos_ = end + 1;
  ++line_;
  return true;
}

bool GroupStream::Next(Group& group) {
  std::string_view codeLine, valueLine;
  if (!NextLine(codeLine)) return false;
  const std::size_t codeLineNumber = line_;
  codeLine = Trimmed(codeLine, " \t");
  // An empty code line that is the text's last line ends the stream rather than being refused. An
  // empty code line anywhere else fails the number check below.
  if (codeLine.empty() && pos_ >= text_.size()) return false;  // a last empty line
  int code = 0;
  const auto [end, ec] = std::from_chars(codeLine.data(), codeLine.data() + codeLine.size(), code);
  if (ec != std::errc() || end != codeLine.data() + codeLine.size()) {
    throw Refused{LineText(codeLineNumber) + ": グループコード「" + std::string(codeLine.substr(0, 40)) +
                  "」が数値ではありません。DXF ファイルではないか、壊れています。"};
  }
  if (!NextLine(valueLine)) {
    throw Refused{LineText(codeLineNumber) + ": グループコードの後に値がありません。ファイルが途中で切れています。"};
  }
  group = {code, valueLine, line_};
  return true;
}

unsigned long long HandleValue(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  unsigned long long value = 0;
  // Parsing stops at the first non-hexadecimal character and the error is ignored. So "1A x" gives
  // 26, and an empty or non-hexadecimal text leaves 0.
  std::from_chars(text.data(), text.data() + text.size(), value, 16);
  return value;
}

double Real(const Group& group) {
  std::string_view v = Trimmed(group.value, " ");
  // A leading '+' is dropped because from_chars does not accept it. Trailing text, NaN and
  // infinity are all refused.
  if (!v.empty() && v.front() == '+') v.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
  if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(value)) {
    throw Refused{LineText(group.line) + ": 数値「" + std::string(group.value.substr(0, 40)) + "」を読めません。"};
  }
  return value;
}

long Int(const Group& group) {
  const std::string_view v = Trimmed(group.value, " ");
  long value = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
  if (ec != std::errc() || end != v.data() + v.size()) {
    throw Refused{LineText(group.line) + ": 整数「" + std::string(group.value.substr(0, 40)) + "」を読めません。"};
  }
  return value;
}

std::string TextValue(std::string_view raw, DxfVersion version) {
  // Most values of an R2018 file (layer names, texts) are UTF-8 without a caret: taken as they are.
  if (version != DxfVersion::R12 && raw.find('^') == std::string_view::npos && IsValidUtf8(raw))
    return std::string(raw);
  const std::string decoded = version == DxfVersion::R12 ? FromShiftJis(raw) : ValidUtf8(raw);
  std::string out;
  out.reserve(decoded.size());
  // A caret not followed by a pair character is copied as it stands. For example, "a^Jb" becomes
  // a, line feed, b, and "^ " becomes one caret.
  for (std::size_t i = 0; i < decoded.size(); ++i) {
    const std::optional<char> character =
        decoded[i] == '^' && i + 1 < decoded.size() ? CaretCharacter(decoded[i + 1]) : std::nullopt;
    if (character) {
      out.push_back(*character);
      ++i;
    } else {
      out.push_back(decoded[i]);
    }
  }
  return out;
}

}  // namespace kobaru::dxf_read
