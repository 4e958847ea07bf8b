// Device variables read by code, and their assignment to the dynamic variables.
#include "commands/response_codes.h"
#include "commands/universal.h"

namespace ddk {

namespace {

// Each of the four slots gets a units member and a value member bound to its own code variable.
// Slot one's pair is indexed by device_variable_code_1, and no pair uses another slot's code.
constexpr IndexedMember Dv1Units_1872_53{DeviceVariablesArray, u"device_variable_code_1", u"DIGITAL_UNITS",
                                         uR"(00\\03\\0704\\Cmn7_4:1872, 53: reference evaluates to Nothing)",
                                         uR"(00\\03\\0704\\Cmn7_4:1872, 53: reference must evaluate to variable)"};
// Value counterpart of the slot-one units above. In the reply it follows the units.
constexpr IndexedMember Dv1Value_1873_53{DeviceVariablesArray, u"device_variable_code_1", u"DIGITAL_VALUE",
                                         uR"(00\\03\\0704\\Cmn7_4:1873, 53: reference evaluates to Nothing)",
                                         uR"(00\\03\\0704\\Cmn7_4:1873, 53: reference must evaluate to variable)"};
// Slot two repeats the slot-one pattern with device_variable_code_2. Only the index name and the
// texts change.
constexpr IndexedMember Dv2Units_1875_53{DeviceVariablesArray, u"device_variable_code_2", u"DIGITAL_UNITS",
                                         uR"(00\\03\\0704\\Cmn7_4:1875, 53: reference evaluates to Nothing)",
                                         uR"(00\\03\\0704\\Cmn7_4:1875, 53: reference must evaluate to variable)"};
constexpr IndexedMember Dv2Value_1876_53{DeviceVariablesArray, u"device_variable_code_2", u"DIGITAL_VALUE",
                                         uR"(00\\03\\0704\\Cmn7_4:1876, 53: reference evaluates to Nothing)",
                                         uR"(00\\03\\0704\\Cmn7_4:1876, 53: reference must evaluate to variable)"};
// Slot three, indexed by device_variable_code_3.
constexpr IndexedMember Dv3Units_1878_53{DeviceVariablesArray, u"device_variable_code_3", u"DIGITAL_UNITS",
                                         uR"(00\\03\\0704\\Cmn7_4:1878, 53: reference evaluates to Nothing)",
                                         uR"(00\\03\\0704\\Cmn7_4:1878, 53: reference must evaluate to variable)"};
constexpr IndexedMember Dv3Value_1879_53{DeviceVariablesArray, u"device_variable_code_3", u"DIGITAL_VALUE",
                                         uR"(00\\03\\0704\\Cmn7_4:1879, 53: reference evaluates to Nothing)",
                                         uR"(00\\03\\0704\\Cmn7_4:1879, 53: reference must evaluate to variable)"};
// Slot four, indexed by device_variable_code_4.
constexpr IndexedMember Dv4Units_1881_53{DeviceVariablesArray, u"device_variable_code_4", u"DIGITAL_UNITS",
                                         uR"(00\\03\\0704\\Cmn7_4:1881, 53: reference evaluates to Nothing)",
                                         uR"(00\\03\\0704\\Cmn7_4:1881, 53: reference must evaluate to variable)"};
constexpr IndexedMember Dv4Value_1882_53{DeviceVariablesArray, u"device_variable_code_4", u"DIGITAL_VALUE",
                                         uR"(00\\03\\0704\\Cmn7_4:1882, 53: reference evaluates to Nothing)",
                                         uR"(00\\03\\0704\\Cmn7_4:1882, 53: reference must evaluate to variable)"};

// The request names the codes; the reply follows each with its variable's units and value.
constexpr DataItemDef ReadDeviceVariablesRequest[] = {
    Var(u"device_variable_code_1", 0, IsInfo | IsIndex),
    Var(u"device_variable_code_2", 0, IsInfo | IsIndex),
    Var(u"device_variable_code_3", 0, IsInfo | IsIndex),
    Var(u"device_variable_code_4", 0, IsInfo | IsIndex),
};
// Each group repeats its code before its units and value. With device_variable_code_1 at 0 and
// device_variable_code_2 at 4, the first pair comes from the element selected by 0 and the second
// from the element selected by 4.
constexpr auto DeviceVariables = Reply(
    Var(u"device_variable_code_1", 0, IsInfo | IsIndex), RunTime(Dv1Units_1872_53), RunTime(Dv1Value_1873_53),
    Var(u"device_variable_code_2", 0, IsInfo | IsIndex), RunTime(Dv2Units_1875_53), RunTime(Dv2Value_1876_53),
    Var(u"device_variable_code_3", 0, IsInfo | IsIndex), RunTime(Dv3Units_1878_53), RunTime(Dv3Value_1879_53),
    Var(u"device_variable_code_4", 0, IsInfo | IsIndex), RunTime(Dv4Units_1881_53), RunTime(Dv4Value_1882_53));
// This read lists UpdateFail and has no Busy. The assignment write below lists Busy but not
// UpdateFail.
constexpr ResponseCodeDef ReadDeviceVariablesCodes[] = {
    NoSpecificError,
    InvalidSelection,
    TooFewDataBytes,
    FieldDeviceSpecificError,
    UpdateFail,
    AccessRestricted,
};

// The read and the write of the assignments carry the same reply.
constexpr auto VariableAssignments = Reply(Var(u"primary_variable_code"), Var(u"secondary_variable_code"),
                                           Var(u"tertiary_variable_code"), Var(u"quaternary_variable_code"));
// The read of the assignments sends no data, so its list has no TooFewDataBytes or
// InvalidSelection. The four code variables it returns are the same ones that index the members in
// dynamic_reads.cpp.
constexpr ResponseCodeDef ReadDeviceVariableAssignmentsCodes[] = {
    NoSpecificError,
    FieldDeviceSpecificError,
    AccessRestricted,
};
// The write adds InvalidSelection, TooFewDataBytes, InWriteProtectMode and Busy to the read's
// three codes.
constexpr ResponseCodeDef WriteDeviceVariableAssignmentsCodes[] = {
    NoSpecificError,
    InvalidSelection,
    TooFewDataBytes,
    FieldDeviceSpecificError,
    InWriteProtectMode,
    AccessRestricted,
    Busy,
};

}  // namespace

// Command 33 sends the four codes and gets back up to four code/units/value groups.
ComPtr<IDDCommand> CmdAttrs_read_device_variables(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 33, CommandOperation_Read, ReadDeviceVariablesRequest,
                         DeviceVariables, ReadDeviceVariablesCodes);
}

// Command 50 has an empty request; the four assignments come back in primary, secondary, tertiary,
// quaternary order.
ComPtr<IDDCommand> CmdAttrs_read_device_variable_assignments(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel,
                                                             IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 50, CommandOperation_Read, {}, VariableAssignments,
                         ReadDeviceVariableAssignmentsCodes);
}

// Command 51's request is built by Echo from VariableAssignments, the same definition its reply
// uses. The written fields and the returned fields therefore share one order and one set of
// variables.
ComPtr<IDDCommand> CmdAttrs_write_device_variable_assignments(ComPtr<IDDKernel> Kernel,
                                                              ComPtr<IDDComponentModel> ComponentModel,
                                                              IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 51, CommandOperation_Write, Echo(VariableAssignments),
                         VariableAssignments, WriteDeviceVariableAssignmentsCodes);
}

}  // namespace ddk
