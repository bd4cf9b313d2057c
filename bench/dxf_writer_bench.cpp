// Writing a large drawing, 140,000 entities (bench/large_drawing.h), in every format: R2018 DXF
// (the bar: a hundred times the rate of ezdxf writing the same drawing, measured by
// bench/ezdxf_write_rate.py), R12 DXF, SVG, CAD script and LISP; each also at a tenth of the
// size, so that a time growing faster than the drawing shows.
#include <benchmark/benchmark.h>

#include "export/dxf_writer.h"
#include "export/lsp_writer.h"
#include "export/scr_writer.h"
#include "export/svg_writer.h"
#include "large_drawing.h"

namespace {

using namespace kobaru;
using kobaru::bench::DrawingOf;

template <typename WriteText>
void Write(benchmark::State& state, WriteText write) {
  const cad::Drawing& drawing = DrawingOf(state.range(0));
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text = write(drawing);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * drawing.entities().size()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_WriteDxfR2018(benchmark::State& state) {
  Write(state, [](const cad::Drawing& d) { return DxfText(d, DxfVersion::R2018); });
}
void BM_WriteDxfR12(benchmark::State& state) {
  Write(state, [](const cad::Drawing& d) { return DxfText(d, DxfVersion::R12); });
}
void BM_WriteSvg(benchmark::State& state) { Write(state, [](const cad::Drawing& d) { return SvgText(d); }); }
void BM_WriteScr(benchmark::State& state) { Write(state, [](const cad::Drawing& d) { return ScrText(d); }); }
void BM_WriteLsp(benchmark::State& state) { Write(state, [](const cad::Drawing& d) { return LspText(d); }); }

#define KOBARU_WRITER_BENCHMARK(name) \
  BENCHMARK(name)->Arg(bench::kSmallEntities)->Arg(bench::kLargeEntities)->Unit(benchmark::kMillisecond)
KOBARU_WRITER_BENCHMARK(BM_WriteDxfR2018);
KOBARU_WRITER_BENCHMARK(BM_WriteDxfR12);
KOBARU_WRITER_BENCHMARK(BM_WriteSvg);
KOBARU_WRITER_BENCHMARK(BM_WriteScr);
KOBARU_WRITER_BENCHMARK(BM_WriteLsp);

}  // namespace
