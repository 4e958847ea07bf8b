// The guided basic setup from the primary variable on: its choice and units,
// the range values, the damping, the signal processing and the closing, and
// the member references that name the primary variable's limits, units and
// damping.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "methods_basic_setup_support.h"
#include "refhost/references.h"

namespace ddk::testing {
namespace {

// One call as its transcript entry.
template <class... A>
std::string Call(A&&... args) {
    // Each argument becomes a JSON value and the array is dumped to text. For example,
    // Call("Acknowledge", "x", 0) gives ["Acknowledge","x",0], the same form that run transcripts
    // are compared in after Json::parse.
    return Json::array({Json(std::forward<A>(args))...}).dump();
}

// The transcript entry for a read of the primary variable code. Every evaluation of a member
// reference that goes through deviceVariables[code] shows as one such read.
const std::string PvCode = Get("primary_variable_code");

// A prompt of the run with the locals table before it and the check after.
template <class Ids>
std::string Prompt(const std::string& member, const std::string& text, const Ids& ids, const std::string& last) {
    // `ids` is either 0 or the JSON array of the variables the prompt text refers to. `last` is
    // the variable edited or the list of choices.
    return Text({SetupLocals, Call(member, text, ids, last), Check});
}
std::string Ack(const std::string& text) {
    return Text({SetupLocals, Call("Acknowledge", text, 0), Check});
}
// The choices are "Yes;No", so answer index 0 means Yes and 1 means No. This matches the Yes and
// No constants below.
std::string Question(const std::string& text) { return Prompt("SelectFromList", text, 0, "Yes;No"); }

// What deviceVariables[code] names.
struct Pv {
    // The value primary_variable_code holds to select this element.
    int code;
    std::string units;
    std::string lowerLimit;
    std::string upperLimit;
    std::string span;
    std::string damping;
};

// Volume, velocity and mass share flowDampingValue. Temperature and corrected volume each have a
// damping variable of their own.
const Pv Volume{0, "volumeFlowUnits", "flowVolLowerSensorLimit", "flowVolUpperSensorLimit", "minimumSpanVol",
                "flowDampingValue"};
const Pv Velocity{4, "velocityFlowUnits", "flowVelLowerSensorLimit", "flowVelUpperSensorLimit", "minimumSpanVel",
                  "flowDampingValue"};
const Pv Mass{5, "massFlowUnits", "flowMassLowerSensorLimit", "flowMassUpperSensorLimit", "minimumSpanMass",
              "flowDampingValue"};
const Pv Temperature{6, "processTempUnits", "procTempLowerSensorLimit", "procTempUpperSensorLimit", "minimumSpanMeas",
                     "procTempDampingValue"};
const Pv Corrected{12,
                   "correctedVolumeUnit",
                   "correctedVolumeFlowLowerSensorLimit",
                   "correctedVolumeFlowUpperSensorLimit",
                   "correctedVolumeFlowminimumSpan",
                   "correctedVolumeFlowDampingValue"};
// A code whose element deviceVariables lacks: every member is Nothing.
const Pv NoElement{7, "!Nothing!", "!Nothing!", "!Nothing!", "!Nothing!", "!Nothing!"};

// A member reference evaluated (the code read) and its id taken.
std::string IdOfMember(const std::string& name) { return Text({PvCode, Call("GetVariableId", name), Check}); }

// The run's host values with some changed; every damping lies within its
// limits.
SetupScript With(const Json& values) {
    // The two non-flow dampings are set to 1.0 before `values` is applied. A caller that names
    // either one therefore overrides that default.
    SetupScript script;
    script.values["procTempDampingValue"] = 1.0;
    script.values["correctedVolumeFlowDampingValue"] = 1.0;
    for (const auto& [name, value] : values.items()) script.values[name] = value;
    return script;
}

class PrimarySetupTest : public BasicSetupTest {
public:
    // Runs the whole method with the script and returns every call it made, across all sections.
    Json Probe(const SetupScript& script) { return Run("basic_setup_method_basic", script.Text()).Calls(); }

protected:
    // The abort_at that makes an abort pending at the n-th check (from 1) of
    // a section, counted on the run of the same script without an abort
    // (which may run out of answers after that check).
    int AbortAtCheck(const SetupScript& script, Section section, int n) {
        // The script is run once without an abort to count checks. For example, if the sections
        // before `section` made 5 and 7 checks and n is 4, abortAt becomes 16, the overall check
        // number of the section's fourth check.
        const Json calls = Probe(script);
        int checks = n;
        // Relies on the Section enumerators counting from 0 in the order the sections run.
        for (int s = 0; s < static_cast<int>(section); ++s)
            for (const Json& call : SectionCalls(calls, static_cast<Section>(s)))
                checks += call == Json::parse(Check);
        return checks;
    }
};

// One scripted run and the calls its section must make.
struct SectionCase {
    std::string title;
    SetupScript script;
    // Comma-separated transcript entries. RunCase wraps them in brackets and parses them as one
    // JSON array.
    std::string expected;
    int abortAtCheck = 0;  // the section's check (from 1) at which the user aborts
    // A code that has no element in deviceVariables ends the run at the
    // damping edit, whose variable is then "!Nothing!".
    HRESULT result = S_OK;
};

// Lets gtest print a failing case by its title instead of by its bytes.
void PrintTo(const SectionCase& c, std::ostream* os) { *os << c.title; }
// Titles are used as test names, so each must be unique within its suite and be a valid test-name
// identifier.
std::string SectionCaseName(const ::testing::TestParamInfo<SectionCase>& info) { return info.param.title; }

class SectionCases : public PrimarySetupTest, public ::testing::WithParamInterface<SectionCase> {
protected:
    void RunCase(Section section) {
        // The script is copied so that abortAt can be set without changing the shared parameter.
        SetupScript script = GetParam().script;
        if (GetParam().abortAtCheck) script.abortAt = AbortAtCheck(script, section, GetParam().abortAtCheck);
        const Json expected = Json::parse("[" + GetParam().expected + "]");
        // A run that ends with S_OK is checked only on its section's calls. Otherwise the full run
        // is made so its result and note can be checked too.
        if (GetParam().result == S_OK) {
            EXPECT_EQ(RunSection(script, section), expected);
            return;
        }
        const auto run = Run("basic_setup_method_basic", script.Text());
        EXPECT_EQ(run.result, GetParam().result) << run.note;
        EXPECT_EQ(SectionCalls(run.Calls(), section), expected);
    }
};

// ------------------------------------------------------------ primary variable and units

const std::string PvPrompt = "|en|Primary Variable\r\n\r\nSelect the 'Primary Variable' for the 'Analog Output':";
const std::string UnitsPrompt = "Primary Variable Units\r\n\r\nSelect the units for the 'Primary Variable':";
// The list offered when transmitter_mode is 1. Every other mode, 0 and 2 included, gets
// WithoutSensor.
const std::string WithSensor = "primary_variable_code_local_ex";
const std::string WithoutSensor = "primary_variable_code_local_ex_no_PT";

// The choice from `list` up to its edit's check.
std::string PvChoice(const std::string& list) {
    // Reads the mode, copies the current code into the list variable and prompts for an edit of
    // that list.
    return Text({Get("transmitter_mode"), Call("CopyVariable", list, "primary_variable_code"),
                 Prompt("EditDeviceVariable", PvPrompt, 0, list)});
}
std::string PvChosen(const std::string& list) {
    // After the edit the list's value is copied back into primary_variable_code and command 51 is
    // sent.
    return Text({PvChoice(list), Call("CopyVariable", "primary_variable_code", list), Sent(51)});
}

// The five tests in their order, each on a reading of its own; the units of
// `code` edited where it has a row.
std::string UnitsTests(int code) {
    // For code 7 no row matches, so the section makes five code reads and shows no units prompt.
    // For code 6 the prompt follows the first read.
    const std::pair<int, std::string> rows[] = {{6, "processTempUnits"},
                                                {0, "volumeFlowUnits"},
                                                {4, "velocityFlowUnits"},
                                                {5, "massFlowUnits"},
                                                {12, "correctedVolumeUnit"}};
    std::string text;
    for (const auto& [row, units] : rows)
        text = Text({text, PvCode, row == code ? Prompt("EditDeviceVariable", UnitsPrompt, 0, units) : ""});
    return text;
}

SetupScript Primary(int mode, int code, std::vector<Json> answers) {
    // `answers` are consumed by the primary-variable section in order: the choice first, then the
    // units.
    SetupScript script = With({{"transmitter_mode", mode}, {"primary_variable_code", code}});
    script.primary = std::move(answers);
    return script;
}

std::vector<SectionCase> PrimaryCases() {
    // Reply 2 to command 51 is shown, and the units steps still follow. Reply 7 to command 44 is
    // shown after that send.
    SetupScript refused51 = Primary(0, 0, {Keep, Keep});
    refused51.sends["51"] = {{"response_code", 2}};
    SetupScript refused44 = Primary(1, 6, {Keep, Keep});
    refused44.sends["44"] = {{"response_code", 7}};
    // Cases with mode 1 expect WithSensor, and those with modes 0 and 2 expect WithoutSensor. The
    // abort numbers 1 and 3 are checks counted within this section: the choice edit's check and
    // the units edit's check.
    return {
        {"WithSensorTemperatureKept", Primary(1, 6, {Keep, Keep}),
         Text({PvChosen(WithSensor), UnitsTests(6), Sent(44)})},
        {"WithoutSensorVolumeKept", Primary(0, 0, {Keep, Keep}),
         Text({PvChosen(WithoutSensor), UnitsTests(0), Sent(44)})},
        {"AnyOtherModeIsWithoutSensor", Primary(2, 0, {Keep, Keep}),
         Text({PvChosen(WithoutSensor), UnitsTests(0), Sent(44)})},
        {"VolumeToMass", Primary(0, 0, {Enter(5), Keep}), Text({PvChosen(WithoutSensor), UnitsTests(5), Sent(44)})},
        {"VolumeToVelocity", Primary(0, 0, {Enter(4), Keep}),
         Text({PvChosen(WithoutSensor), UnitsTests(4), Sent(44)})},
        {"VolumeToCorrectedVolume", Primary(1, 0, {Enter(12), Keep}),
         Text({PvChosen(WithSensor), UnitsTests(12), Sent(44)})},
        {"MassToVolume", Primary(1, 5, {Enter(0), Keep}), Text({PvChosen(WithSensor), UnitsTests(0), Sent(44)})},
        {"VolumeToTemperature", Primary(1, 0, {Enter(6), Keep}),
         Text({PvChosen(WithSensor), UnitsTests(6), Sent(44)})},
        // No units prompt, and the units are still written.
        {"ACodeWithoutUnits", Primary(0, 7, {Keep}), Text({PvChosen(WithoutSensor), UnitsTests(7), Sent(44)}), 0,
         DISP_E_UNKNOWNNAME},
        {"RefusedAssignmentIsShownAndTheUnitsFollow", refused51,
         Text({PvChosen(WithoutSensor), Shown(51, 2), UnitsTests(0), Sent(44)})},
        {"RefusedUnitsAreShown", refused44, Text({PvChosen(WithSensor), UnitsTests(6), Sent(44), Shown(44, 7)})},
        {"AbortAtTheChoiceSendsNothing", Primary(0, 0, {Keep}), Text({PvChoice(WithoutSensor), EmptyExit}), 1},
        {"AbortAtTheUnitsSendsNo44", Primary(0, 0, {Keep, Keep}),
         Text({PvChosen(WithoutSensor), PvCode, PvCode, SetupLocals,
               Call("EditDeviceVariable", UnitsPrompt, 0, "volumeFlowUnits"), Check, EmptyExit}),
         3},
    };
}

class PrimaryVariableSection : public SectionCases {};
TEST_P(PrimaryVariableSection, Calls) { RunCase(Section::PrimaryVariable); }
INSTANTIATE_TEST_SUITE_P(BasicSetup, PrimaryVariableSection, ::testing::ValuesIn(PrimaryCases()), SectionCaseName);

TEST_F(PrimarySetupTest, TheChoiceAndItsUnitsReachTheHost) {
    // Enter(5) picks mass, so the units answer 73 lands in massFlowUnits.
    RunSetup(Primary(0, 0, {Enter(5), Enter(73)}));
    EXPECT_EQ(Number("primary_variable_code"), 5);
    EXPECT_EQ(Number("massFlowUnits"), 73);
}

// ------------------------------------------------------------ range values

const std::string LowerPrompt =
    "|en|Lower Range Value\r\n\r\nEnter the 'Lower Range Value' for the 'Analog Output'\r\n"
    "'Lower Sensor Limit' is %[.3f]{0} %{1}.";
const std::string UpperPrompt =
    "|en|Upper Range Value\r\n\r\nEnter the 'Upper Range Value' for the 'Analog Output'.\r\n"
    "'Upper Sensor Limit' is %[.3f]{0} %{1}.\r\n'Minimum Span' is %{2} %{1}.";
// Same text as UpperPrompt but without the minimum span line; the temperature code uses it.
const std::string TemperatureUpperPrompt =
    "|en|Upper Range Value\r\n\r\nEnter the 'Upper Range Value' for the 'Analog Output'.\r\n"
    "'Upper Sensor Limit' is %[.3f]{0} %{1}.\r\n";
const std::string Reenter = "|en|Do you want to re-enter range values?";

// Command 15 is sent, then both range values are read. These readings are the kept values that
// WriteBack restores.
const std::string RangeStart = Text({R"(["SendCommand",15])", Check, Call("GetFloatValue", "lowerRange_value"),
                                     Call("GetFloatValue", "upperRange_value")});

// The lower entry up to its check; `span` is what varid 2 holds from before.
std::string LowerEntry(const Pv& pv, const Json& span) {
    // Varids 0 and 1 are the lower limit and the units. Varid 2 still holds the span from a
    // previous pass, or null on the first pass.
    return Text({IdOfMember(pv.lowerLimit), IdOfMember(pv.units),
                 Prompt("EditDeviceVariable", LowerPrompt, Json::array({pv.lowerLimit, pv.units, span, nullptr}),
                        "lowerRange_value")});
}
std::string UpperEntry(const Pv& pv) {
    // The code is read once more to pick the upper prompt: 6 gets the temperature text, every
    // other code the one with the span line.
    return Text({IdOfMember(pv.upperLimit), IdOfMember(pv.units), IdOfMember(pv.span), PvCode,
                 Prompt("EditDeviceVariable", pv.code == 6 ? TemperatureUpperPrompt : UpperPrompt,
                        Json::array({pv.upperLimit, pv.units, pv.span, nullptr}), "upperRange_value")});
}
// One pass to command 35; the first pass finds varid 2 empty.
std::string RangePass(const Pv& pv, bool first = false) {
    return Text({LowerEntry(pv, first ? Json() : Json(pv.span)), UpperEntry(pv), Sent(35)});
}
// The reply code is shown, then the user is asked whether to re-enter the range values.
std::string Asked(int code) { return Text({Shown(35, code), Question(Reenter)}); }
// The kept values written back.
const std::string WriteBack = Text({Call("SetFloatValue", "lowerRange_value", 1.5),
                                    Call("SetFloatValue", "upperRange_value", 250.0), R"(["SendCommand",35])", Check});

// Kept values 1.5 and 250; `replies` the codes of command 35 in turn.
SetupScript Range(int code, std::vector<int> replies, std::vector<Json> answers) {
    // Command 35 gets scripted replies only when `replies` is non-empty. The first reply answers
    // the first pass, the next one the second pass.
    SetupScript script = With({{"primary_variable_code", code}, {"lowerRange_value", 1.5}, {"upperRange_value", 250.0}});
    Json sends = Json::array();
    for (int reply : replies) sends.push_back({{"response_code", reply}});
    if (!replies.empty()) script.sends["35"] = sends;
    // A code without units has no units prompt.
    if (code == NoElement.code) script.primary = {Keep};
    script.range = std::move(answers);
    return script;
}

// Answer indices into the "Yes;No" list of Question.
constexpr int Yes = 0;
constexpr int No = 1;

std::vector<SectionCase> RangeCases() {
    const Json entries = Json::array({Enter(0.0), Enter(500.0)});
    // First pass entries, the Yes to re-enter, then the second pass entries.
    std::vector<Json> twice{Enter(0.0), Enter(500.0), Yes, Enter(2.0), Enter(300.0)};
    // Worked abort: for AbortAtTheLowerEntry, RangeStart's check is 1, the two member lookups give
    // checks 2 and 3, and the lower edit's check is 4, so the user aborts at that edit.
    std::vector<SectionCase> cases = {
        {"AcceptedAtTheFirstTry", Range(0, {}, {Enter(0.0), Enter(500.0)}), Text({RangeStart, RangePass(Volume, true)})},
        {"TemperatureUpperPromptHasNoSpanLine", Range(6, {}, {Keep, Keep}),
         Text({RangeStart, RangePass(Temperature, true)})},
        {"MassNamesItsOwnLimits", Range(5, {}, {Keep, Keep}), Text({RangeStart, RangePass(Mass, true)})},
        {"VelocityNamesItsOwnLimits", Range(4, {}, {Keep, Keep}), Text({RangeStart, RangePass(Velocity, true)})},
        {"CorrectedVolumeNamesItsOwnLimits", Range(12, {}, {Keep, Keep}),
         Text({RangeStart, RangePass(Corrected, true)})},
        // Nothing is reported for a missing element; the prompts still show.
        {"AMissingElementNamesNothing", Range(7, {}, {Keep, Keep}), Text({RangeStart, RangePass(NoElement, true)}), 0,
         DISP_E_UNKNOWNNAME},
        {"OutOfLimitsIsShownAndWrittenBack", Range(0, {13}, {Keep, Keep}),
         Text({RangeStart, RangePass(Volume, true), Shown(35, 13), WriteBack})},
        {"AnotherRefusalIsWrittenBack", Range(0, {7}, {Keep, Keep}),
         Text({RangeStart, RangePass(Volume, true), Shown(35, 7), WriteBack})},
        {"ACodeOutsideTheTableIsWrittenBack", Range(0, {99}, {Keep, Keep}),
         Text({RangeStart, RangePass(Volume, true), Shown(35, 99), WriteBack})},
        // The refusal after a "Yes" ends the loop; the kept values go back.
        {"YesThenAnotherRefusalEndsWithTheWriteBack", Range(0, {9, 7}, twice),
         Text({RangeStart, RangePass(Volume, true), Asked(9), RangePass(Volume), Shown(35, 7), WriteBack})},
        {"AbortAtTheQuestionWritesNothingBack", Range(0, {11}, {Keep, Keep, Yes}),
         Text({RangeStart, RangePass(Volume, true), Shown(35, 11), SetupLocals,
               Call("SelectFromList", Reenter, 0, "Yes;No"), Check, EmptyExit}),
         11},
        {"AbortAtTheLowerEntry", Range(0, {}, {Keep}),
         Text({RangeStart, IdOfMember(Volume.lowerLimit), IdOfMember(Volume.units), SetupLocals,
               Call("EditDeviceVariable", LowerPrompt,
                    Json::array({Volume.lowerLimit, Volume.units, nullptr, nullptr}), "lowerRange_value"),
               Check, EmptyExit}),
         4},
    };
    // Codes 9, 10, 11, 12 and 14 lead to the re-enter question. Yes with a second reply of 0
    // accepts the new pass; No writes the kept values back. Codes 7, 13 and 99 instead go straight
    // to the write-back.
    for (int code : {9, 10, 11, 12, 14}) {
        const std::string c = std::to_string(code);
        cases.push_back({"Code" + c + "YesThenAccepted", Range(0, {code, 0}, twice),
                         Text({RangeStart, RangePass(Volume, true), Asked(code), RangePass(Volume)})});
        cases.push_back({"Code" + c + "NoWritesBack", Range(0, {code}, {Keep, Keep, No}),
                         Text({RangeStart, RangePass(Volume, true), Asked(code), WriteBack})});
    }
    return cases;
}

class RangeValuesSection : public SectionCases {};
TEST_P(RangeValuesSection, Calls) { RunCase(Section::RangeValues); }
INSTANTIATE_TEST_SUITE_P(BasicSetup, RangeValuesSection, ::testing::ValuesIn(RangeCases()), SectionCaseName);

// What the host holds after the section: the accepted entry, or the values
// kept at its start.
struct RangeOutcome {
    std::string title;
    std::vector<int> replies;
    std::vector<Json> answers;
    double lower;
    double upper;
};

void PrintTo(const RangeOutcome& c, std::ostream* os) { *os << c.title; }

class RangeValuesKept : public PrimarySetupTest, public ::testing::WithParamInterface<RangeOutcome> {};
TEST_P(RangeValuesKept, InTheHost) {
    // Accepted keeps the entries, and AcceptedAfterYes keeps the second pass's 2.0 and 300. A
    // refusal after Yes, or a No, leaves the kept 1.5 and 250.
    RunSetup(Range(0, GetParam().replies, GetParam().answers));
    EXPECT_EQ(Number("lowerRange_value"), GetParam().lower);
    EXPECT_EQ(Number("upperRange_value"), GetParam().upper);
}
INSTANTIATE_TEST_SUITE_P(
    BasicSetup, RangeValuesKept,
    ::testing::Values(
        RangeOutcome{"Accepted", {0}, {Enter(0.5), Enter(400.0)}, 0.5, 400.0},
        RangeOutcome{"AcceptedAfterYes", {12, 0}, {Enter(0.5), Enter(0.25), Yes, Enter(2.0), Enter(300.0)}, 2.0, 300.0},
        RangeOutcome{"RefusedAfterYes", {12, 16}, {Enter(0.5), Enter(0.25), Yes, Enter(2.0), Enter(300.0)}, 1.5, 250.0},
        RangeOutcome{"No", {10}, {Enter(0.5), Enter(400.0), No}, 1.5, 250.0}),
    [](const auto& outcome) { return outcome.param.title; });

// ------------------------------------------------------------ damping

const std::string TemperatureDampingPrompt =
    "Primary Variable Damping\r\n\r\nUpper Range Value is equal %{0} %{2}\r\nLower Range Value is equal %{1} "
    "%{2}\r\nEnter the 'First-order Damping' for the temperature 'Primary Variable':";
const std::string FlowDampingPrompt =
    "Primary Variable Damping\r\n\r\nUpper Range Value is equal %{0} %{2}\r\nLower Range Value is equal %{1} "
    "%{2}\r\nEnter the 'First-order Damping' for the flow 'Primary Variable':";

// The entry up to the edit, and with its check.
std::string DampingEdit(const Pv& pv) {
    // The ids of both range values, each with its check, then the units id. The code is read twice
    // more before the damping edit, which refers to both range values and the units.
    return Text({Call("GetVariableId", "upperRange_value"), Check, Call("GetVariableId", "lowerRange_value"), Check,
                 IdOfMember(pv.units), PvCode, PvCode, SetupLocals,
                 Call("EditDeviceVariable", pv.code == 6 ? TemperatureDampingPrompt : FlowDampingPrompt,
                      Json::array({"upperRange_value", "lowerRange_value", pv.units, nullptr}), pv.damping)});
}
std::string DampingEntry(const Pv& pv) { return Text({DampingEdit(pv), Check}); }
// One pass: the entry, both limit sites evaluated, then both reads.
std::string DampingPass(const Pv& pv, bool accepted) {
    // Bounds per family: temperature accepts 0.4 to 32 seconds, every flow code 0.2 to 255.
    const std::string message = pv.code == 6 ? "|en|Enter value between 0.4 and 32 seconds."
                                             : "|en|Enter value between 0.2 and 255.0 seconds.";
    // After the entry the code is read three times and the damping twice, and the message is
    // acknowledged only when the value is refused.
    return Text({DampingEntry(pv), PvCode, PvCode, PvCode, Call("GetFloatValue", pv.damping),
                 Call("GetFloatValue", pv.damping), accepted ? "" : Ack(message)});
}

SetupScript Damping(int code, std::vector<Json> answers) {
    SetupScript script = With({{"primary_variable_code", code}});
    script.damping = std::move(answers);
    return script;
}

// A value at or just outside a bound, in single precision.
struct Limit {
    // Values are judged in single precision. 0.39999998 and 0.19999999 are the floats just below
    // 0.4 and 0.2; 32.000004 and 255.00002 are the floats just above 32 and 255.
    std::string title;
    Pv pv;
    Json value;
    bool accepted;
};

std::vector<SectionCase> DampingCases() {
    const Limit limits[] = {
        {"TemperatureLowerBound", Temperature, 0.4, true},
        {"TemperatureUpperBound", Temperature, 32, true},
        {"TemperatureJustBelow", Temperature, 0.39999998, false},
        {"TemperatureJustAbove", Temperature, 32.000004, false},
        {"TemperatureTakesNoFlowLowerBound", Temperature, 0.2, false},
        {"TemperatureTakesNo200", Temperature, 200, false},
        {"VolumeLowerBound", Volume, 0.2, true},
        {"VolumeUpperBound", Volume, 255.0, true},
        {"VolumeJustBelow", Volume, 0.19999999, false},
        {"VolumeJustAbove", Volume, 255.00002, false},
        {"VolumeTakes32", Volume, 32, true},
        {"NotANumberIsRefused", Volume, "NaN", false},
        {"VelocityJustAbove", Velocity, 255.00002, false},
        {"MassJustBelow", Mass, 0.19999999, false},
        {"CorrectedVolumeLowerBound", Corrected, 0.2, true},
        {"CorrectedVolumeJustAbove", Corrected, 255.00002, false},
    };
    std::vector<SectionCase> cases;
    for (const Limit& c : limits) {
        // An accepted value takes one pass before command 34. A refused one is followed by a
        // second pass with 1.0, which both families accept.
        if (c.accepted)
            cases.push_back({c.title, Damping(c.pv.code, {Enter(c.value)}), Text({DampingPass(c.pv, true), Sent(34)})});
        else
            cases.push_back({c.title, Damping(c.pv.code, {Enter(c.value), Enter(1.0)}),
                             Text({DampingPass(c.pv, false), DampingPass(c.pv, true), Sent(34)})});
    }
    // Reply 3 to command 34 is shown after the send.
    SetupScript refused = Damping(0, {Keep});
    refused.sends["34"] = {{"response_code", 3}};
    // 0.1 lies below 0.4 and 40 above 32, so temperature needs three passes. Abort 4 is the
    // damping edit's check (after the three lookup checks), and abort 5 is the refusal message's
    // check.
    const std::vector<SectionCase> more = {
        {"TwoRefusalsThenAccepted", Damping(6, {Enter(0.1), Enter(40), Enter(2.0)}),
         Text({DampingPass(Temperature, false), DampingPass(Temperature, false), DampingPass(Temperature, true),
               Sent(34)})},
        {"RefusedDampingIsShown", refused, Text({DampingPass(Volume, true), Sent(34), Shown(34, 3)})},
        {"AbortAtTheEntrySendsNothing", Damping(0, {Keep}), Text({DampingEntry(Volume), EmptyExit}), 4},
        {"AbortAtTheMessage", Damping(0, {Enter(0.1)}), Text({DampingPass(Volume, false), EmptyExit}), 5},
    };
    cases.insert(cases.end(), more.begin(), more.end());
    return cases;
}

class DampingSection : public SectionCases {};
TEST_P(DampingSection, Calls) { RunCase(Section::Damping); }
INSTANTIATE_TEST_SUITE_P(BasicSetup, DampingSection, ::testing::ValuesIn(DampingCases()), SectionCaseName);

TEST_F(PrimarySetupTest, CorrectedVolumeDampingIsEdited) {
    RunSetup(Damping(12, {Enter(7.5)}));
    // Only the corrected-volume damping changes; the shared flow damping keeps its 1.0.
    EXPECT_EQ(Number("correctedVolumeFlowDampingValue"), 7.5);
    EXPECT_EQ(Number("flowDampingValue"), 1.0);
}

// ------------------------------------------------------------ signal processing and closing

const std::string DensityPrompt =
    "Optimize Signal Processing\r\n\r\nSelect a value to automatically configure the 'Signal Processing'. Choose the "
    "value that is closest to the 'Process Density' without exceeding it. \r\n'Fixed Process Density' is "
    "%[.6f]{0} %{1}.";
const std::string PickAgain =
    "|en|Do you want to select another value to automatically configure the signal processing.?";
const std::string Metric = "filtAdjDensSI";
const std::string Imperial = "filtAdjDensEngl";

// The choice up to its edit's check; varid 2 still names the damping's units,
// varid 3 the list after a first pass.
std::string DensityChoice(const std::string& list, bool copied, bool first = true) {
    // Varid 3 is null on the first pass and names the list on later ones. The code is copied into
    // the list only when it lies within that list's bounds.
    return Text({Call("GetVariableId", "fixedProcessDensity"), Check, Call("GetVariableId", "fixedProcDensityUnits"),
                 Check, Get("fixedProcDensityUnits"), Gets("digitalFilterControlCode", 2),
                 copied ? Call("CopyVariable", list, "digitalFilterControlCode") : "",
                 Prompt("EditDeviceVariable", DensityPrompt,
                        Json::array({"fixedProcessDensity", "fixedProcDensityUnits", "volumeFlowUnits",
                                     first ? Json() : Json(list)}),
                        list)});
}
std::string DensityPass(const std::string& list, bool copied, bool first = true) {
    // The chosen value goes back into digitalFilterControlCode, and command 147 follows the list's
    // id lookup.
    return Text({DensityChoice(list, copied, first), Call("CopyVariable", "digitalFilterControlCode", list),
                 Call("GetVariableId", list), Check, Sent(147)});
}
const std::string Save = R"(["SaveValues"])";
const std::string Closing = Ack("Return loop to automatic control.");

// The default answers keep the offered choice once.
SetupScript Signal(int units, int code, std::vector<Json> answers = {Keep}) {
    SetupScript script = With({{"fixedProcDensityUnits", units}, {"digitalFilterControlCode", code}});
    script.signal = std::move(answers);
    return script;
}
SetupScript Signal(int units, int code, const Json& replies, std::vector<Json> answers) {
    // `replies` become the scripted replies to command 147, one per pass.
    SetupScript script = Signal(units, code, std::move(answers));
    script.sends["147"] = replies;
    return script;
}

std::vector<SectionCase> SignalCases() {
    std::vector<SectionCase> cases;
    // The unit families and the bounds of each list.
    const struct {
        int units;
        int code;
        std::string list;
        bool copied;
    } families[] = {
        {91, 40, Metric, true},    {92, 52, Metric, true},    {97, 45, Metric, true},    {92, 39, Metric, false},
        {92, 53, Metric, false},   {92, 2, Metric, false},    {92, 25, Metric, false},   {94, 20, Imperial, true},
        {98, 32, Imperial, true},  {94, 19, Imperial, false}, {94, 33, Imperial, false}, {94, 45, Imperial, false},
        {0, 25, Imperial, true},   {93, 40, Imperial, false},
    };
    for (const auto& f : families)
        cases.push_back({"Units" + std::to_string(f.units) + "Code" + std::to_string(f.code), Signal(f.units, f.code),
                         Text({DensityPass(f.list, f.copied), Save, Closing})});
    // The reply carries the code back, and the next pass tests it.
    const Json backThenAccepted = Json::array({{{"response_code", 14}, {"values", {{"digitalFilterControlCode", 44}}}},
                                               {{"response_code", 0}}});
    // Reply 9 leads to the same question as 14, and Yes picks again.
    const Json nine = {{"response_code", 9}};
    const Json fourteen = {{"response_code", 14}};
    cases.push_back({"FilterAtLimitYesPicksAgain", Signal(92, 45, backThenAccepted, {Keep, Yes, Keep}),
                     Text({DensityPass(Metric, true), Shown(147, 14), Question(PickAgain),
                           DensityPass(Metric, true, false), Save, Closing})});
    cases.push_back({"FilterAtLimitNoSaves", Signal(92, 45, fourteen, {Keep, No}),
                     Text({DensityPass(Metric, true), Shown(147, 14), Question(PickAgain), Save, Closing})});
    cases.push_back({"NineIsTakenAsFourteen", Signal(94, 25, nine, {Keep, No}),
                     Text({DensityPass(Imperial, true), Shown(147, 9), Question(PickAgain), Save, Closing})});
    cases.push_back({"NineYesPicksAgain", Signal(94, 25, Json::array({nine, {{"response_code", 0}}}), {Keep, Yes, Keep}),
                     Text({DensityPass(Imperial, true), Shown(147, 9), Question(PickAgain),
                           DensityPass(Imperial, true, false), Save, Closing})});
    // The device did not take the step: nothing is saved.
    for (int code : {2, 5, 6, 7, 16, 32})
        cases.push_back({"Error" + std::to_string(code) + "SavesNothing",
                         Signal(92, 45, {{"response_code", code}}, {Keep}),
                         Text({DensityPass(Metric, true), Shown(147, code), Closing})});
    // Only the last pass's reply decides: a refusal after "Yes" saves nothing.
    cases.push_back({"FilterAtLimitYesThenRefusedSavesNothing",
                     Signal(92, 45, Json::array({fourteen, {{"response_code", 7}}}), {Keep, Yes, Keep}),
                     Text({DensityPass(Metric, true), Shown(147, 14), Question(PickAgain),
                           DensityPass(Metric, true, false), Shown(147, 7), Closing})});
    // Reply 3 is shown, yet the values are still saved.
    cases.push_back({"ACodeOutsideTheTableIsShownAndSaved", Signal(92, 45, {{"response_code", 3}}, {Keep}),
                     Text({DensityPass(Metric, true), Shown(147, 3), Save, Closing})});
    cases.push_back({"AbortAtTheChoiceSendsNothing", Signal(92, 45), Text({DensityChoice(Metric, true), EmptyExit}), 3});
    cases.push_back({"AbortAtTheQuestionSavesNothing", Signal(92, 45, fourteen, {Keep, Yes}),
                     Text({DensityPass(Metric, true), Shown(147, 14), Question(PickAgain), EmptyExit}), 7});
    cases.push_back({"AbortAtTheClosing", Signal(92, 45), Text({DensityPass(Metric, true), Save, Closing, EmptyExit}),
                     6});
    return cases;
}

class SignalProcessingSection : public SectionCases {};
TEST_P(SignalProcessingSection, Calls) { RunCase(Section::SignalProcessing); }
INSTANTIATE_TEST_SUITE_P(BasicSetup, SignalProcessingSection, ::testing::ValuesIn(SignalCases()), SectionCaseName);

TEST_F(PrimarySetupTest, ThePickIsWrittenAsTheControlCode) {
    // Under units 94 the imperial list is used, and the entered 28 becomes the control code.
    RunSetup(Signal(94, 25, {Enter(28)}));
    EXPECT_EQ(Number("digitalFilterControlCode"), 28);
}

// ------------------------------------------------------------ member references

// The primary variable's collection, or the array element that leads to
// it, pointed elsewhere.
class MemberReferences : public UnitReferenceTest {
protected:
    // measProcessTemp is computed before any test points its members elsewhere.
    void SetUp() override {
        UnitReferenceTest::SetUp();
        ASSERT_EQ(host().Compute("measProcessTemp"), S_OK);
    }
    refhost::MethodRunResult RunWith(const SetupScript& script) {
        // Remembers how many texts the log holds, so Reported returns only those this run added.
        logged_ = host().Log().Texts().size();
        return Run("basic_setup_method_basic", script.Text());
    }
    // The texts that the last run reported.
    std::vector<std::u16string> Reported() {
        const auto& texts = host().Log().Texts();
        return {texts.begin() + static_cast<std::ptrdiff_t>(logged_), texts.end()};
    }
    // The common site prefix followed by a column and the reported message.
    static std::u16string Site(const char16_t* text) { return std::u16string(u"5F2B0301methods_basic.dd:3763,") + text; }

