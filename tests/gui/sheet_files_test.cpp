// The sheet's files: the save prompt's three answers before new, open and close; open → save of
// every figure's DXF byte for byte (R2018 and R12); bad files refused or read with a list of
// what was left out, never changing the file or the drawing on the sheet; the recovery file
// after a simulated crash; the title's name and modified mark; the extension added.
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "cad/linetype_scale.h"
#include "export/dxf_reader.h"
#include "export/dxf_writer.h"
#include "export/figure_blocks.h"
#include "export/figure_drawing.h"
#include "gui/sheet_recovery.h"
#include "gui/sheet_recovery_writer.h"
#include "sheet_fixture.h"

using namespace kobaru;
using namespace kobaru::gui;

Q_DECLARE_METATYPE(kobaru::gui::SaveAnswer)
Q_DECLARE_METATYPE(kobaru::DxfVersion)

namespace {

bool Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray Bytes(const std::string& text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

class SheetFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { gui::InstallFonts(); }

  void savePromptBeforeTheDrawingIsPutAway_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<SaveAnswer>("answer");
    for (const char* action : {"new", "open", "close"}) {
      QTest::addRow("%s, 保存", action) << action << SaveAnswer::Save;
      QTest::addRow("%s, 保存しない", action) << action << SaveAnswer::Discard;
      QTest::addRow("%s, キャンセル", action) << action << SaveAnswer::Cancel;
    }
  }
  void savePromptBeforeTheDrawingIsPutAway() {
    QFETCH(QString, action);
    QFETCH(SaveAnswer, answer);
    QTemporaryDir dir;
    test::AnsweredSheet s;
    s.sheet.show();
    // Another drawing to open.
    test::AnsweredSheet other;
    other.sheet.TypeLine("CIRCLE 0,0 500");
    QString error;
    QVERIFY(other.sheet.SaveDxf(dir.filePath("other.dxf"), DxfVersion::R2018, error));
    s.openPath = dir.filePath("other.dxf");
    s.savePath = dir.filePath("plan");  // the extension is added

    s.Draw("fix-window-plan");
    QVERIFY(s.sheet.modified());
    QVERIFY(s.sheet.isWindowModified());
    QCOMPARE(s.sheet.windowTitle(), QString("無題[*] - 図面シート - Kobaru"));
    const auto drawn = test::EntitiesOf(s.sheet.drawing());
    const QByteArray asDxf = Bytes(DxfText(s.sheet.drawing(), DxfVersion::R2018, true));
    s.answer = answer;
    if (action == "new") s.sheet.NewWithQuestion();
    if (action == "open") s.sheet.OpenWithQuestion();
    if (action == "close") s.sheet.close();
    QCOMPARE(s.asked, 1);

    const bool putAway = answer != SaveAnswer::Cancel;
    QCOMPARE(QFileInfo::exists(dir.filePath("plan.dxf")), answer == SaveAnswer::Save);
    if (answer == SaveAnswer::Save) {
      // What was saved is the drawing as it stood.
      QCOMPARE(test::ReadAll(dir.filePath("plan.dxf")), asDxf);
    }
    if (action == "close") {
      QCOMPARE(s.sheet.isVisible(), !putAway);
    } else if (putAway) {
      QCOMPARE(test::EntitiesOf(s.sheet.drawing()).size(), action == "open" ? std::size_t{1} : std::size_t{0});
      QVERIFY(!s.sheet.modified());
    }
    if (!putAway) {
      QVERIFY(test::EntitiesOf(s.sheet.drawing()) == drawn);
      QVERIFY(s.sheet.modified());
    }
    // No question without unsaved changes.
    s.sheet.NewDrawing();
    s.sheet.NewWithQuestion();
    QCOMPARE(s.asked, 1);
  }

