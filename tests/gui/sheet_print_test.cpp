// Printing and PDF: a fitting schedule of two frames gives two pages, each the whole of one frame
// at its paper and scale; dashes as long on paper as the DXF shows them at the print scale; a PDF
// that cannot be written names the file and why; a window picked by dragging.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "gui/drawing_painter.h"
#include "gui/fonts.h"
#include "gui/print_window_picker.h"
#include "gui/sheet_print.h"
#include "schedule/sample_list.h"
#include "schedule/schedule.h"

using namespace kobaru;
using namespace kobaru::gui;

namespace {

cad::Drawing SampleSchedule() {
  schedule::ScheduleOptions options;
  options.paper = schedule::Paper::A3;
  options.scale = 50;
  options.project = "小春邸";
  options.date = "2024.06.01";
  const schedule::ScheduleResult result = schedule::MakeSchedule(test::ReadBytes(test::SampleListPath()), options);
  return result.drawing.value_or(cad::Drawing{});
}

// A page painted on white at `dotsPerMm` pixels to a millimetre.
QImage PageImage(const cad::Drawing& drawing, const PrintPage& page, double dotsPerMm) {
  const PaperMm paper = page.paperMm();
  QImage image(static_cast<int>(std::lround(paper.width * dotsPerMm)),
               static_cast<int>(std::lround(paper.height * dotsPerMm)), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintPrintPage(painter, dotsPerMm, drawing, page, false);
  painter.end();
  return image;
}

bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// The lengths of the dark runs along a row of pixels.
std::vector<int> DarkRuns(const QImage& image, int y) {
  std::vector<int> runs;
  int run = 0;
  for (int x = 0; x < image.width(); ++x) {
    if (Dark(image, x, y)) {
      ++run;
    } else if (run > 0) {
      runs.push_back(run);
      run = 0;
    }
  }
  if (run > 0) runs.push_back(run);
  return runs;
}

// Whether a vertical line runs through column x for most of the rows between two heights.
bool VerticalLineAt(const QImage& image, int x, int fromY, int toY) {
  int dark = 0;
  for (int y = fromY; y < toY; ++y) dark += Dark(image, x, y) || Dark(image, x + 1, y) || Dark(image, x - 1, y) ? 1 : 0;
  return dark > (toY - fromY) * 9 / 10;
}

}  // namespace

class SheetPrintTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { gui::InstallFonts(); }

