// The sheet's editing commands without a view: what each step asks for, and the change a finished
// command makes — figures moved, turned, mirrored and copied whole, as one undo step each.
#include <gtest/gtest.h>

#include <functional>

#include "cad/drawing_history.h"
#include "sheet/edit_command.h"
#include "sheet/figure_selection.h"

namespace kobaru::sheet {
namespace {

// A loose line, then a figure "F" at 100,0 (a line and an arc), then a loose circle on a locked
// layer.
cad::Drawing Plan() {
  cad::Drawing drawing;
  drawing.Add(cad::Line{{0, 0}, {50, 0}});
  drawing.Add(cad::Line{{100, 0}, {200, 0}});
  drawing.Add(cad::Arc{{100, 0}, 100, 0, 90});
  drawing.AddPlacement("F", {100, 0}, 0, 1, 100, {{"MARK", "AW-1", std::nullopt}});
  const std::size_t locked = drawing.LayerIndex("固定");
  drawing.layer(locked).locked = true;
  drawing.SetCurrentLayer(locked);
  drawing.Add(cad::Circle{{0, 0}, 5});
  drawing.SetCurrentLayer(0);
  return drawing;
}

void Apply(cad::DrawingHistory& history, EditCommand& command) {
  std::optional<EditChange> change = command.TakeChange();
  ASSERT_TRUE(change);
  ASSERT_TRUE(history.Change(change->erase, change->add, change->placements, "編集"));
}

TEST(FigureSelection, APickTakesTheWholeFigureAndNothingLocked) {
  const cad::Drawing drawing = Plan();
  EXPECT_EQ(WholeFigures(drawing, {2}), (std::vector<std::size_t>{1, 2}));
  EXPECT_EQ(WholeFigures(drawing, {0, 3, 9, 0}), (std::vector<std::size_t>{0}));
  EXPECT_EQ(FigureOf(drawing, 1), 0u);
  EXPECT_EQ(FigureOf(drawing, 0), std::nullopt);
  EXPECT_EQ(FiguresIn(drawing, {1, 2}), (std::vector<std::size_t>{0}));
  EXPECT_TRUE(FiguresIn(drawing, {2}).empty());
}

TEST(EditCommand, MoveTakesTheFigureWholeAsOneStep) {
  cad::Drawing drawing = Plan();
  const cad::Drawing before = drawing;
  cad::DrawingHistory history(drawing);
  EditCommand move(EditVerb::Move, drawing, {2});
  EXPECT_EQ(move.asks(), EditAsk::BasePoint);
  EXPECT_EQ(move.selection(), (std::vector<std::size_t>{1, 2}));
  EXPECT_FALSE(move.Enter());
  ASSERT_TRUE(move.Point({100, 0}));
  EXPECT_EQ(move.asks(), EditAsk::SecondPoint);
  EXPECT_EQ(move.RelativeTo(), (cad::Point{100, 0}));
  ASSERT_TRUE(move.Point({100, 300}));
  EXPECT_EQ(move.asks(), EditAsk::Done);
  Apply(history, move);
  const std::vector<cad::Entity> expected = {
      cad::Entity{0, cad::Line{{0, 0}, {50, 0}}}, cad::Entity{drawing.LayerIndex("固定"), cad::Circle{{0, 0}, 5}},
      cad::Entity{0, cad::Line{{100, 300}, {200, 300}}}, cad::Entity{0, cad::Arc{{100, 300}, 100, 0, 90}}};
  EXPECT_EQ(drawing.entities(), expected);
  cad::Placement placement = before.placements()[0];
  placement.firstEntity = 2;
  placement.base = {100, 300};
  EXPECT_EQ(drawing.placements(), std::vector<cad::Placement>{placement});
  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(drawing.entities(), before.entities());
  EXPECT_EQ(drawing.placements(), before.placements());
}

TEST(EditCommand, ObjectsAreAskedForWhenNoneWereSelected) {
  cad::Drawing drawing = Plan();
  EditCommand copy(EditVerb::Copy, drawing, {});
  EXPECT_EQ(copy.asks(), EditAsk::Objects);
  EXPECT_FALSE(copy.Enter());       // nothing selected yet: asks again
  EXPECT_EQ(copy.Select({3}), 0u);  // on a locked layer
  EXPECT_EQ(copy.Select({0, 1}), 3u);
  ASSERT_TRUE(copy.Enter());
  ASSERT_TRUE(copy.Point({0, 0}));
  cad::DrawingHistory history(drawing);
  // COPY places a copy at each point until an empty answer.
  for (const double y : {10.0, 20.0}) {
    ASSERT_TRUE(copy.Point({0, y}));
    EXPECT_EQ(copy.asks(), EditAsk::SecondPoint);
    Apply(history, copy);
  }
  ASSERT_TRUE(copy.Enter());
  EXPECT_EQ(copy.asks(), EditAsk::Done);
  EXPECT_EQ(drawing.entities().size(), 10u);
  ASSERT_EQ(drawing.placements().size(), 3u);
  EXPECT_EQ(drawing.placements()[1].base, (cad::Point{100, 10}));
  EXPECT_EQ(drawing.placements()[1].firstEntity, 5u);
  EXPECT_EQ(drawing.placements()[2].base, (cad::Point{100, 20}));
  EXPECT_EQ(drawing.entities()[9].shape, cad::Shape(cad::Arc{{100, 20}, 100, 0, 90}));
}

TEST(EditCommand, RotateByATypedAngleOrAPoint) {
  for (const bool typed : {true, false}) {
    cad::Drawing drawing = Plan();
    cad::DrawingHistory history(drawing);
    EditCommand rotate(EditVerb::Rotate, drawing, {1});
    ASSERT_TRUE(rotate.Point({100, 0}));
    EXPECT_EQ(rotate.asks(), EditAsk::Angle);
    EXPECT_FALSE(rotate.Answer("abc"));
    ASSERT_TRUE(typed ? rotate.Answer("９０") : rotate.Point({100, 40}));
    Apply(history, rotate);
    // A quarter turn is exact.
    EXPECT_EQ(drawing.entities()[2].shape, cad::Shape(cad::Line{{100, 0}, {100, 100}})) << typed;
    EXPECT_EQ(drawing.entities()[3].shape, cad::Shape(cad::Arc{{100, 0}, 100, 90, 180})) << typed;
    EXPECT_EQ(drawing.placements()[0].rotation, 90) << typed;
    EXPECT_EQ(drawing.placements()[0].attributes, Plan().placements()[0].attributes);
  }
}

TEST(EditCommand, MirrorKeepsOrErasesTheSource) {
  struct Case {
    const char* answer;
    std::size_t entities;
  };
  for (const Case& c : {Case{"", 6}, Case{"n", 6}, Case{"Y", 4}}) {
    cad::Drawing drawing = Plan();
    cad::DrawingHistory history(drawing);
    EditCommand mirror(EditVerb::Mirror, drawing, {1});
    EXPECT_EQ(mirror.asks(), EditAsk::MirrorFirst);
    ASSERT_TRUE(mirror.Point({0, 0}));
    EXPECT_FALSE(mirror.Point({0, 0}));  // a line needs two points
    ASSERT_TRUE(mirror.Point({0, 10}));
    EXPECT_EQ(mirror.asks(), EditAsk::EraseSource);
    EXPECT_FALSE(mirror.Answer("maybe"));
    ASSERT_TRUE(*c.answer == '\0' ? mirror.Enter() : mirror.Answer(c.answer));
    Apply(history, mirror);
    ASSERT_EQ(drawing.entities().size(), c.entities) << c.answer;
    // About the Y axis: the quarter arc from 0° to 90° becomes the one from 90° to 180°.
    EXPECT_EQ(drawing.entities().back().shape, cad::Shape(cad::Arc{{-100, 0}, 100, 90, 180})) << c.answer;
    EXPECT_EQ(drawing.placements().back().base, (cad::Point{-100, 0}));
    EXPECT_EQ(drawing.placements().back().rotation, 180);
  }
}

TEST(EditCommand, DistanceMeasuresAndChangesNothing) {
  const cad::Drawing drawing = Plan();
  EditCommand dist(EditVerb::Distance, drawing, {1});
  EXPECT_EQ(dist.asks(), EditAsk::DistanceFirst);
  ASSERT_TRUE(dist.Point({0, 0}));
  EXPECT_EQ(dist.RelativeTo(), (cad::Point{0, 0}));
  ASSERT_TRUE(dist.Point({300, 400}));
  ASSERT_TRUE(dist.distance());
  EXPECT_EQ(dist.distance()->length, 500);
  EXPECT_NEAR(dist.distance()->angle, 53.130102354, 1e-9);
  EXPECT_EQ(dist.distance()->delta, (cad::Point{300, 400}));
  EXPECT_FALSE(dist.TakeChange());
}

TEST(EditCommand, VerbsByNameAndAlias) {
  const std::pair<const char*, std::optional<EditVerb>> cases[] = {
      {"m", EditVerb::Move},        {"_MOVE", EditVerb::Move}, {"co", EditVerb::Copy},
      {"CP", EditVerb::Copy},       {"ro", EditVerb::Rotate},  {"MIRROR", EditVerb::Mirror},
      {" di ", EditVerb::Distance}, {"LINE", std::nullopt},    {"", std::nullopt},
  };
  for (const auto& [word, verb] : cases) EXPECT_EQ(EditVerbOf(word), verb) << word;
}

// A step whose result would carry a coordinate past the largest number changes nothing and asks
// again, saying why: a file could hold no such drawing (its writer would have to put 0 for it).
TEST(EditCommand, AResultBeyondTheLargestNumberIsRefusedAndAskedAgain) {
  constexpr double kHuge = 1.7e308;
  struct Case {
    const char* what;
    EditVerb verb;
    std::function<bool(EditCommand&)> steps;  // after the selection; false when the last is refused
    EditAsk asksAgain;
  };
  const std::vector<Case> cases = {
      {"MOVE past the largest x", EditVerb::Move,
       [](EditCommand& c) {
         return c.Point({-kHuge, 0}) && c.Point({kHuge, 0});
       },
       EditAsk::SecondPoint},
      {"COPY likewise", EditVerb::Copy,
       [](EditCommand& c) {
         return c.Point({-kHuge, 0}) && c.Point({kHuge, 0});
       },
       EditAsk::SecondPoint},
      {"ROTATE about a far base point", EditVerb::Rotate,
       [](EditCommand& c) {
         return c.Point({kHuge, -kHuge}) && c.Answer("180");
       },
       EditAsk::Angle},
      {"MIRROR about a far line", EditVerb::Mirror,
       [](EditCommand& c) {
         return c.Point({kHuge, 0}) && c.Point({kHuge, 1}) && c.Answer("N");
       },
       EditAsk::EraseSource},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cad::Drawing drawing = Plan();
    EditCommand command(c.verb, drawing, {0, 1});
    EXPECT_FALSE(c.steps(command));
    EXPECT_EQ(command.refusal(), EditRefusal::BeyondNumbers);
    EXPECT_EQ(command.asks(), c.asksAgain);
    EXPECT_FALSE(command.TakeChange());
  }
  // A point the same as the first is refused for that reason, and a near one is then taken.
  cad::Drawing drawing = Plan();
  EditCommand rotate(EditVerb::Rotate, drawing, {0});
  ASSERT_TRUE(rotate.Point({0, 0}));
  EXPECT_FALSE(rotate.Point({0, 0}));
  EXPECT_EQ(rotate.refusal(), EditRefusal::SamePoint);
  EXPECT_TRUE(rotate.Point({0, 1}));
  EXPECT_EQ(rotate.refusal(), EditRefusal::None);
  EXPECT_TRUE(rotate.TakeChange());
}

}  // namespace
}  // namespace kobaru::sheet
