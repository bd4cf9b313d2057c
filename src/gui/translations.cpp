#include "gui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kobaru::gui {

bool InstallJapaneseTranslations(QCoreApplication& application) {
  // The program speaks Japanese whatever the desktop's language.
  auto* translator = new QTranslator(&application);
  if (!translator->load(QStringLiteral("qt_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

}  // namespace kobaru::gui
