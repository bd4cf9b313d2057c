#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace kobaru {

// The decimal and digit-grouping separators of a numeric locale, as UTF-8 texts.
struct NumericSeparators {
  std::string decimal = ".";
  std::string grouping = ",";
};

// The separators of the user's numeric locale (LC_NUMERIC of the environment).
const NumericSeparators& SystemNumericSeparators();

// Lenient read of a dimension field: blanks anywhere are ignored, then an optional sign, digits,
// an optional "." fraction and an optional exponent; reading stops at the first character that
// cannot continue the number. A text that does not begin with a number gives 0. Full-width
// digits, signs, point and the ideographic space count as their ASCII forms.
double ParseNumber(std::string_view text);

// Strict read of a raw field: apart from leading and trailing blanks, the whole text must be a
// number written with the given separators (sign, digits, grouping separators between digits,
// decimal separator, exponent). Empty text or anything else gives no value.
std::optional<double> CoerceNumber(std::string_view text, const NumericSeparators& separators);
std::optional<double> CoerceNumber(std::string_view text);

// The text with full-width digits, signs, point, comma, letter E and ideographic spaces replaced
// by their ASCII forms, as a Japanese input method may type them.
std::string FoldFullWidth(std::string_view text);

}  // namespace kobaru
