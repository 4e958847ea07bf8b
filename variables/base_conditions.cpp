// The base (reference) conditions and the density ratio that the device
// applies with standard or normal volumetric flow units.
#include "variables/flow_configuration.h"
#include "variables/recipe.h"

namespace ddk {

// A float with no unit and no handling call. Per its help, it counts only in the computed density
// ratio for standard or normal volumetric units.
ComPtr<IDDVariable> VarAttrs_baseCompr(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                       IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Base Compressibility");
    v.Classes({VariableClass_Computation});
    v.Help(
        u"Used only when calculating 'Density Ratio' for 'Standard' or 'Normal' 'Volumetric Flow Units' and is the "
        u"compressibility at base conditions.");
    v.Float();
    return v.Result();
}

// A float with no unit of its own. Its help requires absolute values and names
// VarAttrs_basePressUnits as the unit that goes with it.
ComPtr<IDDVariable> VarAttrs_basePress(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                       IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Base Pressure (Absolute)");
    v.Classes({VariableClass_Computation});
    v.Help(
        u"Based only when calculating 'Density Ratio' for 'Standard' or 'Normal' 'Volumetric Flow Units' and is the "
        u"pressure at the base conditions. It must be entered in absolute units.");
    v.Float();
    return v.Result();
}

// A one-byte code whose entries come from the shared flow_units::Pressure table. As with the named
// constants in analog_output.cpp, the second argument is the highest value, here 237.
ComPtr<IDDVariable> VarAttrs_basePressUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Base Pressure Units");
    v.Classes({VariableClass_Computation});
    v.Help(u"Units associated with the 'Base Pressure' for 'Density Ratio Calculations'.");
    // The entry table is shared, so changing flow_units::Pressure changes this choice list too.
    v.Enumerated(1, 237, flow_units::Pressure);
    return v.Result();
}

// A float paired by its help with VarAttrs_baseTempUnits. Like the other base conditions, it has
// no unit and no handling call.
ComPtr<IDDVariable> VarAttrs_baseTemp(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                      IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Base Temperature");
    v.Classes({VariableClass_Computation});
    v.Help(
        u"Used only when calculating 'Density Ratio' for 'Standard' or 'Normal' 'Volumetric Flow Units' and is the "
        u"temperature at the base conditions.");
    v.Float();
    return v.Result();
}

// A one-byte code from the shared flow_units::Temperature table, with highest value 35.
ComPtr<IDDVariable> VarAttrs_baseTempUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Base Temperature Units");
    v.Classes({VariableClass_Computation});
    v.Help(u"Units associated with the 'Base Temperature' for 'Density Ratio Calculations'.");
    v.Enumerated(1, 35, flow_units::Temperature);
    return v.Result();
}

// The only variable here with device class and an explicit read and write handling call. Per its
// help, a ratio written directly makes the device adjust the process pressure so the ideal gas law
// yields that ratio. A direct write and the listed inputs are therefore not independent.
ComPtr<IDDVariable> VarAttrs_densityRatio(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Density Ratio");
    v.Classes({VariableClass_Device});
    v.Help(
        u"Used only when 'Standard' or 'Normal' 'Volumetric Flow Units' are selected. "
        u"You can either enter the 'Density Ratio' directly here (density at 'Process Conditions' "
        u"divided by density at base conditions) or you can enter 'Fixed Process Temperature', "
        u"'Process Pressure', 'Process Compressibility', 'Base Temperature', 'Base Pressure' and "
        u"'Base Compressibility' and the vortex meter will calculate a density ratio based on "
        u"the ideal gas law. If entered directly, the 'Process Pressure' will be adjusted so "
        u"that the ideal gas law equation results in the configured 'Density Ratio'.");
    v.Handling({HandlingFlag_Read, HandlingFlag_Write});
    v.Float();
    return v.Result();
}

// A one-byte code from the shared flow_units::Density table, with highest value 98. Its help names
// it as the unit of VarAttrs_baseDensityValue.
ComPtr<IDDVariable> VarAttrs_baseDensityUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Base Process Density Units");
    v.Classes({VariableClass_Computation});
    v.Help(u"Units associated with 'Base Process Density'.");
    v.Enumerated(1, 98, flow_units::Density);
    return v.Result();
}

// A float with no unit. It sets help before class, the reverse of its neighbours in this file.
ComPtr<IDDVariable> VarAttrs_baseDensityValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Base Process Density");
    v.Help(u"Process density at base conditions");
    v.Classes({VariableClass_Computation});
    v.Float();
    return v.Result();
}

}  // namespace ddk
