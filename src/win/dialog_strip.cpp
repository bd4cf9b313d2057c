// The strip under a drawing dialog's client area: what Kobaru adds to the dialog, never in it.
// Top to bottom: the rule choice and the verdicts (dialogs with checks), the warnings of fields
// that do not read wholly as numbers, the fitting's tags (one row of 符号, 内法高さ H and 室名 as
// the dialog offers them, dialogs/fitting_tags.h), and the "登録" presets of the file the command
// line shares (the list's box also takes the name a preset is saved under).
#include <algorithm>

#include "dialogs/field_reading.h"
#include "dialogs/preset_book.h"
#include "platform/windows/wide_text.h"
#include "win/dialog_fonts.h"
#include "win/dialog_window.h"
#include "win/messages.h"
#include "win/screen_units.h"

namespace kobaru::win {
namespace {

using platform::windows::Utf8;
using platform::windows::Wide;

// The first entry of the presets list, always at index 0; ChoosePreset reads that index as "the
// dialog's default texts", so no preset may be saved under this name.
constexpr const char* kDefaultsEntry = "既定値";

// Lines joined with CR LF, the break a static control shows; an empty list gives an empty text.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\r\n") + line;
  return text;
}

// The height a text takes when wrapped at a width, in a control's font.
int WrappedHeight(HWND control, HFONT font, const std::string& text, int width) {
  HDC dc = GetDC(control);
  HGDIOBJ old = SelectObject(dc, font);
  RECT box{0, 0, width, 0};
  // An empty text is measured as one space, so an empty line still gets a line's height rather
  // than 0.
  const std::wstring wide = Wide(text.empty() ? " " : text);
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &box, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return box.bottom - box.top;
}

// The width a one-line text takes in a control's font.
int TextWidth(HWND control, HFONT font, const std::string& text) {
  HDC dc = GetDC(control);
  HGDIOBJ old = SelectObject(dc, font);
  RECT box{0, 0, 0, 0};
  const std::wstring wide = Wide(text);
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &box, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return box.right - box.left;
}

// A verdict's line as the strip shows it: its mark, then its message; a violated limit in bold.
std::string VerdictLine(const Verdict& verdict) {
  // ✕ for a violation, △ for advice, and ○ for every other status.
  const std::string mark = verdict.status == VerdictStatus::Violation ? "✕ "
                           : verdict.status == VerdictStatus::Advice  ? "△ "
                                                                      : "○ ";
  return mark + verdict.message;
}
bool VerdictBold(const Verdict& verdict) { return verdict.status == VerdictStatus::Violation; }

// These names tie each tag's edit and label to its attribute, so Control, Tags and CheckTags find
// the same window by name.
std::string TagName(const FittingTagField& field) { return "strip:tag:" + std::string(field.attribute); }
std::string TagLabelName(const FittingTagField& field) { return "strip:tagLabel:" + std::string(field.attribute); }

// GetWindowTextW needs room for the terminator, so the buffer is one longer and is trimmed back to
// the length afterwards.
std::string ComboText(HWND combo) {
  const int length = GetWindowTextLengthW(combo);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(combo, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
  return Utf8(text);
}

}  // namespace

void DialogWindow::BuildStrip() {
  const DialogSpec& descriptor = model_.descriptor();
  // The caption and the rule choice exist only in dialogs whose description has checks, and
  // LayoutStrip and RuleChoice allow for their absence.
  if (descriptor.checks != nullptr) {
    Make(L"STATIC", descriptor.checks->caption, WS_VISIBLE | SS_NOPREFIX, "strip:caption", {});
    HWND choice =
        Make(L"COMBOBOX", "", WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, "strip:choice", {}, 9, false);
    for (const kobaru::RuleChoice& rule : descriptor.checks->choices) {
      SendMessageW(choice, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(rule.caption).c_str()));
    }
    // The first rule starts selected, so RuleChoice gives 0 until the user picks another.
    SendMessageW(choice, CB_SETCURSEL, 0, 0);
  }
  // Created without WS_VISIBLE: ShowWarningsAndVerdicts shows it only while there are warnings.
  Make(L"STATIC", "", SS_NOPREFIX, "strip:warnings", {}, 9, false);
  // One label and one edit per tag the dialog offers, in the order FittingTagFields gives them,
  // which is also the order LayoutStrip places them.
  for (const FittingTagField& field : FittingTagFields(descriptor)) {
    Make(L"STATIC", std::string(field.label), WS_VISIBLE | SS_NOPREFIX, TagLabelName(field), {}, 9, false);
    Make(L"EDIT", "", WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, TagName(field), {}, 9, false);
  }
  Make(L"STATIC", "登録", WS_VISIBLE | SS_NOPREFIX, "strip:presetCaption", {});
  Make(L"COMBOBOX", "", WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, "strip:presets", {}, 9,
       false);
  Make(L"BUTTON", "保存", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, "strip:save", {}, 9, false);
  Make(L"BUTTON", "削除", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, "strip:delete", {}, 9, false);
  // Hidden until ShowPresetProblem has a non-empty text for it.
  Make(L"STATIC", "", SS_NOPREFIX, "strip:problem", {}, 9, false);
  // Fills the list at once, so a presets file that cannot be read is reported as soon as the
  // dialog opens.
  ReloadPresets();
}

