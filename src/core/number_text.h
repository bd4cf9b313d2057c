#pragma once
#include <stdexcept>
#include <string>

namespace kobaru {

// Raised when a value that is not finite would be written into a command text.
struct NonFiniteNumber : std::domain_error {
  NonFiniteNumber() : std::domain_error("a value is not a finite number") {}
};

// The text of a number as the CAD command line reads it: "." as decimal point whatever the
// locale, rounded to 15 significant digits, trailing zeros and point dropped, negative zero as
// "0"; magnitudes of 1e15 and above or below 1e-4 in exponent form ("1.5E+15", "1E-05").
// Throws NonFiniteNumber for infinities and NaN: such a value never reaches the CAD.
std::string NumberText(double value);

// Appends NumberText(value) to out without a temporary string.
void AppendNumberText(std::string& out, double value);

}  // namespace kobaru
