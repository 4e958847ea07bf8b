// The analog output methods: factory trim recall, damping, analog trim and
// the analog output wizard; the attributes and failure sweeps of the output
// method family.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "comrt/unicode.h"
#include "methods/runtime.h"
#include "methods_support.h"
#include "refhost/references.h"

namespace ddk::testing {
namespace {

// One call as its transcript entry.
template <class... A>
std::string Call(A&&... args) {
    // Each argument is converted to Json and the list is dumped as one array, the form of a single
    // transcript entry. For example, Call("GetFloatValue", "flowDampingValue") gives the entry
    // ["GetFloatValue","flowDampingValue"].
    return Json::array({Json(std::forward<A>(args))...}).dump();
}

// The common ending of the recall, damping and wizard methods: the given locals table, the "Return
// loop to automatic control." acknowledgment, its check, then the return.
std::string Closing(const std::string& locals) {
    return Text({locals, R"(["Acknowledge","Return loop to automatic control.",0])", Check, Return});
}

// The read of the primary variable code. The damping method and the wizard read it again before
// each test of the code, so one run holds many of these reads.
constexpr std::string_view PvCode = R"(["GetIntegerValue","primary_variable_code"])";

// Each copy is appended through Text, starting from an empty text, so copies are joined the way
// Text joins pieces. A count of 5 gives five copies; a count of 0 or less gives the empty string.
std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text = Text({text, piece});
    return text;
}

// ------------------------------------------------------------ factory trim recall

const std::string RecallKeys = R"("status","choice")";
// The locals table written before each prompt of recallFactTrimMethod.
const std::string RecallLocals = Locals(RecallKeys);
// The run up to the confirmation: the opening, a retry count of 3, the manual-loop warning, then
// the Yes;No list. Answer index 0 means Yes.
const std::string RecallStart =
    Text({Usual, Opening(RecallKeys), R"(["SetRetryCount",3])", RecallLocals,
          R"(["Acknowledge","Warning: Changing configuration will affect output. Put loop in manual.",0])", Check,
          RecallLocals, R"(["SelectFromList","Recall factory Digital-to-Analog Trim?",0,"Yes;No"])", Check});
// What a Yes does: recallType is set to 0 and command 181 is sent.
const std::string Recall = Text({R"(["AssignInteger","recallType",0],["Send",181])", Check});

// Only index 0 recalls. Index 1 and an unlisted index such as 4 both skip straight to the closing.
// Response code 2 of command 181 has its own acknowledgment, while codes 16 and 99 go through
// DisplayResponseCode. An abort at the confirmation ends with an empty exit before recallType is
// assigned.
std::vector<MethodCase> RecallCases() {
    return {
        {"YesRestores", "recallFactTrimMethod", R"({"answers": [0]})",
         Text({RecallStart, Recall, RecallLocals, R"(["Delay",3,"Factory calibration values restored.",0])", Check,
               Closing(RecallLocals)})},
        {"NoSendsNothing", "recallFactTrimMethod", R"({"answers": [1]})", Text({RecallStart, Closing(RecallLocals)})},
        {"AnyOtherIndexSendsNothing", "recallFactTrimMethod", R"({"answers": [4]})",
         Text({RecallStart, Closing(RecallLocals)})},
        {"NoFactoryTrimHasItsOwnText", "recallFactTrimMethod",
         R"({"answers": [0], "sends": {"181": {"response_code": 2}}})",
         Text({RecallStart, Recall, RecallLocals, R"(["Acknowledge","Factory trim value not available.",0])", Check,
               Closing(RecallLocals)})},
        {"OtherCodesShowTheListText", "recallFactTrimMethod",
         R"({"answers": [0], "sends": {"181": {"response_code": 16}}})",
         Text({RecallStart, Recall, R"(["DisplayResponseCode",181,16])", Check, Closing(RecallLocals)})},
        {"ACodeOutsideTheListIsShownToo", "recallFactTrimMethod",
         R"({"answers": [0], "sends": {"181": {"response_code": 99}}})",
         Text({RecallStart, Recall, R"(["DisplayResponseCode",181,99])", Check, Closing(RecallLocals)})},
        {"AbortAtTheConfirmationAssignsNothing", "recallFactTrimMethod", R"({"answers": [0], "abort_at": 4})",
         Text({RecallStart, EmptyExit, Return})},
        {"AbortAtTheLoopWarning", "recallFactTrimMethod", R"({"abort_at": 2})",
         Text({Usual, Opening(RecallKeys), EmptyExit, Return})},
    };
}

// Parameterized fixture for the recall cases; the single test body runs each case through RunCase.
class RecallFactoryTrim : public MethodCases {};
TEST_P(RecallFactoryTrim, Transcript) { RunCase(); }
INSTANTIATE_TEST_SUITE_P(Methods, RecallFactoryTrim, ::testing::ValuesIn(RecallCases()), CaseName);

// ------------------------------------------------------------ damping

const std::string DampingKeys = R"("status","varid","reenter","doagain")";
// The locals table written before each prompt of set_damping_method_basic.
const std::string DampingLocals = Locals(DampingKeys);

// What the damping method names for a primary variable code.
struct DampingPv {
    // The primary variable code this row was built for.
    int code;
    std::string units;  // the DIGITAL_UNITS member, or "!Nothing!"
    // The damping variable that the method edits, reads back, shows in the confirmation and sends
    // with command 34.
    std::string damping;
    // Selects the temperature wording and limits, and the single read of the code before each
    // test.
    bool temperature;
};

// Codes 6, 12, 0, 4 and 5 have their own units member; 0, 4 and 5 share flowDampingValue. Any
// other code, such as 7, gets "!Nothing!" units with the flow damping variable and the flow
// limits.
DampingPv DampingPvOf(int code) {
    switch (code) {
        case 6:
            return {6, "processTempUnits", "procTempDampingValue", true};
        case 12:
            return {12, "correctedVolumeUnit", "correctedVolumeFlowDampingValue", false};
        case 0:
            return {0, "volumeFlowUnits", "flowDampingValue", false};
        case 4:
            return {4, "velocityFlowUnits", "flowDampingValue", false};
        case 5:
            return {5, "massFlowUnits", "flowDampingValue", false};
        default:
            return {code, "!Nothing!", "flowDampingValue", false};
    }
}

// The code read before each test: once where it is 6, else twice.
std::string PvCodeTests(const DampingPv& pv) { return pv.temperature ? std::string(PvCode) : Text({PvCode, PvCode}); }

// The edit step up to the edit's check.
std::string DampingEdit(const DampingPv& pv) {
    // The %{0}, %{1} and %{2} placeholders refer to the id array passed with the edit: upper range
    // value, lower range value, then the units member.
    const std::string prompt = std::string("Primary Variable Damping\r\n\r\nUpper Range Value is equal %{0} %{2}\r\n") +
                               "Lower Range Value is equal %{1} %{2}\r\nEnter the 'First-order Damping' for the " +
                               (pv.temperature ? "temperature" : "flow") + " 'Primary Variable':";
    // The ids of both range values and of the units member are fetched and each is checked before
    // the edit. The code is read once for the units and again for the wording test.
    return Text({R"(["GetVariableId","upperRange_value"])", Check, R"(["GetVariableId","lowerRange_value"])", Check,
                 PvCode, Call("GetVariableId", pv.units), Check, PvCodeTests(pv), DampingLocals,
                 Call("EditDeviceVariable", prompt, Json::array({"upperRange_value", "lowerRange_value", pv.units}),
                      pv.damping),
                 Check});
}

// After the edit's check, the code tests run again and the damping value is read twice. This piece
// ends before either the out-of-range acknowledgment or the confirmation.
std::string DampingEditStep(const DampingPv& pv) {
    return Text(
        {DampingEdit(pv), PvCodeTests(pv), Call("GetFloatValue", pv.damping), Call("GetFloatValue", pv.damping)});
}

// The limits shown: 0.4 to 32 seconds for temperature, and 0.2 to 255.0 seconds otherwise. After
// this acknowledgment the whole edit step runs again.
std::string DampingOutOfRange(const DampingPv& pv) {
    return Text({DampingLocals,
                 Call("Acknowledge",
                      pv.temperature ? "|en|Enter value between 0.4 and 32 seconds."
                                     : "|en|Enter value between 0.2 and 255.0 seconds.",
                      0),
                 Check});
}

// %[.1f]{0} shows the damping to one decimal. Among the choices, index 0 sends command 34, index 2
// (Re-enter) repeats the edit and confirmation, and any other index ends without sending.
std::string DampingConfirmation(const DampingPv& pv) {
    const std::string prompt = std::string("|en|Damping\r\n\r\nThe current ") +
                               (pv.temperature ? "temperature" : "flow") +
                               " 'Damping' is %[.1f]{0} s.\r\n\r\nDo you want to send this 'Damping'?";
    return Text(
        {PvCodeTests(pv), Call("GetVariableId", pv.damping), Check, DampingLocals,
         Call("SelectFromList", prompt, Json::array({pv.damping, "lowerRange_value", pv.units}), "|en|Yes;No;Re-enter"),
         Check});
}

// Usual and the opening of the damping method with its locals keys. An abort at the loop warning
// ends right after this piece.
std::string DampingStart() { return Text({Usual, Opening(DampingKeys)}); }

// Builds a script that presets primary_variable_code, with `rest` spliced into the outer object.
// For example, WithCode(6, R"(, "answers": [1])") gives {"values": {"primary_variable_code": 6},
// "answers": [1]}.
std::string WithCode(int code, const std::string& rest = "") {
    return R"({"values": {"primary_variable_code": )" + std::to_string(code) + "}" + rest + "}";
}

// The limits of each kind, bounds included; a value just outside is
// refused and asked for again.
struct LimitCase {
    // The test name of the case.
    std::string title;
    int code;
    // Raw JSON text, so that a string such as "NaN" can be entered in place of a number.
    std::string value;
    // True where the value lies within the limits of the code's kind.
    bool passes;
};

// Each limit case becomes one method case. All of them answer No at the confirmation, so nothing
// is sent.
std::vector<MethodCase> DampingCases() {
    std::vector<MethodCase> cases;
    // 0.2 passes for flow but is refused for temperature. 200 passes for mass flow even though it
    // exceeds the temperature maximum of 32. A "NaN" entry is refused. Code 7 falls back to the
    // flow limits.
    const LimitCase limits[] = {
        {"TemperatureLowerBound", 6, "0.4", true},
        {"TemperatureUpperBound", 6, "32", true},
        {"TemperatureBelow", 6, "0.39", false},
        {"TemperatureAbove", 6, "32.01", false},
        {"TemperatureFlowLimitRefused", 6, "0.2", false},
        {"CorrectedLowerBound", 12, "0.2", true},
        {"CorrectedUpperBound", 12, "255.0", true},
        {"CorrectedBelow", 12, "0.19", false},
        {"CorrectedAbove", 12, "255.01", false},
        {"VolumeLowerBound", 0, "0.2", true},
        {"VolumeUpperBound", 0, "255", true},
        {"VolumeBelow", 0, "0.19", false},
        {"VelocityAbove", 4, "255.01", false},
        {"MassBelow", 5, "0.19", false},
        {"MassAboveTemperatureLimit", 5, "200", true},
        {"NoNumberIsRefused", 0, R"("NaN")", false},
        {"UnknownCodeUsesFlowLimits", 7, "0.19", false},
    };
    for (const LimitCase& c : limits) {
        const DampingPv pv = DampingPvOf(c.code);
        // A refused value is followed by 1.0, which lies inside both ranges, and then by No. For
        // example, TemperatureBelow answers [{"value": 0.39}, {"value": 1.0}, 1].
        const std::string answers =
            c.passes ? "[{\"value\": " + c.value + "}, 1]" : "[{\"value\": " + c.value + "}, {\"value\": 1.0}, 1]";
        // A passing case gets empty pieces where a refused case has the out-of-range
        // acknowledgment and a second edit step.
        cases.push_back({c.title, "set_damping_method_basic", WithCode(c.code, R"(, "answers": )" + answers),
                         Text({DampingStart(), DampingEditStep(pv), c.passes ? "" : DampingOutOfRange(pv),
                               c.passes ? "" : DampingEditStep(pv), DampingConfirmation(pv), Closing(DampingLocals)})});
    }
    // Volume flow (code 0) and process temperature (code 6) rows, used by the further cases.
    const DampingPv volume = DampingPvOf(0);
    const DampingPv temperature = DampingPvOf(6);
    // Command 34 and its check, expected only after a Yes at the confirmation.
    const std::string send34 = Text({R"(["Send",34])", Check});
    // Yes sends the damping, and a refused 34 is displayed once. Re-enter (index 2) reruns both
    // the edit step and the confirmation. Index 7 acts as No. An abort at the edit ends right
    // after it, and an abort at the loop warning ends after the opening.
    const std::vector<MethodCase> more = {
        {"YesSendsTheDamping", "set_damping_method_basic", WithCode(0, R"(, "answers": [{"value": 2.5}, 0])"),
         Text({DampingStart(), DampingEditStep(volume), DampingConfirmation(volume), send34, Closing(DampingLocals)})},
        {"ARefusedDampingIsShownOnce", "set_damping_method_basic",
         WithCode(6, R"(, "answers": [{"value": 2.5}, 0], "sends": {"34": {"response_code": 8}})"),
         Text({DampingStart(), DampingEditStep(temperature), DampingConfirmation(temperature), send34,
               R"(["DisplayResponseCode",34,8])", Check, Closing(DampingLocals)})},
        // Re-enter shows the range values again, not the damping.
        {"ReenterRunsTheCycleAgain", "set_damping_method_basic",
         WithCode(0, R"(, "answers": [{"value": 2.5}, 2, {"value": 3}, 0])"),
         Text({DampingStart(), DampingEditStep(volume), DampingConfirmation(volume), DampingEditStep(volume),
               DampingConfirmation(volume), send34, Closing(DampingLocals)})},
        {"AnyOtherIndexIsNo", "set_damping_method_basic", WithCode(0, R"(, "answers": [{"value": 2.5}, 7])"),
         Text({DampingStart(), DampingEditStep(volume), DampingConfirmation(volume), Closing(DampingLocals)})},
        {"AbortAtTheEdit", "set_damping_method_basic", WithCode(0, R"(, "answers": [{"value": 2.5}], "abort_at": 6)"),
         Text({DampingStart(), DampingEdit(volume), EmptyExit, Return})},
        {"AbortAtTheLoopWarning", "set_damping_method_basic", R"({"abort_at": 2})",
         Text({DampingStart(), EmptyExit, Return})},
    };
    // The limit cases come first, followed by these.
    cases.insert(cases.end(), more.begin(), more.end());
    return cases;
}

// Parameterized fixture for the damping cases.
class Damping : public MethodCases {};
TEST_P(Damping, Transcript) { RunCase(); }
INSTANTIATE_TEST_SUITE_P(Methods, Damping, ::testing::ValuesIn(DampingCases()), CaseName);

// The unit reference of the edit prompt when the description's items do not
// give a variable: the site's text in the log, "!Nothing!" to the context.
class DampingUnitReference : public UnitReferenceTest {
protected:
    // An out-of-range entry runs the edit step, and so the reference, twice.
    void ExpectReportedTwice(const std::u16string& text) {
        // 0.1 lies below the flow minimum of 0.2, so the edit step, and with it the unit
        // reference, runs twice before 1.0 and No end the run.
        const auto run =
            Run("set_damping_method_basic", WithCode(0, R"(, "answers": [{"value": 0.1}, {"value": 1.0}, 1])"));
        EXPECT_EQ(run.result, S_OK) << run.note;
        DampingPv pv = DampingPvOf(0);
        // When the reference gives no variable, the context receives "!Nothing!" as the units name
        // in every call that would carry it.
        pv.units = "!Nothing!";
        const Json calls = run.Calls();
        EXPECT_EQ(calls, Calls({DampingStart(), DampingEditStep(pv), DampingOutOfRange(pv), DampingEditStep(pv),
                                DampingConfirmation(pv), Closing(DampingLocals)}));
        // Exactly the two identical reports, and no other log text.
        EXPECT_EQ(host().Log().Texts(), (std::vector<std::u16string>{text, text}));
    }
};

// A Variable reference stands where a collection is expected, so the log names the element's
// position in the description file.
TEST_F(DampingUnitReference, AnElementThatIsNoCollection) {
    PointElementZeroAt(refhost::MakeReference(u"volumeFlowUnits", hosttypes::ItemKind_Variable));
    ExpectReportedTwice(u"5F2B0301methods_basic.dd:2691, 47: reference must evaluate to collections");
}

// An empty reference as the units member evaluates to Nothing and is reported at the member's
// position.
TEST_F(DampingUnitReference, AMemberThatNamesNothing) {
    PointUnitsAt(ComPtr<hosttypes::IDDReference>());
    ExpectReportedTwice(u"5F2B0301methods_basic.dd:2691, 83: reference evaluates to Nothing");
}

// A Collection reference as the units member is reported as not being a Variable.
TEST_F(DampingUnitReference, AMemberThatIsNoVariable) {
    PointUnitsAt(refhost::MakeReference(u"volFlowRate", hosttypes::ItemKind_Collection));
    ExpectReportedTwice(u"5F2B0301methods_basic.dd:2691, 83: reference must evaluate to Variable");
}

// Code 7 has no element in the description's table. Its units are "!Nothing!", but nothing is
// logged. 1.0 is in range and No ends the run.
TEST_F(DampingUnitReference, NoElementIsNothingWithoutAReport) {
    const auto run = Run("set_damping_method_basic", WithCode(7, R"(, "answers": [{"value": 1.0}, 1])"));
    EXPECT_EQ(run.result, S_OK) << run.note;
    EXPECT_TRUE(host().Log().Texts().empty());
}

// ------------------------------------------------------------ analog trim

const std::string TrimKeys = R"("retry","status","var_ids","disp_string1","disp_string2","slen1","slen2")";
// The locals table written before each prompt of transmitter_dac_trim_basic.
const std::string TrimLocals = Locals(TrimKeys);
// The opening and the output warning. return_to_normal is registered as the abort method before
// the output is fixed, then the method asks to connect the reference meter.
const std::string TrimStart = Text({Usual, Opening(TrimKeys), TrimLocals,
                                    R"(["Acknowledge","|en|This method will change device output.\r\n)"
                                    R"(Warning- Remove loop from automatic control.",0])",
                                    Check, R"(["AddAbortMethod","return_to_normal"])", TrimLocals,
                                    R"(["Acknowledge","Connect reference meter.",0])", Check});

