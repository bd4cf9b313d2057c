#pragma once
#include <QString>
#include <cstddef>
#include <optional>

#include "dialogs/dialog_spec.h"

namespace kobaru::gui {

// The desktop program's own settings: an INI file in the configuration folder that the command
// line shares (its presets live beside it).
QString SettingsFile();

// "前回の値で開く": whether each dialog opens with the values it was last left with. Off at
// first, so that every dialog opens with its default texts.
bool RememberValues();
void SetRememberValues(bool on);

// The texts a dialog was last left with (BACK, CLOSE, its close box), kept across runs; none
// when nothing was kept for it.
std::optional<FieldTexts> RememberedTexts(const DialogSpec& dialog);
void RememberTexts(const DialogSpec& dialog, const FieldTexts& texts);

// The rule choice a dialog was last left with (the stair's use), or none.
std::optional<std::size_t> RememberedChoice(const DialogSpec& dialog);
void RememberChoice(const DialogSpec& dialog, std::size_t choice);

}  // namespace kobaru::gui
