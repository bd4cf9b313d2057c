#pragma once
#include "core/field_texts.h"
#include "dialogs/dialog_spec.h"

namespace kobaru {

// The stair dialog's two calculator buttons. Each reads its inputs with ParseNumber when pressed
// and writes each result as its NumberText into its field, in order. An input whose value cannot
// be written (as a DRAW refuses it, with the same message) stops it before anything is written;
// a division by a zero count or a result that cannot be written stops it there, leaving that
// field and the later ones as they were, and says why. Nothing but these fields changes and nothing is sent to the CAD.

// "階段高さ＆階段長さ→計算": riser Text1 = H / N, then tread Text2 = L / (N - 1), from the stair
// height Text6, the stair length Text5 and the number of steps Text3.
ActionOutcome StairFromHeightAndLength(FieldTexts& fields);

// "踏面＆蹴上→計算": stair length Text5 = T * (N - 1), then stair height Text6 = R * N, from the
// riser Text1, the tread Text2 and the number of steps Text3.
ActionOutcome StairFromRiserAndTread(FieldTexts& fields);

}  // namespace kobaru
