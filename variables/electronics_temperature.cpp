// The electronics temperature, its recorded extremes and their units.
#include "variables/measured_values.h"

namespace ddk {

// This is the live reading: Computation and Dynamic classes, read handling, and no unit of its
// own. Its unit is the separate otherTempUnits variable.
ComPtr<IDDVariable> VarAttrs_electronicTempValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Classes({VariableClass_Computation, VariableClass_Dynamic});
    v.Label(u"Electronics Temperature");
    v.Handling({HandlingFlag_Read});
    v.Help(u"Current temperature of the electronic circuit boards");
    v.Float();
    return v.Result();
}

// The recorded maximum and minimum share the Device class and read handling. Their unit is
// minMaxUnits, not the live value's unit.
ComPtr<IDDVariable> VarAttrs_maxRecordedTemp(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Maximum Electronics Temperature");
    v.Help(u"Maximum recorded 'Electronics Temperature'.");
    v.Classes({VariableClass_Device});
    v.Handling({HandlingFlag_Read});
    v.Float();
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_minRecordedTemp(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Minimum Electronics Temperature");
    v.Help(u"Minimum recorded 'Electronics Temperature'.");
    v.Classes({VariableClass_Device});
    v.Handling({HandlingFlag_Read});
    v.Float();
    return v.Result();
}

// The records may be shown in degR or K; the live value only in degC or degF.
ComPtr<IDDVariable> VarAttrs_minMaxUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Recorded Temp Unit");
    v.Classes({VariableClass_Device});
    v.Handling({HandlingFlag_Read});
    v.Help(u"Engineering unit for recorded minimum and maximum temperatures.");
    // It passes 35 as its second argument, the same value fixedProcTempUnits passes for the
    // four-entry temperature list.
    v.Enumerated(1, 35, TemperatureUnitEntries);
    return v.Result();
}

// This unit variable has the same label as electronicTempValue itself; only the help text tells
// the value and its unit apart.
ComPtr<IDDVariable> VarAttrs_otherTempUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Electronics Temperature");
    // It has the Input class and no handling flag, whereas the record unit above has read
    // handling.
    v.Classes({VariableClass_Input});
    v.Help(u"The engineering unit for 'Electronics Temperature'.");
    // It passes 33 with CelsiusFahrenheitEntries, lower than the 35 above, which matches the
    // narrower choice described in the comment before minMaxUnits.
    v.Enumerated(1, 33, CelsiusFahrenheitEntries);
    return v.Result();
}

}  // namespace ddk
