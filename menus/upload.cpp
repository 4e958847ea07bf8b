// The upload list: the variables a host writes back to the device, named
// by the host's standard menus 1 and 2.
#include "menus/online.h"

namespace ddk {

namespace {

// One text pair for each guarded entry of the upload list; none is shared with the menu pages.
constexpr PathTexts At2236_41{
    u"5F2B0301basic_menu.dd:2236, 41: reference evaluates to Nothing",
    u"5F2B0301basic_menu.dd:2236, 41: reference must evaluate to variables, menus, edit displays, or methods "};
// Pair for the upper range value, which goes through RANGING with PartlyGuardedPath rather than
// through DEVICE_VARIABLE.
constexpr PathTexts At2237_33{
    u"5F2B0301basic_menu.dd:2237, 33: reference evaluates to Nothing",
    u"5F2B0301basic_menu.dd:2237, 33: reference must evaluate to variables, menus, edit displays, or methods "};
// Pair for the lower range value, which takes the same route as the upper one.
constexpr PathTexts At2238_33{
    u"5F2B0301basic_menu.dd:2238, 33: reference evaluates to Nothing",
    u"5F2B0301basic_menu.dd:2238, 33: reference must evaluate to variables, menus, edit displays, or methods "};
// Pair for the sensor serial number, the second DEVICE_VARIABLE entry in this list after the
// units.
constexpr PathTexts At2261_41{
    u"5F2B0301basic_menu.dd:2261, 41: reference evaluates to Nothing",
    u"5F2B0301basic_menu.dd:2261, 41: reference must evaluate to variables, menus, edit displays, or methods "};

// Unlike the read-only pages, these entries pass no display flag. The four primary_variable
// entries sit together after the four variable codes. The special-unit variables come in groups of
// three suffixed _VF, _MF and _CVF, grouped by kind. The whole array goes to MenuRecipe in this
// order.
constexpr MenuEntryDef UploadEntries[] = {
    VariableRef(u"installationEffect"),
    VariableRef(u"referenceKfactor"),
    VariableRef(u"processFluid"),
    VariableRef(u"pipeIdUnits"),
    VariableRef(u"pipeId"),
    VariableRef(u"wettedMaterial"),
    VariableRef(u"weld_or_cast"),
    VariableRef(u"flangeType"),
    VariableRef(u"fixedProcTempUnits"),
    VariableRef(u"fixedProcTemp"),
    VariableRef(u"fixedProcDensityUnits"),
    VariableRef(u"fixedProcessDensity"),
    VariableRef(u"velocityMeasBase"),
    VariableRef(u"tcplFailureResponse"),
    VariableRef(u"primary_variable_code"),
    VariableRef(u"secondary_variable_code"),
    VariableRef(u"tertiary_variable_code"),
    VariableRef(u"quaternary_variable_code"),
    GuardedPath(u"primary_variable", u"DEVICE_VARIABLE", u"DIGITAL_UNITS", At2236_41),
    PartlyGuardedPath(u"primary_variable", u"RANGING", u"UPPER_RANGE_VALUE", At2237_33),
    PartlyGuardedPath(u"primary_variable", u"RANGING", u"LOWER_RANGE_VALUE", At2238_33),
    VariableRef(u"volumeFlowUnits"),
    VariableRef(u"velocityFlowUnits"),
    VariableRef(u"massFlowUnits"),
    VariableRef(u"flowDampingValue"),
    VariableRef(u"otherTempUnits"),
    VariableRef(u"pulseOutputFactor"),
    VariableRef(u"pulseOutputMode"),
    VariableRef(u"totalizerOptionCode"),
    VariableRef(u"totalizerControlCode"),
    VariableRef(u"lowFlowCutSetting"),
    VariableRef(u"lfcResponse"),
    VariableRef(u"lpCornerSetting"),
    VariableRef(u"filterTriggerLevel"),
    VariableRef(u"baseTemp"),
    VariableRef(u"basePressUnits"),
    VariableRef(u"basePress"),
    VariableRef(u"baseCompr"),
    VariableRef(u"processPressUnits"),
    VariableRef(u"processPress"),
    VariableRef(u"displayInstallation"),
    VariableRef(u"alarmLevelSelect"),
    VariableRef(u"meterBodyNumber"),
    GuardedPath(u"primary_variable", u"DEVICE_VARIABLE", u"SENSOR_SERIAL_NUMBER", At2261_41),
    VariableRef(u"tag"),
    VariableRef(u"descriptor"),
    VariableRef(u"date"),
    VariableRef(u"message"),
    VariableRef(u"specialBaseVolumeUnit_VF"),
    VariableRef(u"specialBaseVolumeUnit_MF"),
    VariableRef(u"specialBaseVolumeUnit_CVF"),
    VariableRef(u"specialUnitConvNumber_VF"),
    VariableRef(u"specialUnitConvNumber_MF"),
    VariableRef(u"specialUnitConvNumber_CVF"),
    VariableRef(u"specialVolumeUnit_VF"),
    VariableRef(u"specialVolumeUnit_MF"),
    VariableRef(u"specialVolumeUnit_CVF"),
    VariableRef(u"specialBaseTimeUnits_VF"),
    VariableRef(u"specialBaseTimeUnits_MF"),
    VariableRef(u"specialBaseTimeUnits_CVF"),
    VariableRef(u"specialFlowRateUnit_VF"),
    VariableRef(u"specialFlowRateUnit_MF"),
    VariableRef(u"specialFlowRateUnit_CVF"),
    VariableRef(u"correctedVolumeUnit"),
    VariableRef(u"baseDensityValue"),
    VariableRef(u"baseDensityUnits"),
    VariableRef(u"final_assembly_number"),
};

}  // namespace

// Built with no condition, so every entry is listed whatever the mode or primary-variable code.
ComPtr<IDDMenu> MenuAttrs_upload_variables(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDMenu*& Obj) {
    return MenuRecipe(Kernel, ComponentModel, Obj, u"write variables", UploadEntries);
}

}  // namespace ddk
