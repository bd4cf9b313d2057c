// TEXT: justification, style, point(s), height, rotation, then the string up to the line end.
#include <algorithm>
#include <cctype>

#include "cad/cad_geometry.h"
#include "cad/command_notes.h"
#include "cad/command_steps.h"
#include "cad/text_align.h"
#include "core/ascii_case.h"

namespace kobaru::cad::commands {
namespace {

void TextStart(const Input& in) {
  CommandState& s = in.state;
  if (in.Is({"J", "JUSTIFY"})) return in.GoTo(Step::TextJustify);
  if (in.Is({"S", "STYLE"})) return in.GoTo(Step::TextStyle);
  if (auto align = TextAlignOfKeyword(in.word)) {
    s.align = *align;
    return in.GoTo(Step::TextPoint);
  }
  if (!in.ReadPoint()) return in.Reject(notes::kInvalidPointOrKeyword);
  s.align = TextAlign::Left;
  s.textPoint = in.drawing.lastPoint();
  in.GoTo(Step::TextHeight);
}

void TextJustify(const Input& in) {
  auto align = TextAlignOfKeyword(in.word);
  if (!align) return in.Reject(notes::kInvalidOptionKeyword);
  in.state.align = *align;
  in.GoTo(Step::TextPoint);
}

void TextStyle(const Input& in) {
  const std::vector<std::string>& styles = in.state.styles;
  if (!in.text.empty() && std::find(styles.begin(), styles.end(), AsciiUpper(in.text)) == styles.end())
    return in.Reject(notes::kCannotFindTextStyle);
  in.GoTo(Step::TextStart);
}

void TextPoint(const Input& in) {
  if (!in.ReadPoint()) return in.Reject(notes::kInvalidPoint);
  in.state.textPoint = in.drawing.lastPoint();
  in.GoTo(IsTwoPointAlign(in.state.align) ? Step::TextSecond : Step::TextHeight);
}

void TextSecond(const Input& in) {
  CommandState& s = in.state;
  if (!in.ReadPoint()) return in.Reject(notes::kInvalidPoint);
  s.textSecond = in.drawing.lastPoint();
  in.drawing.SetLastPoint(s.textPoint);
  if (s.textSecond == s.textPoint) {
    in.GoTo(Step::TextPoint);
    return in.Reject(notes::kTheTwoPointsCoincide);
  }
  s.pendingRotation = DirectionDegrees(s.textPoint, s.textSecond);
  in.GoTo(s.align == TextAlign::Fit ? Step::TextHeight : Step::TextString);
}

void TextHeight(const Input& in) {
  if (!in.text.empty()) {
    auto height = ParseCadNumber(in.text);
    if (!height || !(*height > 0)) return in.Reject(notes::kRequiresAPositiveHeight);
    in.state.textHeight = *height;
  }
  in.GoTo(in.state.align == TextAlign::Fit ? Step::TextString : Step::TextRotation);
}

// A typed angle in degrees counterclockwise from the coordinate system's X axis, as AUNITS,
// ANGBASE and ANGDIR read it.
double TypedAngleDegrees(double typed, const Settings& settings) {
  double degrees = typed;
  if (settings.aunits == 2) degrees = typed * 0.9;
  if (settings.aunits == 3) degrees = typed * 180 / 3.14159265358979323846;
  return settings.angbase + (settings.angdir == 1 ? -degrees : degrees);
}

// The rotation: a typed angle, or a point, whose direction from the text's point is the
// rotation whatever the angle settings.
void TextRotation(const Input& in) {
  CommandState& s = in.state;
  if (!in.text.empty()) {
    if (auto rotation = ParseCadNumber(in.text)) {
      s.textRotation = TypedAngleDegrees(*rotation, s.settings);
    } else if (auto point = in.ReadPoint()) {
      in.drawing.SetLastPoint(s.textPoint);
      if (*point == s.textPoint) return in.Reject(notes::kTheTwoPointsCoincide);
      s.textRotation = DirectionDegrees(s.textPoint, *point) - in.drawing.ucs().angle;
    } else {
      return in.Reject(notes::kRequiresAnAngle);
    }
  }
  s.pendingRotation = NormalizedDegrees(s.textRotation + in.drawing.ucs().angle);
  in.GoTo(Step::TextString);
}

// The string as the text shows it: each "%%nnn" the character of that code (1 to 255).
std::string WithCharacterCodes(std::string_view typed) {
  std::string out;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const std::string_view rest = typed.substr(i);
    if (rest.size() >= 5 && rest.substr(0, 2) == "%%" && std::isdigit(static_cast<unsigned char>(rest[2])) &&
        std::isdigit(static_cast<unsigned char>(rest[3])) && std::isdigit(static_cast<unsigned char>(rest[4]))) {
      const int code = (rest[2] - '0') * 100 + (rest[3] - '0') * 10 + (rest[4] - '0');
      if (code >= 1 && code <= 127) {
        out.push_back(static_cast<char>(code));
        i += 4;
        continue;
      }
    }
    out.push_back(typed[i]);
  }
  return out;
}

void TextString(const Input& in) {
  CommandState& s = in.state;
  in.drawing.SetLastPoint(s.textPoint);
  // A string TEXTEVAL would have the CAD evaluate as AutoLISP, which this CAD has not.
  if (s.settings.texteval == 1 && !in.text.empty() && (in.text[0] == '(' || in.text[0] == '!'))
    return in.Reject(notes::kTextWouldBeEvaluated);
  if (in.text.empty() || s.textEntry == TextEntry::OneLine) in.EndCommand();
  if (in.text.empty()) return;
  Text text;
  text.point = s.textPoint;
  text.second = IsTwoPointAlign(s.align) ? s.textSecond : s.textPoint;
  text.height = s.textHeight;
  text.rotation = s.pendingRotation;
  text.align = s.align;
  text.value = WithCharacterCodes(in.text);
  s.lastText = text;
  in.drawing.Add(std::move(text));
  if (s.textEntry == TextEntry::UntilEmptyLine) in.GoTo(Step::TextMore);
}

// A further line of TEXT, one and a half heights below the last; an empty line ends TEXT.
void TextMore(const Input& in) {
  CommandState& s = in.state;
  if (in.text.empty()) return in.EndCommand();
  Text text = s.lastText;
  const Point down = ToWorldVector(0, -1.5 * text.height, text.rotation);
  for (Point* p : {&text.point, &text.second}) *p = {p->x + down.x, p->y + down.y};
  text.value = WithCharacterCodes(in.text);
  s.lastText = text;
  in.drawing.Add(std::move(text));
}

constexpr StepRow kSteps[] = {
    {Step::TextStart, "Justify/Style/<Start point>:", TextStart, PromptInput::Point},
    {Step::TextJustify, "Align/Fit/Center/Middle/Right/TL/TC/TR/ML/MC/MR/BL/BC/BR:", TextJustify, PromptInput::Keyword},
    {Step::TextStyle, "Style name (or ?) <STANDARD>:", TextStyle, PromptInput::Name},
    {Step::TextPoint, "Point:", TextPoint, PromptInput::Point},
    {Step::TextSecond, "Second point:", TextSecond, PromptInput::Point},
    {Step::TextHeight, "Height:", TextHeight, PromptInput::Number},
    {Step::TextRotation, "Rotation angle:", TextRotation, PromptInput::Number},
    {Step::TextString, "Text:", TextString, PromptInput::Text},
    {Step::TextMore, "Text:", TextMore, PromptInput::Text},
};

}  // namespace

std::span<const StepRow> TextSteps() { return kSteps; }

}  // namespace kobaru::cad::commands
