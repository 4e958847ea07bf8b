// The meter body (trace number, suffix, wetted material, reference K-factor)
// and the mating pipe it is installed in.
#include "variables/flow_configuration.h"
#include "variables/recipe.h"
#include "variables/shared_texts.h"

namespace ddk {

namespace {

// Holds codes 0 and 1 only, so VarAttrs_velocityMeasBase passes 1 as the highest code.
constexpr EnumEntryDef VelocityBaseEntries[] = {Entry(0, u"Spool (Meter Body)"), Entry(1, u"Mating Pipe")};

// Code 1 is B and code 2 is A, so the codes do not follow the letters. Code 2 is the highest,
// which matches the bound in VarAttrs_weld_or_cast.
constexpr EnumEntryDef BodySuffixEntries[] = {Entry(0, u"None"), Entry(1, u"B"), Entry(2, u"A")};

// Entry 2 carries its own text although material_code has one for 2 as well.
constexpr EnumEntryDef WettedMaterialEntries[] = {
    Borrowed(0, u"material_code"),
    Entry(2, u"316 Stainless Steel|de|Edelst. 316, 1.4401|kt|316 sutennresu suti-ru",
          u"316 Stainless Steel|de|Edelst. 316, 1.4401|kt|316 sutennresu suti-ru"),
    Entry(3, u"Nickel Alloy", u"Nickel Alloy"),
    Entry(4, u"Super Duplex", u"Super Duplex"),
    Entry(253, u"|en|Special", u"|en|Special"),
};

}  // namespace

ComPtr<IDDVariable> VarAttrs_meterBodyNumber(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Meter Body Number");
    v.Classes({VariableClass_Device});
    v.Help(u"The meter body traces number and is used to determine sensor gain.");
    // Unsigned(3), the same size as the sensor serial number below. The help ties this value to
    // sensor gain, as it does the body suffix.
    v.Unsigned(3);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_pipeId(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                    IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Pipe Inside Diameter");
    v.Classes({VariableClass_Correction});
    v.Help(
        u"Pipe Inside Diameter- Inside diameter of the pipe adjacent to the vortex flow meter. This is used to "
        u"compensate the K-factor for entrance effects.");
    // No unit is set on this float; pipeIdUnits, below, is a separate enumerated variable.
    v.Float();
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_pipeIdUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Pipe Inside Diameter Units");
    v.Classes({VariableClass_Correction});
    v.Help(u"Units associated with the configured 'Mating Pipe Inside Diameter'.");
    v.Enumerated(1, 49, flow_units::Length);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_referenceKfactor(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Reference K-factor");
    v.Classes({VariableClass_Correction});
    v.Help(
        u"Calibration factor determined at reference conditions in a flow lab. This value is stamped on the meter "
        u"body tag.");
    v.Float();
    // The unit is the fixed text puls/gal rather than a units variable, so no unit selection
    // applies to this value.
    v.ConstantUnit(u"puls/gal");
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_velocityMeasBase(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Velocity Measurement Base");
    v.Help(
        u"Velocity Measurement Base - determines which diameter that flow velocity is based on. It can be based on "
        u"the meter body inside diameter or the adjacent pipe inside diameter.");
    // Computation class, unlike the Device and Correction classes of every other variable in this
    // file.
    v.Classes({VariableClass_Computation});
    v.Enumerated(1, 1, VelocityBaseEntries);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_weld_or_cast(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Body Number Suffix");
    v.Classes({VariableClass_Device});
    v.Help(u"If the body s/n has a suffix, enter it here. It is used to determine sensor gain.");
    v.Enumerated(1, 2, BodySuffixEntries);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_wettedMaterial(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Wetted Material");
    v.Classes({VariableClass_Correction});
    v.Help(
        u"The material of construction of the parts of the meter body that are in contact with the 'Process "
        u"Fluid'.");
    // Bound 253 matches the Special entry. Code 1 has no entry. Code 0 takes its text from
    // material_code, while 2, 3 and 4 carry two identical texts of their own.
    v.Enumerated(1, 253, WettedMaterialEntries);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_pvSensorSerialNumber(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    // Label and help come from shared_texts.h, and the size is Unsigned(3), as for the meter body
    // number.
    v.Label(SensorSerialNumberLabel);
    v.Classes({VariableClass_Device});
    v.Help(SensorSerialNumberHelp);
    v.Unsigned(3);
    return v.Result();
}

}  // namespace ddk
