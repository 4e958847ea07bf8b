// Dynamic-variable reads: the primary variable, the loop current with the
// percent of range, and the loop current with all four dynamic variables.
#include "commands/response_codes.h"
#include "commands/universal.h"

namespace ddk {

namespace {

// Every member here is indexed by one of the four dynamic-variable code variables, not by a code
// sent in a request; the requests of commands 1 and 3 are empty. The primary units and value are
// defined twice, once for command 1 and once for command 3, and the two copies differ only in
// their texts.
constexpr IndexedMember PvUnits_369_52{DeviceVariablesArray, u"primary_variable_code", u"DIGITAL_UNITS",
                                       uR"(00\\02\\0502\\Univ5_2: 369, 52: reference evaluates to Nothing)",
                                       uR"(00\\02\\0502\\Univ5_2: 369, 52: reference must evaluate to variable)"};
constexpr IndexedMember PvValue_369_106{DeviceVariablesArray, u"primary_variable_code", u"DIGITAL_VALUE",
                                        uR"(00\\02\\0502\\Univ5_2: 369,106: reference evaluates to Nothing)",
                                        uR"(00\\02\\0502\\Univ5_2: 369,106: reference must evaluate to variable)"};
// Primary units for command 3's reply. It has the same index and member as the command 1 constant
// above.
constexpr IndexedMember PvUnits_415_52{DeviceVariablesArray, u"primary_variable_code", u"DIGITAL_UNITS",
                                       uR"(00\\02\\0502\\Univ5_2: 415, 52: reference evaluates to Nothing)",
                                       uR"(00\\02\\0502\\Univ5_2: 415, 52: reference must evaluate to variable)"};
constexpr IndexedMember PvValue_415_106{DeviceVariablesArray, u"primary_variable_code", u"DIGITAL_VALUE",
                                        uR"(00\\02\\0502\\Univ5_2: 415,106: reference evaluates to Nothing)",
                                        uR"(00\\02\\0502\\Univ5_2: 415,106: reference must evaluate to variable)"};
// Secondary pair, indexed by secondary_variable_code.
constexpr IndexedMember SvUnits_416_54{DeviceVariablesArray, u"secondary_variable_code", u"DIGITAL_UNITS",
                                       uR"(00\\02\\0502\\Univ5_2: 416, 54: reference evaluates to Nothing)",
                                       uR"(00\\02\\0502\\Univ5_2: 416, 54: reference must evaluate to variable)"};
constexpr IndexedMember SvValue_416_110{DeviceVariablesArray, u"secondary_variable_code", u"DIGITAL_VALUE",
                                        uR"(00\\02\\0502\\Univ5_2: 416,110: reference evaluates to Nothing)",
                                        uR"(00\\02\\0502\\Univ5_2: 416,110: reference must evaluate to variable)"};
// Tertiary pair, indexed by tertiary_variable_code.
constexpr IndexedMember TvUnits_417_53{DeviceVariablesArray, u"tertiary_variable_code", u"DIGITAL_UNITS",
                                       uR"(00\\02\\0502\\Univ5_2: 417, 53: reference evaluates to Nothing)",
                                       uR"(00\\02\\0502\\Univ5_2: 417, 53: reference must evaluate to variable)"};
constexpr IndexedMember TvValue_417_108{DeviceVariablesArray, u"tertiary_variable_code", u"DIGITAL_VALUE",
                                        uR"(00\\02\\0502\\Univ5_2: 417,108: reference evaluates to Nothing)",
                                        uR"(00\\02\\0502\\Univ5_2: 417,108: reference must evaluate to variable)"};
// Quaternary pair, indexed by quaternary_variable_code.
constexpr IndexedMember QvUnits_418_55{DeviceVariablesArray, u"quaternary_variable_code", u"DIGITAL_UNITS",
                                       uR"(00\\02\\0502\\Univ5_2: 418, 55: reference evaluates to Nothing)",
                                       uR"(00\\02\\0502\\Univ5_2: 418, 55: reference must evaluate to variable)"};
constexpr IndexedMember QvValue_418_112{DeviceVariablesArray, u"quaternary_variable_code", u"DIGITAL_VALUE",
                                        uR"(00\\02\\0502\\Univ5_2: 418,112: reference evaluates to Nothing)",
                                        uR"(00\\02\\0502\\Univ5_2: 418,112: reference must evaluate to variable)"};

// Command 1 returns units, then value, for the element selected by primary_variable_code, with no
// loop current.
constexpr auto Pv = Reply(RunTime(PvUnits_369_52), RunTime(PvValue_369_106));
// Command 2's reply has no indexed member, so nothing in it depends on the dynamic-variable codes.
constexpr auto PvCurrentAndPercentRange = Reply(Var(u"loopCurrent"), Var(u"percentRange"));
// loopCurrent comes first, then four units/value pairs in primary, secondary, tertiary, quaternary
// order. If secondary_variable_code holds 3, the second pair comes from the element selected by 3.
// The codes themselves are not in the reply.
constexpr auto DynamicVariablesAndPvCurrent =
    Reply(Var(u"loopCurrent"), RunTime(PvUnits_415_52), RunTime(PvValue_415_106), RunTime(SvUnits_416_54),
          RunTime(SvValue_416_110), RunTime(TvUnits_417_53), RunTime(TvValue_417_108), RunTime(QvUnits_418_55),
          RunTime(QvValue_418_112));

// All three commands share this list. It has UpdateFail but no TooFewDataBytes, and none of the
// three sends request data.
constexpr ResponseCodeDef DynamicReadCodes[] = {
    NoSpecificError,
    FieldDeviceSpecificError,
    UpdateFail,
    AccessRestricted,
};

}  // namespace

// Command 1, read, empty request, reply Pv.
ComPtr<IDDCommand> CmdAttrs_read_pv(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                    IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 1, CommandOperation_Read, {}, Pv, DynamicReadCodes);
}

// Command 2, read, empty request, reply loop current and percent of range.
ComPtr<IDDCommand> CmdAttrs_read_pv_current_and_percent_range(ComPtr<IDDKernel> Kernel,
                                                              ComPtr<IDDComponentModel> ComponentModel,
                                                              IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 2, CommandOperation_Read, {}, PvCurrentAndPercentRange,
                         DynamicReadCodes);
}

// Command 3, read, empty request, reply loop current plus all four dynamic pairs.
ComPtr<IDDCommand> CmdAttrs_read_dynamic_variables_and_pv_current(ComPtr<IDDKernel> Kernel,
                                                                  ComPtr<IDDComponentModel> ComponentModel,
                                                                  IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 3, CommandOperation_Read, {}, DynamicVariablesAndPvCurrent,
                         DynamicReadCodes);
}

}  // namespace ddk
