// Device control and status: configuration-changed flag, fixed current mode,
// self test, device reset and the additional device status.
#include "commands/response_codes.h"
#include "commands/universal.h"

namespace ddk {

namespace {

// The commands that only act answer with the two openers alone.
constexpr auto StatusOnly = Reply();
// Used by command 38 alone. It differs from SelfTestAndResetCodes by having InWriteProtectMode in
// place of Busy.
constexpr ResponseCodeDef ResetConfigurationChangeFlagCodes[] = {
    NoSpecificError,
    FieldDeviceSpecificError,
    InWriteProtectMode,
    AccessRestricted,
};

// A single item used both ways by command 40: Echo turns it into the request, and the reply
// repeats it.
constexpr auto LoopCurrent = Reply(Var(u"loopCurrent"));
// Nine codes, the longest list here and the only one with ValueTooHigh, ValueTooLow,
// TooFewDataBytes and InMultidropMode.
constexpr ResponseCodeDef EnterExitFixedPvCurrentModeCodes[] = {
    NoSpecificError,
    ValueTooHigh,
    ValueTooLow,
    TooFewDataBytes,
    FieldDeviceSpecificError,
    InWriteProtectMode,
    InMultidropMode,
    AccessRestricted,
    Busy,
};

// Self test and device reset fail alike.
constexpr ResponseCodeDef SelfTestAndResetCodes[] = {
    NoSpecificError,
    FieldDeviceSpecificError,
    AccessRestricted,
    Busy,
};

// Six status bytes, 0 to 5, returned in order by command 48.
constexpr auto AdditionalDeviceStatus =
    Reply(Var(u"device_specific_status_0"), Var(u"device_specific_status_1"), Var(u"device_specific_status_2"),
          Var(u"device_specific_status_3"), Var(u"device_specific_status_4"), Var(u"device_specific_status_5"));
// UpdateInProgress appears in this list only.
constexpr ResponseCodeDef ReadAdditionalDeviceStatusCodes[] = {
    NoSpecificError,
    FieldDeviceSpecificError,
    UpdateInProgress,
    AccessRestricted,
};

}  // namespace

// Command 38 is a CommandOperation_Command with no request and StatusOnly as its reply.
ComPtr<IDDCommand> CmdAttrs_reset_configuration_change_flag(ComPtr<IDDKernel> Kernel,
                                                            ComPtr<IDDComponentModel> ComponentModel,
                                                            IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 38, CommandOperation_Command, {}, StatusOnly,
                         ResetConfigurationChangeFlagCodes);
}

// Command 40 is the only command in this file that sends data.
ComPtr<IDDCommand> CmdAttrs_enter_exit_fixed_pv_current_mode(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel,
                                                             IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 40, CommandOperation_Command, Echo(LoopCurrent), LoopCurrent,
                         EnterExitFixedPvCurrentModeCodes);
}

// Commands 41 and 42 are defined alike and differ only in number; both use SelfTestAndResetCodes.
ComPtr<IDDCommand> CmdAttrs_perform_self_test(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 41, CommandOperation_Command, {}, StatusOnly,
                         SelfTestAndResetCodes);
}

ComPtr<IDDCommand> CmdAttrs_perform_device_reset(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 42, CommandOperation_Command, {}, StatusOnly,
                         SelfTestAndResetCodes);
}

// Command 48, the only read in this file, with an empty request.
ComPtr<IDDCommand> CmdAttrs_read_additional_device_status(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 48, CommandOperation_Read, {}, AdditionalDeviceStatus,
                         ReadAdditionalDeviceStatusCodes);
}

}  // namespace ddk
