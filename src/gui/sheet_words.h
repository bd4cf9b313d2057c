#pragma once
#include <QString>
#include <string>

#include "core/link_call.h"

namespace kobaru::gui {

// The sheet speaks Japanese: the embedded CAD's prompts and remarks, and the names of the link
// calls it lists, in the words the sheet shows. A text without a Japanese form is shown as is.
QString PromptWords(const std::string& prompt);
QString NoteWords(const std::string& message);
QString LinkCallWords(LinkOp op);

}  // namespace kobaru::gui