    // With the units pointed elsewhere, the run still ends with S_OK and every units name shows as
    // "!Nothing!". The three units sites, at columns 327, 673 and 1983, each report once and in
    // that order.
    void ExpectUnitSitesReport(ComPtr<hosttypes::IDDReference> units, std::u16string_view error) {
        PointUnitsAt(std::move(units));
        const auto run = RunWith(Range(0, {}, {Keep, Keep}));
        ASSERT_EQ(run.result, S_OK) << run.note;
        Pv pv = Volume;
        pv.units = "!Nothing!";
        EXPECT_EQ(SectionCalls(run.Calls(), Section::RangeValues), Calls({RangeStart, RangePass(pv, true)}));
        EXPECT_EQ(SectionCalls(run.Calls(), Section::Damping), Calls({DampingPass(pv, true), Sent(34)}));
        std::vector<std::u16string> texts;
        for (const char16_t* column : {u"327", u"673", u"1983"}) texts.push_back(Site(column) + std::u16string(error));
        EXPECT_EQ(Reported(), texts);
    }

private:
    std::size_t logged_ = 0;
};

// Units that do not evaluate: each units site reports its own text, the
// prompts show "!Nothing!", and the run goes on to its end.
TEST_F(MemberReferences, UnitsThatNameNothing) {
    ExpectUnitSitesReport(ComPtr<hosttypes::IDDReference>(), u": reference evaluates to Nothing");
}

TEST_F(MemberReferences, UnitsThatAreNoVariable) {
    ExpectUnitSitesReport(refhost::MakeReference(u"volFlowRate", hosttypes::ItemKind_Collection),
                          u": reference must evaluate to Variable");
}

// Every site reports its element text once; the damping edit of "!Nothing!"
// ends the run with the host's failure instead of a loop.
TEST_F(MemberReferences, AnElementThatIsNoCollection) {
    // Element zero of deviceVariables now names a variable rather than a collection. Each of the
    // seven sites that pass through it reports once, and the run ends at the damping edit with the
    // host's DISP_E_UNKNOWNNAME.
    PointElementZeroAt(refhost::MakeReference(u"volumeFlowUnits", hosttypes::ItemKind_Variable));
    const auto run = RunWith(Range(0, {}, {Keep, Keep}));
    EXPECT_EQ(run.result, DISP_E_UNKNOWNNAME);
    EXPECT_EQ(run.note, R"(no variable named "!Nothing!")");
    EXPECT_EQ(SectionCalls(run.Calls(), Section::RangeValues), Calls({RangeStart, RangePass(NoElement, true)}));
    // The last call is the flow damping edit, whose units and edited variable both read
    // "!Nothing!".
    EXPECT_EQ(run.Calls().back(), Json::parse(Call("EditDeviceVariable", FlowDampingPrompt,
                                                   Json::array({"upperRange_value", "lowerRange_value",
                                                                "!Nothing!", nullptr}),
                                                   "!Nothing!")));
    const char16_t* collections = u": reference must evaluate to collections";
    std::vector<std::u16string> texts;
    for (const char16_t* column : {u"202", u"291", u"548", u"637", u"721", u"1947", u"2543"})
        texts.push_back(Site(column) + collections);
    EXPECT_EQ(Reported(), texts);
}

// A damping that names nothing is edited as "!Nothing!", and that ends the
// run; the edit site's text is in the log.
TEST_F(MemberReferences, FlowDampingThatNamesNothing) {
    // Only the flow variable's DAMPING_VALUE is changed, so the range steps run normally and the
    // run fails at the damping edit.
    PointMemberAt("volFlowRate", u"DAMPING_VALUE", ComPtr<hosttypes::IDDReference>());
    const auto run = RunWith(Damping(0, {Keep}));
    EXPECT_EQ(run.result, DISP_E_UNKNOWNNAME);
    EXPECT_EQ(run.note, R"(no variable named "!Nothing!")");
    EXPECT_EQ(run.Calls().back()[3], "!Nothing!");
    EXPECT_EQ(Reported(), (std::vector<std::u16string>{Site(u"2579: reference evaluates to Nothing")}));
}

TEST_F(MemberReferences, TemperatureDampingThatIsNoVariable) {
    PointMemberAt("measProcessTemp", u"DAMPING_VALUE",
                  refhost::MakeReference(u"measProcessTemp", hosttypes::ItemKind_Collection));
    // Mode 1 with code 6 selects temperature. The run ends at the temperature damping edit, and
    // only the site at column 2303 reports.
    const auto run = RunWith(With({{"transmitter_mode", 1}, {"primary_variable_code", 6}}));
    EXPECT_EQ(run.result, DISP_E_UNKNOWNNAME);
    EXPECT_EQ(run.Calls().back()[1], TemperatureDampingPrompt);
    EXPECT_EQ(Reported(),
              (std::vector<std::u16string>{Site(u"2303: reference must evaluate to Variable")}));
}

// Without the element nothing is reported: the run ends at the edit.
TEST_F(MemberReferences, NoElementReportsNothing) {
    // Code 7 selects no element, so nothing is reported, and the run stops at the damping edit
    // without its check.
    const auto run = RunWith(Range(7, {}, {Keep, Keep}));
    EXPECT_EQ(run.result, DISP_E_UNKNOWNNAME);
    EXPECT_EQ(SectionCalls(run.Calls(), Section::Damping), Calls({DampingEdit(NoElement)}));
    EXPECT_TRUE(Reported().empty());
}

}  // namespace
}  // namespace ddk::testing
