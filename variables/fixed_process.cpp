// The fixed process density and temperature that the user enters, with
// their units.
#include "variables/flow_configuration.h"
#include "variables/recipe.h"

namespace ddk {

// This variable has the Computation class, like the density it describes. flow_units::Density
// holds codes 91, 92, 94, 97 and 98, so 98 is its highest code.
ComPtr<IDDVariable> VarAttrs_fixedProcDensityUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Fixed Process Density Units");
    v.Classes({VariableClass_Computation});
    v.Help(u"Units associated with 'Fixed Process Density'.");
    v.Enumerated(1, 98, flow_units::Density);
    return v.Result();
}

// The density carries no unit; its unit is the separate fixedProcDensityUnits variable.
ComPtr<IDDVariable> VarAttrs_fixedProcessDensity(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Fixed Process Density");
    v.Classes({VariableClass_Computation});
    v.Help(
        u"Used as the density for 'Mass Flow' variables when in liquid or gas/steam modes. Also used as a "
        u"reference value for determining signal processing parameter settings and to determine the 'Upper "
        u"Sensor Limit' when the 'Process Fluid' is 'TComp Sat Steam'.");
    // It is a plain float with no display or edit format set, unlike the local loop current.
    v.Float();
    return v.Result();
}

// This variable has the Correction class, unlike the density's Computation class. Its unit is the
// separate fixedProcTempUnits variable.
ComPtr<IDDVariable> VarAttrs_fixedProcTemp(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Fixed Process Temperature");
    v.Classes({VariableClass_Correction});
    v.Help(
        u"User entered value so that the vortex flowmeter can compensate for the thermal expansion of the "
        u"meter body. This can also be used as a backup process temperature when the process fluid is 'TComp "
        u"Sat Steam' and a temperature sensor failure is detected. See 'T/C Failure Mode' for more information.");
    v.Float();
    return v.Result();
}

// This variable has the Device class, unlike the density units' Computation class.
// flow_units::Temperature holds codes 32 to 35, so 35 is its highest code.
ComPtr<IDDVariable> VarAttrs_fixedProcTempUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Fixed Proc Temp Units");
    v.Classes({VariableClass_Device});
    v.Help(u"Units associated with 'Fixed Process Temperature'.");
    v.Enumerated(1, 35, flow_units::Temperature);
    return v.Result();
}

}  // namespace ddk
