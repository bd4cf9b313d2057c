// The drawing sheet saves its drawing as a CAD script (.scr), from its File menu, whole or not
// at all.
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include "export/scr_writer.h"
#include "export/scratch_folder.h"
#include "gui/drawing_sheet.h"

namespace kobaru {

class SheetScriptTest : public QObject {
  Q_OBJECT

 private slots:
  void fileMenuOffersTheScriptBesideDxfAndSvg() {
    gui::DrawingSheet sheet;
    QStringList names;
    // Only the first menu of the menu bar is read; actions without an object name, such as
    // separators, are left out, so the comparison covers the named commands in their menu order.
    for (QAction* action : sheet.menuBar()->actions().first()->menu()->actions()) {
      if (!action->objectName().isEmpty()) names << action->objectName() + " " + action->text();
    }
    // Each entry pairs an object name with its menu text, mnemonic included, so a renamed, missing
    // or reordered action fails here.
    QCOMPARE(names, QStringList({"newDrawing 新規図面(&N)", "openDrawing 開く(&O)...", "save 上書き保存(&S)",
                                 "saveDxf2018 DXF 保存 R2018(&D)...", "saveDxf12 DXF 保存 R12(&R)...",
                                 "saveBlocks 図形をブロックとして保存(&B)", "saveSvg SVG 保存(&G)...",
                                 "saveScr スクリプト保存(&T)...", "print 印刷(&P)...",
                                 "exportPdf PDF に書き出す(&E)...", "closeSheet 閉じる(&C)"}));
  }

  void savesTheDrawingAsAScriptWholeOrNotAtAll() {
    gui::DrawingSheet sheet;
    sheet.NewDrawing();
    const std::size_t layer = sheet.drawing().LayerIndex("建具／断面線");
    // The line goes on the layer that LayerIndex gives for that name, and the text on layer index
    // 0.
    sheet.drawing().Add({layer, cad::Line{{0, 0}, {0, -180}}});
    sheet.drawing().Add({0, cad::Text{{5, 5}, {5, 5}, 150, 0, cad::TextAlign::Middle, "X01"}});

    QTemporaryDir dir;
    const auto read = [](const QString& path) { return test::ScratchFolder::Read(path.toStdString()); };
    QString error;
    // Both encodings are saved from the same drawing, and each file must hold exactly the bytes
    // ScrText gives for its encoding.
    QVERIFY(sheet.SaveScr(dir.filePath("a.scr"), ScrEncoding::Utf8, error));
    QVERIFY(sheet.SaveScr(dir.filePath("b.scr"), ScrEncoding::ShiftJis, error));
    QCOMPARE(read(dir.filePath("a.scr")), ScrText(sheet.drawing(), ScrEncoding::Utf8));
    QCOMPARE(read(dir.filePath("b.scr")), ScrText(sheet.drawing(), ScrEncoding::ShiftJis));
    // A path into a folder that does not exist must fail with a message, and the listing below
    // checks that no third file was left.
    QVERIFY(!sheet.SaveScr(dir.filePath("missing/c.scr"), ScrEncoding::Utf8, error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"a.scr", "b.scr"}));

    // The File menu's script is the command line's default: UTF-16 LE with its byte order mark.
    sheet.questions().savePath = [&](const QString&, const QString&, const QString&) { return dir.filePath("menu"); };
    // The path question answers "menu" with no extension, yet the file is read back as menu.scr,
    // so the menu's save appends the extension.
    sheet.findChild<QAction*>("saveScr")->trigger();
    const std::string menu = read(dir.filePath("menu.scr"));
    QCOMPARE(menu, ScrText(sheet.drawing(), ScrEncoding::Utf16, ScrDialect::AutoCad));
    // FF FE is the UTF-16 little-endian byte order mark.
    QCOMPARE(menu.substr(0, 2), std::string("\xFF\xFE"));
  }

  // A text Shift-JIS cannot carry: the Shift-JIS script is refused with the text and the
  // character named, and nothing is written.
  void aShiftJisScriptRefusesATextItCannotCarry() {
    gui::DrawingSheet sheet;
    sheet.NewDrawing();
    sheet.drawing().Add({0, cad::Text{{5, 5}, {5, 5}, 150, 0, cad::TextAlign::Left, "価格 ¥100"}});
    QTemporaryDir dir;
    QString error;
    // The refusal message must name the text, the character with its code point, and the file.
    QVERIFY(!sheet.SaveScr(dir.filePath("a.scr"), ScrEncoding::ShiftJis, error));
    QVERIFY2(error.contains("文字列「価格 ¥100」の “¥” (U+00A5) は Shift-JIS"), qPrintable(error));
    QVERIFY(error.contains("a.scr"));
    // The save is refused before anything is written, so the folder stays empty.
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
  }
};

}  // namespace kobaru

// The test class lives inside kobaru, so QTEST_MAIN needs the qualified name.
QTEST_MAIN(kobaru::SheetScriptTest)
#include "sheet_script_test.moc"
