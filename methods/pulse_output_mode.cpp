// The pulse output method: the mode choice, off and direct shedding
// frequency, and for the four scaled modes one scaling wizard, by flow rate
// or by flow unit, run with each mode's flow unit, tables and texts.
#include <cstdint>
#include <span>

#include "methods/output_methods.h"

namespace ddk {

namespace {

// ------------------------------------------------------------ tables

struct CodeValue {
    std::int32_t code;
    std::int32_t value;
};

// The value of `code` in `table`, or `otherwise`.
std::int32_t Lookup(std::span<const CodeValue> table, std::int32_t code, std::int32_t otherwise) {
    for (const CodeValue& row : table)
        if (row.code == code) return row.value;
    return otherwise;
}

// Time bases, in seconds per time unit of a flow unit.
constexpr std::int32_t Second = 1;
constexpr std::int32_t Minute = 60;
constexpr std::int32_t Hour = 3600;
constexpr std::int32_t Day = 86400;

// The user-defined flow unit, whose time base its base time unit gives.
constexpr std::int32_t SpecialFlowUnit = 253;
constexpr CodeValue BaseTimeUnits[] = {{51, Second}, {50, Minute}, {52, Hour}, {53, Day}};

constexpr CodeValue VolumeFlowTimeBases[] = {
    {22, Second},  {24, Second}, {26, Second}, {28, Second}, {132, Second}, {137, Second},                 //
    {15, Minute},  {16, Minute}, {17, Minute}, {18, Minute}, {123, Minute}, {131, Minute}, {133, Minute},  //
    {245, Minute},                                                                                         //
    {19, Hour},    {30, Hour},   {121, Hour},  {130, Hour},  {134, Hour},   {136, Hour},   {138, Hour},    //
    {242, Hour},                                                                                           //
    {27, Day},     {29, Day},    {31, Day},    {135, Day},   {235, Day},    {240, Day},    {241, Day},     //
    {246, Day},
};
// 241, millions of actual cubic meters per day, counts in cubic meters.
constexpr CodeValue VolumeUnits[] = {
    {16, 40},   {22, 40},   {136, 40},  {235, 40},              //
    {17, 41},   {24, 41},   {138, 41},  {240, 41},              //
    {18, 42},   {30, 42},   {31, 42},   {137, 42},              //
    {19, 43},   {28, 43},   {29, 43},   {131, 43},  {241, 43},  //
    {132, 46},  {133, 46},  {134, 46},  {135, 46},              //
    {15, 112},  {26, 112},  {27, 112},  {130, 112},             //
    {121, 166}, {245, 166}, {246, 166},                         //
    {123, 168}, {242, 168},                                     //
    {253, 249},
};

// Velocity flow is per second whatever its unit.
constexpr CodeValue VelocityUnits[] = {{20, 44}, {21, 45}};

// The normal and standard volume flow codes keep their time bases; the
// special mass flow unit has none of its own and counts per second.
constexpr CodeValue MassFlowTimeBases[] = {
    {70, Second}, {73, Second}, {80, Second},                                //
    {71, Minute}, {74, Minute}, {77, Minute},  {81, Minute},  {84, Minute},  //
    {72, Hour},   {75, Hour},   {78, Hour},    {82, Hour},    {85, Hour},    //
    {76, Day},    {79, Day},    {83, Day},     {86, Day},                    //
    {121, Hour},  {242, Hour},  {123, Minute}, {245, Minute}, {246, Day},
};
constexpr CodeValue MassUnits[] = {
    {70, 60},   {71, 60}, {72, 60},            //
    {73, 61},   {74, 61}, {75, 61}, {76, 61},  //
    {77, 62},   {78, 62}, {79, 62},            //
    {80, 63},   {81, 63}, {82, 63}, {83, 63},  //
    {84, 64},   {85, 64}, {86, 64},            //
    {253, 249},
};

constexpr CodeValue CorrectedVolumeFlowTimeBases[] = {
    {22, Second},  {24, Second}, {26, Second}, {28, Second},  {132, Second}, {137, Second},  //
    {16, Minute},  {17, Minute}, {18, Minute}, {123, Minute}, {131, Minute}, {133, Minute},  //
    {245, Minute},                                                                           //
    {19, Hour},    {30, Hour},   {121, Hour},  {134, Hour},   {136, Hour},   {138, Hour},    //
    {242, Hour},                                                                             //
    {27, Day},     {29, Day},    {31, Day},    {135, Day},    {235, Day},    {240, Day},     //
    {246, Day},
};
constexpr CodeValue CorrectedVolumeUnits[] = {
    {16, 40},   {22, 40},   {136, 40},  {235, 40},  //
    {17, 41},   {24, 41},   {138, 41},  {240, 41},  //
    {18, 42},   {30, 42},   {31, 42},   {137, 42},  //
    {19, 43},   {28, 43},   {29, 43},   {131, 43},  //
    {132, 46},  {133, 46},  {134, 46},  {135, 46},  //
    {26, 112},  {27, 112},                          //
    {121, 166}, {245, 166}, {246, 166},             //
    {123, 168}, {242, 168},                         //
    {253, 249},
};

// ------------------------------------------------------------ texts

constexpr Text ScalingChoice =
    u"|en|Pulse Scaling\r\n\r\n"
    u"Select to scale the pulse using a 'Flow Rate' or engineering units:";
constexpr Text ScalingRoads = u"|en|Pulse Scaling Based on Flow Rate;Pulse Scaling Based on Flow Unit";
constexpr Text RateMenuOptions = u"|en|Set Flow Rate;Set Frequency;Continue";
constexpr Text ConfirmationOptions = u"|en|Yes;No;Try again";

// The prompts of one mode's wizard.
struct ScalingTexts {
    Text rateMenu;
    Text flowRateEdit;
    Text frequencyEdit;
    Text rateConfirmation;
    Text unitEdit;
    Text unitConfirmation;
};

constexpr Text RateMenu =
    u"|en|Pulse Scaling Based on Flow Rate\r\n\r\n"
    u"The current pulse scaling is %[.2f]{flow_side} %{2} = %[.6f]{freq_side} Hz.";
constexpr Text FrequencyEdit =
    u"|en|Pulse Scaling Based on Flow Rate\r\n\r\n"
    u"The current pulse scaling is %[.2f]{flow_side} %{2} = %[.6f]{freq_side} Hz.\r\n\r\n"
    u"Set the frequency, Hz:";
constexpr Text FlowRateEdit =
    u"|en|Pulse Scaling Based on Flow Rate\r\n\r\n"
    u"The current pulse scaling is %[.2f]{flow_side} %{2} = %[.6f]{freq_side} Hz.\r\n\r\n"
    u"Set the flow rate in %{2}:";
constexpr Text RateConfirmation =
    u"|en|Pulse Scaling Based on Flow Rate\r\n\r\n"
    u"The current pulse scaling is %[.2f]{flow_side} %{2} = %[.6f]{freq_side} Hz.\r\n\r\n"
    u"Do you want to send this pulse scaling?";
constexpr Text UnitEdit =
    u"|en|Pulse Scaling Based on Flow Unit\r\n\r\n"
    u"The current pulse scaling is 1 Pulse = %[.7f]{0} %{1}.\r\n\r\n"
    u" Set the pulse scaling:";
constexpr Text UnitConfirmation =
    u"|en|Pulse Scaling Based on Flow Unit\r\n\r\n"
    u"The current pulse scaling is 1 Pulse = %[.7f]{0} %{1}.\r\n\r\n"
    u"Do you want to send this pulse scaling?";

constexpr ScalingTexts VolumeFlowTexts{
    RateMenu,
    u"|en|Pulse Scaling Based on Flow Rate\r\n\r\n"
    u"The current pulse scaling is %[.2f]{flow_side} %{2} = %[.6f]{freq_side} Hz.\r\n\r\n"
    u"Set the 'Flow Rate' in %{2}:",
    FrequencyEdit,
    u"|en|Pulse Scaling Rate\r\n\r\n"
    u"The current pulse scaling is %[.2f]{flow_side} %{2} = %[.6f]{freq_side} Hz.\r\n\r\n"
    u"Do you want to send this pulse scaling?",
    UnitEdit,
    UnitConfirmation,
};
constexpr ScalingTexts VelocityAndCorrectedVolumeFlowTexts{
    RateMenu, FlowRateEdit, FrequencyEdit, RateConfirmation, UnitEdit, UnitConfirmation,
};
constexpr ScalingTexts MassFlowTexts{
    u"|en|Pulse Scaling Based on Flow Rate\r\n\r\n"
    u"The current 'Pulse Scaling' is %[.2f]{flow_side} %{2} = %[.6f]{freq_side} Hz.",
    u"|en|Pulse Scaling Based on Flow Rate\r\n\r\n"
    u"The current 'Pulse Scaling' is %[.2f]{flow_side} %{2} = %[.6f]{freq_side} Hz.\r\n"
    u"Set the 'Flow Rate' in %{2}:",
    u"|en|Pulse Scaling Based on Flow Rate\r\n\r\n"
    u"The current 'Pulse Scaling' is %[.2f]{flow_side} %{2} = %[.6f]{freq_side} Hz.\r\n"
    u"Set the frequency, Hz:",
    u"|en|Pulse Scaling Based on Flow Rate\r\n\r\n"
    u"The current 'Pulse Scaling' is %[.2f]{flow_side} %{2} = %[.6f]{freq_side} Hz.\r\n\r\n"
    u"Do you want to send this 'Pulse Scaling'?",
    u"|en|Pulse Scaling Based on Flow Unit\r\n\r\n"
    u"The current pulse scaling is 1 Pulse = %[.7f]{0} %{1}.\r\n\r\n"
    u"Set the pulse scaling:",
    UnitConfirmation,
};

// ------------------------------------------------------------ modes

// How unit scaling presets the mode and the working copy of the factor.
enum class Preset {
    // AssignInteger of the mode; AssignVariable of the factor.
    Assign,
    // SetIntegerValue of the mode; the factor read and set as a single.
    Set,
};

struct ScalingMode {
    std::int16_t mode;
    Text flowUnits;
    // The base time unit variable of the special flow unit; empty where the
    // special unit has none.
    Text specialBaseTime;
    bool unitScalingReadsBaseTime;
    std::span<const CodeValue> timeBases;
    std::span<const CodeValue> baseUnits;
    Preset preset;
    // Whether the read-back after the unit edit asks for the unit's id again.
    bool readBackUnitsId;
    const ScalingTexts& texts;
};

constexpr ScalingMode ScalingModes[] = {
    {2, u"volumeFlowUnits", u"specialBaseTimeUnits_VF", true, VolumeFlowTimeBases, VolumeUnits, Preset::Assign, true,
     VolumeFlowTexts},
    {3, u"velocityFlowUnits", u"", false, {}, VelocityUnits, Preset::Set, true, VelocityAndCorrectedVolumeFlowTexts},
    {4, u"massFlowUnits", u"", false, MassFlowTimeBases, MassUnits, Preset::Assign, true, MassFlowTexts},
    {5, u"correctedVolumeUnit", u"specialBaseTimeUnits_CVF", false, CorrectedVolumeFlowTimeBases, CorrectedVolumeUnits,
     Preset::Set, false, VelocityAndCorrectedVolumeFlowTexts},
};

// Modes 0 and 1: a confirmation and the mode sent as it is.
struct PlainMode {
    std::int16_t mode;
    Text question;
};

constexpr PlainMode PlainModes[] = {
    {0, u"|en|Pulse Output Mode\r\n\r\nDo you want to turn the 'Pulse Output' off?"},
    {1, u"|en|Pulse Output Mode\r\n\r\nDo you want to set 'Pulse Output' Mode to Direct Shedding Frequency?"},
};

template <class Row>
const Row* ModeRow(std::span<const Row> rows, std::int32_t mode) {
    for (const Row& row : rows)
        if (row.mode == mode) return &row;
    return nullptr;
}

// ------------------------------------------------------------ the wizard

// The locals of the method, shared by every mode.
struct PulseLocals {
    CharArray status{u"status", 3};
    Ids varid{u"varid", 3};
    Int choice1{u"choice1"};
    Int choice2{u"choice2"};
    Int choice3{u"choice3"};
    Int choice4{u"choice4"};
    Int spec_time_base{u"spec_time_base"};
    Int flow_units{u"flow_units"};
    Int moveahead{u"moveahead"};
    Int base_units{u"base_units"};
    Float pulse_factor{u"pulse_factor"};
    Float flow_side{u"flow_side"};
    Float freq_side{u"freq_side"};
    Float ftemp{u"ftemp"};
};

// flow / (seconds × side): a side of 0 gives 0. The product is not rounded,
// the quotient is rounded to single precision.
float PerSecondsAnd(float flow, float seconds, float side) {
    if (side == 0.0f) return 0.0f;
    return ToSingle(Divide(flow, static_cast<double>(seconds) * static_cast<double>(side)));
}

enum class Pass { Exit, Again, Done };

// Each operation returns true where the abort exit ran.
struct ScalingWizard {
    MethodRun& m;
    PulseLocals& l;
    const ScalingMode& mode;

