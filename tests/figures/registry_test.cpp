#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/number_read.h"
#include "figures/registry.h"

namespace kobaru {
namespace {

struct Row {
  const char* form;
  const char* caption;
  const char* menuName;
  const char* menuCaption;
  MenuGroup group;
  const char* layerChoice;
  std::vector<const char*> slugs;
};

const Row kRows[] = {
    {"frmW1_10",
     "一般図用\u3000＜引き違い窓＞\u3000平面図",
     "mnuHikiW100",
     "1/100 引違窓",
     MenuGroup::Plan100,
     "Text4",
     {"sliding-window-plan"}},
    {"frmW2_10",
     "一般図用\u3000＜FIX窓＞\u3000平面図",
     "mnuFix100",
     "1/100 FIX窓",
     MenuGroup::Plan100,
     "Text4",
     {"fix-window-plan"}},
    {"frmW3_10",
     "一般図用\u3000＜片開き窓＞\u3000平面図",
     "mnuHiraW100",
     "1/100 片開き窓",
     MenuGroup::Plan100,
     "Text5",
     {"casement-window-plan"}},
    {"frmW4_10",
     "一般図用\u3000＜回転窓＞\u3000平面図",
     "mnuKai100",
     "1/100 回転窓",
     MenuGroup::Plan100,
     "Text5",
     {"pivot-window-plan"}},
    {"frmW5_10",
     "一般図用\u3000＜ 両開き窓＞\u3000平面図",
     "mnuRyoW100",
     "1/100 両開窓",
     MenuGroup::Plan100,
     "Text4",
     {"double-casement-window-plan"}},
    {"frmW6_10",
     "一般図用\u3000＜片開き扉＞\u3000平面図",
     "mnuHiraD100",
     "1/100 片開き扉",
     MenuGroup::Plan100,
     "Text5",
     {"swing-door-plan"}},
    {"frmW7_10",
     "一般図用\u3000＜両開き扉＞\u3000平面図",
     "mnuRyoD100",
     "1/100 両開扉",
     MenuGroup::Plan100,
     "Text4",
     {"double-swing-door-plan"}},
    {"frmW9_10",
     "一般図用\u3000＜引き違い戸＞\u3000平面図",
     "mnuHikiD100",
     "1/100 引違戸",
     MenuGroup::Plan100,
     "Text4",
     {"sliding-door-pair-plan"}},
    {"frmW8_10",
     "一般図用\u3000＜片引き戸＞\u3000平面図",
     "mnuKataD100",
     "1/100 片引き戸",
     MenuGroup::Plan100,
     "Text5",
     {"single-sliding-door-plan"}},
    {"frmW10_10",
     "一般図用\u3000＜引込み戸＞\u3000平面図",
     "mnuKomiD100",
     "1/100 引込み戸",
     MenuGroup::Plan100,
     "Text5",
     {"pocket-sliding-door-plan"}},
    {"frmW11_10",
     "一般図用\u3000＜折れ戸＞\u3000平面図",
     "mnuOreD100",
     "1/100 折れ戸",
     MenuGroup::Plan100,
     "Text6",
     {"folding-door-plan"}},
    {"frmW12_10",
     "一般図用\u3000＜シャッター付引き違い窓＞\u3000平面図",
     "mnuShutW100",
     "1/100 シャッター付窓",
     MenuGroup::Plan100,
     "Text4",
     {"shutter-window-plan"}},
    {"frmW1_50",
     "平面詳細図用\u3000＜引き違い窓＞\u3000平面図",
     "mnuHikiW50",
     "1/50 引違窓",
     MenuGroup::Detail50,
     "Text5",
     {"sliding-window-detail"}},
    {"frmW2_50",
     "平面詳細図用\u3000＜ＦＩＸ窓＞\u3000平面図",
     "mnuFix50",
     "1/50 FIX窓",
     MenuGroup::Detail50,
     "Text5",
     {"fix-window-detail"}},
    {"frmW6_50",
     "平面詳細図用\u3000＜片開き扉＞\u3000スチールドア",
     "mnuHiraD50",
     "1/50 片開き扉(SD)",
     MenuGroup::Detail50,
     "Text6",
     {"steel-door-detail"}},
    {"frmW6_51",
     "平面詳細図用\u3000＜片開き扉＞\u3000木製ドア",
     "mnuHiraD51",
     "1/50 片開き扉(WD)",
     MenuGroup::Detail50,
     "Text2",
     {"wood-door-detail"}},
    {"frmW1_50_2",
     "展開図用\u3000＜引違窓＞\u3000姿図",
     "mnuSgata1",
     "引違窓 姿図",
     MenuGroup::Elevation,
     "Text3",
     {"sliding-window-elevation"}},
    {"frmW2_50_2",
     "展開図用\u3000＜FIX窓＞\u3000姿図",
     "mnuSugata2",
     "FIX窓 姿図",
     MenuGroup::Elevation,
     "Text3",
     {"fix-window-elevation"}},
    {"frmW3_50_2",
     "展開図用\u3000＜片開窓＞\u3000姿図",
     "mnuSgata3",
     "片開き窓 姿図",
     MenuGroup::Elevation,
     "Text4",
     {"casement-window-elevation"}},
    {"frmW4_50_2",
     "展開図用\u3000＜回転窓＞\u3000姿図",
     "mnuSugata5",
     "回転窓 姿図",
     MenuGroup::Elevation,
     "Text3",
     {"pivot-window-elevation"}},
    {"frmW5_50_2",
     "展開図用\u3000＜両開窓＞\u3000姿図",
     "mnuSugata6",
     "両開窓 姿図",
     MenuGroup::Elevation,
     "Text3",
     {"double-casement-window-elevation"}},
    {"frmW6_50_2",
     "展開図用\u3000＜片開扉＞\u3000姿図",
     "mnuSugata7",
     "片開き扉 姿図",
     MenuGroup::Elevation,
     "Text5",
     {"swing-door-elevation"}},
    {"frmW7_50_2",
     "展開図用\u3000＜両開扉＞\u3000姿図",
     "mnuSugata8",
     "両開扉 姿図",
     MenuGroup::Elevation,
     "Text4",
     {"double-door-elevation"}},
    {"frmW8_50_2",
     "展開図用\u3000＜片引扉＞\u3000姿図",
     "mnuSugata9",
     "引き戸 姿図",
     MenuGroup::Elevation,
     "Text4",
     {"sliding-door-elevation"}},
    {"frmW9_50_2",
     "展開図用\u3000＜引違戸＞\u3000姿図",
     "mnuSugata10",
     "引違戸 姿図",
     MenuGroup::Elevation,
     "Text3",
     {"sliding-door-pair-elevation"}},
    {"frmW13_50_2",
     "展開図用\u3000＜上げ下げ窓＞\u3000姿図",
     "mnuSugata11",
     "上げ下げ窓 姿図",
     MenuGroup::Elevation,
     "Text3",
     {"double-hung-window-elevation"}},
    {"frmW14_50_2",
     "展開図用\u3000＜すべり出し窓＞\u3000姿図",
     "mnuSugata12",
     "すべり出し窓 姿図",
     MenuGroup::Elevation,
     "Text4",
     {"projecting-window-elevation"}},
    {"frmW15_50_2",
     "展開図用\u3000＜折れ戸＞\u3000姿図",
     "mnuSugata15",
     "折れ戸 姿図",
     MenuGroup::Elevation,
     "Text5",
     {"folding-door-elevation"}},
    {"frmW16_50_2",
     "展開図用\u3000＜シャッター付引き違い窓＞\u3000姿図",
     "mnuSugata16",
     "シャッター付窓 姿図",
     MenuGroup::Elevation,
     "Text3",
     {"shutter-window-elevation"}},
    {"frmStar", "階段断面図", "mnuStar", "階段", MenuGroup::Direct, "Text9", {"stair-section"}},
    {"frmK1",
     "建築記号の記入",
     "mnuK1",
     "建築記号",
     MenuGroup::Direct,
     "Text9",
     {"grid-marker", "level-symbol", "fitting-mark"}},
};

const ButtonSpec* FindButton(const DialogSpec& dialog, const std::string& control) {
  for (const ButtonSpec& button : dialog.buttons) {
    if (button.control == control) return &button;
  }
  return nullptr;
}

// The original dialogs with their texts, layer choice and figures, in this order in the
// registry. A dialog added later may stand anywhere among them (by its menu group and position);
// the rules every dialog keeps, added ones too, are the tests below.
TEST(Registry, TheOriginalDialogsWithTheirTextsLayerChoiceAndFiguresInOrder) {
  const auto& registry = DialogRegistry();
  std::ptrdiff_t previous = -1;
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.form);
    const DialogSpec* found = FindDialog(row.form);
    ASSERT_NE(found, nullptr);
    const DialogSpec& dialog = *found;
    EXPECT_EQ(dialog.caption, row.caption);
    EXPECT_EQ(dialog.menu.name, row.menuName);
    EXPECT_EQ(dialog.menu.caption, row.menuCaption);
    EXPECT_EQ(dialog.menu.group, row.group);
    EXPECT_EQ(LayerChoiceControl(dialog), row.layerChoice);
    ASSERT_EQ(dialog.figures.size(), row.slugs.size());
    for (std::size_t k = 0; k < row.slugs.size(); ++k) EXPECT_EQ(dialog.figures[k].slug, row.slugs[k]);
    const std::ptrdiff_t at = std::find(registry.begin(), registry.end(), found) - registry.begin();
    EXPECT_GT(at, previous);
    previous = at;
  }
}

