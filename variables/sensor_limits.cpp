// Sensor limits and minimum spans of the flows and the process temperature.
#include "variables/device_variables.h"
#include "variables/measured_values.h"
#include "variables/shared_texts.h"

namespace ddk {

// The volume, velocity and mass lower limits below all forward to LowerSensorLimit with only the
// kernel, component model and Obj. No argument names the flow kind, so a change to their shared
// attributes belongs in LowerSensorLimit and reaches all three at once.
ComPtr<IDDVariable> VarAttrs_flowVolLowerSensorLimit(ComPtr<IDDKernel> Kernel,
                                                     ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return LowerSensorLimit(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_flowVelLowerSensorLimit(ComPtr<IDDKernel> Kernel,
                                                     ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return LowerSensorLimit(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_flowMassLowerSensorLimit(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return LowerSensorLimit(Kernel, ComponentModel, Obj);
}

// Like the lower limits, the three upper limits share UpperSensorLimit with no per-kind argument,
// so editing that builder changes volume, velocity and mass alike.
ComPtr<IDDVariable> VarAttrs_flowVolUpperSensorLimit(ComPtr<IDDKernel> Kernel,
                                                     ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return UpperSensorLimit(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_flowVelUpperSensorLimit(ComPtr<IDDKernel> Kernel,
                                                     ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return UpperSensorLimit(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_flowMassUpperSensorLimit(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return UpperSensorLimit(Kernel, ComponentModel, Obj);
}

// Process temperature is built with ReadOnlyFloat directly instead of LowerSensorLimit. It reuses
// the shared LowerSensorLimitLabel but takes VariableClass_Correction and its own inline help, not
// LowerSensorLimitHelp.
ComPtr<IDDVariable> VarAttrs_procTempLowerSensorLimit(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return ReadOnlyFloat(Kernel, ComponentModel, Obj, LowerSensorLimitLabel, VariableClass_Correction,
                         u"'Lower Sensor Limit' of the process temperature sensor");
}

// Differs from the lower process-temperature limit only in its label and help text. Both pass
// VariableClass_Correction, unlike the Device class used by the signal-processing variables.
ComPtr<IDDVariable> VarAttrs_procTempUpperSensorLimit(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return ReadOnlyFloat(Kernel, ComponentModel, Obj, UpperSensorLimitLabel, VariableClass_Correction,
                         u"'Upper Sensor Limit' of the process temperature sensor");
}

// The four minimum spans, Vol, Vel, Mass and Meas, each call MinimumSpan with the same three
// arguments and nothing kind-specific. Their shared attributes therefore live in MinimumSpan
// alone.
ComPtr<IDDVariable> VarAttrs_minimumSpanVol(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            IDDVariable*& Obj) {
    return MinimumSpan(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_minimumSpanVel(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            IDDVariable*& Obj) {
    return MinimumSpan(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_minimumSpanMass(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj) {
    return MinimumSpan(Kernel, ComponentModel, Obj);
}

ComPtr<IDDVariable> VarAttrs_minimumSpanMeas(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj) {
    return MinimumSpan(Kernel, ComponentModel, Obj);
}

}  // namespace ddk
