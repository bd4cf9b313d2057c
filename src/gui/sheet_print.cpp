#include "gui/sheet_print.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "cad/layer_states.h"
#include "cad/linetype_scale.h"
#include "export/paper_pens.h"
#include "gui/drawing_painter.h"
#include "gui/print_window_picker.h"
#include "gui/sheet_files.h"
#include "platform/atomic_file.h"

namespace kobaru::gui {
namespace {

constexpr double kDotMm = 0.2;

// A linetype pattern as a pen's dash pattern in pen widths: each length (drawing units) times
// `paperMmPerUnit` gives paper millimetres, a dot a short dash.
QList<qreal> DashPattern(const std::vector<double>& pattern, double paperMmPerUnit, double penMm) {
  const auto penWidths = [&](double mark) -> qreal {
    const double mm = mark < 0 ? -mark * paperMmPerUnit : std::max(mark * paperMmPerUnit, kDotMm);
    // A gap too short to show would make the pen draw nothing at all for it.
    return std::max<qreal>(mm / penMm, 1e-3);
  };
  return PenDashes(pattern, penWidths, std::max<qreal>(kDotMm / penMm, 1e-3));
}

// The drawing without the entities of layers that are off or frozen, and their linetype scales
// left out alike; none when every layer is shown.
std::optional<cad::Drawing> ShownPart(const cad::Drawing& drawing, std::vector<double>& linetypeScales) {
  const auto hidden = [](const cad::Layer& layer) { return !cad::LayerShown(layer); };
  if (std::none_of(drawing.layers().begin(), drawing.layers().end(), hidden)) return std::nullopt;
  cad::Drawing shown = drawing;
  shown.ClearEntities();
  std::vector<double> scales;
  for (std::size_t i = 0; i < drawing.entities().size(); ++i) {
    const cad::Entity& entity = drawing.entities()[i];
    if (hidden(drawing.LayerOf(entity))) continue;
    shown.Add(entity);
    scales.push_back(i < linetypeScales.size() ? linetypeScales[i] : 1.0);
  }
  linetypeScales = std::move(scales);
  return shown;
}

QPageSize::PageSizeId QtPaper(PrintPaper paper) {
  switch (paper) {
    case PrintPaper::A4: return QPageSize::A4;
    case PrintPaper::A3: return QPageSize::A3;
    case PrintPaper::A2: return QPageSize::A2;
    case PrintPaper::A1: return QPageSize::A1;
  }
  return QPageSize::A3;
}

QString PageText(const PrintPage& page) {
  return QStringLiteral("%1 %2 1/%3")
      .arg(QString::fromUtf8(PrintPaperName(page.paper).data(),
                             static_cast<qsizetype>(PrintPaperName(page.paper).size())),
           page.landscape ? QStringLiteral("横") : QStringLiteral("縦"))
      .arg(page.scale);
}

}  // namespace

PrintSettings DefaultPrintSettings(const cad::Drawing& drawing) {
  PrintSettings settings;
  if (AllOnFrames(drawing, FindFrames(drawing))) settings.request.range = PrintRange::Frames;
  return settings;
}

QPageLayout PageLayoutOf(const PrintPage& page) {
  return QPageLayout(QPageSize(QtPaper(page.paper)), page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void PaintPrintPage(QPainter& painter, double dotsPerMm, const cad::Drawing& drawing, const PrintPage& page,
                    bool layerColours) {
  const double scale = page.scale;
  const PaperMm paper = page.paperMm();
  QTransform toPage;
  toPage.translate(0, paper.height * dotsPerMm);
  toPage.scale(dotsPerMm / scale, -dotsPerMm / scale);
  toPage.translate(-page.origin.x, -page.origin.y);
  const WorldRect printed = page.Printed();
  const QRectF clip =
      toPage.mapRect(QRectF(QPointF(printed.left, printed.bottom), QPointF(printed.right, printed.top)));
  if (clip.isEmpty()) return;
  // Each entity's own linetype scale, as the DXF writes it; PaintDrawing passes the entities in
  // their order, so an entity's place in the drawing finds its scale.
  std::vector<double> linetypeScales = cad::EntityLinetypeScales(drawing);
  // Layers turned off or frozen are not printed, as a CAD does not plot them.
  std::optional<cad::Drawing> shown = ShownPart(drawing, linetypeScales);
  const cad::Drawing& painted = shown ? *shown : drawing;
  const cad::Entity* first = painted.entities().data();
  const StyleOf style = [&](const cad::Drawing& d, const cad::Entity& e) {
    EntityStyle s = LayerStyle(d, e);
    const cad::Layer& layer = d.LayerOf(e);
    if (!layerColours || layer.color == 7) s.color = Qt::black;
    const double penMm = PaperPenMm(d, layer);
    s.width = penMm * dotsPerMm;
    if (s.dashed) {
      const auto index = static_cast<std::size_t>(&e - first);
      const double entityScale = index < linetypeScales.size() ? linetypeScales[index] : 1.0;
      s.dashes = DashPattern(d.FindLinetype(layer.linetype)->pattern, entityScale / scale, penMm);
    }
    return s;
  };
  painter.save();
  painter.setClipRect(clip);
  PaintDrawing(painter, painted, toPage, style);
  painter.restore();
}

bool PaintPages(QPagedPaintDevice& device, const std::vector<PrintPage>& pages, const cad::Drawing& drawing,
                bool layerColours, QString& error) {
  if (pages.empty()) {
    error = QStringLiteral("印刷するものがありません（図面が空か、範囲に大きさがありません）。");
    return false;
  }
  // The first page's sheet before the painter begins; each further one just before its page.
  const auto takeSheetOf = [&device](const PrintPage& page) {
    if (const QPageLayout layout = PageLayoutOf(page); !device.pageLayout().isEquivalentTo(layout))
      device.setPageLayout(layout);
  };
  takeSheetOf(pages.front());
  QPainter painter;
  if (!painter.begin(&device)) {
    error = QStringLiteral("印刷を始められませんでした。");
    return false;
  }
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) {
      takeSheetOf(pages[i]);  // a printer keeps its sheet while it prints; a PDF takes each page's own
      if (!device.newPage()) {
        error = QStringLiteral("%1 ページ目を始められませんでした。").arg(i + 1);
        return false;
      }
    }
    const double dotsPerMm = device.logicalDpiX() / 25.4;
    painter.fillRect(QRectF(QPointF(0, 0), device.pageLayout().fullRectPixels(device.logicalDpiX()).size()), Qt::white);
    PaintPrintPage(painter, dotsPerMm, drawing, pages[i], layerColours);
  }
  if (!painter.end()) {
    error = QStringLiteral("印刷を終えられませんでした。");
    return false;
  }
  return true;
}

bool ExportPdf(const cad::Drawing& drawing, const PrintSettings& settings, const QString& path, QString& error) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setCreator(QStringLiteral("Kobaru"));
    pdf.setResolution(600);
    QString why;
    if (!PaintPages(pdf, PlanPages(drawing, settings.request), drawing, settings.layerColours, why)) {
      error = QStringLiteral("「%1」を保存できませんでした。\n\n理由: %2\n\n何も書き込んでいません。")
                  .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), why);
      return false;
    }
  }
  platform::WriteFailure failure;
  if (platform::WriteFileAtomically(path.toStdString(),
                                    std::string_view(buffer.data().constData(), buffer.data().size()), failure)) {
    return true;
  }
  error = SaveFailureText(path, failure);
  return false;
}

