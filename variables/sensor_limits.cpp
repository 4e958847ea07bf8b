// Sensor limits and minimum spans of the flows and the process temperature.
#include "variables/measured_values.h"

namespace ddk {

namespace {

constexpr Text LowerLimitHelp = u"Defines the minimum value that the 'Lower Range Value' can be set to.";
constexpr Text UpperLimitHelp = u"Defines the maximum value that the 'Upper Range Value' can be set to.";
constexpr Text MinimumSpanHelp =
    u"Minimum Span Value- Defines the smallest allowable difference between the Upper Range Value and the Lower "
    u"Range Value."
    u"|fr|Etendue de mesure réglée minimum- Ecart minimum admissible entre les valeurs haute et basse de l'échelle."
    u"|de|Wert min.Meßspanne- bestimmt die kleinste zulässige Differenz zwischen Meßanfang und Meßende."
    u"|kt|saisyou supann - .b.Lower .e.rennzitikara .b.Upper .e.rennzitimadeno siyoudekiru saisyouhabawo "
    u"simesiteimasu.";

// Every limit and span: a read-only float of one class.
ComPtr<IDDVariable> Limit(const ComPtr<IDDKernel>& Kernel, const ComPtr<IDDComponentModel>& ComponentModel,
                          IDDVariable*& Obj, Text label, std::int32_t variableClass, Text help) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(label);
    v.Classes({variableClass});
    v.Handling({HandlingFlag_Read});
    v.Help(help);
    v.Float();
    return v.Result();
}

}  // namespace

ComPtr<IDDVariable> VarAttrs_flowVolLowerSensorLimit(ComPtr<IDDKernel> Kernel,
                                                     ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return Limit(Kernel, ComponentModel, Obj, u"Lower Sensor Limit", VariableClass_Correction, LowerLimitHelp);
}

ComPtr<IDDVariable> VarAttrs_flowVelLowerSensorLimit(ComPtr<IDDKernel> Kernel,
                                                     ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return Limit(Kernel, ComponentModel, Obj, u"Lower Sensor Limit", VariableClass_Correction, LowerLimitHelp);
}

ComPtr<IDDVariable> VarAttrs_flowMassLowerSensorLimit(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return Limit(Kernel, ComponentModel, Obj, u"Lower Sensor Limit", VariableClass_Correction, LowerLimitHelp);
}

ComPtr<IDDVariable> VarAttrs_flowVolUpperSensorLimit(ComPtr<IDDKernel> Kernel,
                                                     ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return Limit(Kernel, ComponentModel, Obj, u"Upper Sensor Limit", VariableClass_Correction, UpperLimitHelp);
}

ComPtr<IDDVariable> VarAttrs_flowVelUpperSensorLimit(ComPtr<IDDKernel> Kernel,
                                                     ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return Limit(Kernel, ComponentModel, Obj, u"Upper Sensor Limit", VariableClass_Correction, UpperLimitHelp);
}

ComPtr<IDDVariable> VarAttrs_flowMassUpperSensorLimit(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return Limit(Kernel, ComponentModel, Obj, u"Upper Sensor Limit", VariableClass_Correction, UpperLimitHelp);
}

ComPtr<IDDVariable> VarAttrs_procTempLowerSensorLimit(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return Limit(Kernel, ComponentModel, Obj, u"Lower Sensor Limit", VariableClass_Correction,
                 u"'Lower Sensor Limit' of the process temperature sensor");
}

ComPtr<IDDVariable> VarAttrs_procTempUpperSensorLimit(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDVariable*& Obj) {
    return Limit(Kernel, ComponentModel, Obj, u"Upper Sensor Limit", VariableClass_Correction,
                 u"'Upper Sensor Limit' of the process temperature sensor");
}

ComPtr<IDDVariable> VarAttrs_minimumSpanVol(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            IDDVariable*& Obj) {
    return Limit(Kernel, ComponentModel, Obj, u"Minimum Span", VariableClass_Input, MinimumSpanHelp);
}

ComPtr<IDDVariable> VarAttrs_minimumSpanVel(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            IDDVariable*& Obj) {
    return Limit(Kernel, ComponentModel, Obj, u"Minimum Span", VariableClass_Input, MinimumSpanHelp);
}

ComPtr<IDDVariable> VarAttrs_minimumSpanMass(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj) {
    return Limit(Kernel, ComponentModel, Obj, u"Minimum Span", VariableClass_Input, MinimumSpanHelp);
}

ComPtr<IDDVariable> VarAttrs_minimumSpanMeas(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj) {
    return Limit(Kernel, ComponentModel, Obj, u"Minimum Span", VariableClass_Input, MinimumSpanHelp);
}

}  // namespace ddk
