#pragma once
#include <QFont>
#include <QIcon>
#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

namespace kobaru::gui {

// The program's icon: a drafting triangle over a plan of a window.
QIcon ProgramIcon();

// Places a window in the middle of the screen it is on.
void CentreOnScreen(QWidget* window);

// The flags of the program's fixed windows: a title, the close box, no minimise or maximise.
Qt::WindowFlags FixedWindowFlags();

// The title of the main window and the version dialog: a red caption over a blue copy of it,
// offset a little, that reads as one shadowed title.
void ShadowedTitle(QWidget* parent, const QString& text, const QFont& font, QRect red, QPoint shadowOffset,
                   const char* redName, const char* blueName);

}  // namespace kobaru::gui