std::size_t DialogWindow::RuleChoice() const {
  HWND choice = Control("strip:choice");
  if (choice == nullptr) return 0;
  // CB_GETCURSEL gives CB_ERR (-1) when nothing is selected, and that is clamped to rule 0; a
  // dialog without checks also gives 0.
  return static_cast<std::size_t>(std::max<LRESULT>(SendMessageW(choice, CB_GETCURSEL, 0, 0), 0));
}

void DialogWindow::SetRuleChoice(std::size_t choice) {
  const DialogSpec& descriptor = model_.descriptor();
  // An out-of-range choice is ignored. CB_SETCURSEL sends no CBN_SELCHANGE, so the verdicts are
  // recomputed here by hand.
  if (descriptor.checks == nullptr || choice >= descriptor.checks->choices.size()) return;
  SendMessageW(Control("strip:choice"), CB_SETCURSEL, choice, 0);
  ShowWarningsAndVerdicts();
}

// Places the strip's parts from `top` down (when `move`), and gives the strip's height.
int DialogWindow::LayoutStrip(int top, bool move) {
  // The strip is as wide as the described client area, converted from twips for the window's dpi.
  const int width = TwipsToPixels(model_.descriptor().client.width, dpi_);
  const int margin = ScreenPixels(6, dpi_), gap = ScreenPixels(4, dpi_), row = ScreenPixels(22, dpi_);
  const int inner = width - 2 * margin;
  // With `move` false nothing is moved and only the height is worked out, measuring as it goes.
  int y = top + ScreenPixels(4, dpi_);
  // listHeight is added to a combo box's height because a combo box window's height includes its
  // drop-down list.
  auto place = [&](const std::string& name, int left, int w, int h, int listHeight = 0) {
    // Controls the dialog does not have are skipped, e.g. the rule choice in a dialog without
    // checks.
    if (HWND control = Control(name); control != nullptr && move) {
      SetWindowPos(control, nullptr, left, y, w, h + listHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    }
  };
  if (model_.descriptor().checks != nullptr) {
    const int caption = ScreenPixels(40, dpi_);
    place("strip:caption", margin, caption, row);
    place("strip:choice", margin + caption + gap, inner - caption - gap, row, ScreenPixels(160, dpi_));
    y += row + gap;
    // Both bounds are checked because the number of verdict lines only grows, while the number of
    // verdicts can shrink.
    for (std::size_t i = 0; i < verdicts_.size() && i < verdictLines_.size(); ++i) {
      // Measured in the font and with the mark the line shows: as high as its wrapped text.
      const int h = WrappedHeight(verdictLines_[i], DialogFont(8.25, VerdictBold(verdicts_[i]), dpi_),
                                  VerdictLine(verdicts_[i]), inner);
      if (move) SetWindowPos(verdictLines_[i], nullptr, margin, y, inner, h, SWP_NOZORDER | SWP_NOACTIVATE);
      // Each verdict line is followed by 1 scaled pixel of spacing.
      y += h + ScreenPixels(1, dpi_);
    }
  }
  // The warnings line takes room only while there are warnings; when there are none it is hidden
  // and the rows below move up.
  if (!warnings_.empty()) {
    const int h = WrappedHeight(Control("strip:warnings"), DialogFont(9, false, dpi_), Joined(warnings_), inner);
    place("strip:warnings", margin, inner, h);
    y += h + gap;
  }
  if (const std::vector<FittingTagField> tags = FittingTagFields(model_.descriptor()); !tags.empty()) {
    // Each tag's label at the width of its text, the boxes sharing what is left.
    std::vector<int> labels;
    // n tags make 2n controls with 2n−1 gaps between them. For example, 3 tags with a gap of 4
    // leave inner − 20 for the boxes, before the label widths are taken off.
    int boxes = inner - gap * static_cast<int>(2 * tags.size() - 1);
    for (const FittingTagField& field : tags) {
      labels.push_back(TextWidth(Control(TagLabelName(field)), DialogFont(9, false, dpi_), std::string(field.label)));
      boxes -= labels.back();
    }
    // Each box is at least 24 scaled pixels wide, even when long labels leave less than that.
    const int box = std::max(boxes / static_cast<int>(tags.size()), ScreenPixels(24, dpi_));
    int x = margin;
    for (std::size_t i = 0; i < tags.size(); ++i) {
      place(TagLabelName(tags[i]), x, labels[i], row);
      x += labels[i] + gap;
      place(TagName(tags[i]), x, box, row);
      x += box + gap;
    }
    y += row + gap;
  }
  const int caption = ScreenPixels(32, dpi_), button = ScreenPixels(56, dpi_);
  place("strip:presetCaption", margin, caption, row);
  // The combo box ends exactly one gap before 保存, which ends one gap before 削除 at the right
  // margin.
  place("strip:presets", margin + caption + gap, inner - caption - 2 * (button + gap) - gap, row,
        ScreenPixels(200, dpi_));
  place("strip:save", width - margin - 2 * button - gap, button, row);
  place("strip:delete", width - margin - button, button, row);
  y += row;
  // The problem line adds a gap and its wrapped height only while there is a problem to show.
  if (!presetProblem_.empty()) {
    y += gap;
    const int h = WrappedHeight(Control("strip:problem"), DialogFont(9, false, dpi_), presetProblem_, inner);
    place("strip:problem", margin, inner, h);
    y += h;
  }
  // The height runs from `top` to 6 scaled pixels below the last row. With no checks, warnings,
  // tags or problem, in unscaled units that is 4 + 22 + 6 = 32.
  return y + ScreenPixels(6, dpi_) - top;
}

void DialogWindow::ShowWarningsAndVerdicts() {
  const DialogSpec& descriptor = model_.descriptor();
  // warned_ is rebuilt along with the warnings, and ColourEdit reads it to give a field the
  // warning ground.
  warned_.clear();
  warnings_.clear();
  for (const FieldSpec& field : descriptor.fields) {
    // Only fields that have an edit are read; state controls are not built as edits, so they are
    // skipped.
    if (Control(field.control) == nullptr || IsStateControl(descriptor, field.control)) continue;
    const std::string warning = ReadingWarning(field, model_.fields().Get(field.control));
    if (warning.empty()) continue;
    warned_.push_back(field.control);
    warnings_.push_back("⚠ " + warning);
  }
  HWND warnings = Control("strip:warnings");
  SetWindowTextW(warnings, Wide(Joined(warnings_)).c_str());
  // SW_SHOWNA shows the line without taking activation away from the field being typed in.
  ShowWindow(warnings, warnings_.empty() ? SW_HIDE : SW_SHOWNA);
  // Every field's edit is repainted, so that grounds whose warning came or went are recoloured
  // through ColourEdit.
  for (const FieldSpec& field : descriptor.fields) {
    if (HWND edit = Control(field.control)) InvalidateRect(edit, nullptr, TRUE);
  }

  if (descriptor.checks != nullptr) {
    // The verdicts are computed from the current texts under the selected rule choice.
    verdicts_ = descriptor.checks->check(model_.fields(), RuleChoice());
    // Verdict lines are made on demand and are only added to. Lines beyond the current verdict
    // count are hidden and kept for reuse.
    while (verdictLines_.size() < verdicts_.size()) {
      verdictLines_.push_back(Make(L"STATIC", "", SS_NOPREFIX, "verdict:", {}, 8.25, false));
    }
    for (std::size_t i = 0; i < verdictLines_.size(); ++i) {
      HWND line = verdictLines_[i];
      // The child's name is reset to "verdict:" plus its rule, so that ColourStatic can look up
      // the verdict's colour by name.
      for (auto& child : children_) {
        if (child.hwnd == line) child.name = i < verdicts_.size() ? "verdict:" + verdicts_[i].rule : "verdict:";
      }
      if (i >= verdicts_.size()) {
        ShowWindow(line, SW_HIDE);
        continue;
      }
      const Verdict& verdict = verdicts_[i];
      // The font is set for each verdict because a violation is bold; LayoutStrip measures with
      // the same font, so the heights match.
      SendMessageW(line, WM_SETFONT, reinterpret_cast<WPARAM>(DialogFont(8.25, VerdictBold(verdict), dpi_)), FALSE);
      SetWindowTextW(line, Wide(VerdictLine(verdict)).c_str());
      ShowWindow(line, SW_SHOWNA);
      InvalidateRect(line, nullptr, TRUE);
    }
  }
  // clientHeight_ stays zero until Layout has run, so the window is not fitted during Open's first
  // Refresh.
  if (clientHeight_ > 0) FitWindow();
}

// Each offered tag's edit text goes into its member; a tag the dialog does not offer keeps its
// default in FittingTags.
FittingTags DialogWindow::Tags() const {
  FittingTags tags;
  for (const FittingTagField& field : FittingTagFields(model_.descriptor())) {
    const std::string text = ComboText(Control(TagName(field)));
    switch (field.tag) {
      case FittingTag::Mark: tags.mark = text; break;
      case FittingTag::Height: tags.height = text; break;
      case FittingTag::Room: tags.room = text; break;
    }
  }
  return tags;
}

// Refuses a DRAW whose tags the model refuses, with its message naming the field, and selects
// the field's text so the user can type over it.
bool DialogWindow::CheckTags() {
  const DialogSpec& descriptor = model_.descriptor();
  // Checked with the user's numeric separators, the same ones Press uses to turn the tags into
  // attributes.
  const auto problem = CheckFittingTags(descriptor, Tags(), UserNumericSeparators());
  if (!problem) return true;
  ShowMessage(window_, descriptor.caption, problem->message);
  for (const FittingTagField& field : FittingTagFields(descriptor)) {
    // Only the edit of the tag the problem names takes the focus, and only if that edit is
    // visible.
    if (field.tag != problem->tag) continue;
    if (HWND edit = Control(TagName(field)); edit != nullptr && IsWindowVisible(edit)) {
      SetFocus(edit);
      SendMessageW(edit, EM_SETSEL, 0, -1);
    }
  }
  return false;
}

void DialogWindow::ShowPresetProblem(const std::string& text) {
  presetProblem_ = text;
  HWND problem = Control("strip:problem");
  SetWindowTextW(problem, Wide(text).c_str());
  ShowWindow(problem, text.empty() ? SW_HIDE : SW_SHOWNA);
  // The strip's height changes with the problem line, so the window is fitted again once it has
  // been laid out.
  if (clientHeight_ > 0) FitWindow();
}

void DialogWindow::ReloadPresets() {
  HWND list = Control("strip:presets");
  // CB_RESETCONTENT also clears the box's edit text, so a typed name is lost on reload; SavePreset
  // puts it back afterwards.
  SendMessageW(list, CB_RESETCONTENT, 0, 0);
  SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(kDefaultsEntry).c_str()));
  PresetFileError error;
  const std::string path = PresetFilePath();
  // An empty path gives an empty book, so only the defaults entry is listed and no problem is
  // shown.
  auto book = path.empty() ? std::optional<PresetBook>(PresetBook{}) : LoadPresets(path, error);
  if (!book) {
    ShowPresetProblem(error.Message());
    return;
  }
  // Only the presets of this dialog's form are listed, after the defaults entry, so list index k >
  // 0 is a preset.
  for (const Preset* preset : book->Of(model_.descriptor().form)) {
    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(preset->name).c_str()));
  }
  // A successful load clears any earlier problem.
  ShowPresetProblem("");
}

