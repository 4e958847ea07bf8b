// The attribute procedures of the output, totalizer and simulation variables
// and of the diagnostic and status variables.
#pragma once

#include "server/catalogue.h"

namespace ddk {

// analog_alarm.cpp: alarm and saturation levels, trim recall
ComPtr<IDDVariable> VarAttrs_alarmLevelSelect(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// These are declarations only, grouped under the .cpp that defines them. A definition must repeat
// this exact signature, or it becomes a separate overload and the one declared here stays
// undefined at link time.
ComPtr<IDDVariable> VarAttrs_hiAlarmCurrent(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_hiSaturationCurrent(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_lowAlarmCurrent(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_lowSaturationCurrent(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_recallType(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);

// pulse_output.cpp: pulse output settings and the factor's unit list
ComPtr<IDDVariable> VarAttrs_outputTestFrequency(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// pulseOutputFactor and pulseOutputMode each come as a device procedure and a _local twin: two
// distinct functions, each needing its own definition.
ComPtr<IDDVariable> VarAttrs_pulseOutputFactor(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_pulseOutputFactor_local(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_pulseOutputMode(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_pulseOutputMode_local(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_pulseRateValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_pulseOutputFactorUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);

// flow_simulation.cpp: flow simulation settings and unit lists
ComPtr<IDDVariable> VarAttrs_simulation_enable(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// In this group only simulation_flow_min and simulation_ramp_time have _local twins;
// simulation_flow_max and the upper-limit and unit procedures have none.
ComPtr<IDDVariable> VarAttrs_simulation_flow_max(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_simulation_flow_min(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_simulation_flow_min_local(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_simulation_ramp_time(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_simulation_ramp_time_local(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_simUpperLimitPercent(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_simUpperLimitPV(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_simulation_units(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_simUnitsCode(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);

// totalizer.cpp: the internal totalizer
ComPtr<IDDVariable> VarAttrs_totalizerControlCode(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_totalizerOptionCode(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_totalizerUnits(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_totalValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);

// fluid_diagnostic.cpp: the fluid diagnostic's control, alarms and detection settings
ComPtr<IDDVariable> VarAttrs_keenGasDiagnControl(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// Names in this group use several prefixes (keenGasDiag, keenGasDian, keenDiag, keenGasDetect,
// status_gas_detect), and callers and definitions must use each exactly as written.
ComPtr<IDDVariable> VarAttrs_keenGasDianLatch(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_keenDiagACKReset(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_keenDiagCounterReset(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_status_gas_detect_on(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_status_gas_detect_off(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_keenDiagCounter(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_keenGasDiagAlarmMode(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_keenGasDiagAlarmAo(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_keenGasDiagAlarmFreq(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_keenGasDetectWindow(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_keenDiagTriggerLevel(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_keenDiagLowPass(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_keenDiagLowFlow(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_keenGasDiagDensity(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);

// configuration_status.cpp: the configuration status bytes
ComPtr<IDDVariable> VarAttrs_configurationStatus0(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_configurationStatus1(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_configurationStatus2(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_configurationStatus3(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);

// local_display.cpp: the local display selection
ComPtr<IDDVariable> VarAttrs_displayInstallation(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// In local_display.cpp both build a 16-bit mask with the same label, help and BitEnumerated
// settings. The device one uses VariableClass_LocalDisplay and reads transmitter_mode and
// processFluid live. The twin uses VariableClass_Local and offers the 12 Always bits. With
// transmitter_mode 1 and processFluid 2 or 3 the device one offers all 14; with mode 1 and another
// fluid it offers 13 (256 but not 512); with any other mode it offers 12, like the twin.
ComPtr<IDDVariable> VarAttrs_displayInstallation_local(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);

}  // namespace ddk
