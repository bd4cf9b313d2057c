#pragma once
#include <string>

namespace kobaru {

// The fixed texts of the version dialog frmAbout. The version labels are written from the
// program's version in their fixed forms "Ver 1.00" and "Ver1.0".
struct AboutTexts {
  std::string caption;      // the program title followed by "のﾊﾞｰｼﾞｮﾝ情報"
  std::string title;        // Label1 and its shadow Label6
  std::string version;      // Label2
  std::string description;  // lblDescription
  std::string purpose;      // Label3
  std::string footer;       // Label4
  std::string okCaption;
  std::string okTooltip;
};
const AboutTexts& AboutDialogTexts();

// The version forms from major, minor and revision numbers.
std::string VersionLabel(int major, int minor);   // "Ver 1.00"
std::string FooterVersion(int major, int minor);  // "Ver1.0"

}  // namespace kobaru
