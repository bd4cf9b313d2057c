#include "export/shortest_decimal.h"

#include <charconv>
#include <cmath>

namespace kobaru {
namespace {

constexpr double kPowersOfTen[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
constexpr std::int64_t kUnitsLimit = 1'000'000'000'000'000;  // 10^15

// The digits of `units` (above 0) without their trailing zeros, last first, into `digits`; their
// count. `scale` grows by one for each zero taken off: the number is digits × 10^scale.
int SignificantDigits(std::int64_t units, int& scale, char (&digits)[20]) {
  while (units % 10 == 0) {
    units /= 10;
    ++scale;
  }
  int count = 0;
  for (std::int64_t rest = units; rest > 0; rest /= 10) digits[count++] = static_cast<char>('0' + rest % 10);
  return count;
}

// The digits (last first) written out with a decimal point after the first `point` of them
// ("0.00d…" where `point` is 0 or below), then `scale` zeros.
char* WriteFixed(char* out, const char* digits, int count, int point, int scale) {
  if (point <= 0) {
    *out++ = '0';
    *out++ = '.';
    for (int i = 0; i < -point; ++i) *out++ = '0';
  }
  for (int i = count - 1; i >= 0; --i) {
    *out++ = digits[i];
    if (count - i == point && i > 0) *out++ = '.';
  }
  for (int i = 0; i < scale; ++i) *out++ = '0';
  return out;
}

// The digits (last first) as d.ddd e±XX, the exponent of two digits at least.
char* WriteScientific(char* out, const char* digits, int count, int exponent) {
  *out++ = digits[count - 1];
  if (count > 1) *out++ = '.';
  for (int i = count - 2; i >= 0; --i) *out++ = digits[i];
  *out++ = 'e';
  *out++ = exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude >= 100) *out++ = static_cast<char>('0' + magnitude / 100);
  *out++ = static_cast<char>('0' + magnitude / 10 % 10);
  *out++ = static_cast<char>('0' + magnitude % 10);
  return out;
}

}  // namespace

char* WriteShortestDecimalOf(char* out, std::int64_t units, int places) {
  if (units == 0) {
    *out = '0';
    return out + 1;
  }
  if (units < 0) {
    *out++ = '-';
    units = -units;
  }
  int scale = -places;
  char digits[20];
  const int count = SignificantDigits(units, scale, digits);
  // `point` is where the decimal point falls after the first `point` digits (0.d × 10^point);
  // the shorter of the two forms is written, the fixed one where they are as long.
  const int point = count + scale;
  const int exponent = point - 1;
  const int fixedLength = scale >= 0 ? count + scale : point > 0 ? count + 1 : 2 - point + count;
  const int scientificLength = count + (count > 1 ? 1 : 0) + 2 + (exponent >= 100 || exponent <= -100 ? 3 : 2);
  if (fixedLength <= scientificLength) return WriteFixed(out, digits, count, point, scale);
  return WriteScientific(out, digits, count, exponent);
}

char* WriteShortestDecimal(char* out, double value) {
  if (value != 0 && std::fabs(value) < 1e15) {
    for (int places = 0; places <= 6; ++places) {
      const double units = std::round(value * kPowersOfTen[places]);
      if (std::fabs(units) >= static_cast<double>(kUnitsLimit)) break;
      if (units / kPowersOfTen[places] == value) {
        return WriteShortestDecimalOf(out, static_cast<std::int64_t>(units), places);
      }
    }
  }
  return std::to_chars(out, out + kShortestDecimalRoom, value).ptr;
}

}  // namespace kobaru
