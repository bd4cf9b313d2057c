/*
 * Defines each message the command line writes to the drawing's log as a named pointer to a string
 * literal, and declares All, which lists them for the translation check. Because each constant is
 * inline constexpr, it has one definition however many files include the header. Its text lives
 * for the whole program, so the pointer can be kept.
 */
#pragma once
// The notes the command line writes when it refuses an input or cannot finish a command, in the
// words of a CAD's English command line. The desktop program shows each in the user's language;
// every one of them is listed here so that its translations can be checked whole.
#include <span>
#include <string_view>

namespace kobaru::cad::notes {

inline constexpr const char* kATextStyleNameIsNeeded = "A text style name is needed.";
inline constexpr const char* kAllSegmentsAlreadyUndone = "All segments already undone.";
inline constexpr const char* kArcContinuationIsNotAvailable = "Arc continuation is not available.";
// Goes with the TEXTEVAL setting. At 1, a TEXT string from a script that starts with "(" or "!"
// would have to be evaluated, which the command line refuses. The message names the variable, so
// the user can see which value causes the refusal.
inline constexpr const char* kTextWouldBeEvaluated =
    "AutoLISP is not available: the text would be evaluated (TEXTEVAL 1).";
// Closing a run needs at least two segments; the text states the count so the user can see why
// CLOSE was refused.
inline constexpr const char* kCannotClose = "Cannot close: fewer than two segments.";
inline constexpr const char* kCannotFindLayer = "Cannot find layer.";
inline constexpr const char* kCannotFindTextStyle = "Cannot find text style.";
inline constexpr const char* kCannotFreezeTheCurrentLayer = "Cannot freeze the current layer.";
inline constexpr const char* kCannotMakeAFrozenLayerCurrent = "Cannot make a frozen layer current.";
inline constexpr const char* kCannotOpenTheScriptFile = "Cannot open the script file.";
inline constexpr const char* kCenterOnStartPoint = "Center on the start point: no arc drawn.";
inline constexpr const char* kChordLongerThanDiameter = "Chord longer than the diameter: no arc drawn.";
inline constexpr const char* kInvalidColor = "Invalid color.";
inline constexpr const char* kInvalidLayerName = "Invalid layer name.";
inline constexpr const char* kInvalidObjectSnapModifier = "Invalid object snap modifier.";
inline constexpr const char* kInvalidOptionKeyword = "Invalid option keyword.";
inline constexpr const char* kInvalidPointOrKeyword = "Invalid point or option keyword.";
inline constexpr const char* kInvalidPoint = "Invalid point.";
// These are three separate linetype failures. Only kLinetypeNotFound points the user to LINETYPE
// to load the missing one.
inline constexpr const char* kLinetypeNotInFile = "Linetype not found in file.";
inline constexpr const char* kLinetypeNotFound = "Linetype not found. Use LINETYPE to load it.";
inline constexpr const char* kLinetypeNotLoaded = "Linetype not loaded.";
inline constexpr const char* kNoLineOrArcToContinue = "No line or arc to continue.";
inline constexpr const char* kNoPreviousCoordinateSystem = "No previous coordinate system.";
inline constexpr const char* kPointsCollinear = "Points are collinear: no arc drawn.";
inline constexpr const char* kRequiresYOrN = "Requires Y or N.";
inline constexpr const char* kRequiresYesOrNo = "Requires Yes or No.";
inline constexpr const char* kRequiresANonzeroRadius = "Requires a nonzero radius.";
inline constexpr const char* kRequiresANumber = "Requires a number.";
inline constexpr const char* kRequiresAPositiveHeight = "Requires a positive height.";
inline constexpr const char* kRequiresAPositiveNumber = "Requires a positive number.";
inline constexpr const char* kRequiresAPositiveRadius = "Requires a positive radius.";
inline constexpr const char* kRequiresTurningAngle = "Requires an angle between -360 and 360, not 0.";
inline constexpr const char* kRequiresAnAngle = "Requires an angle.";
inline constexpr const char* kRequiresZeroToFive = "Requires an integer between 0 and 5.";
// Unlike kRequiresZeroToFive, this text gives no bounds, so one message serves every integer
// variable whatever its range.
inline constexpr const char* kRequiresIntegerInRange = "Requires an integer within the variable's range.";
inline constexpr const char* kArcEndsCoincide = "Start and end points coincide: no arc drawn.";
inline constexpr const char* kStartPointOnCenter = "Start point on the center: no arc drawn.";
inline constexpr const char* kTheTwoPointsCoincide = "The two points coincide.";
inline constexpr const char* kUnknownCommand = "Unknown command.";
inline constexpr const char* kUnknownVariableName = "Unknown variable name.";

// Every note above.
std::span<const char* const> All();

}  // namespace kobaru::cad::notes
