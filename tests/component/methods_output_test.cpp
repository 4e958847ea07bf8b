// The output tests: loop test, scaled analog trim and pulse output test,
// and the write-protect opening of every method that runs it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "methods/runtime.h"
#include "methods_support.h"

namespace ddk::testing {
namespace {

// ------------------------------------------------------------ pieces

const std::string LoopLocals =
    Locals(R"("status","choice","var_id","use_abort_method","disp_string1","disp_string2","slen1")");
// Each locals list here must match, key for key and in order, the list passed to Opening for the
// same method and the one in its OpeningCase at the end of the file, since the expected
// transcripts repeat it at every prompt.
const std::string TrimLocals =
    Locals(R"("retry","status","low","high","tmp_av","disp_string1","disp_string2","slen1","slen2")");
const std::string PulseLocals = Locals(R"("varid","status","disp_string1","choice","slen1")");

// ------------------------------------------------------------ loop test

const std::string LoopStart =
    Text({Usual, Opening(R"("status","choice","var_id","use_abort_method","disp_string1","disp_string2","slen1")"),
          R"(["AddAbortMethod","return_to_normal"],["SetRetryCount",3])"});
// The five-item menu drives every loop_test case: the answers 0 and 1 pick 4 mA and 20 mA, 2
// simulates an alarm, 3 asks for another level and 4 ends; an index past the list, such as 7, also
// ends.
const std::string Choose = Text(
    {LoopLocals,
     R"(["SelectFromList","|en|Choose 'Analog Output' level:",0,"|en|4 mA;20 mA;Simulate Alarm;Other;End"])", Check});
// Every level assignment in the loop test is followed by command 40 and its check, whatever the
// level came from.
const std::string Send40 = Text({R"(["Send",40])", Check});
// The swap appears only after the first command 40 that succeeds: a refused first send (code 3 or
// 16) keeps return_to_normal, and a second level after the swap, as in ASecondLevelSwapsNothing,
// swaps nothing again.
const std::string Swap = R"(["RemoveAbortMethod","return_to_normal"],["AddAbortMethod","leave_fixed_current_mode"])";
// The {0} in the message refers to the first entry of the trailing array, so the acknowledgement
// shows loopCurrent formatted with two decimals.
const std::string FixedAt = Text({R"(["GetVariableId","loopCurrent"])", Check, LoopLocals,
                                  R"(["Acknowledge","|en|Field device output is fixed at %[.2f]{0} mA.",)"
                                  R"(["loopCurrent"]])",
                                  Check});
// After a refused command 40 the method waits two seconds and ends; which abort method then runs
// depends only on whether the swap had happened.
const std::string LoopError = Text({LoopLocals, R"(["Delay",2,"Aborting method due to last error.",0])", Check});

// The level text is pasted into the transcript as written, so callers must spell it as the
// recorded float appears, e.g. "20.0" or "21.75", not "20".
std::string Level(std::string_view mA) { return R"(["AssignFloat","loopCurrent",)" + std::string(mA) + "]"; }

// Each case gives the test name, the method to run, the script of answers, send responses and
// preset values, and the expected call transcript; an optional flag and an expected failing result
// code follow.
std::vector<MethodCase> LoopTestCases() {
    // "Other" localises the prompt text before each edit; OtherTwiceLocalisesEachTime shows
    // GetLocalizedText is called again on the second pass, not cached.
    const std::string edit = Text({LoopLocals, R"(["EditDeviceVariable","Output",0,"loopCurrent"])", Check});
    // In "sends" an object gives the response code of that command's one send, and an array gives
    // the codes of its successive sends in order.
    return {
        {"EndAtTheFirstChoice", "loop_test", R"({"answers": [4]})",
         Text({LoopStart, Choose, EndWith(ReturnToNormalRun())})},
        {"AnIndexOutsideTheListEnds", "loop_test", R"({"answers": [7]})",
         Text({LoopStart, Choose, EndWith(ReturnToNormalRun())})},
        {"TwentyMilliampsThenEnd", "loop_test", R"({"answers": [1, 4]})",
         Text({LoopStart, Choose, Level("20.0"), Send40, Swap, FixedAt, Choose, EndWith(LeaveFixedRun())})},
        {"ASecondLevelSwapsNothing", "loop_test", R"({"answers": [0, 1, 4]})",
         Text({LoopStart, Choose, Level("4.0"), Send40, Swap, FixedAt, Choose, Level("20.0"), Send40, FixedAt, Choose,
               EndWith(LeaveFixedRun())})},
        {"TooHighKeepsReturnToNormal", "loop_test",
         R"({"answers": [0, 0, 4], "sends": {"40": [{"response_code": 3}, {"response_code": 0}]}})",
         Text({LoopStart, Choose, Level("4.0"), Send40, R"(["DisplayResponseCode",40,3])", Check, Choose, Level("4.0"),
               Send40, Swap, FixedAt, Choose, EndWith(LeaveFixedRun())})},
        {"RefusedBeforeAnyLevelRunsReturnToNormal", "loop_test",
         R"({"answers": [0], "sends": {"40": {"response_code": 16}}})",
         Text({LoopStart, Choose, Level("4.0"), Send40, R"(["DisplayResponseCode",40,16])", Check, LoopError,
               EndWith(ReturnToNormalRun())})},
        {"RefusedAfterALevelRunsLeaveFixedCurrentMode", "loop_test",
         R"({"answers": [0, 1], "sends": {"40": [{"response_code": 0}, {"response_code": 16}, {"response_code": 0}]}})",
         Text({LoopStart, Choose, Level("4.0"), Send40, Swap, FixedAt, Choose, Level("20.0"), Send40,
               R"(["DisplayResponseCode",40,16])", Check, LoopError, EndWith(LeaveFixedRun())})},
        {"SimulateHighAlarm", "loop_test",
         R"({"answers": [2, 4], "values": {"loop_alarm_code": 0, "hiAlarmCurrent": 21.75, "lowAlarmCurrent": 3.6}})",
         Text({LoopStart, Choose, R"(["SendCommand",15])", Check, R"(["SendCommand",166])", Check,
               R"(["GetIntegerValue","loop_alarm_code"],["GetFloatValue","hiAlarmCurrent"])", Level("21.75"), Send40,
               Swap, FixedAt, Choose, EndWith(LeaveFixedRun())})},
        {"SimulateLowAlarm", "loop_test",
         R"({"answers": [2, 4], "values": {"loop_alarm_code": 239, "hiAlarmCurrent": 21.75, "lowAlarmCurrent": 3.6}})",
         Text({LoopStart, Choose, R"(["SendCommand",15])", Check, R"(["SendCommand",166])", Check,
               R"(["GetIntegerValue","loop_alarm_code"],["GetFloatValue","lowAlarmCurrent"])", Level("3.6"), Send40,
               Swap, FixedAt, Choose, EndWith(LeaveFixedRun())})},
        // An alarm level beyond the single range cannot be assigned.
        {"AnAlarmLevelOutOfRangeFails", "loop_test", R"({"answers": [2], "values": {"hiAlarmCurrent": 1e40}})",
         Text({LoopStart, Choose, R"(["SendCommand",15])", Check, R"(["SendCommand",166])", Check,
               R"(["GetIntegerValue","loop_alarm_code"],["GetFloatValue","hiAlarmCurrent"])"}),
         false, CTL_E_OVERFLOW},
        {"OtherRefusesZero", "loop_test", R"({"answers": [3, {"value": 0}, {"value": 25.0}, 4]})",
         Text({LoopStart, Choose, R"(["GetLocalizedText","Output|fr|Sortie|de|Ausgang|kt|syuturyoku"])", edit,
               R"(["GetFloatValue","loopCurrent"])", LoopLocals,
               R"(["Acknowledge","Invalid value 0 entered. Try again.",0])", Check,
               R"(["GetFloatValue","loopCurrent"])", edit,
               R"(["GetFloatValue","loopCurrent"],["GetFloatValue","loopCurrent"])", Send40, Swap, FixedAt, Choose,
               EndWith(LeaveFixedRun())})},
        {"OtherTwiceLocalisesEachTime", "loop_test", R"({"answers": [3, {"value": 5}, 3, {"value": 6}, 4]})",
         Text({LoopStart, Choose, R"(["GetLocalizedText","Output|fr|Sortie|de|Ausgang|kt|syuturyoku"])", edit,
               R"(["GetFloatValue","loopCurrent"],["GetFloatValue","loopCurrent"])", Send40, Swap, FixedAt, Choose,
               R"(["GetLocalizedText","Output|fr|Sortie|de|Ausgang|kt|syuturyoku"])", edit,
               R"(["GetFloatValue","loopCurrent"],["GetFloatValue","loopCurrent"])", Send40, FixedAt, Choose,
               EndWith(LeaveFixedRun())})},
        // As an abort method no check ends it: End and the write protection
        // go on with the next statement.
        {"RunAsAbortMethodGoesOn", "loop_test", R"({"answers": [4], "values": {"write_protect": 1}})",
         Text({Usual, R"(["SendCommand",15])", Check, R"(["GetIntegerValue","write_protect"])", LoopLocals,
               WriteProtectRefusal, LoopLocals, LoopWarning,
               R"(["AddAbortMethod","return_to_normal"],["SetRetryCount",3])", Choose, R"(["ProcessAbort"])", Check,
               Send40, Swap, FixedAt, R"(["SaveValues"])", Return}),
         true},
    };
}

// Each instance runs one case through RunCase, and CaseName takes the test's name from the case
// title, so titles must be unique within a suite.
class LoopTest : public MethodCases {};
TEST_P(LoopTest, Transcript) { RunCase(); }
INSTANTIATE_TEST_SUITE_P(Methods, LoopTest, ::testing::ValuesIn(LoopTestCases()), CaseName);

// ------------------------------------------------------------ scaled analog trim

const std::string TrimStart = Text({Usual,
                                    Opening(R"("retry","status","low","high","tmp_av","disp_string1",)"
                                            R"("disp_string2","slen1","slen2")"),
                                    R"(["AddAbortMethod","return_to_normal"])"});
// Answer 0 (Proceed) goes on to the zero point; answer 1 (Change) leads to the scale entry and
// then this question again with the new low and high shown to two decimals.
const std::string ScaleQuestion = Text(
    {R"(["GetLocalizedText","Proceed;Change|fr|Exécuter;Modifier|de|Weiter;Aendern|kt|tudukeru;hennkou"])", TrimLocals,
     R"(["SelectFromList","Trim will be scaled from %[.2f]{low} to %[.2f]{high}.",0,)"
     R"("Proceed;Change"])",
     Check});
// Low is always asked before high, and both edits go to locals, not device variables.
const std::string ScaleEntry =
    Text({TrimLocals, R"(["EditLocalVariable","Set scale- Lo output value",0,"low"])", Check, TrimLocals,
          R"(["EditLocalVariable","Set scale- Hi output value",0,"high"])", Check});
// Equal low and high values give a zero difference, so this notice is shown and the scale entry is
// asked again, as in EqualScaleValuesAreRefused with 10 and 10.
const std::string ScaleRefused = Text({TrimLocals,
                                       R"(["Acknowledge","Difference between high output value and low output )"
                                       R"(value is 0 which is invalid",0])",
                                       Check});
