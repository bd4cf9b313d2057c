#include "gui/sheet_print.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "cad/extents.h"
#include "export/paper_pens.h"
#include "platform/atomic_file.h"
#include "gui/drawing_painter.h"

namespace kobaru::gui {
namespace {

constexpr double kMarginMm = 10;
constexpr double kDotMm = 0.2;

QRectF WorldExtents(const cad::Drawing& drawing) {
  const cad::Extents e = cad::DrawingExtents(drawing);
  if (e.empty) return QRectF(0, 0, 0, 0);
  return QRectF(QPointF(e.min.x, e.min.y), QPointF(e.max.x, e.max.y));
}

// A linetype pattern in paper millimetres as a pen's dash pattern in pen widths: dash and gap in
// turn, a dot a short dash, two marks of the same kind in a row joined.
QList<qreal> DashPattern(const std::vector<double>& pattern, double penMm) {
  QList<qreal> dashes;
  for (const double length : pattern) {
    const bool gap = length < 0;
    const double mm = gap ? -length : std::max(length, kDotMm);
    const bool wantsDash = dashes.size() % 2 == 0;
    if (wantsDash == gap) {
      if (dashes.isEmpty()) continue;  // a pattern that starts with a gap: the gap goes last
      dashes.back() += mm / penMm;
    } else {
      dashes.push_back(mm / penMm);
    }
  }
  if (dashes.size() % 2 == 1) dashes.push_back(kDotMm / penMm);
  return dashes;
}

}  // namespace

const std::vector<int>& PrintScales() {
  static const std::vector<int> scales = {1, 20, 50, 100, 200};
  return scales;
}

QPageLayout PageLayoutOf(const PrintSettings& settings) {
  return QPageLayout(QPageSize(settings.paper), settings.orientation,
                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
}

bool FitsOnPage(const cad::Drawing& drawing, const PrintSettings& settings) {
  const QRectF world = WorldExtents(drawing);
  const QRectF paper = PageLayoutOf(settings).paintRect(QPageLayout::Millimeter);
  return world.width() / settings.scale <= paper.width() + 1e-9 && world.height() / settings.scale <= paper.height() + 1e-9;
}

void PaintPage(QPainter& painter, const QRectF& area, double dotsPerMm, const cad::Drawing& drawing,
               const PrintSettings& settings) {
  const QRectF world = WorldExtents(drawing);
  const double scale = dotsPerMm / settings.scale;
  QTransform toPage;
  toPage.translate(area.center().x(), area.center().y());
  toPage.scale(scale, -scale);
  toPage.translate(-world.center().x(), -world.center().y());
  const bool colours = settings.layerColours;
  const StyleOf style = [&](const cad::Drawing& d, const cad::Entity& e) {
    EntityStyle s = LayerStyle(d, e);
    const cad::Layer& layer = d.LayerOf(e);
    if (!colours || layer.color == 7) s.color = Qt::black;
    const double penMm = PaperPenMm(d, layer);
    s.width = penMm * dotsPerMm;
    if (s.dashed) {
      const cad::Linetype* linetype = d.FindLinetype(layer.linetype);
      s.dashes = DashPattern(linetype->pattern, penMm);
    }
    return s;
  };
  painter.save();
  painter.setClipRect(area);
  PaintDrawing(painter, drawing, toPage, style);
  painter.restore();
}

bool ExportPdf(const cad::Drawing& drawing, const PrintSettings& settings, const QString& path, QString& error) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setCreator(QStringLiteral("Kobaru"));
    pdf.setResolution(600);
    pdf.setPageLayout(PageLayoutOf(settings));
    QPainter painter(&pdf);
    const double dotsPerMm = pdf.resolution() / 25.4;
    PaintPage(painter, QRectF(pdf.pageLayout().paintRectPixels(pdf.resolution())).translated(
                           -pdf.pageLayout().paintRectPixels(pdf.resolution()).topLeft()),
              dotsPerMm, drawing, settings);
  }
  std::string why;
  if (platform::WriteFileAtomically(path.toStdString(), std::string_view(buffer.data().constData(), buffer.data().size()), why)) {
    return true;
  }
  error = QString::fromStdString(why);
  return false;
}

