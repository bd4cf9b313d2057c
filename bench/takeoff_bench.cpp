// The take-off of a plan of N placed fittings (the goal: 10,000 within 0.5 s): the DXF read, every
// fitting found (by its attributes, or by its block's name where a CAD kept only the names), the
// distinct fittings counted and marked, the list written. The plan is made once: a few fittings
// drawn with their marks, heights and rooms, placed again and again on a grid. And the sheet's
// take-off table (the goal: 1,000 fittings within 0.2 s): the take-off of the drawing it holds and
// the texts of every row.
#include <benchmark/benchmark.h>

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <string>
#include <vector>

#include "export/dxf_reader.h"
#include "export/dxf_writer.h"
#include "export/figure_drawing.h"
#include "figures/registry.h"
#include "schedule/drawing_merge.h"
#include "schedule/drawing_takeoff.h"
#include "schedule/fitting_marks.h"
#include "schedule/takeoff.h"

namespace {

using namespace kobaru;

struct Sample {
  const char* slug;
  std::vector<std::pair<std::string, std::string>> sets;
  std::vector<std::pair<std::string, std::string>> tags;
};

// A plan of `count` fittings; without attributes where `names`.
cad::Drawing PlanDrawing(int count, bool names) {
  const std::vector<Sample> samples = {
      {"sliding-window-plan", {{"Text1", "1800"}}, {{"HEIGHT", "1100"}, {"ROOM", "居間"}}},
      {"sliding-window-plan", {{"Text1", "1690"}}, {{"HEIGHT", "1100"}, {"ROOM", "寝室"}}},
      {"fix-window-plan", {{"Text1", "600"}}, {{"MARK", "AW-9"}, {"HEIGHT", "900"}, {"ROOM", "浴室"}}},
      {"swing-door-plan", {{"Text4", "1"}}, {{"HEIGHT", "2000"}, {"ROOM", "玄関"}}},
      {"sliding-window-elevation", {{"Text1", "1800"}, {"Text2", "1100"}}, {{"ROOM", "食堂"}}},
  };
  std::vector<cad::Drawing> drawn;
  for (const Sample& sample : samples) {
    const FigureRef figure = *FindFigure(sample.slug);
    FieldTexts fields = DefaultFieldTexts(*figure.dialog);
    for (const auto& [control, text] : sample.sets) fields.Set(control, text);
    drawn.push_back(
        cad::DrawFigureOnNewDrawing(*figure.dialog, figure.index, fields, {}, true, kJapaneseSeparators,
                                    names ? std::vector<std::pair<std::string, std::string>>{} : sample.tags)
            .drawing);
  }
  cad::Drawing plan = drawn.front();
  std::vector<cad::Placement> placements = plan.placements();
  for (int i = 1; i < count; ++i) {
    const cad::Drawing& part = drawn[static_cast<std::size_t>(i) % drawn.size()];
    const cad::Point at{static_cast<double>(i % 100) * 4096, static_cast<double>(i / 100) * 4096};
    const std::size_t first = plan.entities().size();
    schedule::DrawingMerge(part, plan).Add(part.entities(), {at, 1});
    cad::Placement placement = part.placements().front();
    placement.base = at;
    placement.firstEntity = first;
    placements.push_back(std::move(placement));
  }
  if (names) {
    for (cad::Placement& placement : placements) placement.attributes.clear();
  }
  plan.SetPlacements(std::move(placements));
  return plan;
}

// The same plan as Kobaru writes it with blocks.
std::string Plan(int count, bool names) { return DxfText(PlanDrawing(count, names), DxfVersion::R2018, true); }

void Takeoff(benchmark::State& state, bool names) {
  const std::string file = Plan(static_cast<int>(state.range(0)), names);
  for (auto _ : state) {
    const DxfReadResult read = ReadDxf(file);
    const schedule::DrawingFittings found = schedule::FindFittings(*read.drawing, BlockNameRules::Modern, "plan.dxf");
    const std::string list = schedule::TakeoffCsv(schedule::MakeTakeoff(found.fittings, {}));
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["bytes"] = static_cast<double>(file.size());
  state.SetComplexityN(state.range(0));
}

void TakeoffByAttributes(benchmark::State& state) { Takeoff(state, false); }
void TakeoffByBlockNames(benchmark::State& state) { Takeoff(state, true); }

// What the sheet's take-off window does to fill its table: the take-off of the drawing, then the
// texts of each row's cells.
void SheetTakeoffTable(benchmark::State& state) {
  const cad::Drawing plan = PlanDrawing(static_cast<int>(state.range(0)), false);
  for (auto _ : state) {
    const schedule::DrawingTakeoff takeoff = schedule::TakeoffOfDrawing(plan);
    std::size_t characters = 0;
    for (const schedule::TakeoffRow& row : takeoff.takeoff.rows) {
      characters += schedule::RowFigureText(row).size() + schedule::RowSizeText(row).size() +
                    schedule::RowRoomsText(row).size() + row.mark.size();
    }
    benchmark::DoNotOptimize(characters);
  }
  state.SetComplexityN(state.range(0));
}

// "符号を振る" on the same plan: the marks and symbols planned, then written and drawn on a copy.
void SheetMarkFittings(benchmark::State& state) {
  const cad::Drawing plan = PlanDrawing(static_cast<int>(state.range(0)), false);
  for (auto _ : state) {
    cad::Drawing drawing = plan;
    const schedule::MarkingPlan marking = schedule::PlanMarking(drawing);
    schedule::ApplyMarking(drawing, marking);
    benchmark::DoNotOptimize(drawing.placements().size());
  }
}

BENCHMARK(SheetTakeoffTable)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(SheetMarkFittings)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(TakeoffByAttributes)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(TakeoffByBlockNames)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
