// The drawing each figure makes on the embedded CAD, against the geometry its dialog's
// description states in words and tables: points relative to the picked point, x along the
// figure, y upwards.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>

#include "cad/extents.h"
#include "cad/figure_probe.h"
#include "cad/figure_run.h"
#include "cad/shape_match.h"
#include "support/case_name.h"

namespace kobaru::cad {
namespace {

using test::Near;
using test::Probe;
using test::Sets;

const Point kBase{1000, 2000};

struct GeometryCase {
  std::string slug;
  Sets sets;
  std::function<void(const Probe&)> check;
};

// The surround of the window elevations: opening, frame line 15 outside, casing 40 outside and
// 25 below.
void WindowSurround(const Probe& p, double W, double H) {
  p.Path({{0, 0}, {0, H}, {W, H}, {W, 0}, {0, 0}});
  p.Path({{-15, 0}, {-15, H + 15}, {W + 15, H + 15}, {W + 15, 0}, {-15, 0}});
  p.Path({{-40, -25}, {-40, H + 40}, {W + 40, H + 40}, {W + 40, -25}, {-40, -25}});
}

// Jambs, wall faces of the 1/100 plans (W wide, D thick).
void PlanWall(const Probe& p, double W, double D) { p.Lines({{0, 0, 0, -D}, {W, 0, W, -D}}); }
void PlanFaces(const Probe& p, double W, double D) { p.Lines({{0, 0, W, 0}, {W, -D, 0, -D}}); }

// What the 1/50 window details share: casings ending at y = -230, centre line, wall finish and
// base lines, for a width W and a finish T.
void WindowDetailSurround(const Probe& p, double W, double D, double T) {
  const double inner = -T - 60 - D;
  p.Lines({{-40, inner, -40, -230}, {-15, inner, -15, -230}, {-40, -230, -15, -230}});
  p.Lines({{W + 15, inner, W + 15, -230}, {W + 40, inner, W + 40, -230}, {W + 15, -230, W + 40, -230}});
  p.Line(W / 2, 70 - T, W / 2, -260 - T);
  p.Lines({{-15, 0, -15, -45 - T}, {W + 15, 0, W + 15, -45 - T}});
  p.Path({{-15, -45 - T}, {-60, -45 - T}, {-60, -180}});
  p.Path({{W + 15, -45 - T}, {W + 60, -45 - T}, {W + 60, -180}});
}

void StairSection(const Probe& p, double dir) {
  // R 180, T 250, N 5, K 30, HH 900: each riser sets back 30 under its tread; the first riser's
  // top lies straight above the picked point.
  for (int i = 0; i < 5; ++i) {
    const double x = 250.0 * i, y = 180.0 * (i + 1);
    p.Line(dir * (x + 30), y - 180, dir * x, y);
    p.Line(dir * x, y, dir * (x + 280), y);
  }
  p.Line(dir * 1000, 1800, 0, 1080);  // the handrail, 900 above the first and last nosings
  p.Counts(11);
}

const std::vector<GeometryCase>& GeometryCases() {
  static const std::vector<GeometryCase> cases = {
      {"fix-window-plan",
       {},
       [](const Probe& p) {
         PlanWall(p, 600, 180);
         PlanFaces(p, 600, 180);
         p.Lines({{0, -90, 600, -90}, {300, 120, 300, -300}});
         p.Counts(6);
       }},
      {"fix-window-plan",
       {{"Text1", "1801"}, {"Text2", "185"}},
       [](const Probe& p) {
         p.Lines({{0, -92.5, 1801, -92.5}, {900.5, 122.5, 900.5, -307.5}});
       }},
      {"sliding-window-plan",
       {},
       [](const Probe& p) {
         PlanWall(p, 1800, 180);
         PlanFaces(p, 1800, 180);
         // Sashes 20 either side of the centre line, overlapping by 100; the centre mark.
         p.Lines({{0, -70, 950, -70}, {850, -110, 1800, -110}, {900, 120, 900, -300}});
         p.Counts(7);
       }},
      {"casement-window-plan",
       {},
       [](const Probe& p) {
         PlanWall(p, 800, 180);
         PlanFaces(p, 800, 180);
         p.Lines({{0, -90, 800, -90}, {400, 120, 400, -300}, {0, 0, 0, 800}});
         p.Arc(0, 0, 800, 0, 90);
         p.Counts(7, 1);
       }},
      {"casement-window-plan",
       {{"Text4", "1"}},
       [](const Probe& p) {
         p.Line(800, 0, 800, 800);
         p.Arc(800, 0, 800, 90, 180);
       }},
      {"pivot-window-plan",
       {},
       [](const Probe& p) {
         PlanWall(p, 1200, 180);
         PlanFaces(p, 1200, 180);
         p.Lines({{0, -90, 1200, -90}, {600, -780, 600, 600}});
         p.Arc(600, 0, 600, 90, 180);
         p.Arc(600, -180, 600, 270, 0);
         p.Counts(6, 2);
       }},
      {"double-casement-window-plan",
       {},
       [](const Probe& p) {
         PlanWall(p, 1200, 180);
         PlanFaces(p, 1200, 180);
         p.Lines({{0, -90, 1200, -90}, {600, 120, 600, -300}, {0, 0, 0, 600}, {1200, 600, 1200, 0}});
         p.Arc(0, 0, 600, 0, 90);
         p.Arc(1200, 0, 600, 90, 180);
         p.Counts(8, 2);
       }},
      {"swing-door-plan",
       {},
       [](const Probe& p) {
         PlanWall(p, 800, 180);
         p.Lines({{400, 120, 400, -300}, {0, 0, 0, 800}});
         p.Arc(0, 0, 800, 0, 90);
         p.Counts(4, 1);
       }},
      {"swing-door-plan",
       {{"Text4", "1"}, {"Text2", "200"}},
       [](const Probe& p) {
         // The leaf's foot lies 90 - D/2 off the face line.
         p.Lines({{400, 120, 400, -340}, {800, -10, 800, 790}});
         p.Arc(800, -10, 800, 90, 180);
       }},
      {"double-swing-door-plan",
       {},
       [](const Probe& p) {
         PlanWall(p, 1200, 180);
         p.Lines({{600, 120, 600, -300}, {0, 0, 0, 600}, {1200, 600, 1200, 0}});
         p.Arc(0, 0, 600, 0, 90);
         p.Arc(1200, 0, 600, 90, 180);
         p.Counts(5, 2);
       }},
      {"sliding-window-detail", {}, [](const Probe& p) { WindowDetailSurround(p, 1800, 70, 0); }},
      {"sliding-window-detail",
       {{"Text4", "45"}, {"Text2", "100"}},
       [](const Probe& p) { WindowDetailSurround(p, 1800, 100, 45); }},
      {"fix-window-detail",
       {},
       [](const Probe& p) {
         WindowDetailSurround(p, 1800, 70, 0);
         p.Line(15, -90, 1785, -90);  // the glass line, whatever D is
         p.Lines({{0, -60, 1800, -60}, {0, -130, 1800, -130}});
       }},
      {"fix-window-detail",
       {{"Text4", "45"}, {"Text2", "120"}},
       [](const Probe& p) {
         WindowDetailSurround(p, 1800, 120, 45);
         p.Line(15, -135, 1785, -135);
       }},
      {"steel-door-detail",
       {},
       [](const Probe& p) {
         // F = W + 30 = 830: the closed leaf's faces at y = 0 and -40, the frame's faces at
         // y = 15 and 15 - D, casings down to y = -W1 - 15.
         p.Swing(830);
         bool leafTop = false, leafBottom = false, casing = false;
         for (const Entity& e : p.drawing().entities()) {
           auto* l = std::get_if<cad::Line>(&e.shape);
           if (!l) continue;
           const double length = std::fabs(l->end.x - l->start.x);
           leafTop |= Near(l->start.y, p.At(0, 0).y) && Near(l->end.y, l->start.y) && Near(length, 830);
           leafBottom |= Near(l->start.y, p.At(0, -40).y) && Near(l->end.y, l->start.y) && Near(length, 830);
           casing |= Near(l->start.y, p.At(0, -220).y) || Near(l->end.y, p.At(0, -220).y);
         }
         EXPECT_TRUE(leafTop && leafBottom && casing) << p.Listing();
       }},
      {"steel-door-detail", {{"Text4", "1"}}, [](const Probe& p) { p.Swing(830); }},
      {"wood-door-detail", {}, [](const Probe& p) { p.Swing(830); }},
      {"wood-door-detail", {{"Text4", "1"}}, [](const Probe& p) { p.Swing(830); }},
      {"sliding-window-elevation",
       {},
       [](const Probe& p) {
         WindowSurround(p, 1800, 1800);
         // The sliding arrow at mid-height: shaft 400 long, two half heads.
         p.Lines({{800, 950, 700, 900}, {700, 900, 1100, 900}, {1100, 900, 1000, 850}});
       }},
      {"fix-window-elevation",
       {},
       [](const Probe& p) {
         WindowSurround(p, 1800, 900);
         p.Path({{10, 15}, {10, 885}, {1780, 885}, {1780, 15}, {10, 15}});
         p.Text(TextAlign::BottomLeft, 70, 15, 125, "FIX");
       }},
      {"casement-window-elevation",
       {},
       [](const Probe& p) {
         WindowSurround(p, 800, 900);
         p.Path({{40, 40}, {40, 860}, {760, 860}, {760, 40}, {40, 40}});
         p.Lines({{0, 450, 800, 900}, {800, 0, 0, 450}});
       }},
      {"casement-window-elevation",
       {{"Text3", "1"}},
       [](const Probe& p) {
         p.Lines({{800, 450, 0, 900}, {0, 0, 800, 450}});
       }},
      {"pivot-window-elevation",
       {},
       [](const Probe& p) {
         WindowSurround(p, 1200, 1200);
         p.Path({{40, 40}, {40, 1160}, {1160, 1160}, {1160, 40}, {40, 40}});
         p.Path({{0, 600}, {600, 1200}, {1200, 600}, {600, 0}, {0, 600}});
       }},
      {"double-casement-window-elevation",
       {},
       [](const Probe& p) {
         WindowSurround(p, 1200, 1200);
         p.Line(600, 1200, 600, 0);
         p.Path({{600, 0}, {0, 600}, {600, 1200}, {1200, 600}, {600, 0}});
       }},
      {"swing-door-elevation",
       {},
       [](const Probe& p) {
         p.Path({{-15, 0}, {-15, 1815}, {815, 1815}, {815, 0}});
         p.Path({{-40, 0}, {-40, 1840}, {840, 1840}, {840, 0}});
         p.Path({{815, 0}, {-15, 907.5}, {815, 1815}});
         p.Counts(8);
       }},
      {"swing-door-elevation",
       {{"Text3", "1"}, {"Text4", "1"}},
       [](const Probe& p) {
         p.Path({{0, 0}, {0, 1800}, {800, 1800}, {800, 0}});  // the door stop
         p.Path({{-15, 0}, {815, 907.5}, {-15, 1815}});
       }},
      {"double-door-elevation",
       {},
       [](const Probe& p) {
         p.Path({{-15, 0}, {-15, 1815}, {1615, 1815}, {1615, 0}});
         p.Path({{-40, 0}, {-40, 1840}, {1640, 1840}, {1640, 0}});
         p.Line(800, 0, 800, 1815);
         p.Path({{800, 1815}, {-15, 907.5}, {800, 0}, {1615, 907.5}, {800, 1815}});
       }},
      {"sliding-door-elevation",
       {},
       [](const Probe& p) {
         p.Path({{0, 0}, {0, 1800}, {800, 1800}, {800, 0}});
         p.Path({{-25, 0}, {-25, 1825}, {825, 1825}, {825, 0}});
         p.Path({{825, 1825}, {1625, 1825}, {1625, 0}});
         p.Path({{1600, 0}, {1600, 1800}, {800, 1800}});
         p.Lines({{200, 900, 600, 900}, {600, 900, 500, 950}});
       }},
      {"sliding-door-elevation",
       {{"Text3", "-1"}},
       [](const Probe& p) {
         p.Path({{0, 0}, {0, 1800}, {-800, 1800}, {-800, 0}});
         p.Path({{-1600, 0}, {-1600, 1800}, {-800, 1800}});
         p.Lines({{-200, 900, -600, 900}, {-600, 900, -500, 950}});
       }},
      {"sliding-door-pair-plan",
       {},
       [](const Probe& p) {
         PlanWall(p, 1690, 180);
         // Leaves 20 either side of the centre line overlapping by 100, no sill line; the centre
         // mark; each leaf's arrow beyond its own face, pointing the way it opens.
         p.Lines({{0, -70, 895, -70}, {795, -110, 1690, -110}, {845, 120, 845, -300}});
         p.Path({{247.5, 150}, {647.5, 150}, {547.5, 200}});
         p.Path({{1442.5, -330}, {1042.5, -330}, {1142.5, -380}});
         p.Counts(9);
       }},
      {"single-sliding-door-plan",
       {},
       [](const Probe& p) {
         PlanWall(p, 800, 180);
         p.Line(-40, 40, 840, 40);   // the leaf along the face, 40 past each jamb
         p.Line(840, 40, 1640, 40);  // slid open to the right (dotted)
         p.Path({{200, 150}, {600, 150}, {500, 200}});
         p.Counts(6);
       }},
      {"single-sliding-door-plan",
       {{"Text4", "-1"}},
       [](const Probe& p) {
         p.Line(840, 40, -40, 40);
         p.Line(-40, 40, -840, 40);
         p.Path({{600, 150}, {200, 150}, {300, 200}});
       }},
      {"pocket-sliding-door-plan",
       {},
       [](const Probe& p) {
         PlanWall(p, 800, 180);
         p.Line(0, -90, 800, -90);     // the leaf on the wall's centre line
         p.Line(800, -90, 1600, -90);  // in the pocket inside the wall (dotted)
         p.Path({{200, 150}, {600, 150}, {500, 200}});
         p.Counts(6);
       }},
      {"folding-door-plan",
       {},
       [](const Probe& p) {
         PlanWall(p, 800, 180);
         p.Path({{0, 0}, {240, 320}, {480, 0}});
         p.Arc(0, 0, 400, 0, 90);
         p.Counts(4, 1);
       }},
      {"folding-door-plan",
       {{"Text4", "1"}, {"Text5", "4"}},
       [](const Probe& p) {
         p.Path({{800, 0}, {680, 160}, {560, 0}, {440, 160}, {320, 0}});
         p.Arc(800, 0, 200, 90, 180);
         p.Counts(6, 1);
       }},
      {"shutter-window-plan",
       {},
       [](const Probe& p) {
         PlanWall(p, 1690, 180);
         PlanFaces(p, 1690, 180);
         p.Lines({{0, -70, 895, -70}, {795, -110, 1690, -110}, {845, 120, 845, -300}});
         p.Line(-50, 60, 1740, 60);                                 // the curtain
         p.Path({{-100, 0}, {-100, 250}, {1790, 250}, {1790, 0}});  // the box
         p.Counts(11);
       }},
      {"sliding-door-pair-elevation",
       {},
       [](const Probe& p) {
         p.Path({{-15, 0}, {-15, 2015}, {1705, 2015}, {1705, 0}});
         p.Path({{-40, 0}, {-40, 2040}, {1730, 2040}, {1730, 0}});
         p.Path({{0, 0}, {0, 2000}, {1690, 2000}, {1690, 0}});
         p.Line(895, 0, 895, 2000);  // the front leaf's meeting stile
         p.Line(795, 2000, 795, 0);  // the back leaf's, hidden (dotted)
         p.Path({{745, 1050}, {645, 1000}, {1045, 1000}, {945, 950}});
         p.Counts(14);
       }},
      {"double-hung-window-elevation",
       {},
       [](const Probe& p) {
         WindowSurround(p, 780, 1170);
         p.Line(0, 565, 780, 565);  // the meeting line
         p.Path({{40, 565}, {40, 40}, {740, 40}, {740, 565}});
         p.Path({{40, 605}, {40, 1130}, {740, 1130}, {740, 605}, {40, 605}});
         p.Path({{340, 485}, {390, 385}, {390, 785}, {440, 685}});
       }},
      {"projecting-window-elevation",
       {},
       [](const Probe& p) {
         WindowSurround(p, 640, 770);
         p.Path({{40, 40}, {40, 730}, {600, 730}, {600, 40}, {40, 40}});
         p.Path({{0, 0}, {320, 770}, {640, 0}});
       }},
      {"projecting-window-elevation",
       {{"Text3", "0"}},
       [](const Probe& p) {
         p.Path({{640, 770}, {0, 385}, {640, 0}});
       }},
      {"projecting-window-elevation",
       {{"Text3", "1"}},
       [](const Probe& p) {
         p.Path({{0, 770}, {640, 385}, {0, 0}});
       }},
      {"folding-door-elevation",
       {},
       [](const Probe& p) {
         p.Path({{-15, 0}, {-15, 1815}, {815, 1815}, {815, 0}});
         p.Path({{-40, 0}, {-40, 1840}, {840, 1840}, {840, 0}});
         p.Line(400, 0, 400, 1800);                    // the joint
         p.Path({{400, 0}, {0, 900}, {400, 1800}});    // the first leaf turns about the hinge jamb
         p.Path({{400, 0}, {800, 900}, {400, 1800}});  // the second about its far edge
         p.Counts(11);
       }},
      {"folding-door-elevation",
       {{"Text1", "1600"}, {"Text3", "1"}, {"Text4", "4"}},
       [](const Probe& p) {
         p.Lines({{1200, 0, 1200, 1800}, {800, 0, 800, 1800}, {400, 0, 400, 1800}});
         p.Path({{1200, 0}, {1600, 900}, {1200, 1800}});
         p.Path({{1200, 0}, {800, 900}, {1200, 1800}});
         p.Path({{400, 0}, {800, 900}, {400, 1800}});
         p.Path({{400, 0}, {0, 900}, {400, 1800}});
       }},
      {"shutter-window-elevation",
       {},
       [](const Probe& p) {
         WindowSurround(p, 1800, 1800);
         p.Path({{-40, -25}, {-100, -25}, {-100, 2140}, {1900, 2140}, {1900, -25}, {1840, -25}});  // rails and box
         p.Line(-100, 1840, 1900, 1840);                                                           // the box's foot
         p.Lines({{800, 950, 700, 900}, {700, 900, 1100, 900}, {1100, 900, 1000, 850}});
       }},
      {"stair-section", {}, [](const Probe& p) { StairSection(p, 1); }},
      {"stair-section", {{"Text10", "-1"}}, [](const Probe& p) { StairSection(p, -1); }},
      {"grid-marker",
       {},
       [](const Probe& p) {
         // The circle passes through the picked point, the name at its centre.
         p.Text(TextAlign::Middle, 0, -200, 150, "X01");
         p.Circle(0, -200, 200);
         p.Counts(0, 0, 1, 1);
       }},
      {"grid-marker",
       {{"Text7", "1"}, {"Text8", "0"}, {"Text6", "5"}, {"Text5", "100"}, {"Text1", "X 1"}},
       [](const Probe& p) {
         p.Text(TextAlign::Middle, 500, 0, 300, "X 1");
         p.Circle(500, 0, 500);
       }},
      {"level-symbol",
       {},
       [](const Probe& p) {
         p.Path({{0, 0}, {-75, 129.9038105}, {75, 129.9038105}, {0, 0}});
         p.Text(TextAlign::MiddleLeft, 75, 129.9038105, 125, " 1FL");
         p.Counts(3, 0, 0, 1);
       }},
      {"fitting-mark",
       {},
       [](const Probe& p) {
         p.Text(TextAlign::Middle, 0, 100, 125, "AW");
         p.Text(TextAlign::Middle, 0, -100, 125, "1");
         p.Line(-200, 0, 200, 0);
         p.Circle(0, 0, 200);
         p.Counts(1, 0, 1, 2);
       }},
  };
  return cases;
}

class FigureGeometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(FigureGeometry, MatchesTheDescribedGeometry) {
  const GeometryCase& c = GetParam();
  auto figure = FindFigure(c.slug);
  ASSERT_TRUE(figure.has_value()) << c.slug;
  test::FigureRun run = test::RunFigure(*figure, c.sets, kBase);
  ASSERT_TRUE(run.outcome.drawn) << (run.outcome.refusal ? run.outcome.refusal->what() : "");
  c.check(Probe(*run.drawing, kBase));
}

INSTANTIATE_TEST_SUITE_P(Figures, FigureGeometry, ::testing::ValuesIn(GeometryCases()),
                         [](const auto& info) { return kobaru::test::CaseName(info.param.slug, info.param.sets); });

// The table above describes the original figures; a figure added later describes its geometry
// in its own test file (tests/figures/, with cad/figure_probe.h). Every figure, described here
// or not, draws with its defaults a drawing of its own: something, and nothing but finite
// numbers, from the picked point.
TEST(FigureGeometry, EveryDescribedFigureIsRegistered) {
  for (const GeometryCase& c : GeometryCases()) EXPECT_TRUE(FindFigure(c.slug).has_value()) << c.slug;
}

TEST(FigureGeometry, EveryFigureDrawsFiniteShapesWithItsDefaults) {
  for (const FigureRef& figure : AllFigures()) {
    SCOPED_TRACE(figure.figure().slug);
    test::FigureRun run = test::RunFigure(figure, {}, kBase);
    ASSERT_TRUE(run.outcome.drawn) << (run.outcome.refusal ? run.outcome.refusal->what() : "");
    const Probe probe(*run.drawing, kBase);
    EXPECT_FALSE(run.drawing->entities().empty());
    const Extents box = DrawingExtents(*run.drawing);
    EXPECT_TRUE(std::isfinite(box.min.x) && std::isfinite(box.min.y) && std::isfinite(box.max.x) &&
                std::isfinite(box.max.y))
        << probe.Listing();
  }
}

}  // namespace
}  // namespace kobaru::cad
