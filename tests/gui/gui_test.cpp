// The desktop program on the offscreen platform: the main window, the drawing dialogs built
// from the registry, the version dialog, the drawing sheet and the single-copy rule.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/layers.h"
#include "dialogs/about_dialog_model.h"
#include "dialogs/main_window_model.h"
#include "export/dxf_writer.h"
#include "export/figure_drawing.h"
#include "export/svg_writer.h"
#include "figures/registry.h"
#include "gui/about_dialog.h"
#include "gui/app.h"
#include "gui/drawing_dialog_view.h"
#include "gui/drawing_sheet.h"
#include "gui/fonts.h"
#include "gui/help_window.h"
#include "gui/main_window.h"
#include "gui/single_copy.h"
#include "gui/sketch_view.h"
#include "link/call_forwarding_link.h"
#include "link/recording_link.h"
#include "platform/program_location.h"

using namespace kobaru;
using namespace kobaru::gui;

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Every link call of every window, with the number of the link instance that made it.
struct Journal {
  // Each call is paired with the id of the JournalLink that took it, in the order taken across all
  // links, so calls of different windows can be told apart.
  std::vector<std::pair<int, LinkCall>> calls;
  // Counts the links made so far: StartApp's factory gives the current value as the new link's id
  // and then increments it, so the main window's first link is 0 and journal_.links - 1 is always
  // the newest link.
  int links = 0;
};

// A link that writes every call handed to Take into a shared Journal, tagged with its own id, so a
// test can read one window's calls apart from the others.
class JournalLink : public CallForwardingLink {
 public:
  JournalLink(Journal& journal, int id) : journal_(journal), id_(id) {}

 protected:
  void Take(LinkCall call) override { journal_.calls.emplace_back(id_, std::move(call)); }

 private:
  // Held by reference, so the Journal must outlive the link; StartApp's journal_ = Journal{}
  // assigns into the same object, so the reference stays valid across it.
  Journal& journal_;
  int id_;
};

// Lets deleteLater() of closed windows take effect.
void Settle() {
  // The DeferredDelete events are sent explicitly before processEvents, because processEvents by
  // itself may leave objects that called deleteLater alive; the second step then handles whatever
  // the deletions posted.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// The menu bar's widgets as lines in the form the model test uses.
void MenuLines(const QMenu* menu, const QString& indent, QStringList& out) {
  // Separators print as "- [name]" and other actions as "text [name]"; an action with a submenu
  // recurses two spaces deeper, so a top menu's items sit at two spaces and theirs at four.
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) {
      out << indent + "- [" + action->objectName() + "]";
    } else {
      out << indent + action->text() + " [" + action->objectName() + "]";
      if (action->menu() != nullptr) MenuLines(action->menu(), indent + "  ", out);
    }
  }
}

// Prints the model's menu tree in the same "caption [control]" form with two more spaces per
// level, so the window's menus and the model can be compared as plain string lists.
void ModelLines(const std::vector<MenuItem>& items, const QString& indent, QStringList& out) {
  for (const MenuItem& item : items) {
    out << indent + Q(item.caption) + " [" + Q(item.control) + "]";
    ModelLines(item.items, indent + "  ", out);
  }
}

// Actions that own a submenu are skipped, so only entries that run something are found; nullptr
// when no such action has the name.
QAction* FindMenuAction(QMainWindow* window, const QString& control) {
  for (QAction* action : window->findChildren<QAction*>()) {
    if (action->objectName() == control && action->menu() == nullptr) return action;
  }
  return nullptr;
}

// A figure's dialog open over a new drawing on the sheet.
struct FigureDialogOnSheet {
  // The dialog is opened before NewDrawing, so the sheet starts empty for the figure about to be
  // drawn; FindFigure's result is dereferenced, so the slug must be registered.
  explicit FigureDialogOnSheet(std::string_view slug) : figure(*FindFigure(slug)) {
    app.OpenDialog(QString::fromStdString(figure.dialog->form));
    Settle();
    sheet.NewDrawing();
  }
  FigureRef figure;
  DrawingSheet sheet;
  // Declared after sheet because members are built in declaration order: the sheet exists when App
  // takes its address and its link factory, and on destruction app goes before sheet.
  App app{[this] { return sheet.NewLink(); }, &sheet};
};

// nullptr when the descriptor has no button of that role; the tests dereference the result
// directly, so they expect the role to be present.
const ButtonSpec* ButtonOf(const DialogSpec& descriptor, ButtonRole role) {
  for (const ButtonSpec& button : descriptor.buttons) {
    if (button.role == role) return &button;
  }
  return nullptr;
}

QPushButton* Button(QWidget* view, const std::string& control) { return view->findChild<QPushButton*>(Q(control)); }

// True when the control is a state control of any option group: such fields are hidden edits
// written by the options, so the checks of visible fields skip them.
bool IsStateField(const DialogSpec& descriptor, const std::string& control) {
  for (const OptionGroupSpec& group : descriptor.groups) {
    for (const std::string& state : group.stateControls) {
      if (state == control) return true;
    }
  }
  return false;
}

// Entities compared by layer name and shape.
std::vector<std::pair<std::string, cad::Shape>> EntitiesOf(const cad::Drawing& drawing, std::size_t from = 0) {
  // Starts at index from, so a caller can compare only what was added after a given point; order,
  // layer name and shape must all match for two results to be equal.
  std::vector<std::pair<std::string, cad::Shape>> out;
  for (std::size_t i = from; i < drawing.entities().size(); ++i) {
    out.emplace_back(drawing.LayerOf(drawing.entities()[i]).name, drawing.entities()[i].shape);
  }
  return out;
}

}  // namespace

// Each private slot is one test; initTestCase runs once before them and cleanup after each, and
// tests that read the journal start an App through StartApp while others build their own
// DrawingSheet and App on the stack.
class GuiTest : public QObject {
  Q_OBJECT

 private:
  Journal journal_;
  // Declared after journal_, so the App and its JournalLinks are destroyed before the journal they
  // write to.
  std::unique_ptr<App> app_;
  // Settings and presets in a configuration folder of the tests' own, so that a user's choices
  // change nothing here.
  QTemporaryDir config_;

  // The journal is reset before the App exists, so the main window's link gets id 0; the program
  // starter always returns false, so no outside program is launched here.
  void StartApp() {
    journal_ = Journal{};
    app_ = std::make_unique<App>([this] { return std::make_unique<JournalLink>(journal_, journal_.links++); }, nullptr);
    app_->setProgramStarter([](const ProgramStart&) { return false; });
    app_->ShowMain();
  }

  // The calls of one link in the order they were made; a link that made none gives an empty
  // vector.
  std::vector<LinkCall> CallsOf(int link) const {
    std::vector<LinkCall> out;
    for (const auto& [id, call] : journal_.calls) {
      if (id == link) out.push_back(call);
    }
    return out;
  }