// The zero point sets 4 mA with command 40; the swap to leave_fixed_current_mode follows only when
// that send succeeds, which is why FixedCurrentRefused goes straight to the error.
const std::string ZeroPoint =
    Text({TrimLocals, R"(["Acknowledge","Connect reference meter.",0])", Check, TrimLocals,
          R"(["Acknowledge","Setting field device output to 4.00 mA...",0])", Check, Level("4.0"), Send40});
// The gain point reuses command 40 at 20 mA with no swap, since the abort methods were already
// exchanged at the zero point.
const std::string GainPoint = Text(
    {TrimLocals, R"(["Acknowledge","Setting field device output to 20.00 mA...",0])", Check, Level("20.0"), Send40});
// Answer 0 (Yes) moves on to the gain point; 1 (No) repeats the whole zero pass from the scale
// value, as ScaleOneToFive does after the reading 3.
const std::string ZeroQuestion = Text({TrimLocals,
                                       R"(["SelectFromList","|en|Field device output is %[.2f]{low} mA. Does the )"
                                       R"(reference meter indicate this output?",0,"Yes;No"])",
                                       Check});
// These prompt strings must match the method's text exactly, including its wording, or every trim
// case fails.
const std::string GainQuestion = Text({TrimLocals,
                                       R"(["SelectFromList","|en|Field device output %[.2f]{high} mA. Does the )"
                                       R"(reference meter indicate this output?",0,"Yes;No"])",
                                       Check});

