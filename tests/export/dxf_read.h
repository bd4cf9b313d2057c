/*
 * Reads DXF text back for tests. ReadDxfTags splits the text into group code / value pairs.
 * ReadDxf then walks those pairs once, tracking the section, to gather header variables, layer and
 * linetype rows, LINE, ARC, CIRCLE and TEXT entities, and the handles outside the header. Real
 * parses numbers strictly, and AlignFromDxf maps text alignment. When the shiftJis flag is set,
 * names and texts are decoded to UTF-8.
 */
#pragma once
// Test support: a small DXF reader of our own, to read written files back.

#include <charconv>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cad/drawing.h"
#include "platform/text_encoding.h"

namespace kobaru::test {

struct DxfTag {
  int code;
  std::string value;
};

// The group code / value pairs of a DXF text. Throws on a malformed group code line.
inline std::vector<DxfTag> ReadDxfTags(const std::string& text) {
  std::vector<DxfTag> tags;
  std::size_t pos = 0;
  // Yields each line without its newline and one trailing carriage return, so CRLF text reads like
  // LF; a last line without a newline still counts.
  auto nextLine = [&](std::string& line) {
    if (pos >= text.size()) return false;
    auto end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    pos = end + 1;
    return true;
  };
  std::string codeLine, value;
  while (nextLine(codeLine)) {
    // Group codes may be left-padded with spaces, as in "  0"; an empty or all-space code line
    // throws instead of reading as code 0.
    std::size_t start = codeLine.find_first_not_of(' ');
    if (start == std::string::npos) throw std::runtime_error("empty group code line");
    int code = 0;
    auto [end, error] = std::from_chars(codeLine.data() + start, codeLine.data() + codeLine.size(), code);
    // The number must fill the rest of the line, so "10x" or a trailing space throws rather than
    // giving 10.
    if (error != std::errc() || end != codeLine.data() + codeLine.size())
      throw std::runtime_error("bad group code " + codeLine);
    // A code on the last line with no value after it throws, so tags always come in whole pairs.
    if (!nextLine(value)) throw std::runtime_error("group code without value");
    tags.push_back({code, value});
  }
  return tags;
}

// The whole value must parse and from_chars takes no leading space or plus sign, so " 1" or "1.5 "
// throws.
inline double Real(const std::string& value) {
  double d = 0;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), d);
  if (error != std::errc() || end != value.data() + value.size()) throw std::runtime_error("bad real " + value);
  return d;
}

// A text from Shift-JIS (code page 932) back to UTF-8.
inline std::string FromShiftJis(const std::string& text) { return platform::FromCodePage932(text); }

// What a DXF file holds, as far as the tests look at it.
struct DxfContent {
  std::map<std::string, std::vector<DxfTag>> header;  // variable → its tags
  std::vector<std::string> sections;
  struct LayerRow {
    std::string name;
    int color = 0;
    std::string linetype;
  };
  std::vector<LayerRow> layers;
  std::map<std::string, std::vector<double>> linetypes;  // name → pattern
  struct Drawn {
    std::string layer;
    cad::Shape shape;
  };
  std::vector<Drawn> entities;
  std::vector<std::string> handles;
};

// The cad::TextAlign of a DXF horizontal / vertical alignment pair.
inline cad::TextAlign AlignFromDxf(int h, int v) {
  using cad::TextAlign;
  // v 0 is the baseline row, where h 0..5 runs from Left to Fit. Otherwise v 1..3 picks bottom,
  // middle or top and h 0..2 the column; for example h 1, v 3 gives TopCenter.
  if (v == 0) {
    static const TextAlign byH[] = {TextAlign::Left,    TextAlign::Center, TextAlign::Right,
                                    TextAlign::Aligned, TextAlign::Middle, TextAlign::Fit};
    return byH[h];
  }
  static const TextAlign grid[3][3] = {{TextAlign::BottomLeft, TextAlign::BottomCenter, TextAlign::BottomRight},
                                       {TextAlign::MiddleLeft, TextAlign::MiddleCenter, TextAlign::MiddleRight},
                                       {TextAlign::TopLeft, TextAlign::TopCenter, TextAlign::TopRight}};
  return grid[v - 1][h];
}

