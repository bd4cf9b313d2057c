#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "cad/drawing.h"
#include "schedule/list_encoding.h"
#include "schedule/schedule_options.h"
#include "schedule/schedule_problem.h"

namespace kobaru::schedule {

// What making a schedule gave: the drawing, or every problem of the list (then no drawing), or
// nothing when the work was cancelled; with the list's encoding and the schedule's counts.
struct ScheduleResult {
  std::optional<cad::Drawing> drawing;
  std::vector<Problem> problems;
  bool cancelled = false;
  ListEncoding encoding = ListEncoding::Utf8;
  std::size_t fittings = 0;
  std::size_t frames = 0;
  std::int64_t quantity = 0;
  bool layerScriptLoaded = false;  // the figures' layers have their colours and linetypes
};

// Told how much of the work of how much is done (each row of the list checked, then each fitting
// drawn: as many steps as the list has records and fittings); returns false to cancel the work.
using ScheduleProgress = std::function<bool(std::size_t done, std::size_t total)>;

// A fitting schedule from the bytes of a CSV list: the list is read and every row checked
// first (a list larger than the limits of list_limits.h is refused unread; with
// `options.shiftJis`, every cell must be one Shift-JIS carries); a list with any problem is
// refused whole. Then each fitting is drawn by its figure's
// generator and the fitting mark's through the embedded CAD (the drawing starts with the
// program's layer script), and the frames are drawn around them.
ScheduleResult MakeSchedule(std::string_view listBytes, const ScheduleOptions& options,
                            const ScheduleProgress& progress = {});

}  // namespace kobaru::schedule
