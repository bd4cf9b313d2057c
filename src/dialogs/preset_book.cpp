#include "dialogs/preset_book.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <utility>

#include "core/utf8.h"
#include "dialogs/write_failure_text.h"
#include "platform/atomic_file.h"
#include "platform/config_folder.h"
#include "platform/file_lock.h"
#include "platform/file_path.h"
#include "platform/regular_file.h"

namespace kobaru {

namespace {

constexpr std::string_view kFileHeader =
    "# Kobaru presets: a [FORM] NAME header, then CONTROL=TEXT lines (kobaru preset, and the 登録 box\n"
    "# of each drawing dialog). A backslash escapes itself (\\\\) and control characters (\\xHH).\n";

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::string> Unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out.push_back(text[i]);
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '\\') {
      out.push_back('\\');
      ++i;
    } else if (i + 3 < text.size() && text[i + 1] == 'x' && HexDigit(text[i + 2]) >= 0 && HexDigit(text[i + 3]) >= 0) {
      out.push_back(static_cast<char>(HexDigit(text[i + 2]) * 16 + HexDigit(text[i + 3])));
      i += 3;
    } else {
      return std::nullopt;
    }
  }
  return out;
}

bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// A form name, or a control name such as Text1 or Option1(0).
bool IsIdentifier(std::string_view text, bool allowParentheses) {
  if (text.empty()) return false;
  return std::all_of(text.begin(), text.end(),
                     [&](char c) { return IsNameChar(c) || (allowParentheses && (c == '(' || c == ')')); });
}

std::string Quoted(std::string_view line) {
  constexpr std::size_t kMost = 60;
  std::string shown = EscapedPresetText(line.substr(0, kMost));
  if (line.size() > kMost) shown += "…";
  return "「" + shown + "」";
}

// The next line of the text, without its line break (LF or CR LF); the text moves past it.
std::string_view TakeLine(std::string_view& text) {
  const std::size_t end = text.find('\n');
  std::string_view line = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

struct Header {
  std::string form;
  std::string name;
};

// A header line "[FORM] NAME", or empty with the reason it is none.
std::optional<Header> ReadHeader(std::string_view line, std::string& reason) {
  const std::size_t close = line.find(']');
  const bool shaped = close != std::string_view::npos && close + 1 < line.size() && line[close + 1] == ' ';
  if (!shaped || !IsIdentifier(line.substr(1, close - 1), false)) {
    reason = "見出し" + Quoted(line) + "は「[フォーム名] 登録名」の形ではありません。";
    return std::nullopt;
  }
  const auto name = Unescaped(line.substr(close + 2));
  if (!name) {
    reason = "登録名" + Quoted(line.substr(close + 2)) + "の \\ の使い方が正しくありません（\\\\ か \\xHH）。";
    return std::nullopt;
  }
  reason = PresetNameProblem(*name);
  if (!reason.empty()) return std::nullopt;
  return Header{std::string(line.substr(1, close - 1)), *name};
}

struct ControlText {
  std::string control;
  std::string text;
};

// A line "CONTROL=TEXT" under a header, or empty with the reason it is none.
std::optional<ControlText> ReadControlText(std::string_view line, bool underHeader, std::string& reason) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos || !IsIdentifier(line.substr(0, equals), true)) {
    reason = Quoted(line) + "は見出しでも「コントロール名=値」でもありません。";
    return std::nullopt;
  }
  if (!underHeader) {
    reason = Quoted(line) + "の前に「[フォーム名] 登録名」の見出しがありません。";
    return std::nullopt;
  }
  const std::string control(line.substr(0, equals));
  const auto value = Unescaped(line.substr(equals + 1));
  if (!value) {
    reason = control + " の値の \\ の使い方が正しくありません（\\\\ か \\xHH）。";
    return std::nullopt;
  }
  return ControlText{control, *value};
}

}  // namespace

std::string EscapedPresetText(std::string_view text) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (ch == '\\') {
      out += "\\\\";
    } else if (IsControl(c)) {
      out += "\\x";
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0xF]);
    } else {
      out.push_back(ch);
    }
  }
  return out;
}

std::string PresetFileError::Message() const {
  // The path and the texts quoted from the file as a terminal may show them: control characters
  // escaped, broken bytes as U+FFFD.
  return Printable(path) + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + Printable(reason);
}

std::optional<PresetBook> PresetBook::Parse(std::string_view text, const std::string& path, PresetFileError& error) {
  PresetBook book;
  Preset* current = nullptr;
  int number = 0;
  std::string reason;
  std::set<std::pair<std::string, std::string>> seen;     // form and name of each preset so far
  constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";  // an editor's byte-order mark
  if (text.substr(0, kUtf8Mark.size()) == kUtf8Mark) text.remove_prefix(kUtf8Mark.size());
  auto fail = [&](std::string why) {
    error = {path, number, std::move(why)};
    return std::nullopt;
  };
  while (!text.empty()) {
    ++number;
    const std::string_view line = TakeLine(text);
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      const auto header = ReadHeader(line, reason);
      if (!header) return fail(reason);
      book.presets_.push_back({header->form, header->name, {}, number});
      current = &book.presets_.back();
      if (!seen.emplace(current->form, current->name).second) {
        return fail(header->form + " の登録「" + header->name + "」が二度あります。");
      }
      continue;
    }
    const auto entry = ReadControlText(line, current != nullptr, reason);
    if (!entry) return fail(reason);
    if (current->texts.Has(entry->control)) {
      return fail("登録「" + current->name + "」に " + entry->control + " が二度あります。");
    }
    current->texts.Set(entry->control, entry->text);
  }
  return book;
}

