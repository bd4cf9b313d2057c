#include "export/dxf_reader_mtext.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "cad/cad_geometry.h"
#include "cad/extents.h"
#include "core/utf8.h"

namespace kobaru::dxf_read {
namespace {

// Codes that take the rest up to a semicolon: font, height, colour, width, obliquing, tracking,
// alignment, paragraph, language.
bool TakesArgument(char code) {
  switch (code) {
    case 'A':
    case 'C':
    case 'c':
    case 'F':
    case 'f':
    case 'H':
    case 'h':
    case 'Q':
    case 'q':
    case 'T':
    case 't':
    case 'W':
    case 'w':
    case 'p': return true;
    default: return false;
  }
}

// Underline, overline, strike-through on and off.
bool IsSwitch(char code) {
  return code == 'L' || code == 'l' || code == 'O' || code == 'o' || code == 'K' || code == 'k';
}

// "a^b", "a/b" or "a#b" of a stacked fraction as "a/b".
std::string StackedText(std::string_view stacked) {
  std::string out;
  for (char c : stacked) out.push_back(c == '^' || c == '#' ? '/' : c);
  // "^" alone (a superscript or subscript without the other part) leaves no slash at an end.
  while (!out.empty() && out.back() == '/') out.pop_back();
  while (!out.empty() && out.front() == '/') out.erase(out.begin());
  return out;
}

double EstimatedWidth(std::string_view character, double height) {
  cad::Text text;
  text.height = height;
  text.value = std::string(character);
  return cad::TextWidth(text);
}

// "%%d", "%%p", "%%c" at `i`: the degree, plus-minus and diameter signs; nullptr for anything
// else.
const char* PercentSign(std::string_view value, std::size_t i) {
  if (value.substr(i, 2) != "%%" || i + 2 >= value.size()) return nullptr;
  const char code = static_cast<char>(value[i + 2] | 0x20);
  return code == 'd' ? "°" : code == 'p' ? "±" : code == 'c' ? "⌀" : nullptr;
}

// "\U+XXXX", `u` at its 'U': the character when XXXX is four hexadecimal digits, and the index of
// its last digit; otherwise nothing, and `u`.
std::size_t AppendUnicodeEscape(std::string& out, std::string_view value, std::size_t u) {
  unsigned character = 0;
  const auto [end, ec] = std::from_chars(value.data() + u + 2, value.data() + u + 6, character, 16);
  if (ec != std::errc() || end != value.data() + u + 6) return u;
  std::string encoded;
  AppendUtf8(encoded, static_cast<char32_t>(character));
  out += ValidUtf8(encoded);
  return u + 5;
}

// A backslash's code, value[i]: what it shows (a line break, a space, a character, a stacked
// fraction's text; nothing for a formatting switch or setting), and the index of the last
// character it takes (a setting runs to its semicolon). An unknown code is shown as written.
std::size_t AppendEscape(std::string& out, std::string_view value, std::size_t i) {
  const char code = value[i];
  if (code == 'P' || code == 'N' || code == 'n') {
    out.push_back('\n');
    return i;
  }
  if (code == '~') {
    out.push_back(' ');
    return i;
  }
  if (code == '\\' || code == '{' || code == '}') {
    out.push_back(code);
    return i;
  }
  if (IsSwitch(code)) return i;  // nothing shown
  if (code == 'U' && value.substr(i + 1, 1) == "+" && i + 6 <= value.size()) return AppendUnicodeEscape(out, value, i);
  if (code == 'S' || TakesArgument(code)) {
    const std::size_t semicolon = value.find(';', i);
    const std::size_t stop = semicolon == std::string_view::npos ? value.size() : semicolon;
    if (code == 'S') out += StackedText(value.substr(i + 1, stop - i - 1));
    return stop;
  }
  out.push_back('\\');
  out.push_back(code);
  return i;
}

}  // namespace

std::string MtextPlainText(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '{' || c == '}') continue;
    if (const char* sign = PercentSign(value, i)) {
      out += sign;
      i += 2;
      continue;
    }
    if (c != '\\' || i + 1 >= value.size()) {
      out.push_back(c);
      continue;
    }
    i = AppendEscape(out, value, i + 1);
  }
  return out;
}

