// The user-defined liquid of the temperature compensation: its table of
// temperature and density points, the number of points in use, their units,
// and the choice between water and the user's liquid.
#include "variables/flow_configuration.h"
#include "variables/recipe.h"

namespace ddk {

namespace {

// Shared by all five temperature points, so those five variables differ only in label.
constexpr Text TemperaturePointHelp = u"User defined temperature for custom liquid";
// Shared in the same way by the five density points.
constexpr Text DensityPointHelp = u"User defined density for custom liquid";

// Code 0 is the user's liquid and 1 is water; these entries give only a value and a label.
constexpr EnumEntryDef LiquidEntries[] = {Entry(0, u"User Defined"), Entry(1, u"Water")};

// One point of the table: a float of the device, without a unit of its own.
ComPtr<IDDVariable> Point(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                          IDDVariable*& Obj, Text label, Text help) {
    // Each point is built on its own VarAttrs with no handling flags and no unit; the units are
    // declared as separate variables, tcomp_liquid_temperature_units and
    // tcomp_liquid_measProcDensityUnits.
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(label);
    v.Help(help);
    v.Classes({VariableClass_Device});
    v.Float();
    return v.Result();
}

}  // namespace

// Temperature point N pairs with density point N; the help of mv_liquid asks for 2 to 5 such
// pairs, and tcomp_number holds how many are in use.
ComPtr<IDDVariable> VarAttrs_temp_point_1(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDVariable*& Obj) {
    return Point(Kernel, ComponentModel, Obj, u"Temperature Point 1", TemperaturePointHelp);
}

ComPtr<IDDVariable> VarAttrs_temp_point_2(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDVariable*& Obj) {
    return Point(Kernel, ComponentModel, Obj, u"Temperature Point 2", TemperaturePointHelp);
}

ComPtr<IDDVariable> VarAttrs_temp_point_3(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDVariable*& Obj) {
    return Point(Kernel, ComponentModel, Obj, u"Temperature Point 3", TemperaturePointHelp);
}

ComPtr<IDDVariable> VarAttrs_temp_point_4(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDVariable*& Obj) {
    return Point(Kernel, ComponentModel, Obj, u"Temperature Point 4", TemperaturePointHelp);
}

ComPtr<IDDVariable> VarAttrs_temp_point_5(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDVariable*& Obj) {
    return Point(Kernel, ComponentModel, Obj, u"Temperature Point 5", TemperaturePointHelp);
}

// The density points mirror the temperature points one for one; a sixth point would need both a
// new temperature function and a new density function.
ComPtr<IDDVariable> VarAttrs_density_point_1(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj) {
    return Point(Kernel, ComponentModel, Obj, u"Density Point 1", DensityPointHelp);
}

ComPtr<IDDVariable> VarAttrs_density_point_2(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj) {
    return Point(Kernel, ComponentModel, Obj, u"Density Point 2", DensityPointHelp);
}

ComPtr<IDDVariable> VarAttrs_density_point_3(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj) {
    return Point(Kernel, ComponentModel, Obj, u"Density Point 3", DensityPointHelp);
}

ComPtr<IDDVariable> VarAttrs_density_point_4(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj) {
    return Point(Kernel, ComponentModel, Obj, u"Density Point 4", DensityPointHelp);
}

ComPtr<IDDVariable> VarAttrs_density_point_5(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj) {
    return Point(Kernel, ComponentModel, Obj, u"Density Point 5", DensityPointHelp);
}

// The count is a plain unsigned variable with no link in code to the ten point variables.
ComPtr<IDDVariable> VarAttrs_tcomp_number(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                          IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Number of Points");
    v.Help(
        u"Select the number of points that you will enter to calculate 'Mass Flow'. You must enter between 2 and 5 "
        u"points.");
    v.Classes({VariableClass_Device});
    // The help asks for 2 to 5 points; the device checks the count, no range is declared.
    v.Unsigned(1);
    return v.Result();
}

// Unlike every other variable in this file, this one sets handling explicitly, to both Read and
// Write, and it sets no help text.
ComPtr<IDDVariable> VarAttrs_tcomp_liquid_temperature_units(ComPtr<IDDKernel> Kernel,
                                                            ComPtr<IDDComponentModel> ComponentModel,
                                                            IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Temperature Unit");
    v.Classes({VariableClass_Device});
    v.Handling({HandlingFlag_Read, HandlingFlag_Write});
    // The entries come from flow_units::Temperature; 35 sits in the argument slot where the
    // corrected volume unit passes HighestUnitCode, 253, the largest code in its own table.
    v.Enumerated(1, 35, flow_units::Temperature);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_tcomp_liquid_measProcDensityUnits(ComPtr<IDDKernel> Kernel,
                                                               ComPtr<IDDComponentModel> ComponentModel,
                                                               IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    // The label is 'Process Density', while the help describes the units for the values the user
    // enters.
    v.Label(u"Process Density");
    v.Classes({VariableClass_Device});
    v.Help(u"Select the units of measure that you will enter to calculate 'Mass Flow'.");
    // The entries come from flow_units::Density, with 98 in the same bound slot.
    v.Enumerated(1, 98, flow_units::Density);
    return v.Result();
}

// Per its help, 'User Defined' is the choice under which the entered temperature and density pairs
// are used.
ComPtr<IDDVariable> VarAttrs_mv_liquid(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                       IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Temp Compensated Liquid");
    v.Help(
        u"If the 'Process Fluid' is water, select water. If the 'Process Fluid' is not water, select 'User "
        u"Defined' and enter 2 to 5 temperate and density pairs. These pairs will be used in the temperature "
        u"compensation calculation.");
    v.Classes({VariableClass_Device});
    // The bound of 1 is the largest code in LiquidEntries, following the same pattern as the
    // corrected volume unit passing its largest code, 253.
    v.Enumerated(1, 1, LiquidEntries);
    return v.Result();
}

}  // namespace ddk
