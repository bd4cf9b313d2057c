// CIRCLE by its centre and a radius, a diameter or a point on it.
#include <cmath>

#include "cad/cad_geometry.h"
#include "cad/command_notes.h"
#include "cad/command_steps.h"

namespace kobaru::cad::commands {
namespace {

void CircleCenter(const Input& in) {
  if (!in.ReadPoint()) return in.Reject(notes::kInvalidPoint);
  in.state.circleCenter = in.drawing.lastPoint();
  in.GoTo(Step::CircleRadius);
}

// The radius, or the diameter after "D"; an empty input repeats the last radius.
void CircleSize(const Input& in) {
  CommandState& s = in.state;
  const bool diameter = s.step == Step::CircleDiameter;
  if (!diameter && in.Is({"D", "DIAMETER"})) return in.GoTo(Step::CircleDiameter);
  std::optional<double> size =
      in.text.empty() && s.lastRadius > 0 ? std::optional<double>(s.lastRadius) : ParseCadNumber(in.text);
  double radius = 0;
  if (size && !in.text.empty()) {
    radius = diameter ? *size / 2 : *size;
  } else if (size) {
    radius = *size;
  } else if (auto p = ParsePoint(in.text, s.circleCenter, in.drawing.ucs())) {
    radius = Distance(s.circleCenter, *p) / (diameter ? 2 : 1);
  }
  if (!(radius > 0) || !std::isfinite(radius)) return in.Reject(notes::kRequiresAPositiveRadius);
  in.drawing.Add(Circle{s.circleCenter, radius});
  s.lastRadius = radius;
  in.drawing.SetLastPoint(s.circleCenter);
  in.EndCommand();
}

constexpr StepRow kSteps[] = {
    {Step::CircleCenter, "3P/2P/TTR/<Center point>:", CircleCenter, PromptInput::Point},
    {Step::CircleRadius, "Diameter/<Radius>:", CircleSize, PromptInput::Number},
    {Step::CircleDiameter, "Diameter:", CircleSize, PromptInput::Number},
};

}  // namespace

std::span<const StepRow> CircleSteps() { return kSteps; }

}  // namespace kobaru::cad::commands
