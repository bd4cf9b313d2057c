// Writing a large drawing: 100,000 lines, 20,000 arcs and 20,000 texts on the fourteen layers of
// the layer script, as R2018 DXF (the bar: thirty times the rate of ezdxf 0.18 writing the same
// drawing, measured by bench/ezdxf_write_rate.py), and as R12 DXF and SVG for comparison.
#include <benchmark/benchmark.h>

#include "export/dxf_writer.h"
#include "export/svg_writer.h"
#include "large_drawing.h"

namespace {

using namespace kobaru;
using kobaru::bench::LargeDrawing;

void Write(benchmark::State& state, DxfVersion version) {
  const cad::Drawing& drawing = LargeDrawing();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text = DxfText(drawing, version);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * drawing.entities().size()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_WriteDxfR2018(benchmark::State& state) { Write(state, DxfVersion::R2018); }
void BM_WriteDxfR12(benchmark::State& state) { Write(state, DxfVersion::R12); }

void BM_WriteSvg(benchmark::State& state) {
  const cad::Drawing& drawing = LargeDrawing();
  for (auto _ : state) {
    std::string text = SvgText(drawing);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * drawing.entities().size()));
}

BENCHMARK(BM_WriteDxfR2018)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteDxfR12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSvg)->Unit(benchmark::kMillisecond);

}  // namespace
