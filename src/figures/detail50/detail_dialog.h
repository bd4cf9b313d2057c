#pragma once
// The dialog pieces shared by the plan details at 1/50: their places, fields, groups and sketches.
#include <string>

#include "dialogs/dialog_spec.h"

namespace kobaru::detail50 {

// The client area of every plan detail's dialog.
inline constexpr TwipSize kDetailClient{4800, 3300};

// The first group's frame (wall finish or hinge side) and the LAYER group's, side by side above
// the bottom row.
inline constexpr TwipRect kFirstGroupPlace{60, 2370, 2280, 450};
inline constexpr TwipRect kLayerGroupPlace{2460, 2370, 2280, 450};

// The dialog of a window plan detail: width, depth and angle fields, the wall finish group
// writing Text4 and the layer group writing Text5. The sketch draws the window at most 600 wide,
// so that the jamb sections stay readable.
DialogSpec WindowDetailDialog(std::string form, std::string caption, MenuEntry menu, std::string slug,
                              Generator generate);

// The places of a door plan detail: the sketch of the door with its swing, the width field at its
// lower right beside the W mark, the angle at its upper right and the wall fields at its left.
inline constexpr TwipRect kDoorSketchPlace{1320, 60, 2400, 2220};
inline constexpr TwipRect kDoorAnglePlace{3900, 660, 600, 300};

// The clear width field "Ｗ：有効幅" with its default "800".
FieldSpec DoorWidthField();

// The "吊り元" group writing "0" (left hinge, start) or "1" (right hinge) into Text4.
OptionGroupSpec HingeDetailGroup();

}  // namespace kobaru::detail50