// One fixing of the output: an acknowledgment naming the level, loopCurrent assigned that level,
// then command 40 and its check.
std::string Fixing(std::string_view setting, std::string_view level) {
    return Text({TrimLocals, Call("Acknowledge", setting, 0), Check,
                 R"(["AssignFloat","loopCurrent",)" + std::string(level) + "]", R"(["Send",40])", Check});
}
const std::string FixZero = Fixing("Setting field device output to 4.00 mA...", "4.0");
const std::string FixGain = Fixing("Setting field device output to 20.00 mA...", "20.0");
// Once 4 mA is fixed, return_to_normal is replaced by leave_fixed_current_mode, so a later failure
// returns the output through the latter. The loopCurrent id is then fetched for the question.
const std::string TrimSwap = Text({R"(["RemoveAbortMethod","return_to_normal"],)"
                                   R"(["AddAbortMethod","leave_fixed_current_mode"],["GetVariableId","loopCurrent"])",
                                   Check});

// The meter entry for one point. Command 45 trims zero and 46 trims gain, after which loopCurrent
// is set back to the point's level.
std::string Reading(int command, std::string_view level) {
    return Text({TrimLocals, R"(["EditDeviceVariable","Enter reference meter value:",0,"loopCurrent"])", Check,
                 "[\"Send\"," + std::to_string(command) + "]", Check,
                 R"(["AssignFloat","loopCurrent",)" + std::string(level) + "]"});
}
// Answer 0 moves on to the next point. Answer 1 repeats the Reading, and then this question again.
const std::string TrimQuestion =
    Text({R"(["GetLocalizedText","Yes;No|fr|Oui;Non|de|Ja;Nein|kt|.b.Yes;No.e."])", TrimLocals,
          R"(["SelectFromList","|en|Field device output %[.2f]{0} mA- Is this equal to the reference meter?",)"
          R"(["loopCurrent",null],"Yes;No"])",
          Check});

