// The fluid diagnostic methods: alarm acknowledgement and counter reset,
// configuration in two blocks, and manual adjustment of the filter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "methods/runtime.h"
#include "methods_support.h"

namespace ddk::testing {
namespace {

// ------------------------------------------------------------ pieces

std::string Edit(std::string_view prompt, std::string_view variable) {
    // Unlike Send and Shown, Edit adds no Check, so every caller appends Check after each edit
    // itself. For example, Edit("Enter 'Control':", "keenGasDiagnControl") gives
    // ["EditDeviceVariable","Enter 'Control':",0,"keenGasDiagnControl"].
    return R"(["EditDeviceVariable",")" + std::string(prompt) + R"(",0,")" + std::string(variable) + R"("])";
}

// A command send followed by its check. For example, Send(136) expects ["Send",136] and then the
// Check piece.
std::string Send(int command) { return Text({R"(["Send",)" + std::to_string(command) + "]", Check}); }

// The DisplayResponseCode entry that reports `code` for `command`, followed by its check. For
// example, Shown(159, 32) expects ["DisplayResponseCode",159,32].
std::string Shown(int command, int code) {
    return Text({R"(["DisplayResponseCode",)" + std::to_string(command) + "," + std::to_string(code) + "]", Check});
}

// The tail of a run ending in ProcessAbort with nothing registered to run: the call, its check,
// the EmptyExit piece and the return.
const std::string ProcessAbortExit = Text({R"(["ProcessAbort"])", Check, EmptyExit, Return});
// The abort exit running `methods`.
std::string AbortWith(const std::string& methods) {
    // The first ["AbortMethods"] wraps the runs in `methods`, and the second follows them with
    // nothing inside. In the frame tests, that second pass sees the list as the first pass left
    // it.
    return Text({R"(["AbortMethods"])", methods, R"(["AbortMethods"])", Return});
}

// method_canceled run as an abort method: an empty locals table, a one-second "Method Cancelled"
// Delay and its check.
const std::string MethodCanceledRun =
    AbortMethod("method_canceled", {Locals(""), R"(["Delay",1,"Method Cancelled",0])", Check});
// return_to_normal fetches the localized note but acknowledges only its English text, after
// setting two locals of its own.
const std::string ReturnToNormalRun =
    AbortMethod("return_to_normal",
                {R"(["GetLocalizedText","NOTE-Loop may be returned to automatic control|fr|NOTA- La boucle peut être )"
                 R"(remise en mode automatique|de|HINWEIS- Autom. Steuerg ev. wieder einschalten|kt|.b.NOTE - )"
                 R"(.e.ru-puwo o-tokonntoro-runi modositekudasai"])",
                 Locals(R"("disp_string1","slen1")"),
                 R"(["Acknowledge","NOTE-Loop may be returned to automatic control",0])", Check});

// ------------------------------------------------------------ acknowledge and reset

constexpr std::string_view FlagKeys = R"("status","choice","result","scratch","reenter","fscratch","varid")";
// The locals table the flag methods present before each prompt. It is built from the same key list
// that Opening receives.
const std::string FlagLocals = Locals(FlagKeys);

// One of the two methods that raise one reset flag and lower the other before sending commands 136
// and 157.
struct FlagMethod {
    std::string method;
    // The flag this method sets to 1.
    std::string flag;
    // The flag this method sets to 0; it is always the other method's `flag`.
    std::string otherFlag;
    // The first text acknowledged after both sends are accepted.
    std::string success;
};

// AlarmAck and KeenReset swap flag and otherFlag, so after either one runs, exactly one flag is at
// 1.
const FlagMethod AlarmAck{"alarm_ack_method_basic", "keenDiagACKReset", "keenDiagCounterReset",
                          "Alarm is acknowledged."};
const FlagMethod KeenReset{"keenReset_method_basic", "keenDiagCounterReset", "keenDiagACKReset", "Reset Successful"};

