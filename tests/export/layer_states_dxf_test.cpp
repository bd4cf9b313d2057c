// The layers' states saved in a DXF and read back: off as a negative colour (group 62), frozen
// and locked as flags 1 and 4 (group 70) of the LAYER record, the current layer as $CLAYER; in
// Kobaru's own files (R2018 and R12) and in a plan kept from another CAD, whose other flag bits
// and groups stay as they were.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <tuple>

#include "export/dxf_read.h"
#include "export/dxf_reader.h"
#include "export/dxf_writer.h"

namespace kobaru {
namespace {

using States = std::tuple<std::string, int, bool, bool, bool>;  // name, colour, off, frozen, locked

std::vector<States> StatesOf(const cad::Drawing& drawing) {
  std::vector<States> states;
  for (const cad::Layer& layer : drawing.layers()) {
    states.emplace_back(layer.name, layer.color, layer.off, layer.frozen, layer.locked);
  }
  return states;
}

// A LAYER record's name, flags (70) and colour (62) as the file writes them.
std::vector<std::tuple<std::string, std::string, std::string>> LayerRecords(const std::string& text) {
  std::vector<std::tuple<std::string, std::string, std::string>> records;
  const std::vector<test::DxfTag> tags = test::ReadDxfTags(text);
  for (std::size_t i = 0; i < tags.size(); ++i) {
    if (tags[i].code != 0 || tags[i].value != "LAYER") continue;
    std::string name, flags, color;
    for (std::size_t k = i + 1; k < tags.size() && tags[k].code != 0; ++k) {
      if (tags[k].code == 2) name = tags[k].value;
      if (tags[k].code == 70) flags = tags[k].value;
      if (tags[k].code == 62) color = tags[k].value;
    }
    records.emplace_back(name, flags, color);
  }
  return records;
}

cad::Drawing StatedDrawing() {
  cad::Drawing drawing;
  const std::size_t wall = drawing.LayerIndex("WALL");
  const std::size_t glass = drawing.LayerIndex("GLASS");
  const std::size_t note = drawing.LayerIndex("NOTE");
  const std::size_t empty = drawing.LayerIndex("EMPTY");
  drawing.layer(wall).color = 1;
  drawing.layer(glass).color = 4;
  drawing.Add(cad::Entity{wall, cad::Line{{0, 0}, {1000, 0}}});
  drawing.Add(cad::Entity{glass, cad::Line{{0, 100}, {1000, 100}}});
  drawing.Add(cad::Entity{note, cad::Line{{0, 200}, {1000, 200}}});
  drawing.layer(wall).off = true;
  drawing.layer(glass).frozen = true;
  drawing.layer(glass).locked = true;
  drawing.layer(note).locked = true;
  // Nothing stands on it, but the user turned it off: it is saved so.
  drawing.layer(empty).off = true;
  drawing.SetCurrentLayer(note);
  return drawing;
}

// Loose, and with figures as blocks as the sheet saves them (its current layer kept).
TEST(LayerStatesDxf, KobarusFilesKeepEachLayersStatesAndTheCurrentLayer) {
  const cad::Drawing drawing = StatedDrawing();
  for (const auto& [version, blocks] : {std::pair{DxfVersion::R2018, false}, std::pair{DxfVersion::R2018, true},
                                        std::pair{DxfVersion::R12, false}, std::pair{DxfVersion::R12, true}}) {
    SCOPED_TRACE(std::string(version == DxfVersion::R2018 ? "R2018" : "R12") + (blocks ? " blocks" : ""));
    const std::string text = DxfText(drawing, version, blocks, BlocksCurrentLayer::Drawings);
    using Record = std::tuple<std::string, std::string, std::string>;
    EXPECT_EQ(
        LayerRecords(text),
        (std::vector<Record>{
            {"0", "0", "7"}, {"WALL", "0", "-1"}, {"GLASS", "5", "4"}, {"NOTE", "4", "7"}, {"EMPTY", "0", "-7"}}));
    const DxfReadResult read = ReadDxf(text);
    ASSERT_TRUE(read.drawing) << read.error;
    EXPECT_EQ(StatesOf(*read.drawing), StatesOf(drawing));
    EXPECT_EQ(read.drawing->CurrentLayerName(), "NOTE");
    // Saved again as it was read: the same file.
    EXPECT_EQ(DxfText(*read.drawing, version, blocks, BlocksCurrentLayer::Drawings), text);
  }
}

std::string ForeignPlan() {
  std::ifstream in(std::string(KOBARU_TESTS_DIR) + "/export/fixtures/foreign_plan.dxf", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LayerStatesDxf, AKeptPlanTakesTheStatesChangedAndKeepsTheRest) {
  const std::string original = ForeignPlan();
  DxfReadResult read = ReadDxf(original);
  ASSERT_TRUE(read.drawing) << read.error;
  cad::Drawing& drawing = *read.drawing;
  const std::size_t defpoints = drawing.LayerIndex("Defpoints");
  const std::size_t zero = drawing.LayerIndex("0");
  drawing.layer(defpoints).off = true;
  drawing.layer(defpoints).locked = true;
  drawing.layer(zero).frozen = true;
  const std::string saved = DxfText(drawing, read.version);
  // Only the two records' flags and colour differ, nothing else.
  std::vector<test::DxfTag> before = test::ReadDxfTags(original), after = test::ReadDxfTags(saved);
  ASSERT_EQ(before.size(), after.size());
  std::vector<std::tuple<int, std::string, std::string>> differences;
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(before[i].code, after[i].code) << i;
    if (before[i].value != after[i].value) differences.emplace_back(before[i].code, before[i].value, after[i].value);
  }
  EXPECT_EQ(differences,
            (std::vector<std::tuple<int, std::string, std::string>>{{70, "0", "1"}, {70, "0", "4"}, {62, "7", "-7"}}));
  const DxfReadResult again = ReadDxf(saved);
  ASSERT_TRUE(again.drawing) << again.error;
  EXPECT_EQ(StatesOf(*again.drawing), StatesOf(drawing));
  // Turned back, the plan is saved as it came.
  drawing.layer(defpoints).off = drawing.layer(defpoints).locked = drawing.layer(zero).frozen = false;
  EXPECT_EQ(DxfText(drawing, read.version), original);
}

}  // namespace
}  // namespace kobaru
