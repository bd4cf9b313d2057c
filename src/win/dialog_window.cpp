/*
 * Builds and runs one drawing dialog as a plain top-level window. Open registers the classes,
 * creates the sketches, labels, edits, option groups and buttons from the dialog's description,
 * recording each control in children_ with a name, a place in twips and a font, then adds the
 * strip; Layout converts those places to pixels for the window's dpi and sizes the window. Typing
 * and option clicks go into the model, and Refresh redraws the sketches and recomputes warnings
 * and verdicts; SyncFieldsFromModel writes the model's texts back with syncing_ set, so the
 * EN_CHANGE this causes is not read back into the model. Colours come from WM_CTLCOLOR* answers
 * and from drawing the frames and options here on a black ground. DRAW, BACK and CLOSE end the
 * window through actions_, and the message functions at the end give the program's windows their
 * dialog keys.
 */
#include "win/dialog_window.h"

#include <commctrl.h>

#include <shellapi.h>

#include <algorithm>
#include <filesystem>

#include "core/refusal.h"
#include "dialogs/dialog_places.h"
#include "dialogs/field_reading.h"
#include "dialogs/main_window_model.h"
#include "platform/file_path.h"
#include "platform/windows/wide_text.h"
#include "win/dialog_fonts.h"
#include "win/messages.h"
#include "win/screen_units.h"
#include "win/window_class.h"