// The order matters: flag is written first and otherFlag second.
// EachFlagMethodClearsTheFlagTheOtherLeftSet relies on the otherFlag write being the entry just
// before Send 136.
std::string FlagsSet(const FlagMethod& f) {
    return R"(["SetIntegerValue",")" + f.flag + R"(",1],["SetIntegerValue",")" + f.otherFlag + R"(",0])";
}

// Builds four cases for each method, eight in total: accepted, 136 refused, 157 refused, and 136
// refused while running as an abort method.
std::vector<MethodCase> FlagCases() {
    std::vector<MethodCase> cases;
    for (const FlagMethod& f : {AlarmAck, KeenReset}) {
        // Settings, the opening with FlagKeys, then the two flag writes; every case shares this
        // start.
        const std::string start = Text({Usual, Opening(FlagKeys), FlagsSet(f)});
        // A successful end: each of the two acknowledgements is preceded by its own locals table,
        // and SaveValues comes before the return.
        const std::string ending = Text({FlagLocals, R"(["Acknowledge",")" + f.success + R"(",0])", Check, FlagLocals,
                                         R"(["Acknowledge","Note - Loop may be returned to automatic control.",0])",
                                         Check, R"(["SaveValues"])", Return});
        // The two method names differ, so the comparison picks the prefix of each case name; for
        // example, "AlarmAckAccepted".
        const std::string name = f.method == AlarmAck.method ? "AlarmAck" : "KeenReset";
        // With the empty script "{}", both commands are accepted and the run reaches the success
        // ending.
        cases.push_back({name + "Accepted", f.method, "{}", Text({start, Send(136), Send(157), ending})});
        // A refusal of 136 with code 7 shows the code and takes the ProcessAbort exit. Command 157
        // never goes out and SaveValues is never reached.
        cases.push_back({name + "Command136Refused", f.method, R"({"sends": {"136": {"response_code": 7}}})",
                         Text({start, Send(136), Shown(136, 7), ProcessAbortExit})});
        // Both commands go out; 157 is refused with code 6, which is shown and followed by the
        // abort exit.
        cases.push_back({name + "Command157Refused", f.method, R"({"sends": {"157": {"response_code": 6}}})",
                         Text({start, Send(136), Send(157), Shown(157, 6), ProcessAbortExit})});
        // As an abort method the refusal's ProcessAbort ends nothing.
        cases.push_back({name + "RefusedAsAbortMethodGoesOn", f.method, R"({"sends": {"136": {"response_code": 15}}})",
                         Text({start, Send(136), Shown(136, 15), R"(["ProcessAbort"])", Check, Send(157), ending}),
                         true});
    }
    return cases;
}

// Each case from FlagCases becomes one Transcript test, named through CaseName.
class FluidDiagnosticFlags : public MethodCases {};
TEST_P(FluidDiagnosticFlags, Transcript) { RunCase(); }
INSTANTIATE_TEST_SUITE_P(Methods, FluidDiagnosticFlags, ::testing::ValuesIn(FlagCases()), CaseName);

// A flag left at 1 by one method does not go out again with the other.
TEST_F(MethodTest, EachFlagMethodClearsTheFlagTheOtherLeftSet) {
    // Both orders run, so each method is checked against a flag that the other left at 1.
    for (const auto& [first, second] : {std::pair{AlarmAck, KeenReset}, std::pair{KeenReset, AlarmAck}}) {
        SCOPED_TRACE(second.method);
        // If the first run does not leave its own flag at 1, the rest of the loop proves nothing;
        // hence ASSERT rather than EXPECT.
        ASSERT_EQ(Run(first.method).result, S_OK);
        ASSERT_EQ(Number(first.flag), 1.0);
        const auto run = Run(second.method);
        ASSERT_EQ(run.result, S_OK);
        EXPECT_EQ(Number(second.flag), 1.0);
        // second.otherFlag is first.flag, so the second run must have lowered it to 0.
        EXPECT_EQ(Number(first.flag), 0.0);
        // Both values are set before command 136 goes out.
        const Json calls = run.Calls();
        // Only the first Send 136 of the second run is looked at.
        const auto send = std::find(calls.begin(), calls.end(), Json::parse(R"(["Send",136])"));
        ASSERT_NE(send, calls.end());
        // send - 1 stays in range because the flag writes always come before the send.
        EXPECT_EQ(*(send - 1), Json::parse(R"(["SetIntegerValue",")" + second.otherFlag + R"(",0])"));
    }
}