  // Opens by form name without going through the menu, and settles so the previous window's
  // deferred deletion is done before the new view is returned.
  DrawingDialogView* Open(const std::string& form) {
    app_->OpenDialog(Q(form));
    Settle();
    return app_->dialogView();
  }

  // One row per drawing dialog, named by its form, so that a failing dialog hides none of the others.
  static void DialogRows() {
    // Used by every _data slot: the matching test then runs once per registered dialog, and
    // RowDialog reads the row's form.
    QTest::addColumn<QString>("form");
    for (const DialogSpec* descriptor : DialogRegistry())
      QTest::newRow(descriptor->form.c_str()) << Q(descriptor->form);
  }

  // The dialog of the current row.
  static const DialogSpec* RowDialog() {
    // QFETCH reads the current row's data, so this may be called only while a data-driven test
    // runs; the result is null if the form is not registered.
    QFETCH(QString, form);
    return FindDialog(form.toStdString());
  }

  // Goes through the main window's menu entry named by the descriptor, as a user does; nullptr
  // when the main window has no such entry.
  DrawingDialogView* OpenFromMenu(const DialogSpec& descriptor) {
    QAction* action = FindMenuAction(app_->mainWindow(), Q(descriptor.menu.name));
    if (action == nullptr) return nullptr;
    action->trigger();
    Settle();
    return app_->dialogView();
  }

 private slots:
  // Fonts are installed once before any window is measured, and XDG_CONFIG_HOME is pointed into
  // the temporary folder before the first App reads its settings.
  void initTestCase() {
    InstallFonts();
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
  }
  // Each test ends with no App; the settle lets the closed windows' deferred deletions run before
  // the next test starts.
  void cleanup() {
    app_.reset();
    Settle();
  }

