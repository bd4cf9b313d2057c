// One figure's DXF compared byte for byte with the file it must be: any change to what the
// writer puts out shows here first. When a change is meant, rewrite the file with
//   build/kobaru draw casement-window-plan --set Text3=30 --format dxf --at 1000,2000 > tests/export/golden/casement-window-plan.dxf
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "export/dxf_writer.h"
#include "export/figure_drawing.h"
#include "figures/registry.h"

namespace kobaru {
namespace {

TEST(GoldenDxf, TheTurnedCasementWindowIsWrittenByteForByte) {
  std::ifstream file(std::string(KOBARU_TESTS_DIR) + "/export/golden/casement-window-plan.dxf", std::ios::binary);
  ASSERT_TRUE(file.good());
  const std::string golden((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const FigureRef figure = *FindFigure("casement-window-plan");
  FieldTexts fields = DefaultFieldTexts(*figure.dialog);
  fields.Set("Text3", "30");
  const std::string written =
      DxfText(cad::DrawFigureOnNewDrawing(*figure.dialog, figure.index, fields, {1000, 2000}).drawing);
  EXPECT_TRUE(written == golden) << "the DXF differs from tests/export/golden/casement-window-plan.dxf:\n" << written;
}

}  // namespace
}  // namespace kobaru