  void openThenSaveGivesTheSameBytes_data() {
    QTest::addColumn<QString>("slug");
    QTest::addColumn<DxfVersion>("version");
    QTest::addColumn<bool>("blocks");
    for (const DialogSpec* dialog : DialogRegistry()) {
      for (const FigureSpec& figure : dialog->figures) {
        if (figure.generate == nullptr) continue;
        for (const bool blocks : {true, false}) {
          const char* form = blocks ? "blocks" : "loose";
          QTest::addRow("%s R2018 %s", figure.slug.c_str(), form)
              << QString::fromStdString(figure.slug) << DxfVersion::R2018 << blocks;
          QTest::addRow("%s R12 %s", figure.slug.c_str(), form)
              << QString::fromStdString(figure.slug) << DxfVersion::R12 << blocks;
        }
      }
    }
  }
  void openThenSaveGivesTheSameBytes() {
    QFETCH(QString, slug);
    QFETCH(DxfVersion, version);
    QFETCH(bool, blocks);
    QTemporaryDir dir;
    test::AnsweredSheet drawn;
    drawn.sheet.SetSaveBlocks(blocks);
    drawn.Draw(slug.toStdString(), cad::Point{1234.5, -678.25});
    drawn.sheet.TypeLine("TEXT 0,0 100 0 ^漢字 ^ caret");
    QString error;
    QVERIFY(drawn.sheet.SaveDxf(dir.filePath("a.dxf"), version, error));
    QCOMPARE(test::ReadAll(dir.filePath("a.dxf")).contains("\nINSERT\n"), blocks);

    test::AnsweredSheet opened;
    opened.sheet.SetSaveBlocks(blocks);
    opened.sheet.TypeLine("LINE 0,0 1,1 ");  // replaced by the file
    QVERIFY(opened.sheet.OpenFile(dir.filePath("a.dxf")));
    QVERIFY(opened.told.isEmpty());
    QVERIFY(!opened.sheet.modified());
    // From a block, the figure is whole again: one placement of its entities (loose entities
    // keep only their linetype scale, as placements of no figure).
    std::vector<std::string> figures;
    for (const cad::Placement& placement : opened.sheet.drawing().placements()) {
      if (!placement.block.empty()) figures.push_back(placement.block);
    }
    // The figure's block comes back under the name it was written with (its readable name and
    // its content's hash).
    const cad::Drawing& original = drawn.sheet.drawing();
    const BlockNameRules rules = version == DxfVersion::R12 ? BlockNameRules::R12 : BlockNameRules::Modern;
    const std::string written =
        PlanFigureBlocks(original, cad::EntityLinetypeScales(original), rules).blocks.at(0).name;
    QCOMPARE(figures, blocks ? std::vector<std::string>{written} : std::vector<std::string>{});
    QCOMPARE(QFileInfo(opened.sheet.filePath()).fileName(), QString("a.dxf"));
    QCOMPARE(opened.sheet.windowTitle(), QString("a.dxf[*] - 図面シート - Kobaru"));
    QVERIFY(test::EntitiesOf(opened.sheet.drawing()) == test::EntitiesOf(drawn.sheet.drawing()));
    // The sheet's current layer is the file's, with figures as blocks or loose.
    QCOMPARE(opened.sheet.drawing().CurrentLayerName(), drawn.sheet.drawing().CurrentLayerName());
    // Saved again, in the version it was opened in: the same file.
    const QByteArray first = test::ReadAll(dir.filePath("a.dxf"));
    opened.savePath = dir.filePath("b.dxf");
    QVERIFY(opened.sheet.Save());
    QCOMPARE(test::ReadAll(dir.filePath("a.dxf")), first);
    QVERIFY(opened.sheet.SaveDxf(dir.filePath("b.dxf"), version, error));
    QCOMPARE(test::ReadAll(dir.filePath("b.dxf")), test::ReadAll(dir.filePath("a.dxf")));
  }

