// Units and information of one device variable chosen by its code.
#include "commands/response_codes.h"
#include "commands/universal.h"

namespace ddk {

namespace {

// Each IndexedMember names DeviceVariablesArray, the request or reply variable whose value selects
// the element, the member read from that element, and two texts: one for a reference that
// evaluates to Nothing, one for a reference that is not a variable. The write's request and the
// write's reply each get their own units constant; the two differ only in those texts.
constexpr IndexedMember DvUnits_1947_51{DeviceVariablesArray, u"device_variable_code", u"DIGITAL_UNITS",
                                        uR"(00\\03\\0704\\Cmn7_4:1947, 51: reference evaluates to Nothing)",
                                        uR"(00\\03\\0704\\Cmn7_4:1947, 51: reference must evaluate to variable)"};
// Same index and member as the request's units constant. Keeping it separate gives reply-side
// failures their own texts.
constexpr IndexedMember DvUnits_1952_51{DeviceVariablesArray, u"device_variable_code", u"DIGITAL_UNITS",
                                        uR"(00\\03\\0704\\Cmn7_4:1952, 51: reference evaluates to Nothing)",
                                        uR"(00\\03\\0704\\Cmn7_4:1952, 51: reference must evaluate to variable)"};
// The six members of the read reply below all take device_variable_code as their index, so they
// always describe the same element.
constexpr IndexedMember DvSerialNumber_1981_51{
    DeviceVariablesArray, u"device_variable_code", u"SENSOR_SERIAL_NUMBER",
    uR"(00\\03\\0704\\Cmn7_4:1981, 51: reference evaluates to Nothing)",
    uR"(00\\03\\0704\\Cmn7_4:1981, 51: reference must evaluate to variable)"};
constexpr IndexedMember DvUnits_1982_51{DeviceVariablesArray, u"device_variable_code", u"DIGITAL_UNITS",
                                        uR"(00\\03\\0704\\Cmn7_4:1982, 51: reference evaluates to Nothing)",
                                        uR"(00\\03\\0704\\Cmn7_4:1982, 51: reference must evaluate to variable)"};
constexpr IndexedMember DvUpperLimit_1983_51{DeviceVariablesArray, u"device_variable_code", u"UPPER_SENSOR_LIMIT",
                                             uR"(00\\03\\0704\\Cmn7_4:1983, 51: reference evaluates to Nothing)",
                                             uR"(00\\03\\0704\\Cmn7_4:1983, 51: reference must evaluate to variable)"};
constexpr IndexedMember DvLowerLimit_1984_51{DeviceVariablesArray, u"device_variable_code", u"LOWER_SENSOR_LIMIT",
                                             uR"(00\\03\\0704\\Cmn7_4:1984, 51: reference evaluates to Nothing)",
                                             uR"(00\\03\\0704\\Cmn7_4:1984, 51: reference must evaluate to variable)"};
constexpr IndexedMember DvDamping_1985_51{DeviceVariablesArray, u"device_variable_code", u"DAMPING_VALUE",
                                          uR"(00\\03\\0704\\Cmn7_4:1985, 51: reference evaluates to Nothing)",
                                          uR"(00\\03\\0704\\Cmn7_4:1985, 51: reference must evaluate to variable)"};
constexpr IndexedMember DvMinimumSpan_1986_51{DeviceVariablesArray, u"device_variable_code", u"MINIMUM_SPAN",
                                              uR"(00\\03\\0704\\Cmn7_4:1986, 51: reference evaluates to Nothing)",
                                              uR"(00\\03\\0704\\Cmn7_4:1986, 51: reference must evaluate to variable)"};

// The reply evaluates the units from its own source position, so the request does not echo it.
constexpr DataItemDef WriteDeviceVariableUnitsRequest[] = {
    Var(u"device_variable_code", 0, IsInfo | IsIndex),
    RunTime(DvUnits_1947_51),
};
// The reply repeats the code as an index item ahead of the units, in the same layout as the
// request.
constexpr auto DeviceVariableUnits = Reply(Var(u"device_variable_code", 0, IsInfo | IsIndex), RunTime(DvUnits_1952_51));
// The write reports a bad code as InvalidDeviceVariableCode and adds InWriteProtectMode and
// InvalidUnit. The read's list has none of these and uses InvalidSelection instead.
constexpr ResponseCodeDef WriteDeviceVariableUnitsCodes[] = {
    NoSpecificError,
    TooFewDataBytes,
    FieldDeviceSpecificError,
    InWriteProtectMode,
    InvalidDeviceVariableCode,
    InvalidUnit,
    AccessRestricted,
    Busy,
};

// The read sends only the code. Everything in its reply is looked up from it.
constexpr DataItemDef ReadDeviceVariableInformationRequest[] = {
    Var(u"device_variable_code", 0, IsInfo | IsIndex),
};
// With a code of 2, the serial number, units, upper and lower limits, damping and minimum span all
// come from the element selected by 2. The code comes first, ahead of every member it indexes, as
// in every request and reply in this file.
constexpr auto DeviceVariableInformation =
    Reply(Var(u"device_variable_code", 0, IsInfo | IsIndex), RunTime(DvSerialNumber_1981_51), RunTime(DvUnits_1982_51),
          RunTime(DvUpperLimit_1983_51), RunTime(DvLowerLimit_1984_51), RunTime(DvDamping_1985_51),
          RunTime(DvMinimumSpan_1986_51));
constexpr ResponseCodeDef ReadDeviceVariableInformationCodes[] = {
    NoSpecificError,
    InvalidSelection,
    TooFewDataBytes,
    FieldDeviceSpecificError,
    AccessRestricted,
    Busy,
};

}  // namespace

// Registers command 53 as a write. Its request carries the code and units, its reply is
// DeviceVariableUnits, and DefineCommand's result is returned unchanged.
ComPtr<IDDCommand> CmdAttrs_write_device_variable_units(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 53, CommandOperation_Write, WriteDeviceVariableUnitsRequest,
                         DeviceVariableUnits, WriteDeviceVariableUnitsCodes);
}

// Registers command 54 as a read with the one-item request, the six-member reply and the read's
// codes.
ComPtr<IDDCommand> CmdAttrs_read_device_variable_information(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel,
                                                             IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 54, CommandOperation_Read, ReadDeviceVariableInformationRequest,
                         DeviceVariableInformation, ReadDeviceVariableInformationCodes);
}

}  // namespace ddk
