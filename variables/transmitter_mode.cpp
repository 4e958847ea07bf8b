// The transmitter mode, the process fluid and the temperature-sensor failure
// mode, with the host-local copies the configuration methods work on. The
// fluid's temperature-compensated entries and the failure mode's handling
// follow the live transmitter mode at every call.
#include <cstdint>
#include <span>

#include "variables/flow_configuration.h"
#include "variables/recipe.h"

namespace ddk {

namespace {

// Shared by the device and the local transmitter-mode procedures, so both show the same text. It
// also tells the user that 'TComp Sat Steam' needs 'With Temperature Sensor', the rule the
// process-fluid procedure applies to its entries.
constexpr Text ModeHelp =
    u"Determines whether or not the device behaves as a single variable vortex flow meter or as a Multivariable Ruzadi "
    u"Flow meter with integral temperature sensor. Integral temperature sensor functionality is enabled when "
    u"'Transmitter Mode' is set to 'With Temperature Sensor'. A 'Process Fluid' of 'TComp Sat Steam' requires "
    u"'Transmitter Mode' to be set to 'With Temperature Sensor'. 'Transmitter Mode' cannot be set to 'With "
    u"Temperature Sensor' if the electronics does not have the Multivariable hardware.";

constexpr Text FluidHelp =
    u"Fluid flowing through the pipe that must be configured specifically for the application. Flow readings will be "
    u"inaccurate if this parameter is incorrectly configured.";

// The device variable's entries each carry a help text. The local list below keeps the same codes
// and labels without help.
constexpr EnumEntryDef ModeEntries[] = {
    Entry(0, u"Without Temperature Sensor", u"Without Temperature Sensor"),
    Entry(1, u"With Temperature Sensor", u"With Temperature Sensor"),
};
constexpr EnumEntryDef LocalModeEntries[] = {
    Entry(0, u"Without Temperature Sensor"),
    Entry(1, u"With Temperature Sensor"),
};

// Codes 0 and 1 are always offered. The compensated codes 2 and 3 are appended to them by
// VarAttrs_processFluid.
constexpr EnumEntryDef FluidEntries[] = {
    Entry(0, u"Liquid", u"Use for all liquid applications."),
    Entry(1, u"Gas/Steam",
          u"Gas/Steam - Use for all gas and steam applications except for 'Temperature Compensated Saturated Steam'."),
};
// Offered only while the transmitter mode is "With Temperature Sensor".
constexpr EnumEntryDef TemperatureCompensatedFluidEntries[] = {
    Entry(3, u"Temp Comp Liquid", u"Temp Comp Liquid"),
    Entry(2, u"Temp Comp Sat Steam",
          u"Tcomp Sat Steam - Use when temperature compensated mass flow is desired. This sets 'Mass Flow' as a "
          u"temperature compensated mass flow for saturated steam (density is calculated based on saturation "
          u"temperature)."),
};

// Codes 0 and 1, so 1 is the highest value the failure mode passes to Enumerated.
constexpr EnumEntryDef FailureEntries[] = {Entry(0, u"Go to Alarm"), Entry(1, u"Use Fixed Process Temperature")};

// Must match the codes in ModeEntries. The fluid and failure-mode procedures compare the live
// transmitter_mode against these constants, so renumbering a mode entry without changing them
// would change both outcomes.
constexpr std::int32_t WithoutTemperatureSensor = 0;
constexpr std::int32_t WithTemperatureSensor = 1;

}  // namespace

ComPtr<IDDVariable> VarAttrs_transmitter_mode(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Transmitter Mode");
    v.Help(ModeHelp);
    v.Classes({VariableClass_Correction});
    // 1 is the highest code in ModeEntries; the local procedure passes the same figure for its own
    // list.
    v.Enumerated(1, 1, ModeEntries);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_transmitter_mode_local(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                    IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Transmitter Mode");
    v.Help(ModeHelp);
    v.Classes({VariableClass_Local});
    v.Enumerated(1, 1, LocalModeEntries);
    return v.Result();
}

// The same local variable under a second name.
ComPtr<IDDVariable> VarAttrs_transmitter_mode_local1(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDVariable*& Obj) {
    // Forwards all three arguments unchanged, so any edit to VarAttrs_transmitter_mode_local
    // applies under both names.
    return VarAttrs_transmitter_mode_local(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_processFluid(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Process Fluid");
    v.Classes({VariableClass_Correction});
    v.Help(FluidHelp);
    // 3, the highest value offered, also while the compensated fluids are absent.
    v.Enumerated(1, 3, FluidEntries);
    // Tested after the base entries are set. With a live mode of 1, the entries end up as 0, 1, 3,
    // 2 in that order. For any value where the equality does not hold, only 0 and 1 remain.
    if (Holds(Equals(v.LiveValue(u"transmitter_mode"), WithTemperatureSensor)))
        v.Entries(TemperatureCompensatedFluidEntries);
    return v.Result();
}

// Works only on the local process fluid; it never reads the live transmitter mode.
ComPtr<IDDVariable> VarAttrs_processFluid_local(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Process Fluid");
    v.Classes({VariableClass_Local});
    v.Help(FluidHelp);
    // The local copy never gains the compensated entries and passes 1, so only Liquid and
    // Gas/Steam are offered there.
    v.Enumerated(1, 1, FluidEntries);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_tcplFailureResponse(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Temperature Sensor Failure Mode");
    v.Help(
        u"Only valid when 'Transmitter Mode' is configured 'With Temperature Sensor'. It determines how the device "
        u"should respond if it detects a failure of the process temperature sensor. It can be set to use 'Fixed "
        u"Process Temperature' as a backup or go to alarm. If 'Process Temperature' is mapped to PV, the device "
        u"will always go to alarm if a temperature sensor failure is detected.");
    v.Classes({VariableClass_Correction});
    // Both flags are cleared before the mode is read; writable only with the sensor.
    v.ClearHandling();
    // Only a live mode equal to 0 takes the read-only branch. Any other value, not just 1, gets
    // both read and write.
    if (Holds(Equals(v.LiveValue(u"transmitter_mode"), WithoutTemperatureSensor)))
        v.SetHandling({HandlingFlag_Read});
    else
        v.SetHandling({HandlingFlag_Read, HandlingFlag_Write});
    // Set after the handling; the same two entries are offered in both branches.
    v.Enumerated(1, 1, FailureEntries);
    return v.Result();
}

}  // namespace ddk
