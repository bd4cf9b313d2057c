#pragma once
// The height a word-wrapped label's text takes at a width, measured afresh in the label's font.
// QLabel's own heightForWidth can keep the height of an earlier, longer text (a verdict that
// wrapped onto two lines keeps two lines' height after it unwraps), so the dialogs measure here.
class QLabel;

namespace kobaru::gui {

int WrappedTextHeight(const QLabel& label, int width);

}  // namespace kobaru::gui
