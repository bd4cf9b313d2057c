#pragma once
#include <QString>

#include "platform/atomic_file.h"

class QWidget;

namespace kobaru::gui {

// The answers to "save changes?" before the drawing is put away.
enum class SaveAnswer { Save, Discard, Cancel };

// The question itself: 保存 / 保存しない / キャンセル, naming the drawing.
SaveAnswer AskToSaveChanges(QWidget* parent, const QString& drawingName);

// The folder file dialogs start in: the user's documents folder at first, then the folder of the
// last file saved or opened while the program runs.
QString StartFolder();
void RememberFolderOf(const QString& path);

// A file name with the filter's extension added when it has none ("plan" → "plan.dxf").
QString WithExtension(const QString& path, const QString& suffix);

// The save dialog of one format (its filter and extension); the chosen path with the extension
// added, empty when cancelled. It asks before replacing a file.
QString AskSavePath(QWidget* parent, const QString& title, const QString& filter, const QString& suffix,
                    const QString& suggestedName);
// The open dialog for one existing file (its title, filter and object name); empty when cancelled.
QString AskExistingFile(QWidget* parent, const QString& title, const QString& filter, const QString& objectName);
// The open dialog for DXF files; empty when cancelled.
QString AskOpenPath(QWidget* parent);

// What the user is told when a file could not be written or read, in the program's own words:
// what could not be done, which file, why (as the write reported it) and what to try.
QString SaveFailureText(const QString& path, const platform::WriteFailure& failure);
// A save refused because the file's encoding (Shift-JIS) cannot carry a character of a text.
QString UnencodableSaveText(const QString& path, const QString& text, const QString& character);
QString OpenFailureText(const QString& path, const QString& reason);

}  // namespace kobaru::gui
