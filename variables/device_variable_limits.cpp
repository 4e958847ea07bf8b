// The limits, minimum span, sensor serial number and damping value of eight
// device variables. Every variable of one attribute set gets the same
// attributes; the corrected volume flow has no serial-number variable of its
// own (its collection names pvSensorSerialNumber).
#include "variables/device_variables.h"
#include "variables/recipe.h"
#include "variables/shared_texts.h"

namespace ddk {

// Builds one float variable with a single VarAttrs: a label, one class, only the read handling
// flag and a help text, then Float, and returns what Result gives. Upper and lower sensor limits
// pass VariableClass_Correction and the minimum span passes VariableClass_Input. That makes this
// the one place behind all twenty-four limit and span procedures of the eight device variables, so
// any change here reaches each of them. Obj goes by reference straight into VarAttrs.
ComPtr<IDDVariable> ReadOnlyFloat(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                                  IDDVariable*& Obj, Text label, std::int32_t variableClass, Text help) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(label);
    // The braced list carries just one class. A variable that needs a second class can't use this
    // helper as it stands.
    v.Classes({variableClass});
    // HandlingFlag_Read is the only handling flag given to every limit and span.
    // SensorSerialNumber, by contrast, sets it only when asked.
    v.Handling({HandlingFlag_Read});
    v.Help(help);
    // Float follows the label, class, handling and help. Every builder in this file ends with
    // Result, which yields the returned variable, so keep that call last.
    v.Float();
    return v.Result();
}

// Takes no label or help from its caller. All eight upper-limit procedures therefore get identical
// attributes: UpperSensorLimitLabel, UpperSensorLimitHelp and class Correction.
ComPtr<IDDVariable> UpperSensorLimit(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                                     IDDVariable*& Obj) {
    return ReadOnlyFloat(Kernel, ComponentModel, Obj, UpperSensorLimitLabel, VariableClass_Correction,
                         UpperSensorLimitHelp);
}

// Differs from UpperSensorLimit only in label and help. Both limits share class Correction and
// read-only handling.
ComPtr<IDDVariable> LowerSensorLimit(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                                     IDDVariable*& Obj) {
    return ReadOnlyFloat(Kernel, ComponentModel, Obj, LowerSensorLimitLabel, VariableClass_Correction,
                         LowerSensorLimitHelp);
}

// Unlike the two limits, the span is classed VariableClass_Input. Label, help, read-only handling
// and float type follow the same path through ReadOnlyFloat.
ComPtr<IDDVariable> MinimumSpan(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                                IDDVariable*& Obj) {
    return ReadOnlyFloat(Kernel, ComponentModel, Obj, MinimumSpanLabel, VariableClass_Input, MinimumSpanHelp);
}

namespace {

// The size passed to Unsigned by all seven serial-number variables, read-only or not. Changing it
// changes every one of them together.
constexpr std::int16_t SerialSize = 3;

using Procedure = ComPtr<IDDVariable>;
using KernelRef = const ComPtr<IDDKernel>&;
using ModelRef = const ComPtr<IDDComponentModel>&;

// Only some serial numbers are read-only; the others make no handling call,
// so the host keeps the flags it holds.
enum class SerialHandling : bool { AsHeld, ReadOnly };

// Builds a sensor serial number as an unsigned variable of SerialSize in VariableClass_Device,
// with the common label and help. handling decides whether the Handling call is made at all.
// Shedding rate, pulse rate and total pass ReadOnly. Measured process density, cold junction
// temperature, electronics temperature and signal strength pass AsHeld.
Procedure SensorSerialNumber(KernelRef Kernel, ModelRef ComponentModel, IDDVariable*& Obj, SerialHandling handling) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(SensorSerialNumberLabel);
    v.Classes({VariableClass_Device});
    // Only ReadOnly is tested, so AsHeld makes no handling call and this builder sets no flag. Any
    // flags the variable ends up with then come from elsewhere.
    if (handling == SerialHandling::ReadOnly) v.Handling({HandlingFlag_Read});
    v.Help(SensorSerialNumberHelp);
    // The serial number is the only integer-typed variable this file builds. Limits, spans and
    // damping values are all floats.
    v.Unsigned(SerialSize);
    return v.Result();
}

