// Writing a large drawing: 100,000 lines, 20,000 arcs and 20,000 texts on the fourteen layers of
// the layer script, as R2018 DXF (the bar: thirty times the rate of ezdxf 0.18 writing the same
// drawing, measured by bench/ezdxf_write_rate.py), and as R12 DXF and SVG for comparison.
#include <benchmark/benchmark.h>

// GCC 12 at -O2 warns, wrongly, that a moved std::variant of shapes may be uninitialized when
// the entity vector grows (GCC bug 105593 and kin); the drawing's shapes are always initialised.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <cstdio>

#include "export/figure_drawing.h"
#include "core/layers.h"
#include "export/dxf_writer.h"
#include "export/svg_writer.h"

namespace {

using namespace kobaru;

const cad::Drawing& LargeDrawing() {
  static const cad::Drawing drawing = [] {
    cad::Drawing d;
    cad::LoadLayerScript(d);
    std::vector<std::size_t> layers;
    for (LayerKey key : AllLayerKeys()) layers.push_back(d.LayerIndex(CadLayerName(LayerText(key))));
    auto layer = [&](int i) { return layers[static_cast<std::size_t>(i) % layers.size()]; };
    for (int i = 0; i < 100000; ++i) {
      const double x = (i % 1000) * 12.5, y = (i / 1000) * 37.25;
      d.SetCurrentLayer(layer(i));
      d.Add(cad::Line{{x, y}, {x + 180.5, y - 92.5}});
    }
    for (int i = 0; i < 20000; ++i) {
      const double x = (i % 200) * 55.5, y = (i / 200) * 61.125;
      d.SetCurrentLayer(layer(i));
      d.Add(cad::Arc{{x, y}, 600.5 + i % 7, 90.0 * (i % 4), 90.0 * (i % 4) + 90});
    }
    for (int i = 0; i < 20000; ++i) {
      cad::Text text;
      text.point = text.second = {(i % 100) * 250.0, (i / 100) * 150.0};
      text.height = 125;
      text.align = i % 2 ? cad::TextAlign::Middle : cad::TextAlign::MiddleLeft;
      char value[32];
      std::snprintf(value, sizeof value, i % 2 ? "X%02d" : " %dFL", i % 100);
      text.value = i % 3 == 0 ? std::string("通芯") + value : value;
      d.SetCurrentLayer(layer(i));
      d.Add(std::move(text));
    }
    return d;
  }();
  return drawing;
}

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
