// A drawing of many layers (20,000 layers, 200,000 lines, ten lines a layer) read from DXF and
// written as a script, SVG and LISP: the reader finds each entity's layer and the writers each
// layer's entities in time proportional to the drawing, not to layers × entities (which froze
// the sheet for 41 s).
#include <benchmark/benchmark.h>

#include <string>

#include "export/dxf_reader.h"
#include "export/dxf_writer.h"
#include "export/lsp_writer.h"
#include "export/scr_writer.h"
#include "export/svg_writer.h"

namespace {

using namespace kobaru;

const cad::Drawing& ManyLayers() {
  static const cad::Drawing drawing = [] {
    cad::Drawing d;
    constexpr int kLayers = 20'000, kLines = 200'000;
    for (int i = 0; i < kLines; ++i) {
      const double y = i;
      d.Add(cad::Entity{d.LayerIndex("L" + std::to_string(i % kLayers)), cad::Line{{0, y}, {100, y}}});
    }
    return d;
  }();
  return drawing;
}

void BM_ReadManyLayers(benchmark::State& state) {
  const std::string dxf = DxfText(ManyLayers(), DxfVersion::R2018);
  for (auto _ : state) {
    DxfReadResult read = ReadDxf(dxf);
    benchmark::DoNotOptimize(read.drawing);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * ManyLayers().entities().size()));
}

template <typename Write>
void WriteManyLayers(benchmark::State& state, Write write) {
  for (auto _ : state) {
    std::string text = write(ManyLayers());
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * ManyLayers().entities().size()));
}

void BM_ScrManyLayers(benchmark::State& state) {
  WriteManyLayers(state, [](const cad::Drawing& d) { return ScrLines(d); });
}
void BM_SvgManyLayers(benchmark::State& state) {
  WriteManyLayers(state, [](const cad::Drawing& d) { return SvgText(d); });
}
void BM_LspManyLayers(benchmark::State& state) {
  WriteManyLayers(state, [](const cad::Drawing& d) { return LspLines(d, false); });
}

BENCHMARK(BM_ReadManyLayers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrManyLayers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SvgManyLayers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LspManyLayers)->Unit(benchmark::kMillisecond);

}  // namespace