// One trim pass up to its send: the output at the scale value, the reading,
// and the current sent.
std::string TrimPass(std::string_view point, int command, std::string_view sent) {
    // The expected sends fit mA = 4 + (reading - low) * 16 / (high - low): on the scale 1 to 5 a
    // reading of 3 gives 4 + 2 * 16 / 4 = 12; on the inverted scale 20 to 4 a reading of 4 gives 4
    // + (-16) * 16 / (-16) = 20. With low 0 and high 1e-30, a reading of 1e10 gives 1.6e41, beyond
    // the single range, which is the overflow case.
    return Text({Level(point), R"(["CopyVariable","loopCurrent_local","loopCurrent"])", TrimLocals,
                 R"(["EditDeviceVariable","Enter reference meter value:",0,"loopCurrent_local"])", Check,
                 R"(["CopyVariable","loopCurrent","loopCurrent_local"],["GetFloatValue","loopCurrent"])", Level(sent),
                 R"(["Send",)" + std::to_string(command) + "]", Check});
}

// The error text is localised before it is shown, and the method then waits two seconds before its
// run ends.
std::string TrimError(int command, int code) {
    return Text({R"(["DisplayResponseCode",)" + std::to_string(command) + "," + std::to_string(code) + "]", Check,
                 R"(["GetLocalizedText","Aborting method due to last error|fr|Abandon dû à la dernière erreur|de|)"
                 R"(Abbruch Vorgang wg. letzt. Fehler|kt|era-niyori tyuusisimasita"])",
                 TrimLocals, R"(["Delay",2,"Aborting method due to last error",0])", Check});
}

