#include "jwcad/exchange_file.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "cad/cad_geometry.h"
#include "jwcad/exchange_writer.h"

namespace kobaru::jw {
namespace {

// The sizes of Jw_cad's ten text kinds (文字種 1…10) where the file gives none (`hch`, `hcc`).
constexpr std::array<double, 10> kTextKindHeights = {2, 2.5, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr std::array<int, 10> kTextKindPens = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5};

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

std::optional<double> Number(std::string_view word) {
  if (!word.empty() && word.front() == '+') word.remove_prefix(1);
  double value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> Whole(std::string_view word) {
  int value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

// A pen (line colour) number as a whole number; none when it is beyond any pen, so that a hostile
// value never overflows the conversion.
std::optional<int> PenNumber(double value) {
  if (!(value >= 0 && value <= 9999)) return std::nullopt;
  return static_cast<int>(value);
}

// The numbers of words [first, first + count), or nothing when one is not a number.
std::optional<std::vector<double>> Numbers(const std::vector<std::string_view>& words, std::size_t first,
                                           std::size_t count) {
  if (words.size() < first + count) return std::nullopt;
  std::vector<double> values;
  for (std::size_t i = first; i < first + count; ++i) {
    auto value = Number(words[i]);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// "lg1", "lyA": the hexadecimal digit after a two-letter key.
std::optional<int> HexDigitAfter(std::string_view word, std::string_view key) {
  if (word.size() != key.size() + 1 || !StartsWith(word, key)) return std::nullopt;
  const char c = word.back();
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

bool IsTextKey(std::string_view word) {
  static constexpr std::array<std::string_view, 10> kKeys = {"ch", "cv", "cs", "cr", "co",
                                                             "cp", "ct", "ck", "cz", "c2"};
  for (std::string_view key : kKeys) {
    if (word == key) return true;
  }
  return false;
}

class Reader {
 public:
  std::variant<ExchangeFile, ExchangeProblem> Read(std::string_view text) {
    int number = 0;
    while (!text.empty()) {
      const std::size_t end = text.find('\n');
      std::string_view line = text.substr(0, end);
      text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      ++number;
      if (auto problem = ReadLine(line, number)) return *problem;
    }
    return file_;
  }

 private:
  std::optional<ExchangeProblem> Bad(int line, std::string english, std::string japanese) {
    return ExchangeProblem{line, std::move(english), std::move(japanese)};
  }

  // One line, by its first letter: '#' a comment, 'h' a header item, 'l' a layer, its name or a
  // pen, 'c' a text's setting, a text or a circle; a line of four numbers is a line segment.
  std::optional<ExchangeProblem> ReadLine(std::string_view line, int number) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (line.empty()) return std::nullopt;
    switch (line.front()) {
      case '#': return ReadComment(line, number);
      case 'h': return ReadHeaderItem(line, number);
      case 'l': return ReadLayerOrPen(line, number);
      case 'c': return ReadTextOrCircle(line, number);
      default: return ReadSegment(line, number);
    }
  }

  // Comments; a program's own file keeps the scales and the group it was written for in comments
  // ("#hs …", "#lg1"), which Jw_cad passes over.
  std::optional<ExchangeProblem> ReadComment(std::string_view line, int number) {
    if (StartsWith(line, "#hs ") && !file_.scales) return ReadScales(line.substr(1), number);
    const std::vector<std::string_view> words = Words(line.substr(1));
    if (words.size() == 1 && !file_.group) {
      if (auto group = HexDigitAfter(words[0], "lg")) SetGroup(*group);
    }
    return std::nullopt;
  }

  std::optional<ExchangeProblem> ReadHeaderItem(std::string_view line, int number) {
    if (StartsWith(line, "he")) {
      if (!file_.error) file_.error = std::string(line.substr(2));
      return std::nullopt;
    }
    if (StartsWith(line, "h#")) {
      file_.notices.emplace_back(line.substr(2));
      return std::nullopt;
    }
    const std::vector<std::string_view> words = Words(line);
    const std::string_view key = words[0];
    if (key == "hq") {
      file_.pending = true;
      return std::nullopt;
    }
    if (key == "hs") return ReadScales(line, number);
    if (StartsWith(key, "hp")) return ReadPoint(words, number);
    if (key == "hch" || key == "hcc") return ReadTextKinds(words, number);
    return std::nullopt;  // header items this reader does not need (hk, hcw, hcd, hn, hzs …)
  }

  std::optional<ExchangeProblem> ReadLayerOrPen(std::string_view line, int number) {
    if (StartsWith(line, "lgn")) return std::nullopt;
    if (StartsWith(line, "lyn")) {
      file_.layerNames[{group_, layer_}] = std::string(line.substr(3));
      return std::nullopt;
    }
    const std::vector<std::string_view> words = Words(line);
    const std::string_view key = words[0];
    if (auto group = HexDigitAfter(key, "lg")) {
      if (words.size() == 1) SetGroup(*group);
      return std::nullopt;  // with a state after it: the group's state (REM #gn)
    }
    if (auto layer = HexDigitAfter(key, "ly")) {
      if (words.size() == 1) SetLayer(*layer);
      return std::nullopt;
    }
    if (StartsWith(key, "lc") && key.size() > 2) return ReadPen(key.substr(2), pen_.color, "lc", number);
    if (StartsWith(key, "lt") && key.size() > 2) return ReadPen(key.substr(2), pen_.linetype, "lt", number);
    if (StartsWith(key, "lw")) return std::nullopt;  // line width: not drawn
    return Skip(number);
  }

  std::optional<ExchangeProblem> ReadTextOrCircle(std::string_view line, int number) {
    const std::vector<std::string_view> words = Words(line);
    const std::string_view key = words[0];
    if (StartsWith(key, "cc") && key.size() > 2) return ReadBasePoint(key.substr(2), number);
    if (StartsWith(key, "cn\"")) return std::nullopt;  // font: not drawn
    if (StartsWith(key, "cn") && key.size() > 2) return ReadTextKind(words, number);
    if (IsTextKey(key)) return ReadText(line, words, number);
    if (key == "ci") return ReadCircle(words, number);
    return Skip(number);
  }

  std::optional<ExchangeProblem> ReadSegment(std::string_view line, int number) {
    const std::vector<std::string_view> words = Words(line);
    if (words.size() == 4 && Numbers(words, 0, 4)) {
      const std::vector<double> v = *Numbers(words, 0, 4);
      Add(cad::Line{{v[0], v[1]}, {v[2], v[3]}});
      return std::nullopt;
    }
    if (StartsWith(line, "file=")) return std::nullopt;
    return Skip(number);
  }

  // An entity this reader does not draw (points, blocks, curves, solids, dimension marks …): the
  // line is noted as passed over.
  std::optional<ExchangeProblem> Skip(int number) {
    file_.skippedLines.push_back(number);
    return std::nullopt;
  }

  std::optional<ExchangeProblem> ReadScales(std::string_view line, int number) {
    const std::vector<std::string_view> words = Words(line);
    auto values = Numbers(words, 1, kLayerGroupCount);
    if (!values || words.size() != kLayerGroupCount + 1) {
      return Bad(number, "hs: the scales of the 16 layer groups are not 16 numbers",
                 "hs: 16 のレイヤグループの縮尺が 16 個の数値ではありません");
    }
    std::array<double, kLayerGroupCount> scales{};
    for (int i = 0; i < kLayerGroupCount; ++i) {
      if (!((*values)[i] > 0)) {
        return Bad(number, "hs: the scale of layer group " + std::to_string(i) + " is not above 0",
                   "hs: レイヤグループ " + std::to_string(i) + " の縮尺が 0 より大きくありません");
      }
      scales[i] = (*values)[i];
    }
    file_.scales = scales;
    return std::nullopt;
  }

  std::optional<ExchangeProblem> ReadPoint(const std::vector<std::string_view>& words, int number) {
    const std::string_view name = words[0].substr(2);
    const auto index = Whole(name);
    if (!index) return std::nullopt;  // hp1-, hp1ln … : points with a selection, not used here
    auto at = Numbers(words, 1, 2);
    if (!at || *index < 1 || *index > 99) {
      return Bad(number, std::string(words[0]) + ": not a point (hpN X Y, N from 1 to 99)",
                 std::string(words[0]) + ": 指示点の形（hpN X Y、N は 1～99）ではありません");
    }
    file_.points[*index] = {(*at)[0], (*at)[1]};
    return std::nullopt;
  }

  std::optional<ExchangeProblem> ReadTextKinds(const std::vector<std::string_view>& words, int number) {
    auto values = Numbers(words, 1, kTextKindHeights.size());
    if (!values) {
      return Bad(number, std::string(words[0]) + ": not 10 numbers",
                 std::string(words[0]) + ": 10 個の数値ではありません");
    }
    for (std::size_t i = 0; i < kTextKindHeights.size(); ++i) {
      if (words[0] == "hcc") {
        const std::optional<int> pen = PenNumber((*values)[i]);
        if (!pen) {
          return Bad(number, "hcc: the pen of text kind " + std::to_string(i + 1) + " is not 0 to 9999",
                     "hcc: 文字種 " + std::to_string(i + 1) + " のペン番号が 0～9999 ではありません");
        }
        kindPens_[i] = *pen;
      } else if ((*values)[i] > 0) {
        kindHeights_[i] = (*values)[i];
      } else {
        return Bad(number, "hch: the height of text kind " + std::to_string(i + 1) + " is not above 0",
                   "hch: 文字種 " + std::to_string(i + 1) + " の高さが 0 より大きくありません");
      }
    }
    return std::nullopt;
  }

  std::optional<ExchangeProblem> ReadPen(std::string_view digits, int& pen, std::string_view key, int number) {
    auto value = Whole(digits);
    if (!value) {
      return Bad(number, std::string(key) + std::string(digits) + ": not a pen number",
                 std::string(key) + std::string(digits) + ": 番号ではありません");
    }
    pen = *value;
    return std::nullopt;
  }

  std::optional<ExchangeProblem> ReadBasePoint(std::string_view digits, int number) {
    auto value = Whole(digits);
    if (!value || *value < 0 || *value > 8) {
      return Bad(number, "cc" + std::string(digits) + ": the text base point is not 0 to 8",
                 "cc" + std::string(digits) + ": 文字基準点が 0～8 ではありません");
    }
    align_ = AlignOfBasePoint(*value);
    return std::nullopt;
  }

  std::optional<ExchangeProblem> ReadTextKind(const std::vector<std::string_view>& words, int number) {
    auto kind = Whole(words[0].substr(2));
    if (kind && *kind == 0) {
      auto size = Numbers(words, 1, 4);
      const std::optional<int> pen = size ? PenNumber((*size)[3]) : std::nullopt;
      if (!size || !((*size)[1] > 0) || !pen) {
        return Bad(number, "cn0: not WIDTH HEIGHT SPACING PEN with a height above 0 and a pen of 0 to 9999",
                   "cn0: 幅 高さ 間隔 ペン番号（高さは 0 より大きい数、ペン番号は 0～9999）ではありません");
      }
      textHeight_ = (*size)[1];
      textPen_ = *pen;
      return std::nullopt;
    }
    if (!kind || *kind < 1 || *kind > 10) {
      return Bad(number, std::string(words[0]) + ": the text kind is not 0 to 10",
                 std::string(words[0]) + ": 文字種が 0～10 ではありません");
    }
    textHeight_ = kindHeights_[static_cast<std::size_t>(*kind - 1)];
    textPen_ = kindPens_[static_cast<std::size_t>(*kind - 1)];
    return std::nullopt;
  }

  std::optional<ExchangeProblem> ReadText(std::string_view line, const std::vector<std::string_view>& words,
                                          int number) {
    auto v = Numbers(words, 1, 4);
    const std::size_t quote = line.find('"');
    if (!v || quote == std::string_view::npos) {
      return Bad(number, std::string(words[0]) + ": not X Y DX DY \"TEXT",
                 std::string(words[0]) + ": X Y DX DY \"文字列 の形ではありません");
    }
    cad::Text text;
    text.point = {(*v)[0], (*v)[1]};
    text.second = text.point;  // a one-point justification keeps its point in both
    text.height = textHeight_ * file_.ScaleOf(group_);
    if (!std::isfinite(text.height) || !(text.height > 0)) {
      return Bad(number, std::string(words[0]) + ": the text's height at its layer group's scale is out of range",
                 std::string(words[0]) + ": レイヤグループの縮尺での文字の高さが扱える範囲を超えています");
    }
    const bool still = (*v)[2] == 0 && (*v)[3] == 0;
    text.rotation = still ? 0 : cad::DirectionDegrees({0, 0}, {(*v)[2], (*v)[3]});
    text.align = align_;
    text.value = std::string(line.substr(quote + 1));
    const JwPen pen = pen_;
    pen_.color = textPen_;
    Add(text);
    pen_ = pen;
    return std::nullopt;
  }

  std::optional<ExchangeProblem> ReadCircle(const std::vector<std::string_view>& words, int number) {
    auto v = Numbers(words, 1, words.size() >= 8 ? 7 : 3);
    if (!v || (words.size() != 4 && words.size() != 8) || !((*v)[2] > 0)) {
      return Bad(number, "ci: not X Y R or X Y R START END FLATNESS TILT with R above 0",
                 "ci: X Y R または X Y R 始角 終角 偏平率 軸角（R は 0 より大きい数）ではありません");
    }
    const cad::Point center{(*v)[0], (*v)[1]};
    if (v->size() == 3 || std::fabs((*v)[4] - (*v)[3]) >= 360) {
      if (v->size() == 3 || (*v)[5] == 1)
        Add(cad::Circle{center, (*v)[2]});
      else
        file_.skippedLines.push_back(number);  // an ellipse
      return std::nullopt;
    }
    if ((*v)[5] != 1) {
      file_.skippedLines.push_back(number);  // an elliptic arc
      return std::nullopt;
    }
    const double tilt = (*v)[6];
    Add(cad::Arc{center, (*v)[2], cad::NormalizedDegrees((*v)[3] + tilt), cad::NormalizedDegrees((*v)[4] + tilt)});
    return std::nullopt;
  }

  void SetGroup(int group) {
    group_ = group;
    if (file_.entities.empty() && !file_.group) file_.group = group;
  }
  void SetLayer(int layer) {
    layer_ = layer;
    if (file_.entities.empty() && !file_.layer) file_.layer = layer;
  }
  void Add(cad::Shape shape) { file_.entities.push_back({std::move(shape), group_, layer_, pen_}); }

  ExchangeFile file_;
  int group_ = 0;
  int layer_ = 0;
  JwPen pen_;
  std::array<double, 10> kindHeights_ = kTextKindHeights;
  std::array<int, 10> kindPens_ = kTextKindPens;
  double textHeight_ = kTextKindHeights[0];
  int textPen_ = kTextKindPens[0];
  cad::TextAlign align_ = cad::TextAlign::Left;
};

}  // namespace

double ExchangeFile::ScaleOf(int group) const {
  if (!scales || group < 0 || group >= kLayerGroupCount) return 1;
  return (*scales)[static_cast<std::size_t>(group)];
}

std::variant<ExchangeFile, ExchangeProblem> ReadExchangeText(std::string_view utf8) { return Reader().Read(utf8); }

}  // namespace kobaru::jw
