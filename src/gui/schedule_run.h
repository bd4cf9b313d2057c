#pragma once
#include <QString>
#include <functional>
#include <optional>
#include <string_view>

#include "schedule/schedule_options.h"

class QWidget;

namespace kobaru::gui {

class DrawingSheet;

// The questions of "建具表…"; tests answer them instead.
struct ScheduleQuestions {
  // The CSV list to read; empty when cancelled.
  std::function<QString(QWidget* parent)> listPath;
  // The schedule's paper, scale and title block texts; none when cancelled.
  std::function<std::optional<schedule::ScheduleOptions>(QWidget* parent)> options;
  // Why no schedule was drawn: a short text, and every problem of the list in the details.
  std::function<void(QWidget* parent, const QString& text, const QString& details)> refused;
};

// The questions asked with the program's dialogs: a file dialog for CSV lists, the schedule's
// options dialog and a warning box.
ScheduleQuestions AskingScheduleQuestions();

// "建具表…": asks for a list and the schedule's options, makes the schedule (with a progress
// dialog when it takes longer than half a second, which may cancel it) and adds it to the sheet's
// drawing as one step that can be undone, to the right of what the drawing already holds. A list
// with problems draws nothing and names every bad line. True when the schedule was drawn.
bool DrawScheduleOnSheet(DrawingSheet& sheet, QWidget* parent, const ScheduleQuestions& questions);

// The same from a list already at hand (the sheet's take-off), named `listName` in messages: asks
// only for the schedule's options.
bool DrawScheduleFromList(DrawingSheet& sheet, QWidget* parent, const ScheduleQuestions& questions,
                          const QString& listName, std::string_view list);

}  // namespace kobaru::gui