std::vector<MethodCase> TrimCases() {
    // Response codes 3 and 4 to command 45 repeat the zero pass at once without the Yes/No
    // question, and only code 0 leads on to it.
    return {
        // With the scale 4 to 20 the reading is sent unchanged.
        {"ProceedKeepsTheScale", "scaled_dac_trim", R"({"answers": [0, {"value": 4.02}, 0, {"value": 19.98}, 0]})",
         Text({TrimStart, ScaleQuestion, ZeroPoint, Swap, TrimPass("4.0", 45, "4.02"), ZeroQuestion, GainPoint,
               TrimPass("20.0", 46, "19.98"), GainQuestion, EndWith(LeaveFixedRun())})},
        // Readings 3, 1 and 5 on the scale 1 to 5 are 12, 4 and 20 mA; "No"
        // starts the pass again from the scale value.
        {"ScaleOneToFive", "scaled_dac_trim",
         R"({"answers": [1, {"value": 1}, {"value": 5}, 0, {"value": 3}, 1, {"value": 1}, 0, {"value": 5}, 0]})",
         Text({TrimStart, ScaleQuestion, ScaleEntry, ScaleQuestion, ZeroPoint, Swap, TrimPass("1.0", 45, "12.0"),
               ZeroQuestion, TrimPass("1.0", 45, "4.0"), ZeroQuestion, GainPoint, TrimPass("5.0", 46, "20.0"),
               GainQuestion, EndWith(LeaveFixedRun())})},
        {"InvertedScale", "scaled_dac_trim",
         R"({"answers": [1, {"value": 20}, {"value": 4}, 0, {"value": 20}, 0, {"value": 4}, 0]})",
         Text({TrimStart, ScaleQuestion, ScaleEntry, ScaleQuestion, ZeroPoint, Swap, TrimPass("20.0", 45, "4.0"),
               ZeroQuestion, GainPoint, TrimPass("4.0", 46, "20.0"), GainQuestion, EndWith(LeaveFixedRun())})},
        {"EqualScaleValuesAreRefused", "scaled_dac_trim",
         R"({"answers": [1, {"value": 10}, {"value": 10}, {"value": 1}, {"value": 5}, 0], "abort_at": 9})",
         Text({TrimStart, ScaleQuestion, ScaleEntry, ScaleRefused, ScaleEntry, ScaleQuestion, R"(["AbortMethods"])",
               ReturnToNormalRun(), R"(["AbortMethods"])", Return})},
        {"TooHighOrTooLowRepeatsThePassWithoutTheQuestion", "scaled_dac_trim",
         R"({"answers": [0, {"value": 4.5}, {"value": 3.5}, {"value": 4}, 0, {"value": 20}, 0],)"
         R"( "sends": {"45": [{"response_code": 3}, {"response_code": 4}, {"response_code": 0}]}})",
         Text({TrimStart, ScaleQuestion, ZeroPoint, Swap, TrimPass("4.0", 45, "4.5"), R"(["DisplayResponseCode",45,3])",
               Check, TrimPass("4.0", 45, "3.5"), R"(["DisplayResponseCode",45,4])", Check, TrimPass("4.0", 45, "4.0"),
               ZeroQuestion, GainPoint, TrimPass("20.0", 46, "20.0"), GainQuestion, EndWith(LeaveFixedRun())})},
        {"FixedCurrentRefusedRunsReturnToNormal", "scaled_dac_trim",
         R"({"answers": [0], "sends": {"40": {"response_code": 16}}})",
         Text({TrimStart, ScaleQuestion, ZeroPoint, TrimError(40, 16), EndWith(ReturnToNormalRun())})},
        {"GainTrimRefusedRunsLeaveFixedCurrentMode", "scaled_dac_trim",
         R"({"answers": [0, {"value": 4}, 0, {"value": 20}], "sends": {"46": {"response_code": 6}}})",
         Text({TrimStart, ScaleQuestion, ZeroPoint, Swap, TrimPass("4.0", 45, "4.0"), ZeroQuestion, GainPoint,
               TrimPass("20.0", 46, "20.0"), TrimError(46, 6), EndWith(LeaveFixedRun())})},
        // The body's own closing appears only when the final check goes on.
        {"RunAsAbortMethodShowsItsClosing", "scaled_dac_trim", R"({"answers": [0, {"value": 4}, 0, {"value": 20}, 0]})",
         Text({TrimStart, ScaleQuestion, ZeroPoint, Swap, TrimPass("4.0", 45, "4.0"), ZeroQuestion, GainPoint,
               TrimPass("20.0", 46, "20.0"), GainQuestion, R"(["ProcessAbort"])", Check, TrimLocals,
               R"(["Acknowledge","Return loop to automatic control.",0])", Check, Return}),
         true},
        // Arithmetic faults end the run with a failing code.
        {"AScaleThatIsNoNumberFails", "scaled_dac_trim", R"({"answers": [1, {"value": "NaN"}, {"value": 5}]})",
         Text({TrimStart, ScaleQuestion, ScaleEntry}), false, CTL_E_OVERFLOW},
        {"ACurrentBeyondTheSingleRangeFails", "scaled_dac_trim",
         R"({"answers": [1, {"value": 0}, {"value": 1e-30}, 0, {"value": 1e10}]})",
         Text({TrimStart, ScaleQuestion, ScaleEntry, ScaleQuestion, ZeroPoint, Swap, Level("0.0"),
               R"(["CopyVariable","loopCurrent_local","loopCurrent"])", TrimLocals,
               R"(["EditDeviceVariable","Enter reference meter value:",0,"loopCurrent_local"])", Check,
               R"(["CopyVariable","loopCurrent","loopCurrent_local"],["GetFloatValue","loopCurrent"])"}),
         false, CTL_E_OVERFLOW},
    };
}