// Every dialog is found by its form name, and no two share one.
TEST(Registry, EveryDialogIsFoundByItsOwnFormName) {
  std::set<std::string> forms;
  for (const DialogSpec* dialog : DialogRegistry()) {
    EXPECT_TRUE(forms.insert(dialog->form).second) << dialog->form;
    EXPECT_EQ(FindDialog(dialog->form), dialog) << dialog->form;
  }
}

TEST(Registry, EveryDialogHasTheLayerGroupOnItsLayerChoiceStartingAtZero) {
  for (const DialogSpec* dialog : DialogRegistry()) {
    SCOPED_TRACE(dialog->form);
    const OptionGroupSpec* layer = nullptr;
    for (const OptionGroupSpec& group : dialog->groups) {
      if (group.caption == "LAYER") layer = &group;
    }
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->stateControls, std::vector<std::string>{LayerChoiceControl(*dialog)});
    ASSERT_EQ(layer->options.size(), 2u);
    EXPECT_EQ(layer->options[0].caption, "0-画層");
    EXPECT_EQ(layer->options[0].writes, std::vector<std::string>{"0"});
    EXPECT_EQ(layer->options[1].caption, "指定画層");
    EXPECT_EQ(layer->options[1].writes, std::vector<std::string>{"1"});
    EXPECT_EQ(layer->start, 0u);
    const std::string tooltip = dialog->form == "frmStar" ? "レイヤの設定"
                                : dialog->form == "frmK1" ? ""
                                                          : "レイヤを選択";
    EXPECT_EQ(layer->tooltip, tooltip);
    EXPECT_EQ(DefaultFieldTexts(*dialog).Get(LayerChoiceControl(*dialog)), "0");
  }
}

