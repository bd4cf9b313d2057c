#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "schedule/fitting_list.h"

namespace kobaru::schedule {

// The paper sizes of a schedule's frames, landscape.
enum class Paper { A3, A2, A1 };
std::optional<Paper> ParsePaper(std::string_view text);  // "A3", "a2" …
std::string_view PaperName(Paper paper);

// The scales of a schedule ("1/50" → 50, "1/100" → 100).
std::optional<int> ParseScheduleScale(std::string_view text);
// The scales a fitting is tried at, from the schedule's own to the smallest: 50, 100, 200,
// 500, 1000 from 1/50 on.
std::vector<int> FittingScales(int scheduleScale);

// A rectangle in paper millimetres.
struct Box {
  double left = 0;
  double bottom = 0;
  double right = 0;
  double top = 0;
  double width() const { return right - left; }
  double height() const { return top - bottom; }
  double centreX() const { return (left + right) / 2; }
  double centreY() const { return (bottom + top) / 2; }
};

// Sizes in paper millimetres.
inline constexpr double kTextHeight = 2.5;       // cell texts, dimension values, notes
inline constexpr double kHeadingTextHeight = 3;  // the heading column, the title block's labels
inline constexpr double kLinePitch = 4;          // between the lines of a cell's text
inline constexpr double kColumnWidth = 52;       // one fitting's column
inline constexpr double kCellPadding = 1.5;      // between a cell's text and its sides
inline constexpr double kCellTextWidth = kColumnWidth - 2 * kCellPadding;

// The rows of a table, top to bottom: the fitting mark, the elevation, then the property rows.
inline constexpr std::size_t kMarkRow = 0;
inline constexpr std::size_t kPictureRow = 1;
inline constexpr std::size_t kFirstPropertyRow = 2;
inline constexpr std::size_t kRowCount = kFirstPropertyRow + kPropertyRowCount;

// Where everything of one frame lies, its lower-left corner at (0, 0): the border, the title
// block (bottom right), the box of the quantity totals (bottom left), and the tables: `tiers`
// tables one above the other, each with a heading column and `columns` fitting columns. A
// property row is as high as the most lines of text a cell of it holds in the whole schedule.
struct SheetLayout {
  Paper paper = Paper::A3;
  double width = 0;
  double height = 0;
  Box border;
  Box titleBlock;
  Box totalsBox;
  std::size_t columns = 0;
  std::size_t tiers = 0;
  double tableLeft = 0;
  std::array<double, kRowCount> rowHeights{};
  std::vector<double> tierTops;

  std::size_t perFrame() const { return columns * tiers; }
  // The whole table of a tier (heading column included).
  Box Table(std::size_t tier) const;
  // A cell: column 0 is the heading column, 1 … `columns` the fittings' columns.
  Box Cell(std::size_t tier, std::size_t column, std::size_t row) const;
};

// The layout of a frame, for property rows holding at most these many lines of text.
SheetLayout LayOutSheet(Paper paper, const std::array<std::size_t, kPropertyRowCount>& linesPerRow);

// The distance from one frame's lower-left corner to the next one's, in paper millimetres.
double FramePitch(const SheetLayout& layout);

}  // namespace kobaru::schedule