// Same pattern as the loop test: one parameterised transcript test per trim case.
class ScaledTrim : public MethodCases {};
TEST_P(ScaledTrim, Transcript) { RunCase(); }
INSTANTIATE_TEST_SUITE_P(Methods, ScaledTrim, ::testing::ValuesIn(TrimCases()), CaseName);

// ------------------------------------------------------------ pulse output test

const std::string PulseStart = Text({Usual, Opening(R"("varid","status","disp_string1","choice","slen1")"),
                                     R"(["SetRetryCount",3],["AddAbortMethod","leavePulseOutTestMethod"],)"
                                     R"(["SetResponseCodeAction",5,1])"});
// Answer 0 opens the frequency edit; 1 and any other index, such as 2, go to the exit path.
const std::string PulseChoice =
    Text({PulseLocals, R"(["SelectFromList","Set 'Pulse Output Frequency'",0,"Enter value;Exit"])", Check});
// Accepted bounds are inclusive: 0.1 and 10000 are taken, while 0.09, 10000.5 and NaN each bring
// the notice and a new edit.
const std::string PulseEdit = Text({PulseLocals,
                                    R"(["EditDeviceVariable","Enter new 'Pulse Output Frequency' between 0.1 Hz )"
                                    R"(and 10000 Hz.",0,"outputTestFrequency"])",
                                    Check});
