// Device control and status: configuration-changed flag, fixed current mode,
// self test, device reset and the additional device status.
#include "commands/response_codes.h"
#include "commands/universal.h"

namespace ddk {

namespace {

// reset_configuration_change_flag: command 38.
constexpr DataItemDef ResetConfigurationChangeFlagReply[] = {
    ResponseCode,
    DeviceStatus,
};
constexpr ResponseCodeDef ResetConfigurationChangeFlagCodes[] = {
    NoSpecificError,
    FieldDeviceSpecificError,
    InWriteProtectMode,
    AccessRestricted,
};

// enter_exit_fixed_pv_current_mode: command 40.
constexpr DataItemDef EnterExitFixedPvCurrentModeRequest[] = {
    Var(u"loopCurrent"),
};
constexpr DataItemDef EnterExitFixedPvCurrentModeReply[] = {
    ResponseCode,
    DeviceStatus,
    Var(u"loopCurrent"),
};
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

// perform_self_test: command 41.
constexpr DataItemDef PerformSelfTestReply[] = {
    ResponseCode,
    DeviceStatus,
};
constexpr ResponseCodeDef PerformSelfTestCodes[] = {
    NoSpecificError,
    FieldDeviceSpecificError,
    AccessRestricted,
    Busy,
};

// perform_device_reset: command 42.
constexpr DataItemDef PerformDeviceResetReply[] = {
    ResponseCode,
    DeviceStatus,
};
constexpr ResponseCodeDef PerformDeviceResetCodes[] = {
    NoSpecificError,
    FieldDeviceSpecificError,
    AccessRestricted,
    Busy,
};

// read_additional_device_status: command 48.
constexpr DataItemDef ReadAdditionalDeviceStatusReply[] = {
    ResponseCode,
    DeviceStatus,
    Var(u"device_specific_status_0"),
    Var(u"device_specific_status_1"),
    Var(u"device_specific_status_2"),
    Var(u"device_specific_status_3"),
    Var(u"device_specific_status_4"),
    Var(u"device_specific_status_5"),
};
constexpr ResponseCodeDef ReadAdditionalDeviceStatusCodes[] = {
    NoSpecificError,
    FieldDeviceSpecificError,
    UpdateInProgress,
    AccessRestricted,
};

}  // namespace

ComPtr<IDDCommand> CmdAttrs_reset_configuration_change_flag(ComPtr<IDDKernel> Kernel,
                                                            ComPtr<IDDComponentModel> ComponentModel,
                                                            IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 38, CommandOperation_Command, {},
                         ResetConfigurationChangeFlagReply, ResetConfigurationChangeFlagCodes);
}

ComPtr<IDDCommand> CmdAttrs_enter_exit_fixed_pv_current_mode(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel,
                                                             IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 40, CommandOperation_Command, EnterExitFixedPvCurrentModeRequest,
                         EnterExitFixedPvCurrentModeReply, EnterExitFixedPvCurrentModeCodes);
}

ComPtr<IDDCommand> CmdAttrs_perform_self_test(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 41, CommandOperation_Command, {}, PerformSelfTestReply,
                         PerformSelfTestCodes);
}

ComPtr<IDDCommand> CmdAttrs_perform_device_reset(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 42, CommandOperation_Command, {}, PerformDeviceResetReply,
                         PerformDeviceResetCodes);
}

ComPtr<IDDCommand> CmdAttrs_read_additional_device_status(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 48, CommandOperation_Read, {}, ReadAdditionalDeviceStatusReply,
                         ReadAdditionalDeviceStatusCodes);
}

}  // namespace ddk