PrintDialog::PrintDialog(const cad::Drawing& drawing, const QString& drawingName, QWidget* parent)
    : QDialog(parent),
      drawing_(drawing),
      frames_(FindFrames(drawing)),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  setObjectName("printDialog");
  setWindowTitle(QStringLiteral("印刷 - %1").arg(drawingName));
  printer_->setDocName(drawingName);
  printer_->setFullPage(true);
  tellFailure = [this](const QString& text) { QMessageBox::warning(this, QStringLiteral("印刷"), text); };

  auto* rangeBox = new QGroupBox(QStringLiteral("印刷する範囲"), this);
  auto* range = new QVBoxLayout(rangeBox);
  extents_ = new QRadioButton(QStringLiteral("図面全体(&A)"), rangeBox);
  extents_->setObjectName("rangeExtents");
  windowRange_ = new QRadioButton(QStringLiteral("指定した範囲(&W)"), rangeBox);
  windowRange_->setObjectName("rangeWindow");
  pickWindow_ = new QPushButton(QStringLiteral("範囲を指定(&K)..."), rangeBox);
  pickWindow_->setObjectName("pickWindow");
  framesRange_ =
      new QRadioButton(frames_.empty() ? QStringLiteral("枠ごとに 1 ページ(&F)（枠がありません）")
                                       : QStringLiteral("枠ごとに 1 ページ(&F)（%1 枚）").arg(frames_.size()),
                       rangeBox);
  framesRange_->setObjectName("rangeFrames");
  framesRange_->setEnabled(!frames_.empty());
  auto* windowRow = new QHBoxLayout;
  windowRow->addWidget(windowRange_);
  windowRow->addWidget(pickWindow_);
  windowRow->addStretch(1);
  range->addWidget(extents_);
  range->addLayout(windowRow);
  range->addWidget(framesRange_);

  auto* settingsBox = new QGroupBox(QStringLiteral("用紙と尺度"), this);
  auto* form = new QFormLayout(settingsBox);
  scale_ = new QComboBox(settingsBox);
  scale_->setObjectName("scale");
  for (const int s : PrintScales()) scale_->addItem(QStringLiteral("1/%1").arg(s), s);
  form->addRow(QStringLiteral("尺度(&S):"), scale_);
  paper_ = new QComboBox(settingsBox);
  paper_->setObjectName("paper");
  for (const PrintPaper paper : {PrintPaper::A4, PrintPaper::A3, PrintPaper::A2, PrintPaper::A1}) {
    paper_->addItem(
        QString::fromUtf8(PrintPaperName(paper).data(), static_cast<qsizetype>(PrintPaperName(paper).size())),
        static_cast<int>(paper));
  }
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
  fit_ = new QLabel(this);
  fit_->setObjectName("fitNote");
  fit_->setWordWrap(true);

  preview_ = new QPrintPreviewWidget(printer_.get(), this);
  preview_->setObjectName("preview");
  preview_->setMinimumSize(420, 320);
  connect(preview_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
    QString ignored;  // the preview shows an empty page for nothing to print
    PaintPages(*printer, pages(), drawing_, colours_->isChecked(), ignored);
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
  connect(pickWindow_, &QPushButton::clicked, this, &PrintDialog::PickWindow);

  auto* side = new QVBoxLayout;
  side->addWidget(rangeBox);
  side->addWidget(settingsBox);
  side->addWidget(fit_);
  side->addStretch(1);
  auto* row = new QHBoxLayout;
  row->addLayout(side);
  row->addWidget(preview_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row, 1);
  layout->addWidget(buttons);

  SetSettings(DefaultPrintSettings(drawing_));
  for (QComboBox* box : {scale_, paper_}) {
    connect(box, &QComboBox::currentIndexChanged, this, &PrintDialog::Changed);
  }
  for (QRadioButton* button : {portrait_, extents_, windowRange_, framesRange_}) {
    connect(button, &QRadioButton::toggled, this, &PrintDialog::Changed);
  }
  connect(colours_, &QCheckBox::toggled, this, &PrintDialog::Changed);
  resize(1040, 680);
  Changed();
}