// ------------------------------------------------------------ configuration

constexpr std::string_view ConfigureKeys = R"("status","choice","result","select","fscratch","varid")";
// The locals table shown before each configuration prompt.
const std::string ConfigureLocals = Locals(ConfigureKeys);

// method_canceled is registered before return_to_normal, and an abort runs them in that order
// (AbortInBlock1RunsBothAbortMethods).
const std::string ConfigureStart = Text(
    {Usual, Opening(ConfigureKeys), R"(["AddAbortMethod","method_canceled"],["AddAbortMethod","return_to_normal"])"});
// Five edits in a fixed order, each with a fresh locals table and a check. Answers' first group
// supplies their five values in the same order.
const std::string AlarmEdits = Text({ConfigureLocals, Edit("Enter 'Control':", "keenGasDiagnControl"), Check,
                                     ConfigureLocals, Edit("Enter 'Analog Type':", "keenGasDiagAlarmMode"), Check,
                                     ConfigureLocals, Edit("Enter 'Analog Alarm':", "keenGasDiagAlarmAo"), Check,
                                     ConfigureLocals, Edit("Enter 'Pulse Alarm':", "keenGasDiagAlarmFreq"), Check,
                                     ConfigureLocals, Edit("Enter 'Alarm Latch':", "keenGasDianLatch"), Check});
// The two edits of block 2, matched by the two values of Answers' second group.
const std::string DetectionEdits =
    Text({ConfigureLocals, Edit("Enter 'Gas Density':", "keenGasDiagDensity"), Check, ConfigureLocals,
          Edit("Enter 'Gas Detection Window':", "keenGasDetectWindow"), Check});
const std::string Block1 = Text({AlarmEdits, Send(136), Send(169)});
// Command 169 goes out in both blocks, so a list of replies for 169 is used up across blocks. In
// AbortAtARefusalInBlock2, the reply 0 answers block 1 and the reply 2 answers block 2.
const std::string Block2 = Text({DetectionEdits, Send(169), Send(159)});
// method_canceled is removed before ProcessAbort, so the abort exit runs only return_to_normal.
const std::string ConfigureEnd =
    Text({R"(["RemoveAbortMethod","method_canceled"],["ProcessAbort"])", Check, AbortWith(ReturnToNormalRun)});

// The answers to block 1 asked `blocks1` times and block 2 `blocks2` times.
std::string Answers(int blocks1, int blocks2) {
    std::string answers;
    const std::string first = R"({"value": 1}, {"value": 2}, {"value": 21.5}, {"value": 100}, {"value": 1})";
    const std::string second = R"({"value": 3}, {"value": 2.5})";
    // The separator is added only after the first group, so the array has no leading comma;
    // Answers(0, 0) gives "[]".
    for (int i = 0; i < blocks1; ++i) answers += (answers.empty() ? "" : ", ") + first;
    for (int i = 0; i < blocks2; ++i) answers += (answers.empty() ? "" : ", ") + second;
    return "[" + answers + "]";
}

