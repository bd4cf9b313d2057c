#pragma once
// Test support: runs one DRAW of a registered figure on a recording link.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/layers.h"
#include "dialogs/drawing_dialog.h"
#include "figures/registry.h"
#include "link/recording_link.h"

namespace kobaru::test {

using Sets = std::vector<std::pair<std::string, std::string>>;

struct DrawResult {
  std::vector<LinkCall> calls;
  DrawOutcome outcome;
};

// Draws the figure (slug) from its default texts with the given controls changed, reading numbers
// in the given regional format (the Japanese one unless a test says otherwise, whatever the
// machine's locale).
inline DrawResult DrawFigure(const std::string& slug, const Sets& sets = {},
                             const NumericSeparators& separators = kJapaneseSeparators) {
  auto figure = FindFigure(slug);
  if (!figure) throw std::runtime_error("no figure " + slug);
  FieldTexts fields = DefaultFieldTexts(*figure->dialog);
  for (const auto& [control, text] : sets) fields.Set(control, text);
  RecordingLink link;
  DrawResult result;
  result.outcome = RunDraw(*figure->dialog, figure->index, fields, link, separators);
  result.calls = link.calls();
  return result;
}

// Expected calls, for whole-sequence comparisons.
inline LinkCall Activate() { return Call(LinkOp::ActivateCad); }
inline LinkCall Cmd(std::string text) { return Call(LinkOp::SendCommand, std::move(text)); }
inline LinkCall CmdWait(std::string text) { return Call(LinkOp::SendCommandWait, std::move(text)); }
inline LinkCall BasePoint() { return Call(LinkOp::GetBasePoint, ""); }
inline LinkCall Layer(LayerKey key) { return Call(LinkOp::SelectLayer, std::string(LayerText(key))); }
inline LinkCall WriteScript(std::string script) { return Call(LinkOp::WriteScript, "", std::move(script)); }
inline LinkCall RunScript() { return Call(LinkOp::RunScript, ""); }
inline LinkCall SnapsOff() { return Cmd("-OSNAP OFF "); }
inline LinkCall SnapsRestore() { return Cmd("-OSNAP END,MID,INT,CEN,NOD,INS,PER "); }

// The layer call a LayerChoice of "0" or "1" makes for a key.
inline LinkCall LayerFor(const std::string& choice, LayerKey key) {
  return Layer(choice == "1" ? key : LayerKey::Layer0);
}

}  // namespace kobaru::test

// Prints link calls readably when a comparison fails.
namespace kobaru {
inline void PrintTo(const LinkCall& call, std::ostream* os) {
  *os << LinkOpName(call.op) << "(";
  for (std::size_t i = 0; i < call.args.size(); ++i) *os << (i ? ", " : "") << '"' << call.args[i] << '"';
  *os << ")";
}
}  // namespace kobaru
