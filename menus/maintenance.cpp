// The maintenance branch: the maintenance menu, its two meter-verification
// menus, the primary-variable configuration page and the flow simulation page.
#include "menus/online.h"

namespace ddk {

namespace {

// Both Meter Verification menus use this label, so they look alike and differ only in their
// entries.
constexpr Text MeterVerificationLabel = u"Meter Verification";

// A temperature-compensated fluid on a meter with temperature sensor.
constexpr auto DensityCalculatedWithSensor = ((ProcessFluid == 2) | (ProcessFluid == 3)) & (TransmitterMode == 1);

// Read only by the Flow Simulation menu; a nonzero value adds the exit method.
constexpr Live SimulationEnable{u"simulation_enable"};

// The two texts handed to GuardedPath for the units path on the PV Config page.
constexpr PathTexts At1637_51{
    u"5F2B0301basic_menu.dd:1637, 51: reference evaluates to Nothing",
    u"5F2B0301basic_menu.dd:1637, 51: reference must evaluate to variables, menus, edit displays, or methods "};
// The two texts handed to GuardedPath for the digital-value path on the Flow Simulation page.
constexpr PathTexts At1586_43{
    u"5F2B0301basic_menu.dd:1586, 43: reference evaluates to Nothing",
    u"5F2B0301basic_menu.dd:1586, 43: reference must evaluate to variables, menus, edit displays, or methods "};

// Appended after the conditional verification entry, so these three always appear last, in this
// order.
constexpr MenuEntryDef MaintenanceTail[] = {
    MenuRef(u"Signal_Processing1_hh"),
    MenuRef(u"Analog_Calibration_hh"),
    MenuRef(u"Reset_Restore_hh"),
};

constexpr MenuEntryDef MeterVerificationEntries[] = {
    MenuRef(u"pv_config_group_hh"),
    MenuRef(u"flow_sim_hh"),
};

// The same two menus as MeterVerificationEntries, with testCalcMethod_basic added as the third
// entry.
constexpr MenuEntryDef MeterVerificationDensityEntries[] = {
    MenuRef(u"pv_config_group_hh"),
    MenuRef(u"flow_sim_hh"),
    MethodRef(u"testCalcMethod_basic"),
};

// The range values are DisplayOnly rather than DisplayReadOnly, like the guarded units path; only
// the code is read-only.
constexpr MenuEntryDef PvConfigHead[] = {
    VariableRef(u"primary_variable_code", DisplayReadOnly),
    GuardedPath(u"primary_variable", u"DEVICE_VARIABLE", u"DIGITAL_UNITS", At1637_51, DisplayOnly),
    VariableRef(u"upperRange_value", DisplayOnly),
    VariableRef(u"lowerRange_value", DisplayOnly),
};

// The sensor limits and minimum span of the device variable of each code
// that the primary variable accepts, in the order of the tests.
struct LimitsGroup {
    // Compared against PrimaryVariableCode, one comparison for each group.
    std::int16_t code;
    // Always three entries: the upper limit, the lower limit and the minimum span.
    MenuEntryDef entries[3];
};

// The codes 0, 4, 5, 12 and 6 are distinct, so with a stable code at most one group is added, and
// any other code adds none.
constexpr LimitsGroup PvConfigLimits[] = {
    {0,
     {VariableRef(u"flowVolUpperSensorLimit", DisplayReadOnly),
      VariableRef(u"flowVolLowerSensorLimit", DisplayReadOnly), VariableRef(u"minimumSpanVol", DisplayReadOnly)}},
    {4,
     {VariableRef(u"flowVelUpperSensorLimit", DisplayReadOnly),
      VariableRef(u"flowVelLowerSensorLimit", DisplayReadOnly), VariableRef(u"minimumSpanVel", DisplayReadOnly)}},
    {5,
     {VariableRef(u"flowMassUpperSensorLimit", DisplayReadOnly),
      VariableRef(u"flowMassLowerSensorLimit", DisplayReadOnly), VariableRef(u"minimumSpanMass", DisplayReadOnly)}},
    {12,
     {VariableRef(u"correctedVolumeFlowUpperSensorLimit", DisplayReadOnly),
      VariableRef(u"correctedVolumeFlowLowerSensorLimit", DisplayReadOnly),
      VariableRef(u"correctedVolumeFlowminimumSpan", DisplayReadOnly)}},
    {6,
     {VariableRef(u"procTempUpperSensorLimit", DisplayReadOnly),
      VariableRef(u"procTempLowerSensorLimit", DisplayReadOnly), VariableRef(u"minimumSpanMeas", DisplayReadOnly)}},
};

// flowSimulationMethodJQW ends the head, so the conditional exit method always follows it.
constexpr MenuEntryDef FlowSimHead[] = {
    VariableRef(u"primary_variable_code", DisplayReadOnly),
    GuardedPath(u"primary_variable", u"DEVICE_VARIABLE", u"DIGITAL_VALUE", At1586_43, DisplayReadOnly),
    VariableRef(u"sheddingRateValue", DisplayReadOnly),
    VariableRef(u"loopCurrent", DisplayReadOnly),
    VariableRef(u"pulseRateValue", DisplayReadOnly),
    MethodRef(u"flowSimulationMethodJQW"),
};

}  // namespace

ComPtr<IDDMenu> MenuAttrs_Maintenance_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDMenu*& Obj) {
    MenuAttrs m(Kernel, ComponentModel, Obj);
    m.Label(u"Maintenance");
    m.NewList();
    // An IF with an empty THEN branch, then a second IF on the same
    // condition, evaluated again from fresh reads.
    if (!m.Holds(DensityCalculatedWithSensor)) m.Add(MenuRef(u"Meter_Verification_hh"));
    // With a stable condition exactly one verification entry is added; if the fluid or mode
    // changes between the two reads, both or neither can be added.
    if (m.Holds(DensityCalculatedWithSensor)) m.Add(MenuRef(u"Meter_Verification_hh_densitycalcmethod"));
    m.Add(MaintenanceTail);
    return m.Result();
}

ComPtr<IDDMenu> MenuAttrs_Meter_Verification_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, MeterVerificationLabel, MeterVerificationEntries);
}

ComPtr<IDDMenu> MenuAttrs_Meter_Verification_hh_densitycalcmethod(ComPtr<IDDKernel> Kernel,
                                                                  ComPtr<IDDComponentModel> ComponentModel,
                                                                  IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, MeterVerificationLabel, MeterVerificationDensityEntries);
}

ComPtr<IDDMenu> MenuAttrs_pv_config_group_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDMenu*& Obj) {
    MenuAttrs m(Kernel, ComponentModel, Obj);
    m.Label(u"PV Config");
    m.NewList();
    m.Add(PvConfigHead);
    // Five independent tests, no ELSE: each reads the code anew.
    for (const LimitsGroup& group : PvConfigLimits)
        if (m.Holds(PrimaryVariableCode == group.code)) m.Add(group.entries);
    return m.Result();
}

ComPtr<IDDMenu> MenuAttrs_flow_sim_hh(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                      IDDMenu*& Obj) {
    MenuAttrs m(Kernel, ComponentModel, Obj);
    m.Label(u"Flow Simulation");
    m.NewList();
    m.Add(FlowSimHead);
    // For example, simulation_enable 1 adds exitFlowSimMethodJQW before variable_mapping_method,
    // and 0 leaves it out.
    if (m.Holds(SimulationEnable != 0)) m.Add(MethodRef(u"exitFlowSimMethodJQW"));
    m.Add(MethodRef(u"variable_mapping_method"));
    return m.Result();
}

}  // namespace ddk
