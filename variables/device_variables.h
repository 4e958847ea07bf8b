// The attribute procedures of the device-variable block: the limits, spans,
// serial numbers and damping values of eight device variables, the corrected
// volume flow's unit and value, the analog output block, the digital filter
// status and the local loop current.
#pragma once

#include "server/catalogue.h"
#include "variables/recipe.h"

namespace ddk {

// analog_output.cpp: the analog output of the primary variable
ComPtr<IDDVariable> VarAttrs_loopCurrent(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// Every procedure in this header returns a ComPtr<IDDVariable> and takes the kernel and component
// model by value and the variable pointer by reference. A new entry should keep that shape.
ComPtr<IDDVariable> VarAttrs_loop_alarm_code(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_loop_flags(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_percentRange(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// Declared together with the other analog-output procedures. Its definition lives with them, not
// with the limit builders.
ComPtr<IDDVariable> VarAttrs_transfer_function(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_upperRange_value(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_lowerRange_value(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);

// device_variable_limits.cpp: every sensor limit and minimum span, the
// measured values' own included, is a read-only float of one class; most
// carry the common label and help.
ComPtr<IDDVariable> ReadOnlyFloat(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                                  IDDVariable*& Obj, Text label, std::int32_t variableClass, Text help);
// Unlike the VarAttrs_ procedures, the three limit builders take their smart pointers by const
// reference. They take no label or help, so every caller gets the same attributes.
ComPtr<IDDVariable> UpperSensorLimit(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                                     IDDVariable*& Obj);
// Same signature as UpperSensorLimit. Both end in class Correction with read-only handling.
ComPtr<IDDVariable> LowerSensorLimit(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                                     IDDVariable*& Obj);
// Goes through the same read-only float path as the limits but with class Input.
ComPtr<IDDVariable> MinimumSpan(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                                IDDVariable*& Obj);

// device_variable_limits.cpp: limits, span, serial number and damping per device variable
ComPtr<IDDVariable> VarAttrs_sheddingRateUpperSensorLimit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// For each device variable the declarations run upper limit, damping, lower limit, serial number
// and minimum span, in the same order as their definitions.
ComPtr<IDDVariable> VarAttrs_sheddingRateDampingValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_sheddingRateLowerSensorLimit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// Serial number built with ReadOnly handling.
ComPtr<IDDVariable> VarAttrs_sheddingRateSensorSerialNumber(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_sheddingRateminimumSpan(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_pulseRateUpperSensorLimit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_pulseRateDampingValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_pulseRateLowerSensorLimit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// Serial number built with ReadOnly handling, like the shedding rate's.
ComPtr<IDDVariable> VarAttrs_pulseRateSensorSerialNumber(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_pulseRateminimumSpan(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_totalUpperSensorLimit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_totalDampingValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_totalLowerSensorLimit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// The third serial number built with ReadOnly handling.
ComPtr<IDDVariable> VarAttrs_totalSensorSerialNumber(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_totalminimumSpan(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_measProcessDensUpperSensorLimit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_measProcessDensDampingValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_measProcessDensLowerSensorLimit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// From here on, the serial numbers are built AsHeld, with no handling call of their own.
ComPtr<IDDVariable> VarAttrs_measProcessDensSensorSerialNumber(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_measProcessDensminimumSpan(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_coldJunctionTempUpperSensorLimit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_coldJunctionTempDampingValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_coldJunctionTempLowerSensorLimit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// AsHeld serial number.
ComPtr<IDDVariable> VarAttrs_coldJunctionTempSensorSerialNumber(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_coldJunctionTempminimumSpan(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_electronics_temperatureUpperSensorLimit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_electronics_temperatureDampingValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_electronics_temperatureLowerSensorLimit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// AsHeld serial number.
ComPtr<IDDVariable> VarAttrs_electronics_temperatureSensorSerialNumber(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_electronics_temperatureminimumSpan(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_signal_strengthUpperSensorLimit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_signal_strengthDampingValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_signal_strengthLowerSensorLimit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// AsHeld serial number, the last of the seven serial-number procedures.
ComPtr<IDDVariable> VarAttrs_signal_strengthSensorSerialNumber(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_signal_strengthminimumSpan(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// The corrected volume flow has only four procedures in this group and no serial number of its
// own.
ComPtr<IDDVariable> VarAttrs_correctedVolumeFlowUpperSensorLimit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_correctedVolumeFlowDampingValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
ComPtr<IDDVariable> VarAttrs_correctedVolumeFlowLowerSensorLimit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// Last of the limit and span group. Like every minimum span, it is a read-only float of class
// Input.
ComPtr<IDDVariable> VarAttrs_correctedVolumeFlowminimumSpan(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);

// corrected_volume_flow.cpp: the corrected volume flow's unit and value
ComPtr<IDDVariable> VarAttrs_correctedVolumeUnit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// Kept apart from the correctedVolumeFlow limit procedures above. Its definition is not among the
// limit builders.
ComPtr<IDDVariable> VarAttrs_correctedVolumeFlow_value(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);

// filter_and_local_loop.cpp: the digital filter status and the local loop current
ComPtr<IDDVariable> VarAttrs_digitalFilterStatus(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);
// Separate from VarAttrs_loopCurrent in the analog-output group, though it shares the same
// signature.
ComPtr<IDDVariable> VarAttrs_loopCurrent_local(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj);

}  // namespace ddk
