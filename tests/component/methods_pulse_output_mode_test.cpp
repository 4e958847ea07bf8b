// The pulse output method: the mode choice, modes 0 and 1, and the scaling
// wizard of modes 2 to 5 by flow rate and by flow unit, with their time
// bases and factor units.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "methods/runtime.h"
#include "methods_support.h"

namespace ddk::testing {
namespace {

// Checks the pulse output mode method by running it against scripted host answers and comparing
// the host calls it makes with expected transcripts assembled from reusable pieces. Call turns its
// arguments into one JSON array text, which is the form of one host call in a transcript. The
// string constants and helpers below stitch such calls together with Text into the opening, each
// prompt, the reads, writes and sends, and the closing. PulseScript builds the matching input: the
// values the host holds, the answers in the order the prompts are met, and the replies to command
// 137. The parameterized tables then check single results of a run, the first frequency shown and
// the preset factor unit, across mode and unit codes.
template <class... A>
std::string Call(A&&... args) {
    return Json::array({Json(std::forward<A>(args))...}).dump();
}

// Names of the method's locals. PulseLocals, built from them, is the block that comes before every
// prompt and before the closing in the expected transcripts, so changing this list changes every
// case.
const std::string PulseKeys = R"("status","varid","choice1","choice2","choice3","choice4","spec_time_base",)"
                              R"("flow_units","moveahead","base_units","pulse_factor","flow_side","freq_side","ftemp")";
const std::string PulseLocals = Locals(PulseKeys);

// Every run that gets past the mode edit begins this way: retry count 3, command 133, the ids of
// the factor and its units, then the mode is copied to a local, edited, read and copied back. The
// copy back comes only after the edit's Check; AbortAtTheModeCopiesNothingBack ends right after
// that Check.
const std::string PulseStart =
    Text({Usual, Opening(PulseKeys), R"(["SetRetryCount",3],["SendCommand",133])", Check,
          R"(["GetVariableId","pulseOutputFactor"])", Check, R"(["GetVariableId","pulseOutputFactorUnits"])", Check,
          R"(["CopyVariable","pulseOutputMode_local","pulseOutputMode"])", PulseLocals,
          R"(["EditDeviceVariable","|en|Pulse Output Mode\r\n\r\nSelect the 'Pulse Output Mode':",0,)"
          R"("pulseOutputMode_local"])",
          Check,
          R"(["GetIntegerValue","pulseOutputMode_local"],["CopyVariable","pulseOutputMode","pulseOutputMode_local"])"});
// Every completed run ends with this acknowledgement and Return, whatever the mode or outcome of
// the sends.
const std::string PulseClosing =
    Text({PulseLocals, R"(["Acknowledge","Return loop to automatic control.",0])", Check, Return});
// Command 137 sends the chosen mode and factor. Refused137 follows a reply with the given response
// code and is shown once per refused send; the cases use 3, 7, 16 and 32, and a reply code of 0 is
// followed by no display.
const std::string Send137 = Text({R"(["Send",137])", Check});

std::string Refused137(int code) { return Text({"[\"DisplayResponseCode\",137," + std::to_string(code) + "]", Check}); }

// ------------------------------------------------------------ modes 0 and 1

std::string ModeQuestion(const std::string& question) {
    // Answer 0 is "Yes" and 1 is "No": OffYesSendsTheFactorAsRead answers 0 and sends, while
    // DirectNoSendsNothing answers 1 and goes straight to the closing.
    return Text({PulseLocals, Call("SelectFromList", "|en|Pulse Output Mode\r\n\r\n" + question, 0, "Yes;No"), Check});
}
const std::string OffQuestion = ModeQuestion("Do you want to turn the 'Pulse Output' off?");
const std::string DirectQuestion = ModeQuestion("Do you want to set 'Pulse Output' Mode to Direct Shedding Frequency?");

// ------------------------------------------------------------ the scaled modes

// The prompts of a scaled mode's wizard.
struct Prompts {
    // Menu of Set Flow Rate, Set Frequency and Continue; TimeBases also matches this exact text to
    // find the frequency shown.
    std::string rateMenu;
    std::string flowRateEdit;
    std::string frequencyEdit;
    // Yes;No;Try again list shown after Continue.
    std::string rateConfirmation;
    // Edit of the factor in unit scaling, shown again on every pass.
    std::string unitEdit;
    std::string unitConfirmation;
};

// The {0} and {1} placeholders refer by position to the ids passed with the prompt: the
// confirmation gets the local factor first, and the edit gets the device factor, as UnitPass
// passes them.
const std::string UnitConfirmation =
    "|en|Pulse Scaling Based on Flow Unit\r\n\r\nThe current pulse scaling is 1 Pulse = %[.7f]{0} %{1}.\r\n\r\n"
    "Do you want to send this pulse scaling?";
const std::string UnitEdit =
    "|en|Pulse Scaling Based on Flow Unit\r\n\r\nThe current pulse scaling is 1 Pulse = %[.7f]{0} %{1}.\r\n\r\n"
    " Set the pulse scaling:";
// Rate texts print the locals flow_side and freq_side, and {2} is the third id, the mode's flow
// unit variable, in the order RateIds gives.
const std::string RateLine = "The current pulse scaling is %[.2f]{flow_side} %{2} = %[.6f]{freq_side} Hz.";
// Same as RateLine except that it quotes 'Pulse Scaling'.
const std::string MassRateLine = "The current 'Pulse Scaling' is %[.2f]{flow_side} %{2} = %[.6f]{freq_side} Hz.";
const std::string ByRate = "|en|Pulse Scaling Based on Flow Rate\r\n\r\n";

const Prompts VolumePrompts{
    ByRate + RateLine,
    ByRate + RateLine + "\r\n\r\nSet the 'Flow Rate' in %{2}:",
    ByRate + RateLine + "\r\n\r\nSet the frequency, Hz:",
    "|en|Pulse Scaling Rate\r\n\r\n" + RateLine + "\r\n\r\nDo you want to send this pulse scaling?",
    UnitEdit,
    UnitConfirmation};
// Velocity and corrected volume flow build the same texts from other pieces.
const Prompts VelocityPrompts{ByRate + RateLine,
                              ByRate + RateLine + "\r\n\r\nSet the flow rate in %{2}:",
                              ByRate + RateLine + "\r\n\r\nSet the frequency, Hz:",
                              ByRate + RateLine + "\r\n\r\nDo you want to send this pulse scaling?",
                              UnitEdit,
                              UnitConfirmation};
// Mass joins its edit lines with a single line break and has no leading space in its unit edit,
// unlike UnitEdit. These texts are compared character for character, so they must stay exactly as
// they are.
const Prompts MassPrompts{ByRate + MassRateLine,
                          ByRate + MassRateLine + "\r\nSet the 'Flow Rate' in %{2}:",
                          ByRate + MassRateLine + "\r\nSet the frequency, Hz:",
                          ByRate + MassRateLine + "\r\n\r\nDo you want to send this 'Pulse Scaling'?",
                          "|en|Pulse Scaling Based on Flow Unit\r\n\r\nThe current pulse scaling is 1 Pulse = "
                          "%[.7f]{0} %{1}.\r\n\r\nSet the pulse scaling:",
                          UnitConfirmation};

// A scaled mode: its flow unit, base time, unit preset and prompts.
struct ScaledMode {
    // The value answered at the mode edit; it is assigned or set into pulseOutputMode before each
    // send.
    int mode;
    std::string flowUnits;
    std::string rateBaseTime;  // the base time variable read in rate scaling, or ""
    bool assignPreset;         // AssignInteger and AssignVariable, else SetIntegerValue and a float copy
    bool readBackUnits;        // the read-back asks for the units' id again
    // Refers to one of the Prompts constants above, which live for the whole program.
    const Prompts& prompts;
};

// Volume and CorrectedVolume read a base time in rate scaling, but only Volume reads it in unit
// scaling too, as the Reads calls of the unit cases show.
const ScaledMode Volume{2, "volumeFlowUnits", "specialBaseTimeUnits_VF", true, true, VolumePrompts};
const ScaledMode Velocity{3, "velocityFlowUnits", "", false, true, VelocityPrompts};
const ScaledMode Mass{4, "massFlowUnits", "", true, true, MassPrompts};
const ScaledMode CorrectedVolume{5, "correctedVolumeUnit", "specialBaseTimeUnits_CVF", false, false, VelocityPrompts};

// Answer 0 leads to rate scaling and 1 to unit scaling. Answer 2, outside the list, goes straight
// to the closing with no reads.
const std::string ScalingChoice =
    Text({PulseLocals,
          R"(["SelectFromList","|en|Pulse Scaling\r\n\r\nSelect to scale the pulse using a 'Flow Rate' or )"
          R"(engineering units:",0,"|en|Pulse Scaling Based on Flow Rate;Pulse Scaling Based on Flow Unit"])",
          Check});

