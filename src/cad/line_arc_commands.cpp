// LINE and ARC, which share the end of the last line or arc (an empty first point continues it).
#include <cmath>
#include <optional>

#include "cad/cad_geometry.h"
#include "cad/command_notes.h"
#include "cad/command_steps.h"

namespace kobaru::cad::commands {
namespace {

void LineFirst(const Input& in) {
  CommandState& s = in.state;
  if (in.text.empty()) {
    if (!s.lastLineEnd) return in.Reject(notes::kNoLineOrArcToContinue);
    in.drawing.SetLastPoint(*s.lastLineEnd);
  } else if (!in.ReadPoint()) {
    return in.Reject(notes::kInvalidPoint);
  }
  s.runStart = s.vertex = in.drawing.lastPoint();
  s.runVertices.assign(1, s.vertex);
  in.GoTo(Step::LineNext);
}

void LineNext(const Input& in) {
  CommandState& s = in.state;
  Drawing& d = in.drawing;
  if (in.text.empty()) return in.EndCommand();
  if (in.Is({"C", "CLOSE"})) {
    if (s.runVertices.size() < 3) return in.Reject(notes::kCannotClose);
    d.Add(Line{s.vertex, s.runStart});
    d.SetLastPoint(s.runStart);
    s.lastLineEnd = s.runStart;
    return in.EndCommand();
  }
  if (in.Is({"U", "UNDO"})) {
    if (s.runVertices.size() < 2) return in.Reject(notes::kAllSegmentsAlreadyUndone);
    d.RemoveLastEntity();
    s.runVertices.pop_back();
    s.vertex = s.runVertices.back();
    d.SetLastPoint(s.vertex);
    s.lastLineEnd = s.vertex;
    return;
  }
  if (!in.ReadPoint()) return in.Reject(notes::kInvalidPoint);
  d.Add(Line{s.vertex, d.lastPoint()});
  s.vertex = d.lastPoint();
  s.runVertices.push_back(s.vertex);
  s.lastLineEnd = s.vertex;
}

// ARC ends at its end point whether or not the arc could be drawn.
void FinishArc(const Input& in, const std::optional<Arc>& arc, const char* failure) {
  in.EndCommand();
  in.state.lastLineEnd = in.state.arcEnd;
  if (!arc) return in.Reject(failure);
  in.drawing.Add(*arc);
}

void ArcStart(const Input& in) {
  if (in.Is({"C", "CENTER"})) return in.GoTo(Step::ArcCenter);
  if (!in.ReadPoint()) return in.Reject(in.text.empty() ? notes::kArcContinuationIsNotAvailable : notes::kInvalidPoint);
  in.state.arcStart = in.drawing.lastPoint();
  in.GoTo(Step::ArcSecond);
}

void ArcSecond(const Input& in) {
  if (in.Is({"E", "END"})) return in.GoTo(Step::ArcEnd);
  if (!in.ReadPoint()) return in.Reject(notes::kInvalidPoint);
  in.state.arcSecond = in.drawing.lastPoint();
  in.GoTo(Step::ArcThird);
}

void ArcThird(const Input& in) {
  CommandState& s = in.state;
  if (!in.ReadPoint()) return in.Reject(notes::kInvalidPoint);
  s.arcEnd = in.drawing.lastPoint();
  FinishArc(in, ArcThroughThreePoints(s.arcStart, s.arcSecond, s.arcEnd), notes::kPointsCollinear);
}

void ArcEnd(const Input& in) {
  if (!in.ReadPoint()) return in.Reject(notes::kInvalidPoint);
  in.state.arcEnd = in.drawing.lastPoint();
  in.GoTo(Step::ArcEndOption);
}

void ArcEndOption(const Input& in) {
  CommandState& s = in.state;
  Drawing& d = in.drawing;
  if (in.Is({"R", "RADIUS"})) return in.GoTo(Step::ArcRadius);
  if (in.Is({"A", "ANGLE"})) return in.GoTo(Step::ArcAngle);
  auto center = ParsePoint(in.text, d.lastPoint(), d.ucs());
  if (!center) return in.Reject(notes::kInvalidPointOrKeyword);
  in.EndCommand();
  const double radius = Distance(*center, s.arcStart);
  if (!(radius > 0)) return in.Reject(notes::kCenterOnStartPoint);
  Arc arc{*center, radius, DirectionDegrees(*center, s.arcStart), DirectionDegrees(*center, s.arcEnd)};
  d.Add(arc);
  d.SetLastPoint(ArcEndPoint(arc));
  s.lastLineEnd = d.lastPoint();
}

void ArcRadius(const Input& in) {
  auto radius = ParseCadNumber(in.text);
  if (!radius || *radius == 0) return in.Reject(notes::kRequiresANonzeroRadius);
  FinishArc(in, ArcFromRadius(in.state.arcStart, in.state.arcEnd, *radius), notes::kChordLongerThanDiameter);
}

void ArcAngle(const Input& in) {
  auto angle = ParseCadNumber(in.text);
  if (!angle || *angle == 0 || std::fabs(*angle) >= 360) return in.Reject(notes::kRequiresTurningAngle);
  FinishArc(in, ArcFromIncludedAngle(in.state.arcStart, in.state.arcEnd, *angle), notes::kArcEndsCoincide);
}

// ARC by its centre, start point and a point on the ray of its end (counter-clockwise).
void ArcCenter(const Input& in) {
  if (!in.ReadPoint()) return in.Reject(notes::kInvalidPoint);
  in.state.arcSecond = in.drawing.lastPoint();  // the centre
  in.GoTo(Step::ArcCenterStart);
}

void ArcCenterStart(const Input& in) {
  if (!in.ReadPoint()) return in.Reject(notes::kInvalidPoint);
  in.state.arcStart = in.drawing.lastPoint();
  if (!(Distance(in.state.arcSecond, in.state.arcStart) > 0)) {
    in.EndCommand();
    return in.Reject(notes::kStartPointOnCenter);
  }
  in.GoTo(Step::ArcCenterEnd);
}

void ArcCenterEnd(const Input& in) {
  CommandState& s = in.state;
  Drawing& d = in.drawing;
  auto end = ParsePoint(in.text, d.lastPoint(), d.ucs());
  if (!end || *end == s.arcSecond) return in.Reject(notes::kInvalidPoint);
  in.EndCommand();
  Arc arc{s.arcSecond, Distance(s.arcSecond, s.arcStart), DirectionDegrees(s.arcSecond, s.arcStart),
          DirectionDegrees(s.arcSecond, *end)};
  d.Add(arc);
  d.SetLastPoint(ArcEndPoint(arc));
  s.lastLineEnd = s.arcEnd = d.lastPoint();
}

constexpr StepRow kSteps[] = {
    {Step::LineFirst, "From point:", LineFirst, PromptInput::Point},
    {Step::LineNext, "To point:", LineNext, PromptInput::Point},
    {Step::ArcStart, "Center/<Start point>:", ArcStart, PromptInput::Point},
    {Step::ArcSecond, "Center/End/<Second point>:", ArcSecond, PromptInput::Point},
    {Step::ArcEnd, "End point:", ArcEnd, PromptInput::Point},
    {Step::ArcThird, "End point:", ArcThird, PromptInput::Point},
    {Step::ArcEndOption, "Angle/Direction/Radius/<Center point>:", ArcEndOption, PromptInput::Point},
    {Step::ArcRadius, "Radius:", ArcRadius, PromptInput::Number},
    {Step::ArcAngle, "Included angle:", ArcAngle, PromptInput::Number},
    {Step::ArcCenter, "Center point:", ArcCenter, PromptInput::Point},
    {Step::ArcCenterStart, "Start point:", ArcCenterStart, PromptInput::Point},
    {Step::ArcCenterEnd, "Angle/Length of chord/<End point>:", ArcCenterEnd, PromptInput::Point},
};

}  // namespace

std::span<const StepRow> LineAndArcSteps() { return kSteps; }

}  // namespace kobaru::cad::commands
