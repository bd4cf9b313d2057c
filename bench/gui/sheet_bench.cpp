// The drawing sheet on the large drawing of the DXF benchmark (140,000 entities): the time of one
// frame fitted to the window and zoomed to a 5 m window (goals 50 ms and 5 ms), painted whole
// and after a pan, and the time to open its DXF file (goal 0.5 s). Run on the offscreen
// platform unless a display is set.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdlib>

#include "export/dxf_writer.h"
#include "gui/drawing_sheet.h"
#include "gui/fonts.h"
#include "gui/sheet_canvas.h"
#include "gui/sheet_scene.h"
#include "large_drawing.h"

using namespace kobaru;
using namespace kobaru::gui;

namespace {

constexpr QSize kWindow(1280, 800);

// The sheet's window grown until its canvas, laid out beside the history and the prompt, is the
// size of a large window: a canvas merely resized would be laid out again to the sheet's size
// before it paints.
void SizeCanvas(DrawingSheet& sheet) {
  sheet.setAttribute(Qt::WA_DontShowOnScreen);
  sheet.show();
  for (int tries = 0; tries < 4 && sheet.canvas()->size() != kWindow; ++tries) {
    sheet.resize(sheet.size() + kWindow - sheet.canvas()->size());
    QCoreApplication::processEvents();
  }
  if (sheet.canvas()->size() != kWindow) std::abort();
}

// A sheet holding the large drawing, its canvas the size of a large window.
DrawingSheet& LargeSheet() {
  static DrawingSheet* sheet = [] {
    auto* s = new DrawingSheet;
    s->drawing() = bench::LargeDrawing();
    SizeCanvas(*s);
    s->canvas()->DrawingChanged();
    s->canvas()->Fit();
    return s;
  }();
  return *sheet;
}

// A view of the drawing: fitted, or a 5 m wide window in the thick of it, where lines, arcs
// and texts crowd (about 36,000 entities in view).
void Fitted(SheetCanvas& canvas) { canvas.Fit(); }
void Zoomed5m(SheetCanvas& canvas) { canvas.ShowWorld(QRectF(5000, 1000, 5000, 5000 * 800.0 / 1280)); }

void Label(benchmark::State& state, DrawingSheet& sheet) {
  state.SetLabel(std::to_string(sheet.drawing().entities().size()) + " entities, " + std::to_string(kWindow.width()) +
                 "x" + std::to_string(kWindow.height()));
}

// Frames after the view was moved, each the other way from the last: `move` moves it one way
// (forwards) or back.
void MovedFrame(benchmark::State& state, void (*view)(SheetCanvas&), void (*move)(SheetCanvas&, bool forwards)) {
  DrawingSheet& sheet = LargeSheet();
  SheetCanvas& canvas = *sheet.canvas();
  view(canvas);
  QImage image(kWindow, QImage::Format_ARGB32_Premultiplied);
  canvas.render(&image);  // the index built and the view painted once, before the frames
  bool forwards = true;
  for (auto _ : state) {
    move(canvas, forwards);
    forwards = !forwards;
    canvas.render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
  Label(state, sheet);
}

// A zoom by a thousandth about the middle: the whole drawing painted for the new view.
void ZoomBit(SheetCanvas& canvas, bool in) {
  canvas.Zoom(in ? 1.001 : 1 / 1.001, QPointF(kWindow.width() / 2.0, kWindow.height() / 2.0));
}
void ViewFrame(benchmark::State& state, void (*view)(SheetCanvas&)) { MovedFrame(state, view, ZoomBit); }

// A pan by a pixel: the kept picture moved, and what the pan uncovered painted.
void PanPixel(SheetCanvas& canvas, bool right) { canvas.Pan(QPointF(right ? 1 : -1, 0)); }
void PanFrame(benchmark::State& state, void (*view)(SheetCanvas&)) { MovedFrame(state, view, PanPixel); }

// A frame while the pointer moves, a DRAW waiting for its base point: the kept picture of the
// drawing, the snap search under the pointer, the marker, the cross hair and the figure's ghost.
void PointerFrame(benchmark::State& state, void (*view)(SheetCanvas&)) {
  DrawingSheet& sheet = LargeSheet();
  SheetCanvas& canvas = *sheet.canvas();
  view(canvas);
  cad::Drawing ghost;
  ghost.Add(cad::Line{{0, 0}, {1800, 0}});
  ghost.Add(cad::Line{{0, 0}, {0, -180}});
  canvas.SetGhost(ghost);
  canvas.SetMode(SheetCanvas::Mode::Point);
  QImage image(kWindow, QImage::Format_ARGB32_Premultiplied);
  canvas.render(&image);
  int x = 300;
  for (auto _ : state) {
    x = x == 300 ? 301 : 300;
    QMouseEvent move(QEvent::MouseMove, QPointF(x, 400), QPointF(x, 400), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &move);
    canvas.render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
  canvas.SetMode(SheetCanvas::Mode::Idle);
  canvas.SetGhost(std::nullopt);
  Label(state, sheet);
}

void BM_SheetFrameFitted(benchmark::State& state) { ViewFrame(state, Fitted); }
void BM_SheetFrameZoomed5m(benchmark::State& state) { ViewFrame(state, Zoomed5m); }
void BM_SheetPointerFrameFitted(benchmark::State& state) { PointerFrame(state, Fitted); }
void BM_SheetPointerFrameZoomed5m(benchmark::State& state) { PointerFrame(state, Zoomed5m); }
// A view painted anew is painted in bands on every processor: each frame is measured in the
// processor time of all the program's threads (process_time), the work it costs, and in the time
// on the clock (real_time), how long the user waits for it.
BENCHMARK(BM_SheetFrameFitted)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetFrameFitted)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetFrameZoomed5m)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetFrameZoomed5m)->UseRealTime()->Unit(benchmark::kMillisecond);
// The same zoom painted in a single pass, on one thread: the frame as it was painted before the
// bands, and the work of a frame on a machine of one processor.
void BM_SheetFrameZoomed5mOnePass(benchmark::State& state) {
  SheetCanvas& canvas = *LargeSheet().canvas();
  const int threads = canvas.paintThreads();
  canvas.SetPaintThreads(1);
  ViewFrame(state, Zoomed5m);
  canvas.SetPaintThreads(threads);
}
BENCHMARK(BM_SheetFrameZoomed5mOnePass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetFrameZoomed5mOnePass)->UseRealTime()->Unit(benchmark::kMillisecond);
void BM_SheetPanFrameFitted(benchmark::State& state) { PanFrame(state, Fitted); }
void BM_SheetPanFrameZoomed5m(benchmark::State& state) { PanFrame(state, Zoomed5m); }
BENCHMARK(BM_SheetPanFrameFitted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetPanFrameZoomed5m)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetPointerFrameFitted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetPointerFrameZoomed5m)->Unit(benchmark::kMillisecond);

