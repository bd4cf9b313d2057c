#include "export/print_pages.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "cad/extents.h"

namespace kobaru {
namespace {

struct PaperEntry {
  PrintPaper paper;
  std::string_view name;
  double shortSide;
  double longSide;
};
constexpr PaperEntry kPapers[] = {
    {PrintPaper::A4, "A4", 210, 297},
    {PrintPaper::A3, "A3", 297, 420},
    {PrintPaper::A2, "A2", 420, 594},
    {PrintPaper::A1, "A1", 594, 841},
};

const PaperEntry& EntryOf(PrintPaper paper) {
  for (const PaperEntry& entry : kPapers) {
    if (entry.paper == paper) return entry;
  }
  return kPapers[1];
}

// Coordinates that differ by rounding only: a frame drawn at its origin plus paper millimetres
// times the scale lands a last digit off.
bool Near(double a, double b) { return std::abs(a - b) <= 1e-6 * std::max({1.0, std::abs(a), std::abs(b)}); }

// A horizontal or vertical line, its ends in increasing order: `at` is its y (horizontal) or x
// (vertical), it runs from `from` to `to` along the other axis.
struct AxisLine {
  double at = 0;
  double from = 0;
  double to = 0;
};

struct AxisLines {
  std::vector<AxisLine> horizontal;
  std::vector<AxisLine> vertical;
};

AxisLines AxisLinesOf(const cad::Drawing& drawing) {
  AxisLines lines;
  for (const cad::Entity& entity : drawing.entities()) {
    const auto* line = std::get_if<cad::Line>(&entity.shape);
    if (line == nullptr) continue;
    const cad::Point& a = line->start;
    const cad::Point& b = line->end;
    if (Near(a.y, b.y) && !Near(a.x, b.x)) lines.horizontal.push_back({a.y, std::min(a.x, b.x), std::max(a.x, b.x)});
    if (Near(a.x, b.x) && !Near(a.y, b.y)) lines.vertical.push_back({a.x, std::min(a.y, b.y), std::max(a.y, b.y)});
  }
  return lines;
}

bool HasLine(const std::vector<AxisLine>& lines, double at, double from, double to) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const AxisLine& l) { return Near(l.at, at) && Near(l.from, from) && Near(l.to, to); });
}

bool Inside(const WorldRect& inner, const WorldRect& outer) {
  return inner.left >= outer.left - 1e-9 && inner.right <= outer.right + 1e-9 && inner.bottom >= outer.bottom - 1e-9 &&
         inner.top <= outer.top + 1e-9;
}

// The sheet a frame's border lies on.
WorldRect SheetOf(const DrawingFrame& frame) {
  const double inset = kFrameBorderInsetMm * frame.scale;
  return {frame.border.left - inset, frame.border.bottom - inset, frame.border.right + inset, frame.border.top + inset};
}

// The frames in reading order: rows from the top (a row is the highest frame left and the frames
// beside it, whose heights overlap its height), each row from the left.
std::vector<DrawingFrame> InReadingOrder(std::vector<DrawingFrame> frames) {
  std::sort(frames.begin(), frames.end(),
            [](const DrawingFrame& a, const DrawingFrame& b) { return a.border.top > b.border.top; });
  std::vector<DrawingFrame> ordered;
  std::size_t rowStart = 0;
  while (rowStart < frames.size()) {
    const DrawingFrame& first = frames[rowStart];
    std::size_t rowEnd = rowStart + 1;
    while (rowEnd < frames.size() && frames[rowEnd].border.top > first.border.bottom) ++rowEnd;
    std::vector<DrawingFrame> row(frames.begin() + static_cast<std::ptrdiff_t>(rowStart),
                                  frames.begin() + static_cast<std::ptrdiff_t>(rowEnd));
    std::sort(row.begin(), row.end(),
              [](const DrawingFrame& a, const DrawingFrame& b) { return a.border.left < b.border.left; });
    ordered.insert(ordered.end(), row.begin(), row.end());
    rowStart = rowEnd;
  }
  return ordered;
}

WorldRect Normalised(const WorldRect& r) {
  return {std::min(r.left, r.right), std::min(r.bottom, r.top), std::max(r.left, r.right), std::max(r.bottom, r.top)};
}

// What a page of extents or a window shows.
std::optional<WorldRect> RangeOf(const cad::Drawing& drawing, const PrintRequest& request) {
  if (request.range == PrintRange::Window) {
    const WorldRect window = Normalised(request.window);
    const bool usable = std::isfinite(window.left) && std::isfinite(window.right) && std::isfinite(window.bottom) &&
                        std::isfinite(window.top) && (window.width() > 0 || window.height() > 0);
    if (!usable) return std::nullopt;
    return window;
  }
  const cad::Extents extents = cad::DrawingExtents(drawing);
  if (extents.empty) return std::nullopt;
  return WorldRect{extents.min.x, extents.min.y, extents.max.x, extents.max.y};
}

}  // namespace

std::string_view PrintPaperName(PrintPaper paper) { return EntryOf(paper).name; }

PaperMm PaperSizeOf(PrintPaper paper, bool landscape) {
  const PaperEntry& entry = EntryOf(paper);
  return landscape ? PaperMm{entry.longSide, entry.shortSide} : PaperMm{entry.shortSide, entry.longSide};
}

const std::vector<int>& PrintScales() {
  static const std::vector<int> scales = {1, 5, 10, 20, 30, 50, 100, 150, 200, 300, 500};
  return scales;
}

WorldRect PrintPage::Window() const {
  const PaperMm size = paperMm();
  return {origin.x, origin.y, origin.x + size.width * scale, origin.y + size.height * scale};
}

