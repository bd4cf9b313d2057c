// A fitting schedule made from arbitrary bytes as its list. Oracles: nothing is thrown out of
// MakeSchedule; it gives either problems (each with a message) or a drawing, never both and never
// neither; and a drawing shows every text of its rows: each fitting's mark (its two texts) and
// each line of each property cell appears as a text of the drawing.
//
// Input: byte 0 picks the options (bit 0 the scale 1/50 or 1/100, bits 1-2 the paper, bit 3 a
// schedule written in Shift-JIS); the rest is the list's bytes.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "schedule/csv_reader.h"
#include "schedule/fitting_list.h"
#include "schedule/list_encoding.h"
#include "schedule/schedule.h"

namespace {

using namespace kobaru;
using namespace kobaru::schedule;

[[noreturn]] void Fail(const char* what, std::string_view detail = {}) {
  std::fprintf(stderr, "oracle failed: %s %.*s\n", what, static_cast<int>(std::min<std::size_t>(detail.size(), 500)),
               detail.data());
  std::abort();
}

// Every text the drawing holds.
std::set<std::string, std::less<>> TextsOf(const cad::Drawing& drawing) {
  std::set<std::string, std::less<>> texts;
  for (const cad::Entity& entity : drawing.entities()) {
    if (const auto* text = std::get_if<cad::Text>(&entity.shape)) texts.insert(text->value);
  }
  return texts;
}

// The rows' texts, as the list's checked fittings give them, each in the drawing.
void CheckRowsShown(std::string_view list, const ScheduleOptions& options, const cad::Drawing& drawing) {
  const DecodedList decoded = DecodeList(list);
  const CsvTable table = ReadCsv(decoded.text);
  const FittingList fittings = CheckFittingList(table.records, options.scale);
  if (fittings.fittings.empty()) Fail("a drawing from a list without fittings");
  const auto texts = TextsOf(drawing);
  for (const Fitting& fitting : fittings.fittings) {
    for (const std::string* mark : {&fitting.symbol, &fitting.number}) {
      if (!mark->empty() && !texts.count(*mark)) Fail("a fitting mark missing from the drawing:", *mark);
    }
    for (const auto& cell : fitting.cells) {
      for (const std::string& line : cell) {
        if (!line.empty() && !texts.count(line)) Fail("a cell's line missing from the drawing:", line);
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  ScheduleOptions options;
  options.scale = (data[0] & 1) != 0 ? 100 : 50;
  options.paper = static_cast<Paper>(((data[0] >> 1) & 3) % 3);
  options.shiftJis = (data[0] & 8) != 0;
  options.date = "2024.06.01";
  const std::string_view list(reinterpret_cast<const char*>(data + 1), size - 1);
  ScheduleResult result;
  try {
    result = MakeSchedule(list, options);
  } catch (const std::exception& thrown) {
    Fail("thrown out of MakeSchedule:", thrown.what());
  } catch (...) {
    Fail("thrown out of MakeSchedule");
  }
  if (result.drawing.has_value() == !result.problems.empty()) Fail("neither or both of a drawing and problems");
  for (const Problem& problem : result.problems) {
    if (ProblemMessage(problem).empty() || ProblemMessageJapanese(problem).empty()) Fail("a problem without a message");
  }
  if (result.drawing) CheckRowsShown(list, options, *result.drawing);
  return 0;
}
