// The filter step loops: low flow cutoff, low-pass corner frequency and
// trigger level, with the trigger level's units of the primary variable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "methods_parameter_support.h"
#include "refhost/references.h"

namespace ddk::testing {
namespace {

// Key list handed to Locals for lowFlowCutoffMethod and triggerLevelMethod; it must match, in
// order, the list the parameter opening tests give these two methods.
const std::string StepKeys = R"("status","xmtr_status","varid","choice")";
// Key list for filterAdjustMethod: StepKeys plus number_of_tries, whose handed-over value
// NumberOfTriesStaysZero checks.
const std::string CornerKeys = R"("status","xmtr_status","varid","choice","number_of_tries")";

// Expected id lookup followed by Check; Id("minimumLFC") yields ["GetVariableId","minimumLFC"] and
// then Check.
std::string Id(std::string_view variable) {
    return Text({R"(["GetVariableId",")" + std::string(variable) + R"("])", Check});
}
// Expected command read followed by Check; Read(138) yields ["SendCommand",138] and then Check.
std::string Read(int command) { return Text({R"(["SendCommand",)" + std::to_string(command) + "]", Check}); }

// A step: the code assigned and command 147 sent.
std::string Step(int code) {
    // The code depends on the loop and the direction, as the cases below show: 7 and 6 are the
    // cutoff's decrease and increase, 5 and 4 the corner frequency's decrease and increase, and 8
    // and 9 the trigger level's increase and decrease.
    return Text(
        {R"(["AssignInteger","digitalFilterControlCode",)" + std::to_string(code) + R"(],["Send",147])", Check});
}
// Two-second "Updating values..." delay. The cutoff and trigger loops show it only after a step
// that drew no response code. The corner loop shows it after every step, before the reply is
// judged.
std::string Pause(const std::string& keys) {
    return Text({Locals(keys), R"(["Delay",2,"|en|Updating values...",0])", Check});
}
// Acknowledgement shown when command 147 replies 14; the text names the quantity that is at its
// limit.
std::string Limit(const std::string& keys, std::string_view text) {
    return Text({Locals(keys), R"(["Acknowledge",")" + std::string(text) + R"(",0])", Check});
}
// Display of any other nonzero reply of command 147, as in Refusal(16) or Refusal(7).
std::string Refusal(int code) { return Text({R"(["DisplayResponseCode",147,)" + std::to_string(code) + "]", Check}); }

// ------------------------------------------------------------ low flow cutoff

const std::string CutoffStart = Text({Usual, Opening(StepKeys), R"(["SetRetryCount",3])"});
// One pass of the cutoff loop: command 138 is read, three ids are fetched, then the choice list is
// shown, whose placeholders {0}, {1} and {2} index its variable list. Index 0 decreases, 1
// increases and 2 exits; any other index, such as 5, only repeats the pass.
const std::string CutoffPass =
    Text({Read(138), Id("lowFlowCutoff"), Id("flowUnits"), Id("minimumLFC"), Locals(StepKeys),
          R"(["SelectFromList","Low Flow Cutoff\r\n\r\nThe current 'Low Flow Cutoff' is %[.3f]{0} %{1}.\r\nThe )"
          R"(minimum recommended 'Low Flow Cutoff' is %[.7f]{2} %{1}.\r\n\r\nSelect the 'Low Flow Cutoff' )"
          R"(adjustment:",["lowFlowCutoff","flowUnits","minimumLFC"],)"
          R"("|en|Decrease Low Flow Cutoff;Increase Low Flow Cutoff;Exit"])",
          Check});
// Shown in place of the pause when an increase meets reply 14.
const std::string CutoffLimit = Limit(StepKeys, "Low Flow Cutoff at its Limit");

