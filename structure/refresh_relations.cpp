// The refresh relations of the flow settings, the alarm levels and the
// output factors: which variables the host reads again after a trigger
// changed. The sensor-limit entries follow the device variable mapped to the
// primary variable at the time of the call.
#include "structure/relation_recipe.h"
#include "structure/relations.h"

namespace ddk {

namespace {

// Every site in this file uses the element form deviceVariables[primary_variable_code].<member>.
// The element is picked by the code's value when the site is evaluated, so a changed code
// redirects the entries at the next call.
constexpr Text DeviceVariables = u"deviceVariables";
constexpr Text PrimaryCode = u"primary_variable_code";

// Each site carries both texts, so it makes the Nothing check and the variable check. The Nothing
// text is reported twice when the element itself is Nothing, and once when only the member is.
constexpr PathSite CompKFactorUpper{
    ElementPath(DeviceVariables, PrimaryCode, u"UPPER_SENSOR_LIMIT"),
    u"5F2B0301relations.dd: 295, 43: reference evaluates to Nothing",
    u"5F2B0301relations.dd: 295, 43: reference must evaluate to variables"};
constexpr PathSite CompKFactorLower{
    ElementPath(DeviceVariables, PrimaryCode, u"LOWER_SENSOR_LIMIT"),
    u"5F2B0301relations.dd: 296, 43: reference evaluates to Nothing",
    u"5F2B0301relations.dd: 296, 43: reference must evaluate to variables"};
// The path is identical to CompKFactorUpper. It is kept separate so that this relation reports
// with its own texts.
constexpr PathSite DensityRatioUpper{
    ElementPath(DeviceVariables, PrimaryCode, u"UPPER_SENSOR_LIMIT"),
    u"5F2B0301relations.dd: 313, 43: reference evaluates to Nothing",
    u"5F2B0301relations.dd: 313, 43: reference must evaluate to variables"};
constexpr PathSite DensityRatioLower{
    ElementPath(DeviceVariables, PrimaryCode, u"LOWER_SENSOR_LIMIT"),
    u"5F2B0301relations.dd: 314, 43: reference evaluates to Nothing",
    u"5F2B0301relations.dd: 314, 43: reference must evaluate to variables"};
// This is again the same path as the other Upper sites, distinguished only by its texts.
constexpr PathSite DensityUpper{
    ElementPath(DeviceVariables, PrimaryCode, u"UPPER_SENSOR_LIMIT"),
    u"5F2B0301relations.dd: 327, 43: reference evaluates to Nothing",
    u"5F2B0301relations.dd: 327, 43: reference must evaluate to variables"};
constexpr PathSite DensityLower{
    ElementPath(DeviceVariables, PrimaryCode, u"LOWER_SENSOR_LIMIT"),
    u"5F2B0301relations.dd: 328, 43: reference evaluates to Nothing",
    u"5F2B0301relations.dd: 328, 43: reference must evaluate to variables"};
// This is the only site in this file placed in a second list, that of lfcrefreshRelation.
constexpr PathSite LowFlowCutoffUnits{
    ElementPath(DeviceVariables, PrimaryCode, u"DIGITAL_UNITS"),
    u"5F2B0301relations.dd: 341, 43: reference evaluates to Nothing",
    u"5F2B0301relations.dd: 341, 43: reference must evaluate to variables"};
// The FlangeType sites serve flangeTypeRefresh alone.
constexpr PathSite FlangeTypeUpper{
    ElementPath(DeviceVariables, PrimaryCode, u"UPPER_SENSOR_LIMIT"),
    u"5F2B0301relations.dd: 362, 43: reference evaluates to Nothing",
    u"5F2B0301relations.dd: 362, 43: reference must evaluate to variables"};
constexpr PathSite FlangeTypeLower{
    ElementPath(DeviceVariables, PrimaryCode, u"LOWER_SENSOR_LIMIT"),
    u"5F2B0301relations.dd: 363, 43: reference evaluates to Nothing",
    u"5F2B0301relations.dd: 363, 43: reference must evaluate to variables"};

}  // namespace

// This relation has four plain current variables in its first list and alarmLevelSelect alone in
// its second. With no path, its entries do not change with primary_variable_code.
ComPtr<IDDRefreshRelation> RefreshSpecifier_alarmLevelRefresh(ComPtr<IDDKernel> Kernel,
                                                              ComPtr<IDDComponentModel> ComponentModel,
                                                              IDDRefreshRelation*& Obj) {
    return RefreshRecipe(Kernel, ComponentModel, Obj,
                         {Plain(u"hiAlarmCurrent"), Plain(u"hiSaturationCurrent"), Plain(u"lowSaturationCurrent"),
                          Plain(u"lowAlarmCurrent")},
                         {Plain(u"alarmLevelSelect")});
}

// compensatedKfactor comes with the sensor limits of the element for the current code. The seven
// second-list names include pipeId and installationEffect, both of which kFactorRefresh lists in
// its first list.
ComPtr<IDDRefreshRelation> RefreshSpecifier_compKFactorRefresh(ComPtr<IDDKernel> Kernel,
                                                               ComPtr<IDDComponentModel> ComponentModel,
                                                               IDDRefreshRelation*& Obj) {
    return RefreshRecipe(Kernel, ComponentModel, Obj,
                         {Plain(u"compensatedKfactor"), Live(CompKFactorUpper), Live(CompKFactorLower)},
                         {Plain(u"referenceKfactor"), Plain(u"fixedProcTemp"), Plain(u"flangeType"),
                          Plain(u"wettedMaterial"), Plain(u"weld_or_cast"), Plain(u"pipeId"),
                          Plain(u"installationEffect")});
}

// The second list holds eleven plain base and process names. fixedProcessDensity among them is
// also the second-list entry of densityRefresh.
ComPtr<IDDRefreshRelation> RefreshSpecifier_densityRatioRefresh(ComPtr<IDDKernel> Kernel,
                                                                ComPtr<IDDComponentModel> ComponentModel,
                                                                IDDRefreshRelation*& Obj) {
    return RefreshRecipe(Kernel, ComponentModel, Obj,
                         {Plain(u"densityRatio"), Live(DensityRatioUpper), Live(DensityRatioLower)},
                         {Plain(u"baseTempUnits"), Plain(u"baseTemp"), Plain(u"basePressUnits"), Plain(u"basePress"),
                          Plain(u"baseCompr"), Plain(u"fixedProcTempUnits"), Plain(u"fixedProcTemp"),
                          Plain(u"processPressUnits"), Plain(u"processPress"), Plain(u"fixedProcessDensity"),
                          Plain(u"baseDensityValue")});
}

// filterTriggerLevel is this relation's second-list entry and also a first-list entry of
// filterCodeRefresh, kFactorRefresh and serviceTypeRefresh.
ComPtr<IDDRefreshRelation> RefreshSpecifier_filterTriggerLevelRefresh(ComPtr<IDDKernel> Kernel,
                                                                      ComPtr<IDDComponentModel> ComponentModel,
                                                                      IDDRefreshRelation*& Obj) {
    return RefreshRecipe(Kernel, ComponentModel, Obj, {Plain(u"minimumLFC")}, {Plain(u"filterTriggerLevel")});
}

// minimumLFC is the first entry here as well, followed by the two element-form sensor limits.
ComPtr<IDDRefreshRelation> RefreshSpecifier_densityRefresh(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel,
                                                           IDDRefreshRelation*& Obj) {
    return RefreshRecipe(Kernel, ComponentModel, Obj,
                         {Plain(u"minimumLFC"), Live(DensityUpper), Live(DensityLower)},
                         {Plain(u"fixedProcessDensity")});
}

// The plain names are the same at every call, so this relation needs no kernel look-up of its own.
ComPtr<IDDRefreshRelation> RefreshSpecifier_electTempUnitsRefresh(ComPtr<IDDKernel> Kernel,
                                                                  ComPtr<IDDComponentModel> ComponentModel,
                                                                  IDDRefreshRelation*& Obj) {
    return RefreshRecipe(Kernel, ComponentModel, Obj,
                         {Plain(u"minMaxUnits"), Plain(u"minRecordedTemp"), Plain(u"maxRecordedTemp")},
                         {Plain(u"otherTempUnits")});
}

// The second-list entry is the DIGITAL_UNITS of the element chosen by primary_variable_code. It is
// evaluated anew at each call, and a Nothing at any step is reported with the LowFlowCutoffUnits
// texts.
ComPtr<IDDRefreshRelation> RefreshSpecifier_lfcrefreshRelation(ComPtr<IDDKernel> Kernel,
                                                               ComPtr<IDDComponentModel> ComponentModel,
                                                               IDDRefreshRelation*& Obj) {
    return RefreshRecipe(Kernel, ComponentModel, Obj, {Plain(u"minimumLFC"), Plain(u"lowFlowCutoff")},
                         {Live(LowFlowCutoffUnits)});
}

// There are eight first-list names. lpCornerSetting and lowFlowCutSetting are also the second-list
// entries of lowPassRefresh and lowFlowCutRefresh.
ComPtr<IDDRefreshRelation> RefreshSpecifier_filterCodeRefresh(ComPtr<IDDKernel> Kernel,
                                                              ComPtr<IDDComponentModel> ComponentModel,
                                                              IDDRefreshRelation*& Obj) {
    return RefreshRecipe(Kernel, ComponentModel, Obj,
                         {Plain(u"signalStrength"), Plain(u"minimumLFC"), Plain(u"requiredDensity"),
                          Plain(u"lpCornerFrequency"), Plain(u"lpCornerSetting"), Plain(u"lowFlowCutoff"),
                          Plain(u"lowFlowCutSetting"), Plain(u"filterTriggerLevel")},
                         {Plain(u"digitalFilterControlCode")});
}

// flangeType is the second-list entry here and also one of the seven second-list names of
// compKFactorRefresh.
ComPtr<IDDRefreshRelation> RefreshSpecifier_flangeTypeRefresh(ComPtr<IDDKernel> Kernel,
                                                              ComPtr<IDDComponentModel> ComponentModel,
                                                              IDDRefreshRelation*& Obj) {
    return RefreshRecipe(Kernel, ComponentModel, Obj, {Live(FlangeTypeUpper), Live(FlangeTypeLower)},
                         {Plain(u"flangeType")});
}

// lowFlowCutoff alone is in the first list and lowFlowCutSetting alone in the second.
ComPtr<IDDRefreshRelation> RefreshSpecifier_lowFlowCutRefresh(ComPtr<IDDKernel> Kernel,
                                                              ComPtr<IDDComponentModel> ComponentModel,
                                                              IDDRefreshRelation*& Obj) {
    return RefreshRecipe(Kernel, ComponentModel, Obj, {Plain(u"lowFlowCutoff")}, {Plain(u"lowFlowCutSetting")});
}

// lpCornerFrequency alone is in the first list and lpCornerSetting alone in the second.
ComPtr<IDDRefreshRelation> RefreshSpecifier_lowPassRefresh(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel,
                                                           IDDRefreshRelation*& Obj) {
    return RefreshRecipe(Kernel, ComponentModel, Obj, {Plain(u"lpCornerFrequency")}, {Plain(u"lpCornerSetting")});
}

// pulseOutputFactorUnits is listed here and nowhere else in these files.
ComPtr<IDDRefreshRelation> RefreshSpecifier_pulseOutputModeRefresh(ComPtr<IDDKernel> Kernel,
                                                                   ComPtr<IDDComponentModel> ComponentModel,
                                                                   IDDRefreshRelation*& Obj) {
    return RefreshRecipe(Kernel, ComponentModel, Obj, {Plain(u"pulseOutputFactorUnits")},
                         {Plain(u"pulseOutputMode")});
}

// The three pulseFactor relations share pulseOutputFactor as their first-list entry and differ
// only in the units variable of the second list. This one uses velocityFlowUnits.
ComPtr<IDDRefreshRelation> RefreshSpecifier_pulseFactorRefresh_vel(ComPtr<IDDKernel> Kernel,
                                                                   ComPtr<IDDComponentModel> ComponentModel,
                                                                   IDDRefreshRelation*& Obj) {
    return RefreshRecipe(Kernel, ComponentModel, Obj, {Plain(u"pulseOutputFactor")}, {Plain(u"velocityFlowUnits")});
}

// This is the volume variant, with volumeFlowUnits in the second list.
ComPtr<IDDRefreshRelation> RefreshSpecifier_pulseFactorRefresh_vol(ComPtr<IDDKernel> Kernel,
                                                                   ComPtr<IDDComponentModel> ComponentModel,
                                                                   IDDRefreshRelation*& Obj) {
    return RefreshRecipe(Kernel, ComponentModel, Obj, {Plain(u"pulseOutputFactor")}, {Plain(u"volumeFlowUnits")});
}

// This is the mass variant, with massFlowUnits in the second list.
ComPtr<IDDRefreshRelation> RefreshSpecifier_pulseFactorRefresh_mass(ComPtr<IDDKernel> Kernel,
                                                                    ComPtr<IDDComponentModel> ComponentModel,
                                                                    IDDRefreshRelation*& Obj) {
    return RefreshRecipe(Kernel, ComponentModel, Obj, {Plain(u"pulseOutputFactor")}, {Plain(u"massFlowUnits")});
}

}  // namespace ddk
