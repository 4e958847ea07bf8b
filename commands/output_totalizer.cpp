// Output and totalizer: the pulse output mode and scaling (137), the pulse
// output test frequency (140), the totalizer settings (141) and the analog
// output's alarm and saturation currents (166).
#include "commands/device_specific.h"
#include "commands/response_codes.h"

namespace ddk {

namespace {

// Mode first, then the factor, for both the echoed request and the reply of 137.
constexpr auto PulseOutputFactor = Reply(Var(u"pulseOutputMode"), Var(u"pulseOutputFactor"));
// Units come before the test frequency written by 140.
constexpr auto FixedFrequency = Reply(Var(u"frequencyUnits"), Var(u"outputTestFrequency"));
// Control and option codes are written together by 141.
constexpr auto TotalizerControlCode = Reply(Var(u"totalizerControlCode"), Var(u"totalizerOptionCode"));
// Read by 166 in low-alarm, low-saturation, high-saturation, high-alarm order. No write of these
// currents is defined here.
constexpr auto AlarmSaturationLevels =
    Reply(Var(u"lowAlarmCurrent"), Var(u"lowSaturationCurrent"), Var(u"hiSaturationCurrent"), Var(u"hiAlarmCurrent"));

}  // namespace

ComPtr<IDDCommand> CmdAttrs_write_pulseOutputFactor(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                    IDDCommand*& Obj) {
    // Commands 137 and 140 share the full code set 0, 2, 3, 4, 5, 6, 7, 16 and 32.
    return DefineCommand(Kernel, ComponentModel, Obj, 137, CommandOperation_Write, Echo(PulseOutputFactor),
                         PulseOutputFactor, StandardCodes<0, 2, 3, 4, 5, 6, 7, 16, 32>);
}

ComPtr<IDDCommand> CmdAttrs_write_fixedFrequency(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDCommand*& Obj) {
    // The echoed request sends the frequency units together with the value, so both must be
    // supplied.
    return DefineCommand(Kernel, ComponentModel, Obj, 140, CommandOperation_Write, Echo(FixedFrequency), FixedFrequency,
                         StandardCodes<0, 2, 3, 4, 5, 6, 7, 16, 32>);
}

ComPtr<IDDCommand> CmdAttrs_write_totalizerControlCode(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj) {
    // Unlike 137 and 140, it lists neither codes 3 and 4 nor code 7.
    return DefineCommand(Kernel, ComponentModel, Obj, 141, CommandOperation_Write, Echo(TotalizerControlCode),
                         TotalizerControlCode, StandardCodes<0, 2, 5, 6, 16, 32>);
}

ComPtr<IDDCommand> CmdAttrs_read_alarm_saturation_levels(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj) {
    // A read with an empty request and with codes 0 and 6 only.
    return DefineCommand(Kernel, ComponentModel, Obj, 166, CommandOperation_Read, {}, AlarmSaturationLevels,
                         StandardCodes<0, 6>);
}

}  // namespace ddk
