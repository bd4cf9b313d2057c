#include "cli/presets_cli.h"

#include <map>
#include <ostream>

#include "cli/cli.h"
#include "cli/options.h"
#include "core/utf8.h"
#include "dialogs/preset_book.h"
#include "figures/registry.h"

namespace kobaru {
namespace {

constexpr const char* kPrefix = "kobaru preset: ";

// A dialog by the slug of one of its figures or by its form name.
const DialogSpec* DialogNamed(const std::string& name) {
  if (auto figure = FindFigure(name)) return figure->dialog;
  return FindDialog(name);
}

const DialogSpec* NamedOrReport(const std::string& name, std::ostream& err) {
  const DialogSpec* dialog = DialogNamed(name);
  if (dialog == nullptr) err << kPrefix << "unknown figure \"" << PrintableCut(name) << "\" (see \"kobaru figures\")\n";
  return dialog;
}

std::optional<PresetBook> Load(std::ostream& err, const std::string& prefix) {
  PresetFileError error;
  auto book = LoadPresets(PresetFilePath(), error);
  if (!book) err << prefix << error.Message() << '\n';
  return book;
}

// One line per preset: the form, the name and the texts that differ from the dialog's defaults.
void List(const PresetBook& book, const DialogSpec* only, std::ostream& out) {
  std::map<std::string, FieldTexts, std::less<>> defaultsOf;  // each form's defaults, made once
  for (const Preset& preset : book.all()) {
    if (only != nullptr && preset.form != only->form) continue;
    auto known = defaultsOf.find(preset.form);
    if (known == defaultsOf.end()) {
      const DialogSpec* dialog = FindDialog(preset.form);
      known = defaultsOf.emplace(preset.form, dialog != nullptr ? DefaultFieldTexts(*dialog) : FieldTexts{}).first;
    }
    const FieldTexts& defaults = known->second;
    out << preset.form << '\t' << EscapedPresetText(preset.name);
    for (const auto& [control, text] : preset.texts.All()) {
      if (!defaults.Has(control) || defaults.Get(control) != text)
        out << '\t' << control << '=' << EscapedPresetText(text);
    }
    out << '\n';
  }
}

int Usage(std::ostream& err) {
  err << kPrefix
      << "use: preset save FIGURE NAME [--set CONTROL=TEXT]... | preset list [FIGURE] | preset delete FIGURE NAME\n";
  return kExitUsage;
}

}  // namespace

int ApplyPreset(const DialogSpec& dialog, const std::string& name, FieldTexts& fields, std::ostream& err,
                const std::string& prefix) {
  auto book = Load(err, prefix);
  if (!book) return kExitFailure;
  const Preset* preset = book->Find(dialog.form, name);
  if (preset == nullptr) {
    err << prefix << "no preset \"" << PrintableCut(name) << "\" for " << dialog.form << " (see \"kobaru preset list "
        << dialog.form << "\")\n";
    return kExitUsage;
  }
  for (const auto& [control, text] : preset->texts.All()) {
    if (!fields.Has(control)) {
      std::string reason = "登録「";
      reason.append(name).append("」の ").append(control).append(" は ").append(dialog.form).append(" にありません。");
      err << prefix << PresetFileError{PresetFilePath(), preset->line, reason}.Message() << '\n';
      return kExitFailure;
    }
    fields.Set(control, text);
  }
  return kExitDone;
}

int PresetCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  std::string error;
  auto options = ParseCommandOptions(words, {}, error);
  if (!options) {
    err << kPrefix << error << '\n';
    return kExitUsage;
  }
  const std::vector<std::string>& args = options->positional;
  const std::string action = args.empty() ? "" : args[0];
  if (action == "list" && args.size() <= 2 && options->sets.empty()) {
    const DialogSpec* only = nullptr;
    if (args.size() == 2 && (only = NamedOrReport(args[1], err)) == nullptr) return kExitUsage;
    auto book = Load(err, kPrefix);
    if (!book) return kExitFailure;
    List(*book, only, out);
    return kExitDone;
  }
  const bool save = action == "save";
  if ((!save && action != "delete") || args.size() != 3 || (!save && !options->sets.empty())) return Usage(err);
  const DialogSpec* dialog = NamedOrReport(args[1], err);
  if (dialog == nullptr) return kExitUsage;
  const std::string& name = args[2];
  if (const std::string problem = PresetNameProblem(name); !problem.empty()) {
    err << kPrefix << problem << '\n';
    return kExitUsage;
  }
  FieldTexts texts = DefaultFieldTexts(*dialog);
  if (save && !ApplySets(*dialog, *options, texts, error)) {
    err << kPrefix << error << '\n';
    return kExitUsage;
  }
  // Read, changed and written back under the presets file's lock, so that commands saving at the
  // same time keep each other's presets. A damaged file is reported and left as it is.
  bool unknownName = false;
  PresetFileError fileError;
  const bool done = UpdatePresets(
      PresetFilePath(),
      [&](PresetBook& book, PresetFileError&) {
        if (save) {
          book.Put({dialog->form, name, std::move(texts), 0});
          return true;
        }
        unknownName = !book.Remove(dialog->form, name);
        return !unknownName;
      },
      fileError);
  if (unknownName) {
    err << kPrefix << "no preset \"" << PrintableCut(name) << "\" for " << dialog->form << '\n';
    return kExitUsage;
  }
  if (!done) {
    err << kPrefix << fileError.Message() << '\n';
    return kExitFailure;
  }
  return kExitDone;
}

}  // namespace kobaru