std::vector<std::string> WrappedLines(std::string_view plain, double height, double width) {
  std::vector<std::string> lines(1);
  double used = 0;
  std::size_t lastSpace = std::string::npos;  // in the line at hand, after the space
  ForEachUtf8Char(plain, [&](const Utf8Char& c, std::string_view bytes) {
    std::string& line = lines.back();
    if (c.code == '\n') {
      lines.emplace_back();
      used = 0;
      lastSpace = std::string::npos;
      return;
    }
    const double w = EstimatedWidth(bytes, height);
    if (width > 0 && used + w > width && !line.empty() && c.code != ' ') {
      std::string rest;
      if (lastSpace != std::string::npos) {
        rest = line.substr(lastSpace);
        line.resize(lastSpace);
        while (!line.empty() && line.back() == ' ') line.pop_back();
      }
      lines.push_back(std::move(rest));
      used = EstimatedWidth(lines.back(), height);
      lastSpace = std::string::npos;
    }
    lines.back() += bytes;
    used += w;
    if (c.code == ' ') lastSpace = lines.back().size();
  });
  return lines;
}

void ReadMtext(std::vector<cad::Shape>& shapes, const std::vector<Group>& groups, std::size_t begin, std::size_t end,
               DxfVersion version) {
  cad::Point at;
  double height = 2.5, width = 0, rotation = 0, spacing = 1;
  long attachment = 1;
  std::string value;
  cad::Point direction;
  bool hasDirection = false;
  for (std::size_t k = begin + 1; k < end; ++k) {
    const Group& g = groups[k];
    switch (g.code) {
      case 10: at.x = Real(g); break;
      case 20: at.y = Real(g); break;
      case 40: height = Real(g); break;
      case 41: width = Real(g); break;
      case 44: spacing = Real(g); break;
      case 50: rotation = Real(g); break;
      case 71: attachment = Int(g); break;
      case 11: direction.x = Real(g), hasDirection = true; break;
      case 21: direction.y = Real(g); break;
      case 1:
      case 3: value += TextValue(g.value, version); break;
      default: break;
    }
  }
  if (hasDirection && (direction.x != 0 || direction.y != 0))
    rotation = std::atan2(direction.y, direction.x) * 180 / std::numbers::pi;
  if (!(spacing > 0)) spacing = 1;
  if (attachment < 1 || attachment > 9) attachment = 1;
  const std::vector<std::string> lines = WrappedLines(MtextPlainText(value), height, width);
  // A CAD sets lines five thirds of the text height apart; the top of the block stands at the
  // insertion point, half the block above it, or the whole block less a line above it.
  const double pitch = height * 5 / 3 * spacing;
  const double block = height + pitch * static_cast<double>(lines.size() - 1);
  const long row = (attachment - 1) / 3, column = (attachment - 1) % 3;
  const double topRise = row == 0 ? 0 : row == 1 ? block / 2 : block;
  constexpr cad::TextAlign kTop[] = {cad::TextAlign::TopLeft, cad::TextAlign::TopCenter, cad::TextAlign::TopRight};
  const double radians = rotation * std::numbers::pi / 180;
  const cad::Point up{-std::sin(radians), std::cos(radians)};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const double rise = topRise - pitch * static_cast<double>(i);
    cad::Text text;
    text.point = {at.x + up.x * rise, at.y + up.y * rise};
    text.second = text.point;
    text.height = height;
    text.rotation = cad::NormalizedDegrees(rotation) == 0 ? 0 : rotation;
    text.align = kTop[column];
    text.value = lines[i];
    shapes.push_back(std::move(text));
  }
}

}  // namespace kobaru::dxf_read
