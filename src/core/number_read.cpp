#include "core/number_read.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <langinfo.h>
#include <limits>
#include <locale.h>

#include "core/utf8.h"

namespace kobaru {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads an ASCII number of the form [-]digits[.digits][E[sign]digits] (already checked) as a
// double; a value beyond the double range gives an infinity, one below it zero.
double ToDouble(const std::string& ascii) {
  if (ascii.empty()) return 0.0;
  double value = 0.0;
  const char* first = ascii.data();
  const char* last = ascii.data() + ascii.size();
  auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
  if (ec != std::errc::result_out_of_range) return value;
  // Out of range: decide between overflow and underflow from the decimal exponent.
  const bool negative = ascii[0] == '-';
  long long integerDigits = 0;
  bool seenNonZero = false, inFraction = false, allZero = true;
  long long leadingFractionZeros = 0;
  long long exponent = 0;
  for (std::size_t i = negative ? 1 : 0; i < ascii.size(); ++i) {
    char c = ascii[i];
    if (c == '.') { inFraction = true; continue; }
    if (c == 'e' || c == 'E') {
      std::string_view rest(ascii.data() + i + 1, ascii.size() - i - 1);
      bool negExp = !rest.empty() && rest[0] == '-';
      if (!rest.empty() && (rest[0] == '-' || rest[0] == '+')) rest.remove_prefix(1);
      for (char d : rest) exponent = std::min<long long>(exponent * 10 + (d - '0'), 1'000'000'000LL);
      if (negExp) exponent = -exponent;
      break;
    }
    if (c != '0') allZero = false;
    if (!inFraction) {
      if (c != '0' || seenNonZero) { seenNonZero = true; ++integerDigits; }
    } else if (!seenNonZero) {
      if (c == '0') ++leadingFractionZeros; else seenNonZero = true;
    }
  }
  if (allZero) return negative ? -0.0 : 0.0;
  long long magnitude = (integerDigits > 0 ? integerDigits : -leadingFractionZeros) + exponent;
  double result = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  return negative ? -result : result;
}

// The ASCII form of a full-width character that a Japanese input method types in numbers, or 0.
char AsciiFold(char32_t code) {
  if (code >= 0xFF10 && code <= 0xFF19) return static_cast<char>('0' + (code - 0xFF10));
  switch (code) {
    case 0xFF0B: return '+';
    case 0xFF0D: case 0x2212: return '-';
    case 0xFF0E: return '.';
    case 0xFF0C: return ',';
    case 0xFF25: return 'E';
    case 0xFF45: return 'e';
    case 0x3000: return ' ';
    default: return 0;
  }
}

// Scans digits from pos into out; returns how many were read.
std::size_t TakeDigits(std::string_view s, std::size_t& pos, std::string& out) {
  std::size_t start = pos;
  while (pos < s.size() && IsDigit(s[pos])) out.push_back(s[pos++]);
  return pos - start;
}

// Reads an optional exponent at pos: E or e, an optional sign, at least one digit.
void TakeExponent(std::string_view s, std::size_t& pos, std::string& out) {
  if (pos >= s.size() || (s[pos] != 'E' && s[pos] != 'e')) return;
  std::size_t p = pos + 1;
  std::string exp = "E";
  if (p < s.size() && (s[p] == '+' || s[p] == '-')) exp.push_back(s[p++]);
  if (TakeDigits(s, p, exp) == 0) return;
  out += exp;
  pos = p;
}

}  // namespace

std::string FoldFullWidth(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Only whole, valid characters fold: a broken sequence keeps its bytes.
  ForEachUtf8Char(text, [&](const Utf8Char& c, std::string_view bytes) {
    const char folded = c.valid ? AsciiFold(c.code) : 0;
    if (folded != 0) {
      out.push_back(folded);
    } else {
      out.append(bytes);
    }
  });
  return out;
}

double ParseNumber(std::string_view text) {
  std::string folded = FoldFullWidth(text);
  std::string s;
  s.reserve(folded.size());
  for (char c : folded) {
    if (!IsBlank(c)) s.push_back(c);
  }
  std::size_t pos = 0;
  std::string ascii;
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
    if (s[pos] == '-') ascii.push_back('-');
    ++pos;
  }
  std::size_t digits = TakeDigits(s, pos, ascii);
  if (pos < s.size() && s[pos] == '.') {
    ascii.push_back('.');
    ++pos;
    digits += TakeDigits(s, pos, ascii);
  }
  if (digits == 0) return 0.0;
  TakeExponent(s, pos, ascii);
  return ToDouble(ascii);
}

std::optional<double> CoerceNumber(std::string_view text, const NumericSeparators& separators) {
  std::string s = FoldFullWidth(text);
  auto isTrim = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  std::size_t begin = 0, end = s.size();
  while (begin < end && isTrim(s[begin])) ++begin;
  while (end > begin && isTrim(s[end - 1])) --end;
  std::string_view t(s.data() + begin, end - begin);
  const std::string_view dec = separators.decimal;
  const std::string_view grp = separators.grouping == separators.decimal ? std::string_view() : std::string_view(separators.grouping);

  std::size_t pos = 0;
  std::string ascii;
  if (pos < t.size() && (t[pos] == '+' || t[pos] == '-')) {
    if (t[pos] == '-') ascii.push_back('-');
    ++pos;
  }
  std::size_t digits = TakeDigits(t, pos, ascii);
  // Grouping separators stand between digits of the whole part.
  while (digits > 0 && !grp.empty() && t.substr(pos, grp.size()) == grp && pos + grp.size() < t.size() &&
         IsDigit(t[pos + grp.size()])) {
    pos += grp.size();
    digits += TakeDigits(t, pos, ascii);
  }
  if (!dec.empty() && t.substr(pos, dec.size()) == dec) {
    pos += dec.size();
    ascii.push_back('.');
    digits += TakeDigits(t, pos, ascii);
  }
  if (digits == 0) return std::nullopt;
  TakeExponent(t, pos, ascii);
  if (pos != t.size()) return std::nullopt;
  return ToDouble(ascii);
}

const NumericSeparators& SystemNumericSeparators() {
  static const NumericSeparators separators = [] {
    NumericSeparators result{".", ""};
    locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (loc == static_cast<locale_t>(nullptr)) return result;
    const char* radix = nl_langinfo_l(RADIXCHAR, loc);
    const char* group = nl_langinfo_l(THOUSEP, loc);
    if (radix != nullptr && *radix != '\0') result.decimal = radix;
    if (group != nullptr) result.grouping = group;
    freelocale(loc);
    return result;
  }();
  return separators;
}

std::optional<double> CoerceNumber(std::string_view text) {
  return CoerceNumber(text, SystemNumericSeparators());
}

}  // namespace kobaru