// The refusal is shown, then a localized "Aborting method due to last error" is displayed for two
// seconds. Whatever abort method is registered at that moment runs afterwards.
std::string Refused(int command, int code) {
    return Text({"[\"DisplayResponseCode\"," + std::to_string(command) + "," + std::to_string(code) + "]", Check,
                 R"(["GetLocalizedText","Aborting method due to last error|fr|Abandon dû à la dernière erreur|de|)"
                 R"(Abbruch Vorgang wg. letzt. Fehler|kt|era-niyori tyuusisimasita"])",
                 TrimLocals, R"(["Delay",2,"Aborting method due to last error",0])", Check});
}

// One point is a reading followed by the question, at 4 mA (command 45) or 20 mA (command 46).
std::vector<MethodCase> TrimCases() {
    // Zero point: a reading with command 45 followed by the question.
    const std::string zero = Text({Reading(45, "4.0"), TrimQuestion});
    const std::string gain = Text({Reading(46, "20.0"), TrimQuestion});
    // Response codes 3 and 4 for commands 45 and 46 ask for the value again without the question.
    // Other codes end the run through Refused. An abort at the first fixing, before the swap, runs
    // only return_to_normal. Run as an abort method, the trim continues past refusals and stops
    // after five refusals in a row.
    return {
        {"YesAtBothPoints", "transmitter_dac_trim_basic", R"({"answers": [{"value": 4.01}, 0, {"value": 19.99}, 0]})",
         Text({TrimStart, FixZero, TrimSwap, zero, FixGain, gain, EndWith(LeaveFixedRun())})},
        {"NoRepeatsTheEntryOfThePoint", "transmitter_dac_trim_basic",
         R"({"answers": [{"value": 4.1}, 1, {"value": 4.0}, 0, {"value": 20.2}, 1, {"value": 20.1}, 1,)"
         R"( {"value": 20.0}, 0]})",
         Text({TrimStart, FixZero, TrimSwap, zero, zero, FixGain, gain, gain, gain, EndWith(LeaveFixedRun())})},
        {"TooHighOrTooLowAsksAgainWithoutTheQuestion", "transmitter_dac_trim_basic",
         R"({"answers": [{"value": 9}, {"value": 4}, 0, {"value": 25}, {"value": 0}, {"value": 20}, 0],)"
         R"( "sends": {"45": [{"response_code": 3}, {"response_code": 0}], "46": [{"response_code": 3},)"
         R"( {"response_code": 4}, {"response_code": 0}]}})",
         Text({TrimStart, FixZero, TrimSwap, Reading(45, "4.0"), R"(["DisplayResponseCode",45,3])", Check,
               Reading(45, "4.0"), TrimQuestion, FixGain, Reading(46, "20.0"), R"(["DisplayResponseCode",46,3])", Check,
               Reading(46, "20.0"), R"(["DisplayResponseCode",46,4])", Check, gain, EndWith(LeaveFixedRun())})},
        {"FixingRefusedAtFourMilliampsRunsReturnToNormal", "transmitter_dac_trim_basic",
         R"({"sends": {"40": {"response_code": 16}}})",
         Text({TrimStart, FixZero, Refused(40, 16), EndWith(ReturnToNormalRun())})},
        {"FixingRefusedAtTwentyMilliampsRunsLeaveFixedCurrentMode", "transmitter_dac_trim_basic",
         R"({"answers": [{"value": 4}, 0], "sends": {"40": [{"response_code": 0}, {"response_code": 11},)"
         R"( {"response_code": 0}]}})",
         Text({TrimStart, FixZero, TrimSwap, zero, FixGain, Refused(40, 11), EndWith(LeaveFixedRun())})},
        {"ZeroTrimRefused", "transmitter_dac_trim_basic",
         R"({"answers": [{"value": 4}], "sends": {"45": {"response_code": 9}}})",
         Text({TrimStart, FixZero, TrimSwap, Reading(45, "4.0"), Refused(45, 9), EndWith(LeaveFixedRun())})},
        {"GainTrimRefused", "transmitter_dac_trim_basic",
         R"({"answers": [{"value": 4}, 0, {"value": 20}], "sends": {"46": {"response_code": 6}}})",
         Text({TrimStart, FixZero, TrimSwap, zero, FixGain, Reading(46, "20.0"), Refused(46, 6),
               EndWith(LeaveFixedRun())})},
        {"AbortBeforeTheOutputIsFixedRunsOnlyReturnToNormal", "transmitter_dac_trim_basic", R"({"abort_at": 5})",
         Text({TrimStart, TrimLocals, R"(["Acknowledge","Setting field device output to 4.00 mA...",0])", Check,
               R"(["AbortMethods"])", ReturnToNormalRun(), R"(["AbortMethods"])", Return})},
        // No check ends it: after a refusal the swap follows, and the
        // closing ProcessAbort runs no abort method.
        {"RunAsAbortMethodGoesOnAfterARefusal", "transmitter_dac_trim_basic",
         R"({"answers": [{"value": 4}, 0, {"value": 20}, 0], "sends": {"40": {"response_code": 16}}})",
         Text({TrimStart, FixZero, Refused(40, 16), R"(["ProcessAbort"])", Check, TrimSwap, zero, FixGain,
               Refused(40, 16), R"(["ProcessAbort"])", Check, gain, R"(["ProcessAbort"])", Check, Return}),
         true},
        // As an abort method only the device could end the loop: it gives
        // up after five refusals in a row.
        {"RunAsAbortMethodGivesUpOnARefusingDevice", "transmitter_dac_trim_basic",
         R"({"answers": [{"value": 9}, {"value": 8}, {"value": 7}, {"value": 6}, {"value": 5}],)"
         R"( "sends": {"45": {"response_code": 3}}})",
         Text({TrimStart, FixZero, TrimSwap,
               Repeat(Text({Reading(45, "4.0"), R"(["DisplayResponseCode",45,3])", Check}), 5), TrimLocals,
               R"(["Acknowledge","|en|Warning: Field device output may still be fixed at its last value.",0])", Check,
               Return}),
         true},
        {"AbortAtTheLoopWarning", "transmitter_dac_trim_basic", R"({"abort_at": 2})",
         Text({Usual, Opening(TrimKeys), EmptyExit, Return})},
    };
}

