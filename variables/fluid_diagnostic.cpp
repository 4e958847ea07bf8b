// The fluid (gas-detection) diagnostic: its switch, latch, acknowledgement,
// alarm counter and outputs, the gas-detect states and its detection settings.
#include "variables/filter_frequencies.h"
#include "variables/outputs_diagnostics.h"
#include "variables/recipe.h"
#include "variables/shared_texts.h"

namespace ddk {

namespace {

// Adjacent literals join into one Text, so every language section follows its marker in a single
// string. OffText and OnText are shared by the control switch and by both gas-detect states, so a
// wording change reaches all three.
constexpr Text OffText = u"Off" u"|fr|Arrêt" u"|de|Aus" u"|kt|.b.Off.e.";
constexpr Text OnText = u"On" u"|fr|Marche" u"|de|Ein" u"|kt|.b.On.e.";

// Off is 0 and On is 1. keenGasDiagControl passes 1, the highest code here.
constexpr EnumEntryDef OffOnEntries[] = {
    Entry(0, OffText),
    Entry(1, OnText),
};

constexpr EnumEntryDef LatchEntries[] = {
    Entry(0, u"Disabled"),
    Entry(1, u"Enabled"),
};

// The acknowledgement and counter-reset lists both pair 0 with a resting text and 1 with the
// action. Both variables that use them are write-only.
constexpr EnumEntryDef AcknowledgeEntries[] = {
    Entry(0, u"Not Acknowledged"),
    Entry(1, u"Acknowledged"),
};

constexpr EnumEntryDef CounterResetEntries[] = {
    Entry(0, u"Normal"),
    Entry(1, u"Reset Counter"),
};

// Each gas-detect state offers only its own value.
constexpr EnumEntryDef GasDetectOnEntries[] = {Entry(1, OnText)};
// With one entry each, the On list's highest code is 1 and the Off list's is 0. These match the 1
// and 0 that the two status variables pass to Enumerated.
constexpr EnumEntryDef GasDetectOffEntries[] = {Entry(0, OffText)};

// The values read as two bits, 1 for analog and 2 for pulse, so 3 means both and 0 neither. Even
// so, the list is a plain enumeration, not a bit enumeration.
constexpr EnumEntryDef AlarmModeEntries[] = {
    Entry(0, u"Neither Analog or Pulse"),
    Entry(1, u"Analog Alarm"),
    Entry(2, u"Pulse Alarm"),
    Entry(3, u"Analog and Pulse"),
};

// This help is shared by the trigger level, low-pass and low-flow-cutoff settings, all three of
// which are chosen from a list.
constexpr Text FilterHelp =
    u"This value can be automatically set by using the optimize method on the previous menu. To manually adjust, "
    u"select a value from the drop down list.";

// Fixed texts, not numbers formatted at run time.
constexpr EnumEntryDef TriggerLevelEntries[] = {
    Entry(0, u"0"), Entry(1, u"1"), Entry(2, u"2"),   Entry(3, u"3"),   Entry(4, u"4"),   Entry(5, u"5"),
    Entry(6, u"6"), Entry(7, u"7"), Entry(8, u"8"),   Entry(9, u"9"),   Entry(10, u"10"), Entry(11, u"11"),
    Entry(12, u"12"), Entry(13, u"13"), Entry(14, u"14"), Entry(15, u"15"),
};

// The unit is part of each text; the variable has none.
constexpr EnumEntryDef GasDensityEntries[] = {
    Entry(0, u"0.02 lb/Cuft"), Entry(1, u"0.04 lb/Cuft"), Entry(2, u"0.08 lb/Cuft"),
    Entry(3, u"0.15 lb/Cuft"), Entry(4, u"0.30 lb/Cuft"), Entry(5, u"0.60 lb/Cuft"),
    Entry(6, u"1.2 lb/Cuft"),  Entry(7, u"2.5 lb/Cuft"),  Entry(8, u"5+ lb/Cuft"),
};

}  // namespace

// The diagnostic's Off/On switch. Like the latch, alarm mode, alarm outputs and detection
// settings, it has no Handling call. By contrast, the acknowledgement and counter reset are
// write-only and the counter is read-only.
ComPtr<IDDVariable> VarAttrs_keenGasDiagnControl(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Control");
    v.Help(u"Used to enable the 'KEEN Fluid' diagnostic");
    v.Classes({VariableClass_Device});
    v.Enumerated(1, 1, OffOnEntries);
    return v.Result();
}

// Entry 1 enables latching. By the help text, a latched alert then stays active until
// keenDiagACKReset records an acknowledgement.
ComPtr<IDDVariable> VarAttrs_keenGasDianLatch(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Alarm Latch");
    v.Help(u"If latch mode is enabled, the alert state will remain active until the alert is acknowledged.");
    v.Classes({VariableClass_Device});
    v.Enumerated(1, 1, LatchEntries);
    return v.Result();
}

// Write-only with an explicitly empty label. Entry 1 is the acknowledgement and 0 the
// unacknowledged state.
ComPtr<IDDVariable> VarAttrs_keenDiagACKReset(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"");
    v.Help(u"Acknowldeges a latched 'KEEN Fluid' alert");
    v.Classes({VariableClass_Device});
    v.Handling({HandlingFlag_Write});
    v.Enumerated(1, 1, AcknowledgeEntries);
    return v.Result();
}