// The reads that open rate and unit scaling; the base time where the mode reads it.
std::string Reads(const ScaledMode& m, bool withBaseTime) {
    // Passing withBaseTime true for a mode whose rateBaseTime is "" would expect a GetIntegerValue
    // of an empty name, so callers choose it by mode and path. For example, Reads(Volume, true)
    // expects GetFloatValue, two GetIntegerValue calls, GetVariableId and Check.
    return Text({R"(["GetFloatValue","pulseOutputFactor"])", Call("GetIntegerValue", m.flowUnits),
                 withBaseTime ? Call("GetIntegerValue", m.rateBaseTime) : "", Call("GetVariableId", m.flowUnits),
                 Check});
}

// The order of these ids fixes the placeholder positions: {0} is the factor, {1} the factor units
// and {2} the flow units.
Json RateIds(const ScaledMode& m) { return Json::array({"pulseOutputFactor", "pulseOutputFactorUnits", m.flowUnits}); }

// Answer 0 goes to the flow-rate edit, 1 to the frequency edit and 2 to the confirmation. Any
// other index, such as 5 in AnotherMenuIndexShowsTheMenuAgain, shows the menu again.
std::string RateMenu(const ScaledMode& m) {
    return Text({PulseLocals,
                 Call("SelectFromList", m.prompts.rateMenu, RateIds(m), "|en|Set Flow Rate;Set Frequency;Continue"),
                 Check});
}
std::string FlowRateEdit(const ScaledMode& m) {
    return Text({PulseLocals, Call("EditLocalVariable", m.prompts.flowRateEdit, RateIds(m), "flow_side"), Check});
}
std::string FrequencyEdit(const ScaledMode& m) {
    return Text({PulseLocals, Call("EditLocalVariable", m.prompts.frequencyEdit, RateIds(m), "freq_side"), Check});
}
// Answer 0 sends, 1 goes to the closing, and 2 returns to the menu without reading the device
// again, as TryAgainShowsTheMenuWithoutReadingAgain shows.
std::string RateConfirmation(const ScaledMode& m) {
    return Text(
        {PulseLocals, Call("SelectFromList", m.prompts.rateConfirmation, RateIds(m), "|en|Yes;No;Try again"), Check});
}
// The mode is assigned before the factor is set. AFactorBeyondTheSingleRangeFails stops between
// the two, so a failing factor computation leaves only the AssignInteger.
std::string RateWrite(const ScaledMode& m, double factor) {
    return Text({Call("AssignInteger", "pulseOutputMode", m.mode), Call("SetFloatValue", "pulseOutputFactor", factor),
                 Send137});
}

