// Primary-variable damping and range values, and the loop-current trims.
#include "commands/response_codes.h"
#include "commands/universal.h"

namespace ddk {

namespace {

// Names DAMPING_VALUE of the DeviceVariablesArray element selected by primary_variable_code. The
// two texts are carried into the PathSite that EvaluateIndexedMember builds for EvaluatePath.
constexpr IndexedMember PvDamping_1718_52{DeviceVariablesArray, u"primary_variable_code", u"DAMPING_VALUE",
                                          uR"(00\\03\\0704\\Cmn7_4:1718, 52: reference evaluates to Nothing)",
                                          uR"(00\\03\\0704\\Cmn7_4:1718, 52: reference must evaluate to variable)"};
// Same member as PvDamping_1718_52 but with different error texts; it is used for the reply.
constexpr IndexedMember PvDamping_1722_82{DeviceVariablesArray, u"primary_variable_code", u"DAMPING_VALUE",
                                          uR"(00\\03\\0704\\Cmn7_4:1722, 82: reference evaluates to Nothing)",
                                          uR"(00\\03\\0704\\Cmn7_4:1722, 82: reference must evaluate to variable)"};
// Units of the primary variable, for the 35 request.
constexpr IndexedMember PvUnits_115_52{DeviceVariablesArray, u"primary_variable_code", u"DIGITAL_UNITS",
                                       uR"(00\\03\\0704\\Cmn7_4: 115, 52: reference evaluates to Nothing)",
                                       uR"(00\\03\\0704\\Cmn7_4: 115, 52: reference must evaluate to variable)"};
// The same units member, for the 35 reply.
constexpr IndexedMember PvUnits_120_52{DeviceVariablesArray, u"primary_variable_code", u"DIGITAL_UNITS",
                                       uR"(00\\03\\0704\\Cmn7_4: 120, 52: reference evaluates to Nothing)",
                                       uR"(00\\03\\0704\\Cmn7_4: 120, 52: reference must evaluate to variable)"};

// In both writes request and reply evaluate the same member from their own source positions: no echo.
constexpr DataItemDef WritePvDampingValueRequest[] = {
    RunTime(PvDamping_1718_52),
};
// BuildItem resolves this expression to a reference while 34 is being defined.
constexpr auto PvDampingValue = Reply(RunTime(PvDamping_1722_82));
// Adds the value-range codes and SetToNearestValue to the usual write codes.
constexpr ResponseCodeDef WritePvDampingValueCodes[] = {
    NoSpecificError,
    ValueTooHigh,
    ValueTooLow,
    TooFewDataBytes,
    FieldDeviceSpecificError,
    InWriteProtectMode,
    SetToNearestValue,
    AccessRestricted,
    Busy,
};

// The units item is marked IsInfo, so BuildItem calls put_IsInfo on it. The two range values
// follow as plain variables, upper before lower.
constexpr DataItemDef WritePvRangeValuesRequest[] = {
    RunTime(PvUnits_115_52, IsInfo),
    Var(u"upperRange_value"),
    Var(u"lowerRange_value"),
};
// Mirrors the request layout, with the reply's own units reference.
constexpr auto PvRangeValues =
    Reply(RunTime(PvUnits_120_52, IsInfo), Var(u"upperRange_value"), Var(u"lowerRange_value"));
// Besides the common write codes, it lists InvalidSelection and the six range and span limit
// codes.
constexpr ResponseCodeDef WritePvRangeValuesCodes[] = {
    NoSpecificError,
    InvalidSelection,
    TooFewDataBytes,
    FieldDeviceSpecificError,
    InWriteProtectMode,
    LowerRangeTooHigh,
    LowerRangeTooLow,
    UpperRangeTooHigh,
    UpperRangeTooLow,
    RangeOutOfLimits,
    SpanTooSmall,
    AccessRestricted,
    Busy,
};

// The zero and the gain trim send and answer the same and fail alike.
constexpr auto LoopCurrent = Reply(Var(u"loopCurrent"));
// Shared by 45 and 46. It adds NotInFixedCurrentMode and InMultidropMode to the value and write
// codes.
constexpr ResponseCodeDef LoopCurrentTrimCodes[] = {
    NoSpecificError,
    ValueTooHigh,
    ValueTooLow,
    TooFewDataBytes,
    FieldDeviceSpecificError,
    InWriteProtectMode,
    NotInFixedCurrentMode,
    InMultidropMode,
    AccessRestricted,
    Busy,
};

}  // namespace

ComPtr<IDDCommand> CmdAttrs_write_pv_damping_value(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDCommand*& Obj) {
    // Request and reply arrays are passed directly instead of through Echo, because each one holds
    // its own expression.
    return DefineCommand(Kernel, ComponentModel, Obj, 34, CommandOperation_Write, WritePvDampingValueRequest,
                         PvDampingValue, WritePvDampingValueCodes);
}

ComPtr<IDDCommand> CmdAttrs_write_pv_range_values(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDCommand*& Obj) {
    // Three request items and three reply items, in one transaction numbered 0.
    return DefineCommand(Kernel, ComponentModel, Obj, 35, CommandOperation_Write, WritePvRangeValuesRequest,
                         PvRangeValues, WritePvRangeValuesCodes);
}

ComPtr<IDDCommand> CmdAttrs_trim_pv_current_dac_zero(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDCommand*& Obj) {
    // Defined with CommandOperation_Command rather than Write, though it echoes its reply like the
    // writes do.
    return DefineCommand(Kernel, ComponentModel, Obj, 45, CommandOperation_Command, Echo(LoopCurrent), LoopCurrent,
                         LoopCurrentTrimCodes);
}

ComPtr<IDDCommand> CmdAttrs_trim_pv_current_dac_gain(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDCommand*& Obj) {
    // Identical to 45 except for the command number.
    return DefineCommand(Kernel, ComponentModel, Obj, 46, CommandOperation_Command, Echo(LoopCurrent), LoopCurrent,
                         LoopCurrentTrimCodes);
}

}  // namespace ddk
