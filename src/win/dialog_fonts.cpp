/*
 * Makes the dialogs' fonts on demand. The face is chosen once for the whole program: the preferred
 * face when it is installed, else the face of the system's message font, else a fixed fallback
 * face. Each point size, weight and dots per inch gets one HFONT, which is cached and not deleted
 * here, so repeated calls with the same arguments return the same handle.
 */
#include "win/dialog_fonts.h"

#include <cmath>
#include <map>
#include <string>
#include <tuple>

namespace kobaru::win {
namespace {

// Returning 0 stops the enumeration at the first match, since the flag is all the caller needs.
int CALLBACK FoundFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool FaceInstalled(const wchar_t* face) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
  bool found = false;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &wanted, FoundFace, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

// The face the dialogs use: MS UI Gothic, else the face of the system's message font.
const std::wstring& Face() {
  static const std::wstring face = [] {
    if (FaceInstalled(L"MS UI Gothic")) return std::wstring(L"MS UI Gothic");
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
      return std::wstring(metrics.lfMessageFont.lfFaceName);
    }
    return std::wstring(L"Segoe UI");
  }();
  return face;
}

}  // namespace

HFONT DialogFont(double points, bool bold, UINT dpi) {
  static std::map<std::tuple<long, bool, UINT>, HFONT> fonts;
  // The size is keyed in hundredths so that fractional sizes stay distinct, e.g. 8.25 → 825 and 9
  // → 900.
  const auto key = std::make_tuple(std::lround(points * 100), bold, dpi);
  if (auto found = fonts.find(key); found != fonts.end()) return found->second;
  LOGFONTW font{};
  // A negative height asks for the character height in pixels, e.g. 9 points at 96 dpi →
  // -lround(12.0) = -12, and at 144 dpi → -18.
  font.lfHeight = -static_cast<LONG>(std::lround(points * dpi / 72.0));
  font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfQuality = CLEARTYPE_QUALITY;
  wcsncpy(font.lfFaceName, Face().c_str(), LF_FACESIZE - 1);
  HFONT made = CreateFontIndirectW(&font);
  fonts.emplace(key, made);
  return made;
}

}  // namespace kobaru::win