TEST(Registry, ButtonRowsFollowTheDialogKind) {
  const std::set<std::string> details = {"frmW1_50", "frmW2_50", "frmW6_50", "frmW6_51", "frmK1"};
  for (const DialogSpec* dialog : DialogRegistry()) {
    SCOPED_TRACE(dialog->form);
    const bool shifted = details.count(dialog->form) > 0;
    struct Expect {
      const char* control;
      ButtonRole role;
      const char* caption;
      const char* tooltip;
    };
    std::vector<Expect> expected = {
        {"Command1", ButtonRole::Search, "SERCH", "起動しているLTを検索して、認識させる。"},
        {"Command2", ButtonRole::Activate, "ACTIVE", "LTをアクティブにする"},
        {shifted ? "Command5" : "Command4", ButtonRole::Back, "BACK", "メイン画面に戻る。"},
        {shifted ? "Command6" : "Command5", ButtonRole::Close, "CLOSE", "Kobaruを終了する。"},
    };
    if (dialog->form != "frmK1") expected.push_back({"Command3", ButtonRole::Draw, "DRAW", "作図を実行する。"});
    for (const Expect& e : expected) {
      const ButtonSpec* button = FindButton(*dialog, e.control);
      ASSERT_NE(button, nullptr) << e.control;
      EXPECT_EQ(button->role, e.role);
      EXPECT_EQ(button->caption, e.caption);
      EXPECT_EQ(button->tooltip, e.tooltip);
    }
    if (shifted && dialog->form != "frmK1") {
      EXPECT_EQ(FindButton(*dialog, "Command4"), nullptr);
    }
  }
  const DialogSpec& symbols = *FindDialog("frmK1");
  const std::pair<const char*, const char*> draws[] = {{"Command3", "通り芯の作図を実行する。"},
                                                       {"Command4", "レベル記号の作図を実行する。"},
                                                       {"Command7", "建具記号の作図を実行する。"}};
  for (std::size_t i = 0; i < std::size(draws); ++i) {
    const ButtonSpec* button = FindButton(symbols, draws[i].first);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role, ButtonRole::Draw);
    EXPECT_EQ(button->caption, "DRAW");
    EXPECT_EQ(button->tooltip, draws[i].second);
    EXPECT_EQ(button->figure, symbols.figures[i].slug);
  }
}

