#include "core/number_text.h"

#include <charconv>
#include <cmath>

namespace kobaru {

void AppendNumberText(std::string& out, double value) {
  if (!std::isfinite(value)) throw NonFiniteNumber();
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  char* end = result.ptr;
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