  void badFilesChangeNothing_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("told");  // a part of the message
    const QByteArray good = Bytes([] {
      cad::Drawing d;
      d.Add(cad::Line{{0, 0}, {100, 0}});
      return DxfText(d, DxfVersion::R2018);
    }());
    QTest::newRow("not DXF") << QByteArray("PK\x03\x04 a zip file") << false << "DXF ファイルではないか";
    QTest::newRow("empty") << QByteArray() << false << "DXF ファイルではありません";
    QTest::newRow("cut short") << good.left(good.indexOf("ENTITIES") + 40) << false << "途中で切れています";
    QTest::newRow("a number that is not one")
        << QByteArray(good).replace(" 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n100", " 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\nabc")
        << false << "数値「abc」を読めません";
    // A figure saved as a block, its block section cut short or its block's end lost.
    const QByteArray blocks = Bytes([] {
      const auto figure = FindFigure("fix-window-plan");
      return DxfText(
          cad::DrawFigureOnNewDrawing(*figure->dialog, figure->index, DefaultFieldTexts(*figure->dialog)).drawing,
          DxfVersion::R12, true);
    }());
    const qsizetype end = blocks.indexOf("  0\nENDBLK\n", blocks.lastIndexOf("  0\nBLOCK\n"));
    // The block's name (in Shift-JIS in the file): the figure's readable name and its content's hash.
    const QString block = "FIX窓_W600_D180_" + QString::fromLatin1(blocks.mid(blocks.indexOf("_W600_D180_") + 11, 8));
    QTest::newRow("block cut short") << blocks.left(end) << false
                                     << "からのブロック「" + block + "」が ENDBLK で終わらないまま）";
    QTest::newRow("block without its end")
        << QByteArray(blocks).remove(end, 12) << false
        << "行目からのブロック「" + block + "」が ENDBLK で終わらないまま、セクションが終わっています。";
    // Entities the sheet shows only, in a release it does not write: opened, and the box says so.
    QTest::newRow("entities the sheet only shows, of another release")
        << QByteArray(good)
               .replace("AC1032", "AC1027")
               .replace("  0\nENDSEC\n  0\nSECTION\n  2\nOBJECTS",
                        "  0\nLWPOLYLINE\n  8\n0\n 90\n2\n  0\nHATCH\n  8\n0\n  0\nLWPOLYLINE\n  8\n0\n"
                        "  0\nENDSEC\n  0\nSECTION\n  2\nOBJECTS")
        << true << "LWPOLYLINE 2 個";
  }
  void badFilesChangeNothing() {
    QFETCH(QByteArray, content);
    QFETCH(bool, opens);
    QFETCH(QString, told);
    QTemporaryDir dir;
    const QString path = dir.filePath("bad.dxf");
    QVERIFY(Write(path, content));
    test::AnsweredSheet s;
    s.Draw("swing-door-plan");
    const auto before = test::EntitiesOf(s.sheet.drawing());
    QCOMPARE(s.sheet.OpenFile(path), opens);
    QCOMPARE(s.told.size(), 1);
    QVERIFY2(s.told.first().contains(told), qPrintable(s.told.first()));
    QVERIFY(s.told.first().contains("bad.dxf"));
    QCOMPARE(test::ReadAll(path), content);  // the file on disk is never changed
    if (!opens) {
      QVERIFY(test::EntitiesOf(s.sheet.drawing()) == before);
      QVERIFY(s.sheet.modified());
    } else {
      QCOMPARE(s.sheet.drawing().entities().size(), std::size_t{1});
    }
  }

  // A file with entities the sheet does not hold, in a release it does not write, is never written
  // over: Save asks for a new name (no name given: nothing is written), and the file on disk keeps
  // them.
  void aFileReadInPartIsNeverSavedOverItself() {
    QTemporaryDir dir;
    const QString path = dir.filePath("plan.dxf");
    const QByteArray content = Bytes([] {
                                 cad::Drawing drawing;
                                 drawing.Add(cad::Line{{0, 0}, {100, 0}});
                                 return DxfText(drawing, DxfVersion::R2018);
                               }())
                                   .replace("AC1032", "AC1027")
                                   .replace("  0\nENDSEC\n  0\nSECTION\n  2\nOBJECTS",
                                            "  0\nLWPOLYLINE\n  8\n0\n 90\n2\n  0\nENDSEC\n  0\nSECTION\n  2\nOBJECTS");
    QVERIFY(content.contains("LWPOLYLINE") && content.contains("AC1027"));
    QVERIFY(Write(path, content));
    test::AnsweredSheet s;
    QVERIFY(s.sheet.OpenFile(path));
    QVERIFY(s.told.first().contains("上書き保存では別の名前を尋ねます"));
    s.Draw("swing-door-plan");
    QVERIFY(!s.sheet.Save());  // asked for a name; none given
    QCOMPARE(test::ReadAll(path), content);
    s.savePath = dir.filePath("plan-2.dxf");
    QVERIFY(s.sheet.Save());
    QCOMPARE(test::ReadAll(path), content);
    QCOMPARE(s.sheet.filePath(), s.savePath);
    // Saved whole under its new name, the drawing saves there again without asking.
    s.savePath.clear();
    s.Draw("swing-door-plan", cad::Point{3000, 0});
    QVERIFY(s.sheet.Save());
  }

  // A FIFO (once waited on for good), a link to /dev/zero (once read until memory ran out) or a
  // folder given as the drawing: refused at once, saying what it is; the drawing stays.
  void openingWhatIsNotARegularFileIsRefusedAtOnce() {
    QTemporaryDir dir;
    std::vector<std::pair<QString, QString>> cases = {{dir.path(), "フォルダです。"}};
#ifndef _WIN32
    const QString fifo = dir.filePath("fifo.dxf"), zero = dir.filePath("zero.dxf");
    QCOMPARE(mkfifo(fifo.toUtf8().constData(), 0600), 0);
    QVERIFY(QFile::link("/dev/zero", zero));
    cases.emplace_back(fifo, "通常のファイルではありません");
    cases.emplace_back(zero, "通常のファイルではありません");
#endif
    for (const auto& [path, says] : cases) {
      test::AnsweredSheet s;
      s.Draw("swing-door-plan");
      const auto before = test::EntitiesOf(s.sheet.drawing());
      QVERIFY(!s.sheet.OpenFile(path));
      QCOMPARE(s.told.size(), 1);
      QVERIFY2(s.told.first().contains(says), qPrintable(s.told.first()));
      QVERIFY(test::EntitiesOf(s.sheet.drawing()) == before);
    }
  }

  void recoveryAfterASimulatedCrash() {
    QTemporaryDir dir;
    const QString recovery = RecoveryFile(dir.path()).path();
    cad::Drawing lost;
    {
      // The program dies without closing its sheet: no question, no clean-up. The recovery file
      // is written off the sheet's thread, so it is waited for here.
      auto s = std::make_unique<test::AnsweredSheet>();
      s->sheet.SetRecoveryFile(std::make_unique<RecoveryFile>(dir.path()), 100);
      s->Draw("fix-window-plan", cad::Point{0, 0});
      QTRY_VERIFY(QFileInfo::exists(recovery));
      s->Draw("swing-door-plan", cad::Point{3000, 0});
      s->sheet.TypeLine("U");
      s->sheet.TypeLine("CIRCLE 0,0 300");
      lost = s->sheet.drawing();
      QTRY_VERIFY(s->sheet.recoveryWriter()->UpToDate());
    }
    QVERIFY(QFileInfo::exists(recovery));
    const QByteArray kept = test::ReadAll(recovery);
    test::AnsweredSheet next;
    next.sheet.SetRecoveryFile(std::make_unique<RecoveryFile>(dir.path()), 100);
    QVERIFY(next.sheet.RestoreRecovery(recovery));
    QVERIFY(test::EntitiesOf(next.sheet.drawing()) == test::EntitiesOf(lost));
    QVERIFY(next.sheet.modified());
    QVERIFY(next.sheet.filePath().isEmpty());
    // Restoring keeps the recovery file as it was (it was once removed first and written again
    // after, and a program killed in between lost it), and writes nothing until a change.
    QCOMPARE(test::ReadAll(recovery), kept);
    QCOMPARE(next.sheet.recoveryWriter()->writesStarted(), 0);
    // Saved, the drawing needs no recovery any more.
    QString error;
    QVERIFY(next.sheet.SaveDxf(dir.filePath("saved.dxf"), DxfVersion::R2018, error));
    QVERIFY(!QFileInfo::exists(recovery));
    next.sheet.TypeLine("LINE 0,0 10,10 ");
    QTRY_VERIFY(QFileInfo::exists(recovery));
    // Put away on purpose, it goes too.
    next.answer = SaveAnswer::Discard;
    next.sheet.show();
    next.sheet.close();
    QVERIFY(!QFileInfo::exists(recovery));
  }

  // The recovery file is written off the sheet's thread, not more often than once an interval: a
  // change after a quiet interval at once, the changes within one together at its end (a large
  // drawing was written whole on every change, on the sheet's thread, freezing it seconds each).
  void recoveryIsWrittenAtMostOnceAnInterval() {
    QTemporaryDir dir;
    const QString recovery = RecoveryFile(dir.path()).path();
    test::AnsweredSheet s;
    s.sheet.SetRecoveryFile(std::make_unique<RecoveryFile>(dir.path()), 60'000);
    s.sheet.TypeLine("LINE 0,0 10,0 ");
    for (int i = 1; i <= 5; ++i) s.sheet.TypeLine(QStringLiteral("CIRCLE 0,0 %1").arg(i * 100));
    QCOMPARE(s.sheet.recoveryWriter()->writesStarted(), 1);
    QTRY_VERIFY(QFileInfo::exists(recovery));
    QVERIFY(!s.sheet.recoveryWriter()->UpToDate());  // the circles wait for the interval's end
    // Saved meanwhile: nothing more is written, and the file is gone.
    QString error;
    QVERIFY(s.sheet.SaveDxf(dir.filePath("saved.dxf"), DxfVersion::R2018, error));
    QVERIFY(s.sheet.recoveryWriter()->UpToDate());
    QVERIFY(!QFileInfo::exists(recovery));

    test::AnsweredSheet quick;
    quick.sheet.SetRecoveryFile(std::make_unique<RecoveryFile>(dir.path()), 200);
    quick.sheet.TypeLine("LINE 0,0 10,0 ");
    for (int i = 1; i <= 5; ++i) quick.sheet.TypeLine(QStringLiteral("CIRCLE 0,0 %1").arg(i * 100));
    QTRY_VERIFY(quick.sheet.recoveryWriter()->UpToDate());
    QCOMPARE(quick.sheet.recoveryWriter()->writesStarted(), 2);
    const DxfReadResult written = ReadDxf(test::ReadAll(recovery).toStdString());
    QVERIFY(written.drawing.has_value());
    QVERIFY(test::EntitiesOf(*written.drawing) == test::EntitiesOf(quick.sheet.drawing()));
  }

  // R12 is Shift-JIS: a text it cannot carry exactly is refused with the text and the character,
  // nothing is written and the drawing stays unsaved.
  void anR12SaveRefusesATextShiftJisCannotCarry() {
    QTemporaryDir dir;
    test::AnsweredSheet s;
    s.sheet.TypeLine("TEXT 0,0 100 0 価格 ¥100");
    s.savePath = dir.filePath("plan");
    QVERIFY(!s.sheet.SaveAsDxf(DxfVersion::R12));
    QCOMPARE(s.told.size(), 1);
    QCOMPARE(
        s.told.first(),
        QString("「%1」を保存できませんでした。\n\n理由: 文字列「価格 ¥100」の “¥” (U+00A5) は Shift-JIS（R12 の DXF、"
                "Shift-JIS のスクリプト）で正しく書けません。\n\nその文字を書き換えるか、R2018 の DXF "
                "で保存してください。\n"
                "何も書き込んでいません。元のファイルは変更されていません。")
            .arg(QDir::toNativeSeparators(dir.filePath("plan.dxf"))));
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    QVERIFY(s.sheet.modified());
    QVERIFY(s.sheet.SaveAsDxf(DxfVersion::R2018));
    QVERIFY(!s.sheet.modified());
  }

  void aFailedSaveSaysWhyInJapanese() {
    QTemporaryDir dir;
    test::AnsweredSheet s;
    s.Draw("fix-window-plan");
    s.savePath = dir.filePath("missing/plan");
    QVERIFY(!s.sheet.SaveAsDxf(DxfVersion::R2018));
    QCOMPARE(s.told.size(), 1);
    QVERIFY2(
        s.told.first().contains(
            QString("保存先のフォルダ「%1」がありません。").arg(QDir::toNativeSeparators(dir.filePath("missing")))),
        qPrintable(s.told.first()));
    QVERIFY(s.told.first().contains("plan.dxf"));
    QVERIFY(s.sheet.modified());
    QVERIFY(s.sheet.filePath().isEmpty());
  }
};

QTEST_MAIN(SheetFilesTest)
#include "sheet_files_test.moc"