// Parameterized fixture for the trim cases.
class AnalogTrim : public MethodCases {};
TEST_P(AnalogTrim, Transcript) { RunCase(); }
INSTANTIATE_TEST_SUITE_P(Methods, AnalogTrim, ::testing::ValuesIn(TrimCases()), CaseName);

// ------------------------------------------------------------ analog output wizard

const std::string AoKeys = R"("status","varid","choice","pv_local_in","send_orig_values","doagain","retry",)"
                           R"("ansi_lowerrangevalue","ansi_upperrangevalue")";
// The locals table written before each prompt of ao_method_basic.
const std::string AoLocals = Locals(AoKeys);

// The member table of the wizard, by primary variable code.
struct AoPv {
    // The code's row names its sensor limits, units member, minimum span and damping variable.
    int code;
    const char* lower;
    const char* units;
    const char* upper;
    // The minimum span member, shown in the upper range prompt and named in later lower range
    // prompts.
    const char* span;
    const char* damping;
};

// The wizard tests the rows in this order (6, 0, 4, 5, 12), and the transcript follows that order.
constexpr AoPv AoPvs[] = {
    {6, "procTempLowerSensorLimit", "processTempUnits", "procTempUpperSensorLimit", "minimumSpanMeas",
     "procTempDampingValue"},
    {0, "flowVolLowerSensorLimit", "volumeFlowUnits", "flowVolUpperSensorLimit", "minimumSpanVol", "flowDampingValue"},
    {4, "flowVelLowerSensorLimit", "velocityFlowUnits", "flowVelUpperSensorLimit", "minimumSpanVel",
     "flowDampingValue"},
    {5, "flowMassLowerSensorLimit", "massFlowUnits", "flowMassUpperSensorLimit", "minimumSpanMass", "flowDampingValue"},
    {12, "correctedVolumeFlowLowerSensorLimit", "correctedVolumeUnit", "correctedVolumeFlowUpperSensorLimit",
     "correctedVolumeFlowminimumSpan", "correctedVolumeFlowDampingValue"},
};