// Each case holds a name, the method, a script of list answers, send replies and an abort point,
// and the expected calls. For TwoDecreasesThenExit, answers 0, 0, 2 give: pass, Step(7), pause,
// pass, Step(7), pause, a last pass, then the closing. With abort_at 9 the run ends at the first
// pause with EmptyExit and Return and no closing.
std::vector<MethodCase> CutoffCases() {
    const std::string m = "lowFlowCutoffMethod";
    return {
        {"ExitAtOnce", m, R"({"answers": [2]})", Text({CutoffStart, CutoffPass, Closing(StepKeys)})},
        {"TwoDecreasesThenExit", m, R"({"answers": [0, 0, 2]})",
         Text({CutoffStart, CutoffPass, Step(7), Pause(StepKeys), CutoffPass, Step(7), Pause(StepKeys), CutoffPass,
               Closing(StepKeys)})},
        {"IncreaseAtTheLimit", m, R"({"answers": [1, 2], "sends": {"147": {"response_code": 14}}})",
         Text({CutoffStart, CutoffPass, Step(6), CutoffLimit, CutoffPass, Closing(StepKeys)})},
        {"IncreaseRefused", m, R"({"answers": [1, 2], "sends": {"147": {"response_code": 16}}})",
         Text({CutoffStart, CutoffPass, Step(6), Refusal(16), CutoffPass, Closing(StepKeys)})},
        {"AnyOtherIndexReadsAgain", m, R"({"answers": [5, 2]})",
         Text({CutoffStart, CutoffPass, CutoffPass, Closing(StepKeys)})},
        {"AbortAtThePause", m, R"({"answers": [0], "abort_at": 9})",
         Text({CutoffStart, CutoffPass, Step(7), Pause(StepKeys), EmptyExit, Return})},
    };
}

class LowFlowCutoff : public MethodCases {};
TEST_P(LowFlowCutoff, Transcript) { RunCase(); }
// The loops share the Methods prefix; CaseName supplies each instance's name.
INSTANTIATE_TEST_SUITE_P(Methods, LowFlowCutoff, ::testing::ValuesIn(CutoffCases()), CaseName);

// ------------------------------------------------------------ low-pass corner frequency

const std::string CornerStart = Text({Usual, Opening(CornerKeys)});
// A corner pass reads commands 146 and 152 and fetches four ids. Index 0 decreases, 1 increases
// and 2 exits.
const std::string CornerPass =
    Text({Read(146), Id("lpCornerFrequency"), Id("frequencyUnits"), Read(152), Id("requiredDensity"),
          Id("fixedProcDensityUnits"), Locals(CornerKeys),
          R"(["SelectFromList","|en|Low-pass Corner Frequency\r\n\r\nThe current 'Low-pass Corner Frequency' is: )"
          R"(%[.6f]{0} %{1}.\r\nThe 'Process Density' should be at least: %[.3f]{2} %{3} according to this )"
          R"(filter setting.\r\n\r\nSelect the low-pass frequency adjustment:",)"
          R"(["lpCornerFrequency","frequencyUnits","requiredDensity","fixedProcDensityUnits"],)"
          R"("|en|Decrease Low-pass Corner Frequency;Increase Low-pass Corner Frequency;Exit"])",
          Check});
// Only this loop reads commands 138, 145 and 207 back before its closing, even when it is exited
// at once.
const std::string CornerEnd = Text({FilterSettingsReads, Closing(CornerKeys)});
// Follows the pause when a decrease meets reply 14.
const std::string CornerLimit = Limit(CornerKeys, "Low Pass Filter at its Limit");

