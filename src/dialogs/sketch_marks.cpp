#include "dialogs/sketch_marks.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/number_read.h"
#include "core/number_text.h"

namespace kobaru {
namespace {

void AssignLanes(std::vector<SketchMark>& marks) {
  std::vector<std::size_t> order(marks.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return std::abs(marks[a].to - marks[a].from) < std::abs(marks[b].to - marks[b].from);
  });
  for (std::size_t i : order) {
    SketchMark& mark = marks[i];
    const double low = std::min(mark.from, mark.to), high = std::max(mark.from, mark.to);
    for (int lane = 0;; ++lane) {
      const bool free = std::none_of(marks.begin(), marks.end(), [&](const SketchMark& other) {
        if (&other == &mark || other.lane != lane || other.side != mark.side) return false;
        return std::min(other.from, other.to) < high && low < std::max(other.from, other.to);
      });
      if (free) {
        mark.lane = lane;
        break;
      }
    }
  }
}

}  // namespace

SketchInput SketchInputOf(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields) {
  SketchInput input;
  input.texts = fields;
  input.texts.Set(LayerChoiceControl(dialog), std::string(kLayerChoiceDesignated));
  const std::string angle = AngleControl(dialog);
  input.angle = angle.empty() ? 0 : ParseNumber(fields.Get(angle));
  if (!angle.empty()) input.texts.Set(angle, "0");
  for (const PreviewLimit& limit : dialog.figures.at(figure).sketch.limits) {
    if (ParseNumber(input.texts.Get(limit.control)) > limit.most) {
      input.texts.Set(limit.control, NumberText(limit.most));
      input.limited.insert(limit.control);
    }
  }
  return input;
}

std::vector<SketchMark> SketchMarksOf(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields,
                                      const SketchInput& input) {
  std::vector<SketchMark> marks;
  for (const DimensionMark& mark : dialog.figures.at(figure).sketch.marks) {
    std::string symbol = mark.control;
    for (const FieldSpec& field : dialog.fields) {
      if (field.control == mark.control) symbol = field.symbol;
    }
    bool broken = false;
    for (const Measure* end : {&mark.from, &mark.to}) {
      for (const std::string& control : end->Controls()) broken = broken || input.limited.count(control) != 0;
    }
    marks.push_back({mark.side, mark.from.Evaluate(input.texts), mark.to.Evaluate(input.texts),
                     symbol + "=" + SketchValueText(ParseNumber(fields.Get(mark.control))), broken, 0});
  }
  AssignLanes(marks);
  return marks;
}

double SketchSideMargin(const std::vector<SketchMark>& marks, MarkSide side) {
  int lanes = 0;
  for (const SketchMark& mark : marks) {
    if (mark.side == side) lanes = std::max(lanes, mark.lane + 1);
  }
  return kSketchMargin + (lanes > 0 ? kSketchFirstLane + (lanes - 1) * kSketchLane + 6 : 0);
}

bool MarkChainsOn(const std::vector<SketchMark>& marks, const SketchMark& mark) {
  const double high = std::max(mark.from, mark.to);
  return std::any_of(marks.begin(), marks.end(), [&](const SketchMark& other) {
    return &other != &mark && other.side == mark.side && other.lane == mark.lane &&
           std::min(other.from, other.to) == high;
  });
}

