// One figure's DXF compared byte for byte with the file it must be: any change to what the
// writer puts out shows here first, with the first line that differs. When a change is meant,
// rewrite the file with
//   KOBARU_UPDATE_GOLDENS=1 build-test/tests/test_export --gtest_filter='GoldenDxf.*'
// (or build/kobaru draw casement-window-plan --set Text3=30 --format dxf --at 1000,2000 >
// tests/export/golden/casement-window-plan.dxf) and read the whole diff before committing it.
#include <gtest/gtest.h>

#include "export/dxf_writer.h"
#include "export/figure_drawing.h"
#include "figures/registry.h"
#include "support/golden_file.h"

namespace kobaru {
namespace {

TEST(GoldenDxf, TheTurnedCasementWindowIsWrittenByteForByte) {
  const FigureRef figure = *FindFigure("casement-window-plan");
  FieldTexts fields = DefaultFieldTexts(*figure.dialog);
  fields.Set("Text3", "30");
  const std::string written =
      DxfText(cad::DrawFigureOnNewDrawing(*figure.dialog, figure.index, fields, {1000, 2000}).drawing);
  EXPECT_TRUE(test::MatchesGolden(written, "export/golden/casement-window-plan.dxf"));
}

// The failure names the first line that differs, a missing line end and an output that stops
// short or runs on; CR is shown.
TEST(GoldenFile, NamesTheFirstLineThatDiffers) {
  struct Case {
    std::string kept, written, says;
  };
  for (const Case& c : std::vector<Case>{
           {"0\nSECTION\n2\nHEADER\n", "0\nSECTION\n2\nENTITIES\n", "line 4:\n  kept:    HEADER\n  written: ENTITIES"},
           {"a\r\nb\r\n", "a\r\nb\n", "line 2:\n  kept:    b\\r\n  written: b"},
           {"a\nb\n", "a\nb", "line 2:\n  kept:    b\n  written: b (no line end)"},
           {"a\n", "a\nb\n", "line 2: the kept file ends, the output goes on with\n  written: b"},
           {"a\nb\n", "a\n", "line 2: the output ends, the kept file goes on with\n  kept:    b"},
       }) {
    EXPECT_EQ(test::FirstDifferingLine(c.kept, c.written), c.says) << c.written;
  }
}

}  // namespace
}  // namespace kobaru
