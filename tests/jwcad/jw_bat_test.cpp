// The BATs of `kobaru jw-bat`, read as Jw_cad reads their directives; the answers of their
// prompts, as Jw_cad passes them, drawn by `kobaru jw`.
#include <gtest/gtest.h>

#include <set>

#include "export/scratch_folder.h"
#include "figures/registry.h"
#include "jw_files.h"
#include "jwcad/bat_directives.h"
#include "jwcad/exchange_writer.h"
#include "jwcad/external_bat.h"
#include "support/scoped_environment.h"

namespace kobaru {
namespace {

std::vector<std::string> DirectiveTexts(const jw::BatReading& reading) {
  std::vector<std::string> texts;
  for (const auto& directive : reading.directives) texts.push_back(directive.text);
  return texts;
}

// The directives of a figure's BAT in Jw_cad's order, with one option prompt per main dimension.
std::vector<std::string> ExpectedDirectives(const FigureRef& figure) {
  std::vector<std::string> expected = {"jww", "cd", "h0", "0 基準点を指示してください (L)free (R)Read"};
  if (!AngleControl(*figure.dialog).empty()) expected.push_back("1 向きを決める点を指示してください (L)free (R)Read");
  for (const FieldSpec* field : jw::PromptedFields(figure)) {
    std::string label = field->label;
    if (label.find(field->symbol) == std::string::npos) label += " " + field->symbol;
    expected.push_back("c " + label + "（無指定:" + field->defaultText + "）: /_/" + field->control + ":");
  }
  expected.push_back("e");
  return expected;
}

TEST(JwBat, EveryFiguresBatFollowsTheDirectiveRules) {
  std::set<std::string> names;
  for (const FigureRef& figure : AllFigures()) {
    const std::string slug = figure.figure().slug;
    SCOPED_TRACE(slug);
    const jw::BatFile bat = jw::FigureBat(figure);
    EXPECT_TRUE(names.insert(bat.name).second) << "two BATs named " << bat.name;
    EXPECT_EQ(bat.name.find_first_of("/\\:*?\"<>|"), std::string::npos) << bat.name;
    const std::string bytes = jw::ExchangeBytes(bat.text);
    const jw::BatReading reading = jw::ReadBatDirectives(bytes);
    EXPECT_TRUE(reading.crlf);
    EXPECT_EQ(reading.title, jw::FigureTitle(figure) + "（Kobaru）");
    EXPECT_EQ(DirectiveTexts(reading), ExpectedDirectives(figure));
    EXPECT_EQ(reading.labels, std::vector<std::string>{":EXE"});
    EXPECT_EQ(reading.commands,
              (std::vector<std::string>{"@echo off", "goto EXE", "kobaru.exe jw " + slug + " %* JWC_TEMP.TXT"}));
    EXPECT_LE(jw::PromptedFields(figure).size(), 10u);
  }
  EXPECT_GT(names.size(), 20u);
}

// The BAT that opens the dialog: the points only (the dialog asks for the rest), and
// kobaru-win.exe --jw; its name stands beside the prompts' BAT's in the same folder.
TEST(JwBat, EveryFiguresDialogBatAsksForThePointsAndOpensTheDialog) {
  std::set<std::string> names;
  for (const FigureRef& figure : AllFigures()) {
    const std::string slug = figure.figure().slug;
    SCOPED_TRACE(slug);
    const jw::BatFile bat = jw::DialogBat(figure);
    EXPECT_EQ(bat.name, jw::BatFileName(figure, "（画面）"));
    EXPECT_NE(bat.name, jw::FigureBat(figure).name);
    EXPECT_TRUE(names.insert(bat.name).second) << "two BATs named " << bat.name;
    const jw::BatReading reading = jw::ReadBatDirectives(jw::ExchangeBytes(bat.text));
    EXPECT_TRUE(reading.crlf);
    EXPECT_EQ(reading.title, jw::FigureTitle(figure) + "（Kobaru 画面）");
    std::vector<std::string> expected = {"jww", "cd", "h0", "0 基準点を指示してください (L)free (R)Read"};
    if (!AngleControl(*figure.dialog).empty()) expected.push_back("1 向きを決める点を指示してください (L)free (R)Read");
    expected.push_back("e");
    EXPECT_EQ(DirectiveTexts(reading), expected);
    EXPECT_EQ(reading.labels, std::vector<std::string>{":EXE"});
    EXPECT_EQ(reading.commands,
              (std::vector<std::string>{"@echo off", "goto EXE", "kobaru-win.exe --jw " + slug + " JWC_TEMP.TXT"}));
  }
}

// Jw_cad puts each prompt's text after the part behind "/_", as one word of the BAT; typed as
// the defaults, the figure is drawn.
TEST(JwBat, ThePromptsAnswersDrawTheFigure) {
  for (const FigureRef& figure : AllFigures()) {
    const std::string slug = figure.figure().slug;
    SCOPED_TRACE(slug);
    const jw::BatReading reading = jw::ReadBatDirectives(jw::ExchangeBytes(jw::FigureBat(figure).text));
    std::vector<std::string> words = {slug};
    for (const auto& directive : reading.directives) {
      if (directive.text.rfind("c ", 0) != 0) continue;
      const std::string prefix = directive.text.substr(directive.text.find("/_") + 2);
      const std::string shown = directive.text.substr(0, directive.text.find("）: /_"));
      words.push_back(prefix + shown.substr(shown.rfind("無指定:") + std::string("無指定:").size()));
    }
    const test::JwRun run = test::RunJw("group1-100-hp1.txt", words);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(platform::FromCodePage932(run.bytes).rfind("he", 0), std::string::npos);
  }
}

// A menu of a figure's presets: the items that can stand in it, each with its directives and
// the run that names its preset.
TEST(JwBat, APresetMenuOffersThePresetsThatFitIt) {
  const FigureRef figure = *FindFigure("fix-window-plan");
  const Preset office{figure.dialog->form, "事務所標準", {}}, wide{figure.dialog->form, "幅 1800", {}},
      bar{figure.dialog->form, "A|B", {}}, percent{figure.dialog->form, "50%", {}};
  const auto menu = jw::PresetMenuBat(figure, {&office, &bar, &wide, &percent});
  ASSERT_TRUE(menu.has_value());
  EXPECT_EQ(menu->name, "1／100 FIX窓（登録）.bat");
  const jw::BatReading reading = jw::ReadBatDirectives(jw::ExchangeBytes(menu->text));
  const std::vector<std::string> point = {"h0", "0 基準点を指示してください (L)free (R)Read",
                                          "1 向きを決める点を指示してください (L)free (R)Read", "e"};
  std::vector<std::string> expected = {"jww", "cd", "hm登録を選んでください |事務所標準|幅 1800|", ":1"};
  expected.insert(expected.end(), point.begin(), point.end());
  expected.push_back(":2");
  expected.insert(expected.end(), point.begin(), point.end());
  EXPECT_EQ(DirectiveTexts(reading), expected);
  EXPECT_EQ(reading.labels, (std::vector<std::string>{":EXE-1", ":EXE-2", ":END"}));
  EXPECT_EQ(reading.commands,
            (std::vector<std::string>{"@echo off", "GOTO EXE-%1",
                                      "kobaru.exe jw fix-window-plan --preset \"事務所標準\" JWC_TEMP.TXT", "GOTO END",
                                      "kobaru.exe jw fix-window-plan --preset \"幅 1800\" JWC_TEMP.TXT", "GOTO END"}));
  EXPECT_FALSE(jw::PresetMenuBat(figure, {&bar}).has_value());
}

// Jw_cad takes a "#" as a directive only within the first ten bytes of a REM line.
TEST(JwBat, TheDirectiveReaderKeepsToTheFirstTenBytes) {
  const std::string bat = "@REM title\r\nREM #jww\r\nREM       #cd\r\nrem  #e\r\nREM 表示 #h0\r\necho #1\r\n";
  const jw::BatReading reading = jw::ReadBatDirectives(bat);
  EXPECT_EQ(DirectiveTexts(reading), (std::vector<std::string>{"jww", "e"}));
  EXPECT_EQ(reading.title, "title");
  EXPECT_EQ(reading.commands, std::vector<std::string>{"echo #1"});
}

// jw-bat writes a BAT per figure into the folder, in code page 932.
TEST(JwBat, TheCommandWritesOneBatPerFigure) {
  test::ScratchFolder folder("jw-bat");
  test::ScopedEnvironment environment;
  environment.UseConfigHome(folder.path() / "config");
  ASSERT_EQ(test::Kobaru({"preset", "save", "fix-window-plan", "大窓", "--set", "Text1=2400"}).status, 0);
  const test::CliRun run = test::Kobaru({"jw-bat", folder.File("BAT")});
  ASSERT_EQ(run.status, 0) << run.err;
  std::size_t figures = AllFigures().size(), written = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "BAT")) {
    const std::string bytes = test::ScratchFolder::Read(platform::Utf8FromPath(entry.path()));
    EXPECT_EQ(jw::ReadBatDirectives(bytes).directives.front().text, "jww");
    ++written;
  }
  EXPECT_EQ(written, 2 * figures + 1);  // the dialog's and the prompts' BATs, and the menu of the one preset
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "BAT" / platform::PathFromUtf8("1／100 FIX窓.bat")));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "BAT" / platform::PathFromUtf8("1／100 FIX窓（画面）.bat")));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "BAT" / platform::PathFromUtf8("1／100 FIX窓（登録）.bat")));
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), static_cast<long>(written));
}

}  // namespace
}  // namespace kobaru
