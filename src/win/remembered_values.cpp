/*
 * Keeps the program's switch, its settings and each dialog's last texts as entries of one
 * presets-format file. Every read loads the whole file anew and treats a missing folder or an
 * unloadable file as nothing kept. Every write goes through Change, which has UpdatePresets
 * rewrite the file with one entry put in and reports any failure as text.
 */
#include "win/remembered_values.h"

#include <cstdlib>

#include "dialogs/preset_book.h"
#include "platform/config_folder.h"

namespace kobaru::win {
namespace {

constexpr const char* kSettingsForm = "kobaruWin";
constexpr const char* kSettingsName = "設定";
constexpr const char* kValuesName = "前回の値";
constexpr const char* kSwitch = "rememberValues";
constexpr const char* kChoice = "choice";

// The load error is dropped; callers only see whether a book came back.
std::optional<PresetBook> Book() {
  const std::string path = RememberedValuesFile();
  if (path.empty()) return std::nullopt;
  PresetFileError error;
  return LoadPresets(path, error);
}

// The callback given to UpdatePresets always succeeds, so error is filled only when the file
// itself cannot be read or written.
bool Change(const std::function<void(PresetBook&)>& change, std::string& error) {
  const std::string path = RememberedValuesFile();
  if (path.empty()) {
    error = "no configuration folder (APPDATA is not set)";
    return false;
  }
  PresetFileError problem;
  const bool done = UpdatePresets(
      path,
      [&](PresetBook& book, PresetFileError&) {
        change(book);
        return true;
      },
      problem);
  if (!done) error = problem.Message();
  return done;
}

}  // namespace

std::string RememberedValuesFile() {
  const std::string folder = platform::ConfigFolder();
  return folder.empty() ? std::string() : folder + "/kobaru-win-values.txt";
}

// Only the exact text "1" turns the switch on; a missing file, entry or setting reads as off.
bool RememberValues() { return RememberedSetting(kSwitch) == "1"; }

bool SetRememberValues(bool on, std::string& error) { return RememberSetting(kSwitch, on ? "1" : "0", error); }

std::string RememberedSetting(const std::string& name) {
  const auto book = Book();
  const Preset* settings = book ? book->Find(kSettingsForm, kSettingsName) : nullptr;
  return settings != nullptr ? settings->texts.Get(name) : std::string();
}

bool RememberSetting(const std::string& name, const std::string& value, std::string& error) {
  return Change(
      [&](PresetBook& book) {
        const Preset* old = book.Find(kSettingsForm, kSettingsName);
        // The old settings entry is copied, so every other setting in it is kept and only the
        // named one changes.
        Preset settings = old != nullptr ? *old : Preset{kSettingsForm, kSettingsName, {}, 0};
        settings.texts.Set(name, value);
        book.Put(std::move(settings));
      },
      error);
}

std::optional<FieldTexts> RememberedTexts(const DialogSpec& dialog) {
  const auto book = Book();
  const Preset* kept = book ? book->Find(dialog.form, kValuesName) : nullptr;
  if (kept == nullptr) return std::nullopt;
  return kept->texts;
}

std::optional<std::size_t> RememberedChoice(const DialogSpec& dialog) {
  const auto texts = RememberedTexts(dialog);
  if (!texts) return std::nullopt;
  const std::string choice = texts->Get(kChoice);
  // Only one to three digits are accepted, so atoi cannot overflow: "12" gives 12, while "", "1a"
  // and "1000" give none.
  if (choice.empty() || choice.find_first_not_of("0123456789") != std::string::npos || choice.size() > 3) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(std::atoi(choice.c_str()));
}

bool RememberTexts(const DialogSpec& dialog, const FieldTexts& texts, std::optional<std::size_t> choice,
                   std::string& error) {
  return Change(
      [&](PresetBook& book) {
        // The entry is built afresh from the texts, with the choice added under its own key only
        // when one is given.
        Preset kept{dialog.form, kValuesName, texts, 0};
        if (choice) kept.texts.Set(kChoice, std::to_string(*choice));
        book.Put(std::move(kept));
      },
      error);
}

}  // namespace kobaru::win
