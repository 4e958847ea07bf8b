// What a change of the transmitter mode or of the process fluid makes the
// configuring methods repair: code variables moved off the device variables
// that the new setting no longer offers, a temperature-compensated fluid
// replaced, and display entries removed with the display selection written
// until the device takes it. Each returns true when an abort check ran the
// abort exit: the body must then return at once.
#pragma once

#include <cstdint>
#include <span>

#include "methods/runtime.h"

namespace ddk {

// The device-variable codes that need the temperature sensor.
inline constexpr std::int16_t ProcessTemperatureCode = 6;
inline constexpr std::int16_t ProcessDensityCode = 8;
inline constexpr std::int16_t ColdJunctionCode = 9;

// One reassignment: while `target` holds `code`, the user picks another code
// in `helper`, a host-local list without it, which starts at 0.
struct Reassignment {
    Text target;
    Text helper;
    std::int16_t code;
    Text prompt;
};

// The rows in order, each reading its target afresh.
[[nodiscard]] bool Reassign(MethodRun& m, std::span<const Reassignment> rows);

// The four burst slots moved off codes 6, 8 and 9. Nothing is sent.
[[nodiscard]] bool RepairBurstSlots(MethodRun& m);
// The four dynamic variables moved off codes 6, 8 and 9, then the mapping
// written with command 51.
[[nodiscard]] bool RepairDynamicVariables(MethodRun& m, CharArray& status);

// processFluid is 2 or 3 (both read, once each).
bool TemperatureCompensatedFluid(MethodRun& m);
// The user replaces a temperature-compensated processFluid by 0 or 1.
[[nodiscard]] bool ReplaceTemperatureCompensatedFluid(MethodRun& m);

// A display entry that goes with the sensor, and the note that announces
// its removal.
struct DisplayEntry {
    std::uint16_t bit;
    Text note;
};

inline constexpr DisplayEntry CalculatedProcessDensityEntry = {
    0x200, u"'Calculated Process Density' will be removed from the Local Display."};
inline constexpr DisplayEntry ProcessTemperatureEntry = {
    0x100, u"'Process Temperature' will be removed from the Local Display."};

// displayInstallation read and written back ANDed with `mask`. It is a
// 16-bit pattern: bit 0x8000 is kept like any other.
void MaskDisplaySelection(MethodRun& m, std::uint16_t mask);

// How a new selection made in displayInstallation_local goes back into
// displayInstallation: read and set by the method, or copied by the host.
enum class SelectionCopy { ReadAndSet, CopyVariable };

// Where displayInstallation selects the entry: the note, the bit cleared and
// the selection written with WriteDisplaySelection.
[[nodiscard]] bool RemoveFromDisplay(MethodRun& m, CharArray& status, const DisplayEntry& entry, SelectionCopy copy);
// Command 129 with displayInstallation, and a new selection for as long as
// the device answers 13. Flange-type and wetted-material refusals end the
// run with Abort, any other refusal with ProcessAbort.
[[nodiscard]] bool WriteDisplaySelection(MethodRun& m, CharArray& status, SelectionCopy copy);

// Everything that needs the sensor, repaired for the mode without it: both
// display entries, the dynamic variables (command 51) and the burst slots
// (command 107).
[[nodiscard]] bool RepairForModeWithoutSensor(MethodRun& m, CharArray& status, SelectionCopy copy);

// The burst slots as the methods edit them.
struct BurstSlot {
    Text variable;
    Text prompt;
};

inline constexpr BurstSlot BurstSlots[] = {
    {u"burst_variable_code_1", u"Enter 'Burst var 1':"},
    {u"burst_variable_code_2", u"Enter 'Burst var 2':"},
    {u"burst_variable_code_3", u"Enter 'Burst var 3':"},
    {u"burst_variable_code_4", u"Enter 'Burst var 4':"},
};

}  // namespace ddk
