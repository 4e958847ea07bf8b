// The sensor pages: process, flow sensor, the two temperature-sensor pages
// and the meter body.
#include "menus/online.h"

namespace ddk {

namespace {

// Shared by both temperature-sensor pages, so the with-sensor and without-sensor variants carry
// the same title.
constexpr Text TemperatureSensorLabel = u"|en|Temperature Sensor";

// A fixed list with no condition: six read-only process settings, passed in this order to
// MenuRecipe.
constexpr MenuEntryDef ProcessEntries[] = {
    VariableRef(u"transmitter_mode", DisplayReadOnly), VariableRef(u"processFluid", DisplayReadOnly),
    VariableRef(u"fixedProcTemp", DisplayReadOnly),    VariableRef(u"fixedProcessDensity", DisplayReadOnly),
    VariableRef(u"pipeId", DisplayReadOnly),           VariableRef(u"installationEffect", DisplayReadOnly),
};

// These two K-factors always open the flow-sensor page, ahead of any limit pairs that the code
// tests add.
constexpr MenuEntryDef FlowSensorHead[] = {
    VariableRef(u"referenceKfactor", DisplayReadOnly),
    VariableRef(u"compensatedKfactor", DisplayReadOnly),
};

// The upper and lower sensor limits of each flow quantity the primary
// variable can map, in the order of the tests.
struct LimitsPair {
    // The primary-variable code that selects this pair; the match is by equality, so a code other
    // than 0, 4, 5 or 12 adds no limits.
    std::int16_t code;
    // Upper limit first, then lower; the two are added together as one block.
    MenuEntryDef entries[2];
};

// Example: with the code at 5 the page reads referenceKfactor, compensatedKfactor,
// flowMassUpperSensorLimit, flowMassLowerSensorLimit; with the code at 6 only the two K-factors
// remain.
constexpr LimitsPair FlowSensorLimits[] = {
    {0,
     {VariableRef(u"flowVolUpperSensorLimit", DisplayReadOnly),
      VariableRef(u"flowVolLowerSensorLimit", DisplayReadOnly)}},
    {4,
     {VariableRef(u"flowVelUpperSensorLimit", DisplayReadOnly),
      VariableRef(u"flowVelLowerSensorLimit", DisplayReadOnly)}},
    {5,
     {VariableRef(u"flowMassUpperSensorLimit", DisplayReadOnly),
      VariableRef(u"flowMassLowerSensorLimit", DisplayReadOnly)}},
    {12,
     {VariableRef(u"correctedVolumeFlowUpperSensorLimit", DisplayReadOnly),
      VariableRef(u"correctedVolumeFlowLowerSensorLimit", DisplayReadOnly)}},
};

// Defined once because both temperature pages use it: alone on one, and as the first entry before
// the optional limits on the other.
constexpr MenuEntryDef FailureMode = VariableRef(u"tcplFailureResponse", DisplayReadOnly);
// Wraps the single entry in an array so it can go through MenuRecipe like the other fixed pages.
constexpr MenuEntryDef WithoutSensorEntries[] = {FailureMode};

constexpr MenuEntryDef ProcessTemperatureLimits[] = {
    VariableRef(u"procTempUpperSensorLimit", DisplayReadOnly),
    VariableRef(u"procTempLowerSensorLimit", DisplayReadOnly),
};

constexpr MenuEntryDef MeterBodyEntries[] = {
    VariableRef(u"wettedMaterial", DisplayReadOnly),
    VariableRef(u"flangeType", DisplayReadOnly),
    VariableRef(u"meterBodyNumber", DisplayReadOnly),
    VariableRef(u"weld_or_cast", DisplayReadOnly),
};

}  // namespace

ComPtr<IDDMenu> MenuAttrs_Process1_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                      IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"|en|Process", ProcessEntries);
}

ComPtr<IDDMenu> MenuAttrs_Flow_Sensor_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDMenu*& Obj) {
    // Built step by step rather than through MenuRecipe because the entries depend on tests made
    // while the list is open: label, new list, entries, then Result.
    MenuAttrs m(Kernel, ComponentModel, Obj);
    m.Label(u"Flow Sensor");
    m.NewList();
    m.Add(FlowSensorHead);
    // Four independent tests, no ELSE: each reads the code anew.
    for (const LimitsPair& pair : FlowSensorLimits)
        if (m.Holds(PrimaryVariableCode == pair.code)) m.Add(pair.entries);
    return m.Result();
}

ComPtr<IDDMenu> MenuAttrs_Temperature_Sensor_hh_transmodeiswithout_ro(ComPtr<IDDKernel> Kernel,
                                                                      ComPtr<IDDComponentModel> ComponentModel,
                                                                      IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, TemperatureSensorLabel, WithoutSensorEntries);
}

ComPtr<IDDMenu> MenuAttrs_Temperature_Sensor_hh_transmodeiswith_ro(ComPtr<IDDKernel> Kernel,
                                                                   ComPtr<IDDComponentModel> ComponentModel,
                                                                   IDDMenu*& Obj) {
    MenuAttrs m(Kernel, ComponentModel, Obj);
    m.Label(TemperatureSensorLabel);
    m.NewList();
    m.Add(FailureMode);
    // Only code 6 adds the process-temperature limits; for any other code this page shows only the
    // failure response, like the without-sensor page.
    if (m.Holds(PrimaryVariableCode == 6)) m.Add(ProcessTemperatureLimits);
    return m.Result();
}

ComPtr<IDDMenu> MenuAttrs_Meter_Body_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                        IDDMenu*& Obj) {
    // Four read-only meter-body entries with no condition.
    return MenuRecipe(Kernel, ComponentModel, Obj, u"Meter Body", MeterBodyEntries);
}

}  // namespace ddk
