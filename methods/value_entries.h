// Entries that the parameter methods, the fluid method and the guided basic
// setup ask alike: a value asked for until it lies in its range, and the
// warning after a change that moves the sensor limits.
#pragma once

#include "methods/runtime.h"

namespace ddk {

inline constexpr Text SensorLimitsWarningText =
    u"Warning: Sensor Limits may have changed. Review Upper and Lower Range configuration.";

// A single-precision variable read twice, once for each bound: at or above
// `lowest`, then at or below `highest`. Not-a-number lies in no range.
bool WithinSingleRange(MethodRun& m, Text variable, double lowest, double highest);

// The mating pipe inside diameter, asked for until it lies in the range of
// its units (inches or millimetres; other units take any value).
// `pipeIdagain` flags a refused entry. True when an abort exit ended the run.
[[nodiscard]] bool EnterPipeDiameter(MethodRun& m, Int& pipeIdagain);

// A value that only a number above 0 ends: the variable, its prompt and the
// message after each refused entry.
struct PositiveEntry {
    Text variable;
    Text prompt;
    Text message;
};

inline constexpr PositiveEntry FixedProcessDensityEntry = {
    u"fixedProcessDensity",
    u"|en|Fixed Process Density"
    u"\r\n"
    u"\r\n"
    u"Enter the 'Process Density':",
    u"Enter a value greater than 0 to be a valid 'Fixed Process Density'."};

// The entry asked for until its variable holds a number above 0, read anew
// for the message and for the loop. True when an abort exit ended the run.
[[nodiscard]] bool EnterPositiveValue(MethodRun& m, const PositiveEntry& entry);

}  // namespace ddk
