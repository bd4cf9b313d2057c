#include "schedule/schedule.h"

#include <algorithm>
#include <ctime>

#include "export/figure_drawing.h"
#include "schedule/csv_reader.h"
#include "schedule/fitting_list.h"
#include "schedule/fitting_picture.h"
#include "schedule/list_limits.h"
#include "schedule/schedule_sheet.h"
#include "schedule/shift_jis_cells.h"

namespace kobaru::schedule {
namespace {

// The most lines any cell of each property row holds.
std::array<std::size_t, kPropertyRowCount> LinesPerRow(const std::vector<Fitting>& fittings) {
  std::array<std::size_t, kPropertyRowCount> lines{};
  for (const Fitting& fitting : fittings) {
    for (std::size_t r = 0; r < kPropertyRowCount; ++r) lines[r] = std::max(lines[r], fitting.cells[r].size());
  }
  return lines;
}

}  // namespace

std::string TodayText() {
  const std::time_t now = std::time(nullptr);
  const std::tm local = *std::localtime(&now);
  char text[16];
  std::strftime(text, sizeof text, "%Y.%m.%d", &local);
  return text;
}

ScheduleResult MakeSchedule(std::string_view listBytes, const ScheduleOptions& options,
                            const ScheduleProgress& progress) {
  ScheduleResult result;
  if (listBytes.size() > kMaxListBytes) {
    result.problems.push_back({.kind = ProblemKind::ListTooLarge, .detail = std::to_string(kMaxListBytes)});
    return result;
  }
  DecodedList decoded = DecodeList(listBytes);
  result.encoding = decoded.encoding;
  if (decoded.problem) {
    result.problems.push_back(*decoded.problem);
    return result;
  }
  const CsvTable table = ReadCsv(decoded.text, {.records = kMaxListRows, .cells = kMaxListCells});
  if (table.problem) {
    result.problems.push_back(*table.problem);
    return result;
  }
  // The steps: every record checked, then every fitting drawn (counted as the records, until the
  // fittings are known).
  const std::size_t records = table.records.size();
  FittingList list = CheckFittingList(table.records, options.scale, [&](std::size_t done, std::size_t) {
    return !progress || progress(done, 2 * records);
  });
  if (list.cancelled) {
    result.cancelled = true;
    return result;
  }
  if (options.shiftJis) {
    // Every text of the list that the file could not carry, with the other problems in line order.
    std::vector<Problem> unwritable = CellsNotInShiftJis(table.records);
    list.problems.insert(list.problems.end(), unwritable.begin(), unwritable.end());
    std::stable_sort(list.problems.begin(), list.problems.end(),
                     [](const Problem& a, const Problem& b) { return a.line < b.line; });
  }
  if (!list.problems.empty()) {
    result.problems = std::move(list.problems);
    return result;
  }

  const SheetLayout layout = LayOutSheet(options.paper, LinesPerRow(list.fittings));
  cad::Drawing drawing;
  result.layerScriptLoaded = cad::LoadLayerScript(drawing);
  const ScheduleLayers layers = AddScheduleLayers(drawing);

  // Every fitting is drawn and sized before the frames: one that fits its cell at no scale
  // refuses the list like any other problem.
  FittingPainter painter(drawing);
  const std::vector<int> scales = FittingScales(options.scale);
  const PictureRoom room = RoomOf(layout);
  std::vector<FittingPicture> pictures;
  pictures.reserve(list.fittings.size());
  for (const Fitting& fitting : list.fittings) {
    pictures.push_back(painter.Paint(fitting, scales, room));
    if (pictures.back().scale == 0) {
      result.problems.push_back(
          {.line = fitting.line, .kind = ProblemKind::TooLarge, .detail = "1/" + std::to_string(scales.back())});
    }
    if (progress && !progress(records + pictures.size(), records + list.fittings.size())) {
      result.cancelled = true;
      return result;
    }
  }
  if (!result.problems.empty()) return result;

  DrawScheduleFrames(drawing, layers, layout, options, list.fittings, pictures, painter.scratch());
  drawing.SetSnaps(cad::StandardSnaps());
  result.fittings = list.fittings.size();
  result.frames = FrameCount(layout, list.fittings.size());
  for (const Fitting& fitting : list.fittings) result.quantity += fitting.quantity;
  result.drawing = std::move(drawing);
  return result;
}

}  // namespace kobaru::schedule