WorldRect PrintPage::Printed() const {
  const WorldRect window = Window();
  const double margin = marginMm * scale;
  WorldRect printed{window.left + margin, window.bottom + margin, window.right - margin, window.top - margin};
  if (only) {
    printed = {std::max(printed.left, only->left), std::max(printed.bottom, only->bottom),
               std::min(printed.right, only->right), std::min(printed.top, only->top)};
  }
  return printed;
}

namespace {

// Whether the lines hold the other three sides of a border whose bottom side is `bottom` and
// whose top side is at `top`.
bool BorderDrawn(const AxisLines& lines, const AxisLine& bottom, double top) {
  return HasLine(lines.horizontal, top, bottom.from, bottom.to) &&
         HasLine(lines.vertical, bottom.from, bottom.at, top) && HasLine(lines.vertical, bottom.to, bottom.at, top);
}

bool SameBorder(const DrawingFrame& a, const DrawingFrame& b) {
  return Near(a.border.left, b.border.left) && Near(a.border.bottom, b.border.bottom) &&
         Near(a.border.right, b.border.right) && Near(a.border.top, b.border.top);
}

// Adds the frames whose border's bottom side is `bottom`: a paper, either way round, at a print
// scale whose border (inset from the paper's edges) is that wide, with its other sides drawn. A
// border found already (another paper's or scale's of the same size) is not added again.
void AddFramesOn(const AxisLines& lines, const AxisLine& bottom, std::vector<DrawingFrame>& found) {
  const double width = bottom.to - bottom.from;
  for (const PaperEntry& entry : kPapers) {
    for (const bool landscape : {true, false}) {
      const PaperMm size = PaperSizeOf(entry.paper, landscape);
      for (const int scale : PrintScales()) {
        if (!Near(width, (size.width - 2 * kFrameBorderInsetMm) * scale)) continue;
        const double top = bottom.at + (size.height - 2 * kFrameBorderInsetMm) * scale;
        if (!BorderDrawn(lines, bottom, top)) continue;
        const DrawingFrame frame{entry.paper, landscape, scale, {bottom.from, bottom.at, bottom.to, top}};
        const bool again =
            std::any_of(found.begin(), found.end(), [&](const DrawingFrame& f) { return SameBorder(f, frame); });
        if (!again) found.push_back(frame);
      }
    }
  }
}

// The frames that stand within no wider one.
std::vector<DrawingFrame> Outermost(const std::vector<DrawingFrame>& found) {
  std::vector<DrawingFrame> outermost;
  for (const DrawingFrame& frame : found) {
    const bool inner = std::any_of(found.begin(), found.end(), [&](const DrawingFrame& other) {
      return &other != &frame && other.border.width() > frame.border.width() && Inside(frame.border, other.border);
    });
    if (!inner) outermost.push_back(frame);
  }
  return outermost;
}

}  // namespace

std::vector<DrawingFrame> FindFrames(const cad::Drawing& drawing) {
  const AxisLines lines = AxisLinesOf(drawing);
  std::vector<DrawingFrame> found;
  for (const AxisLine& bottom : lines.horizontal) AddFramesOn(lines, bottom, found);
  return InReadingOrder(Outermost(found));
}

bool AllOnFrames(const cad::Drawing& drawing, const std::vector<DrawingFrame>& frames) {
  if (frames.empty()) return false;
  std::vector<WorldRect> sheets;
  sheets.reserve(frames.size());
  for (const DrawingFrame& frame : frames) sheets.push_back(SheetOf(frame));
  return std::all_of(drawing.entities().begin(), drawing.entities().end(), [&](const cad::Entity& entity) {
    cad::Extents extents;
    cad::AddEntityExtents(extents, entity);
    if (extents.empty) return true;
    const WorldRect box{extents.min.x, extents.min.y, extents.max.x, extents.max.y};
    return std::any_of(sheets.begin(), sheets.end(), [&](const WorldRect& sheet) { return Inside(box, sheet); });
  });
}

std::vector<PrintPage> PlanPages(const cad::Drawing& drawing, const PrintRequest& request) {
  std::vector<PrintPage> pages;
  if (request.range == PrintRange::Frames) {
    for (const DrawingFrame& frame : FindFrames(drawing)) {
      const WorldRect sheet = SheetOf(frame);
      pages.push_back(
          {frame.paper, frame.landscape, frame.scale, {sheet.left, sheet.bottom}, kFramePageMarginMm, std::nullopt});
    }
    return pages;
  }
  const std::optional<WorldRect> range = RangeOf(drawing, request);
  if (!range) return pages;
  // The range's centre at the sheet's centre.
  const PaperMm size = PaperSizeOf(request.paper, request.landscape);
  const double scale = request.scale;
  const cad::Point centre{(range->left + range->right) / 2, (range->bottom + range->top) / 2};
  PrintPage page{request.paper, request.landscape,
                 request.scale, {centre.x - size.width * scale / 2, centre.y - size.height * scale / 2},
                 kPageMarginMm, std::nullopt};
  if (request.range == PrintRange::Window) page.only = range;
  pages.push_back(page);
  return pages;
}

bool RangeFits(const cad::Drawing& drawing, const PrintRequest& request) {
  const std::optional<WorldRect> range = RangeOf(drawing, request);
  if (!range) return true;
  const PaperMm size = PaperSizeOf(request.paper, request.landscape);
  const double slack = 1e-9;
  return range->width() / request.scale <= size.width - 2 * kPageMarginMm + slack &&
         range->height() / request.scale <= size.height - 2 * kPageMarginMm + slack;
}

}  // namespace kobaru
