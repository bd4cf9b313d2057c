#pragma once

class QCoreApplication;

namespace kobaru::gui {

// Qt's own dialogs (file dialogs, message box buttons, the print dialog) in Japanese, from the
// translations of the Qt installation (Debian's qt6-translations-l10n). False when they are not
// installed; the dialogs are then in English.
bool InstallJapaneseTranslations(QCoreApplication& application);

}  // namespace kobaru::gui