// Rate scaling that sets the flow rate, then the frequency, continues and
// answers "Yes".
std::string BothSidesSent(const ScaledMode& m, double factor) {
    // Matches the answers ", 0, 0, {x}, 1, {y}, 2, 0": rate scaling, flow-rate edit with x,
    // frequency edit with y, Continue, then Yes. The factor is x / (y · seconds of the time unit);
    // 600 at 100 Hz with a per-minute unit gives 600 / (100 · 60) = 0.1, and 10 at 5 Hz per second
    // gives 2.0.
    return Text({Reads(m, !m.rateBaseTime.empty()), RateMenu(m), FlowRateEdit(m), RateMenu(m), FrequencyEdit(m),
                 RateMenu(m), RateConfirmation(m), RateWrite(m, factor)});
}

// Without assignPreset, the factor read from the device is copied into the local. With it, the
// local is assigned from the variable and the factor argument goes unused, which is why
// UnitNoAtOnceEnds passes 0.0 for Volume.
std::string UnitPreset(const ScaledMode& m, int baseUnits, double factor) {
    if (m.assignPreset)
        return Text({Call("AssignInteger", "pulseOutputMode", m.mode),
                     Call("SetIntegerValue", "pulseOutputFactorUnits", baseUnits),
                     R"(["AssignVariable","pulseOutputFactor_local","pulseOutputFactor"])"});
    return Text({Call("SetIntegerValue", "pulseOutputMode", m.mode),
                 Call("SetIntegerValue", "pulseOutputFactorUnits", baseUnits),
                 R"(["GetFloatValue","pulseOutputFactor"])", Call("SetFloatValue", "pulseOutputFactor_local", factor)});
}

// One pass of unit scaling up to the confirmation's check.
std::string UnitPass(const ScaledMode& m) {
    // Each pass reads the ids again, shows the edit of the local factor, reads it back and shows
    // the confirmation. readBackUnits adds one more lookup of the units id, which CorrectedVolume
    // lacks. Try again repeats only this pass, so the preset appears once before any number of
    // passes.
    return Text(
        {R"(["GetVariableId","pulseOutputFactor"])", Check, R"(["GetVariableId","pulseOutputFactorUnits"])", Check,
         PulseLocals,
         Call("EditDeviceVariable", m.prompts.unitEdit,
              Json::array({"pulseOutputFactor", "pulseOutputFactorUnits", m.flowUnits}), "pulseOutputFactor_local"),
         Check, R"(["GetFloatValue","pulseOutputFactor_local"],["GetVariableId","pulseOutputFactor_local"])", Check,
         m.readBackUnits ? Text({R"(["GetVariableId","pulseOutputFactorUnits"])", Check}) : "", PulseLocals,
         Call("SelectFromList", m.prompts.unitConfirmation,
              Json::array({"pulseOutputFactor_local", "pulseOutputFactorUnits", m.flowUnits}), "|en|Yes;No;Try again"),
         Check});
}
// The accepted local value is written and then sent; answering 0.25 at the edit gives
// SetFloatValue 0.25 here.
std::string UnitWrite(double factor) { return Text({Call("SetFloatValue", "pulseOutputFactor", factor), Send137}); }

