#pragma once
#include <QDialog>
#include <optional>

#include "cad/drawing.h"
#include "export/print_pages.h"

class QLabel;
class QPushButton;

namespace kobaru::gui {

class WindowPickView;

// "印刷範囲の指定": the drawing on white paper, fitted to the view; a drag from one corner to the
// other picks the window to print (shown as a rectangle, which a new drag replaces). OK takes it.
class PrintWindowPicker : public QDialog {
  Q_OBJECT
 public:
  PrintWindowPicker(const cad::Drawing& drawing, const std::optional<WorldRect>& start, QWidget* parent = nullptr);

  // The window picked, in world coordinates; none before a drag.
  std::optional<WorldRect> window() const;
  WindowPickView* view() const { return view_; }

 private:
  void Picked();

  WindowPickView* view_ = nullptr;
  QLabel* size_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace kobaru::gui
