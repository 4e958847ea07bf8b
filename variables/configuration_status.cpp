// The four configuration status bytes: which parameters must be configured
// before the transmitter can operate properly.
#include "variables/outputs_diagnostics.h"
#include "variables/recipe.h"

namespace ddk {

namespace {

// A bit with a text and a help of its own and no action, classes or status class.
constexpr BitEntryDef ConfigBit(std::int32_t value, Text description, Text help) {
    // Aggregate-initializes the entry in field order: bit value, label, help, then an empty fourth
    // field, a zero fifth and an empty sixth, so every entry built here differs only in its first
    // three fields.
    return {value, description, help, {}, 0, {}};
}
// Fills a reserved bit with a fixed label; byte 2 uses it for bits 128 to 16 and byte 3 for all
// eight bits, so each of the four tables still holds eight entries.
constexpr BitEntryDef NotDefined(std::int32_t value) { return ConfigBit(value, u"|en|Not Defined", u""); }

// One help text serves all four status bytes; ConfigurationStatus sets it on each variable, so a
// change here reaches all four.
constexpr Text ConfigurationHelp =
    u"Indicates parameters that must be configured before transmitter can operate properly.";

// Every byte puts its eight bits from 128 down.
constexpr BitEntryDef ConfigurationStatus0Bits[] = {
    ConfigBit(128, u"|en|Meter Body Number", u"Meter Body Number suffix is incorrect."),
    ConfigBit(64, u"|en|Trigger Level", u"Trigger Level must be 0 to 15."),
    ConfigBit(32, u"|en|Low-pass Filter", u"'Low-pass Filter' setting is out of range."),
    ConfigBit(16, u"|en|Low Flow Cutoff", u"'Low Flow Cutoff' setting is out of range."),
    ConfigBit(8, u"|en|Variable Mapping",
              u"Only 'Volume Flow', 'Velocity Flow', 'Mass Flow', 'Process Temperature' and 'Corrected Volume Flow' "
              u"can be mapped to the PV. 'Process Temperature' is only valid when the 'Transmitter Mode' is 'With "
              u"Temp Snsr'. 'Process Density' is only valid when the 'Process Fluid' is 'TComp Sat Steam'."),
    ConfigBit(4, u"|en|Fixed Process Temperature",
              u"'Fixed Process Temperature' units must be degC, degF, Kelvin or degR. Value must be from -200 degC to "
              u"427 degC or equivalent in other units. When used as a T/C substitute temperature with a 'Process "
              u"Fluid' of 'TComp Sat Steam' the value should be from 80 degC to 320 degC."),
    ConfigBit(2, u"|en|Wetted Material", u"Check and reconfigure 'Wetted Material'."),
    ConfigBit(1, u"|en|Flange Type", u"Check and reconfigure 'Flange Type'."),
};

// Bits 16 and 8 carry the same help text: the gain fault and the zero fault both send the user to
// one 'Digital-to-Analog trim'.
constexpr BitEntryDef ConfigurationStatus1Bits[] = {
    ConfigBit(128, u"|en|Primary Variable Damping",
              u"Valid damping configuration for Flow variable is from 0.2 to 255 seconds. Valid damping "
              u"configuration for 'Process Temperature' is from 0.4 to 32 seconds."),
    // Two lines; the first ends in a blank before the line break.
    ConfigBit(64, u"|en|Range Values",
              u"The Upper and/or Lower Range values are invalid. Most likely the 'Upper Range Value' is above the "
              u"'Upper Sensor Limit' as a result of a change in the configuration of another parameter, or the Lower "
              u"and Upper Range values do not have a difference of at least the 'Minimum Span'. When a flow variable "
              u"is assigned to the PV, the 'Low Flow Cutoff' and the 'Upper Range Value' must also have a difference "
              u"of at least the 'Minimum Span'. \r\n"
              u"The 'Lower Range Value' must always be less than the 'Upper Range Value'."),
    ConfigBit(32, u"|en|Primary Variable Units",
              u"Check the units configuration for 'Process Temperature', 'Mass Flow', 'Volume Flow' and 'Velocity "
              u"Flow' transmitter variables."),
    ConfigBit(16, u"|en|Digital-to-Analog Gain", u"Perform a 'Digital-to-Analog trim'."),
    ConfigBit(8, u"|en|Digital-to-Analog Zero", u"Perform a 'Digital-to-Analog trim'."),
    ConfigBit(4, u"|en|Pipe I.D.", u"Check and reconfigure the 'Mating Pipe Inside Diameter' value and units."),
    ConfigBit(2, u"|en|Reference K-factor", u"Check and reconfigure the 'Reference K-factor'."),
    ConfigBit(1, u"|en|Process Fluid",
              u"Check and reconfigure the 'Process Fluid'. A 'Process Fluid' of 'TComp Sat Steam' is valid only when "
              u"the 'Transmitter Mode' is 'With Temp Snsr'."),
};

// Only the lower four bits are defined here; bits 128 to 16 are reserved and labeled 'Not
// Defined'.
constexpr BitEntryDef ConfigurationStatus2Bits[] = {
    NotDefined(128),
    NotDefined(64),
    NotDefined(32),
    NotDefined(16),
    ConfigBit(8, u"|en|LCD Display",
              u"Check and reconfigure the 'Local Display' options, even if the transmitter does not have an LCD "
              u"display installed. At least one display option must be selected. A display option of 'Process Temp' "
              u"is only valid when the 'Transmitter Mode' is 'With Temp Snsr'. A display option 'Process Density' is "
              u"only valid when the 'Process Fluid' is 'TComp Sat Steam'. Invalid display options will display 'NaN' "
              u"(not a number) for the value."),
    ConfigBit(4, u"|en|Pulse Output",
              u"Check and reconfigure the 'Pulse Output'. If the 'Pulse Output' mode is 'Scaled Mass' and the "
              u"'Process Fluid' is 'TComp Sat Steam', then the 'Totalizer' must also be configured for 'Mass Flow'."),
    ConfigBit(2, u"|en|Totalizer Configuration",
              u"Check and reconfigure the 'Totalizer'. If the 'Pulse Output' mode is 'Scaled Mass' and the 'Process "
              u"Fluid' is 'TComp Sat Steam', then the 'Totalizer' must also be configured for 'Mass Flow'."),
    ConfigBit(1, u"|en|Burst Variables",
              u"When the 'Burst Option' is 'Xmtr Vars', up to 4 transmitter variables must be configured to be "
              u"included in the burst message. The transmitter variables 'Proc Temp' and 'CJ Temperature' are "
              u"invalid if the 'Transmitter Mode' is not configured as 'With Temp Snsr'. The transmitter variable "
              u"'Proc Density' is invalid if the 'Process Fluid' is not 'TComp Sat Steam'. A defined value of NaN is "
              u"returned for invalid transmitter variables."),
};

// No bit of this byte is defined, yet the variable is still built with eight entries like the
// other three bytes.
constexpr BitEntryDef ConfigurationStatus3Bits[] = {
    NotDefined(128), NotDefined(64), NotDefined(32), NotDefined(16),
    NotDefined(8),   NotDefined(4),  NotDefined(2),  NotDefined(1),
};

// The one sequence the four bytes share.
ComPtr<IDDVariable> ConfigurationStatus(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                                        IDDVariable*& Obj, Text label, std::span<const BitEntryDef> bits) {
    // Each call below sets one attribute on this VarAttrs; Result is called only after all of
    // them, and its value is what the four public functions return.
    VarAttrs v(Kernel, ComponentModel, Obj);
    // The label is the only text that tells the four bytes apart, from 'Config Status 0' to
    // 'Config Status 3', because the help is shared.
    v.Label(label);
    v.Help(ConfigurationHelp);
    // Device and Dynamic only; the device status bytes also add a Diagnostic class, which these
    // bytes lack.
    v.Classes({VariableClass_Device, VariableClass_Dynamic});
    // Read is the only handling flag, so no write flag is declared for these bytes.
    v.Handling({HandlingFlag_Read});
    // The 128 passed here equals the highest bit value in each of the four tables; each array
    // reaches this call as a std::span, so its length, eight in all four cases, travels with it.
    v.BitEnumerated(1, 128, bits);
    return v.Result();
}

}  // namespace

// The four public functions differ only in label and table; each forwards its arguments unchanged
// to ConfigurationStatus.
ComPtr<IDDVariable> VarAttrs_configurationStatus0(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj) {
    // Byte 0 pairs with ConfigurationStatus0Bits; keeping the label number and the table suffix in
    // step is the only link between them.
    return ConfigurationStatus(Kernel, ComponentModel, Obj, u"Config Status 0", ConfigurationStatus0Bits);
}

ComPtr<IDDVariable> VarAttrs_configurationStatus1(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj) {
    // Byte 1 covers damping, range values, units, analog trim, pipe diameter, K-factor and process
    // fluid.
    return ConfigurationStatus(Kernel, ComponentModel, Obj, u"Config Status 1", ConfigurationStatus1Bits);
}

ComPtr<IDDVariable> VarAttrs_configurationStatus2(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj) {
    // Byte 2 has four defined bits, from 8 down to 1.
    return ConfigurationStatus(Kernel, ComponentModel, Obj, u"Config Status 2", ConfigurationStatus2Bits);
}

ComPtr<IDDVariable> VarAttrs_configurationStatus3(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj) {
    // Byte 3 reports only reserved bits; its table holds eight 'Not Defined' entries.
    return ConfigurationStatus(Kernel, ComponentModel, Obj, u"Config Status 3", ConfigurationStatus3Bits);
}

}  // namespace ddk
