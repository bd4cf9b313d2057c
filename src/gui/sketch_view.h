#pragma once
#include <QString>
#include <QWidget>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "dialogs/sketch_marks.h"
#include "export/figure_drawing.h"

namespace kobaru::gui {

// The sketch of a drawing dialog: a live preview of its figure, drawn by the embedded CAD from
// the dialog's current field texts on a black ground in the sketch colours, with the base point
// marked by a small cross and a green dimension line for each input the figure names ("W=800"),
// standing outside the figure on its side. The figure is shown unturned (the angle, where there
// is one, as a short ray at the base point) and with the preview limits of its descriptor, so that
// it fills its area at a readable scale; a mark whose length was limited shows a break.
class SketchView : public QWidget {
  Q_OBJECT
 public:
  SketchView(const DialogSpec& dialog, std::size_t figure, QSize size, QWidget* parent = nullptr);

  // Draws the figure again from these texts.
  void Update(const FieldTexts& fields);

  // The preview's drawing; empty when the figure could not be drawn (see message()).
  const cad::Drawing* drawing() const { return drawn_ ? &result_.drawing : nullptr; }
  const QString& message() const { return message_; }

  // A dimension mark as shown: its side, its ends along the side in the figure's millimetres,
  // its label, whether its length is not to scale, and its lane counted outwards from the figure.
  struct Mark {
    MarkSide side;
    double from;
    double to;
    QString label;
    bool broken;
    int lane;
  };
  const std::vector<Mark>& marks() const { return marks_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const DialogSpec& dialog_;
  std::size_t figure_;
  cad::FigureDrawing result_;
  bool drawn_ = false;
  double angle_ = 0;
  QString message_;
  std::vector<SketchMark> shownMarks_;
  std::vector<Mark> marks_;
};

// A value as a mark's label shows it: rounded to a tenth, without a trailing ".0".
QString MarkValueText(double value);

}  // namespace kobaru::gui
