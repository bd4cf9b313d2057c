#include "jwcad/external_bat.h"

#include <algorithm>

#include "core/utf8.h"
#include "export/text_encoding.h"

namespace kobaru::jw {
namespace {

constexpr std::size_t kMaxPrompts = 10;
constexpr std::size_t kMaxMenuItems = 9;

// A text for a REM line: control characters dropped, characters code page 932 cannot carry as
// "?", so that the BAT is always written.
std::string RemText(std::string_view text) {
  std::string out;
  ForEachUtf8Char(text, [&](const Utf8Char& c, std::string_view bytes) {
    if (IsControlCode(c.code)) return;
    out += c.valid && !FirstCharNotInShiftJis(bytes) ? std::string(bytes) : std::string("?");
  });
  return out;
}

// The directives both kinds of BAT give for one run: points and prompts.
std::string PointDirectives(const FigureRef& figure) {
  std::string text = "REM #h0\nREM #0 基準点を指示してください (L)free (R)Read\n";
  if (!AngleControl(*figure.dialog).empty()) text += "REM #1 向きを決める点を指示してください (L)free (R)Read\n";
  return text;
}

}  // namespace

std::string FigureTitle(const FigureRef& figure) {
  std::string title = figure.dialog->menu.caption;
  if (!figure.figure().heading.empty()) title += " " + figure.figure().heading;
  return title;
}

std::string BatFileName(const FigureRef& figure, std::string_view suffix) {
  std::string name;
  ForEachUtf8Char(RemText(FigureTitle(figure)) + std::string(suffix), [&](const Utf8Char& c, std::string_view bytes) {
    switch (c.code) {
      case '/': name += "／"; break;
      case '\\': name += "＼"; break;
      case ':': name += "："; break;
      case '*': name += "＊"; break;
      case '?': name += "？"; break;
      case '"': name += "”"; break;
      case '<': name += "＜"; break;
      case '>': name += "＞"; break;
      case '|': name += "｜"; break;
      default: name += bytes;
    }
  });
  return name + ".bat";
}

std::vector<const FieldSpec*> PromptedFields(const FigureRef& figure) {
  std::vector<const FieldSpec*> fields;
  const auto& reads = figure.figure().reads;
  for (const FieldSpec& field : figure.dialog->fields) {
    const bool read = std::find(reads.begin(), reads.end(), field.control) != reads.end();
    if (field.role == FieldRole::Input && field.value == FieldValue::Number && !field.symbol.empty() && read &&
        fields.size() < kMaxPrompts) {
      fields.push_back(&field);
    }
  }
  return fields;
}

BatFile FigureBat(const FigureRef& figure) {
  std::string text = "@REM " + RemText(FigureTitle(figure)) + "（Kobaru）\n@echo off\ngoto EXE\nREM #jww\nREM #cd\n";
  text += PointDirectives(figure);
  for (const FieldSpec* field : PromptedFields(figure)) {
    std::string label = RemText(field->label);
    if (label.find(field->symbol) == std::string::npos) label += " " + field->symbol;
    text += "REM #c " + label + "（無指定:" + RemText(field->defaultText) + "）: /_/" + field->control + ":\n";
  }
  text += "REM #e\n:EXE\nkobaru.exe jw " + figure.figure().slug + " %* JWC_TEMP.TXT\n";
  return {BatFileName(figure), text};
}

BatFile DialogBat(const FigureRef& figure) {
  std::string text =
      "@REM " + RemText(FigureTitle(figure)) + "（Kobaru 画面）\n@echo off\ngoto EXE\nREM #jww\nREM #cd\n";
  text += PointDirectives(figure);
  // The batch waits for the window program to end before Jw_cad reads the file back.
  text += "REM #e\n:EXE\nkobaru-win.exe --jw " + figure.figure().slug + " JWC_TEMP.TXT\n";
  return {BatFileName(figure, "（画面）"), text};
}

bool FitsBatMenu(const Preset& preset) {
  if (preset.name.find_first_of("|\"%") != std::string::npos) return false;
  return RemText(preset.name) == preset.name;
}

std::optional<BatFile> PresetMenuBat(const FigureRef& figure, const std::vector<const Preset*>& presets) {
  std::vector<const Preset*> items;
  for (const Preset* preset : presets) {
    if (FitsBatMenu(*preset) && items.size() < kMaxMenuItems) items.push_back(preset);
  }
  if (items.empty()) return std::nullopt;
  std::string text = "@REM " + RemText(FigureTitle(figure)) + " 登録から選ぶ（Kobaru）\n@echo off\nGOTO EXE-%1\n";
  text += "REM #jww\nREM #cd\nREM #hm登録を選んでください |";
  for (const Preset* preset : items) text += preset->name + "|";
  text += "\n";
  for (std::size_t i = 0; i < items.size(); ++i) {
    text += "REM #:" + std::to_string(i + 1) + "\n" + PointDirectives(figure) + "REM #e\n";
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    text += ":EXE-" + std::to_string(i + 1) + "\nkobaru.exe jw " + figure.figure().slug + " --preset \"" +
            items[i]->name + "\" JWC_TEMP.TXT\nGOTO END\n";
  }
  text += ":END\n";
  return BatFile{BatFileName(figure, "（登録）"), text};
}

}  // namespace kobaru::jw
