// Writing a large drawing, 140,000 entities (bench/large_drawing.h), in every format: R2018 DXF
// (the bar: a hundred times the rate of ezdxf writing the same drawing, measured by
// bench/ezdxf_write_rate.py), R12 DXF, SVG, CAD script and LISP; each also at a tenth of the
// size, so that a time growing faster than the drawing shows.
#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <vector>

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
void BM_WriteSvg(benchmark::State& state) {
  Write(state, [](const cad::Drawing& d) { return SvgText(d); });
}
void BM_WriteScr(benchmark::State& state) {
  Write(state, [](const cad::Drawing& d) { return ScrText(d); });
}
void BM_WriteLsp(benchmark::State& state) {
  Write(state, [](const cad::Drawing& d) { return LspText(d); });
}

// The yardstick of the writers: the bare standard conversion (shortest form) of the numbers of the
// large drawing's entities, appended to one text, without the group codes and names around them.
void BM_ToCharsOfDrawingNumbers(benchmark::State& state) {
  std::vector<double> numbers;
  for (const cad::Entity& entity : bench::LargeDrawing().entities()) {
    if (auto* line = std::get_if<cad::Line>(&entity.shape)) {
      numbers.insert(numbers.end(), {line->start.x, line->start.y, line->end.x, line->end.y});
    } else if (auto* arc = std::get_if<cad::Arc>(&entity.shape)) {
      numbers.insert(numbers.end(), {arc->center.x, arc->center.y, arc->radius, arc->startAngle, arc->endAngle});
    } else if (auto* text = std::get_if<cad::Text>(&entity.shape)) {
      numbers.insert(numbers.end(), {text->point.x, text->point.y, text->height, text->second.x, text->second.y});
    }
  }
  std::string text;
  for (auto _ : state) {
    text.clear();
    char buffer[32];
    for (double number : numbers) text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, number).ptr);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * bench::LargeDrawing().entities().size()));
}
BENCHMARK(BM_ToCharsOfDrawingNumbers)->Unit(benchmark::kMillisecond);

#define KOBARU_WRITER_BENCHMARK(name) \
  BENCHMARK(name)->Arg(bench::kSmallEntities)->Arg(bench::kLargeEntities)->Unit(benchmark::kMillisecond)
KOBARU_WRITER_BENCHMARK(BM_WriteDxfR2018);
KOBARU_WRITER_BENCHMARK(BM_WriteDxfR12);
KOBARU_WRITER_BENCHMARK(BM_WriteSvg);
KOBARU_WRITER_BENCHMARK(BM_WriteScr);
KOBARU_WRITER_BENCHMARK(BM_WriteLsp);

}  // namespace