PrintDialog::~PrintDialog() = default;

PrintSettings PrintDialog::settings() const {
  PrintSettings s;
  s.request.range = framesRange_->isChecked()   ? PrintRange::Frames
                    : windowRange_->isChecked() ? PrintRange::Window
                                                : PrintRange::Extents;
  s.request.scale = scale_->currentData().toInt();
  s.request.paper = static_cast<PrintPaper>(paper_->currentData().toInt());
  s.request.landscape = !portrait_->isChecked();
  s.request.window = window_;
  s.layerColours = colours_->isChecked();
  return s;
}

void PrintDialog::SetSettings(const PrintSettings& s) {
  const PrintRequest& r = s.request;
  scale_->setCurrentIndex(std::max(0, scale_->findData(r.scale)));
  paper_->setCurrentIndex(std::max(0, paper_->findData(static_cast<int>(r.paper))));
  (r.landscape ? landscape_ : portrait_)->setChecked(true);
  window_ = r.window;
  windowPicked_ = r.range == PrintRange::Window;
  QRadioButton* range = r.range == PrintRange::Frames && !frames_.empty() ? framesRange_
                        : r.range == PrintRange::Window                   ? windowRange_
                                                                          : extents_;
  range->setChecked(true);
  colours_->setChecked(s.layerColours);
}

