#include "cli/options.h"

#include <algorithm>

#include "core/utf8.h"

namespace kobaru {

const std::string* CommandOptions::Named(const std::string& name) const {
  const std::string* found = nullptr;
  for (const auto& [key, value] : named) {
    if (key == name) found = &value;  // the last one given wins
  }
  return found;
}

std::optional<CommandOptions> ParseCommandOptions(const std::vector<std::string>& words,
                                                  const std::vector<std::string>& allowedOptions, std::string& error) {
  CommandOptions options;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word.size() < 2 || word[0] != '-') {
      options.positional.push_back(word);
      continue;
    }
    std::string name = word, value;
    bool hasValue = false;
    if (auto eq = word.find('='); eq != std::string::npos && word.rfind("--", 0) == 0 && word.rfind("--set", 0) != 0) {
      name = word.substr(0, eq);
      value = word.substr(eq + 1);
      hasValue = true;
    }
    const bool known = name == "--set" || std::find(allowedOptions.begin(), allowedOptions.end(), name) != allowedOptions.end();
    if (!known) {
      error = "unknown option " + Printable(name);
      return std::nullopt;
    }
    if (!hasValue) {
      if (i + 1 >= words.size()) {
        error = "option " + name + " needs a value";
        return std::nullopt;
      }
      value = words[++i];
    }
    if (name == "--set") {
      auto eq = value.find('=');
      if (eq == std::string::npos || eq == 0) {
        error = "--set takes CONTROL=TEXT, not \"" + Printable(value) + "\"";
        return std::nullopt;
      }
      options.sets.emplace_back(value.substr(0, eq), value.substr(eq + 1));
    } else {
      options.named.emplace_back(name, value);
    }
  }
  return options;
}

bool ApplySets(const DialogSpec& dialog, const CommandOptions& options, FieldTexts& fields, std::string& error) {
  for (const auto& [control, text] : options.sets) {
    if (!fields.Has(control)) {
      std::string known;
      for (const auto& entry : fields.All()) {
        if (!known.empty()) known += ", ";
        known += entry.first;
      }
      error = "unknown control " + Printable(control) + " for " + dialog.form + " (controls: " + known + ")";
      return false;
    }
    fields.Set(control, text);
  }
  return true;
}

}  // namespace kobaru
