// A fitting schedule of N rows to DXF, R2018 and R12: the list read and checked, each fitting
// drawn through the embedded CAD, the frames laid out, the DXF written (the goal: 1,000 rows
// within 0.25 s in either version). The time must grow linearly with the rows: the complexity
// fit over 10 … 10,000 rows says so.
#include <benchmark/benchmark.h>

// GCC 12 at -O2 warns, wrongly, that a moved std::variant of shapes may be uninitialized when
// the entity vector grows (GCC bug 105593 and kin); the drawing's shapes are always initialised.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <cstdint>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "export/dxf_writer.h"
#include "schedule/schedule.h"

namespace {

using namespace kobaru;

// Every size measured alike: the C library hands blocks of more than 32 MB (the entities and the
// DXF text of 10,000 rows) back to the system when they are freed, so that each repetition of a
// large schedule faulted its 150 MB in page by page anew while a smaller one reused memory already
// faulted in, and 10,000 rows cost two to four times as much a row as 1,000 for that alone. Kept
// by the allocator, every size reuses its memory, and the per-row figures compare the schedule's
// own work (one command makes one schedule: there every size starts from new memory, and the
// processor time a row is the same at 1,000 and 10,000 rows).
[[maybe_unused]] const bool kMemoryKept = [] {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
  return true;
}();

// A list of `rows` fittings of every elevation, in turn, with varied sizes and texts.
std::string List(int rows) {
  struct Kind {
    const char* symbol;
    const char* figure;
    int width;
    int height;
    const char* hinge;
  };
  const Kind kinds[] = {
      {"AW", "引違窓 姿図", 1690, 1100, ""},   {"AW", "FIX窓 姿図", 800, 1800, ""},
      {"AW", "片開き窓 姿図", 600, 900, "右"}, {"AW", "回転窓 姿図", 700, 700, ""},
      {"AW", "両開窓 姿図", 1200, 1000, ""},   {"SD", "片開き扉 姿図", 800, 2000, "左"},
      {"WD", "両開扉 姿図", 1600, 2000, ""},   {"WD", "引き戸 姿図", 800, 2000, ""},
      {"AW", "引違窓 姿図", 3600, 2000, ""},
  };
  std::string list = "符号,図種,W,H,吊り元,数量,室名,形式,材質,仕上,ガラス,金物,備考\n";
  for (int i = 0; i < rows; ++i) {
    const Kind& kind = kinds[i % std::size(kinds)];
    list += std::string(kind.symbol) + "-" + std::to_string(i + 1) + "," + kind.figure + "," +
            std::to_string(kind.width + i % 7 * 10) + "," + std::to_string(kind.height) + "," + kind.hinge + "," +
            std::to_string(1 + i % 4) + ",居間" + std::to_string(i % 12) +
            ",引違い窓,アルミ,シルバー,複層ガラス,クレセント,\"防火設備\n（網入り）\"\n";
  }
  return list;
}

// The schedule's drawing alone, without writing it: the share of the list, the embedded CAD and
// the layout in the time above.
void ScheduleDrawing(benchmark::State& state) {
  const std::string list = List(static_cast<int>(state.range(0)));
  schedule::ScheduleOptions options;
  options.date = "2024.06.01";
  for (auto _ : state) {
    const schedule::ScheduleResult result = schedule::MakeSchedule(list, options);
    benchmark::DoNotOptimize(result.drawing->entities().data());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ScheduleDrawing)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void ScheduleToDxf(benchmark::State& state, DxfVersion version) {
  const std::string list = List(static_cast<int>(state.range(0)));
  schedule::ScheduleOptions options;
  options.date = "2024.06.01";
  std::size_t bytes = 0;
  for (auto _ : state) {
    const schedule::ScheduleResult result = schedule::MakeSchedule(list, options);
    if (!result.drawing) {
      state.SkipWithError(schedule::ProblemList(result.problems).c_str());
      return;
    }
    const std::string dxf = DxfText(*result.drawing, version);
    bytes = dxf.size();
    benchmark::DoNotOptimize(dxf.data());
  }
  state.SetComplexityN(state.range(0));
  state.counters["dxf_bytes"] = static_cast<double>(bytes);
  state.counters["rows_per_s"] =
      benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK_CAPTURE(ScheduleToDxf, R2018, DxfVersion::R2018)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(ScheduleToDxf, R12, DxfVersion::R12)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Times the making of a schedule from a list, for N = the benchmark's argument.
void TimeMakeSchedule(benchmark::State& state, const std::string& list) {
  schedule::ScheduleOptions options;
  options.date = "2024.06.01";
  for (auto _ : state) {
    const schedule::ScheduleResult result = schedule::MakeSchedule(list, options);
    benchmark::DoNotOptimize(result.problems.data());
  }
  state.SetComplexityN(state.range(0));
}

// One row whose quoted 備考 cell holds N line breaks (between N + 1 words, and at its start): the
// list is refused (too long for its cell), and reading it must stay linear in N (300,000 breaks
// within a fraction of a second).
void QuotedLineBreaks(benchmark::State& state) {
  std::string cell(static_cast<std::size_t>(state.range(0)) / 2, '\n');
  for (std::int64_t i = 0; i < state.range(0) / 2; ++i) cell += "x\n";
  const std::string list = "符号,図種,W,H,数量,備考\nAW-1,FIX窓 姿図,800,900,1,\"" + cell + "\"\n";
  TimeMakeSchedule(state, list);
}
BENCHMARK(QuotedLineBreaks)
    ->Arg(3000)
    ->Arg(30000)
    ->Arg(300000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// One cell of N characters on one line (wrapped into lines by their widths): linear in N.
void LongCellText(benchmark::State& state) {
  std::string cell;
  for (std::int64_t i = 0; i < state.range(0); ++i) cell += "居";
  const std::string list = "符号,図種,W,H,数量,備考\nAW-1,FIX窓 姿図,800,900,1," + cell + "\n";
  TimeMakeSchedule(state, list);
}
BENCHMARK(LongCellText)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
