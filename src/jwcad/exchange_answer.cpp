#include "jwcad/exchange_answer.h"

#include <cstdio>

#include "cad/cad_geometry.h"
#include "core/number_text.h"
#include "core/utf8.h"
#include "export/figure_drawing.h"
#include "export/text_encoding.h"
#include "jwcad/exchange_writer.h"
#include "jwcad/external_bat.h"
#include "platform/regular_file.h"

namespace kobaru::jw {
namespace {

using Kind = ExchangeTrouble::Kind;

ExchangeTrouble Answered(Kind kind, const std::string& english, const std::string& japanese) {
  return {kind, Printable(english), japanese};
}

ExchangeTrouble Unanswered(Kind kind, const std::string& terminal) { return {kind, terminal, std::nullopt}; }

// A character by its code alone ("U+20BB7"): the character itself cannot reach Jw_cad.
std::string CharacterCode(char32_t code) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code));
  return text;
}

}  // namespace

bool HasPendingMark(std::string_view text) {
  std::size_t at = 0;
  while ((at = text.find("hq", at)) != std::string_view::npos) {
    const bool starts = at == 0 || text[at - 1] == '\n';
    const std::size_t end = at + 2;
    if (starts && (end == text.size() || text[end] == '\r' || text[end] == '\n')) return true;
    at = end;
  }
  return false;
}

ExchangeReading ReadExchangeFile(const std::string& path) {
  // Only a regular file is read (a FIFO or a device is refused at once), within its limit.
  const platform::FileContent content = platform::ReadRegularFile(path, kLargestExchangeFile);
  if (!content.ok())
    return {std::nullopt, Unanswered(Kind::Failure, "cannot read the exchange file " + Printable(path))};
  const std::string text = TextFromShiftJis(content.bytes);
  auto read = ReadExchangeText(text);
  if (auto* problem = std::get_if<ExchangeProblem>(&read)) {
    // Only a file Jw_cad is waiting for gets an answer; any other file is left as it was.
    if (!HasPendingMark(text)) {
      return {std::nullopt, Unanswered(Kind::Refused, Printable(path) + ":" + std::to_string(problem->line) + ": " +
                                                          problem->english)};
    }
    return {std::nullopt, Answered(Kind::Refused, path + ":" + std::to_string(problem->line) + ": " + problem->english,
                                   "JWC_TEMP.TXT " + std::to_string(problem->line) + " 行目: " + problem->japanese)};
  }
  ExchangeFile file = std::get<ExchangeFile>(std::move(read));
  if (!file.pending) {
    return {std::nullopt,
            Unanswered(Kind::Refused, Printable(path) + " is no exchange file Jw_cad is waiting for (it has no line "
                                                        "\"hq\"); left as it was")};
  }
  if (!file.scales) {
    return {std::nullopt, Answered(Kind::Refused, path + ": no line \"hs\" gives the scales of the layer groups",
                                   "JWC_TEMP.TXT に縮尺の行（hs）がありません。外部変形の BAT から実行してください")};
  }
  return {std::move(file), {}};
}

bool TakePickedDirection(const FigureRef& figure, const ExchangeFile& file, FieldTexts& fields,
                         ExchangeTrouble& trouble) {
  const std::string angle = AngleControl(*figure.dialog);
  const auto second = file.points.find(1);
  if (second == file.points.end() || angle.empty()) return true;
  if (second->second == cad::Point{}) {
    trouble = Answered(Kind::Refused, "hp1: the point of the direction is the base point",
                       "hp1: 向きの点が基準点と同じです。基準点と別の点を指示してください");
    return false;
  }
  fields.Set(angle, NumberText(cad::DirectionDegrees({}, second->second)));
  return true;
}

FigureAnswer AnswerFigure(const FigureRef& figure, FieldTexts fields, const ExchangeFile& file, bool spreadLayers) {
  FigureAnswer answer;
  ExchangeTrouble trouble;
  if (!TakePickedDirection(figure, file, fields, trouble)) {
    answer.trouble = std::move(trouble);
    return answer;
  }
  const std::string caption = FigureTitle(figure);
  const cad::FigureDrawing result =
      cad::DrawFigureOnNewDrawing(*figure.dialog, figure.index, fields, {}, true, UserNumericSeparators());
  if (result.outcome.refusal) {
    const std::string why = result.outcome.refusal->what();
    answer.trouble =
        Answered(Kind::Refused, figure.figure().slug + ": " + why, caption + ": " + why + "何も作図していません");
    return answer;
  }
  if (!result.layerScriptLoaded) {
    answer.trouble =
        Answered(Kind::Failure, "cannot read the layer script (KOBARU_RESOURCES names the folder that holds it)",
                 "画層の定義ファイル（Kobaru.scr）を読めません。Kobaru のフォルダを確かめてください");
    return answer;
  }

  ExchangeTarget target;
  target.scales = *file.scales;
  target.group = file.group.value_or(0);
  target.layer = file.layer;
  target.spreadLayers = spreadLayers;
  target.heading = "Kobaru " + figure.figure().slug + " " + caption;
  try {
    answer.bytes = ExchangeBytes(ExchangeLines(result.drawing, target));
  } catch (const UnencodableText& refusal) {
    std::string where = "\"" + Printable(refusal.text) + "\"";
    const FieldLabels labels = LabelsOf(*figure.dialog);
    for (const auto& [control, text] : fields.All()) {
      if (FirstCharNotInShiftJis(text) == refusal.code) {
        auto label = labels.find(control);
        where =
            label != labels.end() && !label->second.empty() ? "「" + label->second + "」(" + control + ")" : control;
        break;
      }
    }
    answer.trouble = Answered(Kind::Refused,
                              figure.figure().slug + ": " + where + ": " + DescribeCharacter(refusal.code) +
                                  " cannot be written in Shift-JIS exactly; nothing written",
                              caption + ": " + where + " の文字 " + CharacterCode(refusal.code) +
                                  " は Jw_cad の文字コード（シフトJIS）で書けません。何も作図していません");
  }
  return answer;
}

std::string CancelledBytes() { return NoticeBytes("作図を取り消しました。何も作図していません"); }

}  // namespace kobaru::jw
