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

namespace {

// An option word: the name, and the value where the word gives it as --name=value (--set keeps its
// "=", which stands inside its own CONTROL=TEXT).
struct OptionWord {
  std::string name;
  std::optional<std::string> value;
};

OptionWord SplitOptionWord(const std::string& word) {
  if (auto eq = word.find('='); eq != std::string::npos && word.rfind("--", 0) == 0 && word.rfind("--set", 0) != 0) {
    return {word.substr(0, eq), word.substr(eq + 1)};
  }
  return {word, std::nullopt};
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The value of the option at words[i]: "yes" for a flag, which takes none; else the one after "="
// or the next word (then i moves on to it).
std::optional<std::string> OptionValue(const OptionWord& option, bool flag, const std::vector<std::string>& words,
                                       std::size_t& i, std::string& error) {
  if (flag) {
    if (!option.value) return "yes";
    error = "option " + option.name + " takes no value";
    return std::nullopt;
  }
  if (option.value) return option.value;
  if (i + 1 >= words.size()) {
    error = "option " + option.name + " needs a value";
    return std::nullopt;
  }
  return words[++i];
}

// Keeps an option's value: --set as a CONTROL=TEXT pair, any other under its name.
bool KeepOption(const std::string& name, const std::string& value, CommandOptions& options, std::string& error) {
  if (name != "--set") {
    options.named.emplace_back(name, value);
    return true;
  }
  auto eq = value.find('=');
  if (eq == std::string::npos || eq == 0) {
    error = "--set takes CONTROL=TEXT, not \"" + PrintableCut(value) + "\"";
    return false;
  }
  options.sets.emplace_back(value.substr(0, eq), value.substr(eq + 1));
  return true;
}

}  // namespace

std::optional<CommandOptions> ParseCommandOptions(const std::vector<std::string>& words,
                                                  const std::vector<std::string>& allowedOptions, std::string& error,
                                                  const std::vector<std::string>& flags) {
  CommandOptions options;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word.size() < 2 || word[0] != '-') {
      options.positional.push_back(word);
      continue;
    }
    const OptionWord option = SplitOptionWord(word);
    const bool flag = Contains(flags, option.name);
    if (!flag && option.name != "--set" && !Contains(allowedOptions, option.name)) {
      error = "unknown option " + PrintableCut(option.name);
      return std::nullopt;
    }
    const std::optional<std::string> value = OptionValue(option, flag, words, i, error);
    if (!value || !KeepOption(option.name, *value, options, error)) return std::nullopt;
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
      error = "unknown control " + PrintableCut(control) + " for " + dialog.form + " (controls: " + known + ")";
      return false;
    }
    fields.Set(control, text);
  }
  return true;
}

}  // namespace kobaru
