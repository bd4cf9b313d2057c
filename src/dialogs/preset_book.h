#pragma once
// Presets: named sets of a dialog's field texts, kept in one file in the user's configuration
// folder that the command line and the desktop program share.
//
// The file is text (UTF-8, a byte-order mark at its start allowed), one preset after another:
//
//   # comment
//   [frmW2_10] 事務所標準
//   Text1=1800
//   Text2=150
//
// A header names the dialog's form and the preset; each line after it gives one control's text.
// A backslash escapes itself (\\) and any control character (\xHH), so that every text a field
// can hold comes back unchanged.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/field_texts.h"

namespace kobaru {

struct Preset {
  std::string form;
  std::string name;
  FieldTexts texts;
  int line = 0;  // the header's line in the file it was read from (0: not from a file)
};

// What is wrong with a presets file: the file, the line (0 for the whole file) and why.
struct PresetFileError {
  std::string path;
  int line = 0;
  std::string reason;

  // "PATH:LINE: REASON", or "PATH: REASON" for the whole file.
  std::string Message() const;
};

class PresetBook {
 public:
  // Reads a file's text; a damaged line gives the error with its line and nothing else.
  static std::optional<PresetBook> Parse(std::string_view text, const std::string& path, PresetFileError& error);
  std::string Text() const;

  const std::vector<Preset>& all() const { return presets_; }
  std::vector<const Preset*> Of(std::string_view form) const;
  const Preset* Find(std::string_view form, std::string_view name) const;
  // Adds a preset, or replaces the one of the same form and name where it stood.
  void Put(Preset preset);
  bool Remove(std::string_view form, std::string_view name);

 private:
  std::vector<Preset> presets_;
};

// A text as the file writes it: backslashes doubled, control characters as \xHH.
std::string EscapedPresetText(std::string_view text);

// Why a preset name cannot be used, or empty: a name must not be empty, nor begin or end with a
// blank, nor hold a control character.
std::string PresetNameProblem(std::string_view name);

// The presets file: "presets.txt" in the user's configuration folder; empty where there is none.
std::string PresetFilePath();

// Reads the presets file at `path`. A missing file is an empty book; a file that cannot be read or
// is damaged gives the error, naming the file and the line.
std::optional<PresetBook> LoadPresets(const std::string& path, PresetFileError& error);

// Writes the book to `path` whole or not at all, creating its folder where needed.
bool SavePresets(const std::string& path, const PresetBook& book, PresetFileError& error);

// Reads the presets file, changes the book and writes it back, holding the lock file beside it
// ("presets.txt.lock") throughout, so that saves at the same time (from several commands and the
// desktop program) each keep the others' presets. `change` returns false, with its error, to
// write nothing. False with the error when the file cannot be locked, read, changed or written.
bool UpdatePresets(const std::string& path, const std::function<bool(PresetBook&, PresetFileError&)>& change,
                   PresetFileError& error);

}  // namespace kobaru