std::vector<MethodCase> ConfigureCases() {
    const std::string m = "configure_keen_fluid_method_basic";
    // One refused pass of block 2: command 159 is answered with code 32, and block 1 is not asked
    // again. The give-up case chains five of these passes.
    const std::string refusedPass = Text({DetectionEdits, Send(169), Send(159), Shown(159, 32)});
    // A refused 136 still sends 169 before the whole of block 1 is asked again, hence Answers(2,
    // 1). When both commands are refused, both codes are shown and block 1 is repeated once. A
    // refusal in block 2 repeats block 2 only. Control 0 still asks all seven values. An abort
    // runs method_canceled and then return_to_normal. When the method runs as an abort method, it
    // ends at its check, or after five refused passes it acknowledges a warning instead.
    return {
        {"AllAccepted", m, R"({"answers": )" + Answers(1, 1) + "}",
         Text({ConfigureStart, Block1, Block2, ConfigureEnd})},
        {"Command136RefusedRepeatsBlock1", m,
         R"({"answers": )" + Answers(2, 1) + R"(, "sends": {"136": [{"response_code": 7}, {"response_code": 0}]}})",
         Text({ConfigureStart, AlarmEdits, Send(136), Shown(136, 7), Send(169), Block1, Block2, ConfigureEnd})},
        {"BothRefusedShowBothThenRepeatOnce", m,
         R"({"answers": )" + Answers(2, 1) +
             R"(, "sends": {"136": [{"response_code": 15}, {"response_code": 0}],)"
             R"( "169": [{"response_code": 32}, {"response_code": 0}]}})",
         Text({ConfigureStart, AlarmEdits, Send(136), Shown(136, 15), Send(169), Shown(169, 32), Block1, Block2,
               ConfigureEnd})},
        {"Block2RefusedRepeatsBlock2Only", m,
         R"({"answers": )" + Answers(1, 2) + R"(, "sends": {"159": [{"response_code": 4}, {"response_code": 0}]}})",
         Text({ConfigureStart, Block1, DetectionEdits, Send(169), Send(159), Shown(159, 4), Block2, ConfigureEnd})},
        {"DiagnosticOffStillAsksEverything", m,
         R"({"answers": [{"value": 0}, {"value": 0}, {"value": 4}, {"value": 0}, {"value": 0}, {"value": 0},)"
         R"( {"value": 1}]})",
         Text({ConfigureStart, Block1, Block2, ConfigureEnd})},
        {"AbortInBlock1RunsBothAbortMethods", m, R"({"answers": [{"value": 1}, {"value": 2}], "abort_at": 4})",
         Text({ConfigureStart, ConfigureLocals, Edit("Enter 'Control':", "keenGasDiagnControl"), Check, ConfigureLocals,
               Edit("Enter 'Analog Type':", "keenGasDiagAlarmMode"), Check,
               AbortWith(Text({MethodCanceledRun, ReturnToNormalRun}))})},
        {"AbortAtARefusalInBlock2", m,
         R"({"answers": )" + Answers(1, 1) +
             R"(, "sends": {"169": [{"response_code": 0}, {"response_code": 2}]},)"
             R"( "abort_at": 13})",
         Text({ConfigureStart, Block1, DetectionEdits, Send(169), R"(["DisplayResponseCode",169,2])", Check,
               AbortWith(Text({MethodCanceledRun, ReturnToNormalRun}))})},
        // As an abort method its own end runs nothing, and a device that
        // keeps refusing is given up after five refusals.
        {"AsAbortMethodEndsWithoutReturnToNormal", m, R"({"answers": )" + Answers(1, 1) + "}",
         Text({ConfigureStart, Block1, Block2, R"(["RemoveAbortMethod","method_canceled"],["ProcessAbort"])", Check,
               Return}),
         true},
        {"AsAbortMethodGivesUpAfterFiveRefusals", m,
         R"({"answers": )" + Answers(1, 5) + R"(, "sends": {"159": {"response_code": 32}}})",
         Text({ConfigureStart, Block1, refusedPass, refusedPass, refusedPass, refusedPass, refusedPass, ConfigureLocals,
               R"(["Acknowledge","|en|Warning: Field device did not accept the 'KEEN Fluid' settings.",0])", Check,
               Return}),
         true},
    };
}