// The yardstick of a frame: the canvas's whole picture filled with the ground colour.
void BM_CanvasFill(benchmark::State& state) {
  QImage image(kWindow, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    image.fill(Qt::black);
    benchmark::DoNotOptimize(image.bits());
  }
}
BENCHMARK(BM_CanvasFill)->Unit(benchmark::kMillisecond);

// The spatial index built anew after a change to the drawing.
void BM_SheetSceneRebuild(benchmark::State& state) {
  SheetScene scene;
  for (auto _ : state) scene.Rebuild(bench::LargeDrawing());
}
BENCHMARK(BM_SheetSceneRebuild)->Unit(benchmark::kMillisecond);

// File → Open of the drawing's R2018 DXF: read, parsed, shown fitted (index built).
void BM_SheetOpenDxf(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath("large.dxf");
  {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    const std::string text = DxfText(bench::LargeDrawing(), DxfVersion::R2018);
    file.write(text.data(), static_cast<qint64>(text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
  }
  DrawingSheet sheet;
  SizeCanvas(sheet);
  sheet.questions().tell = [](const QString&, bool) {};
  for (auto _ : state) {
    if (!sheet.OpenFile(path)) state.SkipWithError("the file did not open");
    sheet.canvas()->scene();
  }
}
BENCHMARK(BM_SheetOpenDxf)->Unit(benchmark::kMillisecond);

// The same drawing as another CAD's file (a header variable Kobaru does not write): opened with
// the file kept, every entity marked with its piece of the file, then saved over itself.
void BM_SheetOpenAndSaveForeignDxf(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath("foreign.dxf");
  {
    std::string text = DxfText(bench::LargeDrawing(), DxfVersion::R2018);
    text.insert(text.find("  9\n$HANDSEED"), "  9\n$ACADMAINTVER\n 70\n105\n");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text.data(), static_cast<qint64>(text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
  }
  DrawingSheet sheet;
  SizeCanvas(sheet);
  sheet.questions().tell = [](const QString&, bool) {};
  for (auto _ : state) {
    if (!sheet.OpenFile(path)) state.SkipWithError("the file did not open");
    sheet.canvas()->scene();
    if (!sheet.Save()) state.SkipWithError("the file was not saved");
  }
}
BENCHMARK(BM_SheetOpenAndSaveForeignDxf)->Unit(benchmark::kMillisecond);

}  // namespace