// Every row is tested with the code read afresh; `match` follows the read
// of the matching row.
template <class Match>
std::string ForEachRow(int code, const Match& match) {
    // Each row adds a fresh read of the code. The row that matches `code` also adds match's piece,
    // so a code outside the table, such as 7, gives five bare reads.
    std::string text;
    for (const AoPv& pv : AoPvs) text = Text({text, PvCode, pv.code == code ? match(pv) : ""});
    return text;
}

// Returns nullptr for a code outside the table. RangePass then passes null ids, and DampingStage
// falls back to flowDampingValue.
const AoPv* AoPvOf(int code) {
    for (const AoPv& pv : AoPvs)
        if (pv.code == code) return &pv;
    return nullptr;
}

std::string PrimaryVariableStage(bool withTemperature) {
    // With the temperature selection (the ProcessTemperature case also sets transmitter_mode to
    // 1), the edit uses the full selection variable; otherwise it uses the variable without
    // process temperature.
    const char* selection = withTemperature ? "primary_variable_code_local_ex" : "primary_variable_code_local_ex_no_PT";
    // The current code is copied into the selection, which is edited and copied back. Command 51
    // then assigns the choice, reading primary_variable_code or the selection first.
    return Text(
        {R"(["GetIntegerValue","transmitter_mode"])", Call("CopyVariable", selection, "primary_variable_code"),
         AoLocals,
         Call("EditDeviceVariable",
              "|en|Primary Variable\r\n\r\nSelect the 'Primary Variable' for the 'Analog Output':", 0, selection),
         Check, Call("CopyVariable", "primary_variable_code", selection),
         Call("GetIntegerValue", withTemperature ? "primary_variable_code" : selection), R"(["Send",51])", Check});
}

