// The sheet's session without its view: a DRAW composed by a dialog through a link, its base point
// given or refused (at once, or later while the DRAW is held), its explicit end, the step it makes,
// 繰り返し配置, ERASE and the sheet's own commands. Each DRAW is compared whole with the same figure
// drawn on a new drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "dialogs/drawing_dialog.h"
#include "export/figure_drawing.h"
#include "figures/registry.h"
#include "link/recording_link.h"
#include "sheet/draw_session.h"
#include "sheet/session_test_link.h"

namespace kobaru::sheet {
namespace {

// A view whose user gives the base points of a list at once (none: Esc), and which keeps what it
// is told. With the list empty, the DRAW waits for the test's answer.
class ScriptedView : public SessionView {
 public:
  void BasePointAsked() override {
    ++asked;
    if (answers.empty()) return;
    const std::optional<cad::Point> answer = answers.front();
    answers.pop_front();
    if (answer) {
      session->GiveBasePoint(*answer);
    } else {
      session->RefuseBasePoint();
    }
  }
  void HeldDrawPlayed() override { ++played; }
  void Say(const std::string& line) override { said.push_back(line); }
  void StepDone(std::size_t) override { ++steps; }

  DrawSession* session = nullptr;
  std::deque<std::optional<cad::Point>> answers;
  std::vector<std::string> said;
  int asked = 0;
  int played = 0;
  int steps = 0;
};

// A window's link to the session.
struct Fixture {
  Fixture() {
    view.session = &session;
    session.NewDrawing();
  }

  // A dialog's DRAW of a figure (its default texts): the calls, the figure recorded, the end.
  void Draw(const std::string& slug, bool end = true) {
    const FigureRef figure = *FindFigure(slug);
    const FieldTexts fields = DefaultFieldTexts(*figure.dialog);
    if (RunDraw(*figure.dialog, figure.index, fields, link, kJapaneseSeparators).drawn) {
      session.RecordFigure(*figure.dialog, figure.index, fields);
    }
    if (end) session.EndDraw();
  }

