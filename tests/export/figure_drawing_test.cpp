// Every figure, with its default texts and each of its option variants, drawn on the embedded
// CAD: what the DRAW leaves behind, where the figure goes, its layers, and its DXF and SVG.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>

#include "cad/cad_geometry.h"
#include "cad/figure_run.h"
#include "cad/shape_match.h"
#include "core/layers.h"
#include "export/dxf_read.h"
#include "export/dxf_writer.h"
#include "export/ezdxf_audit.h"
#include "export/layer_script.h"
#include "export/script_checks.h"
#include "export/svg_writer.h"
#include "platform/atomic_file.h"
#include "platform/program_location.h"

namespace kobaru::cad {
namespace {

using kobaru::AllFigures;
using test::Describe;
using test::OptionVariants;
using test::RunFigure;
using test::Sets;

const Point kBase{1234.5, -678};

struct Variant {
  FigureRef figure;
  Sets sets;
};

// Every built figure with its defaults, each option on its own, and the designated layers.
std::vector<Variant> AllVariants() {
  std::vector<Variant> variants;
  for (const FigureRef& figure : AllFigures()) {
    for (Sets sets : OptionVariants(*figure.dialog)) variants.push_back({figure, sets});
    variants.push_back({figure, {{LayerChoiceControl(*figure.dialog), "1"}}});
  }
  return variants;
}

// The names of the words the figures send where a point is asked, relying on their rejection.
bool IsCommandWord(const std::string& input) {
  static const std::set<std::string> words = {"LINE", "ARC", "CIRCLE", "TEXT"};
  return words.count(input) > 0;
}

Shape Moved(Shape shape, double dx, double dy) {
  auto move = [&](Point& p) { p = {p.x + dx, p.y + dy}; };
  std::visit(
      [&](auto& s) {
        using S = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<S, Line>) move(s.start), move(s.end);
        if constexpr (std::is_same_v<S, Arc> || std::is_same_v<S, Circle>) move(s.center);
        if constexpr (std::is_same_v<S, Text>) move(s.point), move(s.second);
      },
      shape);
  return shape;
}

// The shape turned a quarter turn counter-clockwise about a point.
Shape Turned(Shape shape, Point about) {
  auto turn = [&](Point& p) { p = {about.x - (p.y - about.y), about.y + (p.x - about.x)}; };
  std::visit(
      [&](auto& s) {
        using S = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<S, Line>) turn(s.start), turn(s.end);
        if constexpr (std::is_same_v<S, Arc>) {
          turn(s.center);
          s.startAngle = NormalizedDegrees(s.startAngle + 90);
          s.endAngle = NormalizedDegrees(s.endAngle + 90);
        }
        if constexpr (std::is_same_v<S, Circle>) turn(s.center);
        if constexpr (std::is_same_v<S, Text>) {
          turn(s.point), turn(s.second);
          s.rotation = NormalizedDegrees(s.rotation + 90);
        }
      },
      shape);
  return shape;
}

TEST(FigureDrawing, EveryDrawLeavesTheCadIdleInTheWorldSystemWithTheSevenSnaps) {
  for (const Variant& v : AllVariants()) {
    SCOPED_TRACE(v.figure.figure().slug + " " + Describe(v.sets));
    test::FigureRun run = RunFigure(v.figure, v.sets, kBase);
    ASSERT_TRUE(run.outcome.drawn);
    EXPECT_TRUE(run.link->commandLine().Idle()) << run.link->commandLine().Prompt();
    EXPECT_TRUE(run.drawing->ucs().IsWorld());
    EXPECT_EQ(run.drawing->snaps(), StandardSnaps());
    EXPECT_FALSE(run.drawing->entities().empty());
    // The only inputs the command line turns away are command words at a repeated LINE's
    // first point, as the figures intend; nothing else is refused.
    for (const Note& note : run.drawing->notes()) {
      EXPECT_TRUE(IsCommandWord(note.input) && note.commandAtPointPrompt) << test::NotesOf(*run.drawing);
    }
  }
}

