#pragma once
// "前回の値で開く" of the Windows program: whether each dialog opens with the texts it was last
// left with, and those texts, kept in "kobaru-win-values.txt" in the configuration folder that
// the command line shares. The file has the presets file's form (dialogs/preset_book.h): one
// entry per dialog named "前回の値", and the switch and the settings as the entry "[kobaruWin] 設定".
#include <cstddef>
#include <optional>
#include <string>

#include "dialogs/dialog_spec.h"

namespace kobaru::win {

// The file; empty where the environment names no configuration folder.
std::string RememberedValuesFile();

bool RememberValues();

// A setting of the program kept in the same entry as the switch (the export file and folder);
// empty where none is kept.
std::string RememberedSetting(const std::string& name);
bool RememberSetting(const std::string& name, const std::string& value, std::string& error);

// False, with why, where the file cannot be written.
bool SetRememberValues(bool on, std::string& error);

// The texts a dialog was last left with, and its rule choice; none where nothing was kept.
std::optional<FieldTexts> RememberedTexts(const DialogSpec& dialog);
std::optional<std::size_t> RememberedChoice(const DialogSpec& dialog);
bool RememberTexts(const DialogSpec& dialog, const FieldTexts& texts, std::optional<std::size_t> choice,
                   std::string& error);

}  // namespace kobaru::win
