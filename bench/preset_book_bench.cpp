// The presets file of N presets read (`kobaru preset list` reads it whole each time): the time must
// grow linearly with N (100,000 presets within a second), as the complexity fit says.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "dialogs/preset_book.h"

namespace {

using namespace kobaru;

// The file's text as PresetBook::Text writes it.
std::string PresetsText(std::int64_t presets) {
  std::string text = "# presets\n";
  for (std::int64_t i = 0; i < presets; ++i) {
    text += "\n[frmW2_10] 登録" + std::to_string(i) + "\nText1=" + std::to_string(1000 + i % 900) + "\nText2=150\n";
  }
  return text;
}

void ParsePresets(benchmark::State& state) {
  const std::string text = PresetsText(state.range(0));
  for (auto _ : state) {
    PresetFileError error;
    const auto book = PresetBook::Parse(text, "presets.txt", error);
    if (!book) {
      state.SkipWithError(error.Message().c_str());
      return;
    }
    benchmark::DoNotOptimize(book->all().data());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ParsePresets)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
