#include "core/number_text.h"

#include <charconv>
#include <cmath>

namespace kobaru {

namespace {

// Values this large may round up, at 15 significant digits, past the largest double.
constexpr double kNearTheLargest = 1.79769313486e308;

// The text of a finite value, "e" not yet upper case; its end in `buffer`.
char* Fifteen(double value, char* buffer, std::size_t size) {
  return std::to_chars(buffer, buffer + size, value, std::chars_format::general, 15).ptr;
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
