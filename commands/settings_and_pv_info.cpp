// Communication settings and primary-variable information: polling address,
// response preambles, the primary variable's sensor and output information.
#include "commands/response_codes.h"
#include "commands/universal.h"

namespace ddk {

namespace {

// The run-time reference deviceVariables[primary_variable_code].SENSOR_SERIAL_NUMBER. The two
// raw-string texts, in which each doubled backslash stays as two characters, are what
// EvaluateIndexedMember reports to the error log when the reference yields Nothing or a
// non-variable.
constexpr IndexedMember PvSerialNumber_506_52{
    DeviceVariablesArray, u"primary_variable_code", u"SENSOR_SERIAL_NUMBER",
    uR"(00\\02\\0502\\Univ5_2: 506, 52: reference evaluates to Nothing)",
    uR"(00\\02\\0502\\Univ5_2: 506, 52: reference must evaluate to variable)"};
// Same member as PvUnits_533_52 below. The two differ only in their error texts, so a logged
// failure shows which reply row it came from.
constexpr IndexedMember PvUnits_507_52{DeviceVariablesArray, u"primary_variable_code", u"DIGITAL_UNITS",
                                       uR"(00\\02\\0502\\Univ5_2: 507, 52: reference evaluates to Nothing)",
                                       uR"(00\\02\\0502\\Univ5_2: 507, 52: reference must evaluate to variable)"};
constexpr IndexedMember PvUpperLimit_508_52{DeviceVariablesArray, u"primary_variable_code", u"UPPER_SENSOR_LIMIT",
                                            uR"(00\\02\\0502\\Univ5_2: 508, 52: reference evaluates to Nothing)",
                                            uR"(00\\02\\0502\\Univ5_2: 508, 52: reference must evaluate to variable)"};
constexpr IndexedMember PvLowerLimit_509_52{DeviceVariablesArray, u"primary_variable_code", u"LOWER_SENSOR_LIMIT",
                                            uR"(00\\02\\0502\\Univ5_2: 509, 52: reference evaluates to Nothing)",
                                            uR"(00\\02\\0502\\Univ5_2: 509, 52: reference must evaluate to variable)"};
// Like the three before it, this is a different member of the same element. All of them follow the
// value of primary_variable_code at the time the command is defined.
constexpr IndexedMember PvMinimumSpan_510_52{DeviceVariablesArray, u"primary_variable_code", u"MINIMUM_SPAN",
                                             uR"(00\\02\\0502\\Univ5_2: 510, 52: reference evaluates to Nothing)",
                                             uR"(00\\02\\0502\\Univ5_2: 510, 52: reference must evaluate to variable)"};
constexpr IndexedMember PvUnits_533_52{DeviceVariablesArray, u"primary_variable_code", u"DIGITAL_UNITS",
                                       uR"(00\\02\\0502\\Univ5_2: 533, 52: reference evaluates to Nothing)",
                                       uR"(00\\02\\0502\\Univ5_2: 533, 52: reference must evaluate to variable)"};
constexpr IndexedMember PvDamping_536_52{DeviceVariablesArray, u"primary_variable_code", u"DAMPING_VALUE",
                                         uR"(00\\02\\0502\\Univ5_2: 536, 52: reference evaluates to Nothing)",
                                         uR"(00\\02\\0502\\Univ5_2: 536, 52: reference must evaluate to variable)"};

// Three rows: the two openers and polling_address. Echo drops the openers, so the write's request
// is polling_address alone.
constexpr auto PollingAddress = Reply(Var(u"polling_address"));
// Ascending values 0, 2, 5, 6, 7, 12, 16. For value 2 it takes InvalidPollAddressSelection, and
// for 12 InvalidModeSelection, out of the codes that share those values.
constexpr ResponseCodeDef WritePollingAddressCodes[] = {
    NoSpecificError,
    InvalidPollAddressSelection,
    TooFewDataBytes,
    FieldDeviceSpecificError,
    InWriteProtectMode,
    InvalidModeSelection,
    AccessRestricted,
};

// Every item after the openers is run-time, so defining command 14 evaluates five expressions
// through Kernel and ComponentModel. A row whose evaluation fails gets a null Reference.
constexpr auto PvSensorInfo = Reply(RunTime(PvSerialNumber_506_52), RunTime(PvUnits_507_52),
                                    RunTime(PvUpperLimit_508_52), RunTime(PvLowerLimit_509_52),
                                    RunTime(PvMinimumSpan_510_52));
// Variable rows and run-time rows mixed in message order. The units and damping rows come from the
// primary variable's element; the rest are named items.
constexpr auto PvOutputInfo =
    Reply(Var(u"loop_alarm_code"), Var(u"transfer_function"), RunTime(PvUnits_533_52), Var(u"upperRange_value"),
          Var(u"lowerRange_value"), RunTime(PvDamping_536_52), Var(u"write_protect"),
          Var(u"private_label_distributor"));
// Shared by commands 14 and 15, with values 0, 16 and 32.
constexpr ResponseCodeDef PvInfoCodes[] = {
    NoSpecificError,
    AccessRestricted,
    Busy,
};

constexpr auto ResponsePreambles = Reply(Var(u"response_preambles"));
// Ascending values 0, 3, 4, 5, 6, 7, 16, 32. Here 5 carries the data-entry type of
// TooFewDataBytes.
constexpr ResponseCodeDef WriteNumberOfResponsePreamblesCodes[] = {
    NoSpecificError,
    ValueTooHigh,
    ValueTooLow,
    TooFewDataBytes,
    FieldDeviceSpecificError,
    InWriteProtectMode,
    AccessRestricted,
    Busy,
};

}  // namespace

ComPtr<IDDCommand> CmdAttrs_write_polling_address(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 6, CommandOperation_Write, Echo(PollingAddress), PollingAddress,
                         WritePollingAddressCodes);
}

ComPtr<IDDCommand> CmdAttrs_read_pv_sensor_info(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDCommand*& Obj) {
    // An empty request still gives the transaction a new, empty RequestItems list.
    return DefineCommand(Kernel, ComponentModel, Obj, 14, CommandOperation_Read, {}, PvSensorInfo, PvInfoCodes);
}

ComPtr<IDDCommand> CmdAttrs_read_pv_output_info(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 15, CommandOperation_Read, {}, PvOutputInfo, PvInfoCodes);
}

ComPtr<IDDCommand> CmdAttrs_write_number_of_response_preambles(ComPtr<IDDKernel> Kernel,
                                                               ComPtr<IDDComponentModel> ComponentModel,
                                                               IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 59, CommandOperation_Write, Echo(ResponsePreambles),
                         ResponsePreambles, WriteNumberOfResponsePreamblesCodes);
}

}  // namespace ddk
