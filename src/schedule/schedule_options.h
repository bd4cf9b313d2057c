#pragma once
#include <string>

#include "cad/drawing.h"
#include "schedule/sheet_layout.h"

namespace kobaru::schedule {

// The choices of a schedule: its frames' paper, its scale (the denominator), the title block's
// texts, and where the first frame's lower-left corner lies in the drawing (the frames go on to
// the right of it).
struct ScheduleOptions {
  Paper paper = Paper::A3;
  int scale = 50;
  std::string project;
  std::string title = "建具表";
  std::string date;
  cad::Point origin;
  bool shiftJis = false;  // the drawing is written in Shift-JIS: every text must be one it carries
};

// Today's date as the title block writes it: "2024.05.31".
std::string TodayText();

}  // namespace kobaru::schedule
