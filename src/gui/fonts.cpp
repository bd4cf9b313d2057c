#include "gui/fonts.h"

#include <QStringList>

namespace kobaru::gui {

void InstallFonts() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QFont::insertSubstitutions(QString::fromUtf8(kProportionalGothic), {"IPAPGothic", "IPA Pゴシック", "IPAGothic"});
  QFont::insertSubstitutions(QString::fromUtf8(kFixedGothic), {"IPAGothic", "IPAゴシック", "IPAPGothic"});
  QFont::insertSubstitutions(kTitleFace, {"DejaVu Serif", "Liberation Serif", "serif"});
  QFont::insertSubstitutions(kVersionFace, {"DejaVu Serif", "Liberation Serif", "serif"});
}

QFont DesignFont(const char* family, double points, bool bold, bool italic) {
  QFont font(QString::fromUtf8(family));
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

}  // namespace kobaru::gui