void DialogWindow::ChoosePreset(int index) {
  // CB_ERR (-1) means nothing is selected, and then nothing changes.
  if (index < 0) return;
  const DialogSpec& descriptor = model_.descriptor();
  // Every choice starts from the default texts, so a preset's texts overwrite the defaults only
  // for the controls it stores.
  FieldTexts texts = DefaultFieldTexts(descriptor);
  // A preset is found again by its shown name in the freshly loaded file, not kept from the last
  // load, so changes made to the file in the meantime are seen.
  if (index > 0) {
    HWND list = Control("strip:presets");
    const LRESULT length = SendMessageW(list, CB_GETLBTEXTLEN, index, 0);
    std::wstring name(static_cast<std::size_t>(std::max<LRESULT>(length, 0)) + 1, L'\0');
    SendMessageW(list, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(name.data()));
    name.resize(static_cast<std::size_t>(std::max<LRESULT>(length, 0)));
    PresetFileError error;
    auto book = LoadPresets(PresetFilePath(), error);
    if (!book) return ShowPresetProblem(error.Message());
    const Preset* preset = book->Find(descriptor.form, Utf8(name));
    // A name missing from the file means the list is out of date, so the list is rebuilt instead.
    if (preset == nullptr) return ReloadPresets();
    for (const auto& [control, text] : preset->texts.All()) texts.Set(control, text);
  }
  ApplyTexts(texts);
}

