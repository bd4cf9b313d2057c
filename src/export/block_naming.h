#pragma once
#include <string>
#include <string_view>

namespace kobaru {

// The rules a block name must keep in a file: R2018's (at most 255 bytes of UTF-8) or R12's (at
// most 31 bytes of Shift-JIS, ASCII only as upper-case letters, digits, "$", "-" and "_").
// Names are compared without regard to case by every CAD, which the hash below allows for.
enum class BlockNameRules { Modern, R12 };

// A short hash of a block's content: eight upper-case hexadecimal digits (FNV-1a, 64 bits folded
// to 32). The same content gives the same hash in every run and on every machine.
std::string ContentHash(std::string_view content);

// The name a figure's block is written under: its readable name (BlockName's figure and
// dimensions) cut to what the rules leave room for, then "_" and the hash of its content. The
// readable part never carries everything (the layers a figure draws on, texts whose characters
// the name rules change), the hash does: the same content always gives the same name, and
// different content a different one, so that a drawing that already holds a block of one
// figure never shows it for another. Characters R12 cannot hold become "_".
std::string WrittenBlockName(std::string_view readable, std::string_view contentHash, BlockNameRules rules);

// Whether a written name is so long that WrittenBlockName may have cut its readable part: one more
// character of the widest kind would not have fitted the rules' length.
bool MayHaveBeenCut(std::string_view writtenName, BlockNameRules rules);

// Whether a name as read from a file can be written again under the rules as it is.
bool KeepsBlockNameRules(std::string_view name, BlockNameRules rules);

}  // namespace kobaru
