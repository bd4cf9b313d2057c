// Figures written as blocks: the INSERT on the current layer with the block's entities on their
// own layers, and block names that follow the content (the same content, the same name; other
// content, another name) within each format's rules.
#include <gtest/gtest.h>

#include <set>

#include "cad/linetype_scale.h"
#include "core/ascii_case.h"
#include "export/block_naming.h"
#include "export/dxf_read.h"
#include "export/dxf_writer.h"
#include "export/figure_blocks.h"
#include "export/figure_drawing.h"
#include "export/lsp_writer.h"
#include "export/text_encoding.h"
#include "figures/registry.h"

namespace kobaru {
namespace {

// A figure drawn on a new drawing (after the layer script) with one layer choice.
cad::Drawing Drawn(const FigureRef& figure, const char* layerChoice, cad::Point at) {
  FieldTexts fields = DefaultFieldTexts(*figure.dialog);
  fields.Set(LayerChoiceControl(*figure.dialog), layerChoice);
  return cad::DrawFigureOnNewDrawing(*figure.dialog, figure.index, fields, at).drawing;
}

// The layer name of each entity, in order.
std::vector<std::string> EntityLayers(const cad::Drawing& drawing) {
  std::vector<std::string> layers;
  for (const cad::Entity& entity : drawing.entities()) layers.push_back(drawing.LayerOf(entity).name);
  return layers;
}

// The INSERTs of a DXF text: each one's layer (group 8) and block name (group 2).
std::vector<std::pair<std::string, std::string>> InsertsOf(const std::string& dxf) {
  std::vector<std::pair<std::string, std::string>> inserts;
  bool inInsert = false;
  for (const test::DxfTag& tag : test::ReadDxfTags(dxf)) {
    if (tag.code == 0) {
      inInsert = tag.value == "INSERT";
      if (inInsert) inserts.emplace_back();
    } else if (inInsert && tag.code == 8) {
      inserts.back().first = tag.value;
    } else if (inInsert && tag.code == 2) {
      inserts.back().second = tag.value;
    }
  }
  return inserts;
}

// The layers of the entities inside block definitions other than the two spaces (attribute
// definitions aside: the invisible ones stand on layer 0 and show nothing).
std::set<std::string> BlockEntityLayers(const std::string& dxf) {
  std::set<std::string> layers;
  bool inBlock = false, inEntity = false;
  for (const test::DxfTag& tag : test::ReadDxfTags(dxf)) {
    if (tag.code == 0) {
      if (tag.value == "BLOCK") inBlock = true;
      if (tag.value == "ENDBLK") inBlock = false;
      inEntity = inBlock && tag.value != "BLOCK" && tag.value != "ATTDEF";
    } else if (inEntity && tag.code == 8) {
      layers.insert(tag.value);
    }
  }
  return layers;
}

// Every figure, in both DXF versions and each layer choice: its one INSERT stands on layer 0,
// the current layer of the file, while its block's entities keep the figure's own layers (layer
// 0 only where the figure draws on it); the LISP file's INSERT names no layer, so that entmake
// puts it on the drawing's current layer.
TEST(FigureBlocksInsert, StandsOnTheCurrentLayerWithTheEntitiesOnTheirOwn) {
  for (const FigureRef& figure : AllFigures()) {
    for (const char* choice : {"0", "1"}) {
      const cad::Drawing drawing = Drawn(figure, choice, {100, 200});
      const std::vector<std::string> entityLayers = EntityLayers(drawing);
      const std::set<std::string> drawnLayers(entityLayers.begin(), entityLayers.end());
      for (const DxfVersion version : {DxfVersion::R2018, DxfVersion::R12}) {
        SCOPED_TRACE(figure.figure().slug + " layer choice " + choice +
                     (version == DxfVersion::R12 ? " R12" : " R2018"));
        const std::string dxf = DxfText(drawing, version, true);
        const auto inserts = InsertsOf(dxf);
        ASSERT_EQ(inserts.size(), 1u);
        EXPECT_EQ(inserts[0].first, "0");
        const test::DxfContent content = test::ReadDxf(dxf, version == DxfVersion::R12);
        EXPECT_EQ(content.header.at("$CLAYER").at(0).value, "0");
        std::set<std::string> blockLayers = BlockEntityLayers(dxf);
        if (version == DxfVersion::R12) {
          std::set<std::string> utf8;
          for (const std::string& layer : blockLayers) utf8.insert(test::FromShiftJis(layer));
          blockLayers = utf8;
        }
        EXPECT_EQ(blockLayers, drawnLayers);
      }
      const std::string lsp = LspLines(drawing, true);
      const std::size_t insert = lsp.find("(0 . \"INSERT\")");
      ASSERT_NE(insert, std::string::npos);
      EXPECT_EQ(lsp.substr(insert, lsp.find('\n', insert) - insert).find("(8 . "), std::string::npos);
    }
  }
}

// The written name: the readable part cut to the room the rules leave, then the hash.
TEST(BlockNaming, WritesTheReadableNameAndTheHashWithinTheRules) {
  struct Case {
    std::string readable;
    BlockNameRules rules;
    std::string written;
  };
  const std::string h = "0123ABCD";
  const std::string longName(300, 'a');
  const Case cases[] = {
      {"FIX窓_W600_D180", BlockNameRules::Modern, "FIX窓_W600_D180_" + h},
      {"FIX窓_W600_D180", BlockNameRules::R12, "FIX窓_W600_D180_" + h},
      {"引違い窓_w18000_d18000", BlockNameRules::R12, "引違い窓_W18000_D18000_" + h},  // 22 bytes of Shift-JIS
      {"引違い窓_w18000_d180000", BlockNameRules::R12, "引違い窓_W18000_D18000_" + h},
      {"片開き窓_W800.5", BlockNameRules::R12, "片開き窓_W800_5_" + h},  // "." is not an R12 name character
      {"通芯記号_X𠮷", BlockNameRules::R12, "通芯記号_X__" + h},         // nor is what Shift-JIS lacks
      {longName, BlockNameRules::Modern, std::string(246, 'a') + "_" + h},
      {"窓" + longName, BlockNameRules::Modern, "窓" + std::string(243, 'a') + "_" + h},
      {"あいうえおかきくけこさ", BlockNameRules::R12, "あいうえおかきくけこさ_" + h},
      {"あいうえおかきくけこさし", BlockNameRules::R12, "あいうえおかきくけこさ_" + h},
      {"aあいうえおかきくけこさ", BlockNameRules::R12, "Aあいうえおかきくけこ_" + h},  // no half of a character
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.readable);
    const std::string written = WrittenBlockName(c.readable, h, c.rules);
    EXPECT_EQ(written, c.written);
    EXPECT_TRUE(KeepsBlockNameRules(written, c.rules));
  }
  EXPECT_FALSE(KeepsBlockNameRules("abc", BlockNameRules::R12));
  EXPECT_FALSE(KeepsBlockNameRules(std::string(32, 'A'), BlockNameRules::R12));
  EXPECT_TRUE(KeepsBlockNameRules(std::string(31, 'A'), BlockNameRules::R12));
  EXPECT_FALSE(KeepsBlockNameRules(std::string(256, 'a'), BlockNameRules::Modern));
  EXPECT_EQ(ContentHash("a"), ContentHash("a"));
  EXPECT_NE(ContentHash("a"), ContentHash("b"));
  EXPECT_EQ(ContentHash("").size(), 8u);
}

// A drawing of placements under one readable name, each drawing one text on a layer.
cad::Drawing PlacementsOf(const std::vector<std::tuple<std::string, std::string, std::string>>& figures) {
  cad::Drawing drawing;
  for (const auto& [block, layer, text] : figures) {
    const std::size_t first = drawing.entities().size();
    drawing.Add({drawing.LayerIndex(layer), cad::Text{{0, 0}, {0, 0}, 2.5, 0, cad::TextAlign::Left, text}});
    drawing.AddPlacement(block, {0, 0}, 0, first);
  }
  return drawing;
}

// Names that the readable part alone would let collide: the texts a name's clean-up merges, the
// layer choice, letters that differ in case only. Each different content gets its own name,
// the same content always the same one, under both rules.
TEST(BlockNaming, DifferentContentNeverSharesANameAndTheSameContentAlwaysDoes) {
  const std::vector<std::tuple<std::string, std::string, std::string>> figures = {
      {"通芯記号_X_01", "A", "X 01"}, {"通芯記号_X_01", "A", "X_01"}, {"A／B", "A", "A/B"},
      {"A／B", "A", "A／B"},          {"FIX窓_W600_D180", "0", "x"},  {"FIX窓_W600_D180", "壁", "x"},
      {"fix窓_W600_D180", "0", "y"},  {"FIX窓_W600_D180", "0", "x"},  {"fix窓_W600_D180", "0", "x"},
  };
  const cad::Drawing drawing = PlacementsOf(figures);
  for (const BlockNameRules rules : {BlockNameRules::Modern, BlockNameRules::R12}) {
    const FigureBlocks plan = PlanFigureBlocks(drawing, cad::EntityLinetypeScales(drawing), rules);
    std::set<std::string> upperNames;
    for (const FigureBlock& block : plan.blocks) {
      upperNames.insert(AsciiUpper(block.name));
      EXPECT_TRUE(KeepsBlockNameRules(block.name, rules)) << block.name;
    }
    // Seven contents: the last two are the fifth's content again and share its block, the last
    // under a readable name that differs in case only, which the CAD takes for the same name.
    EXPECT_EQ(plan.blocks.size(), 7u);
    EXPECT_EQ(upperNames.size(), plan.blocks.size());
    EXPECT_EQ(plan.blockOfPlacement[7], plan.blockOfPlacement[4]);
    EXPECT_EQ(plan.blockOfPlacement[8], plan.blockOfPlacement[4]);
    // Drawn again, the same names.
    const cad::Drawing again = PlacementsOf(figures);
    const FigureBlocks replan = PlanFigureBlocks(again, cad::EntityLinetypeScales(again), rules);
    for (std::size_t b = 0; b < plan.blocks.size(); ++b) EXPECT_EQ(replan.blocks[b].name, plan.blocks[b].name);
  }
}

// Every figure under each layer choice: the names differ where the content does, whatever the
// readable part says, and a figure drawn again elsewhere and turned keeps its name.
TEST(BlockNaming, EveryFigureIsNamedByItsContent) {
  for (const FigureRef& figure : AllFigures()) {
    SCOPED_TRACE(figure.figure().slug);
    for (const BlockNameRules rules : {BlockNameRules::Modern, BlockNameRules::R12}) {
      std::vector<std::string> names;
      std::vector<std::vector<std::string>> layers;
      for (const char* choice : {"0", "1"}) {
        const cad::Drawing drawn = Drawn(figure, choice, {0, 0});
        const cad::Drawing moved = Drawn(figure, choice, {1234.5, -678.25});
        const std::string name = PlanFigureBlocks(drawn, cad::EntityLinetypeScales(drawn), rules).blocks.at(0).name;
        EXPECT_EQ(PlanFigureBlocks(moved, cad::EntityLinetypeScales(moved), rules).blocks.at(0).name, name);
        EXPECT_TRUE(KeepsBlockNameRules(name, rules)) << name;
        names.push_back(name);
        layers.push_back(EntityLayers(drawn));
      }
      EXPECT_EQ(names[0] == names[1], layers[0] == layers[1]) << names[0];
    }
  }
}

}  // namespace
}  // namespace kobaru
