#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "dialogs/about_dialog_model.h"
#include "dialogs/main_window_model.h"
#include "export/figure_drawing.h"
#include "figures/registry.h"
#include "link/recording_link.h"
#include "platform/program_location.h"

namespace kobaru {
namespace {

// The menu bar as lines: depth-indented "caption [control]", leaf dialog entries with "→ form".
std::vector<std::string> MenuLines() {
  std::vector<std::string> lines;
  auto walk = [&](auto& self, const std::vector<MenuItem>& items, const std::string& indent) -> void {
    for (const MenuItem& item : items) {
      std::string line = indent + item.caption + " [" + item.control + "]";
      if (item.command == MainCommand::OpenDialog) line += " → " + item.opens;
      lines.push_back(line);
      self(self, item.items, indent + "  ");
    }
  };
  walk(walk, MainMenus(DialogRegistry()), "");
  return lines;
}

TEST(MainWindowModel, MenusInOrderWithCaptionsSeparatorsAndTargets) {
  const std::vector<std::string> expected = {
      "File(&F) [mnuFile]",
      "  LT98起動 [mnuLt98]",
      "  LT97起動 [mnuLt97]",
      "  - [mnuZ0]",
      "  Tool [mnuT]",
      "    電卓 [mnuCal]",
      "  - [mnuZ1]",
      "  Exit(&E) [mnuExit]",
      "Draw(&D) [mnuTool(1)]",
      "  1/100 建具 [mnuIppan]",
      "    1/100 引違窓 [mnuHikiW100] → frmW1_10",
      "    1/100 FIX窓 [mnuFix100] → frmW2_10",
      "    1/100 片開き窓 [mnuHiraW100] → frmW3_10",
      "    1/100 回転窓 [mnuKai100] → frmW4_10",
      "    1/100 両開窓 [mnuRyoW100] → frmW5_10",
      "    - [mnuZ2]",
      "    1/100 片開き扉 [mnuHiraD100] → frmW6_10",
      "    1/100 両開扉 [mnuRyoD100] → frmW7_10",
      "    1/100 引違戸 [mnuHikiD100] → frmW9_10",
      "    1/100 片引き戸 [mnuKataD100] → frmW8_10",
      "    1/100 引込み戸 [mnuKomiD100] → frmW10_10",
      "    1/100 折れ戸 [mnuOreD100] → frmW11_10",
      "    - [mnuZ10]",
      "    1/100 シャッター付窓 [mnuShutW100] → frmW12_10",
      "  1/50 建具 [mnuSyo1]",
      "    1/50 引違窓 [mnuHikiW50] → frmW1_50",
      "    1/50 FIX窓 [mnuFix50] → frmW2_50",
      "    - [mnuZ3]",
      "    1/50 片開き扉(SD) [mnuHiraD50] → frmW6_50",
      "    1/50 片開き扉(WD) [mnuHiraD51] → frmW6_51",
      "  - [mnuZ4]",
      "  建具 姿図 [mnuSgata]",
      "    引違窓 姿図 [mnuSgata1] → frmW1_50_2",
      "    FIX窓 姿図 [mnuSugata2] → frmW2_50_2",
      "    片開き窓 姿図 [mnuSgata3] → frmW3_50_2",
      "    回転窓 姿図 [mnuSugata5] → frmW4_50_2",
      "    両開窓 姿図 [mnuSugata6] → frmW5_50_2",
      "    - [mnuZ5]",
      "    片開き扉 姿図 [mnuSugata7] → frmW6_50_2",
      "    両開扉 姿図 [mnuSugata8] → frmW7_50_2",
      "    引き戸 姿図 [mnuSugata9] → frmW8_50_2",
      "    引違戸 姿図 [mnuSugata10] → frmW9_50_2",
      "    - [mnuZ11]",
      "    上げ下げ窓 姿図 [mnuSugata11] → frmW13_50_2",
      "    すべり出し窓 姿図 [mnuSugata12] → frmW14_50_2",
      "    折れ戸 姿図 [mnuSugata15] → frmW15_50_2",
      "    シャッター付窓 姿図 [mnuSugata16] → frmW16_50_2",
      "  - [mnuZ6]",
      "  階段 [mnuStar] → frmStar",
      "  建築記号 [mnuK1] → frmK1",
      "ﾂｰﾙ(&T) [mnHelp]",
      "  画層の読込み [mnuScr1]",
      "  建具表… [mnuSchedule]",
      "  - [mnuZ7]",
      "  前回の値で開く [mnuRemember]",
      "  - [mnuZ8]",
      "  ヘルプを開く [mnuHelp]",
      "  ﾊﾞｰｼﾞｮﾝ情報 [mnuVersion]",
  };
  // The lines above in this order; a dialog added later brings its own entry into the Draw menu
  // (→ a form none of the above opens), with at most a separator of its own just before it, and
  // nothing else.
  const std::vector<std::string> lines = MenuLines();
  const auto opens = [](const std::string& line) {
    const std::size_t arrow = line.find(" → ");
    return arrow == std::string::npos ? std::string() : line.substr(arrow + std::string(" → ").size());
  };
  std::set<std::string> originalForms;
  for (const std::string& line : expected) originalForms.insert(opens(line));
  const auto added = [&](const std::string& line) { return !opens(line).empty() && !originalForms.count(opens(line)); };
  std::size_t next = 0;
  std::string menu;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.rfind("  ", 0) != 0) menu = line;
    if (next < expected.size() && line == expected[next]) {
      ++next;
      continue;
    }
    const bool separatorOfAnAddedEntry =
        line.find("- [") != std::string::npos && i + 1 < lines.size() && added(lines[i + 1]);
    EXPECT_TRUE(menu == "Draw(&D) [mnuTool(1)]" && (added(line) || separatorOfAnAddedEntry))
        << "line " << i + 1 << " stands where " << (next < expected.size() ? expected[next] : "the end")
        << " was meant: " << line;
  }
  EXPECT_EQ(next, expected.size()) << "not in the menus, or out of order: " << expected[next];
}

