// The process conditions behind the density ratio, the process temperature
// damping, two minimums the device derives, and the density test
// calculation.
#include "variables/flow_configuration.h"
#include "variables/recipe.h"
#include "variables/shared_texts.h"

namespace ddk {

namespace {

// Shared by the writable device variable and its host-local twin below, so both show the same
// label and help.
constexpr Text TestTemperatureLabel = u"Test Calculation Temperature";
constexpr Text TestTemperatureHelp = u"'Test Calculation Temperature' value.";

}  // namespace

// A read-only device float with no limits and no unit, so its type carries only the arithmetic
// defaults that Float writes: scaling 1 and "%G" formats.
ComPtr<IDDVariable> VarAttrs_minimumLFC(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                        IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Minimum Low Flow Cutoff");
    v.Classes({VariableClass_Device});
    v.Handling({HandlingFlag_Read});
    v.Help(
        u"The minimum recommended 'Low Flow Cutoff' for the density that was selected using the "
        u"'Auto Filter Adjust' feature.");
    v.Float();
    return v.Result();
}

// There is no Handling block, so this procedure neither clears nor sets handling flags; the
// variable keeps whatever flags it already holds.
ComPtr<IDDVariable> VarAttrs_processCompr(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Process Compressibility");
    v.Classes({VariableClass_Computation});
    v.Help(
        u"Used only when calculating 'Density Ratio' for 'Standard' or 'Normal' "
        u"'Volumetric Flow Units' and is the fluid compressibility at process conditions.");
    v.Float();
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_processPress(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Process Pressure (Absolute)");
    v.Classes({VariableClass_Computation});
    v.Help(
        u"The pressure at process conditions in absolute units. It is used when calculating the 'Density Ratio' "
        u"for 'Standard' or 'Normal' 'Volumetric Flow Units'.");
    v.Float();
    return v.Result();
}

// A one-byte enumeration whose largest value is 237; its entries are the ones listed in
// flow_units::Pressure.
ComPtr<IDDVariable> VarAttrs_processPressUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Process Pressure Units");
    v.Classes({VariableClass_Computation});
    v.Help(u"Units associated with the 'Process Pressure' for 'Density Ratio Calculations'.");
    v.Enumerated(1, 237, flow_units::Pressure);
    return v.Result();
}

// ConstantUnit is written on the variable itself, not on its type, so the fresh type that Float
// puts next does not discard the seconds unit.
ComPtr<IDDVariable> VarAttrs_procTempDampingValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Temperature Damping");
    v.Classes({VariableClass_Device});
    v.Help(
        u"This value changes the response time of 'Process Temperature' values. The default value is set to 2 "
        u"seconds. The unit of this variable is always in seconds.");
    v.ConstantUnit(SecondsUnit);
    v.Float();
    return v.Result();
}

// Read-only, in the Correction class; Handling clears any earlier flags before it sets Read.
ComPtr<IDDVariable> VarAttrs_requiredDensity(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Reqd Dens");
    v.Classes({VariableClass_Correction});
    v.Handling({HandlingFlag_Read});
    v.Help(u"Minimum 'Process Density' required for transmitter operation as currently configured.");
    v.Float();
    return v.Result();
}

// Help comes before Classes here, but each block writes only its own attribute, so this order
// changes no result.
ComPtr<IDDVariable> VarAttrs_testCalcDensity(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Test Density");
    v.Help(u"Calculated density at the 'Test Calculation Temperature'.");
    v.Classes({VariableClass_Computation});
    v.Handling({HandlingFlag_Read});
    v.Float();
    return v.Result();
}

// Handling clears first, so the variable ends up with Write alone and not Read; a one-byte
// enumeration up to 35 over flow_units::Temperature.
ComPtr<IDDVariable> VarAttrs_testCalcTempUnit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Test Temperature Unit");
    v.Classes({VariableClass_Device});
    v.Handling({HandlingFlag_Write});
    v.Help(u"Engineering unit for 'Test Calculation' temperature.");
    v.Enumerated(1, 35, flow_units::Temperature);
    return v.Result();
}

// Same texts as the host-local twin, but a device variable with the Write flag.
ComPtr<IDDVariable> VarAttrs_testCalcTempValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(TestTemperatureLabel);
    v.Help(TestTemperatureHelp);
    v.Classes({VariableClass_Device});
    v.Handling({HandlingFlag_Write});
    v.Float();
    return v.Result();
}

// Local class and no Handling block, so unlike the device variable above, this procedure gives it
// no Write flag.
ComPtr<IDDVariable> VarAttrs_testCalcTempValue_local(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(TestTemperatureLabel);
    v.Help(TestTemperatureHelp);
    v.Classes({VariableClass_Local});
    v.Float();
    return v.Result();
}

}  // namespace ddk
