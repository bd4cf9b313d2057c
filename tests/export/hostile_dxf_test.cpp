// Hostile DXF files: each is read (or refused) at once, and what is read goes through every
// writer: arcs at angles of any size, blocks nested thousands deep, entities on a nameless layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/cad_geometry.h"
#include "cad/extents.h"
#include "export/dxf_reader.h"
#include "export/dxf_writer.h"
#include "export/lsp_writer.h"
#include "export/scr_writer.h"
#include "export/script_checks.h"
#include "export/svg_writer.h"

namespace kobaru {
namespace {

// A DXF of the given ENTITIES (and BLOCKS, when given), as other programs write the least of one.
std::string DxfOf(const std::string& entities, const std::string& blocks = {}) {
  std::string text = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1032\n  0\nENDSEC\n";
  if (!blocks.empty()) text += "  0\nSECTION\n  2\nBLOCKS\n" + blocks + "  0\nENDSEC\n";
  return text + "  0\nSECTION\n  2\nENTITIES\n" + entities + "  0\nENDSEC\n  0\nEOF\n";
}

// Every writer on the drawing: none may hang or throw.
void WriteThroughEveryWriter(const cad::Drawing& drawing) {
  for (const bool blocks : {false, true}) {
    EXPECT_FALSE(DxfText(drawing, DxfVersion::R2018, blocks).empty());
    EXPECT_FALSE(DxfText(drawing, DxfVersion::R12, blocks).empty());
    EXPECT_FALSE(LspLines(drawing, blocks).empty());
  }
  EXPECT_FALSE(SvgText(drawing).empty());
  EXPECT_FALSE(ScrLines(drawing).empty());
}

// An arc whose angles are far beyond a turn (1e308 hung the extents, which counted up in turns):
// its angles are read between 0 and 360, the extents of the arc as given are those of the arc
// normalised, and every writer writes it.
TEST(HostileDxf, ArcAnglesOfAnySizeAreReadBetween0And360) {
  const std::vector<std::pair<double, double>> cases = {
      {1e308, 10}, {-1e308, 1e308}, {1e20, 1e20 + 90}, {-725, 1e19}, {370, -10}};
  for (const auto& [start, end] : cases) {
    SCOPED_TRACE(std::to_string(start) + " " + std::to_string(end));
    const cad::Arc given{{5, 5}, 2, start, end};
    const cad::Arc normal{{5, 5}, 2, cad::NormalizedDegrees(start), cad::NormalizedDegrees(end)};
    cad::Extents asGiven, asNormal;
    cad::AddEntityExtents(asGiven, {0, given});
    cad::AddEntityExtents(asNormal, {0, normal});
    EXPECT_EQ(asGiven.min, asNormal.min);
    EXPECT_EQ(asGiven.max, asNormal.max);

    char groups[200];
    std::snprintf(groups, sizeof groups, "  0\nARC\n  8\n0\n 10\n5\n 20\n5\n 40\n2\n 50\n%.17g\n 51\n%.17g\n", start,
                  end);
    const DxfReadResult read = ReadDxf(DxfOf(groups));
    ASSERT_TRUE(read.drawing.has_value()) << read.error;
    ASSERT_EQ(read.drawing->entities().size(), 1u);
    EXPECT_EQ(std::get<cad::Arc>(read.drawing->entities()[0].shape), normal);
    WriteThroughEveryWriter(*read.drawing);
  }
}

// 20,000 block definitions each inserting the next (the reader once recursed per level and ran
// out of stack): blocks are put down 100 levels deep, the INSERT beyond is left out and listed.
TEST(HostileDxf, BlocksNestedThousandsDeepArePutDownToALimit) {
  constexpr int kLevels = 20'000;
  std::string blocks;
  for (int level = 0; level < kLevels; ++level) {
    const std::string name = "B" + std::to_string(level);
    blocks += "  0\nBLOCK\n  2\n" + name + "\n 10\n0\n 20\n0\n  0\nLINE\n  8\nL\n 10\n0\n 20\n0\n 11\n1\n 21\n0\n";
    if (level + 1 < kLevels) blocks += "  0\nINSERT\n  2\nB" + std::to_string(level + 1) + "\n 10\n1\n 20\n0\n";
    blocks += "  0\nENDBLK\n";
  }
  const DxfReadResult read = ReadDxf(DxfOf("  0\nINSERT\n  2\nB0\n 10\n0\n 20\n0\n", blocks));
  ASSERT_TRUE(read.drawing.has_value()) << read.error;
  ASSERT_EQ(read.drawing->entities().size(), 100u);
  for (std::size_t level = 0; level < 100; ++level) {
    const double x = static_cast<double>(level);
    EXPECT_EQ(std::get<cad::Line>(read.drawing->entities()[level].shape), (cad::Line{{x, 0}, {x + 1, 0}})) << level;
  }
  EXPECT_EQ(read.skipped, std::vector<std::string>{"INSERT 1 個（入れ子が 100 段を超えるブロックの挿入）"});
  WriteThroughEveryWriter(*read.drawing);
}

// Entities on a layer without a name, loose and in a figure's block (the DXF reader's fuzz
// target found that it was written back as a nameless LAYER record): put on layer 0 and listed,
// and the file written opens and saves to the same bytes.
TEST(HostileDxf, AnEntityOnANamelessLayerGoesOnLayer0) {
  const std::string line = "  0\nLINE\n  8\n\n 10\n0\n 20\n0\n 11\n1\n 21\n0\n";
  const std::string block = "  0\nBLOCK\n  2\nFIG\n 10\n0\n 20\n0\n" + line + "  0\nENDBLK\n";
  const DxfReadResult read = ReadDxf(DxfOf(line + "  0\nINSERT\n  8\n0\n  2\nFIG\n 10\n5\n 20\n0\n", block));
  ASSERT_TRUE(read.drawing.has_value()) << read.error;
  ASSERT_EQ(read.drawing->entities().size(), 2u);
  for (const cad::Entity& entity : read.drawing->entities()) EXPECT_EQ(read.drawing->LayerOf(entity).name, "0");
  for (const cad::Layer& layer : read.drawing->layers()) EXPECT_FALSE(layer.name.empty());
  EXPECT_EQ(read.skipped, std::vector<std::string>{"画層名のない図形 2 個（画層 0 に置きました）"});
  for (const bool blocks : {false, true}) {
    const std::string saved = DxfText(*read.drawing, DxfVersion::R2018, blocks);
    const DxfReadResult again = ReadDxf(saved);
    ASSERT_TRUE(again.drawing.has_value()) << again.error;
    EXPECT_TRUE(again.skipped.empty());
    EXPECT_EQ(DxfText(*again.drawing, DxfVersion::R2018, blocks), saved);
  }
}

// A text beyond the largest file read is refused before it is read, naming the limit (a 405 MB
// file took 4.1 GB and froze the sheet 45 s); the groups of a file are read one at a time, not
// copied whole.
TEST(HostileDxf, AFileBeyondTheLimitIsRefusedNamingIt) {
  const std::string huge(kLargestDxfFile + 1, ' ');
  const DxfReadResult read = ReadDxf(huge);
  EXPECT_FALSE(read.drawing.has_value());
  EXPECT_EQ(read.error, "ファイルが大きすぎます（256 MB まで）。");
}

}  // namespace
}  // namespace kobaru
