#include "gui/remembered_values.h"

#include <QSettings>

#include "platform/config_folder.h"

namespace kobaru::gui {
namespace {

constexpr const char* kRememberKey = "dialogs/rememberValues";

QString Q(const std::string& text) { return QString::fromStdString(text); }

QString ValuesGroup(const DialogSpec& dialog) { return "values/" + Q(dialog.form); }

}  // namespace

QString SettingsFile() {
  const std::string folder = platform::ConfigFolder();
  return Q(folder.empty() ? std::string("kobaru-gui.ini") : folder + "/kobaru-gui.ini");
}

bool RememberValues() { return QSettings(SettingsFile(), QSettings::IniFormat).value(kRememberKey, false).toBool(); }

void SetRememberValues(bool on) { QSettings(SettingsFile(), QSettings::IniFormat).setValue(kRememberKey, on); }

std::optional<FieldTexts> RememberedTexts(const DialogSpec& dialog) {
  QSettings settings(SettingsFile(), QSettings::IniFormat);
  settings.beginGroup(ValuesGroup(dialog));
  const QStringList controls = settings.childKeys();
  if (controls.isEmpty()) return std::nullopt;
  FieldTexts texts;
  for (const QString& control : controls) {
    if (control == QLatin1String("choice")) continue;
    texts.Set(control.toStdString(), settings.value(control).toString().toStdString());
  }
  return texts;
}

void RememberTexts(const DialogSpec& dialog, const FieldTexts& texts) {
  QSettings settings(SettingsFile(), QSettings::IniFormat);
  settings.beginGroup(ValuesGroup(dialog));
  for (const auto& [control, text] : texts.All()) settings.setValue(Q(control), Q(text));
}

std::optional<std::size_t> RememberedChoice(const DialogSpec& dialog) {
  QSettings settings(SettingsFile(), QSettings::IniFormat);
  bool ok = false;
  const int choice = settings.value(ValuesGroup(dialog) + "/choice").toInt(&ok);
  if (!ok || choice < 0) return std::nullopt;
  return static_cast<std::size_t>(choice);
}

void RememberChoice(const DialogSpec& dialog, std::size_t choice) {
  QSettings(SettingsFile(), QSettings::IniFormat).setValue(ValuesGroup(dialog) + "/choice", static_cast<int>(choice));
}

}  // namespace kobaru::gui
