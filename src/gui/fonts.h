#pragma once
#include <QColor>
#include <QFont>

#include "dialogs/dialog_places.h"

namespace kobaru::gui {

// The font names the windows are designed with. They are mapped once, by InstallFonts(), to
// fonts a Debian desktop has: IPA P Gothic, IPA Gothic and a bold italic serif for the title.
inline constexpr const char* kProportionalGothic = "ＭＳ Ｐゴシック";
inline constexpr const char* kFixedGothic = "ＭＳ ゴシック";
inline constexpr const char* kTitleFace = "Dutch801 XBd BT";
inline constexpr const char* kVersionFace = "Dutch801 Rm BT";

void InstallFonts();

// A font by its design name and point size.
QFont DesignFont(const char* family, double points, bool bold, bool italic = false);

// Twips (1/1440 inch) to device-independent pixels at the windows' design scale of 15 twips
// per pixel.
constexpr int Px(int twips) { return DesignPixels(twips); }

// The sketch colours shared by the dialogs.
inline const QColor kSketchYellow{255, 255, 0};
inline const QColor kSketchGreen{0, 255, 0};
inline const QColor kLightOrange{255, 192, 128};
inline const QColor kLightCyan{192, 255, 255};

}  // namespace kobaru::gui
