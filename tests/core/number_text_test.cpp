#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/number_read.h"
#include "core/number_text.h"

namespace kobaru {
namespace {

TEST(NumberText, WritesShortestFifteenDigitText) {
  const std::pair<double, const char*> cases[] = {
      {180, "180"},
      {-420, "-420"},
      {900.5, "900.5"},
      {0.5, "0.5"},
      {-0.5, "-0.5"},
      {-1200.0 / 2, "-600"},
      {185.0 / 2, "92.5"},
      {0.1 + 0.2, "0.3"},
      {50 * 2.59807621, "129.9038105"},
      {2.59807621 * 30, "77.9422863"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {123456789012345.6, "123456789012346"},
      {0.0001, "0.0001"},
      {0, "0"},
      {-0.0, "0"},
      {1e15, "1E+15"},
      {1.5e15, "1.5E+15"},
      {-2.5e20, "-2.5E+20"},
      {0.00001, "1E-05"},
      {1.25e-7, "1.25E-07"},
      {999999999999999.9, "1E+15"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(NumberText(value), text) << value;
}

TEST(NumberText, RefusesValuesThatAreNotFinite) {
  for (double value : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_THROW(NumberText(value), NonFiniteNumber);
  }
}

TEST(NumberText, MatchesFifteenDigitRoundingOverAWideRange) {
  // For every value the text, read back, is the value rounded to 15 significant digits.
  double value = 1e-4;
  while (value < 1e15) {
    for (double v : {value, -value, value * 1.000000123456789}) {
      const std::string text = NumberText(v);
      char expected[40];
      std::snprintf(expected, sizeof expected, "%.15g", v);
      EXPECT_EQ(std::stod(text), std::stod(expected)) << text;
      EXPECT_EQ(text.find_first_of("e,+"), std::string::npos) << text;
    }
    value *= 1.7;
  }
}

// Whole numbers and halves take a shorter way to their text than other values: the text is the
// general fifteen-digit conversion's, byte for byte, on both sides of that way's limits.
TEST(NumberText, WholeNumbersAndHalvesAreTheGeneralConversionsText) {
  const auto general = [](double v) {
    char buffer[40];
    std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 15).ptr);
    for (char& c : text) c = c == 'e' ? 'E' : c;
    return text == "-0" ? std::string("0") : text;
  };
  std::vector<double> values = {0.5,        1,
                                1.5,        9.5,
                                10,         99.5,
                                1801,       92.5,
                                900.5,      4503599627370495.5,
                                1e14,       1e14 - 0.5,
                                1e14 - 1,   1e14 + 1,
                                1e14 + 0.5, 9007199254740992.0,
                                1e15,       1e15 + 2,
                                0.25,       2.75,
                                1e-300};
  for (double power = 1; power < 1e16; power *= 10) {
    for (double v : {power - 1, power - 0.5, power, power + 0.5, power + 1}) values.push_back(v);
  }
  for (double v : values) {
    for (double signed_ : {v, -v}) EXPECT_EQ(NumberText(signed_), general(signed_)) << signed_;
  }
}

}  // namespace
}  // namespace kobaru

namespace kobaru {
namespace {

TEST(NumberText, WritesOnlyValuesThatReadBackFinite) {
  const double largest = std::numeric_limits<double>::max();
  struct Case {
    double value;
    bool writable;
  };
  const Case cases[] = {
      {1.79769313486231e308, true},
      {-1.79769313486231e308, true},
      // The double nearest 1.797693134862315E+308 lies just below it and rounds down; the next one
      // is the first to round up to 1.79769313486232E+308.
      {1.797693134862315e308, true},
      {std::nextafter(1.797693134862315e308, largest), false},
      {largest, false},
      {-largest, false},
      {std::numeric_limits<double>::infinity(), false},
      {std::numeric_limits<double>::quiet_NaN(), false},
      {1e300, true},
      {0, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsWritableNumber(c.value), c.writable) << c.value;
    if (c.writable) {
      EXPECT_TRUE(std::isfinite(ParseNumber(NumberText(c.value)))) << NumberText(c.value);
    } else {
      EXPECT_THROW(NumberText(c.value), NonFiniteNumber) << c.value;
    }
  }
}

}  // namespace
}  // namespace kobaru