// The units edit appears only under the matching row, so code 7 has no units entry. Command 44 and
// its check follow in every case.
std::string UnitsStage(int code) {
    return Text({ForEachRow(code,
                            [](const AoPv& pv) {
                                return Text({AoLocals,
                                             Call("EditDeviceVariable",
                                                  "Primary Variable Units\r\n\r\nSelect the units for the 'Primary "
                                                  "Variable':",
                                                  0, pv.units),
                                             Check});
                            }),
                 R"(["Send",44])", Check});
}

// The density entries in order, each true where it is greater than 0.
std::string DensityStage(std::initializer_list<bool> entries) {
    // The density units are edited first. Each entry is then edited and read back, and an entry
    // that is not greater than 0 gets an acknowledgment before the next one. The last entry must
    // be true for the loop to end; the mass flow case uses {false, false, false, true} for 0, -1,
    // "NaN" and 0.001.
    std::string text = Text({AoLocals,
                             R"(["EditDeviceVariable","|en|Process Density Units\r\n\r\nSelect the 'Process )"
                             R"(Density' units:",0,"fixedProcDensityUnits"])",
                             Check});
    for (bool positive : entries)
        text = Text({text, AoLocals,
                     R"(["EditDeviceVariable","|en|Fixed Process Density\r\n\r\nSelect the 'Process Density':",0,)"
                     R"("fixedProcessDensity"])",
                     Check, R"(["GetFloatValue","fixedProcessDensity"])",
                     positive ? ""
                              : Text({AoLocals,
                                      R"(["Acknowledge","Enter a value greater than 0 to be a valid 'Fixed )"
                                      R"(Process Density'.",0])",
                                      Check}),
                     R"(["GetFloatValue","fixedProcessDensity"])"});
    // Command 150 and its check close the density stage.
    return Text({text, R"(["Send",150])", Check});
}

// Command 14 and its check, expected after the units or density stage in every wizard run past
// command 51.
const std::string SensorInformation = Text({R"(["Send",14])", Check});

// One pass of the range loop up to the reply of command 35.
std::string RangePass(int code, bool first) {
    // On the first pass the lower range prompt passes null as its third id. Later passes name the
    // minimum span there. Without a row, both id arrays are all null.
    const AoPv* pv = AoPvOf(code);
    const auto id = [](const char* name) { return Text({Call("GetVariableId", name), Check}); };
    const Json null;
    const Json lowerIds =
        pv ? Json::array({pv->lower, pv->units, first ? null : Json(pv->span)}) : Json::array({null, null, null});
    const Json upperIds = pv ? Json::array({pv->upper, pv->units, pv->span}) : Json::array({null, null, null});
    // For temperature (code 6) the upper range prompt leaves out the minimum span line, even
    // though the span id is still passed.
    const std::string upper = std::string("|en|Upper Range Value\r\n\r\nEnter the 'Upper Range Value' for the ") +
                              "'Analog Output'.\r\n'Upper Sensor Limit' is %[.3f]{0} %{1}.\r\n" +
                              (code == 6 ? "" : "'Minimum Span' is %{2} %{1}.");
    // For the matching row, the lower limit and units ids are fetched and checked before the lower
    // range edit. The upper limit and span ids are fetched before the upper range edit, and
    // command 35 then sends both values.
    return Text({ForEachRow(code,
                            [&](const AoPv& row) {
                                return Text({id(row.lower), id(row.units)});
                            }),
                 AoLocals,
                 Call("EditDeviceVariable",
                      "|en|Lower Range Value\r\n\r\nEnter the 'Lower Range Value' for the 'Analog Output'\r\n"
                      "'Lower Sensor Limit' is %[.3f]{0} %{1}.",
                      lowerIds, "lowerRange_value"),
                 Check,
                 ForEachRow(code,
                            [&](const AoPv& row) {
                                return Text({id(row.upper), id(row.span)});
                            }),
                 AoLocals, Call("EditDeviceVariable", upper, upperIds, "upperRange_value"), Check, R"(["Send",35])",
                 Check});
}

