// The simulate menu with the analog and pulse output pages, the output
// variables group and the two flow simulation method menus.
#include "menus/online.h"

namespace ddk {

namespace {

// Both flow-simulation variants below use this label; only their entry arrays differ.
constexpr Text FlowSimulationMethodsLabel = u"|en|Flow Simulation Methods";

// Text pair for the guarded primary_variable entry of the analog-output page; the output-variables
// group has its own pair, so the two entries never share texts.
constexpr PathTexts At1702_44{
    u"5F2B0301basic_menu.dd:1702, 44: reference evaluates to Nothing",
    u"5F2B0301basic_menu.dd:1702, 44: reference must evaluate to variables, menus, edit displays, or methods "};
constexpr PathTexts At1667_39{
    u"5F2B0301basic_menu.dd:1667, 39: reference evaluates to Nothing",
    u"5F2B0301basic_menu.dd:1667, 39: reference must evaluate to variables, menus, edit displays, or methods "};

// Names the analog-output and pulse-output pages, which match the suffixes of the two builders
// that follow the simulate builder.
constexpr MenuEntryDef SimulateEntries[] = {
    MenuRef(u"Analog_Output_hh"),
    MenuRef(u"Pulse_Output_Simulation_hh"),
};

// All entries are read-only except the two range values, which pass DisplayOnly; loop_test is the
// only method, and it comes last.
constexpr MenuEntryDef AnalogOutputEntries[] = {
    VariableRef(u"loopCurrent", DisplayReadOnly),
    VariableRef(u"percentRange", DisplayReadOnly),
    VariableRef(u"primary_variable_code", DisplayReadOnly),
    GuardedPath(u"primary_variable", u"DEVICE_VARIABLE", u"DIGITAL_VALUE", At1702_44, DisplayReadOnly),
    VariableRef(u"upperRange_value", DisplayOnly),
    VariableRef(u"lowerRange_value", DisplayOnly),
    MethodRef(u"loop_test"),
};

// Three read-only pulse values, followed by their test method.
constexpr MenuEntryDef PulseOutputEntries[] = {
    VariableRef(u"pulseRateValue", DisplayReadOnly),
    VariableRef(u"pulseOutputMode", DisplayReadOnly),
    VariableRef(u"pulseOutputFactor", DisplayReadOnly),
    MethodRef(u"pulseOutTestMethod"),
};

// Repeats loopCurrent and pulseRateValue from the two output pages, alongside the shedding rate
// and the guarded primary value.
constexpr MenuEntryDef OutputVariablesEntries[] = {
    GuardedPath(u"primary_variable", u"DEVICE_VARIABLE", u"DIGITAL_VALUE", At1667_39, DisplayReadOnly),
    VariableRef(u"sheddingRateValue", DisplayReadOnly),
    VariableRef(u"loopCurrent", DisplayReadOnly),
    VariableRef(u"pulseRateValue", DisplayReadOnly),
};

// The plain variant: the simulation method, then variable mapping, with no exit method.
constexpr MenuEntryDef FlowSimulationEntries[] = {
    MethodRef(u"flowSimulationMethodJQW"),
    MethodRef(u"variable_mapping_method"),
};

// The twin with the exit method between the two.
constexpr MenuEntryDef FlowSimulationNotNormalEntries[] = {
    MethodRef(u"flowSimulationMethodJQW"),
    MethodRef(u"exitFlowSimMethodJQW"),
    MethodRef(u"variable_mapping_method"),
};

}  // namespace

ComPtr<IDDMenu> MenuAttrs_Simulate_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                      IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Simulate", SimulateEntries);
}

ComPtr<IDDMenu> MenuAttrs_Analog_Output_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Analog Output", AnalogOutputEntries);
}

ComPtr<IDDMenu> MenuAttrs_Pulse_Output_Simulation_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"|en|Pulse Output", PulseOutputEntries);
}

ComPtr<IDDMenu> MenuAttrs_Output_variables_group_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                    IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Output Variables", OutputVariablesEntries);
}

ComPtr<IDDMenu> MenuAttrs_Flow_Simulation_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, FlowSimulationMethodsLabel, FlowSimulationEntries);
}

ComPtr<IDDMenu> MenuAttrs_Flow_Simulation_hh_notnormalflow(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel, IDDMenu*& Obj) {
    // Same label as the plain variant; the entry array is the only difference.
    return MenuRecipe(Kernel, ComponentModel, Obj, FlowSimulationMethodsLabel, FlowSimulationNotNormalEntries);
}

}  // namespace ddk