// Shares its label and help with keenDiagCounter, but this is the write-only reset: 1 requests a
// reset and 0 is normal. The count itself is read through keenDiagCounter.
ComPtr<IDDVariable> VarAttrs_keenDiagCounterReset(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Alarm Count");
    v.Help(u"Number of gas events since last reset.");
    v.Classes({VariableClass_Device});
    v.Handling({HandlingFlag_Write});
    v.Enumerated(1, 1, CounterResetEntries);
    return v.Result();
}

// Local on/off pair. Both halves have the same label and help and a one-entry list; they differ
// only in that entry, 1 On here and 0 Off in the twin.
ComPtr<IDDVariable> VarAttrs_status_gas_detect_on(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Status Gas Detect");
    v.Help(u"Is there currently a gas event alarm?");
    v.Classes({VariableClass_Local});
    v.Enumerated(1, 1, GasDetectOnEntries);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_status_gas_detect_off(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Status Gas Detect");
    v.Help(u"Is there currently a gas event alarm?");
    v.Classes({VariableClass_Local});
    v.Enumerated(1, 0, GasDetectOffEntries);
    return v.Result();
}

// Handling before the class, unlike the write-only two.
ComPtr<IDDVariable> VarAttrs_keenDiagCounter(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Alarm Count");
    v.Help(u"Number of gas events since last reset.");
    v.Handling({HandlingFlag_Read});
    v.Classes({VariableClass_Device});
    // The count is Unsigned(2), where the local ramp time uses Unsigned(4), and it is read-only.
    v.Unsigned(2);
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_keenGasDiagAlarmMode(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Alarm Type");
    v.Help(u"Defines the type of the alert output");
    v.Classes({VariableClass_Device});
    v.Enumerated(1, 3, AlarmModeEntries);
    return v.Result();
}

// The mA unit is written inline with its own |kt| section instead of coming from a shared
// constant. The pulse frequency below uses the shared HertzUnit instead.
ComPtr<IDDVariable> VarAttrs_keenGasDiagAlarmAo(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Analog Alarm");
    v.Help(u"Defines the analog output level when in alert state");
    v.Classes({VariableClass_Device});
    v.Float();
    v.ConstantUnit(u"mA" u"|kt|.b.mA.e.");
    return v.Result();
}

ComPtr<IDDVariable> VarAttrs_keenGasDiagAlarmFreq(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Pulse Alarm");
    v.Help(u"Defines the pulse output frequency when in alert state");
    v.Classes({VariableClass_Device});
    v.Float();
    v.ConstantUnit(HertzUnit);
    return v.Result();
}

// The range its help names is the device's to enforce; the type carries none.
ComPtr<IDDVariable> VarAttrs_keenGasDetectWindow(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Gas Detection Window");
    v.Help(u"Enter value between 1 and 9.5 seconds. This value sets the length of time that the filter settings are "
           u"opened to detect gas before returning to liquid measurement settings.");
    v.Classes({VariableClass_Device});
    // A float in seconds, so both the 1 and the 9.5 named in the help are representable. Nothing
    // in this definition rejects 0.5 or 10.
    v.Float();
    v.ConstantUnit(SecondsUnit);
    return v.Result();
}

// Entries 0 to 15, each with its own number as text. The call passes 15, the highest code.
ComPtr<IDDVariable> VarAttrs_keenDiagTriggerLevel(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Trigger Level");
    v.Help(FilterHelp);
    v.Classes({VariableClass_Device});
    v.Enumerated(1, 15, TriggerLevelEntries);
    return v.Result();
}

// The unit comes before the type here, not after the entries.
ComPtr<IDDVariable> VarAttrs_keenDiagLowPass(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Low Pass");
    v.Help(FilterHelp);
    v.Classes({VariableClass_Device});
    v.ConstantUnit(HertzUnit);
    // LowPassCornerFrequencies and LowFlowCutoffFrequencies are the two names this file takes from
    // filter_frequencies.h. Both filters set HertzUnit before their list.
    v.Enumerated(1, 30, LowPassCornerFrequencies);
    return v.Result();
}

// Same pattern as the low-pass filter, with LowFlowCutoffFrequencies as the list and 53 passed to
// Enumerated.
ComPtr<IDDVariable> VarAttrs_keenDiagLowFlow(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Low Flow Cutoff");
    v.Help(FilterHelp);
    v.Classes({VariableClass_Device});
    v.ConstantUnit(HertzUnit);
    v.Enumerated(1, 53, LowFlowCutoffFrequencies);
    return v.Result();
}

// Nine density steps, 0 to 8, with 8 the open-ended 5+ lb/Cuft. The help asks for the nearest step
// not above the real density: 0.5 lb/Cuft selects entry 4 (0.30), since 0.60 would exceed it.
ComPtr<IDDVariable> VarAttrs_keenGasDiagDensity(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Gas Density");
    v.Help(u"Density of the process gas. Select the nearest value without exceeding the actual density.");
    v.Classes({VariableClass_Device});
    v.Enumerated(1, 8, GasDensityEntries);
    return v.Result();
}

}  // namespace ddk