class ConfigureKeenFluid : public MethodCases {};
// Each configuration case becomes one Transcript test.
TEST_P(ConfigureKeenFluid, Transcript) { RunCase(); }
INSTANTIATE_TEST_SUITE_P(Methods, ConfigureKeenFluid, ::testing::ValuesIn(ConfigureCases()), CaseName);

// ------------------------------------------------------------ manual adjustment

constexpr std::string_view AdjustKeys =
    R"("status","choice","select","result","scratch","reenter","fscratch","keenGasDetectWindow_local","varid")";
// Unlike the other tables, this one also lists keenGasDetectWindow_local.
const std::string AdjustLocals = Locals(AdjustKeys);

// Clears the abort list, registers only method_canceled, and reads the window once before any
// pass. A read of 1e40 ends the run here with CTL_E_OVERFLOW, before any prompt.
const std::string AdjustStart =
    Text({Usual, Opening(AdjustKeys), R"(["RemoveAllAbortMethods"],["AddAbortMethod","method_canceled"])",
          R"(["GetFloatValue","keenGasDetectWindow"])"});
// Four edits followed by Send 159; PassAnswers supplies their four values in this order.
const std::string AdjustPass = Text({AdjustLocals, Edit("Enter 'Gas Detection Window':", "keenGasDetectWindow"), Check,
                                     AdjustLocals, Edit("Enter 'Trigger Level':", "keenDiagTriggerLevel"), Check,
                                     AdjustLocals, Edit("Enter 'Low Pass':", "keenDiagLowPass"), Check, AdjustLocals,
                                     Edit("Enter 'Low Flow Cutoff':", "keenDiagLowFlow"), Check, Send(159)});
const std::string AdjustEnd =
    Text({AdjustLocals, R"(["Acknowledge","Note - Loop may be returned to automatic control.",0])", Check, Return});

// After a refused 159, the user picks between Re-enter and Finish. Index 1 finishes; 0, and also 5
// in AnyOtherIndexReEnters, start another pass.
std::string ReEnterQuestion(int code) {
    return Text({Shown(159, code), AdjustLocals,
                 R"(["SelectFromList","Wrong Response Code. Do you want to 'Re-enter' value?",0,"Re-enter;Finish"])",
                 Check});
}

// std::to_string prints six decimals, so PassAnswers(9.9) begins {"value": 9.900000}, which is
// still a valid JSON number.
std::string PassAnswers(double window) {
    return R"({"value": )" + std::to_string(window) + R"(}, {"value": 7}, {"value": 10}, {"value": 20})";
}

// `window` is text so that it matches the transcript's own form, for example Finish("4.0") for a
// stored 4. The acknowledgement is recorded with its unfilled format.
std::string Finish(std::string_view window) {
    return Text({R"(["SetFloatValue","keenGasDetectWindow",)" + std::string(window) + "]", AdjustLocals,
                 R"(["Acknowledge","Gas Detection Window left at %[.7f]{keenGasDetectWindow} seconds.",0])", Check});
}

