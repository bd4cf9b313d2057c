#pragma once
#include <QDialog>
#include <QPageLayout>
#include <functional>
#include <memory>
#include <vector>

#include "cad/drawing.h"
#include "export/print_pages.h"

class QComboBox;
class QLabel;
class QPrinter;
class QPagedPaintDevice;
class QPrintPreviewWidget;
class QPushButton;
class QRadioButton;
class QCheckBox;

namespace kobaru::gui {

// What to print (export/print_pages.h: the drawing's extents, a window of it or each of its
// frames, the paper, orientation and scale), in the layers' colours or all black. White paper
// always.
struct PrintSettings {
  PrintRequest request;
  bool layerColours = true;
};

// The settings a drawing starts with: each frame on its own page when the drawing is a set of
// frames (a fitting schedule), else its extents on A3 landscape at 1/100.
PrintSettings DefaultPrintSettings(const cad::Drawing& drawing);

// The whole sheet of a page, without margins: the page paints from the paper's corner.
QPageLayout PageLayoutOf(const PrintPage& page);

// Paints one page on a device whose origin is the sheet's upper-left corner, `dotsPerMm` device
// pixels to a millimetre: one millimetre of paper for `page.scale` millimetres of the world, only
// what lies inside the page's printed part; lines as wide as their layers' paper widths
// (export/paper_pens.h) and dashed as the drawing's DXF shows them at the scale: each linetype's
// pattern times the entity's linetype scale (cad/linetype_scale.h), divided by the print scale.
// Colour 7 is black on the white paper; with `layerColours` off every line is black.
void PaintPrintPage(QPainter& painter, double dotsPerMm, const cad::Drawing& drawing, const PrintPage& page,
                    bool layerColours);

// Paints the pages on a paged device (a printer, a PDF writer), each with its own sheet and
// orientation. The painter is begun here; false, with `error` in Japanese, when the device would
// not begin or failed.
bool PaintPages(QPagedPaintDevice& device, const std::vector<PrintPage>& pages, const cad::Drawing& drawing,
                bool layerColours, QString& error);

// The drawing as a PDF file, one page for each page of the settings, written whole or not at all.
// False, with `error` in Japanese naming the file and what was wrong, when there is nothing to
// print or the file could not be written.
bool ExportPdf(const cad::Drawing& drawing, const PrintSettings& settings, const QString& path, QString& error);

// The print dialog: what to print (the extents, a window picked on a view of the drawing, or
// each frame on its own page at its paper and scale), scale, paper, orientation and colours, a
// preview of the pages as they will be printed, and the buttons 印刷... and PDF に書き出す....
class PrintDialog : public QDialog {
  Q_OBJECT
 public:
  PrintDialog(const cad::Drawing& drawing, const QString& drawingName, QWidget* parent = nullptr);
  ~PrintDialog() override;

  PrintSettings settings() const;
  void SetSettings(const PrintSettings& settings);
  QPrintPreviewWidget* preview() const { return preview_; }
  // The pages the settings print.
  std::vector<PrintPage> pages() const;
  // How a failed print is told (a message box unless replaced).
  std::function<void(const QString& text)> tellFailure;

 signals:
  // The user asked for a PDF; the sheet asks where and writes it.
  void pdfRequested(const kobaru::gui::PrintSettings& settings);

 private:
  void Changed();
  void PickWindow();
  void Print();

  const cad::Drawing& drawing_;
  std::vector<DrawingFrame> frames_;
  WorldRect window_;
  bool windowPicked_ = false;
  std::unique_ptr<QPrinter> printer_;
  QPrintPreviewWidget* preview_ = nullptr;
  QRadioButton* extents_ = nullptr;
  QRadioButton* windowRange_ = nullptr;
  QRadioButton* framesRange_ = nullptr;
  QPushButton* pickWindow_ = nullptr;
  QComboBox* scale_ = nullptr;
  QComboBox* paper_ = nullptr;
  QRadioButton* portrait_ = nullptr;
  QRadioButton* landscape_ = nullptr;
  QCheckBox* colours_ = nullptr;
  QLabel* fit_ = nullptr;
};

}  // namespace kobaru::gui
