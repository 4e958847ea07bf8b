// Flow simulation: mode, simulated range, ramp time, the generator's upper
// limits, their host-local twins and the two simulation unit lists.
#include "variables/outputs_diagnostics.h"
#include "variables/recipe.h"
#include "variables/shared_texts.h"

namespace ddk {

namespace {

// Codes run 0 to 2. simulation_enable passes 2, the highest code here, as its second Enumerated
// argument. Every list whose entries are shown in these files pairs with its call in the same way.
constexpr EnumEntryDef SimulationEnableEntries[] = {
    Entry(0, u"Normal Flow"),
    Entry(1, u"Internal Flow Simulation"),
    Entry(2, u"External Flow Simulation"),
};

// Every Borrowed entry in both unit lists pairs its code with this one name. Changing the string
// retargets all of those borrowed entries at once.
constexpr std::u16string_view UnitsCode = u"units_code";

// The device's own codes (and 253), which both lists describe themselves.
constexpr EnumEntryDef StdCuftPerHour = Entry(242, u"StdCuft/h", u"|en|Standard Cubic Feet per Hour");
// Each of these six entries is used once in both unit lists. Their language markers vary and
// should be kept as written: 241 and 253 put |en| on the short text, 242 puts it only on the long
// text, and 240, 245 and 246 use plain text throughout.
constexpr EnumEntryDef LitersPerDay = Entry(240, u"L/d", u"Liters per Day");
constexpr EnumEntryDef MillionActualCubicMetersPerDay =
    Entry(241, u"|en|MACMD", u"|en|Millions Actual Cubic Meters per Day");
constexpr EnumEntryDef NormalCubicMetersPerMinute = Entry(245, u"NmlCum/min", u"Normal Cubic Meters per Minute");
constexpr EnumEntryDef NormalCubicMetersPerDay = Entry(246, u"NmlCum/d", u"Normal Cubic Meters per Day");
// 253 is the largest code in either unit list. It equals the 253 that both simulation_units and
// simUnitsCode pass to Enumerated.
constexpr EnumEntryDef SpecialVolume = Entry(253, u"|en|Special", u"Special Volume Units");

// Fifty-one entries: the six defined above and forty-five borrowed ones, not sorted by code.
// SimUnitsCodeEntries follows the same order with eight codes dropped and holds 43 entries. A unit
// added here therefore also needs a decision about whether it belongs in that list.
constexpr EnumEntryDef SimulationUnitsEntries[] = {
    Borrowed(57, UnitsCode), Borrowed(22, UnitsCode), Borrowed(16, UnitsCode), Borrowed(136, UnitsCode),
    Borrowed(235, UnitsCode), Borrowed(26, UnitsCode), Borrowed(15, UnitsCode), Borrowed(130, UnitsCode),
    Borrowed(27, UnitsCode), Borrowed(123, UnitsCode), StdCuftPerHour, Borrowed(132, UnitsCode),
    Borrowed(133, UnitsCode), Borrowed(134, UnitsCode), Borrowed(135, UnitsCode), Borrowed(137, UnitsCode),
    Borrowed(18, UnitsCode), Borrowed(30, UnitsCode), Borrowed(31, UnitsCode), Borrowed(24, UnitsCode),
    Borrowed(17, UnitsCode), Borrowed(138, UnitsCode), LitersPerDay, Borrowed(28, UnitsCode),
    Borrowed(131, UnitsCode), Borrowed(19, UnitsCode), Borrowed(29, UnitsCode), MillionActualCubicMetersPerDay,
    NormalCubicMetersPerMinute, Borrowed(121, UnitsCode), NormalCubicMetersPerDay, Borrowed(80, UnitsCode),
    Borrowed(81, UnitsCode), Borrowed(82, UnitsCode), Borrowed(83, UnitsCode), Borrowed(84, UnitsCode),
    Borrowed(85, UnitsCode), Borrowed(86, UnitsCode), Borrowed(70, UnitsCode), Borrowed(71, UnitsCode),
    Borrowed(72, UnitsCode), Borrowed(73, UnitsCode), Borrowed(74, UnitsCode), Borrowed(75, UnitsCode),
    Borrowed(76, UnitsCode), Borrowed(77, UnitsCode), Borrowed(78, UnitsCode), Borrowed(79, UnitsCode),
    SpecialVolume, Borrowed(20, UnitsCode), Borrowed(21, UnitsCode),
};

// The simulation units less 26, 132, 28, 84, 70, 71, 72 and 77.
constexpr EnumEntryDef SimUnitsCodeEntries[] = {
    Borrowed(57, UnitsCode), Borrowed(22, UnitsCode), Borrowed(16, UnitsCode), Borrowed(136, UnitsCode),
    Borrowed(235, UnitsCode), Borrowed(15, UnitsCode), Borrowed(130, UnitsCode), Borrowed(27, UnitsCode),
    Borrowed(123, UnitsCode), StdCuftPerHour, Borrowed(133, UnitsCode), Borrowed(134, UnitsCode),
    Borrowed(135, UnitsCode), Borrowed(137, UnitsCode), Borrowed(18, UnitsCode), Borrowed(30, UnitsCode),
    Borrowed(31, UnitsCode), Borrowed(24, UnitsCode), Borrowed(17, UnitsCode), Borrowed(138, UnitsCode),
    LitersPerDay, Borrowed(131, UnitsCode), Borrowed(19, UnitsCode), Borrowed(29, UnitsCode),
    MillionActualCubicMetersPerDay, NormalCubicMetersPerMinute, Borrowed(121, UnitsCode), NormalCubicMetersPerDay,
    Borrowed(80, UnitsCode), Borrowed(81, UnitsCode), Borrowed(82, UnitsCode), Borrowed(83, UnitsCode),
    Borrowed(85, UnitsCode), Borrowed(86, UnitsCode), Borrowed(73, UnitsCode), Borrowed(74, UnitsCode),
    Borrowed(75, UnitsCode), Borrowed(76, UnitsCode), Borrowed(78, UnitsCode), Borrowed(79, UnitsCode),
    SpecialVolume, Borrowed(20, UnitsCode), Borrowed(21, UnitsCode),
};

}  // namespace

// The mode has no Handling call, unlike the writable limits and units in this file. It is a Device
// variable chosen from the three modes above.
ComPtr<IDDVariable> VarAttrs_simulation_enable(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Mode->");
    v.Classes({VariableClass_Device});
    v.Help(u"Enable/Disable Flow Simulation.");
    v.Enumerated(1, 2, SimulationEnableEntries);
    return v.Result();
}

// Input, where its minimum twin is Device.
ComPtr<IDDVariable> VarAttrs_simulation_flow_max(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Maximum Simulated Flow");
    // The maximum is the only Input-class variable in this file. Otherwise it matches
    // simulation_flow_min in type and write handling.
    v.Classes({VariableClass_Input});
    v.Help(u"Value of maximum simulated flow");
    v.Float();
    v.Handling({HandlingFlag_Write});
    return v.Result();
}

// This has the same label, help, Float type and write handling as simulation_flow_min_local. Only
// the class differs: Device here, Local in the twin.
ComPtr<IDDVariable> VarAttrs_simulation_flow_min(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Minimum Simulated Flow");
    v.Classes({VariableClass_Device});
    v.Help(u"Value of minimum simulated flow");
    v.Float();
    v.Handling({HandlingFlag_Write});
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_simulation_flow_min_local(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Minimum Simulated Flow");
    v.Classes({VariableClass_Local});
    v.Help(u"Value of minimum simulated flow");
    v.Float();
    v.Handling({HandlingFlag_Write});
    return v.Result();
}

// On the device side the ramp time is a writable float in seconds. The local twin keeps the label,
// help and unit but uses Unsigned(4) and sets no handling.
ComPtr<IDDVariable> VarAttrs_simulation_ramp_time(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Simul Ramp Time");
    v.Classes({VariableClass_Device});
    v.Help(u"Time for 'Simulated Flow' to ramp between min and max simulated flow rates.");
    v.Float();
    v.Handling({HandlingFlag_Write});
    // SecondsUnit is the same shared constant used by the local ramp time and by the gas-detection
    // window.
    v.ConstantUnit(SecondsUnit);
    return v.Result();
}

// A whole number of seconds on the host's side, with no handling of its own.
ComPtr<IDDVariable> VarAttrs_simulation_ramp_time_local(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Simul Ramp Time");
    v.Classes({VariableClass_Local});
    v.Help(u"Time for 'Simulated Flow' to ramp between min and max simulated flow rates.");
    v.Unsigned(4);
    v.ConstantUnit(SecondsUnit);
    return v.Result();
}

// Both upper limits are read-only Device floats with the label "Sim Upper Limit". Only the help
// text tells the percent form from the PV-unit form, and neither sets a unit through ConstantUnit,
// unlike the ramp times.
ComPtr<IDDVariable> VarAttrs_simUpperLimitPercent(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Sim Upper Limit");
    v.Classes({VariableClass_Device});
    v.Help(u"Maximum flow value in percent of PV range that can be simulated using the "
           u"internal generator, given the minimum required density.");
    v.Float();
    v.Handling({HandlingFlag_Read});
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_simUpperLimitPV(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Sim Upper Limit");
    v.Classes({VariableClass_Device});
    v.Help(u"Maximum flow value in PV units that can be simulated using the "
           u"internal generator, given the minimum required density.");
    v.Float();
    v.Handling({HandlingFlag_Read});
    return v.Result();
}

// The writable units choice offers all 51 entries. simUnitsCode has the same label and help but
// reads back from the shorter 43-entry list.
ComPtr<IDDVariable> VarAttrs_simulation_units(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Simulation Units");
    v.Classes({VariableClass_Device});
    v.Handling({HandlingFlag_Write});
    v.Help(u"Units for entering flow simulation limits.");
    v.Enumerated(1, 253, SimulationUnitsEntries);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_simUnitsCode(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Simulation Units");
    v.Classes({VariableClass_Device});
    // The handling here is Read, where simulation_units uses Write. Both pass 253, because
    // SpecialVolume is present in both lists.
    v.Handling({HandlingFlag_Read});
    v.Help(u"Units for entering flow simulation limits.");
    v.Enumerated(1, 253, SimUnitsCodeEntries);
    return v.Result();
}

}  // namespace ddk
