// Figures placed on a plan from another CAD and saved over it: each goes in as Kobaru's own files
// hold it — its block defined once at the end of the blocks section (with its record in the block
// table), an INSERT with its attributes among the entities — and every object of the file stays
// as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>

#include "cad/drawing_history.h"
#include "dialogs/dialog_spec.h"
#include "export/dxf_objects.h"
#include "export/dxf_reader.h"
#include "export/dxf_writer.h"
#include "export/ezdxf_audit.h"
#include "export/figure_drawing.h"
#include "figures/registry.h"

namespace kobaru {
namespace {

using test::ForeignPlan;
using test::Objects;
using test::ObjectsOf;

using Pairs = std::vector<std::pair<int, std::string>>;

const std::vector<std::pair<std::string, std::string>> kTags = {{"MARK", "AW-1"}, {"ROOM", "居間"}};

// A FIX window drawn on its own drawing (with the program's layers), base point `at`, with tags.
cad::Drawing FixWindow(const cad::Point& at) {
  const FigureRef figure = *FindFigure("fix-window-plan");
  cad::FigureDrawing drawn = cad::DrawFigureOnNewDrawing(
      *figure.dialog, figure.index, DefaultFieldTexts(*figure.dialog), at, true, UserNumericSeparators(), kTags);
  EXPECT_FALSE(drawn.outcome.refusal);
  EXPECT_EQ(drawn.drawing.placements().size(), 1u);
  return std::move(drawn.drawing);
}

// The figure added to the plan as the sheet places it: its entities on the layers of the same
// names (made with their colours and linetypes where the plan lacks them), and its placement.
void Place(cad::Drawing& plan, const cad::Drawing& figure) {
  const std::size_t first = plan.entities().size();
  for (const cad::Linetype& linetype : figure.linetypes()) {
    if (plan.FindLinetype(linetype.name) == nullptr) plan.AddLinetype(linetype);
  }
  for (const cad::Entity& entity : figure.entities()) {
    const cad::Layer& from = figure.LayerOf(entity);
    const bool known = plan.FindLayer(from.name) != nullptr;
    const std::size_t layer = plan.LayerIndex(from.name);
    if (!known) plan.layer(layer).color = from.color, plan.layer(layer).linetype = from.linetype;
    plan.Add(cad::Entity{layer, entity.shape, 0});
  }
  std::vector<cad::Placement> placements = plan.placements();
  for (cad::Placement placement : figure.placements()) {
    placement.firstEntity += first;
    placements.push_back(std::move(placement));
  }
  plan.SetPlacements(std::move(placements));
}

unsigned long long HandleValue(const std::string& handle) { return std::stoull(handle, nullptr, 16); }

// The objects a save added (handles the file did not hold), in the order of their handles, each
// without its handle and owner: what another writer writing the same things gives alike.
std::vector<Pairs> AddedInOrder(const Objects& before, const Objects& after) {
  std::vector<std::pair<unsigned long long, Pairs>> added;
  for (const auto& [handle, pairs] : after) {
    if (before.count(handle) != 0 || handle.front() == '#') continue;
    Pairs unowned;
    for (const auto& pair : pairs) {
      if (pair.first != 5 && pair.first != 330) unowned.push_back(pair);
    }
    added.emplace_back(HandleValue(handle), std::move(unowned));
  }
  std::sort(added.begin(), added.end());
  std::vector<Pairs> objects;
  for (auto& entry : added) objects.push_back(std::move(entry.second));
  return objects;
}

// The objects of a section of Kobaru's own file of one figure, with handles from `from` on (its
// spaces' blocks and fixed records are below), without handles and owners.
std::vector<Pairs> OwnFileObjects(const std::string& text, const std::string& section, unsigned long long from) {
  Objects objects;
  for (const auto& [handle, pairs] : ObjectsOf(text, section)) {
    if (handle.front() != '#' && HandleValue(handle) >= from) objects[handle] = pairs;
  }
  return AddedInOrder({}, objects);
}

bool Holds(const Pairs& pairs, int code, const std::string& value) {
  return std::find(pairs.begin(), pairs.end(), std::pair<int, std::string>{code, value}) != pairs.end();
}

std::string HandleSeed(const std::string& text) {
  const auto tags = test::ReadDxfTags(text);
  for (std::size_t i = 0; i + 1 < tags.size(); ++i) {
    if (tags[i].value == "$HANDSEED") return tags[i + 1].value;
  }
  return {};
}

TEST(KeptDxfFigures, AFigureDrawnOnAForeignPlanIsSavedAsItsBlock) {
  const std::string original = ForeignPlan();
  DxfReadResult read = ReadDxf(original);
  ASSERT_TRUE(read.drawing) << read.error;
  const cad::Drawing window = FixWindow({1500, 0});
  Place(*read.drawing, window);
  const std::string saved = DxfText(*read.drawing, DxfVersion::R2018);

  // Every object of the file as it was.
  for (const std::string section : {"ENTITIES", "BLOCKS", "OBJECTS", "TABLES"}) {
    const Objects before = ObjectsOf(original, section), after = ObjectsOf(saved, section);
    for (const auto& [handle, pairs] : before) {
      if (pairs.front().second == "TABLE") continue;  // its count of records, below
      ASSERT_EQ(after.count(handle), 1u) << section << " " << handle;
      EXPECT_EQ(after.at(handle), pairs) << section << " " << handle;
    }
  }
  // The INSERT with its attributes and the block's definition are what Kobaru's own file of the
  // figure holds, group for group but for handles and owners.
  const std::string own = DxfText(window, DxfVersion::R2018, true);
  const unsigned long long firstFree = 0x1D;  // the own writer's first handle after its fixed objects
  EXPECT_EQ(AddedInOrder(ObjectsOf(original, "ENTITIES"), ObjectsOf(saved, "ENTITIES")),
            OwnFileObjects(own, "ENTITIES", firstFree));
  EXPECT_EQ(AddedInOrder(ObjectsOf(original, "BLOCKS"), ObjectsOf(saved, "BLOCKS")),
            OwnFileObjects(own, "BLOCKS", firstFree));
  // The tables: the block's record and the KOBARU application its XDATA stands under, added, with
  // the counts of their tables raised (the figure's layers, linetypes and text style likewise).
  const std::vector<Pairs> records = AddedInOrder(ObjectsOf(original, "TABLES"), ObjectsOf(saved, "TABLES"));
  const std::string blockName = window.placements().front().block;
  const auto record =
      std::find_if(records.begin(), records.end(), [](const Pairs& p) { return p.front().second == "BLOCK_RECORD"; });
  ASSERT_NE(record, records.end());
  EXPECT_EQ((*record)[3].first, 2);
  EXPECT_EQ((*record)[3].second.rfind(blockName, 0), 0u) << (*record)[3].second;
  EXPECT_EQ(std::count_if(records.begin(), records.end(),
                          [](const Pairs& p) { return p.front().second == "APPID" && Holds(p, 2, "KOBARU"); }),
            1);
  for (const auto& [handle, head] : ObjectsOf(saved, "TABLES")) {
    if (head.front().second != "TABLE") continue;
    const std::string table = head[1].second;
    const Pairs& was = ObjectsOf(original, "TABLES").at(handle);
    long counted = 0;
    for (const auto& [h, pairs] : ObjectsOf(saved, "TABLES")) {
      if (pairs.front().second == table) ++counted;
    }
    const auto count = std::find_if(head.begin(), head.end(), [](const auto& p) { return p.first == 70; });
    EXPECT_EQ(count->second, std::to_string(counted)) << table << " (was " << was[5].second << ")";
  }
  // Each added object has a handle of its own from the file's next free one on; the header's next
  // free handle follows the last.
  const unsigned long long seed = HandleValue(HandleSeed(original)), newSeed = HandleValue(HandleSeed(saved));
  std::set<unsigned long long> handles;
  std::size_t added = 0;
  for (const std::string section : {"ENTITIES", "BLOCKS", "TABLES"}) {
    for (const auto& [handle, pairs] : ObjectsOf(saved, section)) {
      if (handle.front() == '#' || ObjectsOf(original, section).count(handle) != 0) continue;
      ++added;
      handles.insert(HandleValue(handle));
    }
  }
  EXPECT_EQ(handles.size(), added);
  EXPECT_EQ(*handles.begin(), seed);
  EXPECT_EQ(newSeed, *handles.rbegin() + 1);

  // Opened again: the figure is a figure, and the file saves as itself.
  const DxfReadResult again = ReadDxf(saved);
  ASSERT_TRUE(again.drawing) << again.error;
  EXPECT_TRUE(again.keptWhole);
  const auto& placements = again.drawing->placements();
  EXPECT_EQ(std::count_if(placements.begin(), placements.end(),
                          [&](const cad::Placement& p) {
                            return p.block.rfind(blockName, 0) == 0 && p.base == cad::Point{1500, 0} &&
                                   p.attributes == window.placements().front().attributes;
                          }),
            1);
  EXPECT_EQ(DxfText(*again.drawing, DxfVersion::R2018), saved);

  if (const auto python = test::PythonWithEzdxf()) {
    const std::string path = test::TemporaryPath("plan-with-window.dxf");
    std::ofstream(path, std::ios::binary) << saved;
    const std::string audit = test::EzdxfAudit(*python, {path});
    EXPECT_EQ(audit.rfind("OK ", 0), 0u) << audit;
    std::remove(path.c_str());
  }
}

// A figure of the file moved: its INSERT goes anew under the file's own block, defined once.
TEST(KeptDxfFigures, AMovedFigureOfTheFileKeepsItsBlock) {
  const std::string original = ForeignPlan();
  DxfReadResult read = ReadDxf(original);
  ASSERT_TRUE(read.drawing) << read.error;
  cad::Drawing& plan = *read.drawing;
  const auto door = std::find_if(plan.placements().begin(), plan.placements().end(),
                                 [](const cad::Placement& p) { return p.block == "DOOR-800"; });
  ASSERT_NE(door, plan.placements().end());
  cad::Placement moved = *door;
  std::vector<std::size_t> erase;
  std::vector<cad::Entity> add;
  for (std::size_t i = door->firstEntity; i < door->firstEntity + door->entityCount; ++i) {
    erase.push_back(i);
    cad::Shape shape = plan.entities()[i].shape;
    if (auto* line = std::get_if<cad::Line>(&shape)) line->start.x += 100, line->end.x += 100;
    if (auto* arc = std::get_if<cad::Arc>(&shape)) arc->center.x += 100;
    if (auto* text = std::get_if<cad::Text>(&shape)) text->point.x += 100, text->second.x += 100;
    add.push_back({plan.entities()[i].layer, shape, 0});
  }
  moved.base.x += 100;
  moved.firstEntity = 0;
  cad::DrawingHistory history(plan);
  ASSERT_TRUE(history.Change(erase, add, {moved}, "移動"));
  const std::string saved = DxfText(plan, DxfVersion::R2018);

  EXPECT_EQ(ObjectsOf(saved, "BLOCKS"), ObjectsOf(original, "BLOCKS"));
  const Objects before = ObjectsOf(original, "ENTITIES"), after = ObjectsOf(saved, "ENTITIES");
  std::vector<Pairs> inserts;
  for (const auto& [handle, pairs] : before) {
    if (pairs.front().second == "INSERT") {
      EXPECT_EQ(after.count(handle), 0u) << "the INSERT moved away stays: " << handle;
    }
  }
  for (const auto& [handle, pairs] : after) {
    if (pairs.front().second == "INSERT") inserts.push_back(pairs);
  }
  ASSERT_EQ(inserts.size(), 1u);
  EXPECT_TRUE(Holds(inserts.front(), 2, "DOOR-800"));
  EXPECT_TRUE(Holds(inserts.front(), 10, "1100"));
  const DxfReadResult again = ReadDxf(saved);
  ASSERT_TRUE(again.drawing) << again.error;
  EXPECT_EQ(DxfText(*again.drawing, DxfVersion::R2018), saved);
}

// An R12 plan: the block's definition and INSERT are the text Kobaru's own R12 file of the figure
// holds; a plan without a blocks section takes the figure as loose entities, as before.
TEST(KeptDxfFigures, AnR12PlanTakesTheFigureAsItsOwnFileWouldHoldIt) {
  const std::string head =
      "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  9\n$CLAYER\n  8\n0\n  0\nENDSEC\n"
      "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n 70\n1\n  0\nLAYER\n  2\n0\n 70\n0\n 62\n7\n  6\nCONTINUOUS\n"
      "  0\nENDTAB\n  0\nTABLE\n  2\nAPPID\n 70\n1\n  0\nAPPID\n  2\nACAD\n 70\n0\n  0\nENDTAB\n  0\nENDSEC\n";
  const std::string blocks = "  0\nSECTION\n  2\nBLOCKS\n  0\nENDSEC\n";
  // A polyline makes it another CAD's file, kept whole.
  const std::string entities =
      "  0\nSECTION\n  2\nENTITIES\n  0\nPOLYLINE\n  8\n0\n 66\n1\n 70\n1\n  0\nVERTEX\n  8\n0\n 10\n0\n 20\n0\n"
      "  0\nVERTEX\n  8\n0\n 10\n10\n 20\n0\n  0\nSEQEND\n  8\n0\n"
      "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n5\n 21\n5\n  0\nENDSEC\n  0\nEOF\n";
  const cad::Drawing window = FixWindow({1500, 0});
  const std::string own = DxfText(window, DxfVersion::R12, true);
  const auto body = [&](const std::string& section) {
    const std::size_t start = own.find("  2\n" + section + "\n") + section.size() + 5;
    return own.substr(start, own.find("  0\nENDSEC\n", start) - start);
  };
  for (const bool withBlocks : {true, false}) {
    SCOPED_TRACE(withBlocks ? "with a blocks section" : "without");
    const std::string original = head + (withBlocks ? blocks : "") + entities;
    DxfReadResult read = ReadDxf(original);
    ASSERT_TRUE(read.drawing) << read.error;
    ASSERT_TRUE(read.drawing->kept());
    Place(*read.drawing, window);
    const std::string saved = DxfText(*read.drawing, DxfVersion::R12);
    const std::size_t entitiesEnd = saved.rfind("  0\nENDSEC\n");
    const std::size_t lineEnd = saved.find(" 21\n5\n") + 6;
    if (withBlocks) {
      const std::size_t blocksAt = saved.find("  2\nBLOCKS\n") + 11;
      EXPECT_EQ(saved.substr(blocksAt, saved.find("  0\nENDSEC\n", blocksAt) - blocksAt), body("BLOCKS"));
      EXPECT_EQ(saved.substr(lineEnd, entitiesEnd - lineEnd), body("ENTITIES"));
      EXPECT_NE(saved.find("  0\nAPPID\n  2\nKOBARU\n 70\n0\n  0\nENDTAB\n"), std::string::npos);
      const DxfReadResult again = ReadDxf(saved);
      ASSERT_TRUE(again.drawing) << again.error;
      EXPECT_EQ(again.drawing->placements().size(), 1u);
      EXPECT_EQ(DxfText(*again.drawing, DxfVersion::R12), saved);
    } else {
      EXPECT_EQ(saved.find("INSERT"), std::string::npos);
      EXPECT_EQ(saved.find("KOBARU\n 70"), std::string::npos);
      EXPECT_NE(saved.substr(lineEnd, entitiesEnd - lineEnd).find("  0\nLINE\n"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace kobaru
