#pragma once
#include <vector>

#include "cad/drawing.h"
#include "schedule/fitting_list.h"
#include "schedule/fitting_picture.h"
#include "schedule/schedule_options.h"
#include "schedule/sheet_layout.h"

namespace kobaru::schedule {

// The schedule's own layers, by index in the drawing.
struct ScheduleLayers {
  std::size_t frame = 0;       // borders, title block and the totals box
  std::size_t table = 0;       // the tables' rules
  std::size_t texts = 0;       // every text of the tables, the title block and the notes
  std::size_t dimensions = 0;  // the elevations' dimension lines and values
};

// The layers' CAD names, in the order of ScheduleLayers.
inline constexpr const char* kFrameLayer = "建具表（枠）";
inline constexpr const char* kTableLayer = "建具表（罫線）";
inline constexpr const char* kTextLayer = "建具表（文字）";
inline constexpr const char* kDimensionLayer = "建具表（寸法）";

// Makes the schedule's layers in a drawing, with their colours.
ScheduleLayers AddScheduleLayers(cad::Drawing& drawing);

// Draws the frames of a schedule: each frame's border, title block and quantity totals, and its
// tables with one column per fitting — the fitting mark, the elevation with its dimension lines
// (heads aligned along each table), the property rows. `pictures` are the fittings drawn on
// `scratch`, in the order of `fittings`.
void DrawScheduleFrames(cad::Drawing& drawing, const ScheduleLayers& layers, const SheetLayout& layout,
                        const ScheduleOptions& options, const std::vector<Fitting>& fittings,
                        const std::vector<FittingPicture>& pictures, const cad::Drawing& scratch);

// The room of an elevation in its cell.
PictureRoom RoomOf(const SheetLayout& layout);

// How many frames a schedule of `fittings` fittings takes.
std::size_t FrameCount(const SheetLayout& layout, std::size_t fittings);

}  // namespace kobaru::schedule
