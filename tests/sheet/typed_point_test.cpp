// Points typed at the sheet: read by the command line's own point reader after the typed text is
// brought into its form (full-width forms folded, blanks around the numbers dropped); a third
// coordinate refused.
#include <gtest/gtest.h>

#include <cmath>

#include "cad/cad_geometry.h"
#include "sheet/typed_point.h"

namespace kobaru::sheet {
namespace {

struct TypedCase {
  const char* typed;
  std::optional<cad::Point> expected;  // from the last point 1000,500
};

TEST(TypedPoint, ReadsTheFormsTheSheetTakes) {
  const TypedCase cases[] = {
      {"3000,0", cad::Point{3000, 0}},
      {" -12.5 , 7e2 ", cad::Point{-12.5, 700}},
      {"+5,-0.5", cad::Point{5, -0.5}},
      {"@-300,210", cad::Point{700, 710}},
      {" @ -300 , 210 ", cad::Point{700, 710}},
      {"@2000<90", cad::Point{1000, 2500}},
      {"@1000<180", cad::Point{0, 500}},
      {"@ 1000 < 180", cad::Point{0, 500}},
      {"2000<90", cad::Point{0, 2000}},
      {"@", cad::Point{1000, 500}},
      {"＠３０００，－５０", cad::Point{4000, 450}},
      {"３０００＜９０", cad::Point{0, 3000}},
      {"3000", std::nullopt},
      {"LINE", std::nullopt},
      {"1,000,5", std::nullopt},
      {"1,2,0", std::nullopt},
      {"1 2,3", std::nullopt},
      {"1e400,0", std::nullopt},
      {"1,2@", std::nullopt},
      {"", std::nullopt},
  };
  for (const TypedCase& c : cases) {
    const std::optional<cad::Point> point = ReadTypedPoint(c.typed, {1000, 500});
    ASSERT_EQ(point.has_value(), c.expected.has_value()) << c.typed;
    if (!point) continue;
    EXPECT_NEAR(point->x, c.expected->x, 1e-9) << c.typed;
    EXPECT_NEAR(point->y, c.expected->y, 1e-9) << c.typed;
  }
}

// What the sheet hands on is what the command line itself reads, to the last bit.
TEST(TypedPoint, GivesTheCommandLinesOwnReading) {
  for (const char* typed : {"@1000<30", "-12.5,7e2", "@-0.1,0.3", "2500<225"}) {
    EXPECT_EQ(CadPointText(typed), typed);
    EXPECT_EQ(ReadTypedPoint(typed, {1000, 500}), cad::ParsePoint(typed, {1000, 500}, cad::Ucs{})) << typed;
  }
  EXPECT_EQ(CadPointText(" ＠ １，２ "), "@1,2");
}

}  // namespace
}  // namespace kobaru::sheet