// Every scaled-mode expectation opens with the start and the scaling choice and ends with the
// closing, with the pieces appended in order between them.
std::string Scaled(std::initializer_list<std::string_view> pieces) {
    std::string text = Text({PulseStart, ScalingChoice});
    for (std::string_view piece : pieces) text = Text({text, piece});
    return Text({text, PulseClosing});
}

// The mode chosen, the values the host holds and the further answers.
std::string PulseScript(int mode, std::string_view values, std::string_view answers = "", std::string_view sends = "") {
    // answers must start with ", " because they are appended after the mode's own answer. For
    // example, PulseScript(0, "\"pulseOutputMode\": 3", ", 0") gives {"values":
    // {"pulseOutputMode": 3}, "answers": [{"value": 0}, 0]}. In the cases, bare numbers answer
    // lists and {"value": x} answers edits, and sends maps a command to one reply or to an array
    // used in order.
    return R"({"values": {)" + std::string(values) + R"(}, "answers": [{"value": )" + std::to_string(mode) + "}" +
           std::string(answers) + "]" + (sends.empty() ? "" : R"(, "sends": {)" + std::string(sends) + "}") + "}";
}

std::vector<MethodCase> PulseCases() {
    // Every case runs this one method and differs only in its script and expected transcript.
    const std::string method = "pulseOutputModeMethod_basic";
    return {
        {"OffYesSendsTheFactorAsRead", method, PulseScript(0, R"("pulseOutputMode": 3)", ", 0"),
         Text({PulseStart, OffQuestion, R"(["AssignInteger","pulseOutputMode",0])", Send137, PulseClosing})},
        {"DirectNoSendsNothing", method, PulseScript(1, R"("pulseOutputMode": 0)", ", 1"),
         Text({PulseStart, DirectQuestion, PulseClosing})},
        {"DirectYesRefusedIsShownOnce", method, PulseScript(1, "", ", 0", R"("137": {"response_code": 16})"),
         Text({PulseStart, DirectQuestion, R"(["AssignInteger","pulseOutputMode",1])", Send137, Refused137(16),
               PulseClosing})},
        {"AModeOutsideTheListGoesToTheClosing", method, PulseScript(6, ""), Text({PulseStart, PulseClosing})},
        {"AbortAtTheModeCopiesNothingBack", method, R"({"answers": [{"value": 2}], "abort_at": 6})",
         Text({Usual, Opening(PulseKeys), R"(["SetRetryCount",3],["SendCommand",133])", Check,
               R"(["GetVariableId","pulseOutputFactor"])", Check, R"(["GetVariableId","pulseOutputFactorUnits"])",
               Check, R"(["CopyVariable","pulseOutputMode_local","pulseOutputMode"])", PulseLocals,
               R"(["EditDeviceVariable","|en|Pulse Output Mode\r\n\r\nSelect the 'Pulse Output Mode':",0,)"
               R"("pulseOutputMode_local"])",
               Check, EmptyExit, Return})},
        {"AbortAtTheLoopWarning", method, R"({"abort_at": 2})", Text({Usual, Opening(PulseKeys), EmptyExit, Return})},
        {"AScalingChoiceOutsideTheListReadsNothing", method, PulseScript(2, "", ", 2"),
         Text({PulseStart, ScalingChoice, PulseClosing})},

        // Rate scaling: 600 L/min at 100 Hz is 0.1 L a pulse.
        {"VolumeByRate", method,
         PulseScript(2, R"("volumeFlowUnits": 17, "pulseOutputFactor": 1.0)",
                     R"(, 0, 0, {"value": 600}, 1, {"value": 100}, 2, 0)"),
         Scaled({BothSidesSent(Volume, 0.1)})},
        {"VelocityByRate", method,
         PulseScript(3, R"("velocityFlowUnits": 21, "pulseOutputFactor": 0.5)",
                     R"(, 0, 0, {"value": 10}, 1, {"value": 5}, 2, 0)"),
         Scaled({BothSidesSent(Velocity, 2.0)})},
        {"MassByRate", method,
         PulseScript(4, R"("massFlowUnits": 75, "pulseOutputFactor": 1.0)",
                     R"(, 0, 0, {"value": 3600}, 1, {"value": 1}, 2, 0)"),
         Scaled({BothSidesSent(Mass, 1.0)})},
        {"CorrectedVolumeByRate", method,
         PulseScript(5, R"("correctedVolumeUnit": 17, "pulseOutputFactor": 1.0)",
                     R"(, 0, 0, {"value": 600}, 1, {"value": 100}, 2, 0)"),
         Scaled({BothSidesSent(CorrectedVolume, 0.1)})},
        // A factor of 0 gives a frequency of 0 and back a factor of 0.
        {"ZeroFactorNeedsNoDivision", method, PulseScript(3, R"("pulseOutputFactor": 0)", ", 0, 2, 0"),
         Scaled({Reads(Velocity, false), RateMenu(Velocity), RateConfirmation(Velocity), RateWrite(Velocity, 0.0)})},
        {"ZeroFrequencyWritesZero", method,
         PulseScript(4, R"("pulseOutputFactor": 2)", R"(, 0, 1, {"value": 0}, 2, 0)"),
         Scaled({Reads(Mass, false), RateMenu(Mass), FrequencyEdit(Mass), RateMenu(Mass), RateConfirmation(Mass),
                 RateWrite(Mass, 0.0)})},
        {"TryAgainShowsTheMenuWithoutReadingAgain", method,
         PulseScript(2, R"("volumeFlowUnits": 16, "pulseOutputFactor": 1)", ", 0, 2, 2, 2, 1"),
         Scaled({Reads(Volume, true), RateMenu(Volume), RateConfirmation(Volume), RateMenu(Volume),
                 RateConfirmation(Volume)})},
        {"AnotherMenuIndexShowsTheMenuAgain", method, PulseScript(3, R"("pulseOutputFactor": 1)", ", 0, 5, 2, 1"),
         Scaled({Reads(Velocity, false), RateMenu(Velocity), RateMenu(Velocity), RateConfirmation(Velocity)})},
        // After a refused send another pass follows, and "No" then ends it.
        {"NoAfterARefusedRateSendEnds", method,
         PulseScript(5, R"("pulseOutputFactor": 1)", ", 0, 2, 0, 2, 1", R"("137": {"response_code": 3})"),
         Scaled({Reads(CorrectedVolume, true), RateMenu(CorrectedVolume), RateConfirmation(CorrectedVolume),
                 RateWrite(CorrectedVolume, 1.0), Refused137(3), RateMenu(CorrectedVolume),
                 RateConfirmation(CorrectedVolume)})},
        {"ARefusedRateSendAsksAgainUntilAccepted", method,
         PulseScript(2, R"("pulseOutputFactor": 1)", ", 0, 2, 0, 2, 0",
                     R"("137": [{"response_code": 7}, {"response_code": 0}])"),
         Scaled({Reads(Volume, true), RateMenu(Volume), RateConfirmation(Volume), RateWrite(Volume, 1.0), Refused137(7),
                 RateMenu(Volume), RateConfirmation(Volume), RateWrite(Volume, 1.0)})},

        // Unit scaling.
        {"VolumeByUnit", method,
         PulseScript(2, R"("volumeFlowUnits": 241, "pulseOutputFactor": 0.5)", R"(, 1, {"value": 0.25}, 0)"),
         Scaled({Reads(Volume, true), UnitPreset(Volume, 43, 0.5), UnitPass(Volume), UnitWrite(0.25)})},
        {"VelocityByUnit", method,
         PulseScript(3, R"("velocityFlowUnits": 20, "pulseOutputFactor": 0.5)", R"(, 1, {"value": 0.25}, 0)"),
         Scaled({Reads(Velocity, false), UnitPreset(Velocity, 44, 0.5), UnitPass(Velocity), UnitWrite(0.25)})},
        {"MassByUnit", method,
         PulseScript(4, R"("massFlowUnits": 84, "pulseOutputFactor": 0.5)", R"(, 1, {"value": 0.25}, 0)"),
         Scaled({Reads(Mass, false), UnitPreset(Mass, 64, 0.5), UnitPass(Mass), UnitWrite(0.25)})},
        {"CorrectedVolumeByUnit", method,
         PulseScript(5, R"("correctedVolumeUnit": 121, "pulseOutputFactor": 0.5)", R"(, 1, {"value": 0.25}, 0)"),
         Scaled({Reads(CorrectedVolume, false), UnitPreset(CorrectedVolume, 166, 0.5), UnitPass(CorrectedVolume),
                 UnitWrite(0.25)})},
        {"UnitTryAgainKeepsThePreset", method,
         PulseScript(4, R"("massFlowUnits": 70, "pulseOutputFactor": 1)", R"(, 1, {"value": 2}, 2, {"value": 3}, 0)"),
         Scaled({Reads(Mass, false), UnitPreset(Mass, 60, 1.0), UnitPass(Mass), UnitPass(Mass), UnitWrite(3.0)})},
        {"NoAfterARefusedUnitSendEnds", method,
         PulseScript(3, R"("velocityFlowUnits": 21, "pulseOutputFactor": 1)",
                     R"(, 1, {"value": 2}, 0, {"value": 3}, 1)", R"("137": {"response_code": 32})"),
         Scaled({Reads(Velocity, false), UnitPreset(Velocity, 45, 1.0), UnitPass(Velocity), UnitWrite(2.0),
                 Refused137(32), UnitPass(Velocity)})},
        {"UnitNoAtOnceEnds", method, PulseScript(2, R"("volumeFlowUnits": 99)", R"(, 1, {"value": 2}, 1)"),
         Scaled({Reads(Volume, true), UnitPreset(Volume, 0, 0.0), UnitPass(Volume)})},

        // Arithmetic faults end the run with the frame's failing code.
        {"AFrequencyBeyondTheSingleRangeFails", method, PulseScript(3, R"("pulseOutputFactor": 1e-40)", ", 0"),
         Text({PulseStart, ScalingChoice, Reads(Velocity, false)}), false, CTL_E_OVERFLOW},
        {"AFactorThatIsNoNumberFails", method, PulseScript(2, R"("pulseOutputFactor": "NaN")", ", 0"),
         Text({PulseStart, ScalingChoice, Reads(Volume, true)}), false, CTL_E_OVERFLOW},
        {"AFactorBeyondTheSingleRangeFails", method,
         PulseScript(4, R"("pulseOutputFactor": 1)", R"(, 0, 1, {"value": 1e-30}, 0, {"value": 1e30}, 2, 0)"),
         Text({PulseStart, ScalingChoice, Reads(Mass, false), RateMenu(Mass), FrequencyEdit(Mass), RateMenu(Mass),
               FlowRateEdit(Mass), RateMenu(Mass), RateConfirmation(Mass),
               Call("AssignInteger", "pulseOutputMode", 4)}),
         false, CTL_E_OVERFLOW},
    };
}

