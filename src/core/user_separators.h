#pragma once

namespace kobaru {

// Forgets the user's separators that UserNumericSeparators (core/number_read.h) keeps, so that
// the next call reads the numeric locale again: for a program told that the user changed the
// regional settings while it runs.
void ReadUserNumericSeparatorsAgain();

}  // namespace kobaru