// Builds the damping value for all eight device variables with the same flow-damping label and
// help, class Input, a fixed seconds unit and a float type. Like an AsHeld serial number, it makes
// no Handling call, so it sets no read flag.
Procedure DampingValue(KernelRef Kernel, ModelRef ComponentModel, IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(FlowDampingLabel);
    v.Classes({VariableClass_Input});
    v.Help(FlowDampingHelp);
    // This is the only builder in the file that fixes a unit. It is set before Float, and every
    // damping value carries SecondsUnit.
    v.ConstantUnit(SecondsUnit);
    v.Float();
    return v.Result();
}

}  // namespace

// sheddingRate

ComPtr<IDDVariable> VarAttrs_sheddingRateUpperSensorLimit(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    // Each public VarAttrs_ procedure takes its smart pointers by value and hands them to the
    // shared builders, which take const references. No procedure adds anything specific to its own
    // device variable.
    return UpperSensorLimit(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_sheddingRateDampingValue(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    // The shedding rate's damping gets the same flow-damping attributes as the other seven
    // variables.
    return DampingValue(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_sheddingRateLowerSensorLimit(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return LowerSensorLimit(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_sheddingRateSensorSerialNumber(ComPtr<IDDKernel> Kernel,
                                                            ComPtr<IDDComponentModel> ComponentModel,
                                                            IDDVariable*& Obj) {
    // Shedding rate, pulse rate and total are the three variables whose serial number is marked
    // read-only here.
    return SensorSerialNumber(Kernel, ComponentModel, Obj, SerialHandling::ReadOnly);
}

ComPtr<IDDVariable> VarAttrs_sheddingRateminimumSpan(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDVariable*& Obj) {
    // Minimum span goes through ReadOnlyFloat with class Input, as for every device variable.
    return MinimumSpan(Kernel, ComponentModel, Obj);
}

// pulseRate

ComPtr<IDDVariable> VarAttrs_pulseRateUpperSensorLimit(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return UpperSensorLimit(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_pulseRateDampingValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDVariable*& Obj) {
    return DampingValue(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_pulseRateLowerSensorLimit(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return LowerSensorLimit(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_pulseRateSensorSerialNumber(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    // Read-only serial number, the same as the shedding rate's.
    return SensorSerialNumber(Kernel, ComponentModel, Obj, SerialHandling::ReadOnly);
}

ComPtr<IDDVariable> VarAttrs_pulseRateminimumSpan(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj) {
    return MinimumSpan(Kernel, ComponentModel, Obj);
}

// total

ComPtr<IDDVariable> VarAttrs_totalUpperSensorLimit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDVariable*& Obj) {
    return UpperSensorLimit(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_totalDampingValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDVariable*& Obj) {
    // The total's damping value is built by the same DampingValue, seconds unit included.
    return DampingValue(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_totalLowerSensorLimit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDVariable*& Obj) {
    return LowerSensorLimit(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_totalSensorSerialNumber(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDVariable*& Obj) {
    // The last of the three read-only serial numbers.
    return SensorSerialNumber(Kernel, ComponentModel, Obj, SerialHandling::ReadOnly);
}

ComPtr<IDDVariable> VarAttrs_totalminimumSpan(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDVariable*& Obj) {
    return MinimumSpan(Kernel, ComponentModel, Obj);
}

// measProcessDens

ComPtr<IDDVariable> VarAttrs_measProcessDensUpperSensorLimit(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel,
                                                             IDDVariable*& Obj) {
    return UpperSensorLimit(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_measProcessDensDampingValue(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    // Same damping attributes as for the flow variables above.
    return DampingValue(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_measProcessDensLowerSensorLimit(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel,
                                                             IDDVariable*& Obj) {
    return LowerSensorLimit(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_measProcessDensSensorSerialNumber(ComPtr<IDDKernel> Kernel,
                                                               ComPtr<IDDComponentModel> ComponentModel,
                                                               IDDVariable*& Obj) {
    // From the measured process density on, serial numbers pass AsHeld. This builder then adds no
    // read flag.
    return SensorSerialNumber(Kernel, ComponentModel, Obj, SerialHandling::AsHeld);
}

ComPtr<IDDVariable> VarAttrs_measProcessDensminimumSpan(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return MinimumSpan(Kernel, ComponentModel, Obj);
}

// coldJunctionTemp

ComPtr<IDDVariable> VarAttrs_coldJunctionTempUpperSensorLimit(ComPtr<IDDKernel> Kernel,
                                                              ComPtr<IDDComponentModel> ComponentModel,
                                                              IDDVariable*& Obj) {
    return UpperSensorLimit(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_coldJunctionTempDampingValue(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    // The same damping label, help and seconds unit apply here as for every other variable.
    return DampingValue(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_coldJunctionTempLowerSensorLimit(ComPtr<IDDKernel> Kernel,
                                                              ComPtr<IDDComponentModel> ComponentModel,
                                                              IDDVariable*& Obj) {
    return LowerSensorLimit(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_coldJunctionTempSensorSerialNumber(ComPtr<IDDKernel> Kernel,
                                                                ComPtr<IDDComponentModel> ComponentModel,
                                                                IDDVariable*& Obj) {
    // AsHeld, like the measured process density's serial number.
    return SensorSerialNumber(Kernel, ComponentModel, Obj, SerialHandling::AsHeld);
}

ComPtr<IDDVariable> VarAttrs_coldJunctionTempminimumSpan(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return MinimumSpan(Kernel, ComponentModel, Obj);
}

// electronics_temperature

ComPtr<IDDVariable> VarAttrs_electronics_temperatureUpperSensorLimit(ComPtr<IDDKernel> Kernel,
                                                                     ComPtr<IDDComponentModel> ComponentModel,
                                                                     IDDVariable*& Obj) {
    return UpperSensorLimit(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_electronics_temperatureDampingValue(ComPtr<IDDKernel> Kernel,
                                                                 ComPtr<IDDComponentModel> ComponentModel,
                                                                 IDDVariable*& Obj) {
    return DampingValue(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_electronics_temperatureLowerSensorLimit(ComPtr<IDDKernel> Kernel,
                                                                     ComPtr<IDDComponentModel> ComponentModel,
                                                                     IDDVariable*& Obj) {
    return LowerSensorLimit(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_electronics_temperatureSensorSerialNumber(ComPtr<IDDKernel> Kernel,
                                                                       ComPtr<IDDComponentModel> ComponentModel,
                                                                       IDDVariable*& Obj) {
    // AsHeld serial number, with no handling call made.
    return SensorSerialNumber(Kernel, ComponentModel, Obj, SerialHandling::AsHeld);
}

ComPtr<IDDVariable> VarAttrs_electronics_temperatureminimumSpan(ComPtr<IDDKernel> Kernel,
                                                                ComPtr<IDDComponentModel> ComponentModel,
                                                                IDDVariable*& Obj) {
    return MinimumSpan(Kernel, ComponentModel, Obj);
}

// signal_strength

ComPtr<IDDVariable> VarAttrs_signal_strengthUpperSensorLimit(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel,
                                                             IDDVariable*& Obj) {
    return UpperSensorLimit(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_signal_strengthDampingValue(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return DampingValue(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_signal_strengthLowerSensorLimit(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel,
                                                             IDDVariable*& Obj) {
    return LowerSensorLimit(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_signal_strengthSensorSerialNumber(ComPtr<IDDKernel> Kernel,
                                                               ComPtr<IDDComponentModel> ComponentModel,
                                                               IDDVariable*& Obj) {
    // The fourth and last AsHeld serial number.
    return SensorSerialNumber(Kernel, ComponentModel, Obj, SerialHandling::AsHeld);
}

ComPtr<IDDVariable> VarAttrs_signal_strengthminimumSpan(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return MinimumSpan(Kernel, ComponentModel, Obj);
}

// correctedVolumeFlow

ComPtr<IDDVariable> VarAttrs_correctedVolumeFlowUpperSensorLimit(ComPtr<IDDKernel> Kernel,
                                                                 ComPtr<IDDComponentModel> ComponentModel,
                                                                 IDDVariable*& Obj) {
    // The corrected volume flow gets limits, damping and span like the other seven variables. It
    // has no serial-number procedure in this file.
    return UpperSensorLimit(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_correctedVolumeFlowDampingValue(ComPtr<IDDKernel> Kernel,
                                                             ComPtr<IDDComponentModel> ComponentModel,
                                                             IDDVariable*& Obj) {
    return DampingValue(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_correctedVolumeFlowLowerSensorLimit(ComPtr<IDDKernel> Kernel,
                                                                 ComPtr<IDDComponentModel> ComponentModel,
                                                                 IDDVariable*& Obj) {
    return LowerSensorLimit(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_correctedVolumeFlowminimumSpan(ComPtr<IDDKernel> Kernel,
                                                            ComPtr<IDDComponentModel> ComponentModel,
                                                            IDDVariable*& Obj) {
    // The corrected volume flow's span is classed Input and read-only, like every other minimum
    // span.
    return MinimumSpan(Kernel, ComponentModel, Obj);
}

}  // namespace ddk