std::vector<MethodCase> AdjustCases() {
    const std::string m = "manual_adlust_method_basic";
    // In FinishAfterAReEnter, the passes write 9.9 and then 0.5, but Finish puts back 2.5, the
    // value read at the start. The last case runs only AdjustStart and fails with CTL_E_OVERFLOW.
    std::vector<MethodCase> cases = {
        {"AcceptedAtOnce", m, R"({"answers": [)" + PassAnswers(3) + "]}", Text({AdjustStart, AdjustPass, AdjustEnd})},
        {"TooHighThenReEnter", m,
         R"({"answers": [)" + PassAnswers(9.9) + ", 0, " + PassAnswers(5) +
             R"(], "sends": {"159": [{"response_code": 3}, {"response_code": 0}]}})",
         Text({AdjustStart, AdjustPass, ReEnterQuestion(3), AdjustPass, AdjustEnd})},
        // Finish restores the window from before the first pass.
        {"FinishAfterAReEnter", m,
         R"({"values": {"keenGasDetectWindow": 2.5}, "answers": [)" + PassAnswers(9.9) + ", 0, " + PassAnswers(0.5) +
             R"(, 1], "sends": {"159": [{"response_code": 3}, {"response_code": 4}]}})",
         Text({AdjustStart, AdjustPass, ReEnterQuestion(3), AdjustPass, ReEnterQuestion(4), Finish("2.5"), AdjustEnd})},
        {"AnyOtherIndexReEnters", m,
         R"({"answers": [)" + PassAnswers(1) + ", 5, " + PassAnswers(2) +
             R"(], "sends": {"159": [{"response_code": 16}, {"response_code": 0}]}})",
         Text({AdjustStart, AdjustPass, ReEnterQuestion(16), AdjustPass, AdjustEnd})},
        {"AbortAtTheQuestionRunsMethodCanceled", m,
         R"({"answers": [)" + PassAnswers(1) + R"(, 1], "sends": {"159": {"response_code": 3}}, "abort_at": 9})",
         Text({AdjustStart, AdjustPass, ReEnterQuestion(3), AbortWith(MethodCanceledRun)})},
        // A window beyond the single range cannot be saved.
        {"AWindowBeyondTheSingleRangeFails", m, R"({"values": {"keenGasDetectWindow": 1e40}})", AdjustStart, false,
         CTL_E_OVERFLOW},
    };
    // A single reply object answers every send of 159. Codes 7, 15 and 32 each get answer 1
    // (Finish), which restores the preset 4.
    for (int code : {7, 15, 32})
        cases.push_back({"Code" + std::to_string(code) + "ThenFinish", m,
                         R"({"values": {"keenGasDetectWindow": 4}, "answers": [)" + PassAnswers(1) +
                             R"(, 1], "sends": {"159": {"response_code": )" + std::to_string(code) + "}}}",
                         Text({AdjustStart, AdjustPass, ReEnterQuestion(code), Finish("4.0"), AdjustEnd})});
    return cases;
}

class ManualAdjust : public MethodCases {};
TEST_P(ManualAdjust, Transcript) { RunCase(); }
INSTANTIATE_TEST_SUITE_P(Methods, ManualAdjust, ::testing::ValuesIn(AdjustCases()), CaseName);

// Finish sets back only the window, to its value from the start, and the
// message shows it with seven decimals.
TEST_F(MethodTest, FinishRestoresOnlyTheWindow) {
    // One pass enters 9 for the window, 159 is refused with code 4, and the final answer 1 chooses
    // Finish.
    const auto run =
        Run("manual_adlust_method_basic",
            R"({"values": {"keenGasDetectWindow": 2.5}, "answers": [{"value": 9}, {"value": 7}, {"value": 10},)"
            R"( {"value": 20}, 1], "sends": {"159": {"response_code": 4}}})");
    ASSERT_EQ(run.result, S_OK) << run.note;
    // The window returns to 2.5 even though 9 was entered.
    EXPECT_EQ(Number("keenGasDetectWindow"), 2.5);
    // The other three values keep what was entered (7, 10, 20), so Finish restores the window
    // alone.
    EXPECT_EQ(Number("keenDiagTriggerLevel"), 7);
    EXPECT_EQ(Number("keenDiagLowPass"), 10);
    EXPECT_EQ(Number("keenDiagLowFlow"), 20);
    std::vector<std::string> acknowledged;
    // `shown` is the displayed text, with the format already filled in.
    for (const auto& call : run.calls)
        if (call.call[0] == "Acknowledge") acknowledged.push_back(call.shown);
    ASSERT_EQ(acknowledged.size(), 3u);
    // The %[.7f] format renders 2.5 as 2.5000000; of the three acknowledgements, this is the
    // second.
    EXPECT_EQ(acknowledged[1], "Gas Detection Window left at 2.5000000 seconds.");
}

}  // namespace
}  // namespace ddk::testing