// The reply to command 35 is displayed, then the user is asked to re-enter. 0 means Yes and 1
// means No.
std::string Reentry(int code) {
    return Text({"[\"DisplayResponseCode\",35," + std::to_string(code) + "]", Check, AoLocals,
                 R"(["SelectFromList","|en|Do you want to re-enter range values?",0,"Yes;No"])", Check});
}

// The code is read once for temperature and twice otherwise. The edit targets the row's damping
// variable, or flowDampingValue without a row, and command 34 sends it.
std::string DampingStage(int code) {
    const AoPv* pv = AoPvOf(code);
    const bool temperature = code == 6;
    const std::string prompt = std::string("Primary Variable Damping\r\n\r\nEnter the 'First-order Damping' for the ") +
                               (temperature ? "temperature" : "flow") + " 'Primary Variable':";
    return Text({temperature ? std::string(PvCode) : Text({PvCode, PvCode}), AoLocals,
                 Call("EditDeviceVariable", prompt, 0, pv ? pv->damping : "flowDampingValue"), Check, R"(["Send",34])",
                 Check});
}

// The whole wizard for a primary variable without the density stage.
std::string Wizard(int code, bool withTemperature = false) {
    // The density stage is left out, so the mass flow cases (code 5) build their transcripts
    // themselves.
    return Text({Usual, Opening(AoKeys), PrimaryVariableStage(withTemperature), UnitsStage(code), SensorInformation,
                 RangePass(code, true), DampingStage(code), Closing(AoLocals)});
}

// The primary variable chosen, the further answers and the replies.
std::string AoScript(int code, std::string_view more = "", std::string_view sends = "", int transmitterMode = 0) {
    // The first answer selects the primary variable, and `more` is appended to the answers.
    // `sends` is added only when it is not empty. For example, AoScript(4) gives {"values":
    // {"transmitter_mode": 0}, "answers": [{"value": 4}]}.
    return R"({"values": {"transmitter_mode": )" + std::to_string(transmitterMode) + R"(}, "answers": [{"value": )" +
           std::to_string(code) + "}" + std::string(more) + "]" +
           (sends.empty() ? "" : R"(, "sends": {)" + std::string(sends) + "}") + "}";
}

// Units, lower and upper range value and damping entries.
constexpr std::string_view Entries = R"(, {"value": 16}, {"value": 0}, {"value": 100}, {"value": 2})";

