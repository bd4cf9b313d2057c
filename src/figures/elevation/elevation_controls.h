#pragma once
#include <string>

#include "dialogs/dialog_spec.h"

namespace kobaru {

// The client area of every elevation's dialog: the sketch in the middle, W under it, H at its
// right, the option groups in a column at its left, the LAYER group lowest.
inline constexpr TwipSize kElevationClient{4440, 3600};

// The place of an option group's frame, counted from the lowest (0, the LAYER group) upwards.
TwipRect ElevationGroupPlace(int fromBottom);

// The LAYER group writing into `control`, with options named `optionControl`(0) and (1).
OptionGroupSpec ElevationLayerGroup(const std::string& control, const std::string& optionControl);

// The sketch: the opening in red, W under it from the base point, H at its left. `width` spans
// W from the base point (the sliding door's runs to the side it slides to).
SketchSpec ElevationSketch(Measure width = Field("Text1"));

// The width field W of every elevation dialog, with its default text.
FieldSpec ElevationWidthField(const std::string& defaultText);
// The height field H of the window elevations ("窓高") and of the door elevations ("有効高").
FieldSpec WindowHeightField(const std::string& defaultText);
FieldSpec DoorHeightField(const std::string& defaultText);

// The hinge group of the casement window and swing door elevations: "左側" writes "0" (start),
// "右側" writes "1", into Text3; its frame `fromBottom` places above the lowest.
OptionGroupSpec ElevationHingeGroup(int fromBottom);

}  // namespace kobaru
