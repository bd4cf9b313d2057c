// No writer ever prints a number that is not finite, whatever the drawing holds: infinities,
// NaN, and values whose differences overflow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <limits>

#include "cad/drawing.h"
#include "export/dxf_writer.h"
#include "export/lsp_writer.h"
#include "export/scr_writer.h"
#include "export/svg_writer.h"

namespace kobaru {
namespace {

TEST(Writers, NeverPrintInfOrNan) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  using namespace cad;
  std::vector<Drawing> drawings(3);
  // Drawing 0 puts infinities and NaN straight into points, radii, angles and text sizes.
  drawings[0].Add(Line{{inf, 0}, {0, nan}});
  drawings[0].Add(Circle{{-inf, 1}, nan});
  drawings[0].Add(Arc{{nan, nan}, inf, nan, 90});
  drawings[0].Add(Text{{inf, -inf}, {nan, 0}, inf, nan, TextAlign::Middle, "T"});
  // Finite values whose extent (max - min) overflows to infinity.
  drawings[1].Add(Line{{-1.7e308, -1.7e308}, {1.7e308, 1.7e308}});
  drawings[1].Add(Text{{1.7e308, 0}, {1.7e308, 0}, 1e308, 0, TextAlign::Right, "T"});
  drawings[1].AddPlacement("P", {1.7e308, 0}, 0, 0, 100);
  // With its centre at the origin, a radius of 1e308 spans -1e308 to 1e308, and that width of
  // 2e308 overflows past the largest double of about 1.8e308.
  drawings[2].Add(Circle{{0, 0}, 1e308});
  // The placement's position and two of its numbers are non-finite, so writers that put down
  // placements meet them as well.
  drawings[2].AddPlacement("Q", {nan, inf}, nan, 0, nan);
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    const Drawing& d = drawings[i];
    const std::vector<std::pair<std::string, std::string>> outputs = {
        {"dxf", DxfText(d)},
        {"dxf blocks", DxfText(d, DxfVersion::R2018, true)},
        {"dxf R12", DxfText(d, DxfVersion::R12, true)},
        {"svg", SvgText(d)},
        {"scr", ScrLines(d, ScrDialect::AutoCad)},
        {"lsp", LspLines(d, true)}};
    for (const auto& [name, text] : outputs) {
      std::string lower = text;
      // Lowercasing catches spellings such as "Inf", "NaN" or "INF", and the cast to unsigned char
      // keeps std::tolower defined for bytes above 127.
      std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
      // The drawings' texts and names ("T", "P", "Q") hold neither substring, so any match comes
      // from a printed number.
      EXPECT_EQ(lower.find("inf"), std::string::npos) << "drawing " << i << " " << name;
      EXPECT_EQ(lower.find("nan"), std::string::npos) << "drawing " << i << " " << name;
    }
  }
}

}  // namespace
}  // namespace kobaru