  // The sample list's schedule at 1/50 on A3 takes two frames side by side: the PDF has two A3
  // landscape pages, and each page shows one frame whole, its border 10 mm inside the paper's
  // edges (a page that split the drawing in two would show a border on one side only).
  void scheduleFramesPrintOneToAPage() {
    const cad::Drawing drawing = SampleSchedule();
    QVERIFY(!drawing.entities().empty());
    const PrintSettings settings = DefaultPrintSettings(drawing);
    QVERIFY(settings.request.range == PrintRange::Frames);
    const std::vector<PrintPage> pages = PlanPages(drawing, settings.request);
    QCOMPARE(pages.size(), std::size_t{2});

    QTemporaryDir folder;
    const QString path = folder.filePath("建具表.pdf");
    QString error;
    QVERIFY2(ExportPdf(drawing, settings, path, error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QVERIFY(pdf.startsWith("%PDF-"));
    const QString text = QString::fromLatin1(pdf);
    QCOMPARE(text.count(QRegularExpression("/Type\\s*/Page(?!s)")), 2);
    QRegularExpressionMatchIterator boxes =
        QRegularExpression("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]").globalMatch(text);
    int boxCount = 0;
    while (boxes.hasNext()) {
      const QRegularExpressionMatch box = boxes.next();
      // A3 landscape, 420 × 297 mm, in points.
      QVERIFY2(std::abs(box.captured(1).toDouble() - 420 / 25.4 * 72) < 1, qPrintable(box.captured(0)));
      QVERIFY2(std::abs(box.captured(2).toDouble() - 297 / 25.4 * 72) < 1, qPrintable(box.captured(0)));
      ++boxCount;
    }
    QCOMPARE(boxCount, 2);

    const double dotsPerMm = 4;
    const QString shots = qEnvironmentVariable("KOBARU_PRINT_SHOTS");
    if (!shots.isEmpty()) QFile::copy(path, QDir(shots).filePath("schedule_a3_1-50.pdf"));
    for (std::size_t i = 0; i < pages.size(); ++i) {
      const QImage image = PageImage(drawing, pages[i], dotsPerMm);
      QCOMPARE(image.size(), QSize(1680, 1188));
      if (!shots.isEmpty()) image.save(QDir(shots).filePath(QStringLiteral("schedule_a3_1-50_page%1.png").arg(i + 1)));
      const int top = 20 * 4, bottom = 277 * 4;
      QVERIFY2(VerticalLineAt(image, 10 * 4, top, bottom),
               qPrintable(QStringLiteral("page %1: left border").arg(i + 1)));
      QVERIFY2(VerticalLineAt(image, 410 * 4, top, bottom),
               qPrintable(QStringLiteral("page %1: right border").arg(i + 1)));
      QVERIFY2(!VerticalLineAt(image, 6 * 4, top, bottom), qPrintable(QStringLiteral("page %1: left edge").arg(i + 1)));
      QVERIFY2(!VerticalLineAt(image, 414 * 4, top, bottom),
               qPrintable(QStringLiteral("page %1: right edge").arg(i + 1)));
    }
  }

  // Frames of two papers side by side: each page of the PDF has its own frame's sheet.
  void framesOfTwoPapersGiveTwoPageSizes() {
    cad::Drawing drawing;
    const auto rectangle = [&drawing](double left, double bottom, double right, double top) {
      drawing.Add(cad::Line{{left, bottom}, {right, bottom}});
      drawing.Add(cad::Line{{right, bottom}, {right, top}});
      drawing.Add(cad::Line{{right, top}, {left, top}});
      drawing.Add(cad::Line{{left, top}, {left, bottom}});
    };
    rectangle(0, 0, 400 * 100.0, 277 * 100.0);            // A3 landscape at 1/100
    rectangle(50000, 0, 50000 + 190 * 20.0, 277 * 20.0);  // A4 portrait at 1/20
    const PrintSettings settings{{PrintRange::Frames, PrintPaper::A3, true, 100, {}}, true};
    QTemporaryDir folder;
    const QString path = folder.filePath("枠.pdf");
    QString error;
    QVERIFY2(ExportPdf(drawing, settings, path, error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    QStringList sizes;
    QRegularExpressionMatchIterator boxes =
        QRegularExpression("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]").globalMatch(text);
    while (boxes.hasNext()) {
      const QRegularExpressionMatch box = boxes.next();
      sizes << QStringLiteral("%1x%2")
                   .arg(std::lround(box.captured(1).toDouble() * 25.4 / 72))
                   .arg(std::lround(box.captured(2).toDouble() * 25.4 / 72));
    }
    QCOMPARE(sizes, QStringList({"420x297", "210x297"}));
  }

  // A dashed line (DASHED: 12.7 dash, 6.35 gap) drawn by a figure at a drawing scale carries the
  // linetype scale scale/10, which the DXF writes; on paper its dashes are the pattern times that
  // scale divided by the print scale.
  void dashesFollowTheLinetypeScale_data() {
    QTest::addColumn<double>("figureScale");  // 0: drawn outside a figure
    QTest::addColumn<int>("printScale");
    QTest::addColumn<double>("dashMm");
    QTest::newRow("1/100 figure at 1/100") << 100.0 << 100 << 1.27;
    QTest::newRow("1/50 figure at 1/50") << 50.0 << 50 << 1.27;
    QTest::newRow("1/100 figure at 1/50") << 100.0 << 50 << 2.54;
    QTest::newRow("1/100 figure at 1/200") << 100.0 << 200 << 0.635;
    QTest::newRow("loose line at 1/1") << 0.0 << 1 << 12.7;
    QTest::newRow("loose line at 1/5") << 0.0 << 5 << 2.54;
  }
  void dashesFollowTheLinetypeScale() {
    QFETCH(double, figureScale);
    QFETCH(int, printScale);
    QFETCH(double, dashMm);
    cad::Drawing drawing;
    drawing.AddLinetype({"DASHED", "__ __", {12.7, -6.35}});
    const std::size_t layer = drawing.LayerIndex("破線");
    drawing.layer(layer).linetype = "DASHED";
    drawing.SetCurrentLayer(layer);
    const double length = 200.0 * printScale;  // 200 mm on paper
    drawing.Add(cad::Line{{0, 0}, {length, 0}});
    if (figureScale > 0) drawing.AddPlacement("破線", {0, 0}, 0, 0, figureScale);
    PrintRequest request{
        PrintRange::Window, PrintPaper::A4, true, printScale, {0, -5.0 * printScale, length, 5.0 * printScale}};
    const std::vector<PrintPage> pages = PlanPages(drawing, request);
    QCOMPARE(pages.size(), std::size_t{1});
    const double dotsPerMm = 10;
    const QImage image = PageImage(drawing, pages[0], dotsPerMm);
    std::vector<int> runs = DarkRuns(image, image.height() / 2);
    QVERIFY2(runs.size() >= 3, qPrintable(QStringLiteral("%1 dashes").arg(runs.size())));
    // The whole dashes (the last one may be cut by the line's end).
    runs.pop_back();
    const auto [shortest, longest] = std::minmax_element(runs.begin(), runs.end());
    const double expected = dashMm * dotsPerMm;
    QVERIFY2(std::abs(*shortest - expected) <= 1.5 && std::abs(*longest - expected) <= 1.5,
             qPrintable(QStringLiteral("dashes %1 to %2 px, expected %3").arg(*shortest).arg(*longest).arg(expected)));
    const double period = (12.7 + 6.35) * dashMm / 12.7;
    QVERIFY2(std::abs(static_cast<double>(runs.size() + 1) - 200 / period) <= 2,
             qPrintable(QStringLiteral("%1 dashes").arg(runs.size() + 1)));
  }

  // Layers turned off or frozen are not printed; the others are, dashed at their own scale.
  void hiddenLayersAreNotPrinted() {
    cad::Drawing drawing;
    drawing.AddLinetype({"DASHED", "__ __", {12.7, -6.35}});
    for (const char* name : {"見える", "消した", "凍結"}) {
      const std::size_t layer = drawing.LayerIndex(name);
      drawing.layer(layer).linetype = "DASHED";
      drawing.SetCurrentLayer(layer);
      const double y = drawing.entities().size() * 1000.0;
      drawing.Add(cad::Line{{0, y}, {20000, y}});
    }
    drawing.AddPlacement("", {0, 0}, 0, 0, 100);
    drawing.layer(drawing.LayerIndex("消した")).off = true;
    drawing.layer(drawing.LayerIndex("凍結")).frozen = true;
    const std::vector<PrintPage> pages =
        PlanPages(drawing, {PrintRange::Window, PrintPaper::A4, true, 100, {0, -1000, 20000, 3000}});
    QCOMPARE(pages.size(), std::size_t{1});
    const QImage image = PageImage(drawing, pages[0], 10);
    // The lines lie 10 mm apart on paper, the window's centre (y = 1000) at the page's.
    const int middle = image.height() / 2;
    QCOMPARE(DarkRuns(image, middle + 100).size(), std::size_t{105});  // 200 mm of 1.905 mm periods
    QVERIFY(DarkRuns(image, middle).empty());
    QVERIFY(DarkRuns(image, middle - 100).empty());
  }

  void failuresNameTheFileAndWhy() {
    QTemporaryDir folder;
    cad::Drawing drawing;
    drawing.Add(cad::Line{{0, 0}, {1000, 0}});
    PrintSettings settings;
    QString error;
    const QString missing = folder.filePath("ない/図面.pdf");
    QVERIFY(!ExportPdf(drawing, settings, missing, error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(missing)) && error.contains(QStringLiteral("保存先のフォルダ")),
             qPrintable(error));

    const QString empty = folder.filePath("空.pdf");
    QVERIFY(!ExportPdf(cad::Drawing{}, settings, empty, error));
    QVERIFY2(
        error.contains(QDir::toNativeSeparators(empty)) && error.contains(QStringLiteral("印刷するものがありません")),
        qPrintable(error));
    QVERIFY(!QFile::exists(empty));

    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(missing);
    QVERIFY(!PaintPages(printer, PlanPages(drawing, settings.request), drawing, true, error));
    QVERIFY2(error.contains(QStringLiteral("印刷を始められませんでした")), qPrintable(error));
  }

  // The dialog starts with a schedule's frames one to a page; their paper and scale are the
  // frames' own, so those controls are off.
  void dialogPrintsFramesByDefault() {
    const cad::Drawing drawing = SampleSchedule();
    PrintDialog dialog(drawing, QStringLiteral("建具表"));
    QVERIFY(dialog.findChild<QRadioButton*>("rangeFrames")->isChecked());
    QVERIFY(!dialog.findChild<QWidget*>("scale")->isEnabled());
    QVERIFY(!dialog.findChild<QWidget*>("rangeWindow")->isEnabled());  // no window picked yet
    QCOMPARE(dialog.pages().size(), std::size_t{2});
    if (const QString shots = qEnvironmentVariable("KOBARU_PRINT_SHOTS"); !shots.isEmpty()) {
      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      QTest::qWait(200);
      dialog.grab().save(shots + "/print_dialog_frames.png");
    }
    dialog.findChild<QRadioButton*>("rangeExtents")->setChecked(true);
    QVERIFY(dialog.findChild<QWidget*>("scale")->isEnabled());
    QCOMPARE(dialog.pages().size(), std::size_t{1});
  }

  // A drag on the picker's view from one corner to the other gives the world window under it.
  void aDragPicksTheWindow() {
    cad::Drawing drawing;
    drawing.Add(cad::Line{{0, 0}, {10000, 5000}});
    PrintWindowPicker picker(drawing, std::nullopt);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QWidget* view = picker.findChild<QWidget*>("windowPickView");
    QVERIFY(!picker.findChild<QPushButton*>("ok")->isEnabled());
    const QTransform toView = FitTransform(QRectF(0, 0, 10000, 5000), QRectF(view->rect()), 16);
    const QPoint from = toView.map(QPointF(2000, 4000)).toPoint();
    const QPoint to = toView.map(QPointF(6000, 1000)).toPoint();
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    QTest::mouseMove(view, to);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    QVERIFY(picker.window().has_value());
    const double pixel = 1 / std::sqrt(std::abs(toView.determinant()));
    const WorldRect w = *picker.window();
    QVERIFY2(std::abs(w.left - 2000) <= pixel && std::abs(w.right - 6000) <= pixel &&
                 std::abs(w.bottom - 1000) <= pixel && std::abs(w.top - 4000) <= pixel,
             qPrintable(QStringLiteral("%1,%2 - %3,%4").arg(w.left).arg(w.bottom).arg(w.right).arg(w.top)));
    QVERIFY(picker.findChild<QPushButton*>("ok")->isEnabled());
  }
};

QTEST_MAIN(SheetPrintTest)
#include "sheet_print_test.moc"