// Each entry of PulseCases becomes one instance of Transcript, named through CaseName.
class PulseOutputMode : public MethodCases {};
TEST_P(PulseOutputMode, Transcript) { RunCase(); }
INSTANTIATE_TEST_SUITE_P(Methods, PulseOutputMode, ::testing::ValuesIn(PulseCases()), CaseName);

// ------------------------------------------------------------ tables

const ScaledMode* ScaledModeOf(int mode) {
    // Only modes 2 to 5 are found, and the tests dereference the result unchecked, so table rows
    // must use those modes.
    for (const ScaledMode* m : {&Volume, &Velocity, &Mass, &CorrectedVolume})
        if (m->mode == mode) return m;
    return nullptr;
}

// The frequency that the first rate menu shows for a factor of 1: 1/T.
struct TimeBaseCase {
    int mode;
    int flowUnits;
    int baseTime;
    // The expected text printed with six decimals; it is matched at the end of the menu text,
    // after "= ".
    std::string frequency;
};

// gtest prints a row this way in failure output; the frequency is left out.
void PrintTo(const TimeBaseCase& c, std::ostream* os) { *os << c.mode << " " << c.flowUnits << " " << c.baseTime; }

class TimeBases : public MethodTest, public ::testing::WithParamInterface<TimeBaseCase> {};

