// kobaru jw FIGURE [--preset NAME] [--set CONTROL=TEXT]... [/CONTROL:TEXT]... [--jw-layers] FILE
//
// One external transformation of Jw_cad: reads the exchange file Jw_cad wrote, draws the figure
// at its origin (turned towards the picked point hp1 where the figure has an angle field), and
// writes the file back as Jw_cad reads it: the figure's entities, or one `he` line saying why
// nothing was drawn. A file Jw_cad wrote never keeps its pending mark `hq` after a run that read
// it; a file without that mark is no pending exchange file and is left untouched.
#include <cstdio>
#include <ostream>
#include <sstream>

#include "cad/cad_geometry.h"
#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "cli/presets_cli.h"
#include "core/number_text.h"
#include "core/utf8.h"
#include "export/figure_drawing.h"
#include "export/text_encoding.h"
#include "figures/registry.h"
#include "jwcad/exchange_file.h"
#include "jwcad/exchange_writer.h"
#include "jwcad/external_bat.h"
#include "platform/atomic_file.h"
#include "platform/regular_file.h"
#include "platform/text_encoding.h"

namespace kobaru {
namespace {

constexpr std::string_view kCommand = "kobaru jw";

// The words of the BAT form of --set, as Jw_cad passes the answers of its option prompts:
// "/CONTROL:TEXT" (the Windows command interpreter splits words at "=").
std::optional<std::pair<std::string, std::string>> BatSet(const std::string& word) {
  const std::size_t colon = word.find(':');
  if (word.size() < 3 || word[0] != '/' || colon == std::string::npos || colon < 2) return std::nullopt;
  return std::pair{word.substr(1, colon - 1), word.substr(colon + 1)};
}

// A character by its code alone ("U+20BB7"): the character itself cannot reach Jw_cad.
std::string CharacterCode(char32_t code) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code));
  return text;
}

// A run that has read a pending exchange file: every failure from here on goes back to Jw_cad as
// the file's one `he` line, besides the terminal.
class ExchangeRun {
 public:
  ExchangeRun(std::string path, std::ostream& err) : path_(std::move(path)), err_(err) {}

  int Refuse(int status, const std::string& english, const std::string& japanese) {
    err_ << kCommand << ": " << Printable(english) << '\n';
    std::string error;
    try {
      if (!platform::WriteFileAtomically(path_, jw::RefusalBytes(japanese), error)) {
        err_ << kCommand << ": " << Printable(error) << '\n';
        return kExitFailure;
      }
    } catch (const platform::EncodingUnavailable& problem) {
      err_ << kCommand << ": " << Printable(problem.what()) << '\n';
      return kExitFailure;
    }
    return status;
  }

  int Answer(const std::string& bytes) {
    std::string error;
    if (!platform::WriteFileAtomically(path_, bytes, error)) {
      err_ << kCommand << ": " << Printable(error) << '\n';
      return kExitFailure;
    }
    return kExitDone;
  }

 private:
  std::string path_;
  std::ostream& err_;
};

// Whether a text has the line "hq" that Jw_cad writes before it runs a BAT.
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

// The exchange file as read, or the status the run ends with (having said why).
std::variant<jw::ExchangeFile, int> ReadExchange(const std::string& path, ExchangeRun& run, std::ostream& err) {
  // Only a regular file is read (a FIFO or a device is refused at once), within its limit.
  const platform::FileContent content = platform::ReadRegularFile(path, jw::kLargestExchangeFile);
  if (!content.ok()) {
    err << kCommand << ": cannot read the exchange file " << Printable(path) << '\n';
    return kExitFailure;
  }
  std::string text;
  try {
    text = platform::FromCodePage932(content.bytes);
  } catch (const platform::EncodingUnavailable& problem) {
    err << kCommand << ": " << Printable(problem.what()) << '\n';
    return kExitFailure;
  }
  auto read = jw::ReadExchangeText(text);
  if (auto* problem = std::get_if<jw::ExchangeProblem>(&read)) {
    // Only a file Jw_cad is waiting for gets an answer; any other file is left as it was.
    if (!HasPendingMark(text)) {
      err << kCommand << ": " << Printable(path) << ":" << problem->line << ": " << problem->english << '\n';
      return kExitRefused;
    }
    return run.Refuse(kExitRefused, path + ":" + std::to_string(problem->line) + ": " + problem->english,
                      "JWC_TEMP.TXT " + std::to_string(problem->line) + " 行目: " + problem->japanese);
  }
  jw::ExchangeFile file = std::get<jw::ExchangeFile>(std::move(read));
  if (!file.pending) {
    err << kCommand << ": " << Printable(path) << " is no exchange file Jw_cad is waiting for (it has no line \"hq\"); "
        << "left as it was\n";
    return kExitRefused;
  }
  if (!file.scales) {
    return run.Refuse(kExitRefused, path + ": no line \"hs\" gives the scales of the layer groups",
                      "JWC_TEMP.TXT に縮尺の行（hs）がありません。外部変形の BAT から実行してください");
  }
  return file;
}