namespace kobaru::win {
namespace {

using platform::windows::Utf8;
using platform::windows::Wide;

constexpr wchar_t kDialogClass[] = L"KobaruDrawingDialog";
constexpr wchar_t kSketchClass[] = L"KobaruSketch";
// Control ids start at 100 so that no child gets IDOK (1) or IDCANCEL (2), which OnCommand treats
// as Enter and Esc.
constexpr int kFirstId = 100;

constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kLightOrange = RGB(255, 192, 128);
constexpr COLORREF kLightCyan = RGB(192, 255, 255);
// The ground of an edit whose text does not read wholly as a number, chosen in ColourEdit.
constexpr COLORREF kWarningGround = RGB(255, 200, 120);

HBRUSH Brush(COLORREF colour) {
  // One brush per colour for the program's life: WM_CTLCOLOR* answers are not deleted by Windows.
  static std::vector<std::pair<COLORREF, HBRUSH>> brushes;
  // A linear search is enough, since only a handful of colours are ever asked for.
  for (const auto& [c, b] : brushes) {
    if (c == colour) return b;
  }
  brushes.emplace_back(colour, CreateSolidBrush(colour));
  return brushes.back().second;
}

void RegisterClasses() {
  // Registration happens once per process. Both classes start with DefWindowProcW and a black
  // ground; each window is given its own procedure after creation.
  static bool registered = false;
  if (registered) return;
  registered = true;
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  const auto black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  RegisterWindowClass(kDialogClass, DefWindowProcW, black, LoadIconW(nullptr, IDI_APPLICATION));
  RegisterWindowClass(kSketchClass, DefWindowProcW, black);
}

std::string TextOf(HWND control) {
  const int length = GetWindowTextLengthW(control);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(control, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
  return Utf8(text);
}

}  // namespace

DialogWindow::DialogWindow(const DialogSpec& descriptor, Actions actions)
    : model_(descriptor, link_), actions_(std::move(actions)) {}

DialogWindow::~DialogWindow() {
  if (window_ != nullptr) {
    leaving_ = true;
    DestroyWindow(window_);
  }
}

bool DialogWindow::Open(HWND owner, const FieldTexts* start, bool show) {
  RegisterClasses();
  if (start != nullptr) model_.ApplyTexts(*start);
  const DialogSpec& descriptor = model_.descriptor();
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  window_ = CreateWindowExW(WS_EX_CONTROLPARENT, kDialogClass, Wide(descriptor.caption).c_str(), style, CW_USEDEFAULT,
                            CW_USEDEFAULT, 400, 300, owner, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (window_ == nullptr) return false;
  // The pointer is stored before the procedure is swapped in, so WindowProc finds `this` from its
  // first message on; messages before the swap are handled by DefWindowProcW.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DialogWindow::WindowProc));
  // GetDpiForWindow gives 0 on failure, in which case 96 dpi is assumed.
  dpi_ = GetDpiForWindow(window_);
  if (dpi_ == 0) dpi_ = 96;
  // The order matters: creation order gives both the control ids and the Tab order, client
  // controls before the strip. Refresh makes the verdict lines before Layout gives every child its
  // font and fits the window around the strip.
  BuildClient();
  BuildStrip();
  Refresh();
  Layout();
  // With `show` false the dialog is built and laid out but stays hidden, and no field takes the
  // focus.
  if (show) {
    ShowWindow(window_, SW_SHOW);
    UpdateWindow(window_);
    // The first field takes the focus, as the Qt view gives it.
    for (const FieldSpec& field : descriptor.fields) {
      if (HWND edit = Control(field.control); edit != nullptr && IsWindowVisible(edit)) {
        SetFocus(edit);
        break;
      }
    }
  }
  return true;
}

HWND DialogWindow::Make(const wchar_t* kind, const std::string& text, DWORD style, const std::string& name,
                        const TwipRect& place, double points, bool bold, DWORD extended) {
  // The id is kFirstId plus the child's index; children are only appended here, so every id is
  // unique.
  const int id = kFirstId + static_cast<int>(children_.size());
  // Created at 10×10 in the corner; Layout or LayoutStrip moves it to its place.
  HWND control = CreateWindowExW(extended, kind, Wide(text).c_str(), WS_CHILD | style, 0, 0, 10, 10, window_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  // The child's place, size and weight are kept so that Layout can place it and set its font again
  // when the dpi changes.
  children_.push_back({control, name, place, points, bold});
  return control;
}

// The first child with the name wins. Sketches are not in children_ and are looked up as "sketch:"
// plus their figure's slug.
HWND DialogWindow::Control(const std::string& name) const {
  for (const Child& child : children_) {
    if (child.name == name) return child.hwnd;
  }
  for (const Sketch& sketch : sketches_) {
    if ("sketch:" + model_.descriptor().figures[sketch.figure].slug == name) return sketch.hwnd;
  }
  return nullptr;
}

void DialogWindow::BuildClient() {
  const DialogSpec& descriptor = model_.descriptor();
  // The sketches where the pictures stand, each with its heading where the dialog draws several.
  for (std::size_t i = 0; i < descriptor.figures.size(); ++i) {
    const FigureSpec& figure = descriptor.figures[i];
    // Sketches get no control id, so they send nothing to OnCommand.
    HWND sketch = CreateWindowExW(0, kSketchClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 10, 10, window_,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(sketch, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(sketch, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DialogWindow::SketchProc));
    // The picture stays empty until the first Refresh draws it.
    sketches_.push_back({sketch, i, {}});
    if (!figure.heading.empty()) {
      Make(L"STATIC", figure.heading, WS_VISIBLE | SS_CENTER | SS_NOPREFIX, "heading:" + figure.slug, figure.headingAt);
    }
  }
  for (const FieldSpec& field : descriptor.fields) {
    // State controls live only in the model and get no label or edit.
    if (!IsStateControl(descriptor, field.control)) BuildField(field);
  }
  for (std::size_t g = 0; g < descriptor.groups.size(); ++g) BuildGroup(g);
  // One place per button, in the same order as descriptor.buttons.
  const std::vector<TwipRect> places = ButtonPlaces(descriptor);
  for (std::size_t b = 0; b < descriptor.buttons.size(); ++b) {
    const ButtonSpec& button = descriptor.buttons[b];
    // The DRAW button has the default push-button look.
    const DWORD kind = button.role == ButtonRole::Draw ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    Make(L"BUTTON", button.caption, WS_VISIBLE | WS_TABSTOP | kind, button.control, places[b], 8.25, true);
  }
}

void DialogWindow::BuildField(const FieldSpec& field) {
  // The label first: its accelerator, where its caption has one, goes to the field after it.
  const DWORD align = field.look == FieldLook::OrangeSquare ? SS_CENTER : SS_LEFT;
  HWND label = Make(L"STATIC", field.label, align | SS_NOTIFY, "label:" + field.control, LabelPlace(field));
  // An empty label is left hidden, though it is still created and recorded.
  if (!field.label.empty()) ShowWindow(label, SW_SHOWNA);
  // Fields are right-aligned unless the description centres them.
  const DWORD textAlign = field.centred ? ES_CENTER : ES_RIGHT;
  Make(L"EDIT", model_.fields().Get(field.control), WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | textAlign,
       field.control, field.at, field.points, false);
}

void DialogWindow::BuildGroup(std::size_t index) {
  const OptionGroupSpec& group = model_.descriptor().groups[index];
  // A group without a place gets no frame, and its options stand at their own places instead.
  if (!group.at.empty()) {
    // The frame is drawn here (WM_DRAWITEM): a themed group box would write its caption in the
    // theme's colour, unreadable on the dialogs' black ground.
    Make(L"STATIC", group.caption, WS_VISIBLE | WS_CLIPSIBLINGS | SS_OWNERDRAW, "group:" + std::to_string(index),
         group.at);
  }
  std::vector<HWND> radios;
  for (std::size_t i = 0; i < group.options.size(); ++i) {
    const OptionSpec& option = group.options[i];
    // The first option of a group starts it: Tab reaches the group, the arrows its options.
    const DWORD first = i == 0 ? WS_GROUP | WS_TABSTOP : 0;
    HWND radio = Make(L"BUTTON", option.caption, WS_VISIBLE | BS_RADIOBUTTON | first, option.control,
                      group.at.empty() ? option.at : TwipRect{});
    // Button checks are set from the model, so the shown selection matches the model's selection.
    SendMessageW(radio, BM_SETCHECK, i == model_.SelectedOption(index) ? BST_CHECKED : BST_UNCHECKED, 0);
    radios.push_back(radio);
  }
  // options_[g] holds group g's buttons, because every group is built in order; PlaceGroupOptions,
  // OnCommand and SyncFieldsFromModel rely on this.
  options_.push_back(std::move(radios));
}

void DialogWindow::LockField(const std::string& control) {
  // Read-only, so the user cannot type in it; a control without an edit is ignored.
  if (HWND edit = Control(control)) SendMessageW(edit, EM_SETREADONLY, TRUE, 0);
}

// Places every control for the window's dots per inch, then sizes the window around them.
void DialogWindow::Layout() {
  const DialogSpec& descriptor = model_.descriptor();
  for (const Child& child : children_) {
    // Every child gets its font, including strip controls and framed options, which have no place
    // here.
    SendMessageW(child.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(DialogFont(child.points, child.bold, dpi_)), FALSE);
    // Strip controls, verdict lines and framed options are placed elsewhere.
    if (child.place.empty()) continue;
    RECT r = PixelRect(child.place, dpi_);
    if (child.name.rfind("label:", 0) == 0) {
      // A label longer than its place grows to its text (on a square, both ways from its middle).
      HDC dc = GetDC(child.hwnd);
      HGDIOBJ old = SelectObject(dc, DialogFont(child.points, child.bold, dpi_));
      const std::wstring text = Wide(TextOf(child.hwnd));
      SIZE size{};
      GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
      SelectObject(dc, old);
      ReleaseDC(child.hwnd, dc);
      // For example, a label whose place is 60 pixels wide and whose text is 80 grows 20: the
      // right edge moves 20, and a centred label also shifts 10 to the left, so it grows 10 on
      // each side.
      const int grow = size.cx - (r.right - r.left);
      if (grow > 0) {
        const bool centred = (GetWindowLongW(child.hwnd, GWL_STYLE) & SS_TYPEMASK) == SS_CENTER;
        r.right += grow;
        if (centred) OffsetRect(&r, -grow / 2, 0);
      }
    }
    SetWindowPos(child.hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  for (std::size_t g = 0; g < descriptor.groups.size(); ++g) {
    // Options are placed after the loop, since they have no place of their own to read.
    PlaceGroupOptions(g);
    // A frame under its options, which it does not paint over; the tab order keeps.
    if (HWND frame = Control("group:" + std::to_string(g))) {
      SetWindowPos(frame, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  }
  for (Sketch& sketch : sketches_) {
    const RECT r = PixelRect(descriptor.figures[sketch.figure].sketch.at, dpi_);
    // Under every other control (the frameless options stand on it); the tab order keeps.
    SetWindowPos(sketch.hwnd, HWND_BOTTOM, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOACTIVATE);
  }
  // clientHeight_ marks where the strip starts and, once non-zero, tells ShowWarningsAndVerdicts
  // and ShowPresetProblem that they may refit the window.
  clientHeight_ = TwipsToPixels(descriptor.client.height, dpi_);
  FitWindow();
}

// The options of a framed group in its columns, filled row by row, as the Qt view's grid puts them
// (inside margins of 3, 9, 1 and 1 pixels, 4 pixels between columns).
void DialogWindow::PlaceGroupOptions(std::size_t index) {
  const OptionGroupSpec& group = model_.descriptor().groups[index];
  if (group.at.empty()) return;
  const RECT frame = PixelRect(group.at, dpi_);
  // At least one column, so the division below cannot be by zero.
  const int columns = std::max(group.columns, 1);
  // The number of rows rounds up, e.g. 5 options in 2 columns → 3 rows, with option 4 at row 2,
  // column 0.
  const int rows = static_cast<int>((group.options.size() + columns - 1) / columns);
  const int left = frame.left + ScreenPixels(3, dpi_), top = frame.top + ScreenPixels(9, dpi_);
  const int width = frame.right - ScreenPixels(1, dpi_) - left, height = frame.bottom - ScreenPixels(1, dpi_) - top;
  const int gap = ScreenPixels(4, dpi_);
  const int cellWidth = (width - (columns - 1) * gap) / columns;
  // A group with no options gives 0 rows, in which case the whole height is used instead of
  // dividing by zero.
  const int cellHeight = rows > 0 ? height / rows : height;
  for (std::size_t i = 0; i < options_[index].size(); ++i) {
    const int row = static_cast<int>(i) / columns, column = static_cast<int>(i) % columns;
    SetWindowPos(options_[index][i], nullptr, left + column * (cellWidth + gap), top + row * cellHeight, cellWidth,
                 cellHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void DialogWindow::FitWindow() {
  const int width = TwipsToPixels(model_.descriptor().client.width, dpi_);
  // LayoutStrip places the strip just below the described client area and gives back its height,
  // which is added to the client height.
  const int height = clientHeight_ + LayoutStrip(clientHeight_, true);
  RECT frame{0, 0, width, height};
  // The client size is turned into the outer window size for this style and dpi; SWP_NOMOVE keeps
  // the window where it is.
  AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongW(window_, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongW(window_, GWL_EXSTYLE)), dpi_);
  SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK DialogWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<DialogWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // Once WM_DESTROY has cleared window_, later messages such as WM_NCDESTROY go to DefWindowProcW
  // instead of Handle.
  if (self == nullptr || self->window_ != hwnd) return DefWindowProcW(hwnd, message, wParam, lParam);
  return self->Handle(message, wParam, lParam);
}

LRESULT CALLBACK DialogWindow::SketchProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<DialogWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self != nullptr && message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    RECT area;
    GetClientRect(hwnd, &area);
    // Painted off the screen first, so that typing does not flicker the picture.
    HDC memory = CreateCompatibleDC(dc);
    // The bitmap is the size of the sketch's client area, and it is copied over the whole area
    // with BitBlt.
    HBITMAP bitmap = CreateCompatibleBitmap(dc, area.right, area.bottom);
    HGDIOBJ old = SelectObject(memory, bitmap);
    for (const Sketch& sketch : self->sketches_) {
      // The painting is done for the sketch whose window received the WM_PAINT.
      if (sketch.hwnd == hwnd) PaintSketch(memory, area, self->dpi_, self->descriptor(), sketch.figure, sketch.picture);
    }
    BitBlt(dc, 0, 0, area.right, area.bottom, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    EndPaint(hwnd, &paint);
    return 0;
  }
  // Erasing is skipped because the copy covers the whole area; erasing first would make the sketch
  // flicker.
  if (message == WM_ERASEBKGND) return 1;
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT DialogWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // The low word of wParam is the id, the high word the notification code, and lParam the
    // control, which is null for Enter and Esc from IsDialogMessageW.
    case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)); return 0;
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<LRESULT>(ColourStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)));
    case WM_CTLCOLORBTN:
      // Buttons are painted on the same black as the window.
      SetBkColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 0));
      return reinterpret_cast<LRESULT>(GetStockObject(BLACK_BRUSH));
    case WM_CTLCOLOREDIT:
      return reinterpret_cast<LRESULT>(ColourEdit(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)));
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window_, &paint);
      PaintSquares(dc);
      EndPaint(window_, &paint);
      return 0;
    }
    case WM_DPICHANGED: {
      // The high word of wParam holds the new dpi. The window first takes the rectangle Windows
      // suggests, then Layout sizes it around the controls again.
      dpi_ = HIWORD(wParam);
      const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
      Layout();
      InvalidateRect(window_, nullptr, TRUE);
      return 0;
    }
    // The close box goes through Leave, so the leave action sees the texts.
    case WM_CLOSE: Leave(); return 0;
    case WM_ENDSESSION:
      // A non-zero wParam means the session really is ending.
      if (wParam) Leave();
      return 0;
    case WM_HELP: ShowHelp(); return TRUE;
    case WM_DRAWITEM: PaintGroupFrame(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      // Every custom-draw notification comes here; PaintOption itself checks which ones are option
      // buttons.
      if (header->code == NM_CUSTOMDRAW) return PaintOption(*reinterpret_cast<const NMCUSTOMDRAW*>(lParam));
      break;
    }
    // Cleared so that the destructor, Leave and Press do not destroy the window a second time.
    case WM_DESTROY: window_ = nullptr; return 0;
    default: break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

// An option group's frame: a grey line around it, broken at the top by its white caption.
void DialogWindow::PaintGroupFrame(const DRAWITEMSTRUCT& item) {
  HDC dc = item.hDC;
  const RECT r = item.rcItem;
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  HGDIOBJ oldFont = SelectObject(dc, DialogFont(9, true, dpi_));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  // The top edge runs through the middle of the caption's line: half a text height below the
  // item's top.
  const int top = r.top + metrics.tmHeight / 2;
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(160, 160, 160));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, r.left, top, r.right, r.bottom);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  const int length = GetWindowTextLengthW(item.hwndItem);
  std::wstring caption(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(item.hwndItem, caption.data(), length + 1);
  caption.resize(static_cast<std::size_t>(length));
  if (!caption.empty()) {
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(0, 0, 0));
    SetTextColor(dc, kWhite);
    // A space on each side paints black over the frame line, so the line stops short of the
    // caption.
    const std::wstring shown = L" " + caption + L" ";
    TextOutW(dc, r.left + ScreenPixels(4, dpi_), r.top, shown.c_str(), static_cast<int>(shown.size()));
  }
  SelectObject(dc, oldFont);
}

