// kobaru jw-bat FOLDER: writes into FOLDER the BATs of Jw_cad's external transformations: per
// figure one that opens the figure's dialog (kobaru-win.exe), one that asks for the main
// dimensions at Jw_cad's prompts, and one per figure with presets that offers them in a menu;
// prints the names written.
#include <filesystem>
#include <ostream>

#include "cli/cli.h"
#include "cli/commands.h"
#include "core/utf8.h"
#include "export/text_encoding.h"
#include "jwcad/exchange_writer.h"
#include "jwcad/external_bat.h"
#include "platform/atomic_file.h"
#include "platform/file_path.h"

namespace kobaru {
namespace {

constexpr std::string_view kCommand = "kobaru jw-bat";

bool WriteBat(const std::filesystem::path& folder, const jw::BatFile& bat, std::ostream& out, std::ostream& err) {
  const std::string path = platform::Utf8FromPath(folder / platform::PathFromUtf8(bat.name));
  std::string error;
  if (!platform::WriteFileAtomically(path, jw::ExchangeBytes(bat.text), error)) {
    err << kCommand << ": " << Printable(error) << '\n';
    return false;
  }
  out << bat.name << '\n';
  return true;
}

}  // namespace

int JwBatCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  if (words.size() != 1 || (!words[0].empty() && words[0][0] == '-')) {
    err << kCommand << ": name one folder (kobaru jw-bat FOLDER)\n";
    return kExitUsage;
  }
  const std::filesystem::path folder = platform::PathFromUtf8(words[0]);
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  if (made || !std::filesystem::is_directory(folder)) {
    err << kCommand << ": cannot make the folder " << Printable(words[0]) << '\n';
    return kExitFailure;
  }
  PresetFileError presetError;
  auto presets = LoadPresets(PresetFilePath(), presetError);
  if (!presets) {
    err << kCommand << ": " << Printable(presetError.Message()) << '\n';
    return kExitFailure;
  }
  for (const FigureRef& figure : AllFigures()) {
    if (!WriteBat(folder, jw::DialogBat(figure), out, err)) return kExitFailure;
    if (!WriteBat(folder, jw::FigureBat(figure), out, err)) return kExitFailure;
    std::vector<const Preset*> own = presets->Of(figure.dialog->form);
    for (const Preset* preset : own) {
      if (!jw::FitsBatMenu(*preset)) {
        err << kCommand << ": " << figure.figure().slug << ": the preset \"" << Printable(preset->name)
            << "\" is left out of the menu (\"|\", \"\\\"\" and \"%\" cannot stand in it, nor characters "
               "Shift-JIS lacks)\n";
      }
    }
    if (auto menu = jw::PresetMenuBat(figure, own); menu && !WriteBat(folder, *menu, out, err)) return kExitFailure;
  }
  return kExitDone;
}

}  // namespace kobaru
