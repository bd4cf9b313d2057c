// Takes pictures of every window of the desktop program into a folder: the main window and its
// menus, the version dialog, every drawing dialog, the help, the drawing sheet after a few
// figures (which are also saved as DXF and SVG there, and the R12 file opened again), its save
// prompt and print preview, and
// the sheet waiting for a base point with each object snap marked, and "建具表…": its options
// dialog, the sample list's schedule on the sheet (also saved as SVG) and a refused list.
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <cstdio>

#include "figures/registry.h"
#include "gui/about_dialog.h"
#include "gui/app.h"
#include "gui/drawing_dialog_view.h"
#include "gui/drawing_sheet.h"
#include "gui/fonts.h"
#include "gui/help_window.h"
#include "gui/main_window.h"
#include "gui/preset_box.h"
#include "gui/sheet_canvas.h"
#include "platform/program_location.h"

using namespace kobaru;
using namespace kobaru::gui;

namespace {

QDir out;
int saved = 0;

void Save(QWidget* widget, const QString& name) {
  QCoreApplication::processEvents();
  const QString path = out.filePath(name + ".png");
  if (widget->grab().save(path)) {
    ++saved;
    std::printf("%s\n", path.toLocal8Bit().constData());
  } else {
    std::fprintf(stderr, "could not save %s\n", path.toLocal8Bit().constData());
  }
}

void Settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// Opens a menu of the main window and its sub-menus, and takes them.
void SaveMenu(QMenu* menu, const QString& name) {
  menu->popup(QPoint(40, 40));
  Save(menu, name);
  int i = 0;
  for (QAction* action : menu->actions()) {
    if (action->menu() != nullptr) SaveMenu(action->menu(), name + "_" + QString::number(++i));
  }
  menu->hide();
}

void Draw(App& app, DrawingSheet& sheet, const char* form, const char* button, cad::Point at) {
  app.OpenDialog(form);
  Settle();
  // Each part on its own layer, so the sheet shows the layers' colours.
  for (const OptionGroupSpec& group : FindDialog(form)->groups) {
    if (group.caption == "LAYER") {
      app.dialogView()->findChild<QRadioButton*>(QString::fromStdString(group.options.at(1).control))->click();
    }
  }
  sheet.QueueBasePoint(at);
  app.dialogView()->findChild<QPushButton*>(button)->click();
  Settle();
}

// A top-level window of a class and name, once it is shown.
template <typename W>
W* Shown(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* found = qobject_cast<W*>(w); found != nullptr && w->objectName() == name && w->isVisible()) return found;
  }
  return nullptr;
}

