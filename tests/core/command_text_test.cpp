#include <gtest/gtest.h>

#include <limits>

#include "core/command_text.h"
#include "core/number_text.h"

namespace kobaru {
namespace {

TEST(Compose, FillsPlacesInOrderAndKeepsEveryOtherCharacter) {
  const double D = 180;
  EXPECT_EQ(Compose("LINE @0,0 @0,{}  ", {-D}), "LINE @0,0 @0,-180  ");
  EXPECT_EQ(Compose("TEXT J M @{},{} {} 0 {}\r", {0.0, -200.0, 150.0, "X 01"}), "TEXT J M @0,-200 150 0 X 01\r");
  EXPECT_EQ(Compose("{}{}", {"{}", 1}), "{}1");  // a value's own braces are not places
}

TEST(Compose, MismatchedPlacesAndNonFiniteValuesThrow) {
  EXPECT_THROW(Compose("@{},{}", {1.0}), std::logic_error);
  EXPECT_THROW(Compose("@{}", {1.0, 2.0}), std::logic_error);
  EXPECT_THROW(Compose("@{}", {std::numeric_limits<double>::infinity()}), NonFiniteNumber);
}

}  // namespace
}  // namespace kobaru
