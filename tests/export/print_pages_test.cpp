// Which window of a drawing goes on which page at which scale: extents and picked windows centred
// on one sheet, and the frames of a drawing found and printed one to a page at their own paper
// and scale.
#include <gtest/gtest.h>

#include <limits>

#include "export/print_pages.h"

namespace kobaru {
namespace {

std::ostream& operator<<(std::ostream& out, const WorldRect& r) {
  return out << "(" << r.left << ", " << r.bottom << ") - (" << r.right << ", " << r.top << ")";
}

void AddLine(cad::Drawing& drawing, double x1, double y1, double x2, double y2) {
  drawing.Add(cad::Line{{x1, y1}, {x2, y2}});
}

// A rectangle of four lines, drawn round as a hand draws it (each side from where the last one
// ended), so that two sides run against the axes.
void AddRectangle(cad::Drawing& drawing, const WorldRect& r) {
  AddLine(drawing, r.left, r.bottom, r.right, r.bottom);
  AddLine(drawing, r.right, r.bottom, r.right, r.top);
  AddLine(drawing, r.right, r.top, r.left, r.top);
  AddLine(drawing, r.left, r.top, r.left, r.bottom);
}

// A frame's border: the sheet's size less 10 mm on each side, at the scale, its lower-left
// corner at (x, y).
WorldRect Border(double x, double y, double paperWidth, double paperHeight, int scale) {
  return {x, y, x + (paperWidth - 20) * scale, y + (paperHeight - 20) * scale};
}

TEST(PrintPages, OffersEveryScaleTheFiguresAndPlansUse) {
  EXPECT_EQ(PrintScales(), (std::vector<int>{1, 5, 10, 20, 30, 50, 100, 150, 200, 300, 500}));
}

// A drawing whose extents run from (0, 0) to (2000, 1000): its centre (1000, 500) lies at each
// sheet's centre; the page shows the sheet's size times the scale around it.
TEST(PrintPages, ExtentsAreCentredOnTheSheetAtTheScale) {
  cad::Drawing drawing;
  AddLine(drawing, 0, 0, 2000, 1000);
  struct Case {
    PrintPaper paper;
    bool landscape;
    int scale;
    WorldRect window;
    bool fits;
  };
  const Case cases[] = {
      {PrintPaper::A4, false, 1, {895, 351.5, 1105, 648.5}, false},
      {PrintPaper::A4, false, 10, {-50, -985, 2050, 1985}, false},  // 200 mm across, 190 mm inside the margins
      {PrintPaper::A4, true, 10, {-485, -550, 2485, 1550}, true},
      {PrintPaper::A3, true, 5, {-50, -242.5, 2050, 1242.5}, true},
      {PrintPaper::A3, false, 20, {-1970, -3700, 3970, 4700}, true},
      {PrintPaper::A3, true, 50, {-9500, -6925, 11500, 7925}, true},
      {PrintPaper::A2, true, 30, {-7910, -5800, 9910, 6800}, true},
      {PrintPaper::A2, false, 150, {-30500, -44050, 32500, 45050}, true},
      {PrintPaper::A1, true, 100, {-41050, -29200, 43050, 30200}, true},
      {PrintPaper::A1, false, 500, {-147500, -209750, 149500, 210750}, true},
      {PrintPaper::A1, true, 200, {-83100, -58900, 85100, 59900}, true},
      {PrintPaper::A2, true, 300, {-88100, -62500, 90100, 63500}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(PrintPaperName(c.paper)) + (c.landscape ? " 横 1/" : " 縦 1/") + std::to_string(c.scale));
    const PrintRequest request{PrintRange::Extents, c.paper, c.landscape, c.scale, {}};
    const std::vector<PrintPage> pages = PlanPages(drawing, request);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].Window(), c.window);
    const double margin = 10.0 * c.scale;
    EXPECT_EQ(pages[0].Printed(), (WorldRect{c.window.left + margin, c.window.bottom + margin, c.window.right - margin,
                                             c.window.top - margin}));
    EXPECT_EQ(RangeFits(drawing, request), c.fits);
  }
}

TEST(PrintPages, APickedWindowIsCentredAndPrintedAlone) {
  cad::Drawing drawing;
  AddLine(drawing, 0, 0, 20000, 10000);
  // Corners picked from the upper right to the lower left.
  const PrintRequest request{PrintRange::Window, PrintPaper::A4, true, 20, {3000, 2000, 1000, 1000}};
  const std::vector<PrintPage> pages = PlanPages(drawing, request);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].Window(), (WorldRect{2000 - 2970, 1500 - 2100, 2000 + 2970, 1500 + 2100}));
  EXPECT_EQ(pages[0].Printed(), (WorldRect{1000, 1000, 3000, 2000}));
  EXPECT_TRUE(RangeFits(drawing, request));
  EXPECT_FALSE(RangeFits(drawing, {PrintRange::Window, PrintPaper::A4, true, 5, {3000, 2000, 1000, 1000}}));
}

