// The unit relations: each names the variable whose value selects the unit of
// its dependents. The two range-value relations find their unit variable at
// every call, so that it follows the device variable mapped to the primary
// variable.
#include "structure/relation_recipe.h"
#include "structure/relations.h"

namespace ddk {

namespace {

// Built with ElementPath from deviceVariables, primary_variable_code and DIGITAL_UNITS. The two
// texts are reported when evaluation finds nothing or finds a non-variable. In either case the
// relation keeps the unit variable it already held.
constexpr PathSite ScalingUnits{
    ElementPath(u"deviceVariables", u"primary_variable_code", u"DIGITAL_UNITS"),
    u"5F2B0301main.ddl: 432, 52: reference evaluates to Nothing",
    u"5F2B0301main.ddl: 432, 52: reference must evaluate to variables"};

// A member path through primary_variable's DEVICE_VARIABLE, ending at DIGITAL_UNITS. It starts
// with the same prefix as the re-range display sites.
constexpr PathSite PvUnits{
    MemberPath(u"primary_variable", u"DEVICE_VARIABLE", u"DIGITAL_UNITS"),
    u"5F2B0301relations.dd:  27, 38: reference evaluates to Nothing",
    u"5F2B0301relations.dd:  27, 38: reference must evaluate to variables"};

}  // namespace

ComPtr<IDDUnitRelation> UnitSpecifier_scaling_units_relation(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel,
                                                             IDDUnitRelation*& Obj) {
    // Both dependents are plain names, so even when ScalingUnits fails to evaluate, the dependent
    // list is still replaced with these two range values.
    return UnitRelationRecipe(Kernel, ComponentModel, Obj, Live(ScalingUnits),
                              {u"upperRange_value", u"lowerRange_value"});
}

ComPtr<IDDUnitRelation> UnitSpecifier_pvUnitRelation(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDUnitRelation*& Obj) {
    // Shares the two range-value dependents with the scaling units relation, but adds
    // simulation_flow_min_local and finds its unit variable through PvUnits instead.
    return UnitRelationRecipe(Kernel, ComponentModel, Obj, Live(PvUnits),
                              {u"upperRange_value", u"lowerRange_value", u"simulation_flow_min_local"});
}

ComPtr<IDDUnitRelation> UnitSpecifier_baseDensityRelation(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel,
                                                          IDDUnitRelation*& Obj) {
    // This call and each one after it pass a plain unit variable, so no path is evaluated and
    // Kernel and ComponentModel reach the recipe without being used.
    return UnitRelationRecipe(Kernel, ComponentModel, Obj, Plain(u"baseDensityUnits"), {u"baseDensityValue"});
}

ComPtr<IDDUnitRelation> UnitSpecifier_correctedVolumeFlowRelation(ComPtr<IDDKernel> Kernel,
                                                                  ComPtr<IDDComponentModel> ComponentModel,
                                                                  IDDUnitRelation*& Obj) {
    // The four dependents are added in this order: upper limit, lower limit, minimum span, value.
    // The recipe keeps that order in the list.
    return UnitRelationRecipe(Kernel, ComponentModel, Obj, Plain(u"correctedVolumeUnit"),
                              {u"correctedVolumeFlowUpperSensorLimit", u"correctedVolumeFlowLowerSensorLimit",
                               u"correctedVolumeFlowminimumSpan", u"correctedVolumeFlow_value"});
}

ComPtr<IDDUnitRelation> UnitSpecifier_basePressUnitRelation(ComPtr<IDDKernel> Kernel,
                                                            ComPtr<IDDComponentModel> ComponentModel,
                                                            IDDUnitRelation*& Obj) {
    // One unit variable and one dependent. The recipe still puts a new list before adding
    // basePress, so the list never holds more than this one entry.
    return UnitRelationRecipe(Kernel, ComponentModel, Obj, Plain(u"basePressUnits"), {u"basePress"});
}

ComPtr<IDDUnitRelation> UnitSpecifier_baseTempUnitRelation(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel,
                                                           IDDUnitRelation*& Obj) {
    // Same shape as the base pressure relation: the unit variable baseTempUnits and the single
    // dependent baseTemp.
    return UnitRelationRecipe(Kernel, ComponentModel, Obj, Plain(u"baseTempUnits"), {u"baseTemp"});
}

ComPtr<IDDUnitRelation> UnitSpecifier_cjTempRelation(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDUnitRelation*& Obj) {
    // CJTempUnits keeps its capital letters as given, since the name is passed unchanged into a
    // new variable reference.
    return UnitRelationRecipe(Kernel, ComponentModel, Obj, Plain(u"CJTempUnits"), {u"CJTempValue"});
}

ComPtr<IDDUnitRelation> UnitSpecifier_densityRelation(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel,
                                                      IDDUnitRelation*& Obj) {
    // fixedProcDensityUnits also drives fixedProcessDensity below. Each specifier builds its own
    // relation, so the two share a unit variable, not a relation.
    return UnitRelationRecipe(Kernel, ComponentModel, Obj, Plain(u"fixedProcDensityUnits"), {u"requiredDensity"});
}

ComPtr<IDDUnitRelation> UnitSpecifier_electronicTempRelation(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel,
                                                             IDDUnitRelation*& Obj) {
    // The unit variable otherTempUnits has electronicTempValue as its only dependent here.
    return UnitRelationRecipe(Kernel, ComponentModel, Obj, Plain(u"otherTempUnits"), {u"electronicTempValue"});
}

ComPtr<IDDUnitRelation> UnitSpecifier_fixedProcDensRelation(ComPtr<IDDKernel> Kernel,
                                                            ComPtr<IDDComponentModel> ComponentModel,
                                                            IDDUnitRelation*& Obj) {
    // Second relation on fixedProcDensityUnits. Its own dependent list is replaced on each call
    // without touching the density relation's list.
    return UnitRelationRecipe(Kernel, ComponentModel, Obj, Plain(u"fixedProcDensityUnits"), {u"fixedProcessDensity"});
}

ComPtr<IDDUnitRelation> UnitSpecifier_fixedProcTempRelation(ComPtr<IDDKernel> Kernel,
                                                            ComPtr<IDDComponentModel> ComponentModel,
                                                            IDDUnitRelation*& Obj) {
    // The unit variable fixedProcTempUnits and the single dependent fixedProcTemp.
    return UnitRelationRecipe(Kernel, ComponentModel, Obj, Plain(u"fixedProcTempUnits"), {u"fixedProcTemp"});
}

ComPtr<IDDUnitRelation> UnitSpecifier_lengthRelation(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDUnitRelation*& Obj) {
    // lineSize and pipeId both take their unit from pipeIdUnits, and are added in that order.
    return UnitRelationRecipe(Kernel, ComponentModel, Obj, Plain(u"pipeIdUnits"), {u"lineSize", u"pipeId"});
}

ComPtr<IDDUnitRelation> UnitSpecifier_lfcUnitRelation(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel,
                                                      IDDUnitRelation*& Obj) {
    // Both low-flow cutoff variables share flowUnits, with minimumLFC added first.
    return UnitRelationRecipe(Kernel, ComponentModel, Obj, Plain(u"flowUnits"), {u"minimumLFC", u"lowFlowCutoff"});
}

ComPtr<IDDUnitRelation> UnitSpecifier_measProcDensRelation(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel,
                                                           IDDUnitRelation*& Obj) {
    // The unit variable measProcDensityUnits and the single dependent measProcDensity.
    return UnitRelationRecipe(Kernel, ComponentModel, Obj, Plain(u"measProcDensityUnits"), {u"measProcDensity"});
}

ComPtr<IDDUnitRelation> UnitSpecifier_massFlowRelation(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel,
                                                       IDDUnitRelation*& Obj) {
    // Mass flow lists its value last, while the velocity and volume relations below list it first.
    // The recipe keeps whichever order it is given.
    return UnitRelationRecipe(
        Kernel, ComponentModel, Obj, Plain(u"massFlowUnits"),
        {u"flowMassUpperSensorLimit", u"flowMassLowerSensorLimit", u"minimumSpanMass", u"massFlowValue"});
}

ComPtr<IDDUnitRelation> UnitSpecifier_measProcTempRelation(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel,
                                                           IDDUnitRelation*& Obj) {
    // Same limits-first, value-last order as the mass flow relation, with minimumSpanMeas as the
    // span.
    return UnitRelationRecipe(
        Kernel, ComponentModel, Obj, Plain(u"processTempUnits"),
        {u"procTempUpperSensorLimit", u"procTempLowerSensorLimit", u"minimumSpanMeas", u"procTempValue"});
}

ComPtr<IDDUnitRelation> UnitSpecifier_minMaxTempRelation(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel,
                                                         IDDUnitRelation*& Obj) {
    // The recorded minimum and maximum temperatures both follow minMaxUnits.
    return UnitRelationRecipe(Kernel, ComponentModel, Obj, Plain(u"minMaxUnits"),
                              {u"minRecordedTemp", u"maxRecordedTemp"});
}

ComPtr<IDDUnitRelation> UnitSpecifier_procPressUnitRelation(ComPtr<IDDKernel> Kernel,
                                                            ComPtr<IDDComponentModel> ComponentModel,
                                                            IDDUnitRelation*& Obj) {
    // The unit variable processPressUnits and the single dependent processPress.
    return UnitRelationRecipe(Kernel, ComponentModel, Obj, Plain(u"processPressUnits"), {u"processPress"});
}

ComPtr<IDDUnitRelation> UnitSpecifier_pulseUnitRelation(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel,
                                                        IDDUnitRelation*& Obj) {
    // pulseOutputFactor and pulseOutputFactor_local both follow pulseOutputFactorUnits.
    return UnitRelationRecipe(Kernel, ComponentModel, Obj, Plain(u"pulseOutputFactorUnits"),
                              {u"pulseOutputFactor", u"pulseOutputFactor_local"});
}

ComPtr<IDDUnitRelation> UnitSpecifier_totalRelation(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                    IDDUnitRelation*& Obj) {
    // The unit variable totalizerUnits and the single dependent totalValue.
    return UnitRelationRecipe(Kernel, ComponentModel, Obj, Plain(u"totalizerUnits"), {u"totalValue"});
}

ComPtr<IDDUnitRelation> UnitSpecifier_velocityFlowRelation(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel,
                                                           IDDUnitRelation*& Obj) {
    // Value first, then upper limit, minimum span and lower limit. This differs from the
    // limits-first order of the mass and temperature relations.
    return UnitRelationRecipe(
        Kernel, ComponentModel, Obj, Plain(u"velocityFlowUnits"),
        {u"velFlowValue", u"flowVelUpperSensorLimit", u"minimumSpanVel", u"flowVelLowerSensorLimit"});
}

ComPtr<IDDUnitRelation> UnitSpecifier_volumeFlowRelation(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel,
                                                         IDDUnitRelation*& Obj) {
    // Same order as the velocity relation: value, upper limit, minimumSpanVol, lower limit.
    return UnitRelationRecipe(
        Kernel, ComponentModel, Obj, Plain(u"volumeFlowUnits"),
        {u"volFlowValue", u"flowVolUpperSensorLimit", u"minimumSpanVol", u"flowVolLowerSensorLimit"});
}

ComPtr<IDDUnitRelation> UnitSpecifier_simulation_unit_relation(ComPtr<IDDKernel> Kernel,
                                                               ComPtr<IDDComponentModel> ComponentModel,
                                                               IDDUnitRelation*& Obj) {
    // The two simulation bounds follow simulation_units, while simulation_flow_min_local is a
    // dependent of pvUnitRelation instead.
    return UnitRelationRecipe(Kernel, ComponentModel, Obj, Plain(u"simulation_units"),
                              {u"simulation_flow_min", u"simulation_flow_max"});
}

}  // namespace ddk