// AnyOtherIndexShowsNoReply, with every 147 reply at 14: answers 7, 0, 7, 2 give pass, pass,
// Step(5), pause, limit, pass, pass, end. The second 7 shows no limit, although 14 was the last
// reply. AbortAtTheLimitSkipsTheReads ends at the limit, so neither FilterSettingsReads nor the
// closing appears.
std::vector<MethodCase> CornerCases() {
    const std::string m = "filterAdjustMethod";
    return {
        {"ExitAtOnce", m, R"({"answers": [2]})", Text({CornerStart, CornerPass, CornerEnd})},
        {"DecreaseThenIncrease", m, R"({"answers": [0, 1, 2]})",
         Text({CornerStart, CornerPass, Step(5), Pause(CornerKeys), CornerPass, Step(4), Pause(CornerKeys), CornerPass,
               CornerEnd})},
        // The pause comes before the reply.
        {"DecreaseAtTheLimit", m, R"({"answers": [0, 2], "sends": {"147": {"response_code": 14}}})",
         Text({CornerStart, CornerPass, Step(5), Pause(CornerKeys), CornerLimit, CornerPass, CornerEnd})},
        {"DecreaseRefused", m, R"({"answers": [0, 2], "sends": {"147": {"response_code": 16}}})",
         Text({CornerStart, CornerPass, Step(5), Pause(CornerKeys), Refusal(16), CornerPass, CornerEnd})},
        // A pass that sends nothing shows no reply: neither none at all
        // nor the limit of an earlier pass.
        {"AnyOtherIndexShowsNoReply", m, R"({"answers": [7, 0, 7, 2], "sends": {"147": {"response_code": 14}}})",
         Text({CornerStart, CornerPass, CornerPass, Step(5), Pause(CornerKeys), CornerLimit, CornerPass, CornerPass,
               CornerEnd})},
        {"AbortAtTheLimitSkipsTheReads", m,
         R"({"answers": [0], "abort_at": 12, "sends": {"147": {"response_code": 14}}})",
         Text({CornerStart, CornerPass, Step(5), Pause(CornerKeys), CornerLimit, EmptyExit, Return})},
    };
}

class CornerFrequency : public MethodCases {};
TEST_P(CornerFrequency, Transcript) { RunCase(); }
INSTANTIATE_TEST_SUITE_P(Methods, CornerFrequency, ::testing::ValuesIn(CornerCases()), CaseName);

// number_of_tries is handed over as 0 in every table.
TEST_F(MethodTest, NumberOfTriesStaysZero) {
    // Clearing before turning the trace on keeps lines from earlier runs out of the count.
    refhost::Trace::Clear();
    refhost::Trace::On();
    const auto run = Run("filterAdjustMethod", R"({"answers": [0, 2]})");
    refhost::Trace::Off();
    ASSERT_EQ(run.result, S_OK);
    // Each Add of number_of_tries to a collection counts as one table.
    std::size_t tables = 0;
    for (const std::string& line : refhost::Trace::Lines())
        if (line.starts_with("_Collection.Add") && line.ends_with(R"(BSTR "number_of_tries"))")) {
            ++tables;
            // Each such line must carry the value as BYREF I4 0; the streamed line shows which one
            // did not.
            EXPECT_NE(line.find("BYREF I4 0"), std::string::npos) << line;
        }
    // Five tables for this run of one decrease followed by exit.
    EXPECT_EQ(tables, 5u);
}

// The response code of command 147 is read afresh for each test made on it:
// once where it is 0, twice for the limit, and once more to show any other.
TEST_F(MethodTest, EachTestOfTheStepReplyReadsTheCodeAfresh) {
    // The method, the reply code command 147 returns, and how many times that code is read.
    struct ReplyReads {
        const char* method;
        int code;
        std::size_t reads;
    };
    // Codes 16, 32 and 7 stand for "any other" in their loops. Each run makes one step and then
    // exits.
    const ReplyReads cases[] = {
        {"lowFlowCutoffMethod", 0, 1}, {"lowFlowCutoffMethod", 14, 2}, {"lowFlowCutoffMethod", 16, 3},
        {"filterAdjustMethod", 0, 1},  {"filterAdjustMethod", 14, 2},  {"filterAdjustMethod", 32, 3},
        {"triggerLevelMethod", 0, 1},  {"triggerLevelMethod", 14, 2},  {"triggerLevelMethod", 7, 3},
    };
    for (const ReplyReads& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + std::to_string(c.code));
        refhost::Trace::Clear();
        refhost::Trace::On();
        const auto run =
            Run(c.method, R"({"answers": [0, 2], "sends": {"147": {"response_code": )" + std::to_string(c.code) + "}}}");
        refhost::Trace::Off();
        ASSERT_EQ(run.result, S_OK);
        std::size_t reads = 0;
        // Each trace line starting with IDDCharArray.Element counts as one read; the bool adds 1
        // or 0.
        for (const std::string& line : refhost::Trace::Lines()) reads += line.starts_with("IDDCharArray.Element");
        EXPECT_EQ(reads, c.reads);
    }
}

