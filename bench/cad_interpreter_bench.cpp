// The embedded CAD reading one DRAW of each figure: the composed calls played through the
// embedded link onto a fresh drawing.
#include <benchmark/benchmark.h>

#include "cad/embedded_cad_link.h"
#include "dialogs/drawing_dialog.h"
#include "figures/registry.h"

namespace {

using namespace kobaru;

void InterpretDraw(benchmark::State& state, const DialogSpec* dialog, std::size_t figure) {
  const std::vector<LinkCall> calls = ComposeFigure(*dialog, figure, DefaultFieldTexts(*dialog));
  std::size_t entities = 0;
  for (auto _ : state) {
    cad::Drawing drawing;
    cad::EmbeddedCadLink link(drawing, cad::FixedPoint({1000, 2000}));
    link.ActivateCad();
    Play(calls, link);
    entities = drawing.entities().size();
    benchmark::DoNotOptimize(drawing.entities().data());
  }
  state.counters["entities"] = static_cast<double>(entities);
}

// One benchmark per figure, named by its slug.
const bool kRegistered = [] {
  for (const DialogSpec* dialog : DialogRegistry()) {
    for (std::size_t i = 0; i < dialog->figures.size(); ++i) {
      benchmark::RegisterBenchmark(("BM_InterpretDraw/" + dialog->figures[i].slug).c_str(), InterpretDraw, dialog, i);
    }
  }
  return true;
}();

}  // namespace
