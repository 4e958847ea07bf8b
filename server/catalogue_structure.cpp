// The edit display, the relations, the arrays and the collections, each kind
// in description order. The relation registry interleaves the three relation
// tables (see registry.cpp); each table keeps its own order.
#include "server/catalogue.h"
#include "structure/arrays.h"

namespace ddk {

const EditDisplayEntry EditDisplayCatalogue[] = {
    {u"rerangeEditDisplay", nullptr},
};

const UnitRelationEntry UnitRelationCatalogue[] = {
    {u"scaling_units_relation", nullptr},   {u"pvUnitRelation", nullptr},
    {u"baseDensityRelation", nullptr},      {u"correctedVolumeFlowRelation", nullptr},
    {u"basePressUnitRelation", nullptr},    {u"baseTempUnitRelation", nullptr},
    {u"cjTempRelation", nullptr},           {u"densityRelation", nullptr},
    {u"electronicTempRelation", nullptr},   {u"fixedProcDensRelation", nullptr},
    {u"fixedProcTempRelation", nullptr},    {u"lengthRelation", nullptr},
    {u"lfcUnitRelation", nullptr},          {u"measProcDensRelation", nullptr},
    {u"massFlowRelation", nullptr},         {u"measProcTempRelation", nullptr},
    {u"minMaxTempRelation", nullptr},       {u"procPressUnitRelation", nullptr},
    {u"pulseUnitRelation", nullptr},        {u"totalRelation", nullptr},
    {u"velocityFlowRelation", nullptr},     {u"volumeFlowRelation", nullptr},
    {u"simulation_unit_relation", nullptr},
};

const WriteAsOneRelationEntry WriteAsOneRelationCatalogue[] = {
    {u"scaling_wao", nullptr},
};

const RefreshRelationEntry RefreshRelationCatalogue[] = {
    {u"alarmLevelRefresh", nullptr},       {u"compKFactorRefresh", nullptr},
    {u"densityRatioRefresh", nullptr},     {u"filterTriggerLevelRefresh", nullptr},
    {u"densityRefresh", nullptr},          {u"electTempUnitsRefresh", nullptr},
    {u"lfcrefreshRelation", nullptr},      {u"filterCodeRefresh", nullptr},
    {u"flangeTypeRefresh", nullptr},       {u"lowFlowCutRefresh", nullptr},
    {u"lowPassRefresh", nullptr},          {u"pulseOutputModeRefresh", nullptr},
    {u"pulseFactorRefresh_vel", nullptr},  {u"pulseFactorRefresh_vol", nullptr},
    {u"pulseFactorRefresh_mass", nullptr}, {u"pvUnitsRefresh", nullptr},
    {u"kFactorRefresh", nullptr},          {u"pipeIdRefresh", nullptr},
    {u"procPressRefresh", nullptr},        {u"primaryVariableCodeRefresh", nullptr},
    {u"pvVarCodeRefresh", nullptr},        {u"rangeRefresh", nullptr},
    {u"serviceTypeRefresh", nullptr},
};

const ArrayEntry ArrayCatalogue[] = {
    {u"dynamic_variables", nullptr},
    {u"deviceVariables", ArrayAttrs_deviceVariables},
    {u"burstVariables", ArrayAttrs_burstVariables},
    {u"primary_variables", ArrayAttrs_primary_variables},
    {u"loop_warning_variables", nullptr},
};

const CollectionEntry CollectionCatalogue[] = {
    {u"analog_io", nullptr},         {u"scaling", nullptr},
    {u"primary_variable", nullptr},  {u"secondary_variable", nullptr},
    {u"tertiary_variable", nullptr}, {u"quaternary_variable", nullptr},
    {u"volFlowRate", nullptr},       {u"sheddingRate", nullptr},
    {u"pulseRate", nullptr},         {u"total", nullptr},
    {u"velFlowRate", nullptr},       {u"massFlowRate", nullptr},
    {u"measProcessTemp", nullptr},   {u"measProcessDens", nullptr},
    {u"coldJunctionTemp", nullptr},  {u"electronics_temperature", nullptr},
    {u"signal_str", nullptr},        {u"correctedVolumeFlow", nullptr},
    {u"scratchData", nullptr},
};

}  // namespace ddk