  void mainWindowTextsLookAndMenus() {
    StartApp();
    MainWindow* main = app_->mainWindow();
    QVERIFY(main != nullptr && main->isVisible());
    QCOMPARE(main->objectName(), QString("MAIN"));
    QCOMPARE(main->windowTitle(), QString("Kobaru <Main MENU>"));
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(main->minimumSize(), main->maximumSize());
    QCOMPARE(main->centralWidget()->size(), QSize(Px(3330), Px(720)));
    QVERIFY(!(main->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(main->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(main->windowFlags() & Qt::WindowCloseButtonHint);

    auto* red = main->findChild<QLabel*>("Label1(0)");
    auto* blue = main->findChild<QLabel*>("Label1(1)");
    QVERIFY(red && blue);
    QCOMPARE(red->text(), QString("Kobaru"));
    QCOMPARE(blue->text(), QString("Kobaru"));
    // The blue label stands straight below the red one, Px(30) lower and not shifted sideways.
    QCOMPARE(blue->geometry().topLeft() - red->geometry().topLeft(), QPoint(0, Px(30)));
    QVERIFY(red->font().bold() && red->font().italic());

    auto* layers = main->findChild<QPushButton*>("Command2");
    auto* exit = main->findChild<QPushButton*>("Command1");
    QVERIFY(layers && exit);
    QCOMPARE(layers->text(), QString("画層"));
    QCOMPARE(layers->toolTip(), QString("LTに画層を読み込む"));
    QCOMPARE(exit->text(), QString("EXIT"));
    QCOMPARE(exit->toolTip(), QString("終了する"));
    QVERIFY(exit->isDefault());
    QVERIFY(layers->font().bold());
    QVERIFY(main->findChild<QWidget*>("Line1") && main->findChild<QWidget*>("Line2"));

    // The menus on the window are the model's, item for item.
    QStringList shown, model;
    // Top menus print unindented with their menu's object name and their items from two spaces on,
    // which matches how ModelLines prints the model's roots, so a top menu's object name must
    // equal the model's control.
    for (QAction* top : main->menuBar()->actions()) {
      shown << top->text() + " [" + top->menu()->objectName() + "]";
      MenuLines(top->menu(), "  ", shown);
    }
    ModelLines(MainMenus(DialogRegistry()), "", model);
    QCOMPARE(shown, model);

    // Creating the window attached its link, and nothing else.
    QCOMPARE(CallsOf(0), std::vector<LinkCall>{Call(LinkOp::FindCad)});
  }

  void layersButtonAndMenuMakeTheSameThreeCalls() {
    StartApp();
    MainWindow* main = app_->mainWindow();
    // Clearing drops the FindCad of the window's attaching, so only the two presses are compared:
    // each makes FindCad, ActivateCad and the run of the layer script, six calls in all.
    journal_.calls.clear();
    main->findChild<QPushButton*>("Command2")->click();
    FindMenuAction(main, "mnuScr1")->trigger();
    const LinkCall run = Call(LinkOp::RunScript, platform::LayerScriptFile());
    const std::vector<LinkCall> expected = {Call(LinkOp::FindCad), Call(LinkOp::ActivateCad), run,
                                            Call(LinkOp::FindCad), Call(LinkOp::ActivateCad), run};
    QCOMPARE(CallsOf(0), expected);
  }

  void enterPressesExitAndExitEndsEverything() {
    StartApp();
    QSignalSpy quit(app_.get(), &App::quitRequested);
    journal_.calls.clear();
    QTest::keyClick(app_->mainWindow(), Qt::Key_Return);
    Settle();
    QCOMPARE(quit.count(), 1);
    QVERIFY(app_->mainWindow() == nullptr);
    // The journal was cleared before the key press, so an empty journal shows that ending the
    // program made no link call.
    QVERIFY(journal_.calls.empty());
  }

  void everyDrawEntryOpensItsDialogAndBackCreatesANewMainWindow_data() { DialogRows(); }
  void everyDrawEntryOpensItsDialogAndBackCreatesANewMainWindow() {
    StartApp();
    const DialogSpec* descriptor = RowDialog();
    {
      // The main window's link is the newest; the dialog's link gets the next id and the main
      // window made by BACK the one after, three links in all.
      const int mainLink = journal_.links - 1;
      // A QPointer turns null when its window is deleted, so this checks that opening a dialog
      // destroys the main window rather than hiding it.
      QPointer<MainWindow> before = app_->mainWindow();
      DrawingDialogView* view = OpenFromMenu(*descriptor);
      QVERIFY2(view != nullptr, descriptor->form.c_str());
      QVERIFY(before.isNull());  // the main window is gone
      QCOMPARE(view->objectName(), Q(descriptor->form));
      QCOMPARE(view->windowTitle(), Q(descriptor->caption));
      QVERIFY(view->isVisible());
      // The dialog attached its own link.
      QCOMPARE(CallsOf(mainLink + 1), std::vector<LinkCall>{Call(LinkOp::FindCad)});

      Button(view, ButtonOf(*descriptor, ButtonRole::Back)->control)->click();
      Settle();
      QVERIFY(app_->dialogView() == nullptr);
      QVERIFY(app_->mainWindow() != nullptr && app_->mainWindow()->isVisible());
      QCOMPARE(CallsOf(mainLink + 2), std::vector<LinkCall>{Call(LinkOp::FindCad)});
    }
    QCOMPARE(journal_.links, 3);
  }

  void everyDialogCarriesTheTextsOfItsDescriptor_data() { DialogRows(); }
  void everyDialogCarriesTheTextsOfItsDescriptor() {
    StartApp();
    const DialogSpec* descriptor = RowDialog();
    {
      DrawingDialogView* view = Open(descriptor->form);
      QVERIFY(view != nullptr);
      QCOMPARE(view->minimumSize(), view->maximumSize());
      QVERIFY(!(view->windowFlags() & Qt::WindowMinimizeButtonHint));
      QVERIFY(!(view->windowFlags() & Qt::WindowMaximizeButtonHint));
      QCOMPARE(view->palette().color(QPalette::Window), QColor(Qt::black));
      for (const ButtonSpec& button : descriptor->buttons) {
        QPushButton* push = Button(view, button.control);
        QVERIFY2(push != nullptr, (descriptor->form + " " + button.control).c_str());
        QCOMPARE(push->text(), Q(button.caption));
        QCOMPARE(push->toolTip(), Q(button.tooltip));
        QVERIFY(push->font().bold());
      }
      // Only the client area's push buttons are counted, so buttons outside it, such as those of
      // the strip beside it, are not held against the descriptor's list.
      QCOMPARE(view->client()->findChildren<QPushButton*>().size(), static_cast<qsizetype>(descriptor->buttons.size()));
      for (const FieldSpec& field : descriptor->fields) {
        // State fields are hidden edits; they are checked with their option groups below.
        if (IsStateField(*descriptor, field.control)) continue;
        auto* edit = view->findChild<QLineEdit*>(Q(field.control));
        QVERIFY(edit != nullptr);
        QCOMPARE(edit->text(), Q(field.defaultText));
        QCOMPARE(edit->toolTip(), Q(field.tooltip));
        QVERIFY(edit->isVisibleTo(view));
        auto* label = view->findChild<QLabel*>(Q("label:" + field.control));
        QVERIFY(label != nullptr);
        QCOMPARE(label->text(), Q(field.label));
      }
      const FieldTexts defaults = DefaultFieldTexts(*descriptor);
      for (std::size_t g = 0; g < descriptor->groups.size(); ++g) {
        const OptionGroupSpec& group = descriptor->groups[g];
        // A group without a place for its frame has none: its options stand on their own.
        QWidget* frame = view;
        if (!group.at.empty()) {
          auto* box = view->findChild<QGroupBox*>(Q("group:" + std::to_string(g)));
          QVERIFY(box != nullptr);
          QCOMPARE(box->title(), Q(group.caption));
          QCOMPARE(box->toolTip(), Q(group.tooltip));
          frame = box;
        }
        for (std::size_t i = 0; i < group.options.size(); ++i) {
          auto* radio = frame->findChild<QRadioButton*>(Q(group.options[i].control));
          QVERIFY(radio != nullptr);
          QCOMPARE(radio->text(), Q(group.options[i].caption));
          QCOMPARE(radio->toolTip(), Q(group.options[i].tooltip));
          // Exactly the option at the group's start index is checked when the dialog opens.
          QCOMPARE(radio->isChecked(), i == group.start);
        }
        for (const std::string& state : group.stateControls) {
          auto* hidden = view->findChild<QLineEdit*>(Q(state));
          QVERIFY(hidden != nullptr);
          QVERIFY(!hidden->isVisibleTo(view));
          // A hidden state edit starts with the text DefaultFieldTexts gives its control.
          QCOMPARE(hidden->text(), Q(defaults.Get(state)));
        }
      }
      QCOMPARE(view->sketches().size(), descriptor->figures.size());
    }
  }

  void detailDialogsHaveNoCommand4AndTheSymbolsDialogHasThreeDrawButtons() {
    StartApp();
    // These detail forms have no Command4; their BACK and CLOSE are Command5 and Command6.
    for (const char* form : {"frmW1_50", "frmW2_50", "frmW6_50", "frmW6_51"}) {
      app_->OpenDialog(form);
      Settle();
      QVERIFY(Button(app_->dialogView(), "Command4") == nullptr);
      QCOMPARE(Button(app_->dialogView(), "Command5")->text(), QString("BACK"));
      QCOMPARE(Button(app_->dialogView(), "Command6")->text(), QString("CLOSE"));
    }
    // The symbols dialog carries three figures, each with its own DRAW button and a heading label
    // named by the figure's slug.
    app_->OpenDialog("frmK1");
    Settle();
    DrawingDialogView* symbols = app_->dialogView();
    const std::vector<std::pair<const char*, const char*>> draws = {{"Command3", "通り芯の作図を実行する。"},
                                                                    {"Command4", "レベル記号の作図を実行する。"},
                                                                    {"Command7", "建具記号の作図を実行する。"}};
    for (const auto& [control, tooltip] : draws) {
      QCOMPARE(Button(symbols, control)->text(), QString("DRAW"));
      QCOMPARE(Button(symbols, control)->toolTip(), QString::fromUtf8(tooltip));
    }
    QStringList headings;
    for (const char* slug : {"grid-marker", "level-symbol", "fitting-mark"}) {
      headings << symbols->findChild<QLabel*>(QString("heading:") + slug)->text();
    }
    QCOMPARE(headings, QStringList({"通芯記号", "レベル記号", "建具記号"}));
  }

  void everyOpeningStartsFromTheDefaults() {
    StartApp();
    const DialogSpec& descriptor = *FindDialog("frmW2_10");
    DrawingDialogView* view = OpenFromMenu(descriptor);
    auto* width = view->findChild<QLineEdit*>("Text1");
    // selectAll then keyClicks replaces the text as a user typing over it does, and the model
    // follows the keystrokes.
    width->selectAll();
    QTest::keyClicks(width, "1234");
    QCOMPARE(view->model().fields().Get("Text1"), std::string("1234"));
    view->findChild<QRadioButton*>("Option1(1)")->click();
    // Command4 must bring the main window back here, since the reopening goes through its menu;
    // the new opening then shows the defaults, Text1 600, state Text4 0 and the first option,
    // whatever was typed before.
    Button(view, "Command4")->click();
    Settle();
    view = OpenFromMenu(descriptor);
    QCOMPARE(view->findChild<QLineEdit*>("Text1")->text(), QString("600"));
    QCOMPARE(view->model().fields().Get("Text1"), std::string("600"));
    QCOMPARE(view->findChild<QLineEdit*>("Text4")->text(), QString("0"));
    QVERIFY(view->findChild<QRadioButton*>("Option1(0)")->isChecked());
  }

  void optionClicksWriteTheirStateTexts_data() { DialogRows(); }
  void optionClicksWriteTheirStateTexts() {
    StartApp();
    const DialogSpec* descriptor = RowDialog();
    {
      DrawingDialogView* view = Open(descriptor->form);
      for (const OptionGroupSpec& group : descriptor->groups) {
        // Every option, last to first, so that each click changes something.
        for (std::size_t i = group.options.size(); i-- > 0;) {
          view->findChild<QRadioButton*>(Q(group.options[i].control))->click();
          for (std::size_t s = 0; s < group.stateControls.size(); ++s) {
            // State control s gets the text writes[s] of the option just clicked, both in its
            // hidden edit and in the model.
            QCOMPARE(view->findChild<QLineEdit*>(Q(group.stateControls[s]))->text(), Q(group.options[i].writes[s]));
            QCOMPARE(view->model().fields().Get(group.stateControls[s]), group.options[i].writes[s]);
          }
        }
      }
    }
  }

  void searchActiveAndCloseMakeTheirCalls() {
    StartApp();
    const DialogSpec& descriptor = *FindDialog("frmW2_10");
    DrawingDialogView* view = OpenFromMenu(descriptor);
    const int link = journal_.links - 1;
    QSignalSpy quit(app_.get(), &App::quitRequested);
    Button(view, "Command1")->click();
    Button(view, "Command2")->click();
    // Command1 makes only FindCad and Command2 FindCad then ActivateCad; Command5 makes no call of
    // its own but asks to quit, leaving neither window.
    Button(view, "Command5")->click();
    Settle();
    const std::vector<LinkCall> expected = {Call(LinkOp::FindCad), Call(LinkOp::FindCad), Call(LinkOp::ActivateCad)};
    QCOMPARE(CallsOf(link), expected);
    QCOMPARE(quit.count(), 1);
    QVERIFY(app_->dialogView() == nullptr && app_->mainWindow() == nullptr);
  }

  void closeBoxOfTheOnlyWindowEndsTheProgram() {
    StartApp();
    DrawingDialogView* view = OpenFromMenu(*FindDialog("frmW1_10"));
    QSignalSpy quit(app_.get(), &App::quitRequested);
    // Closing through the window's close box asks to quit once and, unlike BACK, shows no main
    // window.
    view->close();
    Settle();
    QCOMPARE(quit.count(), 1);
    QVERIFY(app_->mainWindow() == nullptr);  // the close box does not show the main window
  }

  // Once a dialog's close box has left only the sheet, the sheet's 作図メニュー and a later
  // start of the program both bring the main window back.
  void theMenuOfFiguresComesBackWhenOnlyTheSheetIsLeft() {
    // Declared before app, so the sheet App receives outlives it; App builds each link from the
    // sheet.
    DrawingSheet sheet;
    App app([&sheet] { return sheet.NewLink(); }, &sheet);
    // The sheet's request is connected to ShowMain here by hand; the loop then tries both ways
    // back, the sheet's mainMenu action and ComeForward.
    QObject::connect(&sheet, &DrawingSheet::mainMenuRequested, &app, &App::ShowMain);
    for (const char* way : {"sheet menu", "later start"}) {
      app.ShowMain();
      app.OpenDialog("frmW2_10");
      Settle();
      app.dialogView()->close();
      Settle();
      QVERIFY(app.mainWindow() == nullptr);
      if (std::string(way) == "sheet menu") {
        sheet.findChild<QAction*>("mainMenu")->trigger();
      } else {
        app.ComeForward({});
      }
      Settle();
      QVERIFY2(app.mainWindow() != nullptr && app.mainWindow()->isVisible(), way);
    }
  }

  void previewFollowsTheFields() {
    StartApp();
    DrawingDialogView* view = OpenFromMenu(*FindDialog("frmW2_10"));
    SketchView* sketch = view->sketches().at(0);
    QVERIFY(sketch->drawing() != nullptr);
    const FieldTexts defaults = DefaultFieldTexts(*FindDialog("frmW2_10"));
    // The preview at opening equals a drawing of the defaults with Text4 set to 1, not of the
    // plain defaults, whose Text4 is "0".
    const auto expectedBefore = cad::DrawFigureOnNewDrawing(
        *FindDialog("frmW2_10"), 0,
        [&] {
          FieldTexts f = defaults;
          f.Set("Text4", "1");
          return f;
        }(),
        {}, false);
    QVERIFY(EntitiesOf(*sketch->drawing()) == EntitiesOf(expectedBefore.drawing));
    auto* width = view->findChild<QLineEdit*>("Text1");
    width->selectAll();
    QTest::keyClicks(width, "900");
    FieldTexts typed = defaults;
    typed.Set("Text1", "900");
    typed.Set("Text4", "1");
    const auto expectedAfter = cad::DrawFigureOnNewDrawing(*FindDialog("frmW2_10"), 0, typed, {}, false);
    QVERIFY(EntitiesOf(*sketch->drawing()) == EntitiesOf(expectedAfter.drawing));
    // The typed 900 must have changed the preview, so the equality just before cannot pass on a
    // drawing that never updated.
    QVERIFY(!(EntitiesOf(*sketch->drawing()) == EntitiesOf(expectedBefore.drawing)));
  }

  void drawWithAScriptedBasePointMatchesTheCommandLineAndTheSheet_data() { DialogRows(); }
  void drawWithAScriptedBasePointMatchesTheCommandLineAndTheSheet() {
    DrawingSheet sheet;
    App app([&sheet] { return sheet.NewLink(); }, &sheet);
    app.ShowMain();
    int figures = 0;
    const DialogSpec* descriptor = RowDialog();
    {
      app.OpenDialog(Q(descriptor->form));
      Settle();
      DrawingDialogView* view = app.dialogView();
      for (const ButtonSpec& button : descriptor->buttons) {
        if (button.role != ButtonRole::Draw) continue;
        // Each DRAW button names its figure, and FigureIndex turns that into the index RunDraw and
        // DrawFigureOnNewDrawing take.
        const std::size_t figure = FigureIndex(*descriptor, button.figure);
        // A new drawing per button keeps each comparison to one figure, and callsBefore marks
        // where this DRAW's calls begin in the sheet's log.
        sheet.NewDrawing();
        const std::size_t callsBefore = sheet.calls().size();
        const cad::Point at{1000, 2000};
        // The base point is queued before the click, so the DRAW takes it at once instead of
        // waiting for input on the sheet.
        sheet.QueueBasePoint(at);
        Button(view, button.control)->click();

        // The same field texts run through RunDraw on a recording link give the call sequence the
        // command line would send, which must equal what the sheet received.
        RecordingLink recorded;
        RunDraw(*descriptor, figure, view->model().fields(), recorded);
        const std::vector<LinkCall> received(sheet.calls().begin() + static_cast<long>(callsBefore),
                                             sheet.calls().end());
        QVERIFY2(received == recorded.calls(), descriptor->figures[figure].slug.c_str());
        const auto expected = cad::DrawFigureOnNewDrawing(*descriptor, figure, view->model().fields(), at, true);
        QVERIFY2(EntitiesOf(sheet.drawing()) == EntitiesOf(expected.drawing), descriptor->figures[figure].slug.c_str());
        QVERIFY(!sheet.drawing().entities().empty());
        // After the DRAW the sheet's snaps are back to the standard set, and the dialog takes
        // input again.
        QCOMPARE(sheet.drawing().snaps(), cad::StandardSnaps());
        QVERIFY(view->isEnabled());
        ++figures;
      }
    }
    // Each figure of the dialog must have had a DRAW button, or the count falls short.
    QCOMPARE(figures, static_cast<int>(descriptor->figures.size()));
  }

  void figuresAccumulateOnTheSheetUntilANewDrawing() {
    DrawingSheet sheet;
    App app([&sheet] { return sheet.NewLink(); }, &sheet);
    app.ShowMain();
    app.OpenDialog("frmW2_10");
    Settle();
    sheet.NewDrawing();
    for (int i = 0; i < 2; ++i) {
      // Base points (0,0) and (2000,0); with no NewDrawing between them the sheet keeps both
      // figures, twice the entities of one figure drawn from the defaults.
      sheet.QueueBasePoint({i * 2000.0, 0});
      Button(app.dialogView(), "Command3")->click();
    }
    const std::size_t perFigure =
        cad::DrawFigureOnNewDrawing(*FindDialog("frmW2_10"), 0, DefaultFieldTexts(*FindDialog("frmW2_10")))
            .drawing.entities()
            .size();
    QCOMPARE(sheet.drawing().entities().size(), 2 * perFigure);
  }

  void escapeOnTheSheetCancelsTheDraw() {
    DrawingSheet sheet;
    App app([&sheet] { return sheet.NewLink(); }, &sheet);
    app.OpenDialog("frmW2_10");
    Settle();
    sheet.NewDrawing();
    const std::size_t before = sheet.calls().size();
    Button(app.dialogView(), "Command3")->click();
    // No base point is queued, so the click leaves the sheet waiting and the dialog disabled.
    QVERIFY(sheet.waitingForPoint() && !app.dialogView()->isEnabled());
    // While it waits, the dialog takes no second DRAW.
    app.dialogView()->Press(*ButtonOf(*FindDialog("frmW2_10"), ButtonRole::Draw));
    // The last call is still GetBasePoint, so the second Press sent nothing while the first DRAW
    // waited.
    QCOMPARE(sheet.calls()[sheet.calls().size() - 1].op, LinkOp::GetBasePoint);
    QTest::keyClick(&sheet, Qt::Key_Escape);
    QVERIFY(!sheet.waitingForPoint());
    QVERIFY(sheet.drawing().entities().empty());
    QVERIFY(app.dialogView()->isEnabled());
    // The calls stop at the base point; the sheet is left with snaps restored, in the world system.
    QCOMPARE(sheet.calls()[sheet.calls().size() - 1].op, LinkOp::GetBasePoint);
    QVERIFY(sheet.calls().size() - before >= 3);
    QVERIFY(sheet.drawing().ucs().IsWorld());
    // A click on the drawing then gives the next DRAW its base point.
    Button(app.dialogView(), "Command3")->click();
    QVERIFY(sheet.waitingForPoint());
    QWidget* canvas = sheet.findChild<QWidget*>("canvas");
    // A left click at the canvas centre is taken as the base point and ends the wait.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->rect().center());
    QVERIFY(!sheet.waitingForPoint());
    QVERIFY(!sheet.drawing().entities().empty());
    QVERIFY(app.dialogView()->isEnabled());
  }

  // "F" typed at the base point of a figure with a hinge side flips the side: the dialog's option
  // turns over and the figure waits again, and the point then places it with the other side (one
  // figure, one step). A figure without a hinge side takes "F" as any text that is no point.
  void fAtTheBasePointFlipsTheHingeSide() {
    FigureDialogOnSheet on("swing-door-plan");
    const FigureRef& figure = on.figure;
    const DialogSpec& descriptor = *figure.dialog;
    DrawingSheet& sheet = on.sheet;
    App& app = on.app;
    DrawingDialogView* view = app.dialogView();
    // The side is the first state control of the hinge group; flipping turns "0" into "1" and
    // anything else into "0", as flipped is built below.
    const std::string side = GroupOfRole(descriptor, GroupRole::Hinge)->stateControls.at(0);
    const FieldTexts before = view->model().fields();
    QStringList prompts;
    // Answers one wait: records the prompt shown, types a point and expects the wait to end.
    auto givePoint = [&] {
      QVERIFY(sheet.waitingForPoint());
      prompts << sheet.findChild<QLabel*>("prompt")->text();
      sheet.TypeLine("1000,2000");
      QVERIFY(!sheet.waitingForPoint());
    };
    Button(view, ButtonOf(descriptor, ButtonRole::Draw)->control)->click();
    QVERIFY(sheet.waitingForPoint());
    prompts << sheet.findChild<QLabel*>("prompt")->text();
    // A lowercase f flips as well.
    sheet.TypeLine("f");
    QVERIFY(!view->isEnabled());  // drawing again, waiting for the point
    givePoint();
    QVERIFY(view->isEnabled());
    QCOMPARE(prompts.size(), 2);
    QVERIFY(prompts[0].contains(QStringLiteral("F で吊り元を反転")));
    FieldTexts flipped = before;
    flipped.Set(side, before.Get(side) == "0" ? "1" : "0");
    QCOMPARE(view->model().fields().Get(side), flipped.Get(side));
    // One placement after the flip and the point: the flip started the wait again rather than
    // drawing a figure of its own.
    QCOMPARE(sheet.drawing().placements().size(), std::size_t{1});
    // The expected shapes come from the flipped fields at the typed point, so the drawn figure
    // must carry the other hinge side.
    const cad::FigureDrawing expected =
        cad::DrawFigureOnNewDrawing(descriptor, figure.index, flipped, {1000, 2000}, false);
    std::vector<cad::Shape> drawn, wanted;
    for (const cad::Entity& entity : sheet.drawing().entities()) drawn.push_back(entity.shape);
    for (const cad::Entity& entity : expected.drawing.entities()) wanted.push_back(entity.shape);
    QVERIFY(drawn == wanted);
    // A single Undo empties the drawing, so the flip and the DRAW made one step.
    QVERIFY(sheet.Undo());
    QVERIFY(sheet.drawing().entities().empty());

    // A FIX window has no hinge side: "F" is no point, and the wait goes on.
    app.OpenDialog("frmW2_10");
    Settle();
    Button(app.dialogView(), "Command3")->click();
    prompts << sheet.findChild<QLabel*>("prompt")->text();
    sheet.TypeLine("F");
    givePoint();
    // prompts[2] is the FIX window's prompt, which offers no hinge flip.
    QVERIFY(!prompts[2].contains(QStringLiteral("吊り元")));
    QCOMPARE(sheet.drawing().placements().size(), std::size_t{1});
  }

  // "A" typed at the base point takes the base point and then a point along the wall: the figure
  // is drawn there turned to their direction (the dialog's angle field set to it), one figure.
  void aAtTheBasePointTakesTheAngleFromAPointAlongTheWall() {
    FigureDialogOnSheet on("fix-window-plan");
    const FigureRef& figure = on.figure;
    const DialogSpec& descriptor = *figure.dialog;
    DrawingSheet& sheet = on.sheet;
    App& app = on.app;
    DrawingDialogView* view = app.dialogView();
    QStringList prompts;
    Button(view, ButtonOf(descriptor, ButtonRole::Draw)->control)->click();
    QVERIFY(sheet.waitingForPoint());
    prompts << sheet.findChild<QLabel*>("prompt")->text();
    sheet.TypeLine("A");
    prompts << sheet.findChild<QLabel*>("prompt")->text();
    sheet.TypeLine("1000,2000");
    prompts << sheet.findChild<QLabel*>("prompt")->text();
    sheet.TypeLine("1000,2000");  // the same point again is no direction
    QVERIFY(sheet.waitingForPoint() && !view->isEnabled());
    sheet.TypeLine("1000,5000");
    QVERIFY(!sheet.waitingForPoint());
    QVERIFY(view->isEnabled());
    QCOMPARE(prompts.size(), 3);
    QVERIFY(prompts[0].contains(QStringLiteral("A で基点と壁に沿う点（角度）")));
    QVERIFY(prompts[1].contains(QStringLiteral("次に壁に沿う点で角度")));
    QVERIFY(prompts[2].startsWith(QStringLiteral("壁に沿う点を指示してください")));
    // The repeated point is refused in the history, and the wait goes on with the dialog still
    // disabled.
    QVERIFY(sheet.HistoryLines().join('\n').contains(QStringLiteral("基点と同じ点です")));
    const std::string angle = AngleControl(descriptor);
    // From (1000,2000) to (1000,5000) points straight along the y axis, so the angle field becomes
    // "90" and the placement turns 90 degrees.
    QCOMPARE(view->model().fields().Get(angle), std::string("90"));
    QCOMPARE(sheet.drawing().placements().size(), std::size_t{1});
    QCOMPARE(sheet.drawing().placements()[0].base, (cad::Point{1000, 2000}));
    QCOMPARE(sheet.drawing().placements()[0].rotation, 90.0);
    // The expected drawing is the defaults with only the angle changed, placed at the base point.
    FieldTexts turned = DefaultFieldTexts(descriptor);
    turned.Set(angle, "90");
    const cad::FigureDrawing expected =
        cad::DrawFigureOnNewDrawing(descriptor, figure.index, turned, {1000, 2000}, false);
    std::vector<cad::Shape> drawn, wanted;
    for (const cad::Entity& entity : sheet.drawing().entities()) drawn.push_back(entity.shape);
    for (const cad::Entity& entity : expected.drawing.entities()) wanted.push_back(entity.shape);
    QVERIFY(drawn == wanted);
  }

  // Closing the dialog or the sheet while a DRAW waits for its base point cancels the DRAW as Esc
  // does: nothing drawn, no step; the dialog goes, or takes input again when the sheet went.
  void closingWhileADrawWaitsCancelsIt() {
    // Each case builds its own sheet and App; saveChanges answers Discard, so closing the sheet
    // does not wait on a question.
    for (const bool closeSheet : {false, true}) {
      DrawingSheet sheet;
      sheet.questions().saveChanges = [](const QString&) { return SaveAnswer::Discard; };
      sheet.show();
      App app([&sheet] { return sheet.NewLink(); }, &sheet);
      app.OpenDialog("frmW2_10");
      Settle();
      sheet.NewDrawing();
      // The QPointer shows whether the dialog was deleted: null after closing it, still alive
      // after closing the sheet.
      QPointer<DrawingDialogView> view = app.dialogView();
      Button(view, "Command3")->click();
      QVERIFY(sheet.waitingForPoint() && !view->isEnabled());
      if (closeSheet) {
        QVERIFY(sheet.close());
      } else {
        QVERIFY(view->close());
      }
      Settle();
      QVERIFY(!sheet.waitingForPoint());
      QVERIFY(sheet.drawing().entities().empty());
      // Nothing drawn and nothing to undo: the cancelled DRAW left no step behind.
      QVERIFY(!sheet.history().CanUndo());
      QVERIFY(sheet.HistoryLines().contains(QStringLiteral("*取消* 基点が指示されなかったため、作図を中止しました。")));
      if (closeSheet) {
        QVERIFY(view && view->isEnabled());
      } else {
        QVERIFY(!view);
      }
    }
  }

  void refusedDrawNamesTheFieldAndLeavesTheDialogUsable() {
    const DialogSpec* descriptor = FindDialog("frmW3_10");
    DrawingSheet sheet;
    App app([&sheet] { return sheet.NewLink(); }, &sheet);
    app.OpenDialog("frmW3_10");
    Settle();
    DrawingDialogView* view = app.dialogView();
    QSignalSpy refused(view, &DrawingDialogView::refused);
    auto* width = view->findChild<QLineEdit*>("Text1");
    // The model's field is set along with the edit's text, so the DRAW reads "800mm" whether or
    // not setText reaches the model.
    width->setText("800mm");
    view->model().fields().Set("Text1", "800mm");
    const std::size_t before = sheet.calls().size();
    Button(view, "Command3")->click();
    // The refused signal carries the control's name and a message naming the field's label; the
    // only call sent before the refusal is ActivateCad.
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused.at(0).at(0).toString(), QString("Text1"));
    QVERIFY(refused.at(0).at(1).toString().contains(Q(descriptor->fields[0].label)));
    const std::vector<LinkCall> received(sheet.calls().begin() + static_cast<long>(before), sheet.calls().end());
    QCOMPARE(received, std::vector<LinkCall>{Call(LinkOp::ActivateCad)});
    auto* box = view->findChild<QMessageBox*>("refusal");
    QVERIFY(box != nullptr && box->isVisible());
    QCOMPARE(box->text(), refused.at(0).at(1).toString());
    box->accept();
    Settle();
    // Once the box is accepted, the refused text is selected in its field, ready to be typed over.
    QCOMPARE(width->selectedText(), QString("800mm"));
    QVERIFY(view->isVisible() && view->isEnabled());
  }

  void versionDialogIsSingleAndOkShowsTheMainWindow() {
    StartApp();
    QPointer<MainWindow> main = app_->mainWindow();
    // Triggered twice, yet only one visible AboutDialog may result.
    FindMenuAction(main, "mnuVersion")->trigger();
    FindMenuAction(main, "mnuVersion")->trigger();
    Settle();
    int abouts = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      abouts += qobject_cast<AboutDialog*>(w) != nullptr && w->isVisible();
    QCOMPARE(abouts, 1);
    AboutDialog* about = app_->aboutDialog();
    QCOMPARE(about->windowTitle(), QString("Kobaruのﾊﾞｰｼﾞｮﾝ情報"));
    QCOMPARE(about->size(), QSize(Px(5070), Px(2430)));
    // Each about label's object name paired with the text it must show.
    const std::vector<std::pair<const char*, const char*>> labels = {{"Label1", "Kobaru"},
                                                                     {"Label6", "Kobaru"},
                                                                     {"Label2", "Ver 1.00"},
                                                                     {"lblDescription", "AutoCAD LT95/LT97/LT98用"},
                                                                     {"Label3", "作図補助プログラムです。"},
                                                                     {"Label4", "Kobaru Ver1.0 for AutoCAD LT98"}};
    for (const auto& [name, text] : labels) QCOMPARE(about->findChild<QLabel*>(name)->text(), QString::fromUtf8(text));
    auto* ok = about->findChild<QPushButton*>("cmdOK");
    QCOMPARE(ok->text(), QString("OK"));
    QCOMPARE(ok->toolTip(), QString("Main画面に戻る"));
    QVERIFY(ok->isDefault());

    // With the main window open, OK makes no second one.
    const int links = journal_.links;
    // The link count taken before the click shows OK made no second main window.
    ok->click();
    Settle();
    QVERIFY(app_->aboutDialog() == nullptr);
    QCOMPARE(app_->mainWindow(), main.data());
    QCOMPARE(journal_.links, links);

    // With a drawing dialog open instead, OK (here by Esc) creates a new main window beside it.
    app_->ShowAbout();
    // ShowAbout came first and the dialog then replaced the main window, so the about box is open
    // beside the drawing dialog when Esc acts as its OK.
    OpenFromMenu(*FindDialog("frmW2_10"));
    QVERIFY(app_->mainWindow() == nullptr);
    QTest::keyClick(app_->aboutDialog(), Qt::Key_Escape);
    Settle();
    QVERIFY(app_->mainWindow() != nullptr && app_->dialogView() != nullptr);
    // The new main window's link made only its FindCad.
    QCOMPARE(CallsOf(journal_.links - 1), std::vector<LinkCall>{Call(LinkOp::FindCad)});
  }

  void aProgramThatCannotStartLeavesTheMainWindowUsable() {
    StartApp();
    // StartApp's program starter always returns false, so the calculator entry fails and the main
    // window shows the startFailed box naming calc.exe.
    FindMenuAction(app_->mainWindow(), "mnuCal")->trigger();
    auto* box = app_->mainWindow()->findChild<QMessageBox*>("startFailed");
    QVERIFY(box != nullptr);
    QVERIFY(box->text().contains("calc.exe"));
    box->accept();
    QVERIFY(app_->mainWindow()->isEnabled());
  }

  void sheetLogsWhatItReceivesSavesDxfAndSvgAndStartsAnew() {
    DrawingSheet sheet;
    App app([&sheet] { return sheet.NewLink(); }, &sheet);
    app.OpenDialog("frmW2_10");
    Settle();
    sheet.NewDrawing();
    sheet.QueueBasePoint({0, 0});
    Button(app.dialogView(), "Command3")->click();
    QVERIFY(sheet.isVisible());  // ActivateCad raised it
    // Every text received is in the history, its spaces shown.
    const QStringList history = sheet.HistoryLines();
    // Each space of a sent text shows as ␣; the first line is a plain send, the second a send that
    // waits for completion and ends with a return to the world UCS.
    QVERIFY(history.contains(QString("コマンド送信  「LINE␣@0,0␣@0,-180␣␣」")));
    QVERIFY(history.contains(QString("コマンド送信(完了待ち)  「LINE␣@-300,210␣@0,-420␣␣_UCS␣W␣」")));

    QTemporaryDir dir;
    // Returns an empty string when the file cannot be opened, so a missing file fails the
    // comparisons below.
    const auto read = [](const QString& path) {
      QFile file(path);
      file.open(QIODevice::ReadOnly);
      return file.readAll().toStdString();
    };
    QString error;
    QVERIFY(sheet.SaveDxf(dir.filePath("a.dxf"), DxfVersion::R2018, error));
    QVERIFY(sheet.SaveDxf(dir.filePath("b.dxf"), DxfVersion::R12, error));
    QVERIFY(sheet.SaveSvg(dir.filePath("c.svg"), error));
    // The figure is saved as a block unless loose entities are chosen.
    QCOMPARE(sheet.drawing().placements().size(), std::size_t{1});
    // Each saved file must equal the writers' own text for the same drawing, with blocks on by
    // default.
    QCOMPARE(read(dir.filePath("a.dxf")), DxfText(sheet.drawing(), DxfVersion::R2018, true));
    QCOMPARE(read(dir.filePath("b.dxf")), DxfText(sheet.drawing(), DxfVersion::R12, true));
    QCOMPARE(read(dir.filePath("c.svg")), SvgText(sheet.drawing()));
    // The action turns saving as blocks off, so d.dxf must equal the text of loose entities;
    // SetSaveBlocks(true) then checks the action's state follows the setter.
    sheet.findChild<QAction*>("saveBlocks")->trigger();
    QVERIFY(!sheet.saveBlocks());
    QVERIFY(sheet.SaveDxf(dir.filePath("d.dxf"), DxfVersion::R2018, error));
    QCOMPARE(read(dir.filePath("d.dxf")), DxfText(sheet.drawing(), DxfVersion::R2018, false));
    sheet.SetSaveBlocks(true);
    QVERIFY(sheet.findChild<QAction*>("saveBlocks")->isChecked());
    // A path in a folder that does not exist fails and fills error.
    QVERIFY(!sheet.SaveSvg(dir.filePath("missing/c.svg"), error));
    QVERIFY(!error.isEmpty());

    // A new drawing is empty, has "0" as its current layer, and already has the fitting section
    // layer defined.
    sheet.NewDrawing();
    QVERIFY(sheet.drawing().entities().empty());
    QCOMPARE(sheet.drawing().CurrentLayerName(), std::string("0"));
    QVERIFY(sheet.drawing().FindLayer(CadLayerName(LayerText(LayerKey::LayerFittingSection))) != nullptr);
  }

  // The fitting's tags under the dialog go into the placement, not into the DRAW's texts; a tag
  // refused is named and nothing is drawn.
  void fittingTagsGoIntoThePlacementAndABadOneIsRefused() {
    DrawingSheet sheet;
    App app([&sheet] { return sheet.NewLink(); }, &sheet);
    app.OpenDialog("frmW2_10");
    Settle();
    sheet.NewDrawing();
    DrawingDialogView* view = app.dialogView();
    auto* mark = view->findChild<QLineEdit*>("tagMARK");
    auto* height = view->findChild<QLineEdit*>("tagHEIGHT");
    auto* room = view->findChild<QLineEdit*>("tagROOM");
    QVERIFY(mark != nullptr && height != nullptr && room != nullptr);
    height->setText("abc");
    Button(view, "Command3")->click();
    Settle();
    auto* refusal = view->findChild<QMessageBox*>("tagRefusal");
    QVERIFY(refusal != nullptr);
    QCOMPARE(refusal->text(),
             QString("内法高さ H（--height）: 「abc」は 0 より大きく 100000 以下の数値ではありません"));
    refusal->accept();
    QVERIFY(sheet.drawing().entities().empty());

    mark->setText("AW-1");
    // "1,100" is taken and stored as "1100", so a comma between thousands is read.
    height->setText("1,100");
    room->setText("居間");
    sheet.QueueBasePoint({0, 0});
    Button(view, "Command3")->click();
    Settle();
    QCOMPARE(sheet.drawing().placements().size(), std::size_t{1});
    const auto& attributes = sheet.drawing().placements()[0].attributes;
    // The tags are the last three attributes of the placement, in MARK, HEIGHT, ROOM order; the
    // attributes before them are not checked here.
    const std::vector<cad::PlacementAttribute> tags(attributes.end() - 3, attributes.end());
    const std::vector<cad::PlacementAttribute> expected = {
        {"MARK", "AW-1", std::nullopt}, {"HEIGHT", "1100", std::nullopt}, {"ROOM", "居間", std::nullopt}};
    QCOMPARE(tags, expected);
    // An elevation has its own H field: no height box.
    app.OpenDialog("frmW1_50_2");
    Settle();
    QVERIFY(app.dialogView()->findChild<QLineEdit*>("tagHEIGHT") == nullptr);
    QVERIFY(app.dialogView()->findChild<QLineEdit*>("tagMARK") != nullptr);
  }

  void helpOpensAtTheContentsWithATopicPerFigure() {
    StartApp();
    FindMenuAction(app_->mainWindow(), "mnuHelp")->trigger();
    HelpWindow* help = app_->helpWindow();
    QVERIFY(help != nullptr && help->isVisible());
    QVERIFY(app_->mainWindow() != nullptr && app_->mainWindow()->isVisible());
    QCOMPARE(help->browser()->source().toLocalFile(), Q(HelpPageForContext(kHelpContext)));
    const QString contents = HelpPageHtml(Q(HelpPageForContext(kHelpContext)));
    QVERIFY(!contents.contains("<!--"));
  }

  void everyFigureHasItsHelpTopic_data() { DialogRows(); }
  void everyFigureHasItsHelpTopic() {
    // The contents page must link each figure's topic by its slug followed by .html.
    const QString contents = HelpPageHtml(Q(HelpPageForContext(kHelpContext)));
    const DialogSpec* descriptor = RowDialog();
    {
      for (const FigureSpec& figure : descriptor->figures) {
        QVERIFY2(contents.contains(Q("href=\"" + figure.slug + ".html\"")), figure.slug.c_str());
        // The topic lists its dialog's fields and options as the dialog has them.
        const QString page = HelpPageHtml(Q(HelpFolder() + "/" + figure.slug + ".html"));
        QVERIFY2(!page.isEmpty(), figure.slug.c_str());
        QVERIFY(!page.contains("<!--dialog:"));
        // Tooltips and captions are HTML-escaped before the search, since the page holds them
        // escaped.
        for (const FieldSpec& field : descriptor->fields) QVERIFY(page.contains(Q(field.tooltip).toHtmlEscaped()));
        for (const OptionGroupSpec& group : descriptor->groups) {
          for (const OptionSpec& option : group.options) QVERIFY(page.contains(Q(option.caption).toHtmlEscaped()));
        }
      }
    }
  }

  void secondCopyMessage() {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The single shot runs once RefuseSecondCopy's modal box is up: it reads the box's title, text
    // and icon, then clicks Ok so that RefuseSecondCopy returns.
    QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->objectName() == "singleCopy") {
          title = box->windowTitle();
          text = box->text();
          icon = box->icon();
          box->button(QMessageBox::Ok)->click();
        }
      }
    });
    RefuseSecondCopy();
    QCOMPARE(title, QString("Kobaru"));
    QCOMPARE(text, QString("このアプリケーションを複数起動することはできません。"));
    QCOMPARE(icon, QMessageBox::Warning);
  }

  // The lock lies in a folder of the user's own: without a runtime folder, the configuration
  // folder, not the temporary folder other users share.
  void theSingleCopyLockIsNeverInASharedFolder() {
#ifdef _WIN32
    QSKIP("the runtime and configuration folders are named by XDG variables on POSIX systems only");
#endif
    QTemporaryDir home;
    // Both variables are saved to be restored at the end; isNull tells an unset variable from one
    // set to an empty value.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR"), config = qgetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    const QString folder = SingleCopyGuard::LockFolder();
    QVERIFY(folder.startsWith(home.path()));
    QVERIFY(QDir(folder).exists());
    {
      SingleCopyGuard guard(QStringLiteral("kobaru-lock-test"));
      QVERIFY(guard.first());
      QVERIFY(QFile::exists(QDir(folder).filePath(QStringLiteral("kobaru-lock-test.lock"))));
      QVERIFY(!QFile::exists(QDir(QDir::tempPath()).filePath(QStringLiteral("kobaru-lock-test.lock"))));
    }
    if (runtime.isNull())
      qunsetenv("XDG_RUNTIME_DIR");
    else
      qputenv("XDG_RUNTIME_DIR", runtime);
    if (config.isNull())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", config);
  }

  void aSecondCopyIsRefusedAndTheFirstIsUntouched() {
    const QByteArray program = qgetenv("KOBARU_GUI_BIN");
    if (program.isEmpty()) QSKIP("KOBARU_GUI_BIN not set");
    // The process id makes the key unique to this run, so another run's lock is not met.
    const QString key = QString("kobaru-test-%1").arg(QCoreApplication::applicationPid());
    SingleCopyGuard first(key);
    QVERIFY(first.first());
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KOBARU_INSTANCE", key);
    // The second copy runs offscreen and gets the same key through KOBARU_INSTANCE, so it meets
    // the lock of first.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    second.setProcessEnvironment(env);
    second.start(QString::fromLocal8Bit(program), {});
    QVERIFY(second.waitForStarted());
    const QByteArray message = QString("このアプリケーションを複数起動することはできません。").toUtf8();
    QByteArray err;
    // Reads the second copy's error output for up to 100 waits of 100 ms, about ten seconds,
    // stopping as soon as the message appears; the process is then killed either way.
    for (int i = 0; i < 100 && !err.contains(message); ++i) {
      second.waitForReadyRead(100);
      err += second.readAllStandardError();
    }
    second.kill();
    second.waitForFinished();
    QVERIFY2(err.contains(message), err.constData());
    // The first copy still holds its place: a third start is refused too.
    SingleCopyGuard third(key);
    QVERIFY(!third.first());
    // Once the first gives its place up (only its sheet is left), a new copy may start.
    first.Release();
    SingleCopyGuard fourth(key);
    QVERIFY(fourth.first());
  }
};

QTEST_MAIN(GuiTest)
#include "gui_test.moc"
