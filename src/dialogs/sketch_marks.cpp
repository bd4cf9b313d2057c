#include "dialogs/sketch_marks.h"

#include <algorithm>
#include <cmath>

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
    return &other != &mark && other.side == mark.side && other.lane == mark.lane && std::min(other.from, other.to) == high;
  });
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
