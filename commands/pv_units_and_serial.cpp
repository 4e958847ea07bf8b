// Units and sensor serial number of the device variable mapped to the primary
// variable.
#include "commands/response_codes.h"
#include "commands/universal.h"

namespace ddk {

namespace {

// DIGITAL_UNITS of the DeviceVariablesArray element chosen by primary_variable_code, for the 44
// request.
constexpr IndexedMember PvUnits_1771_52{DeviceVariablesArray, u"primary_variable_code", u"DIGITAL_UNITS",
                                        uR"(00\\03\\0704\\Cmn7_4:1771, 52: reference evaluates to Nothing)",
                                        uR"(00\\03\\0704\\Cmn7_4:1771, 52: reference must evaluate to variable)"};
// The same member for the 44 reply, with its own error texts.
constexpr IndexedMember PvUnits_1775_82{DeviceVariablesArray, u"primary_variable_code", u"DIGITAL_UNITS",
                                        uR"(00\\03\\0704\\Cmn7_4:1775, 82: reference evaluates to Nothing)",
                                        uR"(00\\03\\0704\\Cmn7_4:1775, 82: reference must evaluate to variable)"};
// SENSOR_SERIAL_NUMBER of the same element, for the 49 request.
constexpr IndexedMember PvSerialNumber_1825_52{
    DeviceVariablesArray, u"primary_variable_code", u"SENSOR_SERIAL_NUMBER",
    uR"(00\\03\\0704\\Cmn7_4:1825, 52: reference evaluates to Nothing)",
    uR"(00\\03\\0704\\Cmn7_4:1825, 52: reference must evaluate to variable)"};
// The same member for the 49 reply.
constexpr IndexedMember PvSerialNumber_1829_82{
    DeviceVariablesArray, u"primary_variable_code", u"SENSOR_SERIAL_NUMBER",
    uR"(00\\03\\0704\\Cmn7_4:1829, 82: reference evaluates to Nothing)",
    uR"(00\\03\\0704\\Cmn7_4:1829, 82: reference must evaluate to variable)"};

// Request and reply name the same member from different source positions,
// whose error texts differ, so no request is an echo of its reply.
constexpr DataItemDef PvUnitsRequest[] = {
    RunTime(PvUnits_1771_52),
};
// Resolved by EvaluateIndexedMember while 44 is being defined, like the request item.
constexpr auto PvUnitsReply = Reply(RunTime(PvUnits_1775_82));
// Includes InvalidSelection, which the serial number write lacks; otherwise the two code sets
// match.
constexpr ResponseCodeDef WritePvUnitsCodes[] = {
    NoSpecificError,
    InvalidSelection,
    TooFewDataBytes,
    FieldDeviceSpecificError,
    InWriteProtectMode,
    AccessRestricted,
    Busy,
};

// A single run-time item with no qualifiers.
constexpr DataItemDef PvSerialNumberRequest[] = {
    RunTime(PvSerialNumber_1825_52),
};
constexpr auto PvSerialNumberReply = Reply(RunTime(PvSerialNumber_1829_82));
// Only the common write codes, as used by 49.
constexpr ResponseCodeDef WritePvSensorSerialNumberCodes[] = {
    NoSpecificError,
    TooFewDataBytes,
    FieldDeviceSpecificError,
    InWriteProtectMode,
    AccessRestricted,
    Busy,
};

}  // namespace

ComPtr<IDDCommand> CmdAttrs_write_pv_units(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDCommand*& Obj) {
    // The units travel as one request item and one reply item, each resolved separately when the
    // command is defined.
    return DefineCommand(Kernel, ComponentModel, Obj, 44, CommandOperation_Write, PvUnitsRequest, PvUnitsReply,
                         WritePvUnitsCodes);
}

ComPtr<IDDCommand> CmdAttrs_write_pv_sensor_serial_number(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj) {
    // The serial number travels as a single item in each direction, and both items are resolved at
    // definition time.
    return DefineCommand(Kernel, ComponentModel, Obj, 49, CommandOperation_Write, PvSerialNumberRequest,
                         PvSerialNumberReply, WritePvSensorSerialNumberCodes);
}

}  // namespace ddk
