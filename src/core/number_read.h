#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/numeric_locale.h"

namespace kobaru {

// The decimal and digit-grouping separators of a numeric locale, as UTF-8 texts.
struct NumericSeparators {
  std::string decimal = ".";
  std::string grouping = ",";
};

// The separators of the Japanese regional format: grouping ",", decimal ".".
inline const NumericSeparators kJapaneseSeparators{".", ","};
// The program's own notation: "." the decimal point and no grouping (a comma separates
// coordinates, as in "x,y").
inline const NumericSeparators kPlainSeparators{".", ""};

// The separators fields are read with, by a locale's number format: the locale's own where it
// defines a grouping separator (de_DE: "1.200,5"); where it defines none (C, POSIX, C.UTF-8) or
// is not installed (nothing), the Japanese regional format that the program's language implies,
// so that "1,200" reads the same on every machine. A locale without grouping whose decimal
// separator is not "." keeps that separator, with no grouping.
NumericSeparators SeparatorsOfLocale(const std::optional<platform::LocaleNumberFormat>& locale);

// SeparatorsOfLocale of the user's numeric locale, read once per process (see core/user_separators.h).
// A DRAW receives its separators from its caller; nothing in the readers looks at the locale.
NumericSeparators UserNumericSeparators();

// Lenient read of a dimension field: blanks anywhere are ignored, then an optional sign, digits,
// an optional "." fraction and an optional exponent; reading stops at the first character that
// cannot continue the number. A text that does not begin with a number gives 0. Full-width
// digits, signs, point and the ideographic space count as their ASCII forms.
double ParseNumber(std::string_view text);

// Strict read of a raw field: apart from leading and trailing blanks, the whole text must be a
// number written with the given separators (sign, digits, grouping separators between digits,
// decimal separator, exponent). Empty text or anything else gives no value.
std::optional<double> CoerceNumber(std::string_view text, const NumericSeparators& separators);
// A number typed at the sheet or kept in a figure's attributes: CoerceNumber in the program's own
// notation (kPlainSeparators), and finite.
std::optional<double> ReadPlainNumber(std::string_view text);

// The text with full-width digits, signs, point, comma, letter E and ideographic spaces replaced
// by their ASCII forms, as a Japanese input method may type them.
std::string FoldFullWidth(std::string_view text);

}  // namespace kobaru
