#include "dialogs/main_window_model.h"

#include "cad/figure_drawing.h"
#include "dialogs/registry.h"

namespace kobaru {
namespace {

MenuItem Command(std::string control, std::string caption, MainCommand command) {
  return {MenuItem::Kind::Command, std::move(control), std::move(caption), command, "", {}};
}

MenuItem Separator(std::string control) { return {MenuItem::Kind::Separator, std::move(control), "-", MainCommand::None, "", {}}; }

MenuItem Submenu(std::string control, std::string caption, std::vector<MenuItem> items) {
  return {MenuItem::Kind::Submenu, std::move(control), std::move(caption), MainCommand::None, "", std::move(items)};
}

// The Draw menu entry of a dialog of the registry.
MenuItem Opens(const char* form) {
  const DialogSpec* dialog = FindDialog(form);
  MenuItem item = Command(dialog->menu.name, dialog->menu.caption, MainCommand::OpenDialog);
  item.opens = dialog->form;
  return item;
}

std::vector<MenuItem> BuildMenus() {
  return {
      Submenu("mnuFile", "File(&F)",
              {
                  Command("mnuLt98", "LT98起動", MainCommand::StartLt98),
                  Command("mnuLt97", "LT97起動", MainCommand::StartLt97),
                  Separator("mnuZ0"),
                  Submenu("mnuT", "Tool", {Command("mnuCal", "電卓", MainCommand::StartCalculator)}),
                  Separator("mnuZ1"),
                  Command("mnuExit", "Exit(&E)", MainCommand::Exit),
              }),
      Submenu("mnuTool(1)", "Draw(&D)",
              {
                  Submenu("mnuIppan", "1/100 建具",
                          {Opens("frmW1_10"), Opens("frmW2_10"), Opens("frmW3_10"), Opens("frmW4_10"),
                           Opens("frmW5_10"), Separator("mnuZ2"), Opens("frmW6_10"), Opens("frmW7_10")}),
                  Submenu("mnuSyo1", "1/50 建具",
                          {Opens("frmW1_50"), Opens("frmW2_50"), Separator("mnuZ3"), Opens("frmW6_50"),
                           Opens("frmW6_51")}),
                  Separator("mnuZ4"),
                  Submenu("mnuSgata", "建具 姿図",
                          {Opens("frmW1_50_2"), Opens("frmW2_50_2"), Opens("frmW3_50_2"), Opens("frmW4_50_2"),
                           Opens("frmW5_50_2"), Separator("mnuZ5"), Opens("frmW6_50_2"), Opens("frmW7_50_2"),
                           Opens("frmW8_50_2")}),
                  Separator("mnuZ6"),
                  Opens("frmStar"),
                  Opens("frmK1"),
              }),
      Submenu("mnHelp", "ﾂｰﾙ(&T)",
              {
                  Command("mnuScr1", "画層の読込み", MainCommand::LoadLayers),
                  Separator("mnuZ7"),
                  Command("mnuHelp", "ヘルプを開く", MainCommand::OpenHelp),
                  Command("mnuVersion", "ﾊﾞｰｼﾞｮﾝ情報", MainCommand::ShowVersion),
              }),
  };
}

void Collect(const std::vector<MenuItem>& items, std::vector<const MenuItem*>& out) {
  for (const MenuItem& item : items) {
    out.push_back(&item);
    Collect(item.items, out);
  }
}

}  // namespace

const std::vector<MenuItem>& MainMenus() {
  static const std::vector<MenuItem> menus = BuildMenus();
  return menus;
}

std::vector<const MenuItem*> AllMenuItems() {
  std::vector<const MenuItem*> out;
  Collect(MainMenus(), out);
  return out;
}

const MainWindowTexts& MainTexts() {
  static const MainWindowTexts texts{
      "Kobaru <Main MENU>",
      std::string(kProgramTitle),
      {"Command2", "画層", "LTに画層を読み込む"},
      {"Command1", "EXIT", "終了する"},
  };
  return texts;
}

std::string SingleCopyMessage() { return std::string("このアプリケーションを") + "複数起動することはできません。"; }

ProgramStart ProgramFor(MainCommand command) {
  switch (command) {
    case MainCommand::StartLt98: return {"C:\\Program Files\\AutoCAD LT 98\\aclt.exe", true};
    case MainCommand::StartLt97: return {"C:\\Program Files\\AutoCAD LT 97\\aclt.exe", true};
    case MainCommand::StartCalculator: return {"calc.exe", false};
    default: return {};
  }
}

std::string HelpFolder() { return cad::ProgramDataFolder() + "/help"; }

std::string HelpPageForContext(int /*context*/) {
  // The only context the program opens, 2, is the contents page, which links every figure's
  // topic; any other number shows the contents too.
  return HelpFolder() + "/index.html";
}

MainWindowModel::MainWindowModel(CadLink& link) : link_(link) { link_.FindCad(); }

void MainWindowModel::LoadLayers() {
  link_.FindCad();
  link_.ActivateCad();
  link_.RunScript(cad::LayerScriptFile());
}

}  // namespace kobaru