std::vector<MethodCase> WizardCases() {
    // Code 7 gets no units edit, so its answers omit the units entry. For mass flow, 73 and 92
    // answer the units and the density units. Command 51 refused with 16 or 7 ends the run, while
    // code 8 lets the run go on. Range code 13 is only shown. After a Yes, any refusal repeats the
    // range pass, and as an abort method five refusals in a row end the repetition.
    std::vector<MethodCase> cases = {
        {"VolumeFlow", "ao_method_basic", AoScript(0, Entries), Wizard(0)},
        {"VelocityFlow", "ao_method_basic", AoScript(4, Entries), Wizard(4)},
        {"CorrectedVolumeFlow", "ao_method_basic", AoScript(12, Entries), Wizard(12)},
        {"ProcessTemperatureWithTheTemperatureSensor", "ao_method_basic", AoScript(6, Entries, "", 1), Wizard(6, true)},
        {"ACodeOutsideTheTableNamesNoVariable", "ao_method_basic",
         AoScript(7, R"(, {"value": 0}, {"value": 100}, {"value": 2})"), Wizard(7)},
        {"MassFlowWithItsDensity", "ao_method_basic",
         AoScript(5, R"(, {"value": 73}, {"value": 92}, {"value": 0}, {"value": -1}, {"value": "NaN"},)"
                     R"( {"value": 0.001}, {"value": 0}, {"value": 100}, {"value": 2})"),
         Text({Usual, Opening(AoKeys), PrimaryVariableStage(false), UnitsStage(5),
               DensityStage({false, false, false, true}), SensorInformation, RangePass(5, true), DampingStage(5),
               Closing(AoLocals)})},
        {"RefusalsOfTheOtherCommandsAreShown", "ao_method_basic",
         AoScript(5, R"(, {"value": 73}, {"value": 92}, {"value": 1.2}, {"value": 0}, {"value": 100}, {"value": 2})",
                  R"("44": {"response_code": 5}, "150": {"response_code": 6}, "14": {"response_code": 32},)"
                  R"( "34": {"response_code": 3})"),
         Text({Usual, Opening(AoKeys), PrimaryVariableStage(false), UnitsStage(5), R"(["DisplayResponseCode",44,5])",
               Check, DensityStage({true}), R"(["DisplayResponseCode",150,6])", Check, SensorInformation,
               R"(["DisplayResponseCode",14,32])", Check, RangePass(5, true), DampingStage(5),
               R"(["DisplayResponseCode",34,3])", Check, Closing(AoLocals)})},
        // A device that refuses the new primary variable gets nothing more.
        {"RefusedAssignmentEndsTheRun", "ao_method_basic", AoScript(4, "", R"("51": {"response_code": 16})"),
         Text({Usual, Opening(AoKeys), PrimaryVariableStage(false), R"(["DisplayResponseCode",51,16])", Check,
               R"(["ProcessAbort"])", Check, EmptyExit, Return})},
        {"RefusedAssignmentEndsTheRunAsAbortMethod", "ao_method_basic",
         AoScript(4, "", R"("51": {"response_code": 7})"),
         Text({Usual, Opening(AoKeys), PrimaryVariableStage(false), R"(["DisplayResponseCode",51,7])", Check,
               R"(["ProcessAbort"])", Check, Return}),
         true},
        {"ACodeOutsideTheAssignmentTableGoesOn", "ao_method_basic",
         AoScript(0, Entries, R"("51": {"response_code": 8})"),
         Text({Usual, Opening(AoKeys), PrimaryVariableStage(false), R"(["DisplayResponseCode",51,8])", Check,
               UnitsStage(0), SensorInformation, RangePass(0, true), DampingStage(0), Closing(AoLocals)})},
        {"AbortAtThePrimaryVariableCopiesNothingBack", "ao_method_basic",
         R"({"answers": [{"value": 4}], "abort_at": 3})",
         Text({Usual, Opening(AoKeys), R"(["GetIntegerValue","transmitter_mode"])",
               R"(["CopyVariable","primary_variable_code_local_ex_no_PT","primary_variable_code"])", AoLocals,
               R"(["EditDeviceVariable","|en|Primary Variable\r\n\r\nSelect the 'Primary Variable' for the )"
               R"('Analog Output':",0,"primary_variable_code_local_ex_no_PT"])",
               Check, EmptyExit, Return})},
        {"Range13IsShownWithoutTheQuestion", "ao_method_basic", AoScript(0, Entries, R"("35": {"response_code": 13})"),
         Text({Usual, Opening(AoKeys), PrimaryVariableStage(false), UnitsStage(0), SensorInformation,
               RangePass(0, true), R"(["DisplayResponseCode",35,13])", Check, DampingStage(0), Closing(AoLocals)})},
        // After one "Yes" any refusal asks for the values again.
        {"AfterYesEveryRefusalRepeats", "ao_method_basic",
         AoScript(0,
                  R"(, {"value": 16}, {"value": 0}, {"value": 100}, 0, {"value": 1}, {"value": 99},)"
                  R"( {"value": 1}, {"value": 98}, {"value": 2})",
                  R"("35": [{"response_code": 9}, {"response_code": 7}, {"response_code": 0}])"),
         Text({Usual, Opening(AoKeys), PrimaryVariableStage(false), UnitsStage(0), SensorInformation,
               RangePass(0, true), Reentry(9), RangePass(0, false), R"(["DisplayResponseCode",35,7])", Check,
               RangePass(0, false), DampingStage(0), Closing(AoLocals)})},
        // As an abort method only the device could end the repeated entry
        // after a "Yes": it gives up after five refusals in a row.
        {"RunAsAbortMethodGivesUpOnRefusedRangeValues", "ao_method_basic",
         AoScript(0,
                  R"(, {"value": 16}, {"value": 0}, {"value": 100}, 0, {"value": 1}, {"value": 99}, {"value": 1},)"
                  R"( {"value": 99}, {"value": 1}, {"value": 99}, {"value": 1}, {"value": 99}, {"value": 1},)"
                  R"( {"value": 99})",
                  R"("35": [{"response_code": 9}, {"response_code": 7}])"),
         Text({Usual, Opening(AoKeys), PrimaryVariableStage(false), UnitsStage(0), SensorInformation,
               RangePass(0, true), Reentry(9),
               Repeat(Text({RangePass(0, false), R"(["DisplayResponseCode",35,7])", Check}), 5), AoLocals,
               R"(["Acknowledge","|en|Warning: The field device did not accept the range values.",0])", Check, Return}),
         true},
        {"AbortAtTheLoopWarning", "ao_method_basic", R"({"abort_at": 2})",
         Text({Usual, Opening(AoKeys), EmptyExit, Return})},
    };
    // Range codes that offer re-entry, answered "Yes" and then "No".
    for (int code : {9, 10, 11, 12, 14}) {
        // 0 answers Yes to the re-entry question, and 1 and 99 are the new range. The same code
        // answers every command 35, so the second question comes too and is answered No (1). The
        // damping entry of 2 follows.
        const std::string script = AoScript(0,
                                            R"(, {"value": 16}, {"value": 0}, {"value": 100}, 0, {"value": 1},)"
                                            R"( {"value": 99}, 1, {"value": 2})",
                                            R"("35": {"response_code": )" + std::to_string(code) + "}");
        // The first range pass passes a null span id; the repeated pass names it.
        cases.push_back({"Range" + std::to_string(code) + "YesThenNo", "ao_method_basic", script,
                         Text({Usual, Opening(AoKeys), PrimaryVariableStage(false), UnitsStage(0), SensorInformation,
                               RangePass(0, true), Reentry(code), RangePass(0, false), Reentry(code), DampingStage(0),
                               Closing(AoLocals)})});
    }
    return cases;
}

// Parameterized fixture for the wizard cases.
class AnalogOutputWizard : public MethodCases {};
TEST_P(AnalogOutputWizard, Transcript) { RunCase(); }
INSTANTIATE_TEST_SUITE_P(Methods, AnalogOutputWizard, ::testing::ValuesIn(WizardCases()), CaseName);

// ------------------------------------------------------------ failure sweep

// The damping method also evaluates its unit reference through the kernel:
// a failing call there reaches the host like any other, nothing leaks and
// no abort method runs.
TEST(OutputMethodSweep, TheDampingBodyUnwindsEveryFailureWithoutAbortMethods) {
    // 0.1 is out of range, so the unit reference is evaluated twice. 2 is accepted, Yes sends
    // command 34, and the reply code 8 is only displayed.
    const SweepTarget target = BodySweepTarget(
        "set_damping_method_basic",
        R"({"answers": [{"value": 0.1}, {"value": 2}, 0], "sends": {"34": {"response_code": 8}}})");
    // The sweep's returned count must exceed 50 for this plan.
    EXPECT_GT(Sweep(target, SweepPlan{.all_up_to = 300, .head = 60, .tail = 30, .stride = 5}), 50u);
}

}  // namespace
}  // namespace ddk::testing
