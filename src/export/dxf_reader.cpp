#include "export/dxf_reader.h"

#include <iconv.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <limits>
#include <memory>

#include "cad/text_align.h"
#include "core/ascii_case.h"
#include "export/text_encoding.h"

namespace kobaru {
namespace {

// One group: its code, its value and the line of the value (from 1).
struct Group {
  int code = 0;
  std::string_view value;
  std::size_t line = 0;
};

// A refusal while reading, with the line it concerns.
struct Refused {
  std::string message;
};

std::string LineText(std::size_t line) { return std::to_string(line) + " 行目"; }

// The groups of a DXF text. A code line holds a number (blanks around it allowed); a value line
// is taken as it stands, less a carriage return at its end.
std::vector<Group> Groups(std::string_view text) {
  std::vector<Group> groups;
  std::size_t pos = 0, line = 0;
  auto nextLine = [&](std::string_view& out) {
    if (pos >= text.size()) return false;
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    out = text.substr(pos, end - pos);
    if (!out.empty() && out.back() == '\r') out.remove_suffix(1);
    pos = end + 1;
    ++line;
    return true;
  };
  // A byte-order mark before the first code is passed over.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;
  std::string_view codeLine, valueLine;
  while (nextLine(codeLine)) {
    const std::size_t codeLineNumber = line;
    while (!codeLine.empty() && (codeLine.front() == ' ' || codeLine.front() == '\t')) codeLine.remove_prefix(1);
    while (!codeLine.empty() && (codeLine.back() == ' ' || codeLine.back() == '\t')) codeLine.remove_suffix(1);
    if (codeLine.empty() && pos >= text.size()) break;  // a last empty line
    int code = 0;
    const auto [end, ec] = std::from_chars(codeLine.data(), codeLine.data() + codeLine.size(), code);
    if (ec != std::errc() || end != codeLine.data() + codeLine.size()) {
      throw Refused{LineText(codeLineNumber) + ": グループコード「" + std::string(codeLine.substr(0, 40)) +
                    "」が数値ではありません。DXF ファイルではないか、壊れています。"};
    }
    if (!nextLine(valueLine)) {
      throw Refused{LineText(codeLineNumber) + ": グループコードの後に値がありません。ファイルが途中で切れています。"};
    }
    groups.push_back({code, valueLine, line});
  }
  return groups;
}

double Real(const Group& g) {
  std::string_view v = g.value;
  while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
  while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
  if (!v.empty() && v.front() == '+') v.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
  if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(value)) {
    throw Refused{LineText(g.line) + ": 数値「" + std::string(g.value.substr(0, 40)) + "」を読めません。"};
  }
  return value;
}

long Int(const Group& g) {
  std::string_view v = g.value;
  while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
  while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
  long value = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
  if (ec != std::errc() || end != v.data() + v.size()) {
    throw Refused{LineText(g.line) + ": 整数「" + std::string(g.value.substr(0, 40)) + "」を読めません。"};
  }
  return value;
}

struct IconvCloser {
  void operator()(void* handle) const { iconv_close(static_cast<iconv_t>(handle)); }
};

// Shift-JIS (code page 932) to UTF-8, with the "\U+XXXX" form of characters the code page lacks
// turned back into those characters. Bytes that are not Shift-JIS become U+FFFD.
std::string FromShiftJis(std::string_view text) {
  thread_local std::unique_ptr<void, IconvCloser> converter([] {
    iconv_t handle = iconv_open("UTF-8", "CP932");
    return handle == reinterpret_cast<iconv_t>(-1) ? nullptr : static_cast<void*>(handle);
  }());
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\\' && text.size() - i >= 7 && text.substr(i + 1, 2) == "U+") {
      unsigned code = 0;
      const auto [end, ec] = std::from_chars(text.data() + i + 3, text.data() + i + 7, code, 16);
      if (ec == std::errc() && end == text.data() + i + 7) {
        std::string utf8;
        if (code < 0x800) {
          utf8 = {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
        } else {
          utf8 = {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
                  static_cast<char>(0x80 | (code & 0x3F))};
        }
        out += code < 0x80 ? std::string(1, static_cast<char>(code)) : ValidUtf8(utf8);
        i += 7;
        continue;
      }
    }
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      ++i;
      continue;
    }
    // A lead byte takes a second byte; single-byte katakana stand alone.
    const std::size_t length = (c >= 0xA1 && c <= 0xDF) ? 1 : 2;
    std::string_view bytes = text.substr(i, std::min(length, text.size() - i));
    char buffer[8];
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    bool ok = false;
    if (converter) {
      iconv(static_cast<iconv_t>(converter.get()), nullptr, nullptr, nullptr, nullptr);
      ok = iconv(static_cast<iconv_t>(converter.get()), &in, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1) &&
           inLeft == 0;
    }
    if (ok) {
      out.append(buffer, outPtr);
    } else {
      out += "\xEF\xBF\xBD";
    }
    i += bytes.size();
  }
  return out;
}

