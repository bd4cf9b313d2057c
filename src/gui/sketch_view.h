#pragma once
#include <QString>
#include <QWidget>
#include <cstddef>
#include <optional>

#include "export/figure_drawing.h"

namespace kobaru::gui {

// The sketch of a drawing dialog: a live preview of its figure, drawn by the embedded CAD from
// the dialog's current field texts on a black ground in the sketch colours, with the base point
// marked by a small cross and the figure's overall sizes as green dimension lines.
class SketchView : public QWidget {
  Q_OBJECT
 public:
  SketchView(const DialogSpec& dialog, std::size_t figure, QSize size, QWidget* parent = nullptr);

  // Draws the figure again from these texts.
  void Update(const FieldTexts& fields);

  // The preview's drawing; empty when the figure could not be drawn (see message()).
  const cad::Drawing* drawing() const { return drawn_ ? &result_.drawing : nullptr; }
  const QString& message() const { return message_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const DialogSpec& dialog_;
  std::size_t figure_;
  cad::FigureDrawing result_;
  bool drawn_ = false;
  QString message_;
};

}  // namespace kobaru::gui
