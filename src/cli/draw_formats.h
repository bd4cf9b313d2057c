#pragma once
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cad/drawing.h"
#include "cli/options.h"
#include "core/link_call.h"

namespace kobaru {

// An option of `kobaru draw` that only some formats take.
struct FormatOption {
  std::string_view name;    // "--dxf-version"
  std::string_view role;    // what it does, for the message when given with another format
  std::string_view values;  // what it takes, for the message on a bad value
  bool (*valid)(const std::string& value);
  bool flag = false;  // takes no value
};

// One output format of `kobaru draw`: its name, the options it takes, and its writer. A format
// writes either the link calls of the DRAW or the drawing the embedded CAD makes of them.
struct DrawFormat {
  std::string_view name;
  std::vector<std::string_view> options;
  std::string (*writeCalls)(const std::vector<LinkCall>& calls) = nullptr;
  std::string (*writeDrawing)(const cad::Drawing& drawing, const CommandOptions& options) = nullptr;
};

// Every format, the default ("calls") first.
const std::vector<DrawFormat>& DrawFormats();
const DrawFormat* FindDrawFormat(std::string_view name);

// Every option that some formats take, in the order they are checked.
const std::vector<FormatOption>& FormatOptions();

// "calls, dxf, svg, scr" (joined by ", ") or "calls|dxf|svg|scr" (joined by "|").
std::string DrawFormatNames(std::string_view separator);

// The options that only some formats take: a usage error with another format, rather than
// ignored, and a usage error with a value they cannot take. False with the message written,
// after "COMMAND: ".
bool OptionsFitFormat(std::string_view command, const CommandOptions& options, const DrawFormat& format,
                      std::ostream& err);

// The point of --at ("X,Y" in world coordinates); nothing when the text is not two numbers.
std::optional<cad::Point> ParseAt(const std::string& text);

}  // namespace kobaru
