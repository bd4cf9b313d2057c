#include "schedule/sheet_layout.h"

#include <algorithm>
#include <cmath>

#include "core/ascii_case.h"

namespace kobaru::schedule {
namespace {

constexpr double kBorderMargin = 10;  // from the paper's edge to the border
constexpr double kTableMargin = 8;    // from the border to the tables
constexpr double kHeadingWidth = 20;  // the heading column
constexpr double kMarkRowHeight = 14;
constexpr double kMinPictureRow = 60;  // the elevation row of a tier, at the least
constexpr double kTierGap = 8;
constexpr double kTitleBlockWidth = 180;
constexpr double kTitleBlockHeight = 30;
constexpr double kTotalsWidth = 64;
constexpr double kTotalsHeight = 16;
constexpr double kFrameGap = 20;  // between the paper edges of two frames

struct PaperSize {
  Paper paper;
  std::string_view name;
  double width;
  double height;
};
constexpr PaperSize kPapers[] = {{Paper::A3, "A3", 420, 297}, {Paper::A2, "A2", 594, 420}, {Paper::A1, "A1", 841, 594}};

const PaperSize& SizeOf(Paper paper) {
  for (const PaperSize& size : kPapers) {
    if (size.paper == paper) return size;
  }
  return kPapers[0];
}

double PropertyRowHeight(std::size_t lines) {
  return static_cast<double>(std::max<std::size_t>(lines, 1)) * kLinePitch + 4;
}

}  // namespace

std::optional<Paper> ParsePaper(std::string_view text) {
  for (const PaperSize& size : kPapers) {
    if (AsciiUpper(text) == size.name) return size.paper;
  }
  return std::nullopt;
}

std::string_view PaperName(Paper paper) { return SizeOf(paper).name; }

std::optional<int> ParseScheduleScale(std::string_view text) {
  if (text == "1/50") return 50;
  if (text == "1/100") return 100;
  return std::nullopt;
}

std::vector<int> FittingScales(int scheduleScale) {
  std::vector<int> scales = {scheduleScale};
  for (int next : {100, 200, 500, 1000}) {
    if (next > scheduleScale) scales.push_back(next);
  }
  return scales;
}

Box SheetLayout::Table(std::size_t tier) const {
  double tableHeight = 0;
  for (double h : rowHeights) tableHeight += h;
  const double top = tierTops.at(tier);
  return {tableLeft, top - tableHeight, tableLeft + kHeadingWidth + static_cast<double>(columns) * kColumnWidth, top};
}

Box SheetLayout::Cell(std::size_t tier, std::size_t column, std::size_t row) const {
  double top = tierTops.at(tier);
  for (std::size_t r = 0; r < row; ++r) top -= rowHeights[r];
  const double left =
      column == 0 ? tableLeft : tableLeft + kHeadingWidth + static_cast<double>(column - 1) * kColumnWidth;
  const double right = column == 0 ? tableLeft + kHeadingWidth : left + kColumnWidth;
  return {left, top - rowHeights[row], right, top};
}

SheetLayout LayOutSheet(Paper paper, const std::array<std::size_t, kPropertyRowCount>& linesPerRow) {
  const PaperSize& size = SizeOf(paper);
  SheetLayout layout;
  layout.paper = paper;
  layout.width = size.width;
  layout.height = size.height;
  layout.border = {kBorderMargin, kBorderMargin, size.width - kBorderMargin, size.height - kBorderMargin};
  layout.titleBlock = {layout.border.right - kTitleBlockWidth, layout.border.bottom, layout.border.right,
                       layout.border.bottom + kTitleBlockHeight};
  layout.totalsBox = {layout.border.left + kTableMargin, layout.border.bottom + kTableMargin / 2,
                      layout.border.left + kTableMargin + kTotalsWidth,
                      layout.border.bottom + kTableMargin / 2 + kTotalsHeight};

  const double innerWidth = layout.border.width() - 2 * kTableMargin;
  layout.columns = static_cast<std::size_t>(std::floor((innerWidth - kHeadingWidth) / kColumnWidth));
  const double tableWidth = kHeadingWidth + static_cast<double>(layout.columns) * kColumnWidth;
  layout.tableLeft = layout.border.left + (layout.border.width() - tableWidth) / 2;

  double fixedRows = kMarkRowHeight;
  layout.rowHeights[kMarkRow] = kMarkRowHeight;
  for (std::size_t r = 0; r < kPropertyRowCount; ++r) {
    layout.rowHeights[kFirstPropertyRow + r] = PropertyRowHeight(linesPerRow[r]);
    fixedRows += layout.rowHeights[kFirstPropertyRow + r];
  }
  // The tables fill the height between the border's top and the title block, in as many tiers
  // as leave each elevation row its least height; each tier's height is whole millimetres.
  const double top = layout.border.top - kTableMargin;
  const double bottom = layout.titleBlock.top + kTableMargin / 2;
  const double available = top - bottom;
  layout.tiers = std::max<std::size_t>(
      1, static_cast<std::size_t>(std::floor((available + kTierGap) / (fixedRows + kMinPictureRow + kTierGap))));
  const double tierHeight =
      std::floor((available - static_cast<double>(layout.tiers - 1) * kTierGap) / static_cast<double>(layout.tiers));
  layout.rowHeights[kPictureRow] = tierHeight - fixedRows;
  for (std::size_t t = 0; t < layout.tiers; ++t)
    layout.tierTops.push_back(top - static_cast<double>(t) * (tierHeight + kTierGap));
  return layout;
}

double FramePitch(const SheetLayout& layout) { return layout.width + kFrameGap; }

}  // namespace kobaru::schedule
