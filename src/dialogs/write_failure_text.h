#pragma once
#include <string>

#include "platform/atomic_file.h"

namespace kobaru {

// Why a file could not be written and what the user can do about it, in the desktop programs'
// language (the Qt and the Win32 front ends, and the presets file of both).
struct WriteFailureText {
  std::string reason;  // "保存先のフォルダ「/home/a/図面」がありません。"
  std::string advice;  // "別のフォルダか別の名前を選んで、もう一度保存してください。"
};

WriteFailureText WriteFailureJapanese(const platform::WriteFailure& failure);

}  // namespace kobaru