// The figure's texts: the defaults, a preset's, the --set options, the BAT's answers.
std::optional<int> ChooseTexts(const FigureRef& figure, const CommandOptions& options,
                               const std::vector<std::pair<std::string, std::string>>& batSets, FieldTexts& fields,
                               ExchangeRun& run) {
  if (const std::string* preset = options.Named("--preset"); preset != nullptr) {
    std::ostringstream why;
    if (const int status = ApplyPreset(*figure.dialog, *preset, fields, why, ""); status != kExitDone) {
      std::string message = why.str();
      while (!message.empty() && message.back() == '\n') message.pop_back();
      return run.Refuse(status, message, "登録「" + *preset + "」を使えません: " + message);
    }
  }
  CommandOptions sets;
  sets.sets = options.sets;
  sets.sets.insert(sets.sets.end(), batSets.begin(), batSets.end());
  std::string error;
  if (!ApplySets(*figure.dialog, sets, fields, error)) {
    return run.Refuse(kExitUsage, error, "オプションの項目がこの図形にありません: " + error);
  }
  return std::nullopt;
}

}  // namespace

int JwCommand(const std::vector<std::string>& words, std::ostream& err) {
  std::string error;
  auto options = ParseCommandOptions(words, {"--preset"}, error, {"--jw-layers"});
  if (!options) {
    err << kCommand << ": " << error << '\n';
    return kExitUsage;
  }
  std::vector<std::string> names;
  std::vector<std::pair<std::string, std::string>> batSets;
  for (std::size_t i = 0; i < options->positional.size(); ++i) {
    const std::string& word = options->positional[i];
    auto set = i > 0 && i + 1 < options->positional.size() ? BatSet(word) : std::nullopt;
    if (set)
      batSets.push_back(*set);
    else
      names.push_back(word);
  }
  if (names.size() != 2) {
    err << kCommand << ": name one figure and the exchange file (kobaru jw FIGURE [OPTIONS] FILE)\n";
    return kExitUsage;
  }
  const std::string& path = names[1];
  ExchangeRun run(path, err);
  auto read = ReadExchange(path, run, err);
  if (const int* status = std::get_if<int>(&read)) return *status;
  const jw::ExchangeFile& file = std::get<jw::ExchangeFile>(read);

  auto figure = FindFigure(names[0]);
  if (!figure) {
    return run.Refuse(kExitUsage, "unknown figure \"" + names[0] + "\" (see \"kobaru figures\")",
                      "図形「" + names[0] + "」はありません（kobaru figures で一覧）");
  }
  FieldTexts fields = DefaultFieldTexts(*figure->dialog);
  if (auto status = ChooseTexts(*figure, *options, batSets, fields, run)) return *status;

  // The direction to the second picked point is the figure's angle, as if typed into the field.
  const std::string angle = AngleControl(*figure->dialog);
  if (auto second = file.points.find(1); second != file.points.end() && !angle.empty()) {
    if (second->second == cad::Point{}) {
      return run.Refuse(kExitRefused, "hp1: the point of the direction is the base point",
                        "hp1: 向きの点が基準点と同じです。基準点と別の点を指示してください");
    }
    fields.Set(angle, NumberText(cad::DirectionDegrees({}, second->second)));
  }

  const std::string caption = jw::FigureTitle(*figure);
  const cad::FigureDrawing result =
      cad::DrawFigureOnNewDrawing(*figure->dialog, figure->index, fields, {}, true, UserNumericSeparators());
  if (result.outcome.refusal) {
    const std::string why = result.outcome.refusal->what();
    return run.Refuse(kExitRefused, figure->figure().slug + ": " + why, caption + ": " + why + "何も作図していません");
  }
  if (!result.layerScriptLoaded) {
    return run.Refuse(kExitFailure, "cannot read the layer script (KOBARU_RESOURCES names the folder that holds it)",
                      "画層の定義ファイル（Kobaru.scr）を読めません。Kobaru のフォルダを確かめてください");
  }

  jw::ExchangeTarget target;
  target.scales = *file.scales;
  target.group = file.group.value_or(0);
  target.layer = file.layer;
  target.spreadLayers = options->Named("--jw-layers") != nullptr;
  target.heading = "Kobaru " + figure->figure().slug + " " + caption;
  try {
    return run.Answer(jw::ExchangeBytes(jw::ExchangeLines(result.drawing, target)));
  } catch (const UnencodableText& refusal) {
    std::string where = "\"" + Printable(refusal.text) + "\"";
    const FieldLabels labels = LabelsOf(*figure->dialog);
    for (const auto& [control, text] : fields.All()) {
      if (FirstCharNotInShiftJis(text) == refusal.code) {
        auto label = labels.find(control);
        where =
            label != labels.end() && !label->second.empty() ? "「" + label->second + "」(" + control + ")" : control;
        break;
      }
    }
    return run.Refuse(kExitRefused,
                      figure->figure().slug + ": " + where + ": " + DescribeCharacter(refusal.code) +
                          " cannot be written in Shift-JIS exactly; nothing written",
                      caption + ": " + where + " の文字 " + CharacterCode(refusal.code) +
                          " は Jw_cad の文字コード（シフトJIS）で書けません。何も作図していません");
  } catch (const platform::EncodingUnavailable& problem) {
    err << kCommand << ": " << Printable(problem.what()) << '\n';
    return kExitFailure;
  }
}

}  // namespace kobaru