TEST(FigureDrawing, TheFigureHangsOffThePickedPoint) {
  for (const Variant& v : AllVariants()) {
    SCOPED_TRACE(v.figure.figure().slug + " " + Describe(v.sets));
    test::FigureRun atOrigin = RunFigure(v.figure, v.sets, {0, 0});
    test::FigureRun moved = RunFigure(v.figure, v.sets, kBase);
    std::vector<Shape> expected;
    for (const Entity& e : atOrigin.drawing->entities()) expected.push_back(Moved(e.shape, kBase.x, kBase.y));
    EXPECT_TRUE(test::SameShapes(test::ShapesOf(*moved.drawing), expected));
  }
}

TEST(FigureDrawing, TheAngleTurnsTheWholeFigureAboutThePickedPoint) {
  std::size_t turned = 0;
  for (const FigureRef& figure : AllFigures()) {
    const std::string angle = AngleControl(*figure.dialog);
    if (angle.empty()) continue;
    SCOPED_TRACE(figure.figure().slug);
    test::FigureRun straight = RunFigure(figure, {{angle, "0"}}, kBase);
    test::FigureRun quarter = RunFigure(figure, {{angle, "90"}}, kBase);
    std::vector<Shape> expected;
    for (const Entity& e : straight.drawing->entities()) expected.push_back(Turned(e.shape, kBase));
    EXPECT_TRUE(test::SameShapes(test::ShapesOf(*quarter.drawing), expected));
    EXPECT_TRUE(quarter.drawing->ucs().IsWorld());
    ++turned;
  }
  EXPECT_GT(turned, 0u);
}

TEST(FigureDrawing, LayerChoicePutsEveryEntityOnTheZeroLayerOrOnTheDesignatedLayers) {
  std::set<std::string> designated;
  for (LayerKey key : AllLayerKeys()) designated.insert(CadLayerName(LayerText(key)));
  for (const FigureRef& figure : AllFigures()) {
    SCOPED_TRACE(figure.figure().slug);
    test::FigureRun zero = RunFigure(figure, {{LayerChoiceControl(*figure.dialog), "0"}}, kBase);
    for (const Entity& e : zero.drawing->entities()) EXPECT_EQ(zero.drawing->LayerOf(e).name, "0");
    test::FigureRun layered = RunFigure(figure, {{LayerChoiceControl(*figure.dialog), "1"}}, kBase);
    std::set<std::string> used;
    for (const Entity& e : layered.drawing->entities()) used.insert(layered.drawing->LayerOf(e).name);
    for (const std::string& name : used) {
      EXPECT_TRUE(designated.count(name) && name != "0") << name;
      // The layer script gave it its colour and linetype.
      const Layer* layer = layered.drawing->FindLayer(name);
      ASSERT_NE(layer, nullptr);
      EXPECT_NE(layered.drawing->FindLinetype(layer->linetype), nullptr) << name;
    }
    EXPECT_EQ(layered.drawing->CurrentLayerName(), layered.drawing->LayerOf(layered.drawing->entities().back()).name);
  }
}

TEST(FigureDrawing, DxfAndSvgCarryExactlyTheFiguresEntitiesAndLayers) {
  for (const Variant& v : AllVariants()) {
    SCOPED_TRACE(v.figure.figure().slug + " " + Describe(v.sets));
    test::FigureRun run = RunFigure(v.figure, v.sets, kBase);
    const Drawing& d = *run.drawing;
    for (DxfVersion version : {DxfVersion::R2018, DxfVersion::R12}) {
      const kobaru::test::DxfContent content = kobaru::test::ReadDxf(DxfText(d, version), version == DxfVersion::R12);
      std::vector<Shape> shapes;
      for (std::size_t i = 0; i < content.entities.size(); ++i) {
        shapes.push_back(content.entities[i].shape);
        if (i < d.entities().size()) {
          EXPECT_EQ(content.entities[i].layer, d.LayerOf(d.entities()[i]).name);
        }
      }
      EXPECT_TRUE(test::SameShapes(shapes, test::ShapesOf(d)));
      // Only the layers the figure draws on, and layer 0, of the fourteen the drawing holds.
      std::set<std::string> inUse = {"0"}, written;
      for (const Entity& e : d.entities()) inUse.insert(d.LayerOf(e).name);
      for (const auto& layer : content.layers) written.insert(layer.name);
      EXPECT_EQ(written, inUse);
    }
    const std::string svg = SvgText(d);
    std::set<std::size_t> used;
    for (const Entity& e : d.entities()) used.insert(e.layer);
    std::size_t groups = 0;
    for (std::size_t at = svg.find("<g id=\"layer"); at != std::string::npos; at = svg.find("<g id=\"layer", at + 1))
      ++groups;
    EXPECT_EQ(groups, used.size());
  }
}

