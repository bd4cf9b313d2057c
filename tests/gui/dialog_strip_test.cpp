// What the drawing dialogs add to the dialogs of old, on the offscreen platform: every control at
// its descriptor's place, the values kept across BACK and restarts when chosen, the presets shared
// with the command line, the stair's verdicts, the warnings of fields that do not read wholly as
// numbers, the sketches' dimension marks and the help topic on F1.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <memory>

#include "dialogs/dialog_places.h"
#include "dialogs/main_window_model.h"
#include "dialogs/preset_book.h"
#include "figures/registry.h"
#include "gui/app.h"
#include "gui/drawing_dialog_view.h"
#include "gui/fonts.h"
#include "gui/help_window.h"
#include "gui/main_window.h"
#include "gui/preset_box.h"
#include "gui/sketch_view.h"
#include "gui/verdict_panel.h"
#include "gui/wrapped_text.h"
#include "link/recording_link.h"

using namespace kobaru;
using namespace kobaru::gui;

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QRect PxRect(const TwipRect& r) { return {Px(r.left), Px(r.top), Px(r.width), Px(r.height)}; }

void Settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Types a text over a field's text, as the user does.
void TypeOver(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  if (text.isEmpty()) {
    QTest::keyClick(edit, Qt::Key_Delete);
  } else {
    QTest::keyClicks(edit, text);
  }
}

std::vector<LinkCall> DrawCalls(const DialogSpec& dialog, const FieldTexts& fields) {
  RecordingLink link;
  RunDraw(dialog, 0, fields, link);
  return link.calls();
}

}  // namespace

class DialogStripTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir config_;
  std::unique_ptr<App> app_;

  // A program start: the main window with links that only record.
  void Start() {
    app_ = std::make_unique<App>([] { return std::make_unique<RecordingLink>(); }, nullptr);
    app_->setProgramStarter([](const ProgramStart&) { return false; });
    app_->ShowMain();
    Settle();
  }
  // The program ends and starts again.
  void Restart() {
    app_.reset();
    Settle();
    Start();
  }
  DrawingDialogView* Open(const char* form) {
    app_->OpenDialog(form);
    Settle();
    return app_->dialogView();
  }
  void Back(DrawingDialogView* view) {
    for (const ButtonSpec& button : view->model().descriptor().buttons) {
      if (button.role == ButtonRole::Back) view->findChild<QPushButton*>(Q(button.control))->click();
    }
    Settle();
  }
  QAction* MenuAction(const char* control) {
    for (QAction* action : app_->mainWindow()->findChildren<QAction*>()) {
      if (action->objectName() == control && action->menu() == nullptr) return action;
    }
    return nullptr;
  }
  QString PresetsFile() const { return Q(PresetFilePath()); }

  static void DialogRows() {
    QTest::addColumn<QString>("form");
    for (const DialogSpec* descriptor : DialogRegistry())
      QTest::newRow(descriptor->form.c_str()) << Q(descriptor->form);
  }

 private slots:
  void initTestCase() {
    InstallFonts();
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
  }
  void init() { QDir(config_.path() + "/kobaru").removeRecursively(); }
  void cleanup() {
    app_.reset();
    Settle();
  }

  void everyControlStandsWhereItsDescriptorPlacesIt_data() { DialogRows(); }
  void everyControlStandsWhereItsDescriptorPlacesIt() {
    QFETCH(QString, form);
    const DialogSpec& descriptor = *FindDialog(form.toStdString());
    Start();
    DrawingDialogView* view = Open(descriptor.form.c_str());
    QCOMPARE(view->client()->size(), QSize(Px(descriptor.client.width), Px(descriptor.client.height)));
    QCOMPARE(view->client()->pos(), QPoint(0, 0));
    // Kobaru's additions stand in a strip below the client area, as wide as it.
    QWidget* strip = view->findChild<QWidget*>("strip");
    QCOMPARE(strip->geometry().top(), view->client()->height());
    QCOMPARE(strip->width(), view->client()->width());
    QCOMPARE(view->minimumSize(), view->maximumSize());
    for (const ControlPlace& place : ControlPlaces(descriptor)) {
      const QString name = Q(place.name);
      QWidget* widget =
          place.kind == ControlPlace::Kind::Group ? view->findChild<QGroupBox*>(name) : view->findChild<QWidget*>(name);
      QVERIFY2(widget != nullptr && widget->parentWidget() != nullptr, qPrintable(name));
      QCOMPARE(widget->mapTo(view->client(), QPoint(0, 0)), PxRect(place.at).topLeft());
      // A label may be wider than its estimate; everything else is exactly as placed.
      if (place.kind != ControlPlace::Kind::Label) QCOMPARE(widget->size(), PxRect(place.at).size());
    }
  }

  void theMenuEntryIsCheckableAndOffAtFirst() {
    Start();
    QAction* remember = MenuAction("mnuRemember");
    QVERIFY(remember != nullptr);
    QCOMPARE(remember->text(), QString("前回の値で開く"));
    QVERIFY(remember->isCheckable());
    QVERIFY(!remember->isChecked());
  }

  void valuesSurviveBackAndARestartOnlyWhenChosen() {
    Start();
    // Off: every opening starts from the defaults.
    DrawingDialogView* view = Open("frmW6_10");
    TypeOver(view->findChild<QLineEdit*>("Text1"), "900");
    view->findChild<QRadioButton*>("Option1(1)")->click();
    Back(view);
    view = Open("frmW6_10");
    QCOMPARE(view->findChild<QLineEdit*>("Text1")->text(), QString("800"));
    QVERIFY(view->findChild<QRadioButton*>("Option1(0)")->isChecked());
    Back(view);

    // On: BACK and a restart keep what was typed and chosen.
    MenuAction("mnuRemember")->trigger();
    view = Open("frmW6_10");
    TypeOver(view->findChild<QLineEdit*>("Text1"), "900");
    view->findChild<QRadioButton*>("Option1(1)")->click();
    Back(view);
    view = Open("frmW6_10");
    QCOMPARE(view->findChild<QLineEdit*>("Text1")->text(), QString("900"));
    QVERIFY(view->findChild<QRadioButton*>("Option1(1)")->isChecked());
    QCOMPARE(view->model().fields().Get("Text4"), std::string("1"));
    TypeOver(view->findChild<QLineEdit*>("Text2"), "150");
    Restart();
    QVERIFY(MenuAction("mnuRemember")->isChecked());
    view = Open("frmW6_10");
    QCOMPARE(view->model().fields().Get("Text1"), std::string("900"));
    QCOMPARE(view->model().fields().Get("Text2"), std::string("150"));
    QVERIFY(view->findChild<QRadioButton*>("Option1(1)")->isChecked());
    // "既定値" gives the defaults back; another dialog keeps its own values.
    view->presets()->Choose("既定値");
    QCOMPARE(view->findChild<QLineEdit*>("Text1")->text(), QString("800"));
    QVERIFY(view->findChild<QRadioButton*>("Option1(0)")->isChecked());
    Back(view);
    QCOMPARE(Open("frmW7_10")->model().fields().Get("Text1"), std::string("1200"));
    Back(app_->dialogView());

    // Off again: the defaults, whatever was kept.
    MenuAction("mnuRemember")->trigger();
    Restart();
    QVERIFY(!MenuAction("mnuRemember")->isChecked());
    QCOMPARE(Open("frmW6_10")->model().fields().Get("Text1"), std::string("800"));
  }

  void theStairsUseIsKeptWithItsValues() {
    Start();
    MenuAction("mnuRemember")->trigger();
    DrawingDialogView* view = Open("frmStar");
    view->verdicts()->setChoice(2);
    Back(view);
    view = Open("frmStar");
    QCOMPARE(view->verdicts()->choice(), std::size_t{2});
  }

  void presetsAreSavedChosenAndDeletedInTheSharedFile() {
    Start();
    DrawingDialogView* view = Open("frmW2_10");
    QCOMPARE(view->presets()->list()->count(), 1);
    QCOMPARE(view->presets()->list()->itemText(0), QString("既定値"));
    TypeOver(view->findChild<QLineEdit*>("Text1"), "1800");
    view->findChild<QRadioButton*>("Option1(1)")->click();
    QVERIFY(view->presets()->SaveAs("事務所標準"));
    QVERIFY(!view->presets()->SaveAs(" 前に空白"));
    QCOMPARE(view->presets()->problem(), QString("登録名の前後に空白は置けません。"));

    // The file holds the dialog's texts as they stood, as the command line writes them.
    PresetFileError error;
    auto book = LoadPresets(PresetFilePath(), error);
    QVERIFY(book.has_value());
    const Preset* saved = book->Find("frmW2_10", "事務所標準");
    QVERIFY(saved != nullptr);
    QCOMPARE(saved->texts.All(), view->model().fields().All());

    // A preset the command line saved meanwhile stays, and shows at the next opening.
    book->Put({"frmW2_10", "狭い",
               [] {
                 FieldTexts texts;
                 texts.Set("Text1", "300");
                 return texts;
               }(),
               0});
    QVERIFY(SavePresets(PresetFilePath(), *book, error));
    Back(view);
    view = Open("frmW2_10");
    QCOMPARE(view->presets()->list()->count(), 3);
    QCOMPARE(view->model().fields().Get("Text1"), std::string("600"));

    // Choosing one takes its texts and options; its DRAW is the DRAW of the same texts typed.
    view->presets()->Choose("事務所標準");
    QCOMPARE(view->findChild<QLineEdit*>("Text1")->text(), QString("1800"));
    QVERIFY(view->findChild<QRadioButton*>("Option1(1)")->isChecked());
    FieldTexts typed = DefaultFieldTexts(*FindDialog("frmW2_10"));
    typed.Set("Text1", "1800");
    typed.Set("Text4", "1");
    QCOMPARE(DrawCalls(*FindDialog("frmW2_10"), view->model().fields()), DrawCalls(*FindDialog("frmW2_10"), typed));
    view->presets()->Choose("狭い");
    QCOMPARE(view->model().fields().Get("Text1"), std::string("300"));
    QCOMPARE(view->model().fields().Get("Text4"), std::string("0"));  // a preset starts from the defaults

    // The button asks first: No keeps the preset, Yes deletes it.
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
      QString asked;
      QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        asked = box->text();
        box->button(answer)->click();
      });
      view->findChild<QPushButton*>("presetDelete")->click();
      QCOMPARE(asked, QStringLiteral("登録「狭い」を削除しますか？"));
      QCOMPARE(LoadPresets(PresetFilePath(), error)->Find("frmW2_10", "狭い") != nullptr, answer == QMessageBox::No);
    }
    book = LoadPresets(PresetFilePath(), error);
    QVERIFY(book->Find("frmW2_10", "狭い") == nullptr && book->Find("frmW2_10", "事務所標準") != nullptr);
    QCOMPARE(view->presets()->list()->count(), 2);
  }

  void aDamagedPresetsFileIsNamedAndNeverWrittenOver() {
    QDir().mkpath(config_.path() + "/kobaru");
    const QByteArray damaged = "[frmW2_10] A\nText1=900\n壊れた行\n";
    {
      QFile file(PresetsFile());
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(damaged);
    }
    Start();
    DrawingDialogView* view = Open("frmW2_10");
    QVERIFY(view->presets()->problem().contains(PresetsFile() + ":3:"));
    QVERIFY(!view->presets()->SaveAs("B"));
    QVERIFY(view->presets()->problem().contains("保存しません"));
    QCOMPARE(FileBytes(PresetsFile()), damaged);
    QVERIFY(view->isEnabled());
  }

  void theStairsVerdictsFollowItsFieldsAndItsUse() {
    Start();
    DrawingDialogView* view = Open("frmStar");
    auto* riser = view->findChild<QLineEdit*>("Text1");
    auto line = [view](const char* rule) { return view->findChild<QLabel*>(QString("verdict:") + rule); };
    QCOMPARE(view->verdicts()->choices()->currentText(), QString("住宅（専用の階段）"));
    QCOMPARE(line("riser")->property("status").toString(), QString("ok"));
    TypeOver(riser, "231");
    QCOMPARE(line("riser")->property("status").toString(), QString("ng"));
    QVERIFY(line("riser")->text().contains("第23条") && line("riser")->text().contains("230 mm") &&
            line("riser")->text().contains("231"));
    QVERIFY(line("riser")->styleSheet().contains("#ff5050"));
    QCOMPARE(line("2R+T")->property("status").toString(), QString("advice"));
    TypeOver(riser, "230");
    QCOMPARE(line("riser")->property("status").toString(), QString("ok"));
    // An elementary school's stair allows 160.
    view->verdicts()->setChoice(1);
    QCOMPARE(line("riser")->property("status").toString(), QString("ng"));
    QVERIFY(line("riser")->text().contains("160 mm"));
    // The calculator's results show whole in the verdicts, and no rule stops a DRAW.
    TypeOver(view->findChild<QLineEdit*>("Text6"), "1000");
    TypeOver(view->findChild<QLineEdit*>("Text3"), "7");
    view->findChild<QPushButton*>("Command7")->click();
    QVERIFY(line("riser")->text().contains("142.857142857143"));
    QCOMPARE(view->findChild<QLineEdit*>("Text1")->cursorPosition(), 0);
    QVERIFY(view->model().Draw().drawn);
  }

  // Verdicts and warnings that wrap onto more lines make the strip exactly as much higher as
  // their text needs: each line as high as its text in the font it is painted in, the dialog no
  // higher than its client area and the strip, and back to its first height when they unwrap.
  void theStripTakesTheHeightItsTextNeeds() {
    Start();
    DrawingDialogView* view = Open("frmStar");
    QWidget* strip = view->findChild<QWidget*>("strip");
    const int first = view->height();
    const auto fitted = [&] {
      Settle();
      QTest::qWait(20);  // the layouts' requests, the dialog's fixed size after them
      Settle();
      for (QLabel* label : strip->findChildren<QLabel*>()) {
        if (!label->isVisible() || !label->wordWrap()) continue;
        const int needed = WrappedTextHeight(*label, label->width());
        if (label->height() != needed) {
          qWarning() << label->objectName() << label->height() << "high, its text needs" << needed;
          return false;
        }
      }
      if (view->height() != view->client()->height() + strip->sizeHint().height() ||
          strip->height() != strip->sizeHint().height()) {
        qWarning() << "dialog" << view->height() << "client" << view->client()->height() << "strip" << strip->height()
                   << strip->sizeHint().height();
        return false;
      }
      return true;
    };
    QVERIFY(fitted());
    // A violated limit (in bold, naming the article) and two unreadable fields.
    TypeOver(view->findChild<QLineEdit*>("Text1"), "231");
    TypeOver(view->findChild<QLineEdit*>("Text2"), "250mm");
    TypeOver(view->findChild<QLineEdit*>("Text7"), "abc");
    QCOMPARE(view->warnings().size(), 2);
    QVERIFY(fitted());
    QVERIFY(view->height() > first);
    TypeOver(view->findChild<QLineEdit*>("Text1"), "180");
    TypeOver(view->findChild<QLineEdit*>("Text2"), "250");
    TypeOver(view->findChild<QLineEdit*>("Text7"), "900");
    QVERIFY(fitted());
    QCOMPARE(view->height(), first);
  }

  void aFieldNotReadWhollyIsMarkedAndDrawStillReadsIt() {
    Start();
    DrawingDialogView* view = Open("frmW2_10");
    auto* width = view->findChild<QLineEdit*>("Text1");
    QVERIFY(view->warnings().isEmpty());
    TypeOver(width, "abc");
    QCOMPARE(view->warnings(), QStringList{"⚠ 「Ｗ：有効幅」の「abc」は数値として読めないため 0 と読みます。"});
    QVERIFY(width->toolTip().startsWith("建具の有効寸法を記入する\n"));
    QVERIFY(width->toolTip().contains("0 と読みます"));
    QVERIFY(width->styleSheet().contains("#ffc878"));
    FieldTexts zero = view->model().fields();
    zero.Set("Text1", "0");
    QCOMPARE(DrawCalls(*FindDialog("frmW2_10"), view->model().fields()), DrawCalls(*FindDialog("frmW2_10"), zero));
    TypeOver(width, "800mm");
    QCOMPARE(view->warnings(), QStringList{"⚠ 「Ｗ：有効幅」の「800mm」は 800 と読みます（後ろの文字は読みません）。"});
    TypeOver(width, "800");
    QVERIFY(view->warnings().isEmpty());
    QCOMPARE(width->toolTip(), QString("建具の有効寸法を記入する"));
    // The symbols' texts are inserted as typed: nothing to warn of.
    Back(view);
    view = Open("frmK1");
    TypeOver(view->findChild<QLineEdit*>("Text1"), "X-A");
    QVERIFY(view->warnings().isEmpty());
  }

  // A number too large to draw or label (near the largest double, or hundreds of digits) is
  // marked in its field like any unreadable number; the sketch never fails on it.
  void aNumberTooLargeIsMarkedNotACrash() {
    Start();
    DrawingDialogView* view = Open("frmW2_10");
    auto* width = view->findChild<QLineEdit*>("Text1");
    for (const QString& typed : {QString("1.8e308"), QString(400, '9'), QString("1e300")}) {
      TypeOver(width, typed);
      QCOMPARE(view->warnings(), QStringList{"⚠ 「Ｗ：有効幅」の値が大きすぎます（絶対値 1000000000000 mm まで）。"});
      QVERIFY(width->styleSheet().contains("#ffc878"));
    }
    TypeOver(width, "800");
    QVERIFY(view->warnings().isEmpty());
    QCOMPARE(view->sketches().at(0)->marks().at(0).label, QString("W=800"));
  }

  void sketchesLabelTheInputsWithTheirValues_data() { DialogRows(); }
  void sketchesLabelTheInputsWithTheirValues() {
    QFETCH(QString, form);
    const DialogSpec& descriptor = *FindDialog(form.toStdString());
    Start();
    DrawingDialogView* view = Open(descriptor.form.c_str());
    const FieldTexts defaults = DefaultFieldTexts(descriptor);
    for (std::size_t f = 0; f < descriptor.figures.size(); ++f) {
      const auto& marks = view->sketches().at(f)->marks();
      QCOMPARE(marks.size(), descriptor.figures[f].sketch.marks.size());
      for (std::size_t m = 0; m < marks.size(); ++m) {
        const std::string& control = descriptor.figures[f].sketch.marks[m].control;
        std::string symbol;
        for (const FieldSpec& field : descriptor.fields) symbol = field.control == control ? field.symbol : symbol;
        QCOMPARE(marks[m].label, Q(symbol + "=" + defaults.Get(control)));
      }
    }
  }

  void marksFollowTheTypedValuesNotTheAngleAndShowTheirLimits() {
    Start();
    DrawingDialogView* view = Open("frmW2_10");
    SketchView* sketch = view->sketches().at(0);
    TypeOver(view->findChild<QLineEdit*>("Text1"), "1234.56");
    TypeOver(view->findChild<QLineEdit*>("Text2"), "185");
    const cad::Drawing upright = *sketch->drawing();
    TypeOver(view->findChild<QLineEdit*>("Text3"), "30");
    QCOMPARE(sketch->marks().at(0).label, QString("W=1234.6"));
    QCOMPARE(sketch->marks().at(1).label, QString("D=185"));
    QCOMPARE(sketch->marks().at(0).to - sketch->marks().at(0).from, 1234.56);
    QCOMPARE(sketch->drawing()->entities().size(), upright.entities().size());
    QVERIFY(sketch->drawing()->entities().front().shape == upright.entities().front().shape);  // shown unturned
    TypeOver(view->findChild<QLineEdit*>("Text1"), "3600");
    QCOMPARE(sketch->marks().at(0).label, QString("W=3600"));
    QVERIFY(sketch->marks().at(0).broken);
    QCOMPARE(sketch->marks().at(0).to, 1800.0);
    Back(view);
    // A 1/50 window detail is drawn at most 600 wide; its depth mark follows the wall finish.
    view = Open("frmW1_50");
    sketch = view->sketches().at(0);
    QVERIFY(sketch->marks().at(0).broken);
    QCOMPARE(sketch->marks().at(1).from, -60.0);
    view->findChild<QRadioButton*>("Option1(1)")->click();
    QCOMPARE(sketch->marks().at(1).from, -105.0);
    QCOMPARE(sketch->marks().at(1).to, -175.0);
  }

  void f1OpensTheDialogsOwnHelpTopic() {
    Start();
    DrawingDialogView* view = Open("frmW6_10");
    view->findChild<QLineEdit*>("Text1")->setFocus();
    QTest::keyClick(view->findChild<QLineEdit*>("Text1"), Qt::Key_F1);
    QVERIFY(app_->helpWindow() != nullptr && app_->helpWindow()->isVisible());
    QCOMPARE(app_->helpWindow()->browser()->source().toLocalFile(), Q(HelpPageForFigure("swing-door-plan")));
    Back(view);
    view = Open("frmK1");
    view->findChild<QLineEdit*>("Text3")->setFocus();
    QTest::keyClick(view->findChild<QLineEdit*>("Text3"), Qt::Key_F1);
    QCOMPARE(app_->helpWindow()->browser()->source().toLocalFile(), Q(HelpPageForFigure("fitting-mark")));
  }
};

QTEST_MAIN(DialogStripTest)
#include "dialog_strip_test.moc"
