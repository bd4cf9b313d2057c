#pragma once
#include <optional>

#include "schedule/schedule_options.h"

class QWidget;

namespace kobaru::gui {

// The options of a schedule, asked in a dialog: 工事名称, 図面名称, 日付, 用紙 (A3, A2, A1) and
// 縮尺 (1/50, 1/100). It opens with the answers given last while the program runs (at first: no
// project, "建具表", today, A3, 1/50). None when cancelled.
std::optional<schedule::ScheduleOptions> AskScheduleOptions(QWidget* parent);

}  // namespace kobaru::gui
