#pragma once
// One drawing dialog as a Win32 window, built entirely from its registry descriptor as the Qt view
// builds it: the client area at the descriptor's size, every control at its place (twips as
// pixels of the window's dots per inch), the sketches painted with GDI, the labelled fields, the
// option groups in frames, the buttons; and under the client area the strip with the rule
// verdicts, the warnings of fields that do not read wholly as numbers, the fitting's tags (符号,
// 内法高さ H, 室名, for the figures that take them) and the "登録" presets.
// The events go to the toolkit-free DrawingDialog. Enter presses DRAW, Esc the BACK button, Tab
// goes through the controls in the order they were made (fields, options, buttons, the strip).
#include <windows.h>

#include <commctrl.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/drawing_dialog.h"
#include "dialogs/fitting_tags.h"
#include "dialogs/rule_checks.h"
#include "link/recording_link.h"
#include "win/sketch_painter.h"

namespace kobaru::win {

class DialogWindow {
 public:
  // What the dialog's owner does with a DRAW of texts that read and with the dialog being left.
  struct Actions {
    // A DRAW of a figure, with the fitting's tags as the placement's attributes (checked; none
    // where the strip has none or they are empty): true when the dialog is done with (it then
    // closes without `leave`).
    std::function<bool(std::size_t figure, const FieldTexts& fields,
                       const std::vector<std::pair<std::string, std::string>>& tags)>
        draw;
    // BACK, CLOSE, Esc or the close box: the dialog closes after this.
    std::function<void(const FieldTexts& fields)> leave;
  };

  DialogWindow(const DialogSpec& descriptor, Actions actions);
  ~DialogWindow();
  DialogWindow(const DialogWindow&) = delete;
  DialogWindow& operator=(const DialogWindow&) = delete;

  // Makes the window, its texts those of `start` where given (taken as ApplyTexts takes them),
  // shown or not. False where Windows would not make it.
  bool Open(HWND owner, const FieldTexts* start, bool show);
  HWND hwnd() const { return window_; }
  bool open() const { return window_ != nullptr; }
  UINT dpi() const { return dpi_; }
  DrawingDialog& model() { return model_; }
  const DialogSpec& descriptor() const { return model_.descriptor(); }

  // A control by the name ControlPlaces gives it ("Text1", "label:Text1", "group:0", "Option1(0)",
  // "Command1", "sketch:SLUG", "heading:SLUG"), or a part of the strip
  // ("strip:presets", "strip:save", "strip:delete", "strip:warnings", "strip:problem", "strip:choice",
  // "strip:tag:MARK", "strip:tagLabel:MARK" and so for HEIGHT and ROOM, "verdict:RULE"); null for none.
  HWND Control(const std::string& name) const;
  // The warnings shown in the strip, one per field that does not read wholly.
  std::vector<std::string> Warnings() const;
  // The sketch pictures, one per figure, as last drawn.
  const SketchPicture& Picture(std::size_t figure) const { return sketches_.at(figure).picture; }
  // Makes a field read-only (the angle a picked direction gives).
  void LockField(const std::string& control);
  // The rule choice of the strip.
  std::size_t RuleChoice() const;
  void SetRuleChoice(std::size_t choice);
  // Takes texts as if typed and clicked (a preset, the kept values).
  void ApplyTexts(const FieldTexts& texts);
  // The fitting's tags as typed in the strip (empty where the dialog offers none).
  FittingTags Tags() const;

 private:
  struct Child {
    HWND hwnd = nullptr;
    std::string name;
    TwipRect place{};  // empty for a control the window places itself
    double points = 9;
    bool bold = true;
  };
  struct Sketch {
    HWND hwnd = nullptr;
    std::size_t figure = 0;
    SketchPicture picture;
  };

  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK SketchProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

  HWND Make(const wchar_t* kind, const std::string& text, DWORD style, const std::string& name, const TwipRect& place,
            double points = 9, bool bold = true, DWORD extended = 0);
  void BuildClient();
  void BuildField(const FieldSpec& field);
  void BuildGroup(std::size_t index);
  void BuildStrip();
  void Layout();
  int LayoutStrip(int top, bool move);
  void PlaceGroupOptions(std::size_t index);
  void FitWindow();

  void OnCommand(int id, int code, HWND from);
  void Press(const ButtonSpec& button);
  void PressDefault();
  void PressBack();
  void Leave();
  bool CheckReadable(std::size_t figure);
  bool CheckTags();
  void SyncFieldsFromModel();
  void Refresh();
  void ShowWarningsAndVerdicts();
  void ReloadPresets();
  void ChoosePreset(int index);
  void SavePreset();
  void DeletePreset();
  void ShowPresetProblem(const std::string& text);
  HBRUSH ColourStatic(HDC dc, HWND control);
  HBRUSH ColourEdit(HDC dc, HWND control);
  void PaintSquares(HDC dc);
  void PaintGroupFrame(const DRAWITEMSTRUCT& item);
  LRESULT PaintOption(const NMCUSTOMDRAW& draw);
  void ShowHelp();

  RecordingLink link_;
  DrawingDialog model_;
  Actions actions_;
  HWND window_ = nullptr;
  UINT dpi_ = 96;
  std::vector<Child> children_;
  std::vector<Sketch> sketches_;
  std::vector<std::vector<HWND>> options_;  // the radio buttons of each group
  std::vector<std::string> warned_;         // fields whose text does not read wholly
  std::vector<Verdict> verdicts_;
  std::vector<HWND> verdictLines_;
  std::vector<std::string> warnings_;
  std::string presetProblem_;
  int clientHeight_ = 0;
  bool syncing_ = false;
  bool leaving_ = false;
};

// Handles one message of the thread: a key of a dialog through IsDialogMessage (Tab, Enter, Esc,
// Alt accelerators), any other to its window.
void DispatchDialogMessage(MSG& message);
// Handles the messages waiting in the thread's queue, and returns when it is empty.
void RunPendingMessages();

// Runs the messages of the thread until `done` says so or WM_QUIT arrives, passing the keys of
// the dialogs through IsDialogMessage (Tab, Enter, Esc, Alt accelerators). False on WM_QUIT.
bool RunMessages(const std::function<bool()>& done);

}  // namespace kobaru::win
