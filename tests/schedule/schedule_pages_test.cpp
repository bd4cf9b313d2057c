// A fitting schedule prints page by page: each of its frames is found as a frame of its paper at
// its scale, and is the whole of one page.
#include <gtest/gtest.h>

#include "export/print_pages.h"
#include "schedule/sample_list.h"
#include "schedule/schedule.h"
#include "schedule/sheet_layout.h"

namespace kobaru::schedule {
namespace {

TEST(SchedulePages, EachFrameIsOnePageAtItsPaperAndScale) {
  struct Case {
    Paper paper;
    int scale;
    PrintPaper printPaper;
    double width;  // the paper's, in millimetres
    double height;
  };
  const Case cases[] = {
      {Paper::A3, 50, PrintPaper::A3, 420, 297},
      {Paper::A2, 100, PrintPaper::A2, 594, 420},
      {Paper::A1, 50, PrintPaper::A1, 841, 594},
  };
  const std::string list = test::ReadBytes(test::SampleListPath());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(PaperName(c.paper)) + " 1/" + std::to_string(c.scale));
    ScheduleOptions options;
    options.paper = c.paper;
    options.scale = c.scale;
    options.origin = {1234.5, -678};
    const ScheduleResult result = MakeSchedule(list, options);
    ASSERT_TRUE(result.drawing);
    const std::vector<DrawingFrame> frames = FindFrames(*result.drawing);
    ASSERT_EQ(frames.size(), result.frames);
    EXPECT_TRUE(AllOnFrames(*result.drawing, frames));
    const std::vector<PrintPage> pages = PlanPages(*result.drawing, {PrintRange::Frames, PrintPaper::A4, false, 1, {}});
    ASSERT_EQ(pages.size(), frames.size());
    const double pitch = (c.width + 20) * c.scale;  // the frames' sheets lie 20 mm apart
    for (std::size_t i = 0; i < pages.size(); ++i) {
      EXPECT_EQ(frames[i].paper, c.printPaper);
      EXPECT_TRUE(frames[i].landscape);
      EXPECT_EQ(frames[i].scale, c.scale);
      const WorldRect sheet = pages[i].Window();
      EXPECT_NEAR(sheet.left, options.origin.x + static_cast<double>(i) * pitch, 1e-6) << i;
      EXPECT_NEAR(sheet.bottom, options.origin.y, 1e-6) << i;
      EXPECT_NEAR(sheet.width(), c.width * c.scale, 1e-6) << i;
      EXPECT_NEAR(sheet.height(), c.height * c.scale, 1e-6) << i;
    }
  }
}

}  // namespace
}  // namespace kobaru::schedule