// An option button drawn here, its circle as the system draws it and its caption in white: a
// themed option button would write its caption in the theme's colour on the black ground.
LRESULT DialogWindow::PaintOption(const NMCUSTOMDRAW& draw) {
  // Everything is done at the prepaint stage, and the answer of CDRF_SKIPDEFAULT keeps the system
  // from drawing over it.
  if (draw.dwDrawStage != CDDS_PREPAINT) return CDRF_DODEFAULT;
  bool option = false;
  for (const auto& radios : options_)
    option = option || std::find(radios.begin(), radios.end(), draw.hdr.hwndFrom) != radios.end();
  if (!option) return CDRF_DODEFAULT;
  HDC dc = draw.hdc;
  RECT r = draw.rc;
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  // The circle is the size of a menu check mark for this dpi, centred vertically in the button.
  const int box = GetSystemMetricsForDpi(SM_CXMENUCHECK, dpi_);
  RECT circle{r.left, r.top + (r.bottom - r.top - box) / 2, r.left + box, 0};
  circle.bottom = circle.top + box;
  // The circle is drawn checked or not from BM_GETCHECK.
  const bool checked = SendMessageW(draw.hdr.hwndFrom, BM_GETCHECK, 0, 0) == BST_CHECKED;
  DrawFrameControl(dc, &circle, DFC_BUTTON, DFCS_BUTTONRADIO | (checked ? DFCS_CHECKED : 0));
  const int length = GetWindowTextLengthW(draw.hdr.hwndFrom);
  std::wstring caption(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(draw.hdr.hwndFrom, caption.data(), length + 1);
  caption.resize(static_cast<std::size_t>(length));
  RECT text{circle.right + ScreenPixels(3, dpi_), r.top, r.right, r.bottom};
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(draw.hdr.hwndFrom, WM_GETFONT, 0, 0)));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kWhite);
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  // The focus rectangle is drawn only around the text, measured with DT_CALCRECT.
  if ((draw.uItemState & CDIS_FOCUS) != 0 && !caption.empty()) {
    RECT focus = text;
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &focus,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_CALCRECT);
    focus.top = text.top + (text.bottom - text.top - (focus.bottom - focus.top)) / 2;
    focus.bottom = focus.top + (focus.bottom - focus.top);
    DrawFocusRect(dc, &focus);
  }
  SelectObject(dc, old);
  return CDRF_SKIPDEFAULT;
}