    bool Run() {
        if (m.SelectFromList(ScalingChoice, ScalingRoads, l.choice2)) return true;
        if (l.choice2 == 0) return RateScaling();
        if (l.choice2 == 1) return UnitScaling();
        return false;
    }

    bool ReadSetup(bool withBaseTime) {
        l.pulse_factor = ToSingle(m.GetFloatValue(u"pulseOutputFactor"));
        l.flow_units = m.GetIntegerValue(mode.flowUnits);
        if (withBaseTime) l.spec_time_base = m.GetIntegerValue(mode.specialBaseTime);
        l.flow_side = 1.0f;
        return m.GetVariableId(mode.flowUnits, l.varid, 2);
    }

    std::int32_t TimeBase() const {
        if (!mode.specialBaseTime.empty() && l.flow_units == SpecialFlowUnit)
            return Lookup(BaseTimeUnits, l.spec_time_base, Second);
        return Lookup(mode.timeBases, l.flow_units, Second);
    }

    bool RateScaling() {
        if (ReadSetup(!mode.specialBaseTime.empty())) return true;
        l.ftemp = static_cast<float>(TimeBase());
        l.freq_side = PerSecondsAnd(l.flow_side, l.ftemp, l.pulse_factor);
        for (;;) {
            // The two sides are set independently until "Continue".
            l.choice3 = 0;
            while (l.choice3 != 2) {
                if (m.SelectFromList(mode.texts.rateMenu, RateMenuOptions, l.choice3, l.varid)) return true;
                if (l.choice3 == 0)
                    if (m.EditLocalVariable(mode.texts.flowRateEdit, l.flow_side, l.varid)) return true;
                if (l.choice3 == 1)
                    if (m.EditLocalVariable(mode.texts.frequencyEdit, l.freq_side, l.varid)) return true;
            }
            if (m.SelectFromList(mode.texts.rateConfirmation, ConfirmationOptions, l.choice4, l.varid)) return true;
            const Pass pass = Confirmed(l.choice4, [&] {
                m.AssignInteger(u"pulseOutputMode", mode.mode);
                l.pulse_factor = PerSecondsAnd(l.flow_side, l.ftemp, l.freq_side);
                m.SetFloatValue(u"pulseOutputFactor", l.pulse_factor);
            });
            if (pass != Pass::Again) return pass == Pass::Exit;
        }
    }