// The pointer moved over the sheet's canvas to a world point.
void PointerAt(DrawingSheet& sheet, const cad::Point& world) {
  SheetCanvas* canvas = sheet.canvas();
  const QPointF view = canvas->ToView(world) + QPointF(3, 2);
  QMouseEvent move(QEvent::MouseMove, view, canvas->mapToGlobal(view), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(canvas, &move);
  QEvent enter(QEvent::Enter);
  QCoreApplication::sendEvent(canvas, &enter);
}

// The sheet while a DRAW waits for its base point: a wall typed at the prompt, the pointer near
// a snap point of it, the figure's ghost at the snap; then the point is given by the snap.
void SheetWithSnaps(App& app, DrawingSheet& sheet) {
  sheet.NewDrawing();
  sheet.TypeLine("LINE 0,0 9000,0 ");
  sheet.TypeLine("LINE 0,150 9000,150 ");
  sheet.TypeLine("LINE 3000,-1500 3000,1500 ");
  sheet.TypeLine("CIRCLE 5200,900 300");
  sheet.canvas()->ShowWorld(QRectF(1500, -1200, 5000, 2600));
  app.OpenDialog("frmW2_10");
  Settle();
  struct Shot {
    cad::Point near;
    const char* name;
  };
  const Shot shots[] = {{{3020, 1480}, "sheet_snap_endpoint"},
                        {{4480, 20}, "sheet_snap_midpoint"},
                        {{3030, 130}, "sheet_snap_intersection"},
                        {{5230, 880}, "sheet_snap_centre"}};
  QTimer::singleShot(0, [&sheet, &shots] {
    for (const Shot& shot : shots) {
      PointerAt(sheet, shot.near);
      Save(&sheet, shot.name);
    }
    PointerAt(sheet, {3030, 130});
    sheet.Pick(sheet.canvas()->PointerPoint(sheet.canvas()->ToView({3030, 130})));
  });
  app.dialogView()->findChild<QPushButton*>("Command3")->click();
  Settle();
  sheet.canvas()->SetGrid(true);
  Save(&sheet, "sheet_after_snap_with_grid");
  sheet.canvas()->SetGrid(false);
}

// Figures as objects: three windows placed into a wall with 壁を開口 (the openings cut), one
// picked (highlighted whole), its right-click menu, and the sheet after it was moved.
void SheetObjects(App& app, DrawingSheet& sheet) {
  sheet.NewDrawing();
  sheet.TypeLine("LINE -500,0 9500,0 ");
  sheet.TypeLine("LINE -500,-180 9500,-180 ");
  sheet.findChild<QAction*>("openWalls")->setChecked(true);
  for (const double x : {1000.0, 4000.0, 7000.0}) Draw(app, sheet, "frmW2_10", "Command3", {x, 0});
  sheet.canvas()->ShowWorld(QRectF(-800, -1000, 10600, 2000));
  Settle();
  Save(&sheet, "sheet_walls_opened");
  const cad::Line& line =
      std::get<cad::Line>(sheet.drawing().entities().at(sheet.drawing().placements().at(1).firstEntity).shape);
  sheet.canvas()->ShowWorld(QRectF(2700, -1300, 3000, 3400));
  sheet.SelectObjects({sheet.drawing().placements().at(1).firstEntity});
  Settle();
  Save(&sheet, "sheet_figure_picked");
  QTimer::singleShot(0, [] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      Save(menu, "sheet_figure_menu");
      menu->close();
    }
  });
  QMouseEvent press(QEvent::MouseButtonPress, sheet.canvas()->ToView(line.start),
                    sheet.canvas()->mapToGlobal(sheet.canvas()->ToView(line.start)), Qt::RightButton, Qt::RightButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, sheet.canvas()->ToView(line.start),
                      sheet.canvas()->mapToGlobal(sheet.canvas()->ToView(line.start)), Qt::RightButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(sheet.canvas(), &press);
  QCoreApplication::sendEvent(sheet.canvas(), &release);
  Settle();
  sheet.TypeLine("M");
  sheet.TypeLine("4000,0");
  sheet.TypeLine("4000,1500");
  Settle();
  Save(&sheet, "sheet_figure_moved");
  sheet.findChild<QAction*>("openWalls")->setChecked(false);
}

// What the dialogs add below their client areas: the stair's verdicts with a riser over its
// limit, the warnings of fields that do not read wholly as numbers, and a preset chosen.
void DialogAdditions(App& app) {
  auto open = [&app](const char* form, const std::vector<std::pair<const char*, const char*>>& typed) {
    app.OpenDialog(form);
    Settle();
    FieldTexts texts = DefaultFieldTexts(*FindDialog(form));
    for (const auto& [control, text] : typed) texts.Set(control, text);
    app.dialogView()->ApplyTexts(texts);
    Settle();
    return app.dialogView();
  };
  Save(open("frmStar", {{"Text1", "231"}, {"Text3", "20"}}), "dialog_frmStar_verdicts");
  Save(open("frmW2_10", {{"Text1", "abc"}, {"Text2", "180mm"}, {"Text3", "30"}}), "dialog_frmW2_10_warnings");
  DrawingDialogView* view = open("frmW1_50", {{"Text1", "2400"}, {"Text4", "45"}});
  view->presets()->SaveAs("事務所標準");
  Settle();
  Save(view, "dialog_frmW1_50_preset");
}

// The save prompt before a new drawing, and the print dialog with its preview.
void SavePromptAndPrintPreview(DrawingSheet& sheet) {
  QTimer::singleShot(0, [] {
    Settle();
    if (auto* box = Shown<QMessageBox>("saveChanges")) {
      Save(box, "sheet_save_prompt");
      box->findChild<QPushButton*>("cancel")->click();
    }
  });
  sheet.NewWithQuestion();
  QTimer::singleShot(0, [] {
    Settle();
    if (auto* dialog = Shown<QDialog>("printDialog")) {
      Save(dialog, "sheet_print_preview");
      dialog->reject();
    }
  });
  sheet.ShowPrintDialog(false);
}

