/*
 * Gathers every message constant declared in command_notes.h into one static array and returns it
 * as a span, so the translation check can walk each note. The array holds each constant once, in
 * the header's order. A note added to the header must also be added here, or its translations go
 * unchecked.
 */
#include "cad/command_notes.h"

namespace kobaru::cad::notes {

std::span<const char* const> All() {
  static constexpr const char* kAll[] = {
      kATextStyleNameIsNeeded,
      kAllSegmentsAlreadyUndone,
      kArcContinuationIsNotAvailable,
      kTextWouldBeEvaluated,
      kCannotClose,
      kCannotFindLayer,
      kCannotFindTextStyle,
      kCannotFreezeTheCurrentLayer,
      kCannotMakeAFrozenLayerCurrent,
      kCannotOpenTheScriptFile,
      kCenterOnStartPoint,
      kChordLongerThanDiameter,
      kInvalidColor,
      kInvalidLayerName,
      kInvalidObjectSnapModifier,
      kInvalidOptionKeyword,
      kInvalidPointOrKeyword,
      kInvalidPoint,
      kLinetypeNotInFile,
      kLinetypeNotFound,
      kLinetypeNotLoaded,
      kNoLineOrArcToContinue,
      kNoPreviousCoordinateSystem,
      kPointsCollinear,
      kRequiresYOrN,
      kRequiresYesOrNo,
      kRequiresANonzeroRadius,
      kRequiresANumber,
      kRequiresAPositiveHeight,
      kRequiresAPositiveNumber,
      kRequiresAPositiveRadius,
      kRequiresTurningAngle,
      kRequiresAnAngle,
      kRequiresZeroToFive,
      kRequiresIntegerInRange,
      kArcEndsCoincide,
      kStartPointOnCenter,
      kTheTwoPointsCoincide,
      kUnknownCommand,
      kUnknownVariableName,
  };
  // The array is static, so the returned span stays valid after the call returns.
  return kAll;
}

}  // namespace kobaru::cad::notes
