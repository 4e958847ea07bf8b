// The corrected volume flow's unit code and value. Most units take their
// texts from units_code at every call; the units that table lacks, and its
// special unit, carry texts of their own.
#include "variables/device_variables.h"
#include "variables/recipe.h"

namespace ddk {

namespace {

constexpr Text CorrectedVolumeFlowLabel = u"Corrected Volume Flow";
constexpr std::int32_t HighestUnitCode = 253;

// In the description's order, which is neither ascending nor units_code's.
constexpr EnumEntryDef CorrectedVolumeUnits[] = {
    Borrowed(22, u"units_code"),   // gal/s
    Borrowed(16, u"units_code"),   // gal/min
    Borrowed(136, u"units_code"),  // gal/h
    Borrowed(235, u"units_code"),  // gal/d
    Borrowed(26, u"units_code"),   // Cuft/s
    Borrowed(123, u"units_code"),  // StdCuft/min
    Entry(242, u"StdCuft/h", u"|en|Standard Cubic Feet per Hour"),
    Borrowed(27, u"units_code"),   // Cuft/d
    Borrowed(132, u"units_code"),  // bbl/s
    Borrowed(133, u"units_code"),  // bbl/min
    Borrowed(134, u"units_code"),  // bbl/h
    Borrowed(135, u"units_code"),  // bbl/d
    Borrowed(137, u"units_code"),  // Impgal/s
    Borrowed(18, u"units_code"),   // Impgal/min
    Borrowed(30, u"units_code"),   // Impgal/h
    Borrowed(31, u"units_code"),   // Impgal/d
    Borrowed(24, u"units_code"),   // L/s
    Borrowed(17, u"units_code"),   // L/min
    Borrowed(138, u"units_code"),  // L/h
    Entry(240, u"L/d", u"Liters per Day"),
    Entry(245, u"NmlCum/min", u"Normal Cubic Meters per Minute"),
    Borrowed(121, u"units_code"),  // NmlCum/h
    Entry(246, u"NmlCum/d", u"Normal Cubic Meters per Day"),
    Borrowed(28, u"units_code"),   // Cum/s
    Borrowed(131, u"units_code"),  // Cum/min
    Borrowed(19, u"units_code"),   // Cum/h
    Borrowed(29, u"units_code"),   // Cum/d
    Entry(253, u"|en|Special", u"Special Volume Units"),
};

}  // namespace

ComPtr<IDDVariable> VarAttrs_correctedVolumeUnit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(CorrectedVolumeFlowLabel);
    v.Classes({VariableClass_Device});
    v.Help(u"Unit code for 'Corrected Volume Flow'");
    v.Enumerated(1, HighestUnitCode, CorrectedVolumeUnits);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_correctedVolumeFlow_value(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(CorrectedVolumeFlowLabel);
    v.Classes({VariableClass_Device, VariableClass_Dynamic});
    v.Handling({HandlingFlag_Read});
    v.Help(u"Actual volumetric flow corrected for density at configured base conditions.");
    v.Float();
    return v.Result();
}

}  // namespace ddk
