// The attribute procedures of the relations and the edit display.
#pragma once

#include "server/catalogue.h"

namespace ddk {

// unit_relations.cpp
ComPtr<IDDUnitRelation> UnitSpecifier_scaling_units_relation(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel,
                                                             IDDUnitRelation*& Obj);
// Finds its unit variable at each call through the path primary_variable, DEVICE_VARIABLE,
// DIGITAL_UNITS. It names three plain dependents: both range values and simulation_flow_min_local.
ComPtr<IDDUnitRelation> UnitSpecifier_pvUnitRelation(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDUnitRelation*& Obj);
// Passes baseDensityUnits as a plain unit variable with the single dependent baseDensityValue.
// Kernel and ComponentModel are handed on, but no path is evaluated.
ComPtr<IDDUnitRelation> UnitSpecifier_baseDensityRelation(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel,
                                                          IDDUnitRelation*& Obj);
// Plain unit variable correctedVolumeUnit governing four dependents: the corrected volume flow's
// two sensor limits, its minimum span and its value.
ComPtr<IDDUnitRelation> UnitSpecifier_correctedVolumeFlowRelation(ComPtr<IDDKernel> Kernel,
                                                                  ComPtr<IDDComponentModel> ComponentModel,
                                                                  IDDUnitRelation*& Obj);
// Plain unit variable basePressUnits with one dependent, basePress, so its dependent list is
// replaced by a one-entry list on every call.
ComPtr<IDDUnitRelation> UnitSpecifier_basePressUnitRelation(ComPtr<IDDKernel> Kernel,
                                                            ComPtr<IDDComponentModel> ComponentModel,
                                                            IDDUnitRelation*& Obj);
// Plain unit variable baseTempUnits with one dependent, baseTemp.
ComPtr<IDDUnitRelation> UnitSpecifier_baseTempUnitRelation(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel,
                                                           IDDUnitRelation*& Obj);
// Plain unit variable CJTempUnits with one dependent, CJTempValue.
ComPtr<IDDUnitRelation> UnitSpecifier_cjTempRelation(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDUnitRelation*& Obj);
// Uses fixedProcDensityUnits as its unit variable, the same one as
// UnitSpecifier_fixedProcDensRelation, but its dependent is requiredDensity.
ComPtr<IDDUnitRelation> UnitSpecifier_densityRelation(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDUnitRelation*& Obj);
// Plain unit variable otherTempUnits with one dependent, electronicTempValue.
ComPtr<IDDUnitRelation> UnitSpecifier_electronicTempRelation(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel,
                                                             IDDUnitRelation*& Obj);
// Shares fixedProcDensityUnits with UnitSpecifier_densityRelation. Its dependent is
// fixedProcessDensity, and it builds its own relation.
ComPtr<IDDUnitRelation> UnitSpecifier_fixedProcDensRelation(ComPtr<IDDKernel> Kernel,
                                                            ComPtr<IDDComponentModel> ComponentModel,
                                                            IDDUnitRelation*& Obj);
// Plain unit variable fixedProcTempUnits with one dependent, fixedProcTemp.
ComPtr<IDDUnitRelation> UnitSpecifier_fixedProcTempRelation(ComPtr<IDDKernel> Kernel,
                                                            ComPtr<IDDComponentModel> ComponentModel,
                                                            IDDUnitRelation*& Obj);
// Plain unit variable pipeIdUnits covering two dependents, lineSize and then pipeId.
ComPtr<IDDUnitRelation> UnitSpecifier_lengthRelation(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDUnitRelation*& Obj);
// Plain unit variable flowUnits covering minimumLFC and then lowFlowCutoff.
ComPtr<IDDUnitRelation> UnitSpecifier_lfcUnitRelation(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDUnitRelation*& Obj);
// Plain unit variable measProcDensityUnits with one dependent, measProcDensity.
ComPtr<IDDUnitRelation> UnitSpecifier_measProcDensRelation(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel,
                                                           IDDUnitRelation*& Obj);
// Plain unit variable massFlowUnits covering the mass flow's two sensor limits, then
// minimumSpanMass, then massFlowValue.
ComPtr<IDDUnitRelation> UnitSpecifier_massFlowRelation(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDUnitRelation*& Obj);
// Plain unit variable processTempUnits covering the process temperature's two sensor limits, then
// minimumSpanMeas, then procTempValue.
ComPtr<IDDUnitRelation> UnitSpecifier_measProcTempRelation(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel,
                                                           IDDUnitRelation*& Obj);
// Plain unit variable minMaxUnits covering minRecordedTemp and maxRecordedTemp.
ComPtr<IDDUnitRelation> UnitSpecifier_minMaxTempRelation(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel,
                                                         IDDUnitRelation*& Obj);
// Plain unit variable processPressUnits with one dependent, processPress.
ComPtr<IDDUnitRelation> UnitSpecifier_procPressUnitRelation(ComPtr<IDDKernel> Kernel,
                                                            ComPtr<IDDComponentModel> ComponentModel,
                                                            IDDUnitRelation*& Obj);
// Plain unit variable pulseOutputFactorUnits covering pulseOutputFactor and
// pulseOutputFactor_local.
ComPtr<IDDUnitRelation> UnitSpecifier_pulseUnitRelation(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel,
                                                        IDDUnitRelation*& Obj);
// Plain unit variable totalizerUnits with one dependent, totalValue.
ComPtr<IDDUnitRelation> UnitSpecifier_totalRelation(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                    IDDUnitRelation*& Obj);
// Plain unit variable velocityFlowUnits covering velFlowValue first, then the upper sensor limit,
// minimumSpanVel and the lower sensor limit.
ComPtr<IDDUnitRelation> UnitSpecifier_velocityFlowRelation(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel,
                                                           IDDUnitRelation*& Obj);
// Plain unit variable volumeFlowUnits covering volFlowValue first, then the upper sensor limit,
// minimumSpanVol and the lower sensor limit.
ComPtr<IDDUnitRelation> UnitSpecifier_volumeFlowRelation(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel,
                                                         IDDUnitRelation*& Obj);
// Plain unit variable simulation_units covering simulation_flow_min and simulation_flow_max.
ComPtr<IDDUnitRelation> UnitSpecifier_simulation_unit_relation(ComPtr<IDDKernel> Kernel,
                                                               ComPtr<IDDComponentModel> ComponentModel,
                                                               IDDUnitRelation*& Obj);

// refresh_relations.cpp
ComPtr<IDDRefreshRelation> RefreshSpecifier_alarmLevelRefresh(ComPtr<IDDKernel> Kernel,
                                                              ComPtr<IDDComponentModel> ComponentModel,
                                                              IDDRefreshRelation*& Obj);
ComPtr<IDDRefreshRelation> RefreshSpecifier_compKFactorRefresh(ComPtr<IDDKernel> Kernel,
                                                               ComPtr<IDDComponentModel> ComponentModel,
                                                               IDDRefreshRelation*& Obj);
ComPtr<IDDRefreshRelation> RefreshSpecifier_densityRatioRefresh(ComPtr<IDDKernel> Kernel,
                                                                ComPtr<IDDComponentModel> ComponentModel,
                                                                IDDRefreshRelation*& Obj);
ComPtr<IDDRefreshRelation> RefreshSpecifier_filterTriggerLevelRefresh(ComPtr<IDDKernel> Kernel,
                                                                      ComPtr<IDDComponentModel> ComponentModel,
                                                                      IDDRefreshRelation*& Obj);
ComPtr<IDDRefreshRelation> RefreshSpecifier_densityRefresh(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel,
                                                           IDDRefreshRelation*& Obj);
ComPtr<IDDRefreshRelation> RefreshSpecifier_electTempUnitsRefresh(ComPtr<IDDKernel> Kernel,
                                                                  ComPtr<IDDComponentModel> ComponentModel,
                                                                  IDDRefreshRelation*& Obj);
ComPtr<IDDRefreshRelation> RefreshSpecifier_lfcrefreshRelation(ComPtr<IDDKernel> Kernel,
                                                               ComPtr<IDDComponentModel> ComponentModel,
                                                               IDDRefreshRelation*& Obj);
ComPtr<IDDRefreshRelation> RefreshSpecifier_filterCodeRefresh(ComPtr<IDDKernel> Kernel,
                                                              ComPtr<IDDComponentModel> ComponentModel,
                                                              IDDRefreshRelation*& Obj);
ComPtr<IDDRefreshRelation> RefreshSpecifier_flangeTypeRefresh(ComPtr<IDDKernel> Kernel,
                                                              ComPtr<IDDComponentModel> ComponentModel,
                                                              IDDRefreshRelation*& Obj);
ComPtr<IDDRefreshRelation> RefreshSpecifier_lowFlowCutRefresh(ComPtr<IDDKernel> Kernel,
                                                              ComPtr<IDDComponentModel> ComponentModel,
                                                              IDDRefreshRelation*& Obj);
ComPtr<IDDRefreshRelation> RefreshSpecifier_lowPassRefresh(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel,
                                                           IDDRefreshRelation*& Obj);
ComPtr<IDDRefreshRelation> RefreshSpecifier_pulseOutputModeRefresh(ComPtr<IDDKernel> Kernel,
                                                                   ComPtr<IDDComponentModel> ComponentModel,
                                                                   IDDRefreshRelation*& Obj);
ComPtr<IDDRefreshRelation> RefreshSpecifier_pulseFactorRefresh_vel(ComPtr<IDDKernel> Kernel,
                                                                   ComPtr<IDDComponentModel> ComponentModel,
                                                                   IDDRefreshRelation*& Obj);
ComPtr<IDDRefreshRelation> RefreshSpecifier_pulseFactorRefresh_vol(ComPtr<IDDKernel> Kernel,
                                                                   ComPtr<IDDComponentModel> ComponentModel,
                                                                   IDDRefreshRelation*& Obj);
ComPtr<IDDRefreshRelation> RefreshSpecifier_pulseFactorRefresh_mass(ComPtr<IDDKernel> Kernel,
                                                                    ComPtr<IDDComponentModel> ComponentModel,
                                                                    IDDRefreshRelation*& Obj);

// range_refresh.cpp: the primary variable's and the range values' refresh relations
ComPtr<IDDRefreshRelation> RefreshSpecifier_pvUnitsRefresh(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel,
                                                           IDDRefreshRelation*& Obj);
ComPtr<IDDRefreshRelation> RefreshSpecifier_kFactorRefresh(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel,
                                                           IDDRefreshRelation*& Obj);
ComPtr<IDDRefreshRelation> RefreshSpecifier_pipeIdRefresh(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel,
                                                          IDDRefreshRelation*& Obj);
ComPtr<IDDRefreshRelation> RefreshSpecifier_procPressRefresh(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel,
                                                             IDDRefreshRelation*& Obj);
ComPtr<IDDRefreshRelation> RefreshSpecifier_primaryVariableCodeRefresh(ComPtr<IDDKernel> Kernel,
                                                                       ComPtr<IDDComponentModel> ComponentModel,
                                                                       IDDRefreshRelation*& Obj);
ComPtr<IDDRefreshRelation> RefreshSpecifier_pvVarCodeRefresh(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel,
                                                             IDDRefreshRelation*& Obj);
ComPtr<IDDRefreshRelation> RefreshSpecifier_rangeRefresh(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel,
                                                         IDDRefreshRelation*& Obj);
ComPtr<IDDRefreshRelation> RefreshSpecifier_serviceTypeRefresh(ComPtr<IDDKernel> Kernel,
                                                               ComPtr<IDDComponentModel> ComponentModel,
                                                               IDDRefreshRelation*& Obj);

// rerange.cpp: the range values written as one, and the re-range edit display
ComPtr<IDDWriteAsOneRelation> WriteAsOneSpecifier_scaling_wao(ComPtr<IDDKernel> Kernel,
                                                              ComPtr<IDDComponentModel> ComponentModel,
                                                              IDDWriteAsOneRelation*& Obj);
// Sets the label first. It then fills a fresh display-item list with the minimum span and both
// sensor limits found through the primary variable's device variable, keeping each item even when
// its path fails. Last, it fills a fresh edit-item list holding only a reference to scaling_wao.
ComPtr<IDDEditDisplay> EditDisplayAttrs_rerangeEditDisplay(ComPtr<IDDKernel> Kernel,
                                                           ComPtr<IDDComponentModel> ComponentModel,
                                                           IDDEditDisplay*& Obj);

}  // namespace ddk
