#include "dialogs/about_dialog_model.h"

#include <cstdio>

#include "dialogs/main_window_model.h"

namespace kobaru {
namespace {

struct Version {
  int major = 0, minor = 0, revision = 0;
};

Version ProgramVersion() {
  Version v;
  std::sscanf(KOBARU_VERSION, "%d.%d.%d", &v.major, &v.minor, &v.revision);
  return v;
}

}  // namespace

std::string VersionLabel(int major, int minor) {
  char text[32];
  std::snprintf(text, sizeof text, "Ver %d.%02d", major, minor);
  return text;
}

std::string FooterVersion(int major, int minor) {
  char text[32];
  std::snprintf(text, sizeof text, "Ver%d.%d", major, minor);
  return text;
}

const AboutTexts& AboutDialogTexts() {
  static const AboutTexts texts = [] {
    const Version v = ProgramVersion();
    const std::string title(kProgramTitle);
    return AboutTexts{
        title + "のﾊﾞｰｼﾞｮﾝ情報",
        title,
        VersionLabel(v.major, v.minor),
        "AutoCAD LT95/LT97/LT98用",
        "作図補助プログラムです。",
        title + " " + FooterVersion(v.major, v.minor) + " for AutoCAD LT98",
        "OK",
        "Main画面に戻る",
    };
  }();
  return texts;
}

}  // namespace kobaru
