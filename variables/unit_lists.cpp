// The engineering units of the device variables.
#include "variables/measured_values.h"
#include "variables/shared_texts.h"

namespace ddk {

namespace {

// The device's own codes sit next to the common codes of their kind.
constexpr EnumEntryDef VolumeFlowUnitEntries[] = {
    Borrowed(22, u"units_code"),   // gal/s
    Borrowed(16, u"units_code"),   // gal/min
    Borrowed(136, u"units_code"),  // gal/h
    Borrowed(235, u"units_code"),  // gal/d
    Borrowed(26, u"units_code"),   // Cuft/s
    Borrowed(15, u"units_code"),   // Cuft/min
    Borrowed(130, u"units_code"),  // Cuft/h
    Borrowed(27, u"units_code"),   // Cuft/d
    Borrowed(123, u"units_code"),  // StdCuft/min
    Entry(242, u"StdCuft/h", u"|en|Standard Cubic Feet per Hour"),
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
    Borrowed(28, u"units_code"),   // Cum/s
    Borrowed(131, u"units_code"),  // Cum/min
    Borrowed(19, u"units_code"),   // Cum/h
    Borrowed(29, u"units_code"),   // Cum/d
    Entry(241, u"|en|MACMD", u"|en|Millions Actual Cubic Meters per Day"),
    Entry(245, u"NmlCum/min", u"Normal Cubic Meters per Minute"),
    Borrowed(121, u"units_code"),  // NmlCum/h
    Entry(246, u"NmlCum/d", u"Normal Cubic Meters per Day"),
    Entry(253, u"|en|Special", u"Special Volume Units"),
};

// Grouped by mass unit, each group running from per second or per minute to per day: lb 80 to 83,
// STon 84 to 86, g 70 to 72, kg 73 to 76, MetTon 77 to 79. The Special code 253 comes last.
constexpr EnumEntryDef MassFlowUnitEntries[] = {
    Borrowed(80, u"units_code"),  // lb/s
    Borrowed(81, u"units_code"),  // lb/min
    Borrowed(82, u"units_code"),  // lb/h
    Borrowed(83, u"units_code"),  // lb/d
    Borrowed(84, u"units_code"),  // STon/min
    Borrowed(85, u"units_code"),  // STon/h
    Borrowed(86, u"units_code"),  // STon/d
    Borrowed(70, u"units_code"),  // g/s
    Borrowed(71, u"units_code"),  // g/min
    Borrowed(72, u"units_code"),  // g/h
    Borrowed(73, u"units_code"),  // kg/s
    Borrowed(74, u"units_code"),  // kg/min
    Borrowed(75, u"units_code"),  // kg/h
    Borrowed(76, u"units_code"),  // kg/d
    Borrowed(77, u"units_code"),  // MetTon/min
    Borrowed(78, u"units_code"),  // MetTon/h
    Borrowed(79, u"units_code"),  // MetTon/d
    // The mass list's special unit has the volume list's help, as stored.
    Entry(253, u"|en|Special", u"Special Volume Units"),
};

// Two entries, 20 and 21; VarAttrs_velocityFlowUnits passes 21 as the highest code.
constexpr EnumEntryDef VelocityFlowUnitEntries[] = {
    Borrowed(20, u"units_code"),  // ft/s
    Borrowed(21, u"units_code"),  // m/s
};

// Five densities; the highest code is 98, the figure VarAttrs_measProcDensityUnits passes.
constexpr EnumEntryDef DensityUnitEntries[] = {
    Borrowed(91, u"units_code"),  // g/Cucm
    Borrowed(97, u"units_code"),  // g/L
    Borrowed(92, u"units_code"),  // kg/Cum
    Borrowed(94, u"units_code"),  // lb/Cuft
    Borrowed(98, u"units_code"),  // lb/Cuin
};

}  // namespace

// Each units procedure below sets the label, class and help, then calls Enumerated with a list and
// a highest code, then returns Result.
ComPtr<IDDVariable> VarAttrs_volumeFlowUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Volume Flow");
    v.Classes({VariableClass_Input});
    // DeviceVariableUnitsHelp serves volume, mass, velocity, process temperature and CJ
    // temperature; only the density procedure writes its own help.
    v.Help(DeviceVariableUnitsHelp);
    // 253 is the Special code that closes the list. The list is grouped by volume unit, each from
    // per second to per day: gal 22, 16, 136, 235, then Cuft, standard Cuft, bbl, Impgal, liters,
    // cubic meters and normal cubic meters. The device's codes 240 to 246 sit inside their groups.
    v.Enumerated(1, 253, VolumeFlowUnitEntries);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_massFlowUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Mass Flow");
    v.Classes({VariableClass_Input});
    v.Help(DeviceVariableUnitsHelp);
    // Mass and volume pass the same highest code, 253, because both lists end with that Special
    // entry.
    v.Enumerated(1, 253, MassFlowUnitEntries);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_velocityFlowUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Velocity Flow");
    v.Classes({VariableClass_Input});
    v.Help(DeviceVariableUnitsHelp);
    // 21, m/s, is the second and higher of the two velocity codes.
    v.Enumerated(1, 21, VelocityFlowUnitEntries);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_processTempUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Process Temperature");
    v.Classes({VariableClass_Input});
    v.Help(DeviceVariableUnitsHelp);
    // Process temperature keeps VariableClass_Input and the shared help, like the flow units
    // above.
    v.Enumerated(1, 35, TemperatureUnitEntries);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_CJTempUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"CJ Temp Units");
    v.Classes({VariableClass_Input});
    v.Help(DeviceVariableUnitsHelp);
    // CJ temperature passes 33 with CelsiusFahrenheitEntries, a list separate from the process
    // temperature's.
    v.Enumerated(1, 33, CelsiusFahrenheitEntries);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_measProcDensityUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Calculated Process Density");
    // The only units procedure here with VariableClass_Computation instead of VariableClass_Input.
    v.Classes({VariableClass_Computation});
    v.Help(
        u"This sets the engineering unit for calculated 'Process Density' (QRV Option Only) and when 'Process Fluid' "
        u"is 'Temp Comp Sat Steam', or 'Temp Comp Liquid'.");
    // 98 is lb/Cuin, the last and highest density code.
    v.Enumerated(1, 98, DensityUnitEntries);
    return v.Result();
}

}  // namespace ddk
