#include "cli/draw_formats.h"

#include <algorithm>
#include <ostream>

#include "cad/cad_geometry.h"
#include "cli/json_lines.h"
#include "core/utf8.h"
#include "export/dxf_writer.h"
#include "export/lsp_writer.h"
#include "export/scr_writer.h"
#include "export/svg_writer.h"

namespace kobaru {
namespace {

std::string CallsText(const std::vector<LinkCall>& calls) {
  std::string content;
  for (const LinkCall& call : calls) content += JsonLine(call) + '\n';
  return content;
}

bool Blocks(const CommandOptions& options) { return options.Named("--blocks") != nullptr; }

std::string DxfFile(const cad::Drawing& drawing, const CommandOptions& options) {
  const std::string* version = options.Named("--dxf-version");
  return DxfText(drawing, version != nullptr ? *ParseDxfVersion(*version) : DxfVersion::R2018, Blocks(options));
}

std::string SvgFile(const cad::Drawing& drawing, const CommandOptions&) { return SvgText(drawing); }

std::string ScrFile(const cad::Drawing& drawing, const CommandOptions& options) {
  const std::string* encoding = options.Named("--scr-encoding");
  const std::string* dialect = options.Named("--scr-dialect");
  return ScrText(drawing, encoding != nullptr ? *ParseScrEncoding(*encoding) : kDefaultScrEncoding,
                 dialect != nullptr ? *ParseScrDialect(*dialect) : kDefaultScrDialect);
}

std::string LspFile(const cad::Drawing& drawing, const CommandOptions& options) {
  const std::string* encoding = options.Named("--scr-encoding");
  return LspText(drawing, encoding != nullptr ? *ParseScrEncoding(*encoding) : ScrEncoding::Utf8, Blocks(options));
}

// "dxf, svg or scr": the formats that take an option.
std::string FormatsTaking(std::string_view option) {
  std::vector<std::string_view> names;
  for (const DrawFormat& format : DrawFormats()) {
    if (std::find(format.options.begin(), format.options.end(), option) != format.options.end()) {
      names.push_back(format.name);
    }
  }
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) list += i + 1 == names.size() ? " or " : ", ";
    list += names[i];
  }
  return list;
}

}  // namespace

std::optional<cad::Point> ParseAt(const std::string& text) {
  auto comma = text.find(',');
  if (comma == std::string::npos) return std::nullopt;
  auto x = cad::ParseCadNumber(std::string_view(text).substr(0, comma));
  auto y = cad::ParseCadNumber(std::string_view(text).substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return cad::Point{*x, *y};
}

const std::vector<FormatOption>& FormatOptions() {
  static const std::vector<FormatOption> options = {
      {"--at", "places the drawing of", "X,Y (two numbers)",
       [](const std::string& value) { return ParseAt(value).has_value(); }},
      {"--dxf-version", "takes R2018 or R12, with", "R2018 or R12",
       [](const std::string& value) { return ParseDxfVersion(value).has_value(); }},
      {"--scr-encoding", "takes utf-16, utf-8 or shift-jis, with", "utf-16, utf-8 or shift-jis",
       [](const std::string& value) { return ParseScrEncoding(value).has_value(); }},
      {"--scr-dialect", "takes autocad or bricscad, with", "autocad or bricscad",
       [](const std::string& value) { return ParseScrDialect(value).has_value(); }},
      {"--blocks", "writes each figure as a block, with", "no value", [](const std::string&) { return true; }, true},
  };
  return options;
}

const std::vector<DrawFormat>& DrawFormats() {
  static const std::vector<DrawFormat> formats = {
      {.name = "calls", .options = {}, .writeCalls = CallsText},
      {.name = "dxf", .options = {"--at", "--dxf-version", "--blocks"}, .writeDrawing = DxfFile},
      {.name = "svg", .options = {"--at"}, .writeDrawing = SvgFile},
      {.name = "scr", .options = {"--at", "--scr-encoding", "--scr-dialect"}, .writeDrawing = ScrFile},
      {.name = "lsp", .options = {"--at", "--scr-encoding", "--blocks"}, .writeDrawing = LspFile},
  };
  return formats;
}

const DrawFormat* FindDrawFormat(std::string_view name) {
  for (const DrawFormat& format : DrawFormats()) {
    if (format.name == name) return &format;
  }
  return nullptr;
}

std::string DrawFormatNames(std::string_view separator) {
  std::string names;
  for (const DrawFormat& format : DrawFormats()) {
    if (!names.empty()) names += separator;
    names += format.name;
  }
  return names;
}

bool OptionsFitFormat(std::string_view command, const CommandOptions& options, const DrawFormat& format,
                      std::ostream& err) {
  for (const FormatOption& option : FormatOptions()) {
    const bool taken = std::find(format.options.begin(), format.options.end(), option.name) != format.options.end();
    if (options.Named(std::string(option.name)) != nullptr && !taken) {
      err << command << ": " << option.name << ' ' << option.role << " --format " << FormatsTaking(option.name) << '\n';
      return false;
    }
  }
  for (const FormatOption& option : FormatOptions()) {
    const std::string* value = options.Named(std::string(option.name));
    if (value != nullptr && !option.valid(*value)) {
      err << command << ": " << option.name << " takes " << option.values << ", not \"" << PrintableCut(*value)
          << "\"\n";
      return false;
    }
  }
  // AutoLISP reads its source files as UTF-8 (LISPSYS 1) or in the Windows code page, never as
  // UTF-16: such a LISP file would not load.
  const std::string* encoding = options.Named("--scr-encoding");
  if (format.name == "lsp" && encoding != nullptr && ParseScrEncoding(*encoding) == ScrEncoding::Utf16) {
    err << command << ": --scr-encoding utf-16 cannot be used with --format lsp (AutoLISP cannot load a UTF-16 "
        << "file); use utf-8 (AutoCAD 2021 and later) or shift-jis (AutoCAD 2020 and earlier, LISPSYS 0)\n";
    return false;
  }
  return true;
}

}  // namespace kobaru
