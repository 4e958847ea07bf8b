// The attribute procedures of the measured values and engineering-unit
// variables.
#pragma once

#include "server/catalogue.h"
#include "variables/recipe.h"

namespace ddk {

// Temperature unit lists that several variables offer alike.
inline constexpr EnumEntryDef TemperatureUnitEntries[] = {
    Borrowed(32, u"units_code"),  // degC
    Borrowed(33, u"units_code"),  // degF
    Borrowed(34, u"units_code"),  // degR
    Borrowed(35, u"units_code"),  // Kelvin
};
// Holds only codes 32 and 33, the first two of TemperatureUnitEntries. As inline constexpr arrays
// in a header, both have one shared definition across every including file, so a change here
// reaches every variable that lists them.
inline constexpr EnumEntryDef CelsiusFahrenheitEntries[] = {
    Borrowed(32, u"units_code"),
    Borrowed(33, u"units_code"),
};

// flow_units.cpp: the low-flow cutoff's flow unit and the frequency unit
ComPtr<IDDVariable> VarAttrs_flowUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// Every procedure here has the signature of the definitions in meter_body.cpp: kernel and
// component model by value, Obj as a reference to a pointer, and a ComPtr<IDDVariable> result. A
// definition with other parameter types would be a separate overload and leave the declared one
// undefined.
ComPtr<IDDVariable> VarAttrs_frequencyUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);

// unit_lists.cpp: the units of the device variables
ComPtr<IDDVariable> VarAttrs_volumeFlowUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// The six units procedures line up one to one, in the same order, with the first six value
// procedures of the next group. Keep the pairs in step when adding a kind.
ComPtr<IDDVariable> VarAttrs_massFlowUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_velocityFlowUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_processTempUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_CJTempUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_measProcDensityUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);

// live_values.cpp: the live measured values
ComPtr<IDDVariable> VarAttrs_volFlowValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// After the six that pair with a units procedure come three with no units procedure in this
// header: sheddingRateValue, signalStrength and shed_at_urv.
ComPtr<IDDVariable> VarAttrs_massFlowValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_velFlowValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_procTempValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_CJTempValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_measProcDensity(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_sheddingRateValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_signalStrength(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_shed_at_urv(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);

// electronics_temperature.cpp: the electronics temperature and its records
ComPtr<IDDVariable> VarAttrs_electronicTempValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// Two recorded extremes followed by two unit procedures, minMaxUnits and otherTempUnits.
ComPtr<IDDVariable> VarAttrs_maxRecordedTemp(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_minRecordedTemp(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_minMaxUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_otherTempUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);

// sensor_limits.cpp: sensor limits and minimum spans
ComPtr<IDDVariable> VarAttrs_flowVolLowerSensorLimit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// Lower and upper limits come for Vol, Vel, Mass and procTemp. Minimum spans come for Vol, Vel,
// Mass and Meas, so procTemp has limits but no minimum span declared.
ComPtr<IDDVariable> VarAttrs_flowVelLowerSensorLimit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_flowMassLowerSensorLimit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_flowVolUpperSensorLimit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_flowVelUpperSensorLimit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_flowMassUpperSensorLimit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_procTempLowerSensorLimit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_procTempUpperSensorLimit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_minimumSpanVol(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_minimumSpanVel(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_minimumSpanMass(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_minimumSpanMeas(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);

// special_units.cpp: the user-defined special flow units
ComPtr<IDDVariable> VarAttrs_specUnitsVar(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// The same five procedures repeat for the suffixes _VF, _MF and _CVF, fifteen in all, in the same
// order within each group; specUnitsVar before them carries no suffix.
ComPtr<IDDVariable> VarAttrs_specialBaseVolumeUnit_VF(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_specialFlowRateUnit_VF(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_specialUnitConvNumber_VF(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_specialVolumeUnit_VF(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_specialBaseTimeUnits_VF(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_specialBaseVolumeUnit_MF(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_specialFlowRateUnit_MF(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_specialUnitConvNumber_MF(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_specialVolumeUnit_MF(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_specialBaseTimeUnits_MF(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_specialBaseVolumeUnit_CVF(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_specialFlowRateUnit_CVF(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_specialUnitConvNumber_CVF(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_specialVolumeUnit_CVF(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// A further suffix group would need all five declarations here and matching definitions in
// special_units.cpp with the same signatures.
ComPtr<IDDVariable> VarAttrs_specialBaseTimeUnits_CVF(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);

}  // namespace ddk
