#pragma once
#include <QDialog>
#include <QPageLayout>
#include <QPageSize>
#include <memory>

#include "cad/drawing.h"

class QComboBox;
class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QRadioButton;
class QCheckBox;

namespace kobaru::gui {

// How the drawing goes on paper: the scale (1/scale), the paper and its orientation, and the
// layers' colours or all black. White paper always.
struct PrintSettings {
  int scale = 100;
  QPageSize::PageSizeId paper = QPageSize::A3;
  QPageLayout::Orientation orientation = QPageLayout::Landscape;
  bool layerColours = true;
};

// The scales offered: 1/1, 1/20, 1/50, 1/100, 1/200.
const std::vector<int>& PrintScales();

// The page of the settings, with 10 mm margins.
QPageLayout PageLayoutOf(const PrintSettings& settings);

// Whether the drawing fits the printable area at the scale.
bool FitsOnPage(const cad::Drawing& drawing, const PrintSettings& settings);

// Paints the drawing on a page whose printable area is `area` (device pixels, `dotsPerMm` of
// them to a millimetre), its extents centred: one millimetre of paper for `scale` millimetres
// of the world, lines as wide as their layers' paper widths (export/paper_pens.h: 0.13 to 0.5 mm)
// and dash patterns in paper millimetres, so they read the same at every scale; colour 7 is black
// on the white paper.
void PaintPage(QPainter& painter, const QRectF& area, double dotsPerMm, const cad::Drawing& drawing,
               const PrintSettings& settings);

// The drawing as a one-page PDF file, written whole or not at all.
bool ExportPdf(const cad::Drawing& drawing, const PrintSettings& settings, const QString& path, QString& error);

// The print dialog: scale, paper, orientation and colours, a preview of the page as it will be
// printed, and the buttons 印刷... and PDF に書き出す....
class PrintDialog : public QDialog {
  Q_OBJECT
 public:
  PrintDialog(const cad::Drawing& drawing, const QString& drawingName, QWidget* parent = nullptr);
  ~PrintDialog() override;

  PrintSettings settings() const;
  void SetSettings(const PrintSettings& settings);
  QPrintPreviewWidget* preview() const { return preview_; }

 signals:
  // The user asked for a PDF; the sheet asks where and writes it.
  void pdfRequested(const kobaru::gui::PrintSettings& settings);

 private:
  void Changed();
  void Print();

  const cad::Drawing& drawing_;
  std::unique_ptr<QPrinter> printer_;
  QPrintPreviewWidget* preview_ = nullptr;
  QComboBox* scale_ = nullptr;
  QComboBox* paper_ = nullptr;
  QRadioButton* portrait_ = nullptr;
  QRadioButton* landscape_ = nullptr;
  QCheckBox* colours_ = nullptr;
  QLabel* fit_ = nullptr;
};

}  // namespace kobaru::gui
