// The limits, minimum span, sensor serial number and damping value of eight
// device variables. Every variable of one attribute set gets the same
// attributes; the corrected volume flow has no serial-number variable of its
// own (its collection names pvSensorSerialNumber).
#include "variables/device_variables.h"
#include "variables/recipe.h"

namespace ddk {

namespace {

constexpr Text UpperLimitLabel = u"Upper Sensor Limit";
constexpr Text UpperLimitHelp = u"Defines the maximum value that the 'Upper Range Value' can be set to.";
constexpr Text LowerLimitLabel = u"Lower Sensor Limit";
constexpr Text LowerLimitHelp = u"Defines the minimum value that the 'Lower Range Value' can be set to.";
constexpr Text SpanLabel = u"Minimum Span";
constexpr Text SpanHelp =
    u"Minimum Span Value- Defines the smallest allowable difference between the Upper Range Value and the Lower "
    u"Range Value."
    u"|fr|Etendue de mesure réglée minimum- Ecart minimum admissible entre les valeurs haute et basse de l'échelle."
    u"|de|Wert min.Meßspanne- bestimmt die kleinste zulässige Differenz zwischen Meßanfang und Meßende."
    u"|kt|saisyou supann - .b.Lower .e.rennzitikara .b.Upper .e.rennzitimadeno siyoudekiru saisyouhabawo "
    u"simesiteimasu.";
constexpr Text SerialLabel = u"Meter Body Serial Number";
constexpr Text SerialHelp = u"The meter body trace number. It is used to determine sensor gain.";
constexpr Text DampingLabel = u"Flow Damping";
constexpr Text DampingHelp =
    u"This value changes the response time of flow values. The default value is set to 2 seconds. The unit of "
    u"this variable is always in seconds..";
constexpr Text Seconds =
    u"s"
    u"|kt|.b.s.e.";
constexpr std::int16_t SerialSize = 3;

using Procedure = ComPtr<IDDVariable>;
using KernelRef = const ComPtr<IDDKernel>&;
using ModelRef = const ComPtr<IDDComponentModel>&;

// A read-only float of one class: the sensor limits and the minimum span.
Procedure ReadOnlyFloat(KernelRef Kernel, ModelRef ComponentModel, IDDVariable*& Obj, Text label,
                        std::int32_t variableClass, Text help) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(label);
    v.Classes({variableClass});
    v.Handling({HandlingFlag_Read});
    v.Help(help);
    v.Float();
    return v.Result();
}

Procedure UpperSensorLimit(KernelRef Kernel, ModelRef ComponentModel, IDDVariable*& Obj) {
    return ReadOnlyFloat(Kernel, ComponentModel, Obj, UpperLimitLabel, VariableClass_Correction, UpperLimitHelp);
}

Procedure LowerSensorLimit(KernelRef Kernel, ModelRef ComponentModel, IDDVariable*& Obj) {
    return ReadOnlyFloat(Kernel, ComponentModel, Obj, LowerLimitLabel, VariableClass_Correction, LowerLimitHelp);
}

Procedure MinimumSpan(KernelRef Kernel, ModelRef ComponentModel, IDDVariable*& Obj) {
    return ReadOnlyFloat(Kernel, ComponentModel, Obj, SpanLabel, VariableClass_Input, SpanHelp);
}

// Only some serial numbers are read-only; the others make no handling call,
// so the host keeps the flags it holds.
enum class SerialHandling : bool { AsHeld, ReadOnly };

Procedure SensorSerialNumber(KernelRef Kernel, ModelRef ComponentModel, IDDVariable*& Obj, SerialHandling handling) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(SerialLabel);
    v.Classes({VariableClass_Device});
    if (handling == SerialHandling::ReadOnly) v.Handling({HandlingFlag_Read});
    v.Help(SerialHelp);
    v.Unsigned(SerialSize);
    return v.Result();
}

Procedure DampingValue(KernelRef Kernel, ModelRef ComponentModel, IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(DampingLabel);
    v.Classes({VariableClass_Input});
    v.Help(DampingHelp);
    v.ConstantUnit(Seconds);
    v.Float();
    return v.Result();
}

}  // namespace

// sheddingRate

ComPtr<IDDVariable> VarAttrs_sheddingRateUpperSensorLimit(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return UpperSensorLimit(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_sheddingRateDampingValue(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return DampingValue(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_sheddingRateLowerSensorLimit(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return LowerSensorLimit(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_sheddingRateSensorSerialNumber(ComPtr<IDDKernel> Kernel,
                                                            ComPtr<IDDComponentModel> ComponentModel,
                                                            IDDVariable*& Obj) {
    return SensorSerialNumber(Kernel, ComponentModel, Obj, SerialHandling::ReadOnly);
}

ComPtr<IDDVariable> VarAttrs_sheddingRateminimumSpan(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDVariable*& Obj) {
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
    return DampingValue(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_totalLowerSensorLimit(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDVariable*& Obj) {
    return LowerSensorLimit(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_totalSensorSerialNumber(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                     IDDVariable*& Obj) {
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
    return MinimumSpan(Kernel, ComponentModel, Obj);
}

}  // namespace ddk
