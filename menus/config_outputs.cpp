// The output pages of the manual setup: the outputs page, the analog output
// page with the limits, span and damping of the primary variable and its
// unit found through the primary variable collection, the pulse output,
// totalizer and output configuration pages.
#include "menus/configuration.h"

namespace ddk {

using namespace setup_values;

namespace {

// Passed to the guarded unit entry of the analog output page: the first text is for a reference
// that evaluates to Nothing, the second for one of the wrong kind.
constexpr PathTexts At1981_43{
    u"5F2B0301basic_menu.dd:1981, 43: reference evaluates to Nothing",
    u"5F2B0301basic_menu.dd:1981, 43: reference must evaluate to variables, menus, edit displays, or methods "};

constexpr MenuEntryDef OutputsEntries[] = {
    MenuRef(u"Analog_Output1_hh"),
    MenuRef(u"Pulse_Output1_hh"),
    MenuRef(u"Totalizer_hh"),
    MenuRef(u"OutputConfiguration_hh"),
};

// Always the first four entries of the analog output page. The unit is reached through the
// DEVICE_VARIABLE of primary_variable, its DIGITAL_UNITS.
constexpr MenuEntryDef AnalogOutputHead[] = {
    VariableRef(u"primary_variable_code", DisplayReadOnly),
    GuardedPath(u"primary_variable", u"DEVICE_VARIABLE", u"DIGITAL_UNITS", At1981_43, DisplayOnly),
    VariableRef(u"upperRange_value", DisplayOnly),
    VariableRef(u"lowerRange_value", DisplayOnly),
};

// Limits, span and damping of each device variable the primary variable
// can be, by its code.
constexpr MenuEntryDef VolumeFlowLimits[] = {
    VariableRef(u"flowVolUpperSensorLimit", DisplayReadOnly),
    VariableRef(u"flowVolLowerSensorLimit", DisplayReadOnly),
    VariableRef(u"minimumSpanVol", DisplayReadOnly),
    VariableRef(u"flowDampingValue", DisplayOnly),
};

// The volume, velocity and mass lists all end with the same flowDampingValue; corrected volume
// flow and process temperature each have their own damping.
constexpr MenuEntryDef VelocityFlowLimits[] = {
    VariableRef(u"flowVelUpperSensorLimit", DisplayReadOnly),
    VariableRef(u"flowVelLowerSensorLimit", DisplayReadOnly),
    VariableRef(u"minimumSpanVel", DisplayReadOnly),
    VariableRef(u"flowDampingValue", DisplayOnly),
};

constexpr MenuEntryDef MassFlowLimits[] = {
    VariableRef(u"flowMassUpperSensorLimit", DisplayReadOnly),
    VariableRef(u"flowMassLowerSensorLimit", DisplayReadOnly),
    VariableRef(u"minimumSpanMass", DisplayReadOnly),
    VariableRef(u"flowDampingValue", DisplayOnly),
};

constexpr MenuEntryDef CorrectedVolumeFlowLimits[] = {
    VariableRef(u"correctedVolumeFlowUpperSensorLimit", DisplayReadOnly),
    VariableRef(u"correctedVolumeFlowLowerSensorLimit", DisplayReadOnly),
    VariableRef(u"correctedVolumeFlowminimumSpan", DisplayReadOnly),
    VariableRef(u"correctedVolumeFlowDampingValue", DisplayOnly),
};

// The span entry is named minimumSpanMeas, not after process temperature.
constexpr MenuEntryDef ProcessTemperatureLimits[] = {
    VariableRef(u"procTempUpperSensorLimit", DisplayReadOnly),
    VariableRef(u"procTempLowerSensorLimit", DisplayReadOnly),
    VariableRef(u"minimumSpanMeas", DisplayReadOnly),
    VariableRef(u"procTempDampingValue", DisplayOnly),
};

constexpr MenuEntryDef PulseOutputEntries[] = {
    VariableRef(u"pulseRateValue", DisplayReadOnly),
    VariableRef(u"pulseOutputMode", DisplayReadOnly),
    VariableRef(u"pulseOutputFactor", DisplayReadOnly),
};

constexpr MenuEntryDef TotalizerEntries[] = {
    VariableRef(u"totalValue", DisplayReadOnly),
    VariableRef(u"totalizerControlCode", DisplayOnly),
    VariableRef(u"totalizerOptionCode", DisplayOnly),
};

// variable_mapping_method is also offered on the variable mapping pages.
constexpr MenuEntryDef OutputConfigurationEntries[] = {
    MethodRef(u"ao_method_basic"),
    MethodRef(u"pulseOutputModeMethod_basic"),
    MethodRef(u"variable_mapping_method"),
};

}  // namespace

ComPtr<IDDMenu> MenuAttrs_Outputs_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                     IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Outputs", OutputsEntries);
}

ComPtr<IDDMenu> MenuAttrs_Analog_Output1_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            IDDMenu*& Obj) {
    // Built step by step because which limits follow the head depends on the primary variable
    // code.
    MenuAttrs m(Kernel, ComponentModel, Obj);
    m.Label(u"Analog Output");
    m.NewList();
    m.Add(AnalogOutputHead);
    // Five decisions of their own, each reading the code anew.
    if (m.Holds(PrimaryVariableCode == 0)) m.Add(VolumeFlowLimits);
    // Each test is separate, not an else chain, so the order of the tests fixes where a list would
    // go. For example, code 5 adds only MassFlowLimits, giving 4 + 4 = 8 entries.
    if (m.Holds(PrimaryVariableCode == 4)) m.Add(VelocityFlowLimits);
    if (m.Holds(PrimaryVariableCode == 5)) m.Add(MassFlowLimits);
    if (m.Holds(PrimaryVariableCode == 12)) m.Add(CorrectedVolumeFlowLimits);
    // Codes 0, 4, 5, 12 and 6 each add one list. Any other code, such as 1, leaves the page with
    // just the four head entries.
    if (m.Holds(PrimaryVariableCode == 6)) m.Add(ProcessTemperatureLimits);
    return m.Result();
}

ComPtr<IDDMenu> MenuAttrs_Pulse_Output1_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDMenu*& Obj) {
    // The label keeps its "|en|" prefix as written, unlike the other labels in this file.
    return MenuRecipe(Kernel, ComponentModel, Obj, u"|en|Pulse Output", PulseOutputEntries);
}

ComPtr<IDDMenu> MenuAttrs_Totalizer_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                       IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Totalizer", TotalizerEntries);
}

ComPtr<IDDMenu> MenuAttrs_OutputConfiguration_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Output Configuration", OutputConfigurationEntries);
}

}  // namespace ddk
