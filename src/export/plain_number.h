#pragma once
#include <string>

#include "cad/drawing.h"

namespace kobaru {

// A number in plain decimal notation, as every CAD's prompts read it: no exponent, "." as the
// decimal point, rounded to `decimals` places with trailing zeros and point dropped, negative
// zero as "0". A value that is not finite is written "0": no writer ever prints inf or nan.
std::string PlainDecimal(double value, int decimals);

// The decimal places that keep lengths exact to 1e-9 of `size` (the figure's extent), and of
// a drawing's extent.
int DecimalsForSize(double size);
int DecimalsForDrawing(const cad::Drawing& drawing);

}  // namespace kobaru
