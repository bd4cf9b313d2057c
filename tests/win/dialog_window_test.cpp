// The Windows dialogs made from their descriptors: every control where its descriptor places it
// (twips as the Qt view converts them, scaled by the window's dots per inch), the strip below the
// client area with the fitting's tags, the keys that press DRAW and BACK.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "dialogs/dialog_places.h"
#include "figures/registry.h"
#include "win/dialog_window.h"
#include "win/window_test_support.h"

namespace kobaru::win {
namespace {

// The Qt view's place in pixels: 15 twips a pixel at 96 dots per inch, rounded to the nearest,
// then scaled for the screen.
int Expected(int twips, UINT dpi) { return MulDiv((twips + 7) / 15, static_cast<int>(dpi), 96); }

TEST(DialogWindow, EveryControlStandsAtItsPlace) {
  test::QuietWindows quiet;
  for (const DialogSpec* descriptor : DialogRegistry()) {
    SCOPED_TRACE(descriptor->form);
    DialogWindow dialog(*descriptor, {});
    ASSERT_TRUE(dialog.Open(nullptr, nullptr, false));
    const UINT dpi = dialog.dpi();
    RECT client;
    GetClientRect(dialog.hwnd(), &client);
    EXPECT_EQ(client.right, Expected(descriptor->client.width, dpi));
    EXPECT_GT(client.bottom, Expected(descriptor->client.height, dpi)) << "the strip stands below the client area";
    int checked = 0;
    for (const ControlPlace& place : ControlPlaces(*descriptor)) {
      if (place.kind == ControlPlace::Kind::Square) continue;  // painted on the ground, no window
      // Options in a frame stand in its grid; only the frameless ones have places of their own.
      if (place.kind == ControlPlace::Kind::Option && place.at.empty()) continue;
      SCOPED_TRACE(place.name);
      HWND control = dialog.Control(place.name);
      ASSERT_NE(control, nullptr);
      if (place.kind == ControlPlace::Kind::Label && GetWindowTextLengthW(control) == 0) continue;  // no label
      const RECT shown = test::RectInClient(control, dialog.hwnd());
      const int left = Expected(place.at.left, dpi), top = Expected(place.at.top, dpi);
      const int width = Expected(place.at.width, dpi), height = Expected(place.at.height, dpi);
      EXPECT_NEAR(shown.top, top, 1);
      EXPECT_NEAR(shown.bottom - shown.top, height, 1);
      if (place.kind == ControlPlace::Kind::Label) {
        // A label longer than its place grows to its text; on a square both ways from its middle.
        EXPECT_GE(shown.right - shown.left, width - 1);
        if (test::OnSquare(*descriptor, place.name)) {
          EXPECT_NEAR(shown.left + shown.right, 2 * left + width, 2);
        } else {
          EXPECT_NEAR(shown.left, left, 1);
        }
      } else {
        EXPECT_NEAR(shown.left, left, 1);
        EXPECT_NEAR(shown.right - shown.left, width, 1);
      }
      ++checked;
    }
    EXPECT_GT(checked, 3);
    // The strip's parts stand under the client area, inside the window's width.
    for (const char* part : {"strip:presets", "strip:save", "strip:delete"}) {
      const RECT shown = test::RectInClient(dialog.Control(part), dialog.hwnd());
      EXPECT_GE(shown.top, Expected(descriptor->client.height, dpi)) << part;
      EXPECT_LE(shown.right, client.right) << part;
      EXPECT_LE(shown.bottom, client.bottom) << part;
    }
  }
}

TEST(DialogWindow, OptionsOfAFrameStandInsideIt) {
  test::QuietWindows quiet;
  for (const DialogSpec* descriptor : DialogRegistry()) {
    DialogWindow dialog(*descriptor, {});
    ASSERT_TRUE(dialog.Open(nullptr, nullptr, false));
    for (std::size_t g = 0; g < descriptor->groups.size(); ++g) {
      if (descriptor->groups[g].at.empty()) continue;
      const RECT frame = test::RectInClient(dialog.Control("group:" + std::to_string(g)), dialog.hwnd());
      for (const OptionSpec& option : descriptor->groups[g].options) {
        const RECT shown = test::RectInClient(dialog.Control(option.control), dialog.hwnd());
        EXPECT_TRUE(shown.left >= frame.left && shown.right <= frame.right && shown.top >= frame.top &&
                    shown.bottom <= frame.bottom)
            << descriptor->form << " " << option.control;
      }
    }
  }
}

TEST(DialogWindow, TypingRedrawsTheSketchAndWarnsOfAFieldThatIsNoNumber) {
  test::QuietWindows quiet;
  const auto figure = FindFigure("fix-window-plan");
  ASSERT_TRUE(figure);
  DialogWindow dialog(*figure->dialog, {});
  ASSERT_TRUE(dialog.Open(nullptr, nullptr, false));
  const FieldSpec& width = figure->dialog->fields.at(0);
  SetWindowTextW(dialog.Control(width.control), L"1234.56");
  EXPECT_EQ(dialog.model().fields().Get(width.control), "1234.56");
  ASSERT_FALSE(dialog.Picture(0).marks.empty());
  EXPECT_EQ(dialog.Picture(0).marks.at(0).label, width.symbol + "=1234.6");
  EXPECT_TRUE(dialog.Warnings().empty());
  SetWindowTextW(dialog.Control(width.control), L"abc");
  ASSERT_EQ(dialog.Warnings().size(), 1u);
  EXPECT_NE(dialog.Warnings()[0].find(width.label), std::string::npos);
  EXPECT_TRUE(IsWindowVisible(dialog.Control("strip:warnings")) ||
              (GetWindowLongW(dialog.Control("strip:warnings"), GWL_STYLE) & WS_VISIBLE) != 0);
}

TEST(DialogWindow, EnterPressesDrawAndEscapePressesBack) {
  test::QuietWindows quiet;
  const auto figure = FindFigure("fix-window-plan");
  int draws = 0, leaves = 0;
  DialogWindow::Actions actions;
  actions.draw = [&](std::size_t, const FieldTexts&, const auto&) {
    ++draws;
    return false;
  };
  actions.leave = [&](const FieldTexts&) { ++leaves; };
  DialogWindow dialog(*figure->dialog, actions);
  ASSERT_TRUE(dialog.Open(nullptr, nullptr, true));
  HWND field = dialog.Control(figure->dialog->fields.at(0).control);
  SetForegroundWindow(dialog.hwnd());
  SetFocus(field);
  test::Key(field, VK_RETURN);
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(leaves, 0);
  EXPECT_TRUE(dialog.open());
  test::Key(field, VK_ESCAPE);
  EXPECT_EQ(leaves, 1);
  EXPECT_FALSE(dialog.open());
}

TEST(DialogWindow, TheStairsVerdictsFollowTheChoice) {
  test::QuietWindows quiet;
  const auto figure = FindFigure("stair-section");
  ASSERT_TRUE(figure && figure->dialog->checks != nullptr);
  DialogWindow dialog(*figure->dialog, {});
  ASSERT_TRUE(dialog.Open(nullptr, nullptr, false));
  const std::vector<Verdict> expected = figure->dialog->checks->check(dialog.model().fields(), 0);
  ASSERT_FALSE(expected.empty());
  for (const Verdict& verdict : expected) {
    HWND line = dialog.Control("verdict:" + verdict.rule);
    ASSERT_NE(line, nullptr) << verdict.rule;
    EXPECT_NE(test::Text(line).find(verdict.message), std::string::npos) << verdict.rule;
  }
  dialog.SetRuleChoice(1);
  EXPECT_EQ(dialog.RuleChoice(), 1u);
  const std::vector<Verdict> other = figure->dialog->checks->check(dialog.model().fields(), 1);
  EXPECT_NE(test::Text(dialog.Control("verdict:" + other[0].rule)).find(other[0].message), std::string::npos);
}

// The tag row stands between the warnings and the presets, its labels left to right in the Qt
// strip's order, for the fittings only; an elevation has its own H field and no 内法高さ H.
TEST(DialogWindow, TheStripShowsTheTagsTheFigureTakes) {
  struct Case {
    const char* figure;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {"fix-window-plan", {"符号", "内法高さ H", "室名"}},
      {"sliding-window-elevation", {"符号", "室名"}},
      {"stair-section", {}},
  };
  for (const Case& c : cases) {
    test::QuietWindows quiet;
    const auto figure = FindFigure(c.figure);
    ASSERT_TRUE(figure) << c.figure;
    DialogWindow dialog(*figure->dialog, {});
    ASSERT_TRUE(dialog.Open(nullptr, nullptr, true));
    const RECT presets = test::RectInClient(dialog.Control("strip:presetCaption"), dialog.hwnd());
    std::vector<std::string> shown;
    LONG right = 0;
    for (const char* attribute : {"MARK", "HEIGHT", "ROOM"}) {
      HWND label = dialog.Control(std::string("strip:tagLabel:") + attribute);
      HWND edit = dialog.Control(std::string("strip:tag:") + attribute);
      EXPECT_EQ(label == nullptr, edit == nullptr) << c.figure << " " << attribute;
      if (label == nullptr || edit == nullptr) continue;
      EXPECT_TRUE(IsWindowVisible(label) && IsWindowVisible(edit)) << c.figure << " " << attribute;
      const RECT l = test::RectInClient(label, dialog.hwnd()), e = test::RectInClient(edit, dialog.hwnd());
      EXPECT_GE(l.left, right) << c.figure << " " << attribute;
      EXPECT_GT(e.left, l.left) << c.figure << " " << attribute;
      EXPECT_GT(e.right - e.left, 0) << c.figure << " " << attribute;
      EXPECT_LT(e.bottom, presets.top + 1) << c.figure << " " << attribute << ": above the presets";
      right = e.right;
      shown.push_back(test::Text(label));
    }
    EXPECT_EQ(shown, c.labels) << c.figure;
  }
}

// A tag the model refuses stops DRAW with the model's message naming the field; tags it takes
// reach the DRAW as the placement's attributes, the height as its number.
TEST(DialogWindow, DrawTakesTheTagsOrRefusesNamingTheField) {
  const auto figure = FindFigure("fix-window-plan");
  ASSERT_TRUE(figure);
  const ButtonSpec* draw = nullptr;
  for (const ButtonSpec& button : figure->dialog->buttons) {
    if (button.role == ButtonRole::Draw && draw == nullptr) draw = &button;
  }
  ASSERT_NE(draw, nullptr);
  using Attributes = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    const wchar_t* mark;
    const wchar_t* height;
    const wchar_t* room;
    std::string message;  // none where DRAW goes ahead
    Attributes drawn;
  };
  const Case cases[] = {
      {L"AW-1", L"abc", L"寝室", "内法高さ H（--height）: 「abc」は 0 より大きく 100000 以下の数値ではありません", {}},
      {L"AW-1", L"0", L"", "内法高さ H（--height）: 「0」は 0 より大きく 100000 以下の数値ではありません", {}},
      {L"12345678901234567", L"", L"", "符号（--mark）: 16 文字を超えています", {}},
      {L"", L"", L"  ", "室名（--room）: 空白だけです", {}},
      {L" AW-1 ", L"２０００", L"寝室", "", {{"MARK", "AW-1"}, {"HEIGHT", "2000"}, {"ROOM", "寝室"}}},
      {L"", L"", L"", "", {}},
  };
  for (const Case& c : cases) {
    test::QuietWindows quiet;
    int draws = 0;
    Attributes drawn;
    DialogWindow::Actions actions;
    actions.draw = [&](std::size_t, const FieldTexts&, const Attributes& tags) {
      ++draws;
      drawn = tags;
      return false;
    };
    DialogWindow dialog(*figure->dialog, actions);
    ASSERT_TRUE(dialog.Open(nullptr, nullptr, false));
    SetWindowTextW(dialog.Control("strip:tag:MARK"), c.mark);
    SetWindowTextW(dialog.Control("strip:tag:HEIGHT"), c.height);
    SetWindowTextW(dialog.Control("strip:tag:ROOM"), c.room);
    test::Click(dialog.Control(draw->control));
    if (c.message.empty()) {
      EXPECT_TRUE(quiet.messages.empty()) << quiet.messages.at(0);
      EXPECT_EQ(draws, 1);
      EXPECT_EQ(drawn, c.drawn);
    } else {
      EXPECT_EQ(draws, 0) << c.message;
      EXPECT_EQ(quiet.messages, std::vector<std::string>{figure->dialog->caption + ": " + c.message});
    }
  }
}

}  // namespace
}  // namespace kobaru::win