TEST_P(TimeBases, GiveTheFirstFrequency) {
    const TimeBaseCase& c = GetParam();
    const ScaledMode& m = *ScaledModeOf(c.mode);
    // All three special base time variables get the same value, so a row does not depend on which
    // one the mode reads. Mass reads none of them, so its 253 row stays per second.
    const std::string values =
        "\"" + m.flowUnits + "\": " + std::to_string(c.flowUnits) + R"(, "specialBaseTimeUnits_VF": )" +
        std::to_string(c.baseTime) + R"(, "specialBaseTimeUnits_MF": )" + std::to_string(c.baseTime) +
        R"(, "specialBaseTimeUnits_CVF": )" + std::to_string(c.baseTime) + R"(, "pulseOutputFactor": 1)";
    // Answers: rate scaling, Continue, then No. The menu is shown once and nothing is sent.
    const auto run = Run("pulseOutputModeMethod_basic", PulseScript(c.mode, values, ", 0, 2, 1"));
    ASSERT_EQ(run.result, S_OK) << run.note;
    std::string shown;
    // Keeps the last rate menu shown; with these answers there is exactly one.
    for (const auto& call : run.calls)
        if (call.call[0] == "SelectFromList" && call.call[1] == m.prompts.rateMenu) shown = call.shown;
    // With factor 1 and flow side 1, the first frequency is 1/T for the mode's time unit of T
    // seconds.
    EXPECT_TRUE(shown.ends_with("= " + c.frequency + " Hz.")) << shown;
}