  ScriptedView view;
  DrawSession session{view};
  SessionLink link{session};
};

// The figure drawn alone on a new drawing at the base points, one after the other.
cad::Drawing Expected(const std::string& slug, const std::vector<cad::Point>& at) {
  const FigureRef figure = *FindFigure(slug);
  const FieldTexts fields = DefaultFieldTexts(*figure.dialog);
  cad::Drawing drawing =
      cad::DrawFigureOnNewDrawing(*figure.dialog, figure.index, fields, at.front(), true, kJapaneseSeparators).drawing;
  for (std::size_t i = 1; i < at.size(); ++i) {
    cad::Drawing next =
        cad::DrawFigureOnNewDrawing(*figure.dialog, figure.index, fields, at[i], true, kJapaneseSeparators).drawing;
    const std::size_t first = drawing.entities().size();
    for (const cad::Entity& entity : next.entities()) drawing.Add(entity);
    const cad::Placement& placed = next.placements().at(0);
    drawing.AddPlacement(placed.block, placed.base, placed.rotation, first, placed.scale, placed.attributes);
  }
  return drawing;
}

std::vector<cad::Shape> Shapes(const cad::Drawing& drawing) {
  std::vector<cad::Shape> shapes;
  for (const cad::Entity& entity : drawing.entities()) shapes.push_back(entity.shape);
  return shapes;
}

TEST(DrawSession, AFigureAtItsBasePointIsOneStepClosedByItsExplicitEnd) {
  Fixture f;
  f.view.answers = {cad::Point{3000, 500}};
  f.Draw("fix-window-plan", false);
  const cad::Drawing expected = Expected("fix-window-plan", {{3000, 500}});
  EXPECT_EQ(Shapes(f.session.drawing()), Shapes(expected));
  EXPECT_EQ(f.session.drawing().placements(), expected.placements());
  // Until its window says the DRAW ended, its step stays open.
  EXPECT_TRUE(f.session.drawOpen());
  EXPECT_FALSE(f.session.history().CanUndo());
  f.session.EndDraw();
  EXPECT_FALSE(f.session.drawOpen());
  EXPECT_EQ(f.view.steps, 1);
  EXPECT_EQ(f.session.history().UndoLabel(), "作図");
  // One undo takes the whole figure back, placement and all; redo puts it again.
  ASSERT_TRUE(f.session.Undo().has_value());
  EXPECT_TRUE(f.session.drawing().entities().empty());
  EXPECT_TRUE(f.session.drawing().placements().empty());
  EXPECT_FALSE(f.session.history().CanUndo());
  EXPECT_EQ(f.session.Redo(), "作図");
  EXPECT_EQ(Shapes(f.session.drawing()), Shapes(expected));
  EXPECT_EQ(f.session.drawing().placements(), expected.placements());
}

// The calls of one DRAW of a figure (its default texts), as its dialog composes them.
std::vector<LinkCall> DrawCalls(const std::string& slug) {
  const FigureRef figure = *FindFigure(slug);
  RecordingLink recorded;
  RunDraw(*figure.dialog, figure.index, DefaultFieldTexts(*figure.dialog), recorded, kJapaneseSeparators);
  return recorded.calls();
}

std::vector<LinkCall> CallsSince(const DrawSession& session, std::size_t first) {
  return {session.calls().begin() + static_cast<long>(first), session.calls().end()};
}

// GetBasePoint with no point given returns at once; the calls after it, the figure and the DRAW's
// end wait with it, and nothing else begins meanwhile. The point then plays them as if it had
// been given in advance: the same calls, the same figure, one step, 繰り返し配置 after it.
TEST(DrawSession, ADrawWaitingForItsBasePointHoldsTheRestUntilThePoint) {
  Fixture f;
  f.view.answers = {cad::Point{0, 0}};
  f.Draw("fix-window-plan");
  const cad::Drawing first = f.session.drawing();
  const std::size_t before = f.session.calls().size();
  f.session.SetRepeatPlacement(true);
  f.Draw("fix-window-plan");  // the composer's calls, RecordFigure and EndDraw all return
  ASSERT_TRUE(f.session.waitingForBasePoint());
  EXPECT_EQ(f.view.asked, 2);
  EXPECT_TRUE(f.session.drawOpen());
  const std::vector<LinkCall> all = DrawCalls("fix-window-plan");
  const auto base =
      std::find_if(all.begin(), all.end(), [](const LinkCall& c) { return c.op == LinkOp::GetBasePoint; });
  ASSERT_NE(base, all.end());
  ASSERT_NE(base + 1, all.end());  // something is held
  EXPECT_EQ(CallsSince(f.session, before), std::vector<LinkCall>(all.begin(), base + 1));
  EXPECT_EQ(Shapes(f.session.drawing()), Shapes(first));
  EXPECT_EQ(f.session.drawing().placements(), first.placements());
  EXPECT_EQ(f.view.steps, 1);
  EXPECT_FALSE(f.session.repeatWaiting());

  // Nothing else begins while it waits: no undo, ERASE, step from elsewhere or typed command.
  EXPECT_EQ(f.session.Undo(), std::nullopt);
  EXPECT_EQ(f.session.Redo(), std::nullopt);
  EXPECT_FALSE(f.session.StartErase());
  EXPECT_FALSE(f.session.ApplyStep("表", [](cad::Drawing& d) { d.Add(cad::Entity{0, cad::Line{{0, 0}, {1, 0}}, 0}); }));
  f.session.TypeCommand("LINE 0,0 100,0", "LINE 0,0 100,0");
  f.session.CloseLeftOpenDraw();
  EXPECT_TRUE(f.session.waitingForBasePoint());
  EXPECT_TRUE(f.session.drawOpen());
  EXPECT_EQ(Shapes(f.session.drawing()), Shapes(first));
  EXPECT_EQ(f.view.played, 1);  // the first DRAW's, answered at once

  f.session.GiveBasePoint({3000, 0});
  EXPECT_FALSE(f.session.waitingForBasePoint());
  EXPECT_EQ(f.view.played, 2);
  EXPECT_EQ(CallsSince(f.session, before), all);
  const cad::Drawing expected = Expected("fix-window-plan", {{0, 0}, {3000, 0}});
  EXPECT_EQ(Shapes(f.session.drawing()), Shapes(expected));
  EXPECT_EQ(f.session.drawing().placements(), expected.placements());
  EXPECT_FALSE(f.session.drawOpen());  // its held end closed it
  EXPECT_EQ(f.view.steps, 2);
  EXPECT_TRUE(f.session.repeatWaiting());
  EXPECT_EQ(f.session.history().UndoLabel(), "作図");
  ASSERT_TRUE(f.session.Undo().has_value());
  EXPECT_EQ(Shapes(f.session.drawing()), Shapes(first));
  EXPECT_EQ(f.session.drawing().placements(), first.placements());
  // A second answer finds no DRAW waiting.
  f.session.GiveBasePoint({9000, 0});
  f.session.RefuseBasePoint();
  EXPECT_EQ(Shapes(f.session.drawing()), Shapes(first));
  EXPECT_EQ(f.view.played, 2);
}

// What Esc at the base point leaves: nothing drawn, placed or added, no step, no DRAW open, and
// the cancellation said once.
void ExpectNothingLeft(Fixture& f, std::size_t layers) {
  EXPECT_TRUE(f.session.drawing().entities().empty());
  EXPECT_TRUE(f.session.drawing().placements().empty());
  EXPECT_EQ(f.session.drawing().layers().size(), layers);
  EXPECT_FALSE(f.session.history().CanUndo());
  EXPECT_EQ(f.view.steps, 0);
  EXPECT_FALSE(f.session.drawOpen());
  EXPECT_EQ(f.view.said, std::vector<std::string>{"*取消* 基点が指示されなかったため、作図を中止しました。"});
}

// Esc while the DRAW waits drops what was held: no step, nothing drawn, nothing recorded, the
// calls after the base point never received; the next DRAW is whole.
TEST(DrawSession, EscWhileTheDrawWaitsDropsWhatWasHeld) {
  Fixture f;
  const std::size_t layers = f.session.drawing().layers().size();
  f.Draw("fix-window-plan");
  ASSERT_TRUE(f.session.waitingForBasePoint());
  f.session.RefuseBasePoint();
  EXPECT_FALSE(f.session.waitingForBasePoint());
  EXPECT_EQ(f.view.played, 1);
  ExpectNothingLeft(f, layers);
  EXPECT_EQ(f.session.calls().back().op, LinkOp::GetBasePoint);
  f.view.answers = {cad::Point{0, 0}};
  f.Draw("fix-window-plan");
  EXPECT_EQ(Shapes(f.session.drawing()), Shapes(Expected("fix-window-plan", {{0, 0}})));
  EXPECT_EQ(f.session.drawing().placements(), Expected("fix-window-plan", {{0, 0}}).placements());
}

// Another DRAW while one waits is refused whole, said once: the point then places the first DRAW
// alone, and the next DRAW after it is taken again.
TEST(DrawSession, ASecondDrawIsRefusedWhileOneWaits) {
  Fixture f;
  f.Draw("fix-window-plan");
  ASSERT_TRUE(f.session.waitingForBasePoint());
  const std::size_t before = f.session.calls().size();
  f.Draw("fix-window-plan");
  f.Draw("fix-window-plan");
  EXPECT_EQ(f.session.calls().size(), before);
  EXPECT_EQ(f.view.said,
            std::vector<std::string>{"  ! 基点の指示を待っている作図があるため、ほかの作図は受け付けませんでした。"});
  f.session.GiveBasePoint({1000, 0});
  EXPECT_EQ(f.view.played, 1);
  EXPECT_EQ(f.view.steps, 1);
  EXPECT_EQ(Shapes(f.session.drawing()), Shapes(Expected("fix-window-plan", {{1000, 0}})));
  EXPECT_EQ(f.session.drawing().placements(), Expected("fix-window-plan", {{1000, 0}}).placements());
  f.view.answers = {cad::Point{5000, 0}};
  f.Draw("fix-window-plan");
  EXPECT_EQ(Shapes(f.session.drawing()), Shapes(Expected("fix-window-plan", {{1000, 0}, {5000, 0}})));
  EXPECT_EQ(f.view.said.size(), 1u);
}

TEST(DrawSession, EscAtTheBasePointLeavesNothing) {
  Fixture f;
  const std::size_t layers = f.session.drawing().layers().size();
  f.view.answers = {std::nullopt};
  f.Draw("fix-window-plan");
  EXPECT_EQ(f.view.asked, 1);
  ExpectNothingLeft(f, layers);
  // The calls after the refused base point were dropped; the next DRAW is whole again.
  EXPECT_TRUE(f.session.cad().cancelled());
  f.view.answers = {cad::Point{0, 0}};
  f.Draw("fix-window-plan");
  EXPECT_EQ(Shapes(f.session.drawing()), Shapes(Expected("fix-window-plan", {{0, 0}})));
}

TEST(DrawSession, RepeatPlacementPlacesTheFigureAgainAtEachPointAsAStepOfItsOwn) {
  Fixture f;
  f.session.SetRepeatPlacement(true);
  f.view.answers = {cad::Point{0, 0}};
  f.Draw("fix-window-plan");
  ASSERT_TRUE(f.session.repeatWaiting());
  EXPECT_FALSE(f.session.repeatGhost().has_value());  // no dialog gave a ghost
  f.session.RepeatAt({2000, 0});
  f.session.RepeatAt({4000, -1000});
  EXPECT_TRUE(f.session.repeatWaiting());
  EXPECT_EQ(f.view.asked, 1);
  const cad::Drawing expected = Expected("fix-window-plan", {{0, 0}, {2000, 0}, {4000, -1000}});
  EXPECT_EQ(Shapes(f.session.drawing()), Shapes(expected));
  EXPECT_EQ(f.session.drawing().placements(), expected.placements());
  EXPECT_EQ(f.view.steps, 3);
  f.session.EndRepeat();
  EXPECT_FALSE(f.session.repeatWaiting());
  ASSERT_TRUE(f.session.Undo().has_value());
  EXPECT_EQ(f.session.drawing().placements().size(), 2u);
  // Off, a DRAW places its figure once.
  f.session.SetRepeatPlacement(false);
  f.view.answers = {cad::Point{0, 3000}};
  f.Draw("fix-window-plan");
  EXPECT_FALSE(f.session.repeatWaiting());
}

TEST(DrawSession, EraseTakesWholeFiguresAsOneStep) {
  Fixture f;
  f.view.answers = {cad::Point{0, 0}, cad::Point{3000, 0}};
  f.Draw("fix-window-plan");
  f.Draw("fix-window-plan");
  const cad::Drawing both = f.session.drawing();
  const std::size_t perFigure = both.placements().at(0).entityCount;
  ASSERT_TRUE(f.session.StartErase());
  // A pick of one line of the second figure selects it whole; picked again, nothing is added.
  EXPECT_EQ(f.session.SelectForErase({perFigure + 1}), perFigure);
  EXPECT_EQ(f.session.SelectForErase({perFigure}), 0u);
  EXPECT_EQ(f.session.FinishErase(), perFigure);
  EXPECT_FALSE(f.session.erasing());
  EXPECT_EQ(Shapes(f.session.drawing()), Shapes(Expected("fix-window-plan", {{0, 0}})));
  EXPECT_EQ(f.session.history().UndoLabel(), "削除");
  ASSERT_TRUE(f.session.Undo().has_value());
  EXPECT_EQ(Shapes(f.session.drawing()), Shapes(both));
  EXPECT_EQ(f.session.drawing().placements(), both.placements());
  // Left with Esc, nothing is erased.
  ASSERT_TRUE(f.session.StartErase());
  f.session.SelectForErase({0});
  f.session.CancelErase();
  EXPECT_EQ(f.session.FinishErase(), std::nullopt);
  EXPECT_EQ(Shapes(f.session.drawing()), Shapes(both));
}

TEST(DrawSession, AFigureOpenedForEditingIsDrawnAgainInItsPlaceInOneStep) {
  Fixture f;
  f.view.answers = {cad::Point{1000, 1000}};
  f.Draw("fix-window-plan");
  const cad::Drawing placed = f.session.drawing();
  f.session.ReplaceOnNextDraw(placed.placements().at(0));
  f.Draw("fix-window-plan");  // no point asked: it stands where the figure stood
  EXPECT_EQ(f.view.asked, 1);
  EXPECT_EQ(Shapes(f.session.drawing()), Shapes(placed));
  EXPECT_EQ(f.session.drawing().placements(), placed.placements());
  ASSERT_TRUE(f.session.Undo().has_value());
  EXPECT_EQ(Shapes(f.session.drawing()), Shapes(placed));
}

TEST(DrawSession, ADrawEndsWhenACommandIsTypedAndCancelsTheCommandLeftOpen) {
  Fixture f;
  f.view.answers = {cad::Point{0, 0}, cad::Point{5000, 0}};
  f.Draw("fix-window-plan", false);
  // A typed command after a DRAW its window left open: the DRAW's step closes first.
  f.session.TypeCommand("LINE 0,2000 1000,2000", "LINE 0,2000 1000,2000");
  EXPECT_FALSE(f.session.drawOpen());
  EXPECT_EQ(f.view.steps, 1);
  // The LINE is still asking for points; the next DRAW cancels it, its line kept as a step.
  f.Draw("fix-window-plan");
  EXPECT_EQ(f.view.steps, 3);
  EXPECT_EQ(f.session.history().UndoLabel(), "作図");
  ASSERT_TRUE(f.session.Undo().has_value());
  EXPECT_EQ(f.session.history().UndoLabel(), "コマンド");
  ASSERT_TRUE(f.session.Undo().has_value());
  EXPECT_EQ(f.session.history().UndoLabel(), "作図");
}

TEST(DrawSession, TheSheetsOwnCommands) {
  const std::pair<const char*, std::optional<SheetCommand>> cases[] = {
      {"U", SheetCommand::Undo},
      {"undo", SheetCommand::Undo},
      {"_u", SheetCommand::Undo},
      {"_UNDO", SheetCommand::Undo},
      {"Redo", SheetCommand::Redo},
      {"_REDO", SheetCommand::Redo},
      {"E", SheetCommand::Erase},
      {"erase", SheetCommand::Erase},
      {"_ERASE", SheetCommand::Erase},
      {"", std::nullopt},
      {"UU", std::nullopt},
      {"LINE", std::nullopt},
  };
  for (const auto& [word, command] : cases) EXPECT_EQ(SheetCommandOf(word), command) << word;
}

}  // namespace
}  // namespace kobaru::sheet
