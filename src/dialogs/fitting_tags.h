#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_read.h"
#include "dialogs/dialog_spec.h"

namespace kobaru {

// What a fitting placed on a plan carries for its schedule besides its figure: its mark (符号,
// "AW-1"), its inside height where its dialog has no H field (内法高さ, the plan symbols and
// details), and the room it belongs to (室名). None of them changes a DRAW's command texts: they
// are the placement's invisible attributes (MARK, HEIGHT, ROOM) and its XDATA, for the take-off.
struct FittingTags {
  std::string mark;
  std::string height;  // as typed; the placement carries it as NumberText of its reading
  std::string room;
  bool operator==(const FittingTags&) const = default;
};

enum class FittingTag { Mark, Height, Room };

// One field of the tags as a dialog's strip shows it and the command line takes it.
struct FittingTagField {
  FittingTag tag;
  std::string_view attribute;  // the attribute's tag: "MARK", "HEIGHT", "ROOM"
  std::string_view label;      // "符号", "内法高さ H", "室名"
  std::string_view option;     // "--mark", "--height", "--room"
};

// Whether a dialog draws fittings (plan symbols, plan details, elevations), which carry tags.
bool IsFittingDialog(const DialogSpec& dialog);

// Whether a dialog has a field its figures call H (the elevations), which holds the height itself.
bool HasHeightField(const DialogSpec& dialog);

// The tag fields a dialog offers, in the strip's order: 符号, 内法高さ H (only where the dialog has
// no H field) and 室名 for a fitting dialog; none for the others.
std::vector<FittingTagField> FittingTagFields(const DialogSpec& dialog);

// The most characters a mark and a room name hold (a mark as the schedule's list takes it).
inline constexpr std::size_t kMaxTagMarkCharacters = 16;
inline constexpr std::size_t kMaxTagRoomCharacters = 60;
// The largest inside height read, in millimetres.
inline constexpr double kMaxTagHeight = 100000;

// A tag refused: which field, and why (in Japanese, naming the field).
struct FittingTagProblem {
  FittingTag tag;
  std::string message;
  bool usage = false;  // a tag the dialog does not offer, rather than a value refused
};

// Checks the tags for a dialog: a mark or room name longer than its limit or holding a control
// character (or bytes that are not UTF-8), a height that is not wholly a number (read with the
// separators, full-width digits too) greater than 0 and at most kMaxTagHeight, and any tag the
// dialog does not offer. Empty tags are not given and always pass.
std::optional<FittingTagProblem> CheckFittingTags(const DialogSpec& dialog, const FittingTags& tags,
                                                  const NumericSeparators& separators);

// The placement's attributes of the tags given (checked), in the order MARK, HEIGHT, ROOM: the
// mark and room as typed, spaces around them aside, the height as NumberText of its reading.
std::vector<std::pair<std::string, std::string>> FittingTagAttributes(const FittingTags& tags,
                                                                      const NumericSeparators& separators);

}  // namespace kobaru
