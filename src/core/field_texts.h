#pragma once
#include <map>
#include <string>
#include <string_view>

namespace kobaru {

// The texts of a dialog's controls by control name ("Text1" …): the dialog's only state.
class FieldTexts {
 public:
  const std::string& Get(std::string_view control) const {
    static const std::string empty;
    auto it = texts_.find(control);
    return it == texts_.end() ? empty : it->second;
  }
  void Set(std::string_view control, std::string text) { texts_[std::string(control)] = std::move(text); }
  bool Has(std::string_view control) const { return texts_.find(control) != texts_.end(); }
  const std::map<std::string, std::string, std::less<>>& All() const { return texts_; }

 private:
  std::map<std::string, std::string, std::less<>> texts_;
};

// The user-facing label of each control, for messages that name a field.
using FieldLabels = std::map<std::string, std::string, std::less<>>;

}  // namespace kobaru