// 1/1 s.
constexpr const char* PerSecond = "1.000000";
// 1/60 = 0.0166667, which rounds to 0.016667.
constexpr const char* PerMinute = "0.016667";
// 1/3600 = 0.0002778, which rounds to 0.000278.
constexpr const char* PerHour = "0.000278";
// 1/86400 = 0.0000116, which rounds to 0.000012.
constexpr const char* PerDay = "0.000012";

// Unit 253 takes its time base from the base time value in modes 2 and 5: 51 second, 50 minute, 52
// hour, 53 day, and other values such as 7 or 99 second. The same unit can differ by mode; for
// example, 241 is per day in mode 2 but per second in mode 5.
INSTANTIATE_TEST_SUITE_P(
    Methods, TimeBases,
    ::testing::Values(
        TimeBaseCase{2, 22, 0, PerSecond}, TimeBaseCase{2, 137, 0, PerSecond}, TimeBaseCase{2, 15, 0, PerMinute},
        TimeBaseCase{2, 245, 0, PerMinute}, TimeBaseCase{2, 130, 0, PerHour}, TimeBaseCase{2, 242, 0, PerHour},
        TimeBaseCase{2, 241, 0, PerDay}, TimeBaseCase{2, 246, 0, PerDay}, TimeBaseCase{2, 253, 51, PerSecond},
        TimeBaseCase{2, 253, 50, PerMinute}, TimeBaseCase{2, 253, 52, PerHour}, TimeBaseCase{2, 253, 53, PerDay},
        TimeBaseCase{2, 253, 7, PerSecond}, TimeBaseCase{2, 99, 52, PerSecond},  //
        TimeBaseCase{3, 20, 0, PerSecond}, TimeBaseCase{3, 21, 0, PerSecond}, TimeBaseCase{3, 17, 52, PerSecond},
        TimeBaseCase{4, 70, 0, PerSecond}, TimeBaseCase{4, 80, 0, PerSecond}, TimeBaseCase{4, 77, 0, PerMinute},
        TimeBaseCase{4, 84, 0, PerMinute}, TimeBaseCase{4, 75, 0, PerHour}, TimeBaseCase{4, 85, 0, PerHour},
        TimeBaseCase{4, 76, 0, PerDay}, TimeBaseCase{4, 86, 0, PerDay}, TimeBaseCase{4, 121, 0, PerHour},
        TimeBaseCase{4, 242, 0, PerHour}, TimeBaseCase{4, 123, 0, PerMinute}, TimeBaseCase{4, 245, 0, PerMinute},
        TimeBaseCase{4, 246, 0, PerDay}, TimeBaseCase{4, 253, 52, PerSecond}, TimeBaseCase{4, 17, 0, PerSecond},
        TimeBaseCase{5, 26, 0, PerSecond}, TimeBaseCase{5, 245, 0, PerMinute}, TimeBaseCase{5, 121, 0, PerHour},
        TimeBaseCase{5, 240, 0, PerDay}, TimeBaseCase{5, 253, 50, PerMinute}, TimeBaseCase{5, 253, 53, PerDay},
        TimeBaseCase{5, 253, 99, PerSecond}, TimeBaseCase{5, 15, 0, PerSecond}, TimeBaseCase{5, 130, 0, PerSecond},
        TimeBaseCase{5, 241, 0, PerSecond}));

// The unit that unit scaling presets for the factor.
struct BaseUnitCase {
    int mode;
    int flowUnits;
    // The value expected in the last SetIntegerValue of pulseOutputFactorUnits.
    int baseUnits;
};

void PrintTo(const BaseUnitCase& c, std::ostream* os) { *os << c.mode << " " << c.flowUnits; }

class BaseUnits : public MethodTest, public ::testing::WithParamInterface<BaseUnitCase> {};

TEST_P(BaseUnits, ArePresetBeforeTheFirstEdit) {
    const BaseUnitCase& c = GetParam();
    const ScaledMode& m = *ScaledModeOf(c.mode);
    // Answers: unit scaling, edit with 1, then No. The preset comes before the first edit, so the
    // run needs no send.
    const auto run =
        Run("pulseOutputModeMethod_basic",
            PulseScript(c.mode, "\"" + m.flowUnits + "\": " + std::to_string(c.flowUnits), R"(, 1, {"value": 1}, 1)"));
    ASSERT_EQ(run.result, S_OK) << run.note;
    Json preset;
    for (const auto& call : run.calls)
        if (call.call[0] == "SetIntegerValue" && call.call[1] == "pulseOutputFactorUnits") preset = call.call[2];
    EXPECT_EQ(preset, c.baseUnits);
}