PrintDialog::PrintDialog(const cad::Drawing& drawing, const QString& drawingName, QWidget* parent)
    : QDialog(parent), drawing_(drawing), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  setObjectName("printDialog");
  setWindowTitle(QStringLiteral("印刷 - %1").arg(drawingName));
  printer_->setDocName(drawingName);

  auto* settingsBox = new QGroupBox(QStringLiteral("印刷の設定"), this);
  auto* form = new QFormLayout(settingsBox);
  scale_ = new QComboBox(settingsBox);
  scale_->setObjectName("scale");
  for (const int s : PrintScales()) scale_->addItem(QStringLiteral("1/%1").arg(s), s);
  form->addRow(QStringLiteral("尺度(&S):"), scale_);
  paper_ = new QComboBox(settingsBox);
  paper_->setObjectName("paper");
  paper_->addItem(QStringLiteral("A4"), static_cast<int>(QPageSize::A4));
  paper_->addItem(QStringLiteral("A3"), static_cast<int>(QPageSize::A3));
  form->addRow(QStringLiteral("用紙(&P):"), paper_);
  auto* orientation = new QHBoxLayout;
  portrait_ = new QRadioButton(QStringLiteral("縦(&V)"), settingsBox);
  portrait_->setObjectName("portrait");
  landscape_ = new QRadioButton(QStringLiteral("横(&H)"), settingsBox);
  landscape_->setObjectName("landscape");
  orientation->addWidget(portrait_);
  orientation->addWidget(landscape_);
  form->addRow(QStringLiteral("向き:"), orientation);
  colours_ = new QCheckBox(QStringLiteral("画層の色で印刷する(&C)（外すとすべて黒）"), settingsBox);
  colours_->setObjectName("layerColours");
  form->addRow(colours_);
  fit_ = new QLabel(settingsBox);
  fit_->setObjectName("fitNote");
  fit_->setWordWrap(true);
  form->addRow(fit_);

  preview_ = new QPrintPreviewWidget(printer_.get(), this);
  preview_->setObjectName("preview");
  preview_->setMinimumSize(420, 320);
  connect(preview_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
    QPainter painter(printer);
    const QRectF area(QPointF(0, 0), printer->pageLayout().paintRectPixels(printer->resolution()).size());
    painter.fillRect(area, Qt::white);
    PaintPage(painter, area, printer->resolution() / 25.4, drawing_, settings());
  });

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* print = buttons->addButton(QStringLiteral("印刷(&P)..."), QDialogButtonBox::AcceptRole);
  print->setObjectName("print");
  QPushButton* pdf = buttons->addButton(QStringLiteral("PDF に書き出す(&E)..."), QDialogButtonBox::ActionRole);
  pdf->setObjectName("exportPdf");
  QPushButton* close = buttons->addButton(QStringLiteral("閉じる"), QDialogButtonBox::RejectRole);
  close->setObjectName("close");
  connect(print, &QPushButton::clicked, this, &PrintDialog::Print);
  connect(pdf, &QPushButton::clicked, this, [this] { emit pdfRequested(settings()); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);

  auto* side = new QVBoxLayout;
  side->addWidget(settingsBox);
  side->addStretch(1);
  auto* row = new QHBoxLayout;
  row->addLayout(side);
  row->addWidget(preview_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row, 1);
  layout->addWidget(buttons);

  SetSettings(PrintSettings{});
  for (QComboBox* box : {scale_, paper_}) {
    connect(box, &QComboBox::currentIndexChanged, this, &PrintDialog::Changed);
  }
  connect(portrait_, &QRadioButton::toggled, this, &PrintDialog::Changed);
  connect(colours_, &QCheckBox::toggled, this, &PrintDialog::Changed);
  resize(980, 640);
  Changed();
}

PrintDialog::~PrintDialog() = default;

PrintSettings PrintDialog::settings() const {
  PrintSettings s;
  s.scale = scale_->currentData().toInt();
  s.paper = static_cast<QPageSize::PageSizeId>(paper_->currentData().toInt());
  s.orientation = portrait_->isChecked() ? QPageLayout::Portrait : QPageLayout::Landscape;
  s.layerColours = colours_->isChecked();
  return s;
}

void PrintDialog::SetSettings(const PrintSettings& s) {
  scale_->setCurrentIndex(scale_->findData(s.scale));
  paper_->setCurrentIndex(paper_->findData(static_cast<int>(s.paper)));
  (s.orientation == QPageLayout::Portrait ? portrait_ : landscape_)->setChecked(true);
  colours_->setChecked(s.layerColours);
}

void PrintDialog::Changed() {
  const PrintSettings s = settings();
  printer_->setPageLayout(PageLayoutOf(s));
  fit_->setText(FitsOnPage(drawing_, s) ? QString()
                                        : QStringLiteral("この尺度では図面が用紙に収まりません。はみ出した部分は印刷されません。"));
  preview_->updatePreview();
}

void PrintDialog::Print() {
  QPrintDialog dialog(printer_.get(), this);
  dialog.setWindowTitle(QStringLiteral("印刷"));
  if (dialog.exec() != QDialog::Accepted) return;
  // The printer's own choices may have changed the page; the scale and colours stay.
  PrintSettings s = settings();
  QPainter painter(printer_.get());
  const QRectF area(QPointF(0, 0), printer_->pageLayout().paintRectPixels(printer_->resolution()).size());
  PaintPage(painter, area, printer_->resolution() / 25.4, drawing_, s);
  painter.end();
  accept();
}

}  // namespace kobaru::gui