    bool UnitScaling() {
        if (ReadSetup(mode.unitScalingReadsBaseTime)) return true;
        l.base_units = Lookup(mode.baseUnits, l.flow_units, l.base_units);
        if (mode.preset == Preset::Assign) {
            m.AssignInteger(u"pulseOutputMode", mode.mode);
            m.SetIntegerValue(u"pulseOutputFactorUnits", static_cast<std::int16_t>(l.base_units));
            m.AssignVariable(u"pulseOutputFactor_local", u"pulseOutputFactor");
        } else {
            m.SetIntegerValue(u"pulseOutputMode", mode.mode);
            m.SetIntegerValue(u"pulseOutputFactorUnits", static_cast<std::int16_t>(l.base_units));
            m.SetFloatValue(u"pulseOutputFactor_local", ToSingle(m.GetFloatValue(u"pulseOutputFactor")));
        }
        for (;;) {
            if (m.GetVariableId(u"pulseOutputFactor", l.varid, 0)) return true;
            if (m.GetVariableId(u"pulseOutputFactorUnits", l.varid, 1)) return true;
            if (m.EditDeviceVariable(mode.texts.unitEdit, u"pulseOutputFactor_local", l.varid)) return true;
            l.pulse_factor = ToSingle(m.GetFloatValue(u"pulseOutputFactor_local"));
            if (m.GetVariableId(u"pulseOutputFactor_local", l.varid, 0)) return true;
            if (mode.readBackUnitsId)
                if (m.GetVariableId(u"pulseOutputFactorUnits", l.varid, 1)) return true;
            if (m.SelectFromList(mode.texts.unitConfirmation, ConfirmationOptions, l.choice3, l.varid)) return true;
            const Pass pass = Confirmed(l.choice3, [&] { m.SetFloatValue(u"pulseOutputFactor", l.pulse_factor); });
            if (pass != Pass::Again) return pass == Pass::Exit;
        }
    }

