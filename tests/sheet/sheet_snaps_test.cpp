// The sheet's object snaps on a drawing made as the sheet makes it (typed commands and a DRAW
// through its session): each kind finds its point with only itself on; with snaps off, none.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "dialogs/drawing_dialog.h"
#include "figures/registry.h"
#include "sheet/draw_session.h"
#include "sheet/session_test_link.h"
#include "sheet/sheet_snaps.h"

namespace kobaru::sheet {
namespace {

// The DRAW's base point is given in advance: nothing is asked.
class SilentView : public SessionView {
 public:
  void BasePointAsked() override { ADD_FAILURE() << "the base point was asked for"; }
};

// A wall line, a cross line, a circle, a quarter arc, a text, a point (a line of no length) and a
// FIX window whose base point is 1500,-800.
cad::Drawing Fixture() {
  SilentView view;
  DrawSession session(view);
  session.NewDrawing();
  for (const char* typed : {"LINE 0,0 1000,0 ", "LINE 300,-500 300,700 ", "CIRCLE 2000,0 300",
                            "ARC 3400,0 E 3000,400 R 400", "TEXT 1500,600 100 0 A", "LINE 3800,-600 3800,-600 "}) {
    session.TypeCommand(typed, typed);
  }
  SessionLink link(session);
  session.QueueBasePoint({1500, -800});
  const FigureRef figure = *FindFigure("fix-window-plan");
  const FieldTexts fields = DefaultFieldTexts(*figure.dialog);
  if (RunDraw(*figure.dialog, figure.index, fields, link, kJapaneseSeparators).drawn) {
    session.RecordFigure(*figure.dialog, figure.index, fields);
  }
  session.EndDraw();
  return session.drawing();
}

struct SnapCase {
  SnapKind kind;
  cad::Point cursor, from, expected;
};

TEST(SheetSnaps, EachKindFindsItsPoint) {
  const double r = 400 * std::numbers::sqrt2 / 2;
  const SnapCase cases[] = {
      {SnapKind::Endpoint, {990, 12}, {}, {1000, 0}},
      {SnapKind::Endpoint, {3008, 395}, {}, {3000, 400}},
      {SnapKind::Midpoint, {510, -10}, {}, {500, 0}},
      {SnapKind::Midpoint, {3290, 290}, {}, {3000 + r, r}},
      {SnapKind::Intersection, {308, 9}, {}, {300, 0}},
      {SnapKind::Centre, {2012, -6}, {}, {2000, 0}},
      {SnapKind::Centre, {3010, 10}, {}, {3000, 0}},
      {SnapKind::Perpendicular, {205, 8}, {200, 700}, {200, 0}},
      {SnapKind::Perpendicular, {2005, 290}, {2000, 900}, {2000, 300}},
      {SnapKind::Insertion, {1510, 590}, {}, {1500, 600}},
      {SnapKind::Insertion, {1508, -808}, {}, {1500, -800}},
      {SnapKind::Node, {3790, -590}, {}, {3800, -600}},
      {SnapKind::Nearest, {733, 11}, {}, {733, 0}},
  };
  const cad::Drawing drawing = Fixture();
  std::vector<std::size_t> all(drawing.entities().size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  constexpr double kAperture = 60;  // ten pixels at about 6 mm to a pixel
  for (const SnapCase& c : cases) {
    SnapModes modes;
    modes.on.fill(false);
    modes.on[static_cast<std::size_t>(c.kind)] = true;
    const std::optional<Snap> snap = FindSnap(drawing, all, c.cursor, kAperture, modes, c.from);
    const std::string name = SnapName(c.kind);
    ASSERT_TRUE(snap.has_value()) << name;
    EXPECT_EQ(snap->kind, c.kind) << name;
    EXPECT_NEAR(snap->point.x, c.expected.x, 1e-9) << name;
    EXPECT_NEAR(snap->point.y, c.expected.y, 1e-9) << name;
    modes.enabled = false;
    EXPECT_FALSE(FindSnap(drawing, all, c.cursor, kAperture, modes, c.from).has_value()) << name;
  }
}

}  // namespace
}  // namespace kobaru::sheet
