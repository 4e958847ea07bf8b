// What the parameter methods share beyond the method frame.
#pragma once

#include "methods/runtime.h"

namespace ddk {

// The opening of every parameter method: the usual settings, command 15
// with the write-protect refusal, and the loop warning.
[[nodiscard]] inline bool ParameterOpening(MethodRun& m) {
    m.UsualSettings();
    if (m.WriteProtectOpening()) return true;
    return m.LoopWarning();
}

// After a restore or an adjustment: low flow cutoff, trigger level and
// filter settings read back.
[[nodiscard]] inline bool ReadFilterSettings(MethodRun& m) {
    for (const std::int32_t command : {138, 145, 207})
        if (m.SendCommand(command)) return true;
    return false;
}

}  // namespace ddk
