#pragma once
#include <QMainWindow>
#include <QPointer>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "cad/embedded_cad_link.h"
#include "export/dxf_writer.h"
#include "export/scr_writer.h"
#include "core/link_call.h"

class QEventLoop;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace kobaru::gui {

class SheetCanvas;

// The drawing sheet: the program's stand-in for the CAD. It holds one drawing built by the
// embedded CAD, shows it (pan, zoom, fit), lists every text it receives and every note of the
// command line, and has a prompt line for typed commands. ActivateCad raises it; GetBasePoint
// waits for a click on it (Esc cancels the DRAW); File saves DXF and SVG and starts anew.
class DrawingSheet : public QMainWindow {
  Q_OBJECT
 public:
  DrawingSheet();
  ~DrawingSheet() override;

  // A link of a window of the program to this sheet. Each window owns its own; all of them
  // reach the one CAD of the sheet.
  std::unique_ptr<CadLink> NewLink();

  cad::Drawing& drawing() { return drawing_; }
  cad::EmbeddedCadLink& cadLink() { return *cad_; }
  // Every call the sheet received, in order.
  const std::vector<LinkCall>& calls() const { return calls_; }
  QStringList HistoryLines() const;

  // Base points given in advance (in world coordinates) are taken, in order, instead of
  // waiting for a click.
  void QueueBasePoint(const cad::Point& world);
  bool waitingForPoint() const { return loop_ != nullptr; }
  // A click on the sheet at a world point, or Esc.
  void Pick(const cad::Point& world);
  void CancelPick();

  // Brings the sheet to the front, showing it (fitted to the drawing) if it was hidden.
  void Raise();
  void FitView();
  // A new drawing: no entities, the program's layers loaded, "0" current.
  void NewDrawing();
  bool SaveDxf(const QString& path, DxfVersion version, QString& error);
  bool SaveSvg(const QString& path, QString& error);
  // The drawing as a CAD script (.scr) that redraws it in a real CAD.
  bool SaveScr(const QString& path, ScrEncoding encoding, QString& error);

 signals:
  void drawingChanged();
  void closed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  friend class SheetLink;
  void Received(const LinkCall& call);
  void AfterCall();
  std::optional<cad::Point> AskBasePoint();
  void BuildMenus();
  void SaveAs(const QString& filter, const std::function<bool(const QString&, QString&)>& save);
  static bool SaveText(const QString& path, const std::string& content, QString& error);
  void TypeAtPrompt();
  void Log(const QString& line);
  void UpdatePrompt();

  cad::Drawing drawing_;
  std::unique_ptr<cad::EmbeddedCadLink> cad_;
  std::vector<LinkCall> calls_;
  std::size_t notesShown_ = 0;
  std::deque<cad::Point> queued_;
  std::optional<cad::Point> picked_;
  QEventLoop* loop_ = nullptr;
  SheetCanvas* canvas_ = nullptr;
  QPlainTextEdit* history_ = nullptr;
  QLabel* prompt_ = nullptr;
  QLineEdit* input_ = nullptr;
};

}  // namespace kobaru::gui
