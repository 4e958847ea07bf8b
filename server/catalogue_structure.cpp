// The edit display, the relations, the arrays and the collections, each kind
// in description order. The relation registry interleaves the three relation
// tables (see registry.cpp); each table keeps its own order.
#include "server/catalogue.h"
#include "structure/arrays.h"
#include "structure/collections.h"
#include "structure/relations.h"

namespace ddk {

// A single row against the bound of 1 declared in catalogue.h, so the edit display dispatcher has
// only rerangeEditDisplay to match. A second edit display needs a row here and that bound raised
// to 2.
const EditDisplayEntry EditDisplayCatalogue[] = {
    {u"rerangeEditDisplay", EditDisplayAttrs_rerangeEditDisplay},
};

// The 23 unit relations are in description order, not sorted: scaling_units_relation leads,
// simulation_unit_relation closes, and massFlowRelation follows measProcDensRelation. A new row
// goes at its place in the description, not at its alphabetical position. The three relation
// tables are separate arrays, so the order in which this file defines them has no effect; only the
// order of rows within each table counts.
const UnitRelationEntry UnitRelationCatalogue[] = {
    {u"scaling_units_relation", UnitSpecifier_scaling_units_relation},
    {u"pvUnitRelation", UnitSpecifier_pvUnitRelation},
    {u"baseDensityRelation", UnitSpecifier_baseDensityRelation},
    {u"correctedVolumeFlowRelation", UnitSpecifier_correctedVolumeFlowRelation},
    {u"basePressUnitRelation", UnitSpecifier_basePressUnitRelation},
    {u"baseTempUnitRelation", UnitSpecifier_baseTempUnitRelation},
    {u"cjTempRelation", UnitSpecifier_cjTempRelation},
    {u"densityRelation", UnitSpecifier_densityRelation},
    {u"electronicTempRelation", UnitSpecifier_electronicTempRelation},
    {u"fixedProcDensRelation", UnitSpecifier_fixedProcDensRelation},
    {u"fixedProcTempRelation", UnitSpecifier_fixedProcTempRelation},
    {u"lengthRelation", UnitSpecifier_lengthRelation},
    {u"lfcUnitRelation", UnitSpecifier_lfcUnitRelation},
    {u"measProcDensRelation", UnitSpecifier_measProcDensRelation},
    {u"massFlowRelation", UnitSpecifier_massFlowRelation},
    {u"measProcTempRelation", UnitSpecifier_measProcTempRelation},
    {u"minMaxTempRelation", UnitSpecifier_minMaxTempRelation},
    {u"procPressUnitRelation", UnitSpecifier_procPressUnitRelation},
    {u"pulseUnitRelation", UnitSpecifier_pulseUnitRelation},
    {u"totalRelation", UnitSpecifier_totalRelation},
    {u"velocityFlowRelation", UnitSpecifier_velocityFlowRelation},
    {u"volumeFlowRelation", UnitSpecifier_volumeFlowRelation},
    {u"simulation_unit_relation", UnitSpecifier_simulation_unit_relation},
};

// One row against a declared bound of 1, so the write-as-one dispatcher has only scaling_wao to
// match.
const WriteAsOneRelationEntry WriteAsOneRelationCatalogue[] = {
    {u"scaling_wao", WriteAsOneSpecifier_scaling_wao},
};

// These 23 refresh relations have the same count as the unit table, but they form a separate list.
// A name's position here says nothing about the row at that position in UnitRelationCatalogue. The
// three pulseFactorRefresh rows are distinct items, one per suffix, and each has its own
// specifier.
const RefreshRelationEntry RefreshRelationCatalogue[] = {
    {u"alarmLevelRefresh", RefreshSpecifier_alarmLevelRefresh},
    {u"compKFactorRefresh", RefreshSpecifier_compKFactorRefresh},
    {u"densityRatioRefresh", RefreshSpecifier_densityRatioRefresh},
    {u"filterTriggerLevelRefresh", RefreshSpecifier_filterTriggerLevelRefresh},
    {u"densityRefresh", RefreshSpecifier_densityRefresh},
    {u"electTempUnitsRefresh", RefreshSpecifier_electTempUnitsRefresh},
    {u"lfcrefreshRelation", RefreshSpecifier_lfcrefreshRelation},
    {u"filterCodeRefresh", RefreshSpecifier_filterCodeRefresh},
    {u"flangeTypeRefresh", RefreshSpecifier_flangeTypeRefresh},
    {u"lowFlowCutRefresh", RefreshSpecifier_lowFlowCutRefresh},
    {u"lowPassRefresh", RefreshSpecifier_lowPassRefresh},
    {u"pulseOutputModeRefresh", RefreshSpecifier_pulseOutputModeRefresh},
    {u"pulseFactorRefresh_vel", RefreshSpecifier_pulseFactorRefresh_vel},
    {u"pulseFactorRefresh_vol", RefreshSpecifier_pulseFactorRefresh_vol},
    {u"pulseFactorRefresh_mass", RefreshSpecifier_pulseFactorRefresh_mass},
    {u"pvUnitsRefresh", RefreshSpecifier_pvUnitsRefresh},
    {u"kFactorRefresh", RefreshSpecifier_kFactorRefresh},
    {u"pipeIdRefresh", RefreshSpecifier_pipeIdRefresh},
    {u"procPressRefresh", RefreshSpecifier_procPressRefresh},
    {u"primaryVariableCodeRefresh", RefreshSpecifier_primaryVariableCodeRefresh},
    {u"pvVarCodeRefresh", RefreshSpecifier_pvVarCodeRefresh},
    {u"rangeRefresh", RefreshSpecifier_rangeRefresh},
    {u"serviceTypeRefresh", RefreshSpecifier_serviceTypeRefresh},
};

// Five arrays, matching the declared bound of 5. As in every table in this file, each name is
// paired with the procedure of the same name under its kind's prefix, here ArrayAttrs_.
const ArrayEntry ArrayCatalogue[] = {
    {u"dynamic_variables", ArrayAttrs_dynamic_variables},
    {u"deviceVariables", ArrayAttrs_deviceVariables},
    {u"burstVariables", ArrayAttrs_burstVariables},
    {u"primary_variables", ArrayAttrs_primary_variables},
    {u"loop_warning_variables", ArrayAttrs_loop_warning_variables},
};

// The 19 collections are in description order. Adding one takes three steps: a CollectionAttrs_
// declaration in the structure header included above, a row here at its place in the description,
// and the bound in catalogue.h raised to match, since that bound fixes this table's size.
const CollectionEntry CollectionCatalogue[] = {
    {u"analog_io", CollectionAttrs_analog_io},
    {u"scaling", CollectionAttrs_scaling},
    {u"primary_variable", CollectionAttrs_primary_variable},
    {u"secondary_variable", CollectionAttrs_secondary_variable},
    {u"tertiary_variable", CollectionAttrs_tertiary_variable},
    {u"quaternary_variable", CollectionAttrs_quaternary_variable},
    {u"volFlowRate", CollectionAttrs_volFlowRate},
    {u"sheddingRate", CollectionAttrs_sheddingRate},
    {u"pulseRate", CollectionAttrs_pulseRate},
    {u"total", CollectionAttrs_total},
    {u"velFlowRate", CollectionAttrs_velFlowRate},
    {u"massFlowRate", CollectionAttrs_massFlowRate},
    {u"measProcessTemp", CollectionAttrs_measProcessTemp},
    {u"measProcessDens", CollectionAttrs_measProcessDens},
    {u"coldJunctionTemp", CollectionAttrs_coldJunctionTemp},
    {u"electronics_temperature", CollectionAttrs_electronics_temperature},
    {u"signal_str", CollectionAttrs_signal_str},
    {u"correctedVolumeFlow", CollectionAttrs_correctedVolumeFlow},
    {u"scratchData", CollectionAttrs_scratchData},
};

}  // namespace ddk
