#pragma once
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/command_text.h"
#include "core/field_texts.h"
#include "core/layers.h"
#include "core/link_call.h"
#include "core/number_read.h"
#include "core/refusal.h"

namespace kobaru {

// The operations by which a figure's last drawing text and the closing snap restore go.
struct FrameOps {
  LinkOp lastTextOp = LinkOp::SendCommandWait;
  LinkOp snapRestoreOp = LinkOp::SendCommand;
};

inline constexpr std::string_view kSnapsOff = "-OSNAP OFF ";
inline constexpr std::string_view kSnapsRestore = "-OSNAP END,MID,INT,CEN,NOD,INS,PER ";
inline constexpr std::string_view kReturnToWorld = "_UCS W ";

// Composes one DRAW: reads the fields, collects every call of the figure in order, and only then
// hands them out, so that a refused read or a value that is not finite leaves nothing sent.
//
// Construction reads the layer choice and the angle (an empty angle control: an upright figure,
// with no rotation step and no return to the world system). The generator then reads its inputs,
// selects layers and adds texts; Finish() returns the frame's prologue, the figure's calls and
// the snap restore. Reads throw Refusal; composing a non-finite number throws NonFiniteNumber.
class DrawFrame {
 public:
  // The separators are those strict reads (CoerceNumber) take: the caller's, for this DRAW.
  DrawFrame(const FieldTexts& fields, const FieldLabels& labels, std::string_view layerChoiceControl,
            std::string_view angleControl, FrameOps ops, NumericSeparators separators);

  // ParseNumber of a field; refuses a value that cannot be written (IsWritableNumber).
  double Number(std::string_view control) const;
  // CoerceNumber of a field; refuses a text that is not a number, or a value that cannot be
  // written.
  double Strict(std::string_view control) const;
  // Strict of a state field that must hold one of the values its options write; refuses any
  // other number, naming the allowed values.
  double Choice(std::string_view control, std::initializer_list<double> allowed) const;
  // The raw text of a field; refuses a control character, which would end a command early.
  const std::string& Text(std::string_view control) const;
  // The angle read for the rotation step (0 where the figure has no angle field).
  double angle() const { return angle_; }

  // UseLayer: one SelectLayer call decided by the layer choice, or none.
  void UseLayer(LayerKey key);
  void Send(std::string text);
  void SendWait(std::string text);
  // Hands a script to the CAD: WriteScript with the empty name, then RunScript with the empty path.
  void Script(std::string script);
  // The figure's last drawing text, by the frame's operation, with the return to the world
  // system appended where the figure was turned.
  void Last(std::string text);

  std::vector<LinkCall> Finish() &&;

  // Every control read so far through Number, Strict or Text, the frame's own reads aside.
  const std::set<std::string, std::less<>>& controlsRead() const { return read_; }

  // The fields read as numbers so far, with their values, in the order first read.
  const std::vector<std::pair<std::string, double>>& numbersRead() const { return numbersRead_; }

  // Refuses the DRAW for a reason found in a field's value (the message names the field).
  [[noreturn]] void Refuse(RefusalReason reason, std::string_view control, const std::string& text,
                           const std::string& allowed = "") const;

 private:
  const FieldTexts& fields_;
  const FieldLabels& labels_;
  // Notes a read of the figure's control.
  const std::string& Read(std::string_view control) const;

  bool turned_ = false;
  FrameOps ops_;
  NumericSeparators separators_;
  mutable std::set<std::string, std::less<>> read_;
  mutable std::vector<std::pair<std::string, double>> numbersRead_;  // a record of the reads
  void NoteNumber(std::string_view control, double value) const;
  double layerChoice_ = -1;
  bool layerChoiceValid_ = false;
  double angle_ = 0;
  std::vector<LinkCall> calls_;
};

// A generator composes one figure on a frame.
using Generator = void (*)(DrawFrame& frame);

// Composes one figure: every call after ActivateCad, in order. Throws Refusal: for a field, as
// the frame's reads do, and for a computed value too large to write, naming the fields it came
// from (see the rule in draw_frame.cpp), the field of the largest value first.
std::vector<LinkCall> ComposeOnFrame(Generator generate, const FieldTexts& fields, const FieldLabels& labels,
                                     std::string_view layerChoiceControl, std::string_view angleControl, FrameOps ops,
                                     const NumericSeparators& separators);

}  // namespace kobaru