// Each range check reads the frequency twice, once per bound, so an accepted value shows four
// reads in InRange.
const std::string RangeCheck = R"(["GetFloatValue","outputTestFrequency"],["GetFloatValue","outputTestFrequency"])";
// A refused value is checked, acknowledged, then checked once more before the edit is offered
// again.
const std::string OutOfRange =
    Text({RangeCheck, PulseLocals, R"(["Acknowledge","|en|Enter value between 0.1 Hz and 10000 Hz.",0])", Check,
          RangeCheck});
const std::string InRange = Text({RangeCheck, RangeCheck});
// Command 140 sends the test frequency; a refused send is followed by its response code and
// PulseError.
const std::string Send140 = Text({R"(["Send",140])", Check});
// After a successful 140 the method reads command 3 and shows the frequency with six decimals,
// taking outputTestFrequency from the argument array.
const std::string PulseSet =
    Text({R"(["SendCommand",3])", Check, R"(["GetVariableId","outputTestFrequency"])", Check, PulseLocals,
          R"(["Acknowledge","'Pulse Output Frequency' now set to %[.6f]{0} Hz.",)"
          R"(["outputTestFrequency",null]])",
          Check});
// Exiting first zeroes the frequency and sends it, so the exit itself can be refused, as
// RefusedExitStillEnds shows.
const std::string PulseExit = Text({R"(["AssignFloat","outputTestFrequency",0.0])", Send140});
// After this notice a refused entry goes back to the choice, while a refused exit goes on to the
// closing.
const std::string PulseError = Text({PulseLocals,
                                     R"(["Acknowledge","The previous error was seen while attempting to set the )"
                                     R"('Pulse Output Frequency' to a fixed value.",0])",
                                     Check});
// All abort methods are removed before the final acknowledgement, so an abort at that prompt runs
// no abort method and the transcript shows EmptyExit instead.
const std::string PulseClose = Text(
    {R"(["RemoveAllAbortMethods"])", PulseLocals, R"(["Acknowledge","Return loop to automatic control.",0])", Check});

// The abort method's transcript repeats the exit's zeroing send, removes the abort methods and
// waits one second; it has its own two locals, not the main method's.
std::string LeavePulseRun() {
    return AbortMethod("leavePulseOutTestMethod", {R"(["AssignFloat","outputTestFrequency",0.0],["Send",140])", Check,
                                                   R"(["RemoveAllAbortMethods"])", Locals(R"("status","var_id")"),
                                                   R"(["Delay",1,"Return loop to automatic control.",0])", Check});
}

