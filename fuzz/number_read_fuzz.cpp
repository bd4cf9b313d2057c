// The field readers on arbitrary bytes, and NumberText read back by ParseNumber.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/number_read.h"
#include "core/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const double lenient = kobaru::ParseNumber(text);
  const kobaru::NumericSeparators separators[] = {{".", ","}, {",", "."}, {",", "\u202F"}, {".", ""}};
  for (const auto& s : separators) {
    auto strict = kobaru::CoerceNumber(text, s);
    (void)strict;
  }
  // Round trip: the text of a finite value reads back as that value rounded to 15 digits.
  if (kobaru::IsWritableNumber(lenient)) {
    const std::string written = kobaru::NumberText(lenient);
    const double back = kobaru::ParseNumber(written);
    char expected[40];
    std::snprintf(expected, sizeof expected, "%.15g", lenient);
    if (back != std::strtod(expected, nullptr) && !(back == 0 && lenient == 0)) std::abort();
    if (kobaru::CoerceNumber(written, {".", ","}) != back) std::abort();
  }
  // A whole double as 8 bytes: every finite value writes and reads back within 15 digits.
  if (size == sizeof(double)) {
    double value;
    std::memcpy(&value, data, sizeof value);
    // Values whose 15-digit rounding passes the largest double are not written at all.
    if (std::isfinite(value) && !kobaru::IsWritableNumber(value) && std::fabs(value) < 1.7976931348623e308)
      std::abort();
    if (kobaru::IsWritableNumber(value)) {
      const double back = kobaru::ParseNumber(kobaru::NumberText(value));
      if (value != 0 && std::fabs(back - value) > std::fabs(value) * 1e-14) std::abort();
    }
  }
  return 0;
}
