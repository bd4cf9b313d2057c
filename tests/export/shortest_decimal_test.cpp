// The writers' quick number forms against std::to_chars, which they must match character for
// character: whole numbers, decimals of up to six places, their neighbours one step away, values
// beyond the quick path's reach, and the SVG's millionths.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <random>
#include <string>

#include "export/shortest_decimal.h"

namespace kobaru {
namespace {

std::string Expected(double value) {
  char buffer[64];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string Quick(double value) {
  char buffer[kShortestDecimalRoom];
  return std::string(buffer, WriteShortestDecimal(buffer, value));
}

TEST(ShortestDecimal, WritesWhatToCharsWrites) {
  std::vector<double> values = {0.0,
                                -0.0,
                                1,
                                -1,
                                0.5,
                                10,
                                100,
                                1000,
                                10000,
                                1e5,
                                1e6,
                                12300000,
                                123000,
                                0.001,
                                0.0001,
                                0.00012,
                                1.2e-5,
                                1e-6,
                                1.5e-6,
                                0.1,
                                0.2,
                                0.3,
                                1.0 / 3,
                                2.0 / 3,
                                123456789012345,
                                999999999999999,
                                1e15,
                                1e16,
                                1e21,
                                1e300,
                                5e-324,
                                0.000123456,
                                12.5,
                                -92.5,
                                600.5,
                                1e14 + 0.5,
                                99999999.999999,
                                0.999999,
                                9.999999,
                                std::nan(""),
                                INFINITY,
                                -INFINITY};
  std::mt19937_64 random(20);
  std::uniform_int_distribution<std::int64_t> units(-2'000'000'000'000'000, 2'000'000'000'000'000);
  std::uniform_int_distribution<int> places(0, 9);
  std::uniform_int_distribution<int> digits(1, 16);
  for (int i = 0; i < 100000; ++i) {
    // Decimals of every length and number of places, and doubles one step from them.
    const std::int64_t scale = static_cast<std::int64_t>(std::pow(10, digits(random)));
    const double decimal = static_cast<double>(units(random) % scale) / std::pow(10, places(random));
    values.push_back(decimal);
    values.push_back(std::nextafter(decimal, INFINITY));
    values.push_back(std::bit_cast<double>(random()));  // any double at all
  }
  for (double value : values) ASSERT_EQ(Quick(value), Expected(value)) << std::hexfloat << value;
}

TEST(ShortestDecimal, WritesMillionthsAsTheirNearestDouble) {
  std::mt19937_64 random(21);
  std::uniform_int_distribution<std::int64_t> units(-999'999'999'999'999, 999'999'999'999'999);
  std::uniform_int_distribution<int> digits(0, 15);
  for (int i = 0; i < 100000; ++i) {
    const std::int64_t scale = static_cast<std::int64_t>(std::pow(10, digits(random)));
    const std::int64_t millionths = units(random) / scale;
    char buffer[kShortestDecimalRoom];
    const std::string quick(buffer, WriteShortestDecimalOf(buffer, millionths, 6));
    ASSERT_EQ(quick, Expected(static_cast<double>(millionths) / 1e6)) << millionths;
  }
}

}  // namespace
}  // namespace kobaru