inline DxfContent ReadDxf(const std::string& text, bool shiftJis) {
  const std::vector<DxfTag> tags = ReadDxfTags(text);
  auto decode = [&](const std::string& s) { return shiftJis ? FromShiftJis(s) : s; };
  DxfContent content;
  std::string section;
  for (std::size_t i = 0; i < tags.size(); ++i) {
    const DxfTag& tag = tags[i];
    if (tag.code == 0 && tag.value == "SECTION") {
      // The tag after SECTION names it; at() throws if SECTION is the last tag.
      section = tags.at(i + 1).value;
      content.sections.push_back(section);
      continue;
    }
    // Handles are kept in file order from every section except HEADER, so a header value with code
    // 5 is not counted.
    if ((tag.code == 5 || tag.code == 105) && section != "HEADER") content.handles.push_back(tag.value);
    if (section == "HEADER" && tag.code == 9) {
      // A variable keeps its tags up to the next variable or group 0; a repeated variable appends
      // to the same list.
      auto& values = content.header[tag.value];
      for (std::size_t k = i + 1; k < tags.size() && tags[k].code != 9 && tags[k].code != 0; ++k)
        values.push_back(tags[k]);
    }
    if (tag.code != 0) continue;
    // The tags of this object, up to the next group code 0.
    std::size_t end = i + 1;
    while (end < tags.size() && tags[end].code != 0) ++end;
    // Looks only between this object's 0 tag and the next, returning the first match, so nothing
    // comes from a neighbouring object.
    auto get = [&](int code) -> std::optional<std::string> {
      for (std::size_t k = i + 1; k < end; ++k) {
        if (tags[k].code == code) return tags[k].value;
      }
      return std::nullopt;
    };
    auto real = [&](int code) {
      auto v = get(code);
      return v ? Real(*v) : 0.0;
    };
    // A point's y code is its x code plus 10 (10/20, 11/21); a missing coordinate reads as 0.
    auto point = [&](int code) { return cad::Point{real(code), real(code + 10)}; };
    if (section == "TABLES" && tag.value == "LAYER") {
      content.layers.push_back({decode(get(2).value_or("")), std::stoi(get(62).value_or("0")), get(6).value_or("")});
    } else if (section == "TABLES" && tag.value == "LTYPE") {
      std::vector<double> pattern;
      for (std::size_t k = i + 1; k < end; ++k) {
        if (tags[k].code == 49) pattern.push_back(Real(tags[k].value));
      }
      content.linetypes[decode(get(2).value_or(""))] = pattern;
    } else if (section == "ENTITIES") {
      const std::string layer = decode(get(8).value_or(""));
      if (tag.value == "LINE") {
        content.entities.push_back({layer, cad::Line{point(10), point(11)}});
      } else if (tag.value == "ARC") {
        content.entities.push_back({layer, cad::Arc{point(10), real(40), real(50), real(51)}});
      } else if (tag.value == "CIRCLE") {
        content.entities.push_back({layer, cad::Circle{point(10), real(40)}});
      } else if (tag.value == "TEXT") {
        cad::Text t;
        t.align = AlignFromDxf(std::stoi(get(72).value_or("0")), std::stoi(get(73).value_or("0")));
        // Left text uses point 10 for both points. Aligned and Fit take 10 as the start and 11 as
        // the end, while the other alignments use 11 for both.
        const bool justified = t.align != cad::TextAlign::Left;
        t.point =
            justified && t.align != cad::TextAlign::Aligned && t.align != cad::TextAlign::Fit ? point(11) : point(10);
        t.second = justified ? point(11) : t.point;
        t.height = real(40);
        t.rotation = real(50);
        t.value = decode(get(1).value_or(""));
        content.entities.push_back({layer, t});
      }
    }
  }
  return content;
}

}  // namespace kobaru::test
