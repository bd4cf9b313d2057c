#pragma once
// Test support for the drawing sheet: a sheet whose questions the test answers, DRAWs of figures
// by slug onto it, and entity lists to compare drawings by.
#include <QApplication>
#include <QFile>
#include <QStringList>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/drawing_dialog.h"
#include "figures/registry.h"
#include "gui/drawing_sheet.h"
#include "gui/fonts.h"

namespace kobaru::test {

class AnsweredSheet {
 public:
  AnsweredSheet() {
    sheet.questions().saveChanges = [this](const QString&) {
      ++asked;
      return answer;
    };
    sheet.questions().savePath = [this](const QString&, const QString&, const QString&) { return savePath; };
    sheet.questions().openPath = [this] { return openPath; };
    sheet.questions().tell = [this](const QString& text, bool) { told << text; };
  }

  // One DRAW of a figure (by slug, its default texts) at a base point; none: the DRAW is left
  // waiting for its base point, its figure and end held, until a click, a typed point or Esc.
  void Draw(const std::string& slug, std::optional<cad::Point> at = cad::Point{}) {
    const auto figure = FindFigure(slug);
    if (!figure) throw std::runtime_error("no figure " + slug);
    if (at) sheet.QueueBasePoint(*at);
    const auto link = sheet.NewLink();
    const FieldTexts fields = DefaultFieldTexts(*figure->dialog);
    if (RunDraw(*figure->dialog, figure->index, fields, *link).drawn)
      sheet.RecordFigure(*figure->dialog, figure->index, fields);
    sheet.EndDraw();  // as the dialog says once its DRAW's calls are sent
    QCoreApplication::processEvents();
  }

  gui::DrawingSheet sheet;
  gui::SaveAnswer answer = gui::SaveAnswer::Cancel;
  QString savePath, openPath;
  QStringList told;
  int asked = 0;
};

// Entities compared by layer name and shape.
inline std::vector<std::pair<std::string, cad::Shape>> EntitiesOf(const cad::Drawing& drawing) {
  std::vector<std::pair<std::string, cad::Shape>> out;
  for (const cad::Entity& entity : drawing.entities()) out.emplace_back(drawing.LayerOf(entity).name, entity.shape);
  return out;
}

inline QByteArray ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

}  // namespace kobaru::test
