// The attribute procedures of the flow-meter configuration variables.
#pragma once

#include "server/catalogue.h"
#include "variables/recipe.h"

namespace ddk {

// custom_liquid.cpp: the custom-liquid temperature and density table
ComPtr<IDDVariable> VarAttrs_temp_point_1(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// Every declaration here has one shape: the kernel and component model by value, and Obj by
// reference. The definitions shown hand all three to VarAttrs and return v.Result(). Each
// definition must match its declaration exactly, because these are ordinary functions declared
// here and defined in the named .cpp files.
ComPtr<IDDVariable> VarAttrs_temp_point_2(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_temp_point_3(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_temp_point_4(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_temp_point_5(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// The five density points are declared here after the five temperature points, and both sets are
// defined in the same file.
ComPtr<IDDVariable> VarAttrs_density_point_1(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_density_point_2(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_density_point_3(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_density_point_4(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_density_point_5(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_tcomp_number(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_tcomp_liquid_temperature_units(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_tcomp_liquid_measProcDensityUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_mv_liquid(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);

// base_conditions.cpp: base conditions and density ratio
ComPtr<IDDVariable> VarAttrs_baseCompr(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_basePress(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_basePressUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_baseTemp(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_baseTempUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_densityRatio(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_baseDensityUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_baseDensityValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);

// fixed_process.cpp: fixed process conditions
ComPtr<IDDVariable> VarAttrs_fixedProcDensityUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// fixed_process.cpp defines these four. The density and temperature values are plain floats. Their
// units are separate enumerated variables with different classes: Computation for the density
// units and Device for the temperature units.
ComPtr<IDDVariable> VarAttrs_fixedProcessDensity(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_fixedProcTemp(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_fixedProcTempUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);

// digital_filter.cpp: digital filter control and filter-adjust densities
ComPtr<IDDVariable> VarAttrs_digitalFilterControlCode(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// digital_filter.cpp builds both density variables from spans of one shared table, so their codes
// do not start at 1. The English codes run from 20 to 32 and the SI codes from 40 to 52.
ComPtr<IDDVariable> VarAttrs_filtAdjDensEngl(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_filtAdjDensSI(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// The trigger level is an unsigned value with no list, unlike the three variables declared before
// it.
ComPtr<IDDVariable> VarAttrs_filterTriggerLevel(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);

// installation.cpp: flange, line size, meter factor and compensated K-factor
ComPtr<IDDVariable> VarAttrs_compensatedKfactor(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_flangeType(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_installationEffect(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_lineSize(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_lineSizeUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);

// signal_processing.cpp: flow signal-processing settings
ComPtr<IDDVariable> VarAttrs_flowDampingValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_lfcResponse(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// The low flow cutoff list in filter_frequencies.h starts at code 4 and the low-pass corner list
// at code 2. Both fall in frequency as the code rises, so a higher code in either list stands for
// a lower frequency.
ComPtr<IDDVariable> VarAttrs_lowFlowCutoff(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_lowFlowCutSetting(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_lpCornerFrequency(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_lpCornerSetting(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);

// transmitter_mode.cpp: transmitter mode, process fluid and sensor failure mode
ComPtr<IDDVariable> VarAttrs_transmitter_mode(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_transmitter_mode_local(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_transmitter_mode_local1(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_processFluid(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_processFluid_local(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_tcplFailureResponse(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);

// meter_body.cpp: meter body, reference K-factor and mating pipe
ComPtr<IDDVariable> VarAttrs_meterBodyNumber(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_pipeId(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_pipeIdUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_referenceKfactor(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_velocityMeasBase(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_weld_or_cast(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_wettedMaterial(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_pvSensorSerialNumber(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);

// process_conditions.cpp: process conditions and density test calculation
ComPtr<IDDVariable> VarAttrs_minimumLFC(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_processCompr(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_processPress(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_processPressUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_procTempDampingValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_requiredDensity(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_testCalcDensity(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_testCalcTempUnit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_testCalcTempValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_testCalcTempValue_local(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);

// Unit lists that several of these variables offer, each entry's text
// borrowed from units_code at every call.
namespace flow_units {
// Because the array is inline constexpr, every file that includes this header shares one array.
// The five pressure codes are not contiguous: 6, 7, 10, 12 and 237, so the highest is 237.
inline constexpr EnumEntryDef Pressure[] = {
    Borrowed(6, u"units_code"), Borrowed(7, u"units_code"), Borrowed(10, u"units_code"),
    Borrowed(12, u"units_code"), Borrowed(237, u"units_code"),
};
// These are four contiguous codes, 32 to 35; fixedProcTempUnits offers this list with 35 as its
// highest code.
inline constexpr EnumEntryDef Temperature[] = {
    Borrowed(32, u"units_code"), Borrowed(33, u"units_code"), Borrowed(34, u"units_code"), Borrowed(35, u"units_code"),
};
// Codes 93, 95 and 96 are skipped, so not every value from 91 to 98 is in this list;
// fixedProcDensityUnits passes 98 as its highest code.
inline constexpr EnumEntryDef Density[] = {
    Borrowed(91, u"units_code"), Borrowed(92, u"units_code"), Borrowed(94, u"units_code"),
    Borrowed(97, u"units_code"), Borrowed(98, u"units_code"),
};
// This list has two codes, 47 and 49, with 48 left out.
inline constexpr EnumEntryDef Length[] = {Borrowed(47, u"units_code"), Borrowed(49, u"units_code")};
}  // namespace flow_units

}  // namespace ddk
