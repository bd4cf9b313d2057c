#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialog_spec.h"
#include "link/cad_link.h"

namespace kobaru {

// The program's title: the caption of the single-copy message and the start of the version
// dialog's caption.
inline constexpr std::string_view kProgramTitle = "Kobaru";

// What a main-window menu item or button does when clicked.
enum class MainCommand {
  None,
  StartLt98,
  StartLt97,
  StartCalculator,
  Exit,
  OpenDialog,  // the drawing dialog named by MenuItem::opens
  LoadLayers,
  OpenHelp,
  ShowVersion,
  RememberValues,  // a checkable entry: dialogs open with the values they were last left with
  DrawSchedule,    // a fitting schedule from a CSV list, on the drawing sheet
};

// One item of the menu bar: a command, a sub-menu holding items, or a separator (caption "-").
struct MenuItem {
  enum class Kind { Command, Submenu, Separator };
  Kind kind = Kind::Command;
  std::string control;  // mnuLt98 …
  std::string caption;
  MainCommand command = MainCommand::None;
  std::string opens;  // OpenDialog: the dialog's form name
  std::vector<MenuItem> items;
  bool checkable = false;  // shown with a check mark that each click turns on or off
};

// The three menus of the menu bar, in display order, each a sub-menu item. The Draw menu holds
// an entry for each of `dialogs`, in their order, under the sub-menu of its group.
std::vector<MenuItem> MainMenus(const std::vector<const DialogSpec*>& dialogs);

// The items of the Draw menu: a sub-menu per group of dialogs, the separators between them, and
// the dialogs that stand in the menu itself.
std::vector<MenuItem> DrawMenuItems(const std::vector<const DialogSpec*>& dialogs);

// Every item of the menus, depth first, sub-menus included.
std::vector<const MenuItem*> AllMenuItems(const std::vector<MenuItem>& menus);

struct MainButtonText {
  std::string control;
  std::string caption;
  std::string tooltip;
};

// The fixed texts of the main window.
struct MainWindowTexts {
  std::string caption;
  std::string title;
  MainButtonText layers;  // Command2
  MainButtonText exit;    // Command1, the default button
};
const MainWindowTexts& MainTexts();

// The message shown, under the program title, when a second copy is started.
std::string SingleCopyMessage();

// A program the main window starts, and the window state it asks for.
struct ProgramStart {
  std::string program;
  bool maximised = false;
};
ProgramStart ProgramFor(MainCommand command);

// The help folder and the page of the help topic of a context number (context 2: contents).
std::string HelpFolder();
std::string HelpPageForContext(int context);
// The help topic of a figure: the page named by its slug.
std::string HelpPageForFigure(const std::string& slug);
inline constexpr int kHelpContext = 2;

// The main window without its toolkit: its own link, attached when the window is created.
class MainWindowModel {
 public:
  explicit MainWindowModel(CadLink& link);  // FindCad
  // "画層" and "画層の読込み": FindCad, ActivateCad, RunScript with the layer script.
  void LoadLayers();

 private:
  CadLink& link_;
};

}  // namespace kobaru
