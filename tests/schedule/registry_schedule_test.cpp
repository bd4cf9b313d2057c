// Every elevation of the registry, new ones included, goes into a schedule by its slug with no
// code of its own: its dialog's default sizes give a column whose elevation is the dialog's DRAW.
#include <gtest/gtest.h>

#include "core/number_text.h"
#include "dialogs/fitting_tags.h"
#include "export/figure_drawing.h"
#include "figures/registry.h"
#include "schedule/schedule.h"
#include "schedule/schedule_reading.h"
#include "schedule/takeoff_figures.h"

namespace kobaru::schedule {
namespace {

struct Elevation {
  FigureRef figure;
  std::string width;
  std::string height;
};

// The figures of the Draw menu's elevations with their default W and H.
std::vector<Elevation> Elevations() {
  std::vector<Elevation> out;
  for (const FigureRef& figure : AllFigures()) {
    if (figure.dialog->menu.group != MenuGroup::Elevation) continue;
    const FieldTexts defaults = DefaultFieldTexts(*figure.dialog);
    Elevation elevation{figure, "", ""};
    for (const FieldSpec& field : figure.dialog->fields) {
      if (field.symbol == "W") elevation.width = defaults.Get(field.control);
      if (field.symbol == "H") elevation.height = defaults.Get(field.control);
    }
    out.push_back(elevation);
  }
  return out;
}

TEST(RegistrySchedule, EveryElevationIsScheduledAsItsDialogDrawsIt) {
  const std::vector<Elevation> elevations = Elevations();
  ASSERT_GE(elevations.size(), 8u);
  std::string list = "符号,図種,W,H,数量\n";
  for (std::size_t i = 0; i < elevations.size(); ++i) {
    list += "E-" + std::to_string(i + 1) + "," + elevations[i].figure.figure().slug + "," + elevations[i].width + "," +
            elevations[i].height + ",1\n";
  }
  ScheduleOptions options;
  options.date = "2024.06.01";
  const ScheduleResult result = MakeSchedule(list, options);
  ASSERT_TRUE(result.drawing) << ProblemList(result.problems);

  const test::ScheduleReading reading(*result.drawing, options.scale);
  const std::vector<test::Column> columns = reading.Columns();
  ASSERT_EQ(columns.size(), elevations.size());
  for (const test::Column& column : columns) {
    ASSERT_EQ(column.markTexts.size(), 2u);
    const Elevation& elevation = elevations.at(std::stoul(column.markTexts[1]) - 1);
    SCOPED_TRACE(elevation.figure.figure().slug);
    FieldTexts fields = DefaultFieldTexts(*elevation.figure.dialog);
    fields.Set(LayerChoiceControl(*elevation.figure.dialog), "1");
    const cad::Drawing dialog =
        cad::DrawFigureOnNewDrawing(*elevation.figure.dialog, elevation.figure.index, fields).drawing;
    // Each at the sheet's scale (none of the defaults is too wide for a cell), or at 1/100.
    const bool scaled = std::any_of(column.texts.begin(), column.texts.end(), [](const cad::Entity* e) {
      return std::get<cad::Text>(e->shape).value.rfind("※縮尺", 0) == 0;
    });
    EXPECT_TRUE(test::IsTheDialogsDraw(reading, column, dialog, scaled ? 0.5 : 1));
    EXPECT_EQ(column.values, (std::vector<std::string>{elevation.width, elevation.height}));
  }
}

// A take-off lists each fitting placed on a drawing by the elevation that shows it: every figure
// of a fitting's dialog names one (schedule/takeoff_figures.cpp), an elevation of the registry;
// one without would be drawn, but left out of every take-off without a word.
TEST(RegistrySchedule, EveryFittingFigureIsTakenOffByAnElevationOfTheRegistry) {
  for (const FigureRef& figure : AllFigures()) {
    if (!IsFittingDialog(*figure.dialog)) continue;
    SCOPED_TRACE(figure.figure().slug);
    const std::optional<TakeoffFigure> takeoff = TakeoffFigureOf(figure.figure().slug);
    ASSERT_TRUE(takeoff.has_value());
    const std::optional<FigureRef> elevation = FindFigure(takeoff->elevation);
    ASSERT_TRUE(elevation.has_value()) << takeoff->elevation;
    EXPECT_EQ(elevation->dialog->menu.group, MenuGroup::Elevation) << takeoff->elevation;
  }
}

}  // namespace
}  // namespace kobaru::schedule
