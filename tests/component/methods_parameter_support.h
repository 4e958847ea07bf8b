// Transcript pieces that the parameter methods share.
#pragma once

#include <string>
#include <string_view>

#include "methods_support.h"

namespace ddk::testing {

// The closing text and the normal return.
inline std::string Closing(std::string_view keys) {
    return Text({Locals(keys), R"(["Acknowledge","Return loop to automatic control.",0])", Check, Return});
}

// Low flow cutoff, trigger level and filter settings read back.
inline const std::string FilterSettingsReads =
    Text({R"(["SendCommand",138])", Check, R"(["SendCommand",145])", Check, R"(["SendCommand",207])", Check});

}  // namespace ddk::testing