// ------------------------------------------------------------ trigger level

const std::string TriggerStart = Text({Usual, Opening(StepKeys), R"(["SetRetryCount",3])"});

// One pass, with the units variable that the primary variable's code gives.
std::string TriggerPass(std::string_view units) {
    // Copied into a string so that it can be joined with + below.
    const std::string u(units);
    // Reads commands 145 and 152 and four ids, then primary_variable_code and the id of the units
    // variable it selects. {3} and {4} in the text take minimumLFC and that units variable. Unlike
    // the other two loops, index 0 increases, 1 decreases and 2 exits.
    return Text({Read(145), Id("filterTriggerLevel"), Read(152), Id("requiredDensity"), Id("fixedProcDensityUnits"),
                 Id("minimumLFC"), R"(["GetIntegerValue","primary_variable_code"])", Id(u), Locals(StepKeys),
                 R"(["SelectFromList","|en|Trigger Level\r\n\r\nThe current 'Trigger Level' is %[1d]{0}.\r\nBased )"
                 R"(on this filter setting the minimum recommended 'Low Flow Cutoff' is %[.3f]{3} %{4} and the )"
                 R"('Process Density' should be at least %[.3f]{1} %{2}.\r\n\r\nSelect the 'Trigger Level' )"
                 R"(adjustment:",["filterTriggerLevel","requiredDensity","fixedProcDensityUnits","minimumLFC",")" +
                     u + R"("],"|en|Increase Trigger Level;Decrease Trigger Level;Exit"])",
                 Check});
}

std::vector<MethodCase> TriggerCases() {
    const std::string m = "triggerLevelMethod";
    // Passes that run without a primary variable code in the script expect volumeFlowUnits, the
    // units the table below gives code 0.
    const std::string flow = TriggerPass("volumeFlowUnits");
    // In TheUnitsFollowTheMapping the reply to command 147 sets the code to 5, so the second pass
    // expects massFlowUnits.
    std::vector<MethodCase> cases = {
        {"TwoIncreasesThenExit", m, R"({"answers": [0, 0, 2]})",
         Text({TriggerStart, flow, Step(8), Pause(StepKeys), flow, Step(8), Pause(StepKeys), flow, Closing(StepKeys)})},
        {"DecreaseAtTheLimit", m, R"({"answers": [1, 2], "sends": {"147": {"response_code": 14}}})",
         Text({TriggerStart, flow, Step(9), Limit(StepKeys, "Trigger Level at its Limit"), flow, Closing(StepKeys)})},
        {"DecreaseRefused", m, R"({"answers": [1, 2], "sends": {"147": {"response_code": 7}}})",
         Text({TriggerStart, flow, Step(9), Refusal(7), flow, Closing(StepKeys)})},
        {"AnyOtherIndexReadsAgain", m, R"({"answers": [3, 2]})",
         Text({TriggerStart, flow, flow, Closing(StepKeys)})},
        // The code is read anew in every pass.
        {"TheUnitsFollowTheMapping", m,
         R"({"answers": [0, 2], "sends": {"147": {"values": {"primary_variable_code": 5}}}})",
         Text({TriggerStart, flow, Step(8), Pause(StepKeys), TriggerPass("massFlowUnits"), Closing(StepKeys)})},
    };
    // Each primary variable code, and one with no element.
    const std::pair<const char*, const char*> units[] = {{"0", "volumeFlowUnits"},  {"4", "velocityFlowUnits"},
                                                         {"5", "massFlowUnits"},    {"6", "processTempUnits"},
                                                         {"12", "correctedVolumeUnit"}, {"7", "!Nothing!"}};
    // One case per code, each exiting at once: PrimaryVariableCode5 expects massFlowUnits, and
    // PrimaryVariableCode7 looks up "!Nothing!".
    for (const auto& [code, name] : units)
        cases.push_back({std::string("PrimaryVariableCode") + code, m,
                         R"({"values": {"primary_variable_code": )" + std::string(code) + R"(}, "answers": [2]})",
                         Text({TriggerStart, TriggerPass(name), Closing(StepKeys)})});
    return cases;
}

