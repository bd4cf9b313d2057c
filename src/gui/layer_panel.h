#pragma once
#include <QDockWidget>

class QMenu;
class QTableWidget;
class QTableWidgetItem;

namespace kobaru::gui {

class DrawingSheet;

// "画層": a dock beside the sheet's canvas listing the drawing's layers (cad/layer_states.h), one
// row each: current, shown, locked, the colour (a swatch and its number), the linetype and the
// name. Ticking 表示 shows or hides a layer, ロック locks it, 現在 makes it current; hidden
// layers are not painted or printed, locked ones not picked. It follows every change of the
// drawing.
class LayerPanel : public QDockWidget {
  Q_OBJECT
 public:
  enum Column { kCurrent, kShown, kLocked, kColour, kLinetype, kName, kColumnCount };

  LayerPanel(DrawingSheet& sheet, QWidget* parent);
  QTableWidget* table() const { return table_; }
  void Refresh();

 private:
  void Clicked(QTableWidgetItem* item);

  DrawingSheet& sheet_;
  QTableWidget* table_ = nullptr;
  bool refreshing_ = false;
};

// Adds the panel to the sheet's right side, and its show/hide to a menu.
LayerPanel* AddLayerPanel(DrawingSheet& sheet, QMenu* menu);

}  // namespace kobaru::gui