TEST(Registry, DescriptorsAreConsistent) {
  std::set<std::string> slugs;
  for (const DialogSpec* dialog : DialogRegistry()) {
    SCOPED_TRACE(dialog->form);
    std::set<std::string> controls;
    for (const FieldSpec& field : dialog->fields) EXPECT_TRUE(controls.insert(field.control).second) << field.control;
    for (const OptionGroupSpec& group : dialog->groups) {
      EXPECT_LT(group.start, group.options.size());
      for (const std::string& state : group.stateControls) EXPECT_TRUE(controls.insert(state).second) << state;
      for (const OptionSpec& option : group.options) EXPECT_EQ(option.writes.size(), group.stateControls.size());
    }
    std::set<std::string> buttons;
    for (const ButtonSpec& button : dialog->buttons) {
      EXPECT_TRUE(buttons.insert(button.control).second) << button.control;
      if (button.role == ButtonRole::Draw && !button.figure.empty()) {
        EXPECT_EQ(dialog->figures.at(FigureIndex(*dialog, button.figure)).slug, button.figure);
      }
      if (button.role == ButtonRole::Action) {
        EXPECT_NE(button.action, nullptr);
      }
    }
    for (const FigureSpec& figure : dialog->figures) {
      EXPECT_TRUE(slugs.insert(figure.slug).second) << figure.slug;
      for (const std::string& read : figure.reads) EXPECT_TRUE(controls.count(read)) << figure.slug << " " << read;
    }
  }
}

// Roles are what code asks for: at most one group of each role but the figure's own states, the
// hinge group on every fitting whose dialog chooses a hinge side (and its caption says so), the
// drawing scale on the symbols alone.
TEST(Registry, GroupRolesAreOnePerDialogAndWhereTheirCaptionsSaySo) {
  std::set<std::string> scaled;
  for (const DialogSpec* dialog : DialogRegistry()) {
    SCOPED_TRACE(dialog->form);
    std::map<GroupRole, int> count;
    for (const OptionGroupSpec& group : dialog->groups) {
      ++count[group.role];
      EXPECT_EQ(group.role == GroupRole::Hinge, group.caption == "吊り元") << group.caption;
      if (group.role == GroupRole::DrawingScale) scaled.insert(dialog->form);
    }
    for (GroupRole role : {GroupRole::LayerChoice, GroupRole::Hinge, GroupRole::DrawingScale})
      EXPECT_LE(count[role], 1);
  }
  EXPECT_EQ(scaled, std::set<std::string>{"frmK1"});
}

// The texts each figure's generator reads, over the defaults and every option of the dialog's
// own groups: exactly the controls the figure lists (the frame's layer choice and angle aside),
// so that the dialog view can give each field to the figure that uses it.
TEST(Registry, EveryFigureListsTheControlsItReads) {
  for (const DialogSpec* dialog : DialogRegistry()) {
    for (std::size_t i = 0; i < dialog->figures.size(); ++i) {
      const FigureSpec& figure = dialog->figures[i];
      std::vector<FieldTexts> variants = {DefaultFieldTexts(*dialog)};
      for (const OptionGroupSpec& group : dialog->groups) {
        for (const OptionSpec& option : group.options) {
          FieldTexts texts = DefaultFieldTexts(*dialog);
          for (std::size_t k = 0; k < group.stateControls.size(); ++k)
            texts.Set(group.stateControls[k], option.writes[k]);
          variants.push_back(texts);
        }
      }
      std::set<std::string> read;
      for (const FieldTexts& texts : variants) {
        DrawFrame frame(texts, LabelsOf(*dialog), LayerChoiceControl(*dialog), AngleControl(*dialog), figure.frame,
                        kJapaneseSeparators);
        figure.generate(frame);
        read.insert(frame.controlsRead().begin(), frame.controlsRead().end());
      }
      EXPECT_EQ(read, std::set<std::string>(figure.reads.begin(), figure.reads.end())) << figure.slug;
    }
  }
}

TEST(Registry, EachDialogHasAMenuPositionOfItsOwnWithinItsGroup) {
  // Dialogs are ordered by group and position; two at one position would take whichever order
  // the build lists their files in.
  std::set<std::pair<MenuGroup, int>> taken;
  for (const DialogSpec* dialog : DialogRegistry()) {
    EXPECT_TRUE(taken.insert({dialog->menu.group, dialog->menu.position}).second) << dialog->form;
  }
}

TEST(Registry, FiguresAreFoundBySlugOrBySingleFigureForm) {
  EXPECT_EQ(FindFigure("frmW2_10")->figure().slug, "fix-window-plan");
  EXPECT_EQ(FindFigure("level-symbol")->index, 1u);
  EXPECT_FALSE(FindFigure("frmK1"));  // three figures: the form alone is ambiguous
  EXPECT_FALSE(FindFigure("no-such-figure"));
}

// A figure named by its slug is looked for first in the file of that name, that dialog alone
// built: whichever way it is found, it is the registry's own figure.
TEST(Registry, EveryFigureIsFoundAsTheRegistryHoldsIt) {
  for (const FigureRef& figure : AllFigures()) {
    SCOPED_TRACE(figure.figure().slug);
    const auto found = FindFigure(figure.figure().slug);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->dialog, figure.dialog);
    EXPECT_EQ(found->index, figure.index);
  }
}

}  // namespace
}  // namespace kobaru
