// The DXF reader on the large drawing's files (140,000 entities, about 20 MB in R2018): Kobaru's
// own file, and the same file as another CAD's (a header variable Kobaru does not write), which
// the reader keeps whole, marking each entity with its piece of the file.
#include <benchmark/benchmark.h>

#include <string>

#include "export/dxf_reader.h"
#include "export/dxf_writer.h"
#include "large_drawing.h"

namespace {

using namespace kobaru;

const std::string& OwnFile() {
  static const std::string text = DxfText(bench::LargeDrawing(), DxfVersion::R2018);
  return text;
}

const std::string& ForeignFile() {
  static const std::string text = [] {
    std::string foreign = OwnFile();
    foreign.insert(foreign.find("  9\n$HANDSEED"), "  9\n$ACADMAINTVER\n 70\n105\n");
    return foreign;
  }();
  return text;
}

void ReadBench(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    const DxfReadResult read = ReadDxf(text);
    if (!read.drawing) state.SkipWithError("the file was refused");
    benchmark::DoNotOptimize(read.drawing->entities().data());
  }
  state.counters["bytes"] = static_cast<double>(text.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ReadOwnDxf(benchmark::State& state) { ReadBench(state, OwnFile()); }
void BM_ReadForeignDxf(benchmark::State& state) { ReadBench(state, ForeignFile()); }
BENCHMARK(BM_ReadOwnDxf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadForeignDxf)->Unit(benchmark::kMillisecond);

}  // namespace
