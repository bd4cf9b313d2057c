// The Windows main window: the model's menus with the export entry, a dialog opened from the
// Draw menu writing its DRAW to the chosen file as `kobaru draw --format dxf|lsp` writes it, the
// version dialog, and a second copy that says so and ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/about_dialog_model.h"
#include "figures/registry.h"
#include "support/cli_run.h"
#include "win/jw_session.h"
#include "win/main_window.h"
#include "win/remembered_values.h"
#include "win/window_test_support.h"

namespace kobaru::win {
namespace {

using kobaru::test::ScratchFolder;

TEST(MainWindow, TheMenusAreTheModelsWithTheExportEntry) {
  const std::vector<MenuItem> model = MainMenus(DialogRegistry());
  const std::vector<MenuItem> shown = WindowsMenus();
  const auto modelItems = AllMenuItems(model), shownItems = AllMenuItems(shown);
  ASSERT_EQ(shownItems.size(), modelItems.size() + 1);
  std::size_t m = 0;
  for (const MenuItem* item : shownItems) {
    if (item->control == kExportTargetControl) continue;
    EXPECT_EQ(item->control, modelItems[m]->control);
    EXPECT_EQ(item->caption, modelItems[m]->caption);
    ++m;
  }
}

// The swing door's dialog opened from the Draw menu, 850 typed for its width, the tags typed in
// the strip (attribute, text) and every DRAW pressed, the export file being `target`.
void DrawThroughTheMenu(const std::string& target, const std::vector<std::pair<std::string, std::wstring>>& tags) {
  test::QuietWindows quiet;
  std::string error;
  ASSERT_TRUE(RememberSetting("exportFile", target, error)) << error;
  ASSERT_EQ(RememberedSetting("exportFile"), target) << RememberedValuesFile();
  MainWindow main;
  ASSERT_TRUE(main.Open(false));
  const auto figure = FindFigure("swing-door-plan");
  const MenuItem* entry = nullptr;
  for (const MenuItem* item : AllMenuItems(main.menus())) {
    if (item->command == MainCommand::OpenDialog && item->opens == figure->dialog->form) entry = item;
  }
  ASSERT_NE(entry, nullptr);
  main.Run(*entry);
  DialogWindow* dialog = main.OpenDialog(figure->dialog->form, false);
  ASSERT_NE(dialog, nullptr);
  SetWindowTextW(dialog->Control("Text1"), L"850");
  for (const auto& [attribute, text] : tags) {
    ASSERT_NE(dialog->Control("strip:tag:" + attribute), nullptr) << attribute;
    SetWindowTextW(dialog->Control("strip:tag:" + attribute), text.c_str());
  }
  for (const ButtonSpec& button : figure->dialog->buttons) {
    if (button.role == ButtonRole::Draw) test::Click(dialog->Control(button.control));
  }
  EXPECT_TRUE(quiet.messages.empty()) << quiet.messages.at(0);
  EXPECT_TRUE(dialog->open()) << "the dialog stays for the next DRAW";
}

TEST(MainWindow, ADrawMenuDialogWritesItsDrawToTheChosenFile) {
  for (const char* ending : {".dxf", ".lsp"}) {
    ScratchFolder folder("win-export");
    const std::string target = folder.File(std::string("figure") + ending);
    DrawThroughTheMenu(target, {});
    const auto expected = kobaru::test::Kobaru(
        {"draw", "swing-door-plan", "--set", "Text1=850", "--format", std::string(ending).substr(1)});
    ASSERT_EQ(expected.status, 0) << expected.err;
    EXPECT_EQ(ScratchFolder::Read(target), expected.out) << ending;
  }
}

// The tags of the strip go to the file as --mark, --height and --room go to `kobaru draw`'s. The
// file holds the figure as loose entities (no block, as without --blocks), which carry no tags:
// its bytes are those of the same DRAW without them.
TEST(MainWindow, TheStripsTagsLeaveTheWrittenLooseEntitiesAsTheCommandLineDoes) {
  for (const char* ending : {".dxf", ".lsp"}) {
    ScratchFolder folder("win-export-tags");
    const std::string target = folder.File(std::string("figure") + ending);
    DrawThroughTheMenu(target, {{"MARK", L"WD-1"}, {"HEIGHT", L"2000"}, {"ROOM", L"R-101"}});
    const std::string format = std::string(ending).substr(1);
    const auto tagged = kobaru::test::Kobaru({"draw", "swing-door-plan", "--set", "Text1=850", "--mark", "WD-1",
                                              "--height", "2000", "--room", "R-101", "--format", format});
    const auto untagged = kobaru::test::Kobaru({"draw", "swing-door-plan", "--set", "Text1=850", "--format", format});
    ASSERT_EQ(tagged.status, 0) << tagged.err;
    EXPECT_EQ(tagged.out, untagged.out) << ending;
    EXPECT_EQ(ScratchFolder::Read(target), tagged.out) << ending;
  }
}

TEST(MainWindow, TheVersionDialogShowsTheModelsTexts) {
  test::QuietWindows quiet;
  MainWindow main;
  ASSERT_TRUE(main.Open(false));
  for (const MenuItem* item : AllMenuItems(main.menus())) {
    if (item->command == MainCommand::ShowVersion) main.Run(*item);
  }
  HWND about = FindWindowW(L"KobaruAbout", nullptr);
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(test::Text(about), AboutDialogTexts().caption);
  std::vector<std::string> texts;
  for (HWND child = GetWindow(about, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    texts.push_back(test::Text(child));
  }
  for (const std::string& wanted : {AboutDialogTexts().title, AboutDialogTexts().version, AboutDialogTexts().footer}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), wanted), texts.end()) << wanted;
  }
  SendMessageW(about, WM_COMMAND, IDOK, 0);
  EXPECT_FALSE(IsWindow(about));
}

TEST(MainWindow, ASecondCopySaysSoAndEnds) {
  test::QuietWindows quiet;
  HANDLE first = CreateMutexW(nullptr, TRUE, kSingleCopyMutexName);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(RunMainWindow(), kWinDone);
  ASSERT_EQ(quiet.messages.size(), 1u);
  EXPECT_EQ(quiet.messages[0], std::string(kProgramTitle) + ": " + SingleCopyMessage());
  CloseHandle(first);
}

}  // namespace
}  // namespace kobaru::win
