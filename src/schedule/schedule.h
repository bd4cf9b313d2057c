#pragma once
#include <cstddef>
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
  long quantity = 0;
  bool layerScriptLoaded = false;  // the figures' layers have their colours and linetypes
};

// Told how many fittings of how many are drawn; returns false to cancel the work.
using ScheduleProgress = std::function<bool(std::size_t done, std::size_t total)>;

// A fitting schedule from the bytes of a CSV list: the list is read and every row checked
// first; a list with any problem is refused whole. Then each fitting is drawn by its figure's
// generator and the fitting mark's through the embedded CAD (the drawing starts with the
// program's layer script), and the frames are drawn around them.
ScheduleResult MakeSchedule(std::string_view listBytes, const ScheduleOptions& options,
                            const ScheduleProgress& progress = {});

}  // namespace kobaru::schedule