namespace {

// The label's ground with its centre at a point, moved into the area where it would stand out.
SketchRect LabelAt(double x, double y, double width, double height, const SketchRect& area) {
  x = std::max(area.left + width / 2, std::min(x, area.right - width / 2));
  y = std::max(area.top + height / 2, std::min(y, area.bottom - height / 2));
  return {x - width / 2, y - height / 2, x + width / 2, y + height / 2};
}

double OverlapArea(const SketchRect& a, const SketchRect& b) {
  const double w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const double h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

// The places a mark's label may take, best first, as the centres of its ground.
std::vector<std::pair<double, double>> LabelCentres(const SketchMark& mark, const SketchMarkPlace& line, bool chained,
                                                    double along, double across, double pixel) {
  const bool horizontal = IsHorizontalMark(mark.side);
  const double dx = line.highX - line.lowX, dy = line.highY - line.lowY;
  const double span = std::hypot(dx, dy);
  // The unit vector from low to high on the screen (a zero line runs along its axis: x to the
  // right, y up the screen), and the one away from the figure.
  const double ux = span > 0 ? dx / span : (horizontal ? 1 : 0);
  const double uy = span > 0 ? dy / span : (horizontal ? 0 : -1);
  const double ox = mark.side == MarkSide::Left ? -1 : mark.side == MarkSide::Right ? 1 : 0;
  const double oy = mark.side == MarkSide::Above ? -1 : mark.side == MarkSide::Below ? 1 : 0;
  const double midX = (line.lowX + line.highX) / 2, midY = (line.lowY + line.highY) / 2;
  std::vector<std::pair<double, double>> centres;
  if (along + 6 * pixel <= span) centres.emplace_back(midX, midY);
  const double away = along / 2 + 3 * pixel;
  const std::pair<double, double> beyondLow{line.lowX - ux * away, line.lowY - uy * away};
  const std::pair<double, double> beyondHigh{line.highX + ux * away, line.highY + uy * away};
  centres.push_back(chained ? beyondLow : beyondHigh);
  centres.push_back(chained ? beyondHigh : beyondLow);
  // Beside the line, away from the figure, then further along beyond its ends.
  const double aside = across + 2 * pixel;
  centres.emplace_back(midX + ox * aside, midY + oy * aside);
  for (const auto& [x, y] : {chained ? beyondLow : beyondHigh, chained ? beyondHigh : beyondLow}) {
    centres.emplace_back(x + ox * aside, y + oy * aside);
  }
  for (int step = 1; step <= 4; ++step) {
    const double further = step * (along + 2 * pixel);
    centres.emplace_back(beyondHigh.first + ux * further, beyondHigh.second + uy * further);
    centres.emplace_back(beyondLow.first - ux * further, beyondLow.second - uy * further);
  }
  // On the figure's side of the line: the label's black ground then covers part of the figure.
  centres.emplace_back(midX - ox * aside, midY - oy * aside);
  return centres;
}

}  // namespace

SketchLayout LayOutSketch(const std::vector<SketchMark>& marks, const std::optional<SketchWorldBox>& figure,
                          const SketchRect& area, double pixel, const std::vector<SketchLabelSize>& labels) {
  // The figure's extents with the base point in them, and the marks' spans along their sides.
  SketchWorldBox world;
  if (figure) {
    world = {std::min(figure->minX, 0.0), std::min(figure->minY, 0.0), std::max(figure->maxX, 0.0),
             std::max(figure->maxY, 0.0)};
  }
  for (const SketchMark& mark : marks) {
    const double low = std::min(mark.from, mark.to), high = std::max(mark.from, mark.to);
    if (IsHorizontalMark(mark.side)) {
      world.minX = std::min(world.minX, low), world.maxX = std::max(world.maxX, high);
    } else {
      world.minY = std::min(world.minY, low), world.maxY = std::max(world.maxY, high);
    }
  }
  const SketchRect view{area.left + SketchSideMargin(marks, MarkSide::Left) * pixel,
                        area.top + SketchSideMargin(marks, MarkSide::Above) * pixel,
                        area.right - SketchSideMargin(marks, MarkSide::Right) * pixel,
                        area.bottom - SketchSideMargin(marks, MarkSide::Below) * pixel};
  SketchLayout layout;
  const double w = std::max(world.maxX - world.minX, 1e-9), h = std::max(world.maxY - world.minY, 1e-9);
  layout.scale = std::min(view.Width() / w, view.Height() / h);
  if (world.maxX - world.minX <= 1e-9 && world.maxY - world.minY <= 1e-9) layout.scale = 1;
  layout.viewX = (view.left + view.right) / 2;
  layout.viewY = (view.top + view.bottom) / 2;
  layout.worldX = (world.minX + world.maxX) / 2;
  layout.worldY = (world.minY + world.maxY) / 2;

  // The figure's own box on the screen, with the base point: the marks stand outside it.
  SketchRect box{layout.X(0), layout.Y(0), layout.X(0), layout.Y(0)};
  if (figure) {
    box = {std::min(box.left, layout.X(figure->minX)), std::min(box.top, layout.Y(figure->maxY)),
           std::max(box.right, layout.X(figure->maxX)), std::max(box.bottom, layout.Y(figure->minY))};
  }
  for (const SketchMark& mark : marks) {
    const double offset = (kSketchFirstLane + mark.lane * kSketchLane) * pixel;
    const double low = std::min(mark.from, mark.to), high = std::max(mark.from, mark.to);
    SketchMarkPlace place;
    if (IsHorizontalMark(mark.side)) {
      const double y = mark.side == MarkSide::Below ? box.bottom + offset : box.top - offset;
      place = {layout.X(low), y, layout.X(high), y, {}};
    } else {
      const double x = mark.side == MarkSide::Left ? box.left - offset : box.right + offset;
      place = {x, layout.Y(low), x, layout.Y(high), {}};
    }
    layout.marks.push_back(place);
  }

  // Labels that fit on their lines first, in the marks' order, then the others, each where it
  // covers no label placed before it (or, where the area has no such place, the least of them).
  std::vector<std::size_t> order, later;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const SketchMarkPlace& line = layout.marks[i];
    const double span = std::hypot(line.highX - line.lowX, line.highY - line.lowY);
    const double along = i < labels.size() ? labels[i].width : 0;
    (along + 6 * pixel <= span ? order : later).push_back(i);
  }
  order.insert(order.end(), later.begin(), later.end());
  std::vector<SketchRect> placed;
  for (const std::size_t i : order) {
    const SketchMark& mark = marks[i];
    SketchMarkPlace& line = layout.marks[i];
    const SketchLabelSize size = i < labels.size() ? labels[i] : SketchLabelSize{};
    const bool horizontal = IsHorizontalMark(mark.side);
    const double shownW = horizontal ? size.width : size.height, shownH = horizontal ? size.height : size.width;
    const double across = horizontal ? shownH : shownW;
    std::optional<SketchRect> best;
    double bestCovered = 0;
    for (const auto& [x, y] : LabelCentres(mark, line, MarkChainsOn(marks, mark), size.width, across, pixel)) {
      const SketchRect candidate = LabelAt(x, y, shownW, shownH, area);
      // Covering another label weighs far more than covering one of the mark's own end markers
      // (a label moved back into the area over the end it stood beyond) or another mark's line.
      double covered = 0;
      for (const SketchRect& other : placed) covered += 1000 * OverlapArea(candidate, other);
      for (const auto& [x, y] : {std::pair{line.lowX, line.lowY}, std::pair{line.highX, line.highY}}) {
        covered += candidate.Overlaps({x - 2 * pixel, y - 2 * pixel, x + 2 * pixel, y + 2 * pixel}) ? 1 : 0;
      }
      // Standing on another mark's line, it would read as that line's label.
      for (const SketchMarkPlace& other : layout.marks) {
        if (&other == &line) continue;
        const SketchRect along{std::min(other.lowX, other.highX) - pixel, std::min(other.lowY, other.highY) - pixel,
                               std::max(other.lowX, other.highX) + pixel, std::max(other.lowY, other.highY) + pixel};
        covered += candidate.Overlaps(along) ? 1 : 0;
      }
      if (!best || covered < bestCovered) {
        best = candidate;
        bestCovered = covered;
      }
      if (covered == 0) break;
    }
    line.label = *best;
    placed.push_back(*best);
  }
  return layout;
}

std::string SketchValueText(double value) {
  // Rounding a value near the largest double overflows; an infinite one (a very long number)
  // has no text at all and is marked in its field instead.
  const double rounded = std::round(value * 10) / 10;
  if (IsWritableNumber(rounded)) return NumberText(rounded);
  if (IsWritableNumber(value)) return NumberText(value);
  return "?";
}

}  // namespace kobaru
