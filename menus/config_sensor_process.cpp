// The sensor and process pages of the manual setup: the sensor page with the
// process, flow-sensor, temperature-sensor, meter-body and process
// configuration pages, and the process page with its conditions pages.
#include "menus/configuration.h"

namespace ddk {

using namespace setup_values;

namespace {

// Shared title of the Process2 page and the Process page, so both pages show the same text.
constexpr Text ProcessLabel = u"|en|Process";

// Five submenu references, listed in this order. Each name matches a builder defined in this file,
// from Process2_hh to ProcessConfiguration_hh.
constexpr MenuEntryDef SensorEntries[] = {
    MenuRef(u"Process2_hh"),
    MenuRef(u"Flow_Sensor1_hh"),
    MenuRef(u"Temperature_Sensor1_hh_transmodeiswithout_rw"),
    MenuRef(u"Meter_Body1_hh"),
    MenuRef(u"ProcessConfiguration_hh"),
};

// Every variable here except installationEffect is read-only. fixedProcessDensity appears again,
// editable, on the Process Conditions page.
constexpr MenuEntryDef Process2Entries[] = {
    VariableRef(u"transmitter_mode", DisplayReadOnly),
    MethodRef(u"setTransmitterMode_method"),
    VariableRef(u"processFluid", DisplayReadOnly),
    VariableRef(u"fixedProcTemp", DisplayReadOnly),
    VariableRef(u"fixedProcessDensity", DisplayReadOnly),
    VariableRef(u"pipeId", DisplayReadOnly),
    VariableRef(u"installationEffect", DisplayOnly),
};

// Always listed first on the Flow Sensor page, ahead of whichever limit pair the primary-variable
// code selects.
constexpr MenuEntryDef FlowSensorHead[] = {
    VariableRef(u"referenceKfactor", DisplayOnly),
    VariableRef(u"compensatedKfactor", DisplayReadOnly),
};

// The sensor limits of each flow the primary variable can be, by its code.
constexpr MenuEntryDef VolumeFlowLimits[] = {
    VariableRef(u"flowVolUpperSensorLimit", DisplayReadOnly),
    VariableRef(u"flowVolLowerSensorLimit", DisplayReadOnly),
};

// Limit pair added when the primary-variable code equals 4.
constexpr MenuEntryDef VelocityFlowLimits[] = {
    VariableRef(u"flowVelUpperSensorLimit", DisplayReadOnly),
    VariableRef(u"flowVelLowerSensorLimit", DisplayReadOnly),
};

// Limit pair added when the primary-variable code equals 5.
constexpr MenuEntryDef MassFlowLimits[] = {
    VariableRef(u"flowMassUpperSensorLimit", DisplayReadOnly),
    VariableRef(u"flowMassLowerSensorLimit", DisplayReadOnly),
};

// Limit pair added when the primary-variable code equals 12.
constexpr MenuEntryDef CorrectedVolumeFlowLimits[] = {
    VariableRef(u"correctedVolumeFlowUpperSensorLimit", DisplayReadOnly),
    VariableRef(u"correctedVolumeFlowLowerSensorLimit", DisplayReadOnly),
};

// The only entry of the Temperature Sensor page, and it is editable.
constexpr MenuEntryDef TemperatureSensorEntries[] = {
    VariableRef(u"tcplFailureResponse", DisplayOnly),
};

// All four meter-body values are editable; none is read-only.
constexpr MenuEntryDef MeterBodyEntries[] = {
    VariableRef(u"wettedMaterial", DisplayOnly),
    VariableRef(u"flangeType", DisplayOnly),
    VariableRef(u"meterBodyNumber", DisplayOnly),
    VariableRef(u"weld_or_cast", DisplayOnly),
};

// Four methods and no variables. Three of them also appear on the guided Process page, but there
// set_pipe_id_method comes first and SetProcessFluid is absent.
constexpr MenuEntryDef ProcessConfigurationEntries[] = {
    MethodRef(u"SetProcessFluid"),
    MethodRef(u"set_process_temp_method"),
    MethodRef(u"processDensityMethod"),
    MethodRef(u"set_pipe_id_method"),
};

// Three submenus, then the read-only densityRatio. Each submenu name matches a builder defined
// below.
constexpr MenuEntryDef ProcessEntries[] = {
    MenuRef(u"Process_Conditions_hh"),
    MenuRef(u"Base_Conditions_hh"),
    MenuRef(u"Process_Pressure_hh"),
    VariableRef(u"densityRatio", DisplayReadOnly),
};

// The fixed process density and its units, both editable.
constexpr MenuEntryDef ProcessConditionsEntries[] = {
    VariableRef(u"fixedProcessDensity", DisplayOnly),
    VariableRef(u"fixedProcDensityUnits", DisplayOnly),
};

// The base density and its units, both editable.
constexpr MenuEntryDef BaseConditionsEntries[] = {
    VariableRef(u"baseDensityValue", DisplayOnly),
    VariableRef(u"baseDensityUnits", DisplayOnly),
};

// The process pressure and its units, both editable.
constexpr MenuEntryDef ProcessPressureEntries[] = {
    VariableRef(u"processPress", DisplayOnly),
    VariableRef(u"processPressUnits", DisplayOnly),
};

}  // namespace

// Title without a "|en|" section, unlike several other pages, such as the Temperature Sensor page.
ComPtr<IDDMenu> MenuAttrs_Sensor1_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                     IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Sensor", SensorEntries);
}

