// The sheet speaks Japanese: every prompt a command can wait at and every note the command line
// writes has its Japanese words, so that a new prompt or note cannot reach the sheet in English.
#include <QTest>

#include "cad/command_line.h"
#include "cad/command_notes.h"
#include "gui/sheet_words.h"

using namespace kobaru;

class SheetWordsTest : public QObject {
  Q_OBJECT
 private slots:
  void EveryPromptIsTranslated() {
    QStringList untranslated;
    for (std::string_view prompt : cad::CommandLine::AllPrompts()) {
      const std::string text(prompt);
      if (gui::PromptWords(text) == QString::fromStdString(text)) untranslated << QString::fromStdString(text);
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral(" | "))));
  }

  void EveryNoteIsTranslated() {
    QStringList untranslated;
    for (const char* note : cad::notes::All()) {
      if (gui::NoteWords(note) == QString::fromUtf8(note)) untranslated << QString::fromUtf8(note);
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral(" | "))));
  }
};

QTEST_GUILESS_MAIN(SheetWordsTest)
#include "sheet_words_test.moc"