TEST(PrintPages, NothingToPrintGivesNoPage) {
  cad::Drawing empty;
  EXPECT_TRUE(PlanPages(empty, {PrintRange::Extents, PrintPaper::A3, true, 100, {}}).empty());
  EXPECT_TRUE(PlanPages(empty, {PrintRange::Frames, PrintPaper::A3, true, 100, {}}).empty());
  cad::Drawing drawing;
  AddLine(drawing, 0, 0, 100, 100);
  EXPECT_TRUE(PlanPages(drawing, {PrintRange::Window, PrintPaper::A3, true, 100, {5, 5, 5, 5}}).empty());
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(PlanPages(drawing, {PrintRange::Window, PrintPaper::A3, true, 100, {0, 0, inf, 10}}).empty());
}

// Frames of several papers and scales, in two rows, each with a title block drawn inside it; a
// rectangle of a frame's size with a side missing, and a frame inside a larger frame, are none.
TEST(PrintPages, FramesAreFoundInReadingOrderEachOnItsOwnPage) {
  cad::Drawing drawing;
  const WorldRect a3 = Border(0, 0, 420, 297, 50);                  // 20000 × 13850
  const WorldRect a2Portrait = Border(30000, 1000, 420, 594, 100);  // lower row, right
  const WorldRect a4 = Border(0, 100000, 297, 210, 30);             // upper row, left
  const WorldRect a1 = Border(20000.1, 100000, 841, 594, 10);       // upper row, right
  AddRectangle(drawing, a2Portrait);
  AddRectangle(drawing, a3);
  AddRectangle(drawing, a1);
  AddRectangle(drawing, a4);
  AddRectangle(drawing, {a3.right - 9000, 0, a3.right, 1500});  // the A3 frame's title block
  // Inside the A3 frame: an A4 frame at 1/20 (part of the A3 sheet).
  AddRectangle(drawing, Border(1000, 1000, 297, 210, 20));
  // An A3 frame's size at 1/50 without its left side.
  AddLine(drawing, 0, -30000, 20000, -30000);
  AddLine(drawing, 20000, -30000, 20000, -30000 + 13850);
  AddLine(drawing, 0, -30000 + 13850, 20000, -30000 + 13850);

  const std::vector<DrawingFrame> frames = FindFrames(drawing);
  EXPECT_EQ(frames, (std::vector<DrawingFrame>{
                        {PrintPaper::A4, true, 30, a4},
                        {PrintPaper::A1, true, 10, a1},
                        {PrintPaper::A3, true, 50, a3},
                        {PrintPaper::A2, false, 100, a2Portrait},
                    }));

  const std::vector<PrintPage> pages = PlanPages(drawing, {PrintRange::Frames, PrintPaper::A4, false, 1, {}});
  ASSERT_EQ(pages.size(), 4u);
  // Each page is the frame's whole sheet: the border 10 mm inside its edges.
  EXPECT_EQ(pages[2], (PrintPage{PrintPaper::A3, true, 50, {-500, -500}, 5, std::nullopt}));
  EXPECT_EQ(pages[2].Window(), (WorldRect{-500, -500, 20500, 14350}));
  EXPECT_EQ(pages[3].Window(), (WorldRect{29000, 0, 71000, 59400}));
  EXPECT_EQ(pages[0].Window(), (WorldRect{-300, 99700, 8610, 106000}));
  for (std::size_t i = 0; i < pages.size(); ++i) {
    EXPECT_DOUBLE_EQ(pages[i].Printed().left, frames[i].border.left - 5.0 * frames[i].scale) << i;
    EXPECT_DOUBLE_EQ(pages[i].Printed().top, frames[i].border.top + 5.0 * frames[i].scale) << i;
  }
}

TEST(PrintPages, ADrawingIsASetOfSheetsOnlyWhenEveryEntityLiesOnAFrame) {
  cad::Drawing drawing;
  const WorldRect a3 = Border(0, 0, 420, 297, 50);
  AddRectangle(drawing, a3);
  AddLine(drawing, -400, -400, 100, 100);  // in the sheet's edge, outside the border
  const std::vector<DrawingFrame> frames = FindFrames(drawing);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_TRUE(AllOnFrames(drawing, frames));
  AddLine(drawing, -600, 0, 0, 0);  // beyond the sheet
  EXPECT_FALSE(AllOnFrames(drawing, frames));
  EXPECT_FALSE(AllOnFrames(cad::Drawing{}, {}));
}

}  // namespace
}  // namespace kobaru