// A text value as the file holds it, back to the drawing's UTF-8: caret notation of control
// characters undone ("^J" a line feed, "^ " a caret), the code page decoded.
std::string TextValue(std::string_view raw, DxfVersion version) {
  const std::string decoded = version == DxfVersion::R12 ? FromShiftJis(raw) : ValidUtf8(raw);
  std::string out;
  out.reserve(decoded.size());
  for (std::size_t i = 0; i < decoded.size(); ++i) {
    if (decoded[i] == '^' && i + 1 < decoded.size()) {
      const char next = decoded[i + 1];
      if (next == ' ') {
        out.push_back('^');
        ++i;
        continue;
      }
      if (next == '?') {
        out.push_back('\x7F');
        ++i;
        continue;
      }
      if (next >= '@' && next <= '_') {
        out.push_back(static_cast<char>(next - 64));
        ++i;
        continue;
      }
    }
    out.push_back(decoded[i]);
  }
  return out;
}

bool IsContinuous(std::string_view name) { return AsciiUpper(name) == "CONTINUOUS"; }

class Reader {
 public:
  Reader(std::vector<Group> groups, DxfReadResult& result) : g_(std::move(groups)), result_(result) {}

  void Read() {
    if (g_.empty() || g_[0].code != 0 || g_[0].value != "SECTION") {
      throw Refused{"DXF ファイルではありません（先頭が SECTION ではありません）。"};
    }
    bool ended = false;
    while (i_ < g_.size()) {
      const Group& g = g_[i_];
      if (g.code == 0 && g.value == "EOF") {
        ended = true;
        break;
      }
      if (g.code == 0 && g.value == "SECTION") {
        ++i_;
        if (i_ >= g_.size() || g_[i_].code != 2) throw Refused{LineText(g.line) + ": SECTION に名前がありません。"};
        const std::string_view name = g_[i_++].value;
        if (name == "HEADER") Header();
        else if (name == "TABLES") Tables();
        else if (name == "ENTITIES") Entities();
        else SkipSection();
        continue;
      }
      throw Refused{LineText(g.line) + ": セクションの外に「" + std::string(g.value.substr(0, 40)) + "」があります。"};
    }
    if (!ended) throw Refused{"ファイルが途中で切れています（終わりの EOF がありません）。"};
    if (!sawEntities_) throw Refused{"ENTITIES セクションがありません。"};
    if (!clayerRaw_.empty()) drawing_.SetCurrentLayer(drawing_.LayerIndex(TextValue(clayerRaw_, result_.version)));
    for (const auto& [kind, count] : skippedKinds_) {
      result_.skipped.push_back(kind + " " + std::to_string(count) + " 個（この図面シートでは扱えない図形）");
    }
    result_.drawing = std::move(drawing_);
  }

 private:
  // The groups of one object: from its 0 group to the next 0 group.
  std::pair<std::size_t, std::size_t> Object() {
    const std::size_t begin = i_++;
    while (i_ < g_.size() && g_[i_].code != 0) ++i_;
    return {begin, i_};
  }

  void EndOfSection(std::size_t sectionLine) {
    if (i_ >= g_.size()) throw Refused{"ファイルが途中で切れています（" + LineText(sectionLine) + "からのセクションが終わっていません）。"};
    ++i_;  // ENDSEC
  }

  void SkipSection() {
    const std::size_t line = g_[i_ - 1].line;
    while (i_ < g_.size() && !(g_[i_].code == 0 && g_[i_].value == "ENDSEC")) ++i_;
    EndOfSection(line);
  }

  void Header() {
    const std::size_t line = g_[i_ - 1].line;
    std::string_view variable;
    while (i_ < g_.size() && !(g_[i_].code == 0 && g_[i_].value == "ENDSEC")) {
      const Group& g = g_[i_++];
      if (g.code == 9) {
        variable = g.value;
      } else if (variable == "$ACADVER" && g.code == 1) {
        if (g.value == "AC1009") {
          result_.version = DxfVersion::R12;
        } else if (g.value == "AC1032") {
          result_.version = DxfVersion::R2018;
        } else {
          // Other releases share the entities read here; their texts are taken as UTF-8 from
          // AC1021 (2007) on, else in the Japanese code page.
          result_.version = g.value >= "AC1021" ? DxfVersion::R2018 : DxfVersion::R12;
          result_.skipped.push_back("版 " + std::string(g.value) + " の DXF（Kobaru の書く R2018・R12 以外）として読みました");
        }
      } else if (variable == "$CLAYER" && g.code == 8) {
        clayerRaw_ = std::string(g.value);
      }
    }
    EndOfSection(line);
  }

  void Tables() {
    const std::size_t line = g_[i_ - 1].line;
    while (i_ < g_.size() && !(g_[i_].code == 0 && g_[i_].value == "ENDSEC")) {
      const Group& g = g_[i_];
      if (g.code == 0 && g.value == "LTYPE") {
        const auto [b, e] = Object();
        Linetype(b, e);
      } else if (g.code == 0 && g.value == "LAYER") {
        const auto [b, e] = Object();
        Layer(b, e);
      } else if (g.code == 0) {
        Object();
      } else {
        ++i_;
      }
    }
    EndOfSection(line);
  }

