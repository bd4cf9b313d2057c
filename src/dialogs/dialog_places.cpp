#include "dialogs/dialog_places.h"

#include <algorithm>

namespace kobaru {
namespace {

// The width of a text at 9 points, in twips: a full-width character (three bytes or more in
// UTF-8) takes a full cell, another character about half of one.
int TextWidth(const std::string& text) {
  int width = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    width += length >= 3 ? kLabelFullWidthChar : kLabelFullWidthChar / 2 + 10;
    i += length;
  }
  return width;
}

constexpr int kSquareMargin = 60;

}  // namespace

TwipRect LabelPlace(const FieldSpec& field) {
  if (!field.labelAt.empty() || field.label.empty()) return field.labelAt;
  const int width = TextWidth(field.label);
  if (field.look == FieldLook::OrangeSquare) {
    // Centred over the field on its square.
    return {field.at.left + (field.at.width - width) / 2, field.at.top - kLabelHeight, width, kLabelHeight};
  }
  return {field.at.left, field.at.top - kLabelHeight, width, kLabelHeight};
}

TwipRect SquarePlace(const FieldSpec& field) {
  const TwipRect label = LabelPlace(field);
  const int left = std::min(field.at.left, label.empty() ? field.at.left : label.left) - kSquareMargin;
  const int right = std::max(field.at.right(), label.empty() ? field.at.right() : label.right()) + kSquareMargin;
  const int top = (label.empty() ? field.at.top : label.top) - kSquareMargin / 2;
  return {left, top, right - left, field.at.bottom() + kSquareMargin - top};
}

std::vector<TwipRect> ButtonPlaces(const DialogSpec& dialog) {
  std::size_t inRow = 0;
  for (const ButtonSpec& button : dialog.buttons) inRow += button.at.empty() ? 1 : 0;
  std::vector<TwipRect> places;
  const int count = static_cast<int>(std::max<std::size_t>(inRow, 1));
  const int width = (dialog.client.width - 2 * kButtonGap - (count - 1) * kButtonGap) / count;
  const int top = dialog.client.height - kButtonRowMargin - kButtonRowHeight;
  int index = 0;
  for (const ButtonSpec& button : dialog.buttons) {
    if (!button.at.empty()) {
      places.push_back(button.at);
      continue;
    }
    places.push_back({kButtonGap + index * (width + kButtonGap), top, width, kButtonRowHeight});
    ++index;
  }
  return places;
}

bool IsStateControl(const DialogSpec& dialog, const std::string& control) {
  for (const OptionGroupSpec& group : dialog.groups) {
    if (std::find(group.stateControls.begin(), group.stateControls.end(), control) != group.stateControls.end()) {
      return true;
    }
  }
  return false;
}

std::vector<ControlPlace> ControlPlaces(const DialogSpec& dialog) {
  using Kind = ControlPlace::Kind;
  std::vector<ControlPlace> places;
  for (const FigureSpec& figure : dialog.figures) {
    places.push_back({Kind::Sketch, "sketch:" + figure.slug, figure.sketch.at});
    if (!figure.heading.empty()) places.push_back({Kind::Heading, "heading:" + figure.slug, figure.headingAt});
  }
  for (const FieldSpec& field : dialog.fields) {
    if (IsStateControl(dialog, field.control)) continue;
    places.push_back({Kind::Field, field.control, field.at});
    if (field.look == FieldLook::OrangeSquare) {
      places.push_back({Kind::Square, "square:" + field.control, SquarePlace(field)});
    } else if (!field.label.empty()) {
      places.push_back({Kind::Label, "label:" + field.control, LabelPlace(field)});
    }
  }
  for (std::size_t g = 0; g < dialog.groups.size(); ++g) {
    const OptionGroupSpec& group = dialog.groups[g];
    if (!group.at.empty()) {
      places.push_back({Kind::Group, "group:" + std::to_string(g), group.at});
      continue;
    }
    for (const OptionSpec& option : group.options) places.push_back({Kind::Option, option.control, option.at});
  }
  const std::vector<TwipRect> buttons = ButtonPlaces(dialog);
  for (std::size_t b = 0; b < dialog.buttons.size(); ++b) {
    places.push_back({Kind::Button, dialog.buttons[b].control, buttons[b]});
  }
  return places;
}

}  // namespace kobaru
