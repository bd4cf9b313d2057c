#include "dialogs/main_window_model.h"

#include "platform/program_location.h"

namespace kobaru {
namespace {

MenuItem Command(std::string control, std::string caption, MainCommand command) {
  return {MenuItem::Kind::Command, std::move(control), std::move(caption), command, "", {}};
}

MenuItem Checkable(std::string control, std::string caption, MainCommand command) {
  MenuItem item = Command(std::move(control), std::move(caption), command);
  item.checkable = true;
  return item;
}

MenuItem Separator(std::string control) {
  return {MenuItem::Kind::Separator, std::move(control), "-", MainCommand::None, "", {}};
}

MenuItem Submenu(std::string control, std::string caption, std::vector<MenuItem> items) {
  return {MenuItem::Kind::Submenu, std::move(control), std::move(caption), MainCommand::None, "", std::move(items)};
}

// The Draw menu entry of a dialog, with the separator that precedes it.
void AddEntry(std::vector<MenuItem>& items, const DialogSpec& dialog) {
  if (!dialog.menu.separatorBefore.empty()) items.push_back(Separator(dialog.menu.separatorBefore));
  MenuItem item = Command(dialog.menu.name, dialog.menu.caption, MainCommand::OpenDialog);
  item.opens = dialog.form;
  items.push_back(std::move(item));
}

// The sub-menus of the Draw menu by group, each followed by the separator named beside it.
struct DrawGroup {
  MenuGroup group;
  const char* control;
  const char* caption;
  const char* separatorAfter;
};
constexpr DrawGroup kDrawGroups[] = {
    {MenuGroup::Plan100, "mnuIppan", "1/100 建具", ""},
    {MenuGroup::Detail50, "mnuSyo1", "1/50 建具", "mnuZ4"},
    {MenuGroup::Elevation, "mnuSgata", "建具 姿図", "mnuZ6"},
};

}  // namespace

std::vector<MenuItem> DrawMenuItems(const std::vector<const DialogSpec*>& dialogs) {
  std::vector<MenuItem> items;
  for (const DrawGroup& group : kDrawGroups) {
    std::vector<MenuItem> entries;
    for (const DialogSpec* dialog : dialogs) {
      if (dialog->menu.group == group.group) AddEntry(entries, *dialog);
    }
    items.push_back(Submenu(group.control, group.caption, std::move(entries)));
    if (*group.separatorAfter != '\0') items.push_back(Separator(group.separatorAfter));
  }
  for (const DialogSpec* dialog : dialogs) {
    if (dialog->menu.group == MenuGroup::Direct) AddEntry(items, *dialog);
  }
  return items;
}

std::vector<MenuItem> MainMenus(const std::vector<const DialogSpec*>& dialogs) {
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
      Submenu("mnuTool(1)", "Draw(&D)", DrawMenuItems(dialogs)),
      Submenu("mnHelp", "ﾂｰﾙ(&T)",
              {
                  Command("mnuScr1", "画層の読込み", MainCommand::LoadLayers),
                  Command("mnuSchedule", "建具表…", MainCommand::DrawSchedule),
                  Separator("mnuZ7"),
                  Checkable("mnuRemember", "前回の値で開く", MainCommand::RememberValues),
                  Separator("mnuZ8"),
                  Command("mnuHelp", "ヘルプを開く", MainCommand::OpenHelp),
                  Command("mnuVersion", "ﾊﾞｰｼﾞｮﾝ情報", MainCommand::ShowVersion),
              }),
  };
}

std::vector<const MenuItem*> AllMenuItems(const std::vector<MenuItem>& menus) {
  std::vector<const MenuItem*> out;
  for (const MenuItem& item : menus) {
    out.push_back(&item);
    for (const MenuItem* inner : AllMenuItems(item.items)) out.push_back(inner);
  }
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

std::string HelpFolder() { return platform::ProgramDataFolder() + "/help"; }

std::string HelpPageForContext(int /*context*/) {
  // The only context the program opens, 2, is the contents page, which links every figure's
  // topic; any other number shows the contents too.
  return HelpFolder() + "/index.html";
}

std::string HelpPageForFigure(const std::string& slug) { return HelpFolder() + "/" + slug + ".html"; }

MainWindowModel::MainWindowModel(CadLink& link) : link_(link) { link_.FindCad(); }

void MainWindowModel::LoadLayers() {
  link_.FindCad();
  link_.ActivateCad();
  link_.RunScript(platform::LayerScriptFile());
}

}  // namespace kobaru
