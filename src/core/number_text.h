#pragma once
#include <stdexcept>
#include <string>

namespace kobaru {

// Raised when a value that is not finite, or whose text would not be, would be written into a
// command text.
struct NonFiniteNumber : std::domain_error {
  NonFiniteNumber() : std::domain_error("a value is not a finite number") {}
};

// Whether NumberText(value) is a finite number when read back: false for infinities and NaN, and
// for the finite values within 15-digit rounding of the largest double (1.7976931348623157E+308
// would be written "1.79769313486232E+308", beyond the double range), so that no CAD receives a
// number it cannot hold.
bool IsWritableNumber(double value);

// The largest distance from the origin, in millimetres, at which a coordinate's text (15
// significant digits) still resolves 0.001 mm; a drawing placed farther away loses its shape.
inline constexpr double kPreciseCoordinateLimit = 1e12;

// The text of a number as the CAD command line reads it: "." as decimal point whatever the
// locale, rounded to 15 significant digits, trailing zeros and point dropped, negative zero as
// "0"; magnitudes of 1e15 and above or below 1e-4 in exponent form ("1.5E+15", "1E-05").
// Throws NonFiniteNumber where IsWritableNumber is false: such a value never reaches the CAD.
std::string NumberText(double value);

// Appends NumberText(value) to out without a temporary string.
void AppendNumberText(std::string& out, double value);

}  // namespace kobaru
