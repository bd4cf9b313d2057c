#include "cli/json_lines.h"

#include <cstdio>

#include "core/utf8.h"

namespace kobaru {

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char c : ValidUtf8(text)) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned char>(c));
          out += buffer;
        } else {
          out.push_back(c);
        }
    }
  }
  out.push_back('"');
  return out;
}

std::string JsonLine(const LinkCall& call) {
  std::string line = "{\"op\":\"";
  line += LinkOpName(call.op);
  line += "\",\"args\":[";
  for (std::size_t i = 0; i < call.args.size(); ++i) {
    if (i > 0) line.push_back(',');
    line += JsonString(call.args[i]);
  }
  line += "]}";
  return line;
}

}  // namespace kobaru
