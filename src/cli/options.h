#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/dialog_spec.h"

namespace kobaru {

// The words of a kobaru command after its verb: positional words, --set pairs in order, and
// the other options by name ("--format" → "svg"). Every option takes one value.
struct CommandOptions {
  std::vector<std::string> positional;
  std::vector<std::pair<std::string, std::string>> sets;
  std::vector<std::pair<std::string, std::string>> named;

  const std::string* Named(const std::string& name) const;
};

// Parses the words; on a usage error returns nothing and puts the reason in `error`. The
// options named in `flags` take no value (they stand with the value "yes").
std::optional<CommandOptions> ParseCommandOptions(const std::vector<std::string>& words,
                                                  const std::vector<std::string>& allowedOptions, std::string& error,
                                                  const std::vector<std::string>& flags = {});

// Applies the --set pairs to a dialog's texts; a control the dialog does not have is an error.
bool ApplySets(const DialogSpec& dialog, const CommandOptions& options, FieldTexts& fields, std::string& error);

}  // namespace kobaru