TEST(FigureDrawing, EzdxfReadsAndAuditsEveryFigureWithoutError) {
  auto python = kobaru::test::PythonWithEzdxf();
  if (!python) GTEST_SKIP() << "python3 with ezdxf is not installed";
  std::vector<std::string> files;
  std::vector<std::size_t> counts;
  std::string error;
  for (const FigureRef& figure : AllFigures()) {
    test::FigureRun run = RunFigure(figure, {{LayerChoiceControl(*figure.dialog), "1"}}, kBase);
    for (DxfVersion version : {DxfVersion::R2018, DxfVersion::R12}) {
      files.push_back(
          kobaru::test::TemporaryPath(figure.figure().slug + (version == DxfVersion::R12 ? "-r12" : "") + ".dxf"));
      counts.push_back(run.drawing->entities().size());
      ASSERT_TRUE(platform::WriteFileAtomically(files.back(), DxfText(*run.drawing, version), error)) << error;
    }
  }
  const std::string report = kobaru::test::EzdxfAudit(*python, files);
  for (std::size_t i = 0; i < files.size(); ++i) {
    EXPECT_NE(report.find("OK " + files[i] + " " + std::to_string(counts[i]) + " "), std::string::npos) << report;
    std::remove(files[i].c_str());
  }
}

TEST(FigureDrawing, AnEscapeAtTheBasePointDropsTheRestOfTheDraw) {
  const FigureRef figure = AllFigures().front();
  Drawing drawing;
  EmbeddedCadLink link(drawing, [] { return std::optional<Point>(); });
  DrawOutcome outcome = RunDraw(*figure.dialog, figure.index, DefaultFieldTexts(*figure.dialog), link);
  EXPECT_TRUE(outcome.drawn);
  EXPECT_TRUE(link.cancelled());
  EXPECT_TRUE(drawing.entities().empty());
  EXPECT_TRUE(link.commandLine().Idle());
  EXPECT_TRUE(drawing.ucs().IsWorld());
  EXPECT_EQ(drawing.snaps(), StandardSnaps());
  // The next DRAW draws again.
  link.SetBasePointProvider(FixedPoint({0, 0}));
  RunDraw(*figure.dialog, figure.index, DefaultFieldTexts(*figure.dialog), link);
  EXPECT_FALSE(link.cancelled());
  EXPECT_FALSE(drawing.entities().empty());
}

TEST(LayerScript, CreatesTheFourteenLayersWithTheirLinetypesAndLeavesZeroCurrent) {
  Drawing drawing;
  ASSERT_TRUE(LoadLayerScript(drawing)) << test::NotesOf(drawing);
  EXPECT_TRUE(drawing.notes().empty()) << test::NotesOf(drawing);
  ASSERT_EQ(drawing.layers().size(), kLayerCount);
  for (LayerKey key : AllLayerKeys()) {
    const std::string name = CadLayerName(LayerText(key));
    const Layer* layer = drawing.FindLayer(name);
    ASSERT_NE(layer, nullptr) << name;
    EXPECT_EQ(layer->name, name);
    const std::string expected = key == LayerKey::LayerSwingChain      ? "DASHDOT"
                                 : key == LayerKey::LayerFittingDotted ? "DOT"
                                                                       : "CONTINUOUS";
    EXPECT_EQ(layer->linetype, expected) << name;
    EXPECT_GE(layer->color, 1);
    EXPECT_LE(layer->color, 255);
  }
  EXPECT_EQ(drawing.CurrentLayerName(), "0");
  // Run again on the same drawing, as the main window may: the same layers, no complaint.
  EmbeddedCadLink link(drawing, FixedPoint({}));
  link.RunScript(platform::LayerScriptFile());
  EXPECT_EQ(drawing.layers().size(), kLayerCount);
  EXPECT_TRUE(drawing.notes().empty()) << test::NotesOf(drawing);
  EXPECT_TRUE(link.commandLine().Idle());
}

