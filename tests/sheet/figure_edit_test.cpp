// A placed figure opened again in its dialog: the field texts its DRAW read, its tags, and the
// angle it stands at now.
#include <gtest/gtest.h>

#include "export/figure_drawing.h"
#include "sheet/edit_command.h"
#include "sheet/figure_edit.h"

namespace kobaru::sheet {
namespace {

// Keeps the figure, the texts it was drawn with and the drawing made, so a test can compare what
// is read back against what went in.
struct Drawn {
  FigureRef figure;
  FieldTexts fields;
  cad::FigureDrawing drawing;
};

// Starts from the dialog's default texts, overrides the given controls and draws at base point
// 1000,2000 on a new drawing with the given tags. The slug must name a figure, since the result of
// FindFigure is dereferenced.
Drawn Draw(std::string_view slug, const std::vector<std::pair<std::string, std::string>>& set,
           const std::vector<std::pair<std::string, std::string>>& tags = {}) {
  const FigureRef figure = *FindFigure(slug);
  FieldTexts fields = DefaultFieldTexts(*figure.dialog);
  for (const auto& [control, text] : set) fields.Set(control, text);
  cad::FigureDrawing drawing =
      cad::DrawFigureOnNewDrawing(*figure.dialog, figure.index, fields, {1000, 2000}, false, {".", ","}, tags);
  return {figure, fields, std::move(drawing)};
}

// The texts of every control a DRAW reads back: the fields and the option groups' states.
std::vector<std::pair<std::string, std::string>> ReadTexts(const DialogSpec& dialog, const FieldTexts& fields) {
  // Fields come first, then each group's state controls in order, so comparing two such lists
  // checks both the texts and their order.
  std::vector<std::pair<std::string, std::string>> texts;
  for (const FieldSpec& field : dialog.fields) texts.emplace_back(field.control, fields.Get(field.control));
  for (const OptionGroupSpec& group : dialog.groups) {
    for (const std::string& control : group.stateControls) texts.emplace_back(control, fields.Get(control));
  }
  return texts;
}

TEST(FigureEdit, AFittingOpensWithTheTextsItWasDrawnWith) {
  for (const FigureRef& figure : AllFigures()) {
    if (!IsFittingDialog(*figure.dialog)) continue;
    // Only MARK and ROOM are tagged, so the read tags should hold an empty middle entry.
    const Drawn drawn = Draw(figure.figure().slug, {}, {{"MARK", "AW-1"}, {"ROOM", "居間"}});
    ASSERT_TRUE(drawn.drawing.outcome.drawn) << figure.figure().slug;
    const FigureEditReading reading = FigureForEditing(drawn.drawing.drawing, 0);
    ASSERT_TRUE(reading.edit) << figure.figure().slug << ": " << reading.whyNot;
    EXPECT_EQ(reading.edit->figure.figure().slug, figure.figure().slug);
    EXPECT_EQ(ReadTexts(*figure.dialog, reading.edit->fields), ReadTexts(*figure.dialog, drawn.fields))
        << figure.figure().slug;
    EXPECT_EQ(reading.edit->tags, (FittingTags{"AW-1", "", "居間"})) << figure.figure().slug;
  }
}

// Rotates a quarter turn about the base point 1000,2000. TakeChange only returns the change, so a
// new drawing is built from its added entities and first placement, and that is read back.
TEST(FigureEdit, ATurnedFigureOpensAtItsAngleNow) {
  Drawn drawn = Draw("fix-window-plan", {});
  cad::Drawing& drawing = drawn.drawing.drawing;
  EditCommand rotate(EditVerb::Rotate, drawing, {0});
  ASSERT_TRUE(rotate.Point({1000, 2000}));
  ASSERT_TRUE(rotate.Answer("90"));
  const EditChange change = *rotate.TakeChange();
  cad::Drawing turned;
  for (const cad::Entity& entity : change.add) turned.Add(entity);
  cad::Placement placement = change.placements.at(0);
  turned.AddPlacement(placement.block, placement.base, placement.rotation, 0, placement.scale, placement.attributes);
  const FigureEditReading reading = FigureForEditing(turned, 0);
  ASSERT_TRUE(reading.edit);
  EXPECT_EQ(reading.edit->fields.Get(AngleControl(*reading.edit->figure.dialog)), "90");
  // Unturned, the angle stays as typed.
  EXPECT_EQ(FigureForEditing(drawing, 0).edit->fields.Get(AngleControl(*drawn.figure.dialog)),
            drawn.fields.Get(AngleControl(*drawn.figure.dialog)));
}

// A figure mirrored since it was drawn is not what its dialog draws: opening it would flip it
// back. One moved or turned by any angle still is (the rounding of the turn is no difference).
TEST(FigureEdit, AMirroredFigureSaysWhyItCannotBeOpened) {
  struct Case {
    std::string slug;
    EditVerb verb;
    std::vector<cad::Point> points;
    std::string answer;  // typed after the points, when asked
    bool opens;
  };
  // Two mirrors in different lines, both erasing the source; a rotation of 30° about an uneven
  // point; a move by an uneven distance. Only the mirrors are refused.
  const std::vector<Case> cases = {
      {"swing-door-plan", EditVerb::Mirror, {{1000, 0}, {1000, 10}}, "Y", false},
      {"fix-window-plan", EditVerb::Mirror, {{0, 2000}, {10, 2000}}, "Y", false},
      {"fix-window-plan", EditVerb::Rotate, {{123.25, -45.5}}, "30", true},
      {"swing-door-plan", EditVerb::Move, {{0, 0}, {12345.678, -9876.5}}, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slug + " " + c.answer);
    Drawn drawn = Draw(c.slug, {});
    cad::Drawing& drawing = drawn.drawing.drawing;
    EditCommand command(c.verb, drawing, {0});
    for (const cad::Point& point : c.points) ASSERT_TRUE(command.Point(point));
    // A move asks nothing after its points, so its answer is left empty and none is typed.
    if (!c.answer.empty()) {
      ASSERT_TRUE(command.Answer(c.answer));
    }
    const EditChange change = *command.TakeChange();
    // As with the turned figure, the reading is made on a drawing holding only the change.
    cad::Drawing edited;
    for (const cad::Entity& entity : change.add) edited.Add(entity);
    const cad::Placement& placement = change.placements.at(0);
    edited.AddPlacement(placement.block, placement.base, placement.rotation, 0, placement.scale, placement.attributes);
    const FigureEditReading reading = FigureForEditing(edited, 0);
    EXPECT_EQ(reading.edit.has_value(), c.opens) << reading.whyNot;
    if (!c.opens) {
      // The reason must carry the fixed phrase the reading gives for a mirrored or reshaped
      // figure.
      EXPECT_NE(reading.whyNot.find("鏡像にされたか形が変えられていて"), std::string::npos) << reading.whyNot;
    }
  }
}

TEST(FigureEdit, ASymbolOrAnotherCadsBlockSaysWhyItCannotBeOpened) {
  // The grid marker draws, but it is not a figure its dialog can edit, so the reason names that
  // instead.
  const Drawn grid = Draw("grid-marker", {});
  ASSERT_TRUE(grid.drawing.outcome.drawn);
  const FigureEditReading reading = FigureForEditing(grid.drawing.drawing, 0);
  EXPECT_FALSE(reading.edit);
  EXPECT_NE(reading.whyNot.find("ダイアログで編集できません"), std::string::npos) << reading.whyNot;
  EXPECT_FALSE(FigureForEditing(grid.drawing.drawing, 5).edit);
}

// A placement is matched by its values: shifting its base x by 1 means it is no longer found.
TEST(FigureEdit, APlacementIsFoundAgainOnlyAsItWas) {
  Drawn drawn = Draw("fix-window-plan", {});
  cad::Drawing& drawing = drawn.drawing.drawing;
  const cad::Placement placement = drawing.placements()[0];
  EXPECT_EQ(FindPlacement(drawing, placement), 0u);
  cad::Placement moved = placement;
  moved.base.x += 1;
  EXPECT_EQ(FindPlacement(drawing, moved), std::nullopt);
}

}  // namespace
}  // namespace kobaru::sheet