  void Linetype(std::size_t b, std::size_t e) {
    cad::Linetype linetype;
    for (std::size_t k = b + 1; k < e; ++k) {
      const Group& g = g_[k];
      if (g.code == 2) linetype.name = TextValue(g.value, result_.version);
      else if (g.code == 3) linetype.description = TextValue(g.value, result_.version);
      else if (g.code == 49) linetype.pattern.push_back(Real(g));
    }
    // ByBlock and ByLayer are the file's own; Continuous is the drawing's CONTINUOUS.
    if (linetype.name.empty() || AsciiUpper(linetype.name) == "BYBLOCK" || AsciiUpper(linetype.name) == "BYLAYER") return;
    if (IsContinuous(linetype.name)) linetype.name = "CONTINUOUS";
    drawing_.AddLinetype(std::move(linetype));
  }

  void Layer(std::size_t b, std::size_t e) {
    std::string name, linetype = "CONTINUOUS";
    long color = 7;
    for (std::size_t k = b + 1; k < e; ++k) {
      const Group& g = g_[k];
      if (g.code == 2) name = TextValue(g.value, result_.version);
      else if (g.code == 62) color = Int(g);
      else if (g.code == 6) linetype = TextValue(g.value, result_.version);
    }
    if (name.empty()) return;
    if (IsContinuous(linetype)) linetype = "CONTINUOUS";
    cad::Layer& layer = drawing_.layer(drawing_.LayerIndex(name));
    // A layer turned off keeps its colour as a negative number.
    layer.color = static_cast<int>(std::clamp(std::abs(color), 1L, 255L));
    layer.linetype = linetype;
  }

  void Entities() {
    const std::size_t line = g_[i_ - 1].line;
    sawEntities_ = true;
    while (i_ < g_.size() && !(g_[i_].code == 0 && g_[i_].value == "ENDSEC")) {
      if (g_[i_].code != 0) {
        ++i_;
        continue;
      }
      const auto [b, e] = Object();
      Entity(b, e);
    }
    EndOfSection(line);
  }

  void Entity(std::size_t b, std::size_t e) {
    const std::string_view type = g_[b].value;
    std::string layer = "0";
    double x[4] = {0, 0, 0, 0}, y[4] = {0, 0, 0, 0};
    bool hasSecond = false;
    double radius = 0, start = 0, end = 0, height = 0, rotation = 0;
    long horizontal = 0, vertical = 0;
    std::string value;
    for (std::size_t k = b + 1; k < e; ++k) {
      const Group& g = g_[k];
      switch (g.code) {
        case 8: layer = TextValue(g.value, result_.version); break;
        case 10: x[0] = Real(g); break;
        case 20: y[0] = Real(g); break;
        case 11: x[1] = Real(g); hasSecond = true; break;
        case 21: y[1] = Real(g); break;
        case 40: (type == "TEXT" ? height : radius) = Real(g); break;
        case 50: (type == "TEXT" ? rotation : start) = Real(g); break;
        case 51: end = Real(g); break;
        case 1: value = TextValue(g.value, result_.version); break;
        case 72: horizontal = Int(g); break;
        case 73: vertical = Int(g); break;
        default: break;
      }
    }
    const cad::Point first{x[0], y[0]}, second{x[1], y[1]};
    cad::Shape shape;
    if (type == "LINE") {
      shape = cad::Line{first, second};
    } else if (type == "ARC") {
      shape = cad::Arc{first, radius, start, end};
    } else if (type == "CIRCLE") {
      shape = cad::Circle{first, radius};
    } else if (type == "TEXT") {
      cad::Text text;
      text.align = cad::TextAlignOfDxf(static_cast<int>(horizontal), static_cast<int>(vertical)).value_or(cad::TextAlign::Left);
      const bool aligned = cad::IsTwoPointAlign(text.align);
      text.point = first;
      text.second = aligned && hasSecond ? second : first;
      text.height = height;
      text.rotation = rotation;
      text.value = std::move(value);
      shape = std::move(text);
    } else {
      ++skippedKinds_[std::string(type)];
      return;
    }
    drawing_.Add(cad::Entity{drawing_.LayerIndex(layer), std::move(shape)});
  }

  std::vector<Group> g_;
  DxfReadResult& result_;
  std::size_t i_ = 0;
  cad::Drawing drawing_;
  std::string clayerRaw_;
  bool sawEntities_ = false;
  std::map<std::string, std::size_t> skippedKinds_;
};

}  // namespace

DxfReadResult ReadDxf(std::string_view text) {
  DxfReadResult result;
  try {
    Reader(Groups(text), result).Read();
  } catch (const Refused& refused) {
    result.drawing.reset();
    result.skipped.clear();
    result.error = refused.message;
  }
  return result;
}

}  // namespace kobaru