TEST(LayerScript, IsTheOneGeneratedFromTheLayerTableAndUsesOnlyLayerCommands) {
  std::ifstream file(platform::LayerScriptFile(), std::ios::binary);
  ASSERT_TRUE(file.good());
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // Regenerate with: build/gen_layer_script > resources/Kobaru.scr
  EXPECT_TRUE(bytes == LayerScriptText()) << "resources/Kobaru.scr is not what the layer table makes";
  const std::string lines = ScriptFileText(bytes);
  std::set<std::string> commands;
  for (const std::string& input : kobaru::test::ScriptInputs(lines)) {
    if (input.rfind("_.", 0) == 0) commands.insert(input);
  }
  EXPECT_EQ(commands, (std::set<std::string>{"_.SETVAR", "_.-LAYER", "_.-LINETYPE"}));
  EXPECT_EQ(kobaru::test::ScriptTraps(lines, ScrDialect::AutoCad), std::vector<std::string>{});
}

TEST(EmbeddedCadLink, RunScriptOfAMissingFileIsNoted) {
  Drawing drawing;
  EmbeddedCadLink link(drawing, FixedPoint({}));
  link.RunScript("/nonexistent/kobaru.scr");
  ASSERT_EQ(drawing.notes().size(), 1u);
  EXPECT_EQ(drawing.notes()[0].input, "/nonexistent/kobaru.scr");
}

TEST(EmbeddedCadLink, WrittenScriptRunsWithTheEmptyPath) {
  Drawing drawing;
  EmbeddedCadLink link(drawing, FixedPoint({10, 20}));
  link.GetBasePoint("");
  link.WriteScript("", "TEXT J M @0,-200 150 0 X 01\r");
  link.RunScript("");
  link.SendCommandWait("CIRCLE @ 200 ");
  EXPECT_TRUE(
      test::SameShapes(test::ShapesOf(drawing),
                       {Text{{10, -180}, {10, -180}, 150, 0, TextAlign::Middle, "X 01"}, Circle{{10, -180}, 200}}));
}

}  // namespace
}  // namespace kobaru::cad

namespace kobaru::cad {
namespace {

TEST(FigurePlacement, EveryDrawOnANewDrawingIsOnePlacementOwningAllItsEntities) {
  struct Case {
    const char* slug;
    test::Sets sets;
    std::string block;
    double rotation;
  };
  const Case cases[] = {
      {"fix-window-plan", {}, "FIX窓_W600_D180", 0},
      {"fix-window-plan", {{"Text1", "1,800"}, {"Text3", "30"}}, "FIX窓_W1，800_D180", 30},
      {"fix-window-detail", {}, "", 0},
      {"grid-marker", {}, "通芯記号_50_4_0_-1", 0},  // the label is an attribute
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slug);
    const FigureRef figure = *FindFigure(c.slug);
    FieldTexts fields = DefaultFieldTexts(*figure.dialog);
    for (const auto& [control, text] : c.sets) fields.Set(control, text);
    const FigureDrawing result = DrawFigureOnNewDrawing(*figure.dialog, figure.index, fields, kBase);
    ASSERT_EQ(result.drawing.placements().size(), 1u);
    const Placement& placement = result.drawing.placements()[0];
    if (!c.block.empty()) {
      EXPECT_EQ(placement.block, c.block);
    }
    EXPECT_EQ(placement.block, FigureBlockName(*figure.dialog, figure.index, fields));
    EXPECT_EQ(placement.base, kBase);
    EXPECT_EQ(placement.rotation, c.rotation);
    EXPECT_EQ(placement.firstEntity, 0u);
    EXPECT_EQ(placement.entityCount, result.drawing.entities().size());
  }
}

TEST(FigurePlacement, BlockNamesDifferWhereTheFiguresDo) {
  std::set<std::string> names;
  for (const FigureRef& figure : AllFigures()) {
    names.insert(FigureBlockName(*figure.dialog, figure.index, DefaultFieldTexts(*figure.dialog)));
  }
  EXPECT_EQ(names.size(), AllFigures().size());
}

TEST(FigurePlacement, ARefusedDrawRecordsNoPlacement) {
  const FigureRef figure = *FindFigure("fix-window-plan");
  FieldTexts fields = DefaultFieldTexts(*figure.dialog);
  fields.Set("Text1", "1E400");
  EXPECT_TRUE(DrawFigureOnNewDrawing(*figure.dialog, figure.index, fields).drawing.placements().empty());
}

}  // namespace
}  // namespace kobaru::cad
