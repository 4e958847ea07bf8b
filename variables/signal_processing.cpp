// The flow signal-processing settings: damping, the low-flow cutoff and its
// response, and the low-pass filter.
#include "variables/flow_configuration.h"
#include "variables/recipe.h"

namespace ddk {

namespace {

constexpr Text HertzUnit =
    u"Hz"
    u"|kt|.b.Hz.e.";

constexpr EnumEntryDef LfcResponseEntries[] = {Entry(0, u"Step"), Entry(1, u"Damped")};

// Cutoff frequencies in hertz, stored as the device shows them.
constexpr EnumEntryDef LowFlowCutEntries[] = {
    Entry(4, u"4720"),  Entry(5, u"3840"),  Entry(6, u"3114"),  Entry(7, u"2504"),  Entry(8, u"2057"),
    Entry(9, u"1694"),  Entry(10, u"1405"), Entry(11, u"1152"), Entry(12, u"960"),  Entry(13, u"800"),
    Entry(14, u"670"),  Entry(15, u"555"),  Entry(16, u"465"),  Entry(17, u"389"),  Entry(18, u"327"),
    Entry(19, u"272"),  Entry(20, u"229"),  Entry(21, u"192"),  Entry(22, u"162"),  Entry(23, u"135"),
    Entry(24, u"113"),  Entry(25, u"95.4"), Entry(26, u"80.5"), Entry(27, u"67.0"), Entry(28, u"56.5"),
    Entry(29, u"47.5"), Entry(30, u"40.1"), Entry(31, u"33.4"), Entry(32, u"28.2"), Entry(33, u"23.7"),
    Entry(34, u"20.0"), Entry(35, u"16.7"), Entry(36, u"14.1"), Entry(37, u"11.9"), Entry(38, u"10.0"),
    Entry(39, u"8.34"), Entry(40, u"7.04"), Entry(41, u"5.92"), Entry(42, u"5.0"),  Entry(43, u"4.17"),
    Entry(44, u"3.52"), Entry(45, u"2.96"), Entry(46, u"2.5"),  Entry(47, u"2.08"), Entry(48, u"1.76"),
    Entry(49, u"1.48"), Entry(50, u"1.25"), Entry(51, u"1.04"), Entry(52, u"0.89"), Entry(53, u"0.74"),
};

// Low-pass corner frequencies in hertz, stored as the device shows them.
constexpr EnumEntryDef LowPassCornerEntries[] = {
    Entry(2, u"3413.9"), Entry(3, u"2188.2"), Entry(4, u"1402.6"), Entry(5, u"956.3"),  Entry(6, u"652.0"),
    Entry(7, u"454.3"),  Entry(8, u"316.6"),  Entry(9, u"221.8"),  Entry(10, u"155.4"), Entry(11, u"109.6"),
    Entry(12, u"77.3"),  Entry(13, u"54.3"),  Entry(14, u"38.2"),  Entry(15, u"27.0"),  Entry(16, u"19.1"),
    Entry(17, u"13.5"),  Entry(18, u"9.6"),   Entry(19, u"6.8"),   Entry(20, u"4.8"),   Entry(21, u"3.4"),
    Entry(22, u"2.4"),   Entry(23, u"1.7"),   Entry(24, u"1.2"),   Entry(25, u"0.8"),   Entry(26, u"0.6"),
    Entry(27, u"0.4"),   Entry(28, u"0.3"),   Entry(29, u"0.2"),   Entry(30, u"0.15"),
};

}  // namespace

ComPtr<IDDVariable> VarAttrs_flowDampingValue(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Flow Damping");
    v.Classes({VariableClass_Device});
    v.Help(
        u"This value changes the response time of flow values. The default value is set to 2 seconds. The unit of "
        u"this variable is always in seconds..");
    v.ConstantUnit(
        u"s"
        u"|kt|.b.s.e.");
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
    v.Enumerated(1, 1, LfcResponseEntries);
    return v.Result();
}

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
    v.Enumerated(1, 53, LowFlowCutEntries);
    v.ConstantUnit(HertzUnit);
    return v.Result();
}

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
    v.Enumerated(1, 30, LowPassCornerEntries);
    v.ConstantUnit(HertzUnit);
    return v.Result();
}

}  // namespace ddk
