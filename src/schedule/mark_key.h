#pragma once
#include <string>
#include <string_view>

namespace kobaru::schedule {

// The form two fitting marks are compared in, so that marks that read the same are one mark
// ("AW-1", "AW -1", "ＡＷ－１", "aw-1", "AW" + a zero-width space + "-1", "Å" written as "A" and
// a combining ring): compatibility characters as what they stand for (full-width letters,
// digits and signs, half-width katakana, enclosed numbers: a subset of NFKC), a letter and its
// combining mark as one character (Latin, and katakana with their voiced marks), every space
// and invisible character removed, and letters in capitals.
std::string MarkKey(std::string_view mark);

}  // namespace kobaru::schedule
