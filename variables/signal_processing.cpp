// The flow signal-processing settings: damping, the low-flow cutoff and its
// response, and the low-pass filter.
#include "variables/filter_frequencies.h"
#include "variables/flow_configuration.h"
#include "variables/recipe.h"
#include "variables/shared_texts.h"

namespace ddk {

namespace {

// Codes 0 and 1 are the only entries. VarAttrs_lfcResponse passes 1 as the second Enumerated
// argument, the highest code here, just as callers of BaseUnit in special_units.cpp pass the
// highest code as maxEnumValue.
constexpr EnumEntryDef LfcResponseEntries[] = {Entry(0, u"Step"), Entry(1, u"Damped")};

}  // namespace

// Built entirely from shared constants in shared_texts.h rather than inline strings. Label and
// help wording changes belong there and also reach any other item that repeats them.
ComPtr<IDDVariable> VarAttrs_flowDampingValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(FlowDampingLabel);
    v.Classes({VariableClass_Device});
    v.Help(FlowDampingHelp);
    v.ConstantUnit(SecondsUnit);
    v.Float();
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_lfcResponse(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                         IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Low Flow Cutoff Response");
    v.Help(
        u"Determines how the device will damp the flow variables when the flow crosses the "
        u"'Low Flow Cutoff'. Setting this to 'Stepped' can increase the rejection of low frequency noise "
        u"such as pipeline vibration.");
    v.Classes({VariableClass_Device});
    // The 1 in the second position equals the highest code in LfcResponseEntries. Adding an entry
    // with code 2 would be the case where this number needs checking.
    v.Enumerated(1, 1, LfcResponseEntries);
    return v.Result();
}

// Unlike VarAttrs_lowFlowCutSetting, which is the enumerated Hz setting, this is an Input-class
// float with read handling and no constant unit. Per its help, its unit follows the PV, or
// volumetric flow when process temperature is the PV.
ComPtr<IDDVariable> VarAttrs_lowFlowCutoff(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                           IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Low Flow Cutoff in Engineering Units");
    v.Classes({VariableClass_Input});
    v.Handling({HandlingFlag_Read});
    v.Help(
        u"If the 'Process Temperature' is mapped to the PV, then the value is in units assigned to "
        u"'Volumetric Flow'. Otherwise it is in PV units. The 'Low Flow Cutoff' is used to reject "
        u"low frequency noise such as vibration. This can be automatically optimized for "
        u"the application by using the 'Auto Filter Adjust' feature. "
        u"It can be manually adjusted up or down. However, it is not recommended to move it by "
        u"more than one or two increments.");
    v.Float();
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_lowFlowCutSetting(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Low Flow Cutoff");
    v.Classes({VariableClass_Device});
    v.Help(
        u"The configured 'Low Flow Cutoff' in Hz. The 'Low Flow Cutoff' is used to reject low "
        u"frequency noise such as pipeline vibration.");
    // 53 is passed in the position BaseUnit names maxEnumValue, alongside the
    // LowFlowCutoffFrequencies table from filter_frequencies.h. A change to that table's codes is
    // where this number needs checking.
    v.Enumerated(1, 53, LowFlowCutoffFrequencies);
    v.ConstantUnit(HertzUnit);
    return v.Result();
}

// A read-handled float in the Frequency and Service classes. VarAttrs_lpCornerSetting below is the
// Device-class enumerated counterpart, and both are fixed to HertzUnit.
ComPtr<IDDVariable> VarAttrs_lpCornerFrequency(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                               IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Low-pass Corner Frequency");
    v.Classes({VariableClass_Frequency, VariableClass_Service});
    v.Handling({HandlingFlag_Read});
    v.Help(
        u"The frequency at which the electronics begins to attenuate high frequency noise. "
        u"This parameter can be optimized for the application by using the 'Auto Filter Adjust' feature. "
        u"It is not recommended nor often necessary to change this from its optimized setting.");
    v.Float();
    v.ConstantUnit(HertzUnit);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_lpCornerSetting(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Low-pass Filter Setting");
    v.Classes({VariableClass_Device});
    v.Help(
        u"Low-pass Filter Setting an be used to adjust the low pass corner frequency up and down. "
        u"It is not recommended nor often necessary to change this from its optimized setting. "
        u"This can be used to increase or decrease the signal to noise ratio.");
    // 30 takes the same argument position as 53 in VarAttrs_lowFlowCutSetting, here paired with
    // LowPassCornerFrequencies.
    v.Enumerated(1, 30, LowPassCornerFrequencies);
    v.ConstantUnit(HertzUnit);
    return v.Result();
}

}  // namespace ddk