void DialogWindow::SavePreset() {
  const std::string name = ComboText(Control("strip:presets"));
  // The defaults name is refused because index 0 would be read as the default texts and the preset
  // would never load.
  if (name == kDefaultsEntry) return ShowPresetProblem("「" + name + "」は既定値の名前です。別の名前にしてください。");
  if (const std::string problem = PresetNameProblem(name); !problem.empty()) return ShowPresetProblem(problem);
  const std::string path = PresetFilePath();
  if (path.empty()) return ShowPresetProblem("設定フォルダがわかりません（APPDATA がありません）。");
  PresetFileError error;
  // The preset holds the form, the name typed in the box and the model's current field texts.
  Preset preset{model_.descriptor().form, name, model_.fields(), 0};
  // Put is given the whole preset inside UpdatePresets, which also reports any failure through
  // `error`.
  const bool saved = UpdatePresets(
      path,
      [&](PresetBook& book, PresetFileError&) {
        book.Put(preset);
        return true;
      },
      error);
  // On failure the file error is shown and the list is left as it was.
  if (!saved) return ShowPresetProblem(error.Message());
  ReloadPresets();
  // The reload cleared the box's text, so the saved name is written back to show what was saved.
  SetWindowTextW(Control("strip:presets"), Wide(name).c_str());
}

void DialogWindow::DeletePreset() {
  const std::string name = ComboText(Control("strip:presets"));
  // An empty box or the defaults entry has nothing to delete.
  if (name.empty() || name == kDefaultsEntry) return;
  PresetFileError error;
  bool found = false;
  const bool written = UpdatePresets(
      PresetFilePath(),
      [&](PresetBook& book, PresetFileError&) {
        // The lambda's result is whether the name was found and removed; false means there is
        // nothing to write.
        found = book.Remove(model_.descriptor().form, name);
        return found;
      },
      error);
  // Only a failure after a removal shows the file error; a name that was not found just reloads
  // the list.
  if (!written && found) return ShowPresetProblem(error.Message());
  ReloadPresets();
}

}  // namespace kobaru::win