// "建具表…" with the repository's sample list (beside the program's data folder in the source
// tree): the options dialog, the schedule on a new drawing, then a list with faults refused.
void ScheduleShots(App& app, DrawingSheet& sheet) {
  const QString sample = QString::fromStdString(platform::ProgramDataFolder()) + "/../examples/fitting-schedule.csv";
  if (!QFile::exists(sample)) return;
  const QString bad = out.filePath("schedule_bad.csv");
  QFile file(bad);
  if (file.open(QIODevice::WriteOnly))
    file.write("符号,図種,W,H,数量\nAW-1,窓,1800,900,1\nAW-2,FIX窓 姿図,18OO,900,0\n");
  file.close();
  QString list = sample;
  app.scheduleQuestions().listPath = [&list](QWidget*) { return list; };
  // Each modal window, once: the options dialog filled in and accepted, the refusal closed.
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    if (modal->objectName() == "scheduleOptions") {
      if (auto* project = modal->findChild<QLineEdit*>("project"); project && project->text().isEmpty()) {
        project->setText(QStringLiteral("（仮称）小春邸新築工事"));
      }
      Save(modal, "schedule_options");
      modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    } else if (modal->objectName() == "scheduleRefused") {
      Save(modal, "schedule_refused");
      static_cast<QDialog*>(modal)->accept();
    }
  });
  answer.start(50);
  sheet.NewDrawing();
  app.DrawSchedule();
  Save(&sheet, "sheet_schedule");
  QString error;
  sheet.SaveSvg(out.filePath("sheet_schedule.svg"), error);
  list = bad;
  app.DrawSchedule();
  answer.stop();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  if (argc < 2) {
    std::fprintf(stderr, "usage: kobaru-gui-shots FOLDER\n");
    return 2;
  }
  out = QDir(QString::fromLocal8Bit(argv[1]));
  out.mkpath(".");
  InstallFonts();
  // The user's settings and presets change no picture: a configuration folder of its own.
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());

  DrawingSheet sheet;
  App app([&sheet] { return sheet.NewLink(); }, &sheet);
  app.setProgramStarter([](const ProgramStart&) { return false; });
  app.ShowMain();
  Settle();
  Save(app.mainWindow(), "main");
  int m = 0;
  for (QAction* top : app.mainWindow()->menuBar()->actions()) SaveMenu(top->menu(), "menu_" + QString::number(++m));

  app.ShowAbout();
  Settle();
  Save(app.aboutDialog(), "about");
  app.aboutDialog()->close();

  app.ShowHelp();
  Settle();
  Save(app.helpWindow(), "help_index");
  app.helpWindow()->browser()->setSource(
      QUrl::fromLocalFile(QString::fromStdString(HelpFolder() + "/swing-door-plan.html")));
  Save(app.helpWindow(), "help_swing-door-plan");
  app.helpWindow()->close();

  for (const DialogSpec* descriptor : DialogRegistry()) {
    app.OpenDialog(QString::fromStdString(descriptor->form));
    Settle();
    Save(app.dialogView(), "dialog_" + QString::fromStdString(descriptor->form));
  }
  DialogAdditions(app);

  // A few figures on the sheet, side by side.
  Draw(app, sheet, "frmW2_10", "Command3", {0, 0});
  Draw(app, sheet, "frmW1_10", "Command3", {1200, 0});
  Draw(app, sheet, "frmW6_10", "Command3", {3600, 0});
  Draw(app, sheet, "frmW7_10", "Command3", {5200, 0});
  Draw(app, sheet, "frmW1_50_2", "Command3", {0, 1500});
  Draw(app, sheet, "frmW6_50_2", "Command3", {2500, 1500});
  Draw(app, sheet, "frmStar", "Command3", {4500, 1500});
  Draw(app, sheet, "frmK1", "Command7", {7000, 1500});
  sheet.Raise();
  sheet.FitView();
  Save(&sheet, "sheet");
  // Before the drawing is saved: the prompt asks about its changes.
  SavePromptAndPrintPreview(sheet);
  QString error;
  sheet.SaveDxf(out.filePath("sheet.dxf"), DxfVersion::R2018, error);
  sheet.SaveDxf(out.filePath("sheet_r12.dxf"), DxfVersion::R12, error);
  sheet.SaveSvg(out.filePath("sheet.svg"), error);
  // The R12 file (its figures as blocks) opened again: the same picture as "sheet".
  sheet.OpenFile(out.filePath("sheet_r12.dxf"));
  sheet.FitView();
  Save(&sheet, "sheet_opened");
  SheetWithSnaps(app, sheet);
  SheetObjects(app, sheet);
  ScheduleShots(app, sheet);
  std::printf("%d pictures\n", saved);
  return saved > 0 ? 0 : 1;
}