// Units a mode does not map are preset to 0, such as 99 in mode 2 or 121 in mode 4, even though
// 121 maps to 166 in modes 2 and 5. Unit 253 presets 249 in every mode listed with it.
INSTANTIATE_TEST_SUITE_P(
    Methods, BaseUnits,
    ::testing::Values(
        BaseUnitCase{2, 16, 40}, BaseUnitCase{2, 235, 40}, BaseUnitCase{2, 17, 41}, BaseUnitCase{2, 240, 41},
        BaseUnitCase{2, 18, 42}, BaseUnitCase{2, 31, 42}, BaseUnitCase{2, 19, 43}, BaseUnitCase{2, 241, 43},
        BaseUnitCase{2, 132, 46}, BaseUnitCase{2, 135, 46}, BaseUnitCase{2, 15, 112}, BaseUnitCase{2, 130, 112},
        BaseUnitCase{2, 121, 166}, BaseUnitCase{2, 246, 166}, BaseUnitCase{2, 123, 168}, BaseUnitCase{2, 242, 168},
        BaseUnitCase{2, 253, 249}, BaseUnitCase{2, 99, 0},                         //
        BaseUnitCase{3, 20, 44}, BaseUnitCase{3, 21, 45}, BaseUnitCase{3, 22, 0},  //
        BaseUnitCase{4, 70, 60}, BaseUnitCase{4, 72, 60}, BaseUnitCase{4, 73, 61}, BaseUnitCase{4, 76, 61},
        BaseUnitCase{4, 77, 62}, BaseUnitCase{4, 79, 62}, BaseUnitCase{4, 80, 63}, BaseUnitCase{4, 83, 63},
        BaseUnitCase{4, 84, 64}, BaseUnitCase{4, 86, 64}, BaseUnitCase{4, 253, 249}, BaseUnitCase{4, 121, 0},  //
        BaseUnitCase{5, 121, 166}, BaseUnitCase{5, 26, 112}, BaseUnitCase{5, 253, 249}, BaseUnitCase{5, 19, 43},
        BaseUnitCase{5, 240, 41}, BaseUnitCase{5, 241, 0}, BaseUnitCase{5, 15, 0}, BaseUnitCase{5, 130, 0}));

// What the prompts show, as the user reads them.
TEST_F(MethodTest, TheFirstRateMenuShowsTheDeviceFactorAtOneFlowUnit) {
    // With answers for rate scaling, Continue and No, SelectFromList is met three times: the
    // scaling choice, the rate menu and the confirmation.
    const auto run = Run("pulseOutputModeMethod_basic",
                         PulseScript(2, R"("volumeFlowUnits": 17, "pulseOutputFactor": 1.0)", ", 0, 2, 1"));
    ASSERT_EQ(run.result, S_OK) << run.note;
    std::vector<std::string> shown;
    for (const auto& call : run.calls)
        if (call.call[0] == "SelectFromList") shown.push_back(call.shown);
    ASSERT_EQ(shown.size(), 3u);
    // The shown text has the language tag removed and the placeholders filled: flow side 1.00, the
    // unit shown as its code 17, and 1/60 Hz for factor 1.
    EXPECT_EQ(shown[1], "Pulse Scaling Based on Flow Rate\r\n\r\nThe current pulse scaling is 1.00 17 = 0.016667 Hz.");
}

// A pass that sent nothing decides on its answer alone: the status array is
// not read before the first send, nor in a pass answered "No" or "Try again".
TEST_F(MethodTest, APassWithoutASendReadsNoReply) {
    // The first answers loop rate scaling through Try again twice and end on No. The second edit
    // twice in unit scaling with one Try again and end on No. Neither sends.
    for (const char* answers : {", 0, 2, 2, 2, 1", R"(, 1, {"value": 2}, 2, {"value": 3}, 1)"}) {
        SCOPED_TRACE(answers);
        // Clearing the trace before each run and turning it off after keeps the trace to that
        // run's lines.
        refhost::Trace::Clear();
        refhost::Trace::On();
        const auto run = Run("pulseOutputModeMethod_basic", PulseScript(2, R"("pulseOutputFactor": 1)", answers));
        refhost::Trace::Off();
        ASSERT_EQ(run.result, S_OK) << run.note;
        // Lines starting with IDDCharArray.Element are the reads of the status array that the
        // comment above rules out.
        for (const std::string& line : refhost::Trace::Lines()) EXPECT_FALSE(line.starts_with("IDDCharArray.Element"));
    }
}

}  // namespace
}  // namespace ddk::testing
