// The progress of a schedule: told while the rows are checked as well as while the fittings are
// drawn (a long list spends most of its time in the check), and cancelled in either.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "schedule/csv_reader.h"
#include "schedule/sample_list.h"
#include "schedule/schedule.h"

namespace kobaru::schedule {
namespace {

ScheduleOptions Options() {
  ScheduleOptions options;
  options.date = "2024.06.01";
  return options;
}

TEST(ScheduleProgress, IsToldForEveryRowCheckedAndEveryFittingDrawn) {
  const std::string list = test::ReadBytes(test::SampleListPath());
  const std::size_t records = ReadCsv(list).records.size();
  std::vector<std::pair<std::size_t, std::size_t>> steps;
  const ScheduleResult result = MakeSchedule(list, Options(), [&](std::size_t done, std::size_t total) {
    steps.emplace_back(done, total);
    return true;
  });
  ASSERT_TRUE(result.drawing);
  ASSERT_EQ(steps.size(), records - 1 + result.fittings);  // the rows after the header, then the fittings
  EXPECT_EQ(steps.front(), (std::pair<std::size_t, std::size_t>{1, 2 * records}));
  EXPECT_EQ(steps.back(), (std::pair<std::size_t, std::size_t>{records + result.fittings, records + result.fittings}));
  for (std::size_t i = 1; i < steps.size(); ++i) {
    EXPECT_LT(steps[i - 1].first, steps[i].first) << i;
    EXPECT_LE(steps[i].first, steps[i].second) << i;
  }
}

TEST(ScheduleProgress, CancelledWhileTheRowsAreCheckedOrTheFittingsDrawn) {
  const std::string list = test::ReadBytes(test::SampleListPath());
  const std::size_t records = ReadCsv(list).records.size();
  for (std::size_t stop : {std::size_t{1}, records + 1}) {
    const ScheduleResult result =
        MakeSchedule(list, Options(), [&](std::size_t done, std::size_t) { return done < stop; });
    EXPECT_TRUE(result.cancelled) << stop;
    EXPECT_FALSE(result.drawing) << stop;
    EXPECT_TRUE(result.problems.empty()) << stop;
  }
}

}  // namespace
}  // namespace kobaru::schedule
