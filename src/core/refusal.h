#pragma once
#include <stdexcept>
#include <string>
#include <vector>

namespace kobaru {

// Why a DRAW was refused before anything but ActivateCad reached the CAD.
enum class RefusalReason {
  NotANumber,        // a strict read failed
  NotFinite,         // a value read or computed is not a finite number
  CountOutOfRange,   // a whole count does not fit -32768 … 32767
  ControlCharacter,  // a raw text holds a control character that could end a command
  NotAnOption,       // a state field holds a number that none of its options writes
};

// A field named by a refusal.
struct RefusedField {
  std::string control;
  std::string label;
};

// A refused DRAW: the control (empty when no field is to blame), its label, the text it held, the
// reason, and a message for the user that names the field and says what was wrong. A value
// computed from several fields names them all, the first in `control`. `allowed` lists the
// values the field may hold, where the reason is NotAnOption.
struct Refusal : std::runtime_error {
  Refusal(RefusalReason reason, std::string control, std::string label, std::string text, std::string allowed = "");
  // A computed value too large to write, made from these fields (none: from no field known).
  static Refusal Computed(const std::vector<RefusedField>& fields);

  RefusalReason reason;
  std::string control;
  std::string label;
  std::string text;
  std::string allowed;
  std::vector<std::string> controls;  // every field the message names

 private:
  Refusal(RefusalReason reason, const std::vector<RefusedField>& fields, const std::string& message);
};

}  // namespace kobaru