TEST(MainWindowModel, EveryDialogOfTheRegistryHasExactlyOneMenuEntry) {
  const std::vector<MenuItem> menus = MainMenus(DialogRegistry());
  for (const DialogSpec* dialog : DialogRegistry()) {
    int entries = 0;
    for (const MenuItem* item : AllMenuItems(menus)) entries += item->opens == dialog->form ? 1 : 0;
    EXPECT_EQ(entries, 1) << dialog->form;
  }
}

TEST(MainWindowModel, EveryMenuItemHasAControlNameOfItsOwn) {
  // A figure added to a menu group brings its entry and maybe a separator: neither may take a
  // name already in the menus, or the window could not find each item by its name.
  const std::vector<MenuItem> menus = MainMenus(DialogRegistry());
  std::set<std::string> names;
  for (const MenuItem* item : AllMenuItems(menus)) {
    EXPECT_TRUE(names.insert(item->control).second) << item->control;
  }
}

TEST(MainWindowModel, FixedTextsAndTheSingleCopyMessage) {
  EXPECT_EQ(MainTexts().caption, "Kobaru <Main MENU>");
  EXPECT_EQ(MainTexts().title, "Kobaru");
  EXPECT_EQ(MainTexts().layers.control, "Command2");
  EXPECT_EQ(MainTexts().layers.caption, "画層");
  EXPECT_EQ(MainTexts().layers.tooltip, "LTに画層を読み込む");
  EXPECT_EQ(MainTexts().exit.control, "Command1");
  EXPECT_EQ(MainTexts().exit.caption, "EXIT");
  EXPECT_EQ(MainTexts().exit.tooltip, "終了する");
  EXPECT_EQ(SingleCopyMessage(), "このアプリケーションを複数起動することはできません。");
  EXPECT_EQ(kProgramTitle, "Kobaru");
}

TEST(MainWindowModel, CreationAttachesAndLoadingLayersMakesTheThreeCallsEachTime) {
  RecordingLink link;
  MainWindowModel model(link);
  EXPECT_EQ(link.calls(), std::vector<LinkCall>{Call(LinkOp::FindCad)});
  link.clear();
  model.LoadLayers();
  model.LoadLayers();
  const LinkCall run = Call(LinkOp::RunScript, platform::LayerScriptFile());
  const std::vector<LinkCall> expected = {Call(LinkOp::FindCad), Call(LinkOp::ActivateCad), run,
                                          Call(LinkOp::FindCad), Call(LinkOp::ActivateCad), run};
  EXPECT_EQ(link.calls(), expected);
}

TEST(MainWindowModel, ProgramsStartedFromTheFileMenu) {
  EXPECT_EQ(ProgramFor(MainCommand::StartLt98).program, "C:\\Program Files\\AutoCAD LT 98\\aclt.exe");
  EXPECT_TRUE(ProgramFor(MainCommand::StartLt98).maximised);
  EXPECT_EQ(ProgramFor(MainCommand::StartLt97).program, "C:\\Program Files\\AutoCAD LT 97\\aclt.exe");
  EXPECT_TRUE(ProgramFor(MainCommand::StartLt97).maximised);
  EXPECT_EQ(ProgramFor(MainCommand::StartCalculator).program, "calc.exe");
  EXPECT_FALSE(ProgramFor(MainCommand::StartCalculator).maximised);
}

TEST(AboutDialogModel, TextsAndVersionForms) {
  const AboutTexts& texts = AboutDialogTexts();
  EXPECT_EQ(texts.caption, "Kobaruのﾊﾞｰｼﾞｮﾝ情報");
  EXPECT_EQ(texts.title, "Kobaru");
  EXPECT_EQ(texts.version, "Ver 1.00");
  EXPECT_EQ(texts.description, "AutoCAD LT95/LT97/LT98用");
  EXPECT_EQ(texts.purpose, "作図補助プログラムです。");
  EXPECT_EQ(texts.footer, "Kobaru Ver1.0 for AutoCAD LT98");
  EXPECT_EQ(texts.okCaption, "OK");
  EXPECT_EQ(texts.okTooltip, "Main画面に戻る");
  EXPECT_EQ(VersionLabel(2, 5), "Ver 2.05");
  EXPECT_EQ(FooterVersion(2, 5), "Ver2.5");
}

}  // namespace
}  // namespace kobaru
