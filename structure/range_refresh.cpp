// The refresh relations of the primary variable and the range values: the
// sensor limits, minimum span, units and value of the device variable mapped
// to the primary variable, found at every call, and the range-dependent
// settings beside them.
#include "structure/relation_recipe.h"
#include "structure/relations.h"

namespace ddk {

namespace {

constexpr Text PrimaryVariable = u"primary_variable";
constexpr Text DeviceVariable = u"DEVICE_VARIABLE";
constexpr Text DeviceVariables = u"deviceVariables";
constexpr Text PrimaryCode = u"primary_variable_code";

// Each site here carries a variables text as well as a Nothing text, so evaluating it makes both
// the Nothing check and the variable check. Sites with the same path, such as PvUnitsUpper and
// ServiceTypeUpper, are kept apart because each reports with its own texts. Merging them would
// make one relation report with the other's texts.
constexpr PathSite PvUnitsUpper{
    MemberPath(PrimaryVariable, DeviceVariable, u"UPPER_SENSOR_LIMIT"),
    u"5F2B0301relations.dd: 422, 38: reference evaluates to Nothing",
    u"5F2B0301relations.dd: 422, 38: reference must evaluate to variables"};
// Worked case for the member form: if primary_variable's DEVICE_VARIABLE member yields Nothing,
// the LOWER_SENSOR_LIMIT step does not run, but its Nothing check still follows it. This site's
// Nothing text is then reported twice.
constexpr PathSite PvUnitsLower{
    MemberPath(PrimaryVariable, DeviceVariable, u"LOWER_SENSOR_LIMIT"),
    u"5F2B0301relations.dd: 423, 38: reference evaluates to Nothing",
    u"5F2B0301relations.dd: 423, 38: reference must evaluate to variables"};
// MINIMUM_SPAN is also reached by RangeSpan and ServiceTypeSpan, through the same path, each with
// its own texts.
constexpr PathSite PvUnitsSpan{
    MemberPath(PrimaryVariable, DeviceVariable, u"MINIMUM_SPAN"),
    u"5F2B0301relations.dd: 424, 38: reference evaluates to Nothing",
    u"5F2B0301relations.dd: 424, 38: reference must evaluate to variables"};
// This is the only path site in this file that is placed in a relation's second list, namely in
// pvUnitsRefresh.
constexpr PathSite PvUnitsDigitalUnits{
    MemberPath(PrimaryVariable, DeviceVariable, u"DIGITAL_UNITS"),
    u"5F2B0301relations.dd: 419, 38: reference evaluates to Nothing",
    u"5F2B0301relations.dd: 419, 38: reference must evaluate to variables"};
// The element form looks up the element deviceVariables[code] and then its UPPER_SENSOR_LIMIT
// member. A Nothing element fails both Nothing checks and reports this text twice. A Nothing
// member alone reports it once.
constexpr PathSite PipeIdUpper{
    ElementPath(DeviceVariables, PrimaryCode, u"UPPER_SENSOR_LIMIT"),
    u"5F2B0301relations.dd: 447, 43: reference evaluates to Nothing",
    u"5F2B0301relations.dd: 447, 43: reference must evaluate to variables"};
constexpr PathSite PipeIdLower{
    ElementPath(DeviceVariables, PrimaryCode, u"LOWER_SENSOR_LIMIT"),
    u"5F2B0301relations.dd: 448, 43: reference evaluates to Nothing",
    u"5F2B0301relations.dd: 448, 43: reference must evaluate to variables"};
// This path is identical to PipeIdUpper; it is repeated only for its texts.
constexpr PathSite ProcPressUpper{
    ElementPath(DeviceVariables, PrimaryCode, u"UPPER_SENSOR_LIMIT"),
    u"5F2B0301relations.dd: 457, 43: reference evaluates to Nothing",
    u"5F2B0301relations.dd: 457, 43: reference must evaluate to variables"};
constexpr PathSite ProcPressLower{
    ElementPath(DeviceVariables, PrimaryCode, u"LOWER_SENSOR_LIMIT"),
    u"5F2B0301relations.dd: 458, 43: reference evaluates to Nothing",
    u"5F2B0301relations.dd: 458, 43: reference must evaluate to variables"};
// Here DIGITAL_UNITS is reached through the element form, while PvUnitsDigitalUnits reaches the
// same member name through primary_variable.DEVICE_VARIABLE. The two forms make different host
// calls, so one cannot replace the other without changing the calls and reports.
constexpr PathSite PvCodeUnits{
    ElementPath(DeviceVariables, PrimaryCode, u"DIGITAL_UNITS"),
    u"5F2B0301relations.dd: 464, 43: reference evaluates to Nothing",
    u"5F2B0301relations.dd: 464, 43: reference must evaluate to variables"};
constexpr PathSite PvCodeUpper{
    ElementPath(DeviceVariables, PrimaryCode, u"UPPER_SENSOR_LIMIT"),
    u"5F2B0301relations.dd: 465, 43: reference evaluates to Nothing",
    u"5F2B0301relations.dd: 465, 43: reference must evaluate to variables"};
constexpr PathSite PvCodeLower{
    ElementPath(DeviceVariables, PrimaryCode, u"LOWER_SENSOR_LIMIT"),
    u"5F2B0301relations.dd: 466, 43: reference evaluates to Nothing",
    u"5F2B0301relations.dd: 466, 43: reference must evaluate to variables"};
// The VarCode sites repeat the PvCode paths with other texts.
constexpr PathSite VarCodeUnits{
    ElementPath(DeviceVariables, PrimaryCode, u"DIGITAL_UNITS"),
    u"5F2B0301relations.dd: 478, 43: reference evaluates to Nothing",
    u"5F2B0301relations.dd: 478, 43: reference must evaluate to variables"};
constexpr PathSite VarCodeUpper{
    ElementPath(DeviceVariables, PrimaryCode, u"UPPER_SENSOR_LIMIT"),
    u"5F2B0301relations.dd: 481, 43: reference evaluates to Nothing",
    u"5F2B0301relations.dd: 481, 43: reference must evaluate to variables"};
constexpr PathSite VarCodeLower{
    ElementPath(DeviceVariables, PrimaryCode, u"LOWER_SENSOR_LIMIT"),
    u"5F2B0301relations.dd: 482, 43: reference evaluates to Nothing",
    u"5F2B0301relations.dd: 482, 43: reference must evaluate to variables"};
// DIGITAL_VALUE is read only through this site in this file.
constexpr PathSite RangeValue{
    MemberPath(PrimaryVariable, DeviceVariable, u"DIGITAL_VALUE"),
    u"5F2B0301relations.dd: 499, 38: reference evaluates to Nothing",
    u"5F2B0301relations.dd: 499, 38: reference must evaluate to variables"};
constexpr PathSite RangeSpan{
    MemberPath(PrimaryVariable, DeviceVariable, u"MINIMUM_SPAN"),
    u"5F2B0301relations.dd: 500, 38: reference evaluates to Nothing",
    u"5F2B0301relations.dd: 500, 38: reference must evaluate to variables"};
// The ServiceType sites share their paths with the PvUnits sites and differ only in their texts.
constexpr PathSite ServiceTypeUpper{
    MemberPath(PrimaryVariable, DeviceVariable, u"UPPER_SENSOR_LIMIT"),
    u"5F2B0301relations.dd: 512, 38: reference evaluates to Nothing",
    u"5F2B0301relations.dd: 512, 38: reference must evaluate to variables"};
constexpr PathSite ServiceTypeLower{
    MemberPath(PrimaryVariable, DeviceVariable, u"LOWER_SENSOR_LIMIT"),
    u"5F2B0301relations.dd: 513, 38: reference evaluates to Nothing",
    u"5F2B0301relations.dd: 513, 38: reference must evaluate to variables"};
constexpr PathSite ServiceTypeSpan{
    MemberPath(PrimaryVariable, DeviceVariable, u"MINIMUM_SPAN"),
    u"5F2B0301relations.dd: 514, 38: reference evaluates to Nothing",
    u"5F2B0301relations.dd: 514, 38: reference must evaluate to variables"};

}  // namespace

// First list: two plain range values and three sensor entries reached through the member form.
// Second list: the digital units of primary_variable.DEVICE_VARIABLE alone. Each of the four paths
// is evaluated anew at every call and reports on its own.
ComPtr<IDDRefreshRelation> RefreshSpecifier_pvUnitsRefresh(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel,
                                                           IDDRefreshRelation*& Obj) {
    return RefreshRecipe(Kernel, ComponentModel, Obj,
                         {Plain(u"upperRange_value"), Plain(u"lowerRange_value"), Live(PvUnitsUpper),
                          Live(PvUnitsLower), Live(PvUnitsSpan)},
                         {Live(PvUnitsDigitalUnits)});
}

// This relation holds no path site. Its eleven first-list names and one second-list name are
// therefore the same at every call, whatever primary_variable holds.
ComPtr<IDDRefreshRelation> RefreshSpecifier_kFactorRefresh(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel,
                                                           IDDRefreshRelation*& Obj) {
    return RefreshRecipe(Kernel, ComponentModel, Obj,
                         {Plain(u"compensatedKfactor"), Plain(u"lineSize"), Plain(u"pipeId"),
                          Plain(u"upperRange_value"), Plain(u"lowerRange_value"), Plain(u"pulseOutputFactor"),
                          Plain(u"lowFlowCutoff"), Plain(u"lpCornerFrequency"), Plain(u"filterTriggerLevel"),
                          Plain(u"shed_at_urv"), Plain(u"installationEffect")},
                         {Plain(u"referenceKfactor")});
}

// pipeId is the second-list entry here and a first-list entry of kFactorRefresh. The two sensor
// limits come through the element form.
ComPtr<IDDRefreshRelation> RefreshSpecifier_pipeIdRefresh(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel,
                                                          IDDRefreshRelation*& Obj) {
    return RefreshRecipe(Kernel, ComponentModel, Obj,
                         {Plain(u"upperRange_value"), Plain(u"lowerRange_value"), Live(PipeIdUpper),
                          Live(PipeIdLower)},
                         {Plain(u"pipeId")});
}

// densityRatio, the second-list entry here, is also the first-list entry of densityRatioRefresh in
// the flow-settings relations.
ComPtr<IDDRefreshRelation> RefreshSpecifier_procPressRefresh(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel,
                                                             IDDRefreshRelation*& Obj) {
    return RefreshRecipe(Kernel, ComponentModel, Obj,
                         {Plain(u"processPress"), Plain(u"upperRange_value"), Plain(u"lowerRange_value"),
                          Live(ProcPressUpper), Live(ProcPressLower)},
                         {Plain(u"densityRatio")});
}

// The element paths here are indexed by primary_variable_code, the very variable in this
// relation's second list. The units and limits are therefore found with the code's value at the
// time of each call, not with a value fixed earlier.
ComPtr<IDDRefreshRelation> RefreshSpecifier_primaryVariableCodeRefresh(ComPtr<IDDKernel> Kernel,
                                                                       ComPtr<IDDComponentModel> ComponentModel,
                                                                       IDDRefreshRelation*& Obj) {
    return RefreshRecipe(Kernel, ComponentModel, Obj,
                         {Live(PvCodeUnits), Live(PvCodeUpper), Live(PvCodeLower), Plain(u"shed_at_urv"),
                          Plain(u"lowFlowCutoff"), Plain(u"upperRange_value"), Plain(u"lowerRange_value")},
                         {Plain(u"primary_variable_code")});
}

// The first list mixes plain names with three element-form sites, in the order written. One site
// sits between the plain names rather than at the end.
ComPtr<IDDRefreshRelation> RefreshSpecifier_pvVarCodeRefresh(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel,
                                                             IDDRefreshRelation*& Obj) {
    return RefreshRecipe(Kernel, ComponentModel, Obj,
                         {Plain(u"shed_at_urv"), Plain(u"lowFlowCutoff"), Live(VarCodeUnits),
                          Plain(u"upperRange_value"), Plain(u"lowerRange_value"), Live(VarCodeUpper),
                          Live(VarCodeLower)},
                         {Plain(u"velocityMeasBase")});
}

// upperRange_value and lowerRange_value are this relation's second list. Each of the other seven
// relations in this file lists both names in its first list.
ComPtr<IDDRefreshRelation> RefreshSpecifier_rangeRefresh(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel,
                                                         IDDRefreshRelation*& Obj) {
    return RefreshRecipe(Kernel, ComponentModel, Obj,
                         {Live(RangeValue), Live(RangeSpan), Plain(u"sheddingRateValue"), Plain(u"pulseRateValue"),
                          Plain(u"totalValue"), Plain(u"shed_at_urv")},
                         {Plain(u"upperRange_value"), Plain(u"lowerRange_value")});
}

// This relation reaches the sensor limits and span through the member form, as pvUnitsRefresh
// does, and not through deviceVariables[primary_variable_code].
ComPtr<IDDRefreshRelation> RefreshSpecifier_serviceTypeRefresh(ComPtr<IDDKernel> Kernel,
                                                               ComPtr<IDDComponentModel> ComponentModel,
                                                               IDDRefreshRelation*& Obj) {
    return RefreshRecipe(Kernel, ComponentModel, Obj,
                         {Plain(u"upperRange_value"), Plain(u"lowerRange_value"), Live(ServiceTypeUpper),
                          Live(ServiceTypeLower), Live(ServiceTypeSpan), Plain(u"pulseOutputFactor"),
                          Plain(u"lowFlowCutoff"), Plain(u"lpCornerFrequency"), Plain(u"filterTriggerLevel")},
                         {Plain(u"processFluid")});
}

}  // namespace ddk