    // "Yes" writes the factor and sends it, "No" lets the wizard end, any
    // other answer asks for another pass, as does a refused send.
    template <class Write>
    Pass Confirmed(std::int32_t answer, const Write& write) {
        bool sent = false;
        if (answer == 0) {
            l.moveahead = 1;
            write();
            if (m.SendAndShow(137, l.status)) return Pass::Exit;
            sent = true;
        } else {
            l.moveahead = answer == 1 ? 1 : 0;
        }
        // Only a reply of this pass says whether a send failed: before any
        // send the status array holds none, and after a refused send "No"
        // must still end the wizard.
        if (l.moveahead == 0 || (sent && l.status.ResponseCode() != 0)) return Pass::Again;
        return Pass::Done;
    }
};

}  // namespace

ComPtr<IDDMethod> MethodAttrs_pulseOutputModeMethod_basic(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel, IDDMethod*& Obj) {
    return MethodAttributes(Obj, u"Pulse Output");
}

void MethodBody_pulseOutputModeMethod_basic(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            BSTR& Name, IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    PulseLocals l;
    MethodRun m(Kernel, ComponentModel, Name, Obj, InAbort,
                {&l.status, &l.varid, &l.choice1, &l.choice2, &l.choice3, &l.choice4, &l.spec_time_base, &l.flow_units,
                 &l.moveahead, &l.base_units, &l.pulse_factor, &l.flow_side, &l.freq_side, &l.ftemp});
    m.UsualSettings();
    if (m.WriteProtectOpening()) return;
    if (m.LoopWarning()) return;
    m.SetRetryCount(3);
    if (m.SendCommand(133)) return;
    if (m.GetVariableId(u"pulseOutputFactor", l.varid, 0)) return;
    if (m.GetVariableId(u"pulseOutputFactorUnits", l.varid, 1)) return;

    // The host holds the chosen mode before it is confirmed or sent.
    m.CopyVariable(u"pulseOutputMode_local", u"pulseOutputMode");
    if (m.EditDeviceVariable(u"|en|Pulse Output Mode\r\n\r\nSelect the 'Pulse Output Mode':", u"pulseOutputMode_local"))
        return;
    l.choice1 = m.GetIntegerValue(u"pulseOutputMode_local");
    m.CopyVariable(u"pulseOutputMode", u"pulseOutputMode_local");

    if (const PlainMode* plain = ModeRow<PlainMode>(PlainModes, l.choice1)) {
        if (m.SelectFromList(plain->question, u"Yes;No", l.choice2)) return;
        if (l.choice2 == 0) {
            m.AssignInteger(u"pulseOutputMode", plain->mode);
            if (m.SendAndShow(137, l.status)) return;
        }
    } else if (const ScalingMode* scaled = ModeRow<ScalingMode>(ScalingModes, l.choice1)) {
        if (ScalingWizard{m, l, *scaled}.Run()) return;
    }
    if (m.Acknowledge(ReturnLoopText)) return;
}

}  // namespace ddk
