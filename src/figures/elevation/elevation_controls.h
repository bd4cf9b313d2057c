#pragma once
#include <string>

#include "dialogs/dialog_spec.h"

namespace kobaru {

// The width field W of every elevation dialog, with its default text.
FieldSpec ElevationWidthField(const std::string& defaultText);
// The height field H of the window elevations ("窓高") and of the door elevations ("有効高").
FieldSpec WindowHeightField(const std::string& defaultText);
FieldSpec DoorHeightField(const std::string& defaultText);

// The hinge group of the casement window and swing door elevations: "左側" writes "0" (start),
// "右側" writes "1", into Text3.
OptionGroupSpec ElevationHingeGroup();

}  // namespace kobaru
