#include "core/number_read.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <mutex>

#include "core/user_separators.h"
#include "core/utf8.h"
#include "platform/numeric_locale.h"

namespace kobaru {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal exponent after the E of a checked number ([sign]digits), held within a billion so
// that no digit count can overflow it.
long long DecimalExponent(std::string_view text) {
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
  long long exponent = 0;
  for (char d : text) exponent = std::min<long long>(exponent * 10 + (d - '0'), 1'000'000'000LL);
  return negative ? -exponent : exponent;
}

// Where the first significant digit of an unsigned mantissa digits[.digits] stands: the count of
// whole digits from it on, or, for a mantissa below one, minus the count of zeros after the point.
long long MantissaMagnitude(std::string_view mantissa) {
  const std::size_t point = mantissa.find('.');
  const std::string_view whole = mantissa.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
  const std::size_t firstWhole = whole.find_first_not_of('0');
  if (firstWhole != std::string_view::npos) return static_cast<long long>(whole.size() - firstWhole);
  const std::size_t firstFraction = fraction.find_first_not_of('0');
  return -static_cast<long long>(firstFraction == std::string_view::npos ? fraction.size() : firstFraction);
}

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
  std::string_view number(ascii);
  if (negative) number.remove_prefix(1);
  const std::size_t e = number.find_first_of("eE");
  const std::string_view mantissa = number.substr(0, e);
  if (mantissa.find_first_not_of("0.") == std::string_view::npos) return negative ? -0.0 : 0.0;
  const long long exponent = e == std::string_view::npos ? 0 : DecimalExponent(number.substr(e + 1));
  const long long magnitude = MantissaMagnitude(mantissa) + exponent;
  const double result = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  return negative ? -result : result;
}

// The ASCII form of a full-width character that a Japanese input method types in numbers, or 0.
char AsciiFold(char32_t code) {
  if (code >= 0xFF10 && code <= 0xFF19) return static_cast<char>('0' + (code - 0xFF10));
  switch (code) {
    case 0xFF0B: return '+';
    case 0xFF0D:
    case 0x2212: return '-';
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
    const char folded = c.valid ? AsciiFold(c.code) : '\0';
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
  const std::string_view grp =
      separators.grouping == separators.decimal ? std::string_view() : std::string_view(separators.grouping);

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

NumericSeparators SeparatorsOfLocale(const std::optional<platform::LocaleNumberFormat>& locale) {
  if (!locale || locale->grouping.empty() || locale->decimal.empty()) {
    // No grouping defined (C, POSIX, C.UTF-8, or a locale that is not installed): the Japanese
    // regional format the program's language implies, unless the locale's own decimal separator
    // is not "." (then it rules, with no grouping).
    if (locale && !locale->decimal.empty() && locale->decimal != ".") return {locale->decimal, ""};
    return kJapaneseSeparators;
  }
  return {locale->decimal, locale->grouping};
}

namespace {

// The user's separators as last read; empty until the first DRAW asks for them.
std::mutex userSeparatorsGuard;
std::optional<NumericSeparators> userSeparators;

}  // namespace

NumericSeparators UserNumericSeparators() {
  const std::lock_guard lock(userSeparatorsGuard);
  if (!userSeparators) userSeparators = SeparatorsOfLocale(platform::UserNumberFormat());
  return *userSeparators;
}

void ReadUserNumericSeparatorsAgain() {
  const std::lock_guard lock(userSeparatorsGuard);
  userSeparators.reset();
}

std::optional<double> ReadPlainNumber(std::string_view text) {
  const std::optional<double> value = CoerceNumber(text, kPlainSeparators);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

}  // namespace kobaru