class TriggerLevel : public MethodCases {};
TEST_P(TriggerLevel, Transcript) {
    RunCase();
    // Besides matching the transcript, each case must leave the host's log empty.
    EXPECT_TRUE(host().Log().Texts().empty()) << "no element and every resolved units variable go unreported";
}
INSTANTIATE_TEST_SUITE_P(Methods, TriggerLevel, ::testing::ValuesIn(TriggerCases()), CaseName);

// The units of the primary variable where the items give no variable: the
// site's own text in every pass, and "!Nothing!" looked up in its place.
class TriggerLevelUnits : public UnitReferenceTest {
protected:
    // Two passes, each reporting the text.
    void ExpectReportedInEachPass(const std::u16string& text) {
        // Answer 5 repeats the pass and 2 exits, so two passes run and each resolves the units.
        const auto run = Run("triggerLevelMethod", R"({"values": {"primary_variable_code": 0}, "answers": [5, 2]})");
        ASSERT_EQ(run.result, S_OK) << run.note;
        const Json calls = run.Calls();
        const std::string nothing = TriggerPass("!Nothing!");
        // Both passes look up "!Nothing!" in place of a units variable.
        EXPECT_EQ(calls, Calls({TriggerStart, nothing, nothing, Closing(StepKeys)}));
        // The message is logged once per pass, so twice in all.
        EXPECT_EQ(host().Log().Texts(), (std::vector<std::u16string>{text, text}));
    }
};

TEST_F(TriggerLevelUnits, AnElementThatIsNoCollection) {
    // The reference resolves to a variable where a collection is expected.
    PointElementZeroAt(refhost::MakeReference(u"volumeFlowUnits", hosttypes::ItemKind_Variable));
    ExpectReportedInEachPass(u"5F2B0301methods_basic.dd:1309, 42: reference must evaluate to collections");
}

TEST_F(TriggerLevelUnits, AMemberThatNamesNothing) {
    // An empty reference leaves the member naming nothing.
    PointUnitsAt(ComPtr<hosttypes::IDDReference>());
    ExpectReportedInEachPass(u"5F2B0301methods_basic.dd:1309, 78: reference evaluates to Nothing");
}

TEST_F(TriggerLevelUnits, AMemberThatIsNoVariable) {
    // A collection reference stands where a variable is expected.
    PointUnitsAt(refhost::MakeReference(u"volFlowRate", hosttypes::ItemKind_Collection));
    ExpectReportedInEachPass(u"5F2B0301methods_basic.dd:1309, 78: reference must evaluate to Variable");
}

// A step loop, with the reference evaluation in every pass.
TEST(ParameterSweep, AStepLoopUnwindsEveryFailureWithoutAbortMethods) {
    // Increase, decrease, exit. The first 147 reply is the default and the second is 14, so the
    // limit path runs as well.
    const SweepTarget target = BodySweepTarget(
        "triggerLevelMethod", R"({"answers": [0, 1, 2], "sends": {"147": [{}, {"response_code": 14}]}})");
    // Passes when Sweep returns more than 50.
    EXPECT_GT(Sweep(target, {.all_up_to = 400, .head = 80, .tail = 60, .stride = 3}), 50u);
}

}  // namespace
}  // namespace ddk::testing
