// Burst-mode settings, and the units and values of all four dynamic variables.
#include "commands/response_codes.h"
#include "commands/universal.h"

namespace ddk {

namespace {

// Each IndexedMember gives DeviceVariablesArray, the variable named as its index, the member to
// take, and then two messages: one for a reference that evaluates to Nothing and one for a
// reference that is not a variable. The number pair in the constant's name repeats the one in its
// messages' prefix, so renumbering one means editing all three together.
constexpr IndexedMember PvUnits_3146_52{DeviceVariablesArray, u"primary_variable_code", u"DIGITAL_UNITS",
                                        uR"(00\\03\\0704\\Cmn7_4:3146, 52: reference evaluates to Nothing)",
                                        uR"(00\\03\\0704\\Cmn7_4:3146, 52: reference must evaluate to variable)"};
// This uses the same index variable as the units entry above, with member DIGITAL_VALUE. The units
// and value of one dynamic variable differ only in member and message numbers.
constexpr IndexedMember PvValue_3146_106{DeviceVariablesArray, u"primary_variable_code", u"DIGITAL_VALUE",
                                         uR"(00\\03\\0704\\Cmn7_4:3146,106: reference evaluates to Nothing)",
                                         uR"(00\\03\\0704\\Cmn7_4:3146,106: reference must evaluate to variable)"};
// The secondary pair repeats the primary pattern, with secondary_variable_code as the index.
constexpr IndexedMember SvUnits_3147_54{DeviceVariablesArray, u"secondary_variable_code", u"DIGITAL_UNITS",
                                        uR"(00\\03\\0704\\Cmn7_4:3147, 54: reference evaluates to Nothing)",
                                        uR"(00\\03\\0704\\Cmn7_4:3147, 54: reference must evaluate to variable)"};
constexpr IndexedMember SvValue_3147_110{DeviceVariablesArray, u"secondary_variable_code", u"DIGITAL_VALUE",
                                         uR"(00\\03\\0704\\Cmn7_4:3147,110: reference evaluates to Nothing)",
                                         uR"(00\\03\\0704\\Cmn7_4:3147,110: reference must evaluate to variable)"};
// The tertiary pair is indexed by tertiary_variable_code, with its own message numbers.
constexpr IndexedMember TvUnits_3148_53{DeviceVariablesArray, u"tertiary_variable_code", u"DIGITAL_UNITS",
                                        uR"(00\\03\\0704\\Cmn7_4:3148, 53: reference evaluates to Nothing)",
                                        uR"(00\\03\\0704\\Cmn7_4:3148, 53: reference must evaluate to variable)"};
constexpr IndexedMember TvValue_3148_108{DeviceVariablesArray, u"tertiary_variable_code", u"DIGITAL_VALUE",
                                         uR"(00\\03\\0704\\Cmn7_4:3148,108: reference evaluates to Nothing)",
                                         uR"(00\\03\\0704\\Cmn7_4:3148,108: reference must evaluate to variable)"};
// The quaternary pair is indexed by quaternary_variable_code and follows the same naming as the
// three pairs before it.
constexpr IndexedMember QvUnits_3149_55{DeviceVariablesArray, u"quaternary_variable_code", u"DIGITAL_UNITS",
                                        uR"(00\\03\\0704\\Cmn7_4:3149, 55: reference evaluates to Nothing)",
                                        uR"(00\\03\\0704\\Cmn7_4:3149, 55: reference must evaluate to variable)"};
constexpr IndexedMember QvValue_3149_112{DeviceVariablesArray, u"quaternary_variable_code", u"DIGITAL_VALUE",
                                         uR"(00\\03\\0704\\Cmn7_4:3149,112: reference evaluates to Nothing)",
                                         uR"(00\\03\\0704\\Cmn7_4:3149,112: reference must evaluate to variable)"};

// Four burst variable codes, slots 1 to 4 in order. Command 107 sends this list as its request
// through Echo and gets the same list back as its reply.
constexpr auto BurstDeviceVariables = Reply(Var(u"burst_variable_code_1"), Var(u"burst_variable_code_2"),
                                            Var(u"burst_variable_code_3"), Var(u"burst_variable_code_4"));
// A one-item reply; commands 108 and 109 each echo theirs as the request.
constexpr auto BurstCommandNumber = Reply(Var(u"burst_command_number"));
constexpr auto BurstModeSelect = Reply(Var(u"burst_mode_select"));

// The three burst settings fail alike.
constexpr ResponseCodeDef BurstSettingCodes[] = {
    NoSpecificError,
    InvalidSelection,
    TooFewDataBytes,
    FieldDeviceSpecificError,
    InWriteProtectMode,
    AccessRestricted,
};

// Eight items, units before value for primary, secondary, tertiary and then quaternary. Each item
// is an IndexedMember wrapped in RunTime rather than a named Var, unlike every other reply in this
// file.
constexpr auto AllDynamicVariables =
    Reply(RunTime(PvUnits_3146_52), RunTime(PvValue_3146_106), RunTime(SvUnits_3147_54), RunTime(SvValue_3147_110),
          RunTime(TvUnits_3148_53), RunTime(TvValue_3148_108), RunTime(QvUnits_3149_55), RunTime(QvValue_3149_112));
// Command 110 sends no request, and this list has UpdateFail but neither the InvalidSelection nor
// the TooFewDataBytes entry of BurstSettingCodes.
constexpr ResponseCodeDef ReadAllDynamicVariablesCodes[] = {
    NoSpecificError,
    FieldDeviceSpecificError,
    InWriteProtectMode,
    UpdateFail,
    AccessRestricted,
};

}  // namespace

// Command 107, a write: the request and reply carry the same four items, and failures map through
// BurstSettingCodes.
ComPtr<IDDCommand> CmdAttrs_write_burst_device_variables(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 107, CommandOperation_Write, Echo(BurstDeviceVariables),
                         BurstDeviceVariables, BurstSettingCodes);
}

// Command 108 has the same shape as 107, but with a single item.
ComPtr<IDDCommand> CmdAttrs_write_burst_command_number(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 108, CommandOperation_Write, Echo(BurstCommandNumber),
                         BurstCommandNumber, BurstSettingCodes);
}

// Command 109 is a CommandOperation_Write although its name has no write_ prefix; it has the same
// shape as 108.
ComPtr<IDDCommand> CmdAttrs_burst_mode_control(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 109, CommandOperation_Write, Echo(BurstModeSelect),
                         BurstModeSelect, BurstSettingCodes);
}

// Command 110, the only read in this file: an empty request and an eight-item reply.
ComPtr<IDDCommand> CmdAttrs_read_all_dynamic_variables(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDCommand*& Obj) {
    return DefineCommand(Kernel, ComponentModel, Obj, 110, CommandOperation_Read, {}, AllDynamicVariables,
                         ReadAllDynamicVariablesCodes);
}

}  // namespace ddk
