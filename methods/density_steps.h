// The density steps that configure the signal processing: the user picks
// the step closest to the fixed process density without exceeding it, and
// the step's code goes to digitalFilterControlCode. The optimisation method
// and the guided basic setup share the pick.
#pragma once

#include <cstdint>

#include "methods/runtime.h"

namespace ddk {

// Command 147's code for a stepped filter at its limit.
inline constexpr std::uint8_t FilterIndexAtLimit = 14;

// How the current control code is tested against the steps offered.
enum class ControlCodeReads {
    Once,
    OncePerBound,  // lower bound first
};

// The ids of the fixed process density and its units into varid 0 and 1,
// the units code into `scratch`, the current control code copied into the
// steps of that unit family where it is one of them, the user's pick copied
// into digitalFilterControlCode and the id of the steps variable into
// varid 3. True where the abort exit ran.
[[nodiscard]] bool PickDensityStep(MethodRun& m, Ids& varid, Int& scratch, ControlCodeReads reads);

}  // namespace ddk
