// Shift-JIS encoding of a Japanese text, against the check of the same text as UTF-8 that every
// writer makes (the yardstick: both walk the text character by character).
#include <benchmark/benchmark.h>

#include <string>

#include "core/utf8.h"
#include "export/text_encoding.h"

namespace {

// Texts of a fitting schedule's cells and a plan's notes: kanji, kana, full-width and ASCII.
std::string JapaneseText() {
  std::string text;
  for (int i = 0; i < 20; ++i) {
    text += "引違い窓 アルミ シルバー 複層ガラス（網入り）クレセント 防火設備 ＡＷ－" + std::to_string(i) +
            " 通芯 X1～X4 ２ＦＬ＋１２００ ｶﾞﾗｽ\n";
  }
  return text;
}

void BM_ShiftJisText(benchmark::State& state) {
  const std::string text = JapaneseText();
  for (auto _ : state) {
    std::string bytes = kobaru::ShiftJisText(text);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ShiftJisText);

void BM_ValidUtf8(benchmark::State& state) {
  const std::string text = JapaneseText();
  for (auto _ : state) {
    std::string valid = kobaru::ValidUtf8(text);
    benchmark::DoNotOptimize(valid.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ValidUtf8);

}  // namespace