std::vector<PrintPage> PrintDialog::pages() const { return PlanPages(drawing_, settings().request); }

void PrintDialog::Changed() {
  const PrintSettings s = settings();
  // A window is printed only once one has been picked; the frames set their own paper and scale.
  windowRange_->setEnabled(windowPicked_);
  const bool byFrames = s.request.range == PrintRange::Frames;
  for (QWidget* w : std::initializer_list<QWidget*>{scale_, paper_, portrait_, landscape_}) w->setEnabled(!byFrames);
  const std::vector<PrintPage> planned = pages();
  if (!planned.empty()) printer_->setPageLayout(PageLayoutOf(planned.front()));
  QString note;
  if (byFrames) {
    QStringList list;
    for (std::size_t i = 0; i < planned.size(); ++i)
      list << QStringLiteral("%1 ページ: %2").arg(i + 1).arg(PageText(planned[i]));
    note = QStringLiteral("枠ごとに、枠の用紙と尺度で印刷します。\n%1").arg(list.join('\n'));
  } else if (planned.empty()) {
    note = QStringLiteral("印刷するものがありません。");
  } else if (!RangeFits(drawing_, s.request)) {
    note = QStringLiteral("この尺度では範囲が用紙に収まりません。はみ出した部分は印刷されません。");
  }
  fit_->setText(note);
  preview_->updatePreview();
}

void PrintDialog::PickWindow() {
  PrintWindowPicker picker(drawing_, windowPicked_ ? std::optional<WorldRect>(window_) : std::nullopt, this);
  if (picker.exec() != QDialog::Accepted || !picker.window()) return;
  window_ = *picker.window();
  windowPicked_ = true;
  windowRange_->setEnabled(true);
  if (windowRange_->isChecked()) {
    Changed();
  } else {
    windowRange_->setChecked(true);
  }
}

void PrintDialog::Print() {
  const std::vector<PrintPage> planned = pages();
  QPrintDialog dialog(printer_.get(), this);
  dialog.setWindowTitle(QStringLiteral("印刷"));
  if (dialog.exec() != QDialog::Accepted) return;
  // Each page keeps its own sheet and scale whatever the printer's dialog chose.
  QString why;
  if (!PaintPages(*printer_, planned, drawing_, colours_->isChecked(), why) ||
      printer_->printerState() == QPrinter::Error) {
    const QString target = printer_->outputFileName().isEmpty() ? printer_->printerName() : printer_->outputFileName();
    tellFailure(QStringLiteral("「%1」に印刷できませんでした: %2")
                    .arg(target, why.isEmpty() ? QStringLiteral("プリンターがエラーを返しました。") : why));
    return;
  }
  accept();
}

}  // namespace kobaru::gui