std::vector<MethodCase> PulseCases() {
    // abort_at 4 falls inside the frequency edit and runs the leave method between two
    // AbortMethods calls; abort_at 5 falls at the closing, after the abort methods are gone.
    return {
        {"ExitAtOnce", "pulseOutTestMethod", R"({"answers": [1]})",
         Text({PulseStart, PulseChoice, PulseExit, PulseClose, Return})},
        {"AnyOtherIndexExits", "pulseOutTestMethod", R"({"answers": [2]})",
         Text({PulseStart, PulseChoice, PulseExit, PulseClose, Return})},
        {"BoundsAreAccepted", "pulseOutTestMethod", R"({"answers": [0, {"value": 0.1}, 0, {"value": 10000}, 1]})",
         Text({PulseStart, PulseChoice, PulseEdit, InRange, Send140, PulseSet, PulseChoice, PulseEdit, InRange, Send140,
               PulseSet, PulseChoice, PulseExit, PulseClose, Return})},
        {"OutOfRangeAndNoNumberAreRefused", "pulseOutTestMethod",
         R"({"answers": [0, {"value": 0.09}, {"value": 10000.5}, {"value": "NaN"}, {"value": 50}, 1]})",
         Text({PulseStart, PulseChoice, PulseEdit, OutOfRange, PulseEdit, OutOfRange, PulseEdit, OutOfRange, PulseEdit,
               InRange, Send140, PulseSet, PulseChoice, PulseExit, PulseClose, Return})},
        {"RefusedEntryOffersTheChoiceAgain", "pulseOutTestMethod",
         R"({"answers": [0, {"value": 5}, 1], "sends": {"140": [{"response_code": 7}, {"response_code": 0}]}})",
         Text({PulseStart, PulseChoice, PulseEdit, InRange, Send140, R"(["DisplayResponseCode",140,7])", Check,
               PulseError, PulseChoice, PulseExit, PulseClose, Return})},
        {"RefusedExitStillEnds", "pulseOutTestMethod", R"({"answers": [1], "sends": {"140": {"response_code": 5}}})",
         Text({PulseStart, PulseChoice, PulseExit, R"(["DisplayResponseCode",140,5])", Check, PulseError, PulseClose,
               Return})},
        {"AbortDuringTheEditLeavesTheTest", "pulseOutTestMethod", R"({"answers": [0, {"value": 5}], "abort_at": 4})",
         Text({PulseStart, PulseChoice, PulseEdit, R"(["AbortMethods"])", LeavePulseRun(), R"(["AbortMethods"])",
               Return})},
        {"AbortAtTheClosingRunsNothing", "pulseOutTestMethod", R"({"answers": [1], "abort_at": 5})",
         Text({PulseStart, PulseChoice, PulseExit, PulseClose, EmptyExit, Return})},
    };
}

// Same pattern as the loop test, for the pulse output cases.
class PulseOutputTest : public MethodCases {};
TEST_P(PulseOutputTest, Transcript) { RunCase(); }
INSTANTIATE_TEST_SUITE_P(Methods, PulseOutputTest, ::testing::ValuesIn(PulseCases()), CaseName);

// ------------------------------------------------------------ write-protect opening

struct OpeningCase {
    // The name of the method each run starts.
    std::string method;
    // That method's locals exactly as the expected Opening and Locals fragments take them.
    std::string keys;
};

// gtest prints the parameter with this, so a failure names only the method, not its long key list.
void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.method; }

// One instance per listed method, each running the four write-protect scripts against that
// method's opening.
class WriteProtectOpening : public MethodTest, public ::testing::WithParamInterface<OpeningCase> {
protected:
    // Keeps only the call part of each recorded call, in order, so it can be compared with Calls()
    // of the expected fragments.
    Json Transcript(const refhost::MethodRunResult& run) {
        Json calls = Json::array();
        for (const auto& call : run.calls) calls.push_back(call.call);
        return calls;
    }
};

// Only 1 refuses: the notice and ProcessAbort, before any abort method of
// the test is registered. Every other value goes on to the loop warning; an
// abort at command 15 ends the run before write_protect is read.
TEST_P(WriteProtectOpening, RefusesOnlyAWriteProtectedDevice) {
    // A title for SCOPED_TRACE, the script to run and the part of the transcript expected between
    // Usual and the closing tail.
    struct Case {
        const char* title;
        std::string script;
        std::string opening;
    };
    // With abort_at 1 the run stops right after command 15 and its check, before write_protect is
    // read.
    const std::string sent = Text({R"(["SendCommand",15])", Check});
    const std::string read = Text({sent, R"(["GetIntegerValue","write_protect"])"});
    // Values 0 and 251 both go on past the check and are stopped by abort_at 2, so their
    // transcript is just the opening; only value 1 shows the refusal.
    const Case cases[] = {
        {"protected", R"({"values": {"write_protect": 1}})",
         Text({read, Locals(GetParam().keys), WriteProtectRefusal})},
        {"not protected", R"({"abort_at": 2, "values": {"write_protect": 0}})", Opening(GetParam().keys)},
        {"none", R"({"abort_at": 2, "values": {"write_protect": 251}})", Opening(GetParam().keys)},
        {"aborted at command 15", R"({"abort_at": 1, "values": {"write_protect": 1}})", sent},
    };
    // Each script is a separate run of the same method, and the trace title tells which one
    // failed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const auto run = Run(GetParam().method, c.script);
        // Every case, the refusal and the aborts included, ends with S_OK.
        EXPECT_EQ(run.result, S_OK);
        // Only the middle fragment differs per case; Usual at the start and EmptyExit and Return
        // at the end are common to all four.
        EXPECT_EQ(Transcript(run), Calls({Usual, c.opening, EmptyExit, Return}));
    }
}

