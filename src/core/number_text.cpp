#include "core/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace kobaru {

namespace {

// Values this large may round up, at 15 significant digits, past the largest double.
constexpr double kNearTheLargest = 1.79769313486e308;

// The text of a finite value, "e" not yet upper case; its end in `buffer`.
char* Fifteen(double value, char* buffer, std::size_t size) {
  return std::to_chars(buffer, buffer + size, value, std::chars_format::general, 15).ptr;
}

// Whole numbers and halves below 1e14 in magnitude: their fifteen significant digits are the
// exact value, shown in full, which the integer conversion writes at a fraction of the cost of
// the general one (a figure's numbers are mostly millimetres, now and then a half). Writes the
// text and answers true, or answers false and writes nothing. Zero of either sign is "0".
bool AppendWholeOrHalf(std::string& out, double value) {
  const double magnitude = std::fabs(value);
  if (!(magnitude < 1e14)) return false;
  const auto whole = static_cast<std::int64_t>(magnitude);
  const double rest = magnitude - static_cast<double>(whole);  // exact below 2^53
  if (rest != 0 && rest != 0.5) return false;
  char buffer[24];
  char* end = buffer;
  if (value < 0 && magnitude != 0) *end++ = '-';
  end = std::to_chars(end, buffer + sizeof buffer, whole).ptr;
  if (rest != 0) {
    *end++ = '.';
    *end++ = '5';
  }
  out.append(buffer, end);
  return true;
}

}  // namespace

bool IsWritableNumber(double value) {
  if (!std::isfinite(value)) return false;
  if (std::fabs(value) < kNearTheLargest) return true;
  char buffer[32];
  char* end = Fifteen(value, buffer, sizeof buffer);
  double back = 0;
  return std::from_chars(buffer, end, back).ec == std::errc();
}

void AppendNumberText(std::string& out, double value) {
  if (!IsWritableNumber(value)) throw NonFiniteNumber();
  if (AppendWholeOrHalf(out, value)) return;
  char buffer[32];
  char* end = Fifteen(value, buffer, sizeof buffer);
  if (end - buffer == 2 && buffer[0] == '-' && buffer[1] == '0') {
    out.push_back('0');  // negative zero, or a negative value too small to show
    return;
  }
  for (char* p = buffer; p != end; ++p) {
    if (*p == 'e') *p = 'E';
  }
  out.append(buffer, end);
}

std::string NumberText(double value) {
  std::string text;
  AppendNumberText(text, value);
  return text;
}

}  // namespace kobaru
