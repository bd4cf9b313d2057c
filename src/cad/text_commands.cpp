// TEXT: justification, style, point(s), height, rotation, then the string up to the line end.
#include "cad/cad_geometry.h"
#include "cad/command_steps.h"
#include "cad/text_align.h"
#include "core/ascii_case.h"

namespace kobaru::cad::commands {
namespace {

void TextStart(const Input& in) {
  CommandState& s = in.state;
  if (in.Is({"J", "JUSTIFY"})) return in.GoTo(Step::TextJustify);
  if (in.Is({"S", "STYLE"})) return in.GoTo(Step::TextStyle);
  if (auto align = TextAlignOfKeyword(in.text)) {
    s.align = *align;
    return in.GoTo(Step::TextPoint);
  }
  if (!in.ReadPoint()) return in.Reject("Invalid point or option keyword.");
  s.align = TextAlign::Left;
  s.textPoint = in.drawing.lastPoint();
  in.GoTo(Step::TextHeight);
}

void TextJustify(const Input& in) {
  auto align = TextAlignOfKeyword(in.text);
  if (!align) return in.Reject("Invalid option keyword.");
  in.state.align = *align;
  in.GoTo(Step::TextPoint);
}

void TextStyle(const Input& in) {
  if (!in.text.empty() && AsciiUpper(in.text) != "STANDARD") return in.Reject("Cannot find text style.");
  in.GoTo(Step::TextStart);
}

void TextPoint(const Input& in) {
  if (!in.ReadPoint()) return in.Reject("Invalid point.");
  in.state.textPoint = in.drawing.lastPoint();
  in.GoTo(IsTwoPointAlign(in.state.align) ? Step::TextSecond : Step::TextHeight);
}

void TextSecond(const Input& in) {
  CommandState& s = in.state;
  if (!in.ReadPoint()) return in.Reject("Invalid point.");
  s.textSecond = in.drawing.lastPoint();
  in.drawing.SetLastPoint(s.textPoint);
  if (s.textSecond == s.textPoint) {
    in.GoTo(Step::TextPoint);
    return in.Reject("The two points coincide.");
  }
  s.pendingRotation = DirectionDegrees(s.textPoint, s.textSecond);
  in.GoTo(s.align == TextAlign::Fit ? Step::TextHeight : Step::TextString);
}

void TextHeight(const Input& in) {
  if (!in.text.empty()) {
    auto height = ParseCadNumber(in.text);
    if (!height || !(*height > 0)) return in.Reject("Requires a positive height.");
    in.state.textHeight = *height;
  }
  in.GoTo(in.state.align == TextAlign::Fit ? Step::TextString : Step::TextRotation);
}

void TextRotation(const Input& in) {
  CommandState& s = in.state;
  if (!in.text.empty()) {
    auto rotation = ParseCadNumber(in.text);
    if (!rotation) return in.Reject("Requires an angle.");
    s.textRotation = *rotation;
  }
  s.pendingRotation = NormalizedDegrees(s.textRotation + in.drawing.ucs().angle);
  in.GoTo(Step::TextString);
}

void TextString(const Input& in) {
  const CommandState& s = in.state;
  in.EndCommand();
  in.drawing.SetLastPoint(s.textPoint);
  if (in.text.empty()) return;
  Text text;
  text.point = s.textPoint;
  text.second = IsTwoPointAlign(s.align) ? s.textSecond : s.textPoint;
  text.height = s.textHeight;
  text.rotation = s.pendingRotation;
  text.align = s.align;
  text.value = std::string(in.text);
  in.drawing.Add(std::move(text));
}

constexpr StepRow kSteps[] = {
    {Step::TextStart, "Justify/Style/<Start point>:", TextStart},
    {Step::TextJustify, "Align/Fit/Center/Middle/Right/TL/TC/TR/ML/MC/MR/BL/BC/BR:", TextJustify},
    {Step::TextStyle, "Style name (or ?) <STANDARD>:", TextStyle},
    {Step::TextPoint, "Point:", TextPoint},
    {Step::TextSecond, "Second point:", TextSecond},
    {Step::TextHeight, "Height:", TextHeight},
    {Step::TextRotation, "Rotation angle:", TextRotation},
    {Step::TextString, "Text:", TextString},
};

}  // namespace

std::span<const StepRow> TextSteps() { return kSteps; }

}  // namespace kobaru::cad::commands
