#include "schedule/mark_key.h"

#include <algorithm>
#include <vector>

#include "core/utf8.h"
#include "schedule/mark_forms_data.h"

namespace kobaru::schedule {
namespace {

// Spaces of every width, and the characters that show nothing (zero-width spaces and joiners,
// direction marks, the soft hyphen, the byte-order mark, the variation selectors).
bool IsSpaceOrInvisible(char32_t c) {
  return c == 0x20 || c == 0x09 || c == 0xA0 || c == 0xAD || c == 0x034F || c == 0x1680 || c == 0x180E ||
         (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x2064) ||
         (c >= 0x2066 && c <= 0x206F) || c == 0x3000 || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF ||
         c == 0xFFA0;
}

// The characters of a UTF-8 text, each compatibility character replaced by what it stands for.
std::vector<char32_t> CompatibilityDecomposed(std::string_view text) {
  const auto& forms = CompatibilityForms();
  std::vector<char32_t> out;
  ForEachUtf8Char(text, [&](const Utf8Char& c, std::string_view) {
    const auto form = std::lower_bound(forms.begin(), forms.end(), c.code,
                                       [](const CompatibilityForm& f, char32_t code) { return f.code < code; });
    if (form == forms.end() || form->code != c.code) {
      out.push_back(c.code);
      return;
    }
    ForEachUtf8Char(form->text, [&](const Utf8Char& part, std::string_view) { out.push_back(part.code); });
  });
  return out;
}

// A base character followed by a combining mark as the one character they make, where there is one.
std::vector<char32_t> Composed(const std::vector<char32_t>& characters) {
  const auto& pairs = Compositions();
  std::vector<char32_t> out;
  for (char32_t c : characters) {
    if (!out.empty()) {
      const Composition wanted{out.back(), c, 0};
      const auto pair =
          std::lower_bound(pairs.begin(), pairs.end(), wanted, [](const Composition& a, const Composition& b) {
            return a.base != b.base ? a.base < b.base : a.mark < b.mark;
          });
      if (pair != pairs.end() && pair->base == out.back() && pair->mark == c) {
        out.back() = pair->composed;
        continue;
      }
    }
    out.push_back(c);
  }
  return out;
}

char32_t Upper(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
  const auto& cases = UpperCases();
  const auto fold =
      std::lower_bound(cases.begin(), cases.end(), c, [](const CaseFold& f, char32_t code) { return f.lower < code; });
  return fold != cases.end() && fold->lower == c ? fold->upper : c;
}

}  // namespace

std::string MarkKey(std::string_view mark) {
  std::string key;
  for (char32_t c : Composed(CompatibilityDecomposed(mark))) {
    if (!IsSpaceOrInvisible(c)) AppendUtf8(key, Upper(c));
  }
  return key;
}

}  // namespace kobaru::schedule
