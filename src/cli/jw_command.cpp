// kobaru jw FIGURE [--preset NAME] [--set CONTROL=TEXT]... [/CONTROL:TEXT]... [--jw-layers] FILE
//
// One external transformation of Jw_cad: reads the exchange file Jw_cad wrote, draws the figure
// at its origin (turned towards the picked point hp1 where the figure has an angle field), and
// writes the file back as Jw_cad reads it: the figure's entities, or one `he` line saying why
// nothing was drawn. A file Jw_cad wrote never keeps its pending mark `hq` after a run that read
// it; a file without that mark is no pending exchange file and is left untouched.
#include <ostream>
#include <sstream>

#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "cli/presets_cli.h"
#include "core/utf8.h"
#include "figures/registry.h"
#include "jwcad/exchange_answer.h"
#include "jwcad/exchange_writer.h"
#include "platform/atomic_file.h"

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

// A run that has read a pending exchange file: every failure from here on goes back to Jw_cad as
// the file's one `he` line, besides the terminal.
class ExchangeRun {
 public:
  ExchangeRun(std::string path, std::ostream& err) : path_(std::move(path)), err_(err) {}

  int Refuse(int status, const std::string& english, const std::string& japanese) {
    err_ << kCommand << ": " << Printable(english) << '\n';
    return AnswerRefusal(status, japanese);
  }

  // A trouble of the shared reading or answer: said on the terminal, and answered where it is to be.
  int Finish(const jw::ExchangeTrouble& trouble) {
    const int status = trouble.kind == jw::ExchangeTrouble::Kind::Failure ? kExitFailure : kExitRefused;
    err_ << kCommand << ": " << trouble.terminal << '\n';
    return trouble.answer ? AnswerRefusal(status, *trouble.answer) : status;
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
  int AnswerRefusal(int status, const std::string& japanese) {
    std::string error;
    if (!platform::WriteFileAtomically(path_, jw::RefusalBytes(japanese), error)) {
      err_ << kCommand << ": " << Printable(error) << '\n';
      return kExitFailure;
    }
    return status;
  }

  std::string path_;
  std::ostream& err_;
};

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
  const jw::ExchangeReading read = jw::ReadExchangeFile(path);
  if (!read.file) return run.Finish(read.trouble);

  auto figure = FindFigure(names[0]);
  if (!figure) {
    return run.Refuse(kExitUsage, "unknown figure \"" + names[0] + "\" (see \"kobaru figures\")",
                      "図形「" + names[0] + "」はありません（kobaru figures で一覧）");
  }
  FieldTexts fields = DefaultFieldTexts(*figure->dialog);
  if (auto status = ChooseTexts(*figure, *options, batSets, fields, run)) return *status;

  const jw::FigureAnswer answer =
      jw::AnswerFigure(*figure, std::move(fields), *read.file, options->Named("--jw-layers") != nullptr);
  if (answer.trouble) return run.Finish(*answer.trouble);
  return run.Answer(answer.bytes);
}

}  // namespace kobaru