// F1: the help page of the figure whose control has the focus, else of the dialog's first figure.
void DialogWindow::ShowHelp() {
  const DialogSpec& descriptor = model_.descriptor();
  // The last child with the focus decides the figure; when OwnFigureOf names none, figure 0 is
  // used.
  std::size_t figure = 0;
  for (const Child& child : children_) {
    if (child.hwnd != GetFocus()) continue;
    if (auto own = OwnFigureOf(descriptor, child.name)) figure = *own;
  }
  const std::string page = HelpPageForFigure(descriptor.figures.at(figure).slug);
  std::error_code error;
  // The error_code overload does not throw, so a missing page, or one that cannot be read, gives a
  // message instead of opening it.
  if (!std::filesystem::is_regular_file(platform::PathFromUtf8(page), error)) {
    ShowMessage(window_, descriptor.caption, "ヘルプのページ「" + page + "」がありません。");
    return;
  }
  ShellExecuteW(window_, L"open", Wide(page).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void DialogWindow::PaintSquares(HDC dc) {
  // The light orange squares of the fields that stand on one, and the strip's darker ground.
  RECT client;
  GetClientRect(window_, &client);
  // Everything below clientHeight_ is the strip: a dark ground under a grey line at its top.
  RECT strip{0, clientHeight_, client.right, client.bottom};
  FillRect(dc, &strip, Brush(RGB(24, 24, 24)));
  HPEN line = CreatePen(PS_SOLID, 1, RGB(80, 80, 80));
  HGDIOBJ old = SelectObject(dc, line);
  MoveToEx(dc, 0, clientHeight_, nullptr);
  LineTo(dc, client.right, clientHeight_);
  SelectObject(dc, old);
  DeleteObject(line);
  for (const FieldSpec& field : descriptor().fields) {
    // Squares are drawn only for orange-square fields that have an edit; their labels are coloured
    // to match in ColourStatic.
    if (field.look != FieldLook::OrangeSquare || IsStateControl(descriptor(), field.control)) continue;
    const RECT r = PixelRect(SquarePlace(field), dpi_);
    FillRect(dc, &r, Brush(kLightOrange));
  }
}

HBRUSH DialogWindow::ColourStatic(HDC dc, HWND control) {
  const Child* child = nullptr;
  for (const Child& c : children_) {
    // The last child matching the handle is used; a static not among the children is drawn on
    // black.
    if (c.hwnd == control) child = &c;
  }
  SetBkMode(dc, TRANSPARENT);
  if (child == nullptr) return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  const std::string& name = child->name;
  if (name.rfind("label:", 0) == 0) {
    // 6 is the length of "label:", so what remains is the field's control name.
    const std::string control = name.substr(6);
    for (const FieldSpec& field : descriptor().fields) {
      // A label on an orange square gets black text on the square's colour, so it reads as part of
      // the square.
      if (field.control == control && field.look == FieldLook::OrangeSquare) {
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, kLightOrange);
        return Brush(kLightOrange);
      }
    }
    SetTextColor(dc, kYellow);
  } else if (name.rfind("strip:", 0) == 0 || name.rfind("verdict:", 0) == 0) {
    COLORREF colour = kWhite;
    if (name == "strip:warnings") colour = RGB(255, 176, 64);
    if (name == "strip:problem") colour = RGB(255, 80, 80);
    // A verdict line's colour follows its verdict's status, found through the rule in the line's
    // name: red for a violation, yellow for advice, grey otherwise.
    for (const Verdict& verdict : verdicts_) {
      if (name != "verdict:" + verdict.rule) continue;
      colour = verdict.status == VerdictStatus::Violation ? RGB(255, 80, 80)
               : verdict.status == VerdictStatus::Advice  ? kYellow
                                                          : RGB(160, 160, 160);
    }
    SetTextColor(dc, colour);
    SetBkColor(dc, RGB(24, 24, 24));
    return Brush(RGB(24, 24, 24));
  } else {
    SetTextColor(dc, kWhite);
  }
  SetBkColor(dc, RGB(0, 0, 0));
  return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
}

HBRUSH DialogWindow::ColourEdit(HDC dc, HWND control) {
  SetTextColor(dc, RGB(0, 0, 0));
  COLORREF ground = kWhite;
  for (const FieldSpec& field : descriptor().fields) {
    if (Control(field.control) != control) continue;
    if (field.look == FieldLook::CyanGround) ground = kLightCyan;
    // The warning ground is checked after the cyan one, so a field's warning outranks its cyan
    // look.
    if (std::find(warned_.begin(), warned_.end(), field.control) != warned_.end()) ground = kWarningGround;
  }
  SetBkColor(dc, ground);
  return Brush(ground);
}

void DialogWindow::OnCommand(int id, int code, HWND from) {
  // IsDialogMessageW turns Enter and Esc into IDOK and IDCANCEL, so these work wherever the focus
  // is.
  if (id == IDOK) return PressDefault();
  if (id == IDCANCEL) return PressBack();
  const Child* child = nullptr;
  for (const Child& c : children_) {
    // A null handle, from a menu or an accelerator, never matches a child.
    if (c.hwnd == from && from != nullptr) child = &c;
  }
  if (child == nullptr) return;
  const std::string name = child->name;
  const DialogSpec& descriptor = model_.descriptor();
  // syncing_ keeps SyncFieldsFromModel's own SetWindowTextW from being read back into the model.
  if (code == EN_CHANGE && !syncing_) {
    for (const FieldSpec& field : descriptor.fields) {
      if (field.control != name) continue;
      // Every change of a field's text is stored in the model and redrawn at once.
      model_.fields().Set(name, TextOf(from));
      Refresh();
      return;
    }
  }
  if (code == BN_CLICKED) {
    // BS_RADIOBUTTON does not check itself; the model decides the selection, and
    // SyncFieldsFromModel shows it.
    for (std::size_t g = 0; g < options_.size(); ++g) {
      for (std::size_t i = 0; i < options_[g].size(); ++i) {
        if (options_[g][i] != from) continue;
        model_.ClickOption(g, i);
        SyncFieldsFromModel();
        Refresh();
        return;
      }
    }
    for (const ButtonSpec& button : descriptor.buttons) {
      if (button.control == name) return Press(button);
    }
    if (name == "strip:save") return SavePreset();
    if (name == "strip:delete") return DeletePreset();
  }
  if (code == CBN_SELCHANGE && name == "strip:presets") {
    // CB_GETCURSEL may be -1, which ChoosePreset ignores.
    return ChoosePreset(static_cast<int>(SendMessageW(from, CB_GETCURSEL, 0, 0)));
  }
  // A new rule choice recomputes the verdicts through Refresh.
  if (code == CBN_SELCHANGE && name == "strip:choice") return Refresh();
}

// Enter: the DRAW of the figure whose control has the focus, else the dialog's first DRAW.
void DialogWindow::PressDefault() {
  const DialogSpec& descriptor = model_.descriptor();
  std::size_t figure = 0;
  for (const Child& child : children_) {
    if (child.hwnd != GetFocus()) continue;
    if (auto own = OwnFigureOf(descriptor, child.name)) figure = *own;
  }
  const ButtonSpec* draw = nullptr;
  for (const ButtonSpec& button : descriptor.buttons) {
    if (button.role != ButtonRole::Draw) continue;
    // The first DRAW is kept unless one belongs to the focused figure, and that one ends the
    // search. For example, with DRAWs for figures 0 and 1 and the focus in figure 1's field, the
    // second DRAW is pressed; with the focus in a figure without a DRAW, the first one is.
    if (draw == nullptr || FigureIndex(descriptor, button.figure) == figure) draw = &button;
    if (FigureIndex(descriptor, button.figure) == figure) break;
  }
  if (draw != nullptr) Press(*draw);
}

// Esc: the BACK button's action (or CLOSE's, in a dialog without BACK).
void DialogWindow::PressBack() {
  // BACK is looked for among all the buttons before CLOSE is; with neither, the window just
  // leaves.
  for (ButtonRole role : {ButtonRole::Back, ButtonRole::Close}) {
    for (const ButtonSpec& button : model_.descriptor().buttons) {
      if (button.role == role) return Press(button);
    }
  }
  Leave();
}

void DialogWindow::Leave() {
  // leaving_ makes Leave run once, so the leave action cannot be called twice.
  if (leaving_ || window_ == nullptr) return;
  leaving_ = true;
  if (actions_.leave) actions_.leave(model_.fields());
  // window_ is checked again because the leave action runs first and WM_DESTROY clears it.
  if (window_ != nullptr) DestroyWindow(window_);
}

// Refuses a DRAW, naming the field, when a dimension the figure reads is no number at all or too
// large to be drawn, or when the figure itself refuses its texts.
bool DialogWindow::CheckReadable(std::size_t figure) {
  const DialogSpec& descriptor = model_.descriptor();
  std::optional<Refusal> refusal = FieldReadingRefusal(descriptor, figure, model_.fields(), true);
  if (!refusal) {
    try {
      // The figure is composed only to see whether it throws a Refusal; the result is thrown away.
      ComposeFigure(descriptor, figure, model_.fields());
    } catch (const Refusal& refused) {
      refusal = refused;
    }
  }
  if (!refusal) return true;
  ShowMessage(window_, descriptor.caption, refusal->what());
  // The field to blame is selected, so the user can type over it.
  if (HWND edit = Control(refusal->control); edit != nullptr && IsWindowVisible(edit)) {
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
  }
  return false;
}

void DialogWindow::Press(const ButtonSpec& button) {
  switch (button.role) {
    case ButtonRole::Draw: {
      const std::size_t figure = FigureIndex(model_.descriptor(), button.figure);
      // A number the figure cannot read is reported before a tag problem, and only one message is
      // shown per press.
      if (!CheckReadable(figure) || !CheckTags()) return;
      const auto tags = FittingTagAttributes(Tags(), UserNumericSeparators());
      // The window closes only when the draw action reports success and the window still exists.
      if (actions_.draw && actions_.draw(figure, model_.fields(), tags) && window_ != nullptr) {
        leaving_ = true;
        DestroyWindow(window_);
      }
      return;
    }
    case ButtonRole::Back:
    case ButtonRole::Close: return Leave();
    case ButtonRole::Action: {
      ActionOutcome action;
      // The model fills `action`; its texts are shown and the sketches redrawn before any failure
      // message appears.
      model_.Press(button.control, nullptr, &action);
      SyncFieldsFromModel();
      Refresh();
      if (!action.ok) ShowMessage(window_, model_.descriptor().caption, action.message);
      return;
    }
    case ButtonRole::Search:
    // Search and Activate go to the model alone, with no sync or refresh here.
    case ButtonRole::Activate: model_.Press(button.control); return;
  }
}

void DialogWindow::SyncFieldsFromModel() {
  syncing_ = true;
  for (const FieldSpec& field : model_.descriptor().fields) {
    HWND edit = Control(field.control);
    if (edit == nullptr) continue;
    const std::string text = model_.fields().Get(field.control);
    // Only texts that differ are written, so the edit being typed in keeps its caret and sends no
    // EN_CHANGE.
    if (TextOf(edit) != text) {
      SetWindowTextW(edit, Wide(text).c_str());
      // A result longer than its box shows from its start, where its whole part is.
      SendMessageW(edit, EM_SETSEL, 0, 0);
    }
  }
  for (std::size_t g = 0; g < options_.size(); ++g) {
    const std::size_t selected = model_.SelectedOption(g);
    for (std::size_t i = 0; i < options_[g].size(); ++i) {
      SendMessageW(options_[g][i], BM_SETCHECK, i == selected ? BST_CHECKED : BST_UNCHECKED, 0);
    }
  }
  syncing_ = false;
}

void DialogWindow::ApplyTexts(const FieldTexts& texts) {
  model_.ApplyTexts(texts);
  SyncFieldsFromModel();
  Refresh();
}

void DialogWindow::Refresh() {
  for (Sketch& sketch : sketches_) {
    // Every sketch is redrawn on every change, not only the figure whose fields changed.
    sketch.picture = DrawSketch(model_.descriptor(), sketch.figure, model_.fields());
    // No erase is asked for, since SketchProc does not erase anyway.
    InvalidateRect(sketch.hwnd, nullptr, FALSE);
  }
  ShowWarningsAndVerdicts();
}

std::vector<std::string> DialogWindow::Warnings() const { return warnings_; }

void DispatchDialogMessage(MSG& message) {
  // Messages for child controls are sent to their top-level window, whose class decides whether
  // the dialog keys apply.
  HWND root = GetAncestor(message.hwnd, GA_ROOT);
  wchar_t kind[64] = L"";
  // Without a root, the class name stays empty and no dialog keys apply.
  if (root != nullptr) GetClassNameW(root, kind, 64);
  // The program's windows with controls take the dialog keys; the sketches' and others' do not.
  const bool dialogKeys =
      wcscmp(kind, kDialogClass) == 0 || wcscmp(kind, L"KobaruAbout") == 0 || wcscmp(kind, L"KobaruMain") == 0;
  // IsDialogMessageW handles Tab, arrows, mnemonics, Enter and Esc for the window; messages it
  // takes are not dispatched again.
  if (root != nullptr && dialogKeys && IsDialogMessageW(root, &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

void RunPendingMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    // WM_QUIT is posted again so that the outer message loop also sees it and ends.
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    DispatchDialogMessage(message);
  }
}

bool RunMessages(const std::function<bool()>& done) {
  MSG message;
  while (!done()) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    // GetMessageW gives 0 for WM_QUIT and -1 for an error; either stops the loop with false, and
    // the WM_QUIT is not posted again.
    if (got == 0 || got == -1) return false;
    DispatchDialogMessage(message);
  }
  return true;
}

}  // namespace kobaru::win
