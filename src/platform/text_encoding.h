#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// The system's converter between UTF-8 and code page 932. The programs read and write Shift-JIS
// through their own table of the code page (export/text_encoding.h); the table is generated from
// this converter (tools/gen) and tests check it against it, cell by cell.
namespace kobaru::platform {

// Raised when the system has no converter between UTF-8 and Windows code page 932 (Shift-JIS
// with the Windows extensions): a file in that encoding cannot be written.
struct EncodingUnavailable : std::runtime_error {
  explicit EncodingUnavailable(const std::string& why)
      : std::runtime_error("no converter between UTF-8 and Shift-JIS (code page 932) on this system: " + why) {}
};

// One character, given as its UTF-8 bytes, in code page 932; nothing when the code page lacks it.
// Throws EncodingUnavailable.
std::optional<std::string> ToCodePage932(std::string_view utf8Character);

// A code page 932 text in UTF-8; a byte sequence the code page does not define becomes U+FFFD.
// Throws EncodingUnavailable.
std::string FromCodePage932(std::string_view text);

}  // namespace kobaru::platform