ComPtr<IDDMenu> MenuAttrs_Process2_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                      IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, ProcessLabel, Process2Entries);
}

// The only page in this file whose entry list depends on live values.
ComPtr<IDDMenu> MenuAttrs_Flow_Sensor1_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDMenu*& Obj) {
    // Built by hand rather than with MenuRecipe, because the list is conditional. The order is
    // label, new list, fixed head, then the conditional limit pairs, as in the other hand-built
    // pages.
    MenuAttrs m(Kernel, ComponentModel, Obj);
    m.Label(u"Flow Sensor");
    m.NewList();
    m.Add(FlowSensorHead);
    // Four decisions of their own, each reading the code anew.
    if (m.Holds(PrimaryVariableCode == 0)) m.Add(VolumeFlowLimits);
    // Worked case: with code 5, the tests for 0 and 4 fail, 5 holds and 12 fails, so the page
    // holds the two K-factors and the two mass-flow limits. With code 6, no test holds and the
    // page ends after the K-factors.
    if (m.Holds(PrimaryVariableCode == 4)) m.Add(VelocityFlowLimits);
    if (m.Holds(PrimaryVariableCode == 5)) m.Add(MassFlowLimits);
    if (m.Holds(PrimaryVariableCode == 12)) m.Add(CorrectedVolumeFlowLimits);
    // Hands back the menu assembled in m.
    return m.Result();
}

ComPtr<IDDMenu> MenuAttrs_Temperature_Sensor1_hh_transmodeiswithout_rw(ComPtr<IDDKernel> Kernel,
                                                                       ComPtr<IDDComponentModel> ComponentModel,
                                                                       IDDMenu*& Obj) {
    // This title carries a "|en|" section, the same section syntax the multi-language labels use.
    return MenuRecipe(Kernel, ComponentModel, Obj, u"|en|Temperature Sensor", TemperatureSensorEntries);
}

ComPtr<IDDMenu> MenuAttrs_Meter_Body1_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Meter Body", MeterBodyEntries);
}

ComPtr<IDDMenu> MenuAttrs_ProcessConfiguration_hh(ComPtr<IDDKernel> Kernel,
                                                  ComPtr<IDDComponentModel> ComponentModel, IDDMenu*& Obj) {
    // Holds the four configuration methods listed in ProcessConfigurationEntries.
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Process Configuration", ProcessConfigurationEntries);
}

ComPtr<IDDMenu> MenuAttrs_Process_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                     IDDMenu*& Obj) {
    // Same title as the Process2 page; only the entry list differs.
    return MenuRecipe(Kernel, ComponentModel, Obj, ProcessLabel, ProcessEntries);
}

ComPtr<IDDMenu> MenuAttrs_Process_Conditions_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDMenu*& Obj) {
    // Titled with a "|en|" section, while its sibling pages Base Conditions and Process Pressure
    // are not.
    return MenuRecipe(Kernel, ComponentModel, Obj, u"|en|Process Conditions", ProcessConditionsEntries);
}

ComPtr<IDDMenu> MenuAttrs_Base_Conditions_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Base Conditions", BaseConditionsEntries);
}

ComPtr<IDDMenu> MenuAttrs_Process_Pressure_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Process Pressure", ProcessPressureEntries);
}

}  // namespace ddk
