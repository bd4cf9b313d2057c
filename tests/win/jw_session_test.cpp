// `kobaru-win --jw FIGURE FILE`: the dialog answers the exchange file byte for byte as
// `kobaru jw` answers it for the same texts; BACK, Esc and the close box leave the notice `h#`
// and never the pending mark `hq`; a field that is no number is refused with the field named and
// nothing written; a missing file is named and nothing is made.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "jwcad/exchange_answer.h"
#include "jwcad/jw_files.h"
#include "platform/windows/wide_text.h"
#include "support/case_name.h"
#include "win/jw_session.h"
#include "win/remembered_values.h"
#include "win/window_test_support.h"

namespace kobaru::win {
namespace {

using kobaru::test::ExchangeFixture;
using kobaru::test::RunJw;
using kobaru::test::ScratchFolder;

// A copy of a fixture as the exchange file of a session.
std::string CopyFixture(const ScratchFolder& folder, const std::string& fixture) {
  const std::string path = folder.File("JWC_TEMP.TXT");
  std::ofstream out(platform::PathFromUtf8(path), std::ios::binary);
  out << ExchangeFixture(fixture);
  return path;
}

HWND ButtonOf(JwSession& session, ButtonRole role, std::size_t figure = 0) {
  const DialogSpec& descriptor = session.dialog()->descriptor();
  for (const ButtonSpec& button : descriptor.buttons) {
    if (button.role == role && (role != ButtonRole::Draw || FigureIndex(descriptor, button.figure) == figure)) {
      return session.dialog()->Control(button.control);
    }
  }
  return nullptr;
}

struct DrawCase {
  std::string fixture;
  std::string figure;
  std::vector<std::pair<std::string, std::string>> typed;  // fields typed into before DRAW
};

class JwDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(JwDraw, WritesWhatKobaruJwWritesForTheSameTexts) {
  const DrawCase& c = GetParam();
  test::QuietWindows quiet;
  ScratchFolder folder("win-jw");
  const std::string path = CopyFixture(folder, c.fixture);
  JwSession session(c.figure, path);
  ASSERT_FALSE(session.Open(true));
  std::vector<std::string> words{c.figure};
  for (const auto& [control, text] : c.typed) {
    HWND field = session.dialog()->Control(control);
    ASSERT_NE(field, nullptr) << control;
    SetWindowTextW(field, platform::windows::Wide(text).c_str());
    words.push_back("--set");
    words.push_back(control + "=" + text);
  }
  const std::size_t figure = FindFigure(c.figure)->index;
  test::Click(ButtonOf(session, ButtonRole::Draw, figure));
  ASSERT_EQ(session.status(), kWinDone) << (quiet.messages.empty() ? "" : quiet.messages[0]);
  EXPECT_TRUE(quiet.messages.empty());
  const auto expected = RunJw(c.fixture, words);
  ASSERT_EQ(expected.status, 0) << expected.err;
  EXPECT_EQ(ScratchFolder::Read(path), expected.bytes);
  EXPECT_FALSE(session.dialog()->open());
}

INSTANTIATE_TEST_SUITE_P(Figures, JwDraw,
                         ::testing::Values(DrawCase{"group1-100-hp1.txt", "fix-window-plan", {}},
                                           DrawCase{"group1-100-hp1.txt", "fix-window-plan", {{"Text1", "1234"}}},
                                           DrawCase{"group2-50.txt", "double-swing-door-plan", {{"Text1", "1650"}}},
                                           DrawCase{"groupA-200-down.txt", "swing-door-plan", {{"Text1", "900"}}},
                                           DrawCase{"group2-50.txt", "level-symbol", {}},
                                           DrawCase{"group1-100-hp1.txt", "fitting-mark", {}},
                                           DrawCase{"group2-50.txt", "stair-section", {}}),
                         [](const auto& info) { return kobaru::test::CaseName(info.param.figure, info.param.typed); });

TEST(JwSession, EnterDrawsAsTheButtonDoes) {
  test::QuietWindows quiet;
  ScratchFolder folder("win-jw");
  const std::string path = CopyFixture(folder, "group1-100-hp1.txt");
  JwSession session("fix-window-plan", path);
  ASSERT_FALSE(session.Open(true));
  HWND field = session.dialog()->Control("Text1");
  SetForegroundWindow(session.dialog()->hwnd());
  SetFocus(field);
  test::Key(field, VK_RETURN);
  ASSERT_EQ(session.status(), kWinDone);
  EXPECT_EQ(ScratchFolder::Read(path), RunJw("group1-100-hp1.txt", {"fix-window-plan"}).bytes);
}

// BACK, Esc and the close box: the notice, nothing drawn, no `hq` left.
TEST(JwSession, LeavingWritesTheNoticeAndNeverLeavesThePendingMark) {
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    test::QuietWindows quiet;
    ScratchFolder folder("win-jw");
    const std::string path = CopyFixture(folder, "group2-50.txt");
    JwSession session("fix-window-plan", path);
    ASSERT_FALSE(session.Open(true));
    HWND field = session.dialog()->Control("Text1");
    if (way == 0) test::Click(ButtonOf(session, ButtonRole::Back));
    if (way == 1) {
      SetForegroundWindow(session.dialog()->hwnd());
      SetFocus(field);
      test::Key(field, VK_ESCAPE);
    }
    if (way == 2) {
      SendMessageW(session.dialog()->hwnd(), WM_CLOSE, 0, 0);
      RunPendingMessages();
    }
    EXPECT_EQ(session.status(), kWinNothingDrawn);
    const std::string bytes = ScratchFolder::Read(path);
    EXPECT_EQ(bytes, jw::CancelledBytes());
    EXPECT_FALSE(jw::HasPendingMark(bytes));
    EXPECT_EQ(bytes.substr(0, 2), "h#");
  }
}

TEST(JwSession, AFieldThatIsNoNumberIsRefusedByNameAndNothingIsWritten) {
  test::QuietWindows quiet;
  ScratchFolder folder("win-jw");
  const std::string path = CopyFixture(folder, "group1-100-hp1.txt");
  JwSession session("fix-window-plan", path);
  ASSERT_FALSE(session.Open(true));
  const FieldSpec& width = session.dialog()->descriptor().fields.at(0);
  SetWindowTextW(session.dialog()->Control(width.control), L"abc");
  test::Click(ButtonOf(session, ButtonRole::Draw));
  EXPECT_FALSE(session.status());
  ASSERT_EQ(quiet.messages.size(), 1u);
  EXPECT_NE(quiet.messages[0].find("「" + width.label + "」"), std::string::npos) << quiet.messages[0];
  EXPECT_NE(quiet.messages[0].find("数値"), std::string::npos) << quiet.messages[0];
  EXPECT_EQ(ScratchFolder::Read(path), ExchangeFixture("group1-100-hp1.txt"));
  EXPECT_TRUE(session.dialog()->open());
  // Typed again, it draws.
  SetWindowTextW(session.dialog()->Control(width.control), L"1500");
  test::Click(ButtonOf(session, ButtonRole::Draw));
  EXPECT_EQ(session.status(), kWinDone);
  EXPECT_EQ(ScratchFolder::Read(path),
            RunJw("group1-100-hp1.txt", {"fix-window-plan", "--set", width.control + "=1500"}).bytes);
}

TEST(JwSession, AMissingFileIsNamedAndNothingIsMade) {
  test::QuietWindows quiet;
  ScratchFolder folder("win-jw");
  const std::string path = folder.File("JWC_TEMP.TXT");
  JwSession session("fix-window-plan", path);
  EXPECT_EQ(session.Open(true), kWinFailure);
  ASSERT_EQ(quiet.messages.size(), 1u);
  EXPECT_NE(quiet.messages[0].find(path), std::string::npos) << quiet.messages[0];
  EXPECT_NE(quiet.messages[0].find("読めません"), std::string::npos) << quiet.messages[0];
  EXPECT_TRUE(folder.Entries().empty());
}

TEST(JwSession, AFileJwCadIsNotWaitingForIsLeftAsItWas) {
  test::QuietWindows quiet;
  ScratchFolder folder("win-jw");
  const std::string path = CopyFixture(folder, "not-exchange.txt");
  JwSession session("fix-window-plan", path);
  EXPECT_EQ(session.Open(true), kWinNothingDrawn);
  EXPECT_EQ(ScratchFolder::Read(path), ExchangeFixture("not-exchange.txt"));
  EXPECT_EQ(quiet.messages.size(), 1u);
}

TEST(JwSession, AnUnknownFigureAnswersTheFileAsKobaruJwDoes) {
  test::QuietWindows quiet;
  ScratchFolder folder("win-jw");
  const std::string path = CopyFixture(folder, "group2-50.txt");
  JwSession session("no-such-figure", path);
  EXPECT_EQ(session.Open(true), kWinUsage);
  EXPECT_EQ(ScratchFolder::Read(path), RunJw("group2-50.txt", {"no-such-figure"}).bytes);
}

}  // namespace
}  // namespace kobaru::win

namespace kobaru::win {
namespace {

// With "前回の値で開く" on, the next run opens with the texts the last one was left with.
TEST(JwSession, TheNextRunOpensWithTheTextsTheLastWasLeftWith) {
  test::QuietWindows quiet;
  std::string error;
  ASSERT_TRUE(SetRememberValues(true, error)) << error;
  kobaru::test::ScratchFolder folder("win-jw");
  const std::string path = CopyFixture(folder, "group2-50.txt");
  {
    JwSession first("fix-window-plan", path);
    ASSERT_FALSE(first.Open(false));
    SetWindowTextW(first.dialog()->Control("Text1"), L"2400");
    SendMessageW(first.dialog()->hwnd(), WM_CLOSE, 0, 0);
    ASSERT_EQ(first.status(), kWinNothingDrawn);
  }
  CopyFixture(folder, "group2-50.txt");
  JwSession second("fix-window-plan", path);
  ASSERT_FALSE(second.Open(false));
  EXPECT_EQ(test::Text(second.dialog()->Control("Text1")), "2400");
  EXPECT_EQ(second.dialog()->model().fields().Get("Text1"), "2400");
}

}  // namespace
}  // namespace kobaru::win
