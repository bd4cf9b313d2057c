// Every figure as `kobaru draw --format dxf` writes it, loose and with blocks, R2018 and R12,
// turned and away from the origin, opened by the DXF reader: the same entities, layers and texts
// from both forms, the figure back as one placement from the block form, and the file written
// again from what was read the same byte for byte; the schedule's DXF likewise.
#include <gtest/gtest.h>

#include <cmath>

#include "cad/cad_geometry.h"
#include "cad/linetype_scale.h"
#include "export/dxf_reader.h"
#include "export/dxf_writer.h"
#include "export/figure_blocks.h"
#include "export/figure_drawing.h"
#include "export/script_checks.h"
#include "figures/registry.h"
#include "schedule/sample_list.h"
#include "support/cli_run.h"

namespace kobaru {
namespace {

struct Form {
  DxfVersion version;
  bool blocks;
};

std::string Describe(const Form& form) {
  return std::string(form.version == DxfVersion::R12 ? "R12" : "R2018") + (form.blocks ? " blocks" : " loose");
}

TEST(DrawDxfRead, EveryFigureOpensTheSameLooseOrAsBlocksAndSavesTheSameBytes) {
  const cad::Point at{1234.5, -678.25};
  for (const FigureRef& figure : AllFigures()) {
    if (figure.figure().generate == nullptr) continue;
    const std::string angleControl = AngleControl(*figure.dialog);
    FieldTexts fields = DefaultFieldTexts(*figure.dialog);
    std::vector<std::string> args = {"draw", figure.figure().slug, "--format", "dxf", "--at", "1234.5,-678.25"};
    if (!angleControl.empty()) {
      args.insert(args.end(), {"--set", angleControl + "=137.5"});
      fields.Set(angleControl, "137.5");
    }
    for (const DxfVersion version : {DxfVersion::R2018, DxfVersion::R12}) {
      std::vector<std::string> versionArgs = args;
      if (version == DxfVersion::R12) versionArgs.insert(versionArgs.end(), {"--dxf-version", "R12"});
      std::optional<cad::Drawing> loose;
      for (const bool blocks : {false, true}) {
        const Form form{version, blocks};
        SCOPED_TRACE(figure.figure().slug + " " + Describe(form));
        std::vector<std::string> formArgs = versionArgs;
        if (blocks) formArgs.push_back("--blocks");
        const test::CliRun run = test::Kobaru(formArgs);
        ASSERT_EQ(run.status, kExitDone) << run.err;
        const DxfReadResult read = ReadDxf(run.out);
        ASSERT_TRUE(read.drawing.has_value()) << read.error;
        EXPECT_EQ(read.version, version);
        EXPECT_TRUE(read.skipped.empty());
        EXPECT_EQ(DxfText(*read.drawing, version, blocks), run.out);
        const cad::Drawing& drawing = *read.drawing;
        if (!blocks) {
          loose = drawing;
          continue;
        }
        // The block form gives what the loose form gives, to the last digits rounding leaves.
        ASSERT_EQ(drawing.entities().size(), loose->entities().size());
        for (std::size_t i = 0; i < drawing.entities().size(); ++i) {
          EXPECT_EQ(drawing.LayerOf(drawing.entities()[i]).name, loose->LayerOf(loose->entities()[i]).name) << i;
          EXPECT_TRUE(test::SameShape(drawing.entities()[i].shape, loose->entities()[i].shape, 1e-9 * 10000)) << i;
        }
        ASSERT_EQ(drawing.layers().size(), loose->layers().size());
        for (std::size_t i = 0; i < drawing.layers().size(); ++i) {
          EXPECT_EQ(drawing.layers()[i].name, loose->layers()[i].name);
          EXPECT_EQ(drawing.layers()[i].color, loose->layers()[i].color);
          EXPECT_EQ(drawing.layers()[i].linetype, loose->layers()[i].linetype);
        }
        // Layer 0 is current in a file of blocks, the layer its INSERT stands on.
        EXPECT_EQ(drawing.CurrentLayerName(), "0");
        // The figure is one placement again: its block, base point, angle and drawing scale
        // (R12 carries no scale of its own for each entity: the header's stands for all). The
        // block is named as the writer names the figure's block.
        ASSERT_EQ(drawing.placements().size(), 1u);
        const cad::Placement& placement = drawing.placements()[0];
        const cad::Drawing drawn = cad::DrawFigureOnNewDrawing(*figure.dialog, figure.index, fields, at).drawing;
        const BlockNameRules rules = version == DxfVersion::R12 ? BlockNameRules::R12 : BlockNameRules::Modern;
        const std::string written = PlanFigureBlocks(drawn, cad::EntityLinetypeScales(drawn), rules).blocks.at(0).name;
        EXPECT_EQ(placement.block, written);
        ASSERT_GT(written.size(), 9u);
        EXPECT_EQ(written, WrittenBlockName(cad::FigureBlockName(*figure.dialog, figure.index, fields),
                                            written.substr(written.size() - 8), rules));
        EXPECT_EQ(placement.base, at);
        EXPECT_EQ(placement.rotation, angleControl.empty() ? 0 : 137.5);
        EXPECT_EQ(placement.firstEntity, 0u);
        EXPECT_EQ(placement.entityCount, drawing.entities().size());
        if (version == DxfVersion::R2018) {
          EXPECT_EQ(placement.scale, cad::FigureScale(*figure.dialog, figure.index, fields));
        }
      }
    }
  }
}

// `kobaru schedule` writes its fittings loose (no blocks): its DXF opens with nothing left out
// and saves the same bytes, in both versions.
TEST(DrawDxfRead, TheSchedulesDxfOpensAndSavesTheSameBytes) {
  for (const DxfVersion version : {DxfVersion::R2018, DxfVersion::R12}) {
    const test::CliRun run = test::Kobaru({"schedule", test::SampleListPath(), "--format", "dxf", "--dxf-version",
                                           version == DxfVersion::R12 ? "R12" : "R2018", "--date", "2024.06.01"});
    ASSERT_EQ(run.status, kExitDone) << run.err;
    const DxfReadResult read = ReadDxf(run.out);
    ASSERT_TRUE(read.drawing.has_value()) << read.error;
    EXPECT_TRUE(read.skipped.empty());
    EXPECT_FALSE(read.drawing->entities().empty());
    EXPECT_EQ(DxfText(*read.drawing, version), run.out);
  }
}

}  // namespace
}  // namespace kobaru