std::string PresetBook::Text() const {
  std::string text(kFileHeader);
  for (const Preset& preset : presets_) {
    text += "\n[" + preset.form + "] " + EscapedPresetText(preset.name) + "\n";
    for (const auto& [control, value] : preset.texts.All()) text += control + "=" + EscapedPresetText(value) + "\n";
  }
  return text;
}

std::vector<const Preset*> PresetBook::Of(std::string_view form) const {
  std::vector<const Preset*> found;
  for (const Preset& preset : presets_) {
    if (preset.form == form) found.push_back(&preset);
  }
  return found;
}

const Preset* PresetBook::Find(std::string_view form, std::string_view name) const {
  for (const Preset& preset : presets_) {
    if (preset.form == form && preset.name == name) return &preset;
  }
  return nullptr;
}

void PresetBook::Put(Preset preset) {
  for (Preset& existing : presets_) {
    if (existing.form == preset.form && existing.name == preset.name) {
      existing.texts = std::move(preset.texts);
      return;
    }
  }
  presets_.push_back(std::move(preset));
}

bool PresetBook::Remove(std::string_view form, std::string_view name) {
  const auto it =
      std::find_if(presets_.begin(), presets_.end(), [&](const Preset& p) { return p.form == form && p.name == name; });
  if (it == presets_.end()) return false;
  presets_.erase(it);
  return true;
}

std::string PresetNameProblem(std::string_view name) {
  if (name.empty()) return "登録名が空です。";
  if (std::any_of(name.begin(), name.end(), [](char c) { return IsControl(static_cast<unsigned char>(c)); })) {
    return "登録名に制御文字（改行など）は使えません。";
  }
  constexpr std::string_view kIdeographicSpace = "\u3000";
  const bool startsBlank = name.front() == ' ' || name.substr(0, kIdeographicSpace.size()) == kIdeographicSpace;
  const bool endsBlank =
      name.back() == ' ' || (name.size() >= kIdeographicSpace.size() &&
                             name.substr(name.size() - kIdeographicSpace.size()) == kIdeographicSpace);
  if (startsBlank || endsBlank) return "登録名の前後に空白は置けません。";
  return {};
}

namespace {
#ifdef _WIN32
constexpr const char* kNoConfigFolder = "設定フォルダが分かりません（環境変数 APPDATA がありません）。";
#else
constexpr const char* kNoConfigFolder = "設定フォルダが分かりません（HOME も XDG_CONFIG_HOME もありません）。";
#endif
}  // namespace

std::string PresetFilePath() {
  const std::string folder = platform::ConfigFolder();
  return folder.empty() ? std::string() : platform::Utf8FromPath(platform::PathFromUtf8(folder) / "presets.txt");
}

std::optional<PresetBook> LoadPresets(const std::string& path, PresetFileError& error) {
  if (path.empty()) {
    error = {path, 0, kNoConfigFolder};
    return std::nullopt;
  }
  // Only a regular file of a size presets can have: a FIFO or a device in its place is refused
  // at once, not waited on or read without end.
  constexpr std::uint64_t kLargestPresetFile = std::uint64_t{64} << 20;
  const platform::FileContent content = platform::ReadRegularFile(path, kLargestPresetFile);
  if (content.failure == platform::ReadFailure::kMissing) return PresetBook{};
  if (!content.ok()) {
    error = {path, 0, platform::ReadFailureText(content, kLargestPresetFile)};
    return std::nullopt;
  }
  return PresetBook::Parse(content.bytes, path, error);
}

namespace {

// Makes the folder the presets file goes in; false with the error when there is none to make or
// it cannot be made.
bool MakePresetsFolder(const std::string& path, PresetFileError& error) {
  if (path.empty()) {
    error = {path, 0, kNoConfigFolder};
    return false;
  }
  std::error_code code;
  const std::filesystem::path folder = platform::PathFromUtf8(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, code);
  if (code) {
    error = {platform::Utf8FromPath(folder), 0, "フォルダを作れません（" + code.message() + "）。"};
    return false;
  }
  return true;
}

}  // namespace

bool UpdatePresets(const std::string& path, const std::function<bool(PresetBook&, PresetFileError&)>& change,
                   PresetFileError& error) {
  if (!MakePresetsFolder(path, error)) return false;
  const platform::FileLock lock(path + ".lock");
  if (!lock.locked()) {
    error = {path + ".lock", 0, "ロックできません（" + lock.error() + "）。"};
    return false;
  }
  std::optional<PresetBook> book = LoadPresets(path, error);
  return book && change(*book, error) && SavePresets(path, *book, error);
}

bool SavePresets(const std::string& path, const PresetBook& book, PresetFileError& error) {
  if (!MakePresetsFolder(path, error)) return false;
  platform::WriteFailure failure;
  if (!platform::WriteFileAtomically(path, book.Text(), failure)) {
    error = {path, 0, WriteFailureJapanese(failure).reason};
    return false;
  }
  return true;
}

}  // namespace kobaru