// Fifteen methods share this opening; the name generator uses the method name, which must stay a
// valid and unique gtest name.
INSTANTIATE_TEST_SUITE_P(
    Methods, WriteProtectOpening,
    ::testing::Values(
        OpeningCase{"loop_test",
                    R"("status","choice","var_id","use_abort_method","disp_string1","disp_string2","slen1")"},
        OpeningCase{"scaled_dac_trim",
                    R"("retry","status","low","high","tmp_av","disp_string1","disp_string2","slen1","slen2")"},
        OpeningCase{"pulseOutTestMethod", R"("varid","status","disp_string1","choice","slen1")"},
        OpeningCase{"configure_display_method_basic", R"("status")"},
        OpeningCase{"optimize_signal_processing_method_basic", R"("varid","status","choice","scratch","reenter")"},
        OpeningCase{"special_units_method_basic", R"("status","varid","reenter","reenter1")"},
        OpeningCase{"alarm_ack_method_basic", R"("status","choice","result","scratch","reenter","fscratch","varid")"},
        OpeningCase{"keenReset_method_basic", R"("status","choice","result","scratch","reenter","fscratch","varid")"},
        OpeningCase{"configure_keen_fluid_method_basic", R"("status","choice","result","select","fscratch","varid")"},
        OpeningCase{"manual_adlust_method_basic", R"("status","choice","select","result","scratch","reenter",)"
                                                  R"("fscratch","keenGasDetectWindow_local","varid")"},
        OpeningCase{"recallFactTrimMethod", R"("status","choice")"},
        OpeningCase{"set_damping_method_basic", R"("status","varid","reenter","doagain")"},
        OpeningCase{"transmitter_dac_trim_basic",
                    R"("retry","status","var_ids","disp_string1","disp_string2","slen1","slen2")"},
        OpeningCase{"ao_method_basic", R"("status","varid","choice","pv_local_in","send_orig_values","doagain",)"
                                       R"("retry","ansi_lowerrangevalue","ansi_upperrangevalue")"},
        OpeningCase{"pulseOutputModeMethod_basic",
                    R"("status","varid","choice1","choice2","choice3","choice4","spec_time_base","flow_units",)"
                    R"("moveahead","base_units","pulse_factor","flow_side","freq_side","ftemp")"}),
    [](const auto& p) { return p.param.method; });

// Each prompt of a loop gets a table of its own with the locals as they
// are at that prompt.
TEST_F(MethodTest, PromptsInALoopGetFreshLocalsTables) {
    // Clearing and switching the trace on only around this run keeps earlier runs' lines out of
    // the counts below.
    refhost::Trace::Clear();
    refhost::Trace::On();
    const auto run = Run("loop_test", R"({"answers": [1, 0, 4]})");
    refhost::Trace::Off();
    ASSERT_EQ(run.result, S_OK);
    // Counts constructed locals tables and collects the use_abort_method value passed each time a
    // collection entry with that name is added.
    std::size_t tables = 0;
    std::vector<std::string> useAbortMethod;
    for (const std::string& line : refhost::Trace::Lines()) {
        if (line.starts_with("new DDLocalsTable")) ++tables;
        if (line.starts_with("_Collection.Add") && line.ends_with(R"(BSTR "use_abort_method"))"))
            useAbortMethod.push_back(line.substr(16, 10));
    }
    // The comparison adds one for each SetLocals call, i.e. each prompt that was given its locals.
    std::size_t prompts = 0;
    for (const auto& call : run.calls) prompts += call.call[0] == "SetLocals";
    // One new table per prompt: a table reused across loop passes would show fewer tables than
    // prompts.
    EXPECT_EQ(tables, prompts);
    // Loop warning and first choice before the swap; the fixed-output
    // prompts and later choices after it; then the abort method's two.
    EXPECT_EQ(useAbortMethod, (std::vector<std::string>{"BYREF I4 0", "BYREF I4 0", "BYREF I4 1", "BYREF I4 1",
                                                        "BYREF I4 1", "BYREF I4 1"}));
}

}  // namespace
}  // namespace ddk::testing
