#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cad/drawing.h"
#include "schedule/takeoff.h"

namespace kobaru::schedule {

// The take-off of the fittings placed on one drawing (the desktop program's sheet, which keeps
// each placement's attributes as a DXF file holds them): found, counted and marked as `kobaru
// takeoff` does. Where two different fittings share a mark the rows are kept (each under that
// mark a row of its own) and `takeoff.conflictAt` names them, so that the table can mend it.
struct DrawingTakeoff {
  std::vector<PlacedFitting> fittings;  // their `placement`: the index into drawing.placements()
  Takeoff takeoff;
};
DrawingTakeoff TakeoffOfDrawing(const cad::Drawing& drawing, const MarkPrefixes& prefixes = {});

// The texts of a row as the take-off table shows them: the figure by its name (the elevation's
// heading or Draw menu caption, and the choices that tell it apart: "折れ戸 姿図 4枚"), the size
// ("1800×1100"; "700×—" without a height) and the rooms joined by "、".
std::string RowFigureText(const TakeoffRow& row);
std::string RowSizeText(const TakeoffRow& row);
std::string RowRoomsText(const TakeoffRow& row);

// Why the marks cannot be listed as they stand, in Japanese: the mark and both fittings with
// their places.
std::string ConflictTextJapanese(const MarkConflict& conflict);

// A tag written onto a placement: its hidden attribute `tag` set to `value`, added where the
// placement has none; an empty value removes it.
struct TagWrite {
  std::size_t placement = 0;
  std::string tag;
  std::string value;
  bool operator==(const TagWrite&) const = default;
};
void WriteTags(cad::Drawing& drawing, const std::vector<TagWrite>& writes);

// An edit of a row's mark or rooms in the take-off table: the writes onto every placement of the
// row (every one, those that had no mark too), or why it is refused (Japanese, naming the row):
// an empty mark, one the schedule cannot split into letters and number, one too long or holding
// a control character, one that another fitting's row already carries; a room name too long or
// holding a control character. An empty room removes the placements' rooms. No writes when the
// text is what the row holds already.
enum class TakeoffCell { Mark, Rooms };
struct TakeoffEdit {
  std::vector<TagWrite> writes;
  std::optional<std::string> refusal;
};
TakeoffEdit EditTakeoffRow(const DrawingTakeoff& takeoff, std::size_t row, TakeoffCell cell, std::string_view text);

}  // namespace kobaru::schedule
