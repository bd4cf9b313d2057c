// NumberText against the bare standard conversion it builds on, on the values figures write.
#include <benchmark/benchmark.h>

#include <charconv>
#include <random>
#include <vector>

#include "core/number_text.h"
#include "dialogs/drawing_dialog.h"
#include "figures/registry.h"

namespace {

// A realistic mix: whole millimetres, halves, thirds from divisions, constants times scales,
// negatives, and an occasional zero.
std::vector<double> Values() {
  std::mt19937 random(42);
  std::uniform_int_distribution<int> size(0, 6000);
  std::vector<double> values;
  for (int i = 0; i < 4096; ++i) {
    double w = size(random);
    switch (i % 6) {
      case 0: values.push_back(w); break;
      case 1: values.push_back(-w / 2); break;
      case 2: values.push_back(w / 3); break;
      case 3: values.push_back(2.59807621 * (i % 200 + 1)); break;
      case 4: values.push_back((-w - 30) * 2); break;
      default: values.push_back(i % 50 == 0 ? 0.0 : w + 0.5); break;
    }
  }
  return values;
}

void BM_NumberText(benchmark::State& state) {
  const auto values = Values();
  std::string out;
  for (auto _ : state) {
    out.clear();
    for (double v : values) kobaru::AppendNumberText(out, v);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_NumberText);

void BM_ToCharsGeneral15(benchmark::State& state) {
  const auto values = Values();
  std::string out;
  char buffer[32];
  for (auto _ : state) {
    out.clear();
    for (double v : values) {
      auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 15);
      out.append(buffer, r.ptr);
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_ToCharsGeneral15);

// Composing one whole DRAW of the FIX window plan, from field texts to the list of calls.
void BM_ComposeFixWindowDraw(benchmark::State& state) {
  auto figure = *kobaru::FindFigure("fix-window-plan");
  kobaru::FieldTexts fields = kobaru::DefaultFieldTexts(*figure.dialog);
  fields.Set("Text1", "1801");
  fields.Set("Text2", "185");
  fields.Set("Text4", "1");
  for (auto _ : state) {
    auto calls = kobaru::ComposeFigure(*figure.dialog, figure.index, fields);
    benchmark::DoNotOptimize(calls.data());
  }
}
BENCHMARK(BM_ComposeFixWindowDraw);

}  // namespace
