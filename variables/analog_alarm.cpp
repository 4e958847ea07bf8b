// The analog output's alarm and saturation levels and its factory trim recall.
#include "variables/outputs_diagnostics.h"
#include "variables/recipe.h"

namespace ddk {

namespace {

// Codes 0 and 1 only. VarAttrs_alarmLevelSelect passes 1 as the highest value, so an added entry
// with a larger code also needs that argument raised.
constexpr EnumEntryDef AlarmLevelEntries[] = {
    Entry(0, u"Brennick|kt|buren-nikku"),
    Entry(1, u"NAMUR"),
};

// A single entry with code 0. VarAttrs_recallType passes 0 as the highest value to match it.
constexpr EnumEntryDef RecallTypeEntries[] = {
    Entry(0, u"Factory DAC Trim"),
};

}  // namespace

// A device-class choice between the two level schemes. It makes no handling call, unlike the four
// current readouts below. Its help points to those readouts for the resulting levels.
ComPtr<IDDVariable> VarAttrs_alarmLevelSelect(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Alarm Level");
    v.Help(
        u"Alarm Level Select - The device is capable of setting its saturation and alarm levels to either Brennick "
        u"Standard Levels or NAMUR compliant levels. Values for Saturation and Alarm levels can be viewed separately.");
    v.Classes({VariableClass_Device});
    // A one-byte code, the same first argument that analog_output.cpp names CodeSize, with highest
    // value 1, equal to the code of the last entry.
    v.Enumerated(1, 1, AlarmLevelEntries);
    return v.Result();
}

// A read-only float. Per its help, it is the lowest loop current while the device is set for high
// alarm and an alarm is active.
ComPtr<IDDVariable> VarAttrs_hiAlarmCurrent(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"High Alarm");
    v.Classes({VariableClass_Device});
    v.Handling({HandlingFlag_Read});
    v.Help(
        u"Shows the minimum current output of the 'Analog Output' if the device is configured for high alarm and an "
        u"alarm condition exists.");
    v.Float();
    // A constant unit text, not tied to any unit variable. The part after '|kt|' is a second
    // tagged section of the same text.
    v.ConstantUnit(u"mA" u"|kt|.b.mA.e.");
    return v.Result();
}

// A read-only float in mA. Per its help, it is the ceiling the output reaches above the upper
// range value.
ComPtr<IDDVariable> VarAttrs_hiSaturationCurrent(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"High Saturation");
    v.Classes({VariableClass_Device});
    v.Handling({HandlingFlag_Read});
    v.Help(u"Shows the maximum current output of the 'Analog Output' if the measured value is above the 'Upper Range "
           u"Value'.");
    v.Float();
    v.ConstantUnit(u"mA" u"|kt|.b.mA.e.");
    return v.Result();
}

// Mirrors VarAttrs_hiAlarmCurrent, but per its help it gives the highest current while set for low
// alarm.
ComPtr<IDDVariable> VarAttrs_lowAlarmCurrent(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                             IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Low Alarm");
    v.Classes({VariableClass_Device});
    v.Handling({HandlingFlag_Read});
    v.Help(
        u"Shows the maximum current output of the 'Analog Output' if the device is configured for low alarm and an "
        u"alarm condition exists.");
    v.Float();
    v.ConstantUnit(u"mA" u"|kt|.b.mA.e.");
    return v.Result();
}

// Unlike its three siblings: class Input, help before the type, handling
// after it, and a unit without a "|kt|" section.
ComPtr<IDDVariable> VarAttrs_lowSaturationCurrent(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Low Saturation");
    v.Classes({VariableClass_Input});
    v.Help(u"Shows the minimum current output of the 'Analog Output' if the measured value is below the 'Lower Range "
           u"Value'.");
    v.Float();
    v.Handling({HandlingFlag_Read});
    v.ConstantUnit(u"mA");
    return v.Result();
}

// The only variable in this file whose handling has the write flag and no read flag. Its class is
// correction rather than device.
ComPtr<IDDVariable> VarAttrs_recallType(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                        IDDVariable*& Obj) {
    VarAttrs v(Kernel, ComponentModel, Obj);
    v.Label(u"Factory Recall Type");
    v.Classes({VariableClass_Correction});
    v.Handling({HandlingFlag_Write});
    v.Help(u"Recall factory trim setting.");
    // Highest value 0, the code of the only entry in RecallTypeEntries.
    v.Enumerated(1, 0, RecallTypeEntries);
    return v.Result();
}

}  // namespace ddk
