// The method frame: locals tables, ids, the abort check and the abort exit,
// the write-protect opening and the arithmetic of method bodies, driven
// through the reference host's scripted method context.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "methods/runtime.h"
#include "methods_support.h"

namespace ddk::testing {
namespace {

using comrt::BStr;

// Keeps the trace lines that start with `prefix`, in trace order.
std::vector<std::string> TraceLines(std::string_view prefix) {
    std::vector<std::string> lines;
    for (const std::string& line : refhost::Trace::Lines())
        if (line.starts_with(prefix)) lines.push_back(line);
    return lines;
}

// A MethodRun of the test's own on loop_test's item, as a body would open it.
class Frame : public MethodTest {
protected:
    // Builds a MethodRun on loop_test's method item, named loop_test with inAbort false, and hands
    // it to `body`. Tracing is on only around the run. Guarded turns a failure that ends the body
    // into the returned HRESULT, and calls_ is filled from the transcript even then.
    HRESULT RunFrame(std::string_view script, const std::function<void(MethodRun&)>& body,
                     std::initializer_list<Local> locals = {}) {
        refhost::MethodRuns& runs = host().Model().Methods();
        // The previous run is dropped before the script is loaded, so the transcript read
        // afterwards covers this body alone.
        runs.ForgetLast();
        runs.SetScript(Script(script));
        // Every abort method started from this run receives this item, as the first test's
        // GetMethodContext lines show.
        ComPtr<IDDItem> obj = host().FindItem("loop_test", hosttypes::ItemKind_Method)->ItemFace();
        IDDItem* item = obj.get();
        BStr name(u"loop_test");
        // nameVariable borrows name's buffer; name outlives the MethodRun, which lives only inside
        // the guarded lambda.
        BSTR nameVariable = name.get();
        VARIANT_BOOL inAbort = VARIANT_FALSE;
        // Clearing the trace here keeps earlier runs out of TraceLines.
        refhost::Trace::Clear();
        refhost::Trace::On();
        const HRESULT hr = comrt::Guarded([&] {
            MethodRun m(host().Kernel(), host().ComponentModel(), nameVariable, item, inAbort, locals);
            body(m);
        });
        refhost::Trace::Off();
        calls_ = Json::array();
        for (const auto& call : runs.Transcript()) calls_.push_back(call.call);
        // The script is cleared so that a later RunFrame in the same test does not inherit answers
        // or aborts.
        runs.SetScript({});
        return hr;
    }

    Json calls_;
};

TEST_F(Frame, AnAbortAtAPromptRunsTheRegisteredAbortMethodsInOrderWithInAbortTrue) {
    // Set to true when Acknowledge reports that the run left through the abort exit.
    bool exited = false;
    // abort_at 1 aborts at the first check, which here follows the Acknowledge.
    ASSERT_EQ(RunFrame(R"({"abort_at": 1})",
                       [&](MethodRun& m) {
                           // Registration order is the order in which the abort methods run.
                           m.AddAbortMethod(u"method_canceled");
                           m.AddAbortMethod(u"return_to_auto");
                           m.AddAbortMethod(u"return_to_normal1");
                           exited = m.Acknowledge(u"First prompt");
                       }),
              S_OK);
    EXPECT_TRUE(exited);
    // Each abort method's own check finds the abort pending and goes on.
    EXPECT_EQ(calls_,
              Calls({R"(["AddAbortMethod","method_canceled"],["AddAbortMethod","return_to_auto"])",
                     R"(["AddAbortMethod","return_to_normal1"],["SetLocals",[]],["Acknowledge","First prompt",0])",
                     Check, R"(["AbortMethods"])",
                     AbortMethod("method_canceled", {R"(["SetLocals",[]],["Delay",1,"Method Cancelled",0])", Check}),
                     AbortMethod("return_to_auto", {R"(["SetLocals",[]])",
                                                    R"(["Acknowledge","Note - Loop may be returned to automatic )"
                                                    R"(control.",0])",
                                                    Check}),
                     AbortMethod("return_to_normal1",
                                 {R"(["SetLocals",[]],["Delay",3,"Return loop to automatic control.",0])", Check}),
                     R"(["AbortMethods"])"}));
    // Every abort method gets the aborted method's item and its own name.
    EXPECT_EQ(TraceLines("IDDComponentModel.GetMethodContext"),
              (std::vector<std::string>{
                  R"(IDDComponentModel.GetMethodContext(<DDMethod loop_test>, "loop_test"))",
                  R"(IDDComponentModel.GetMethodContext(<DDMethod loop_test>, "method_canceled"))",
                  R"(IDDComponentModel.GetMethodContext(<DDMethod loop_test>, "return_to_auto"))",
                  R"(IDDComponentModel.GetMethodContext(<DDMethod loop_test>, "return_to_normal1"))",
              }));
    // One GetItem, AsMethod and ResolveMethod per abort method: three each.
    EXPECT_EQ(TraceLines("IDDItemTable.GetItem").size(), 3u);
    EXPECT_EQ(TraceLines("IDDItem.AsMethod").size(), 3u);
    EXPECT_EQ(TraceLines("IDDKernel.ResolveMethod").size(), 3u);
}

TEST_F(Frame, AnAbortMethodThatEmptiesTheListLeavesTheSecondPassNothing) {
    ASSERT_EQ(RunFrame(R"({"abort_at": 1})",
                       [&](MethodRun& m) {
                           // Per the comment below, this abort method empties the list, so the
                           // second pass finds nothing.
                           m.AddAbortMethod(u"leavePulseOutTestMethod");
                           m.AddAbortMethod(u"method_canceled");
                           // Delay is the first operation that is checked, so the scripted abort
                           // happens here and Delay returns true.
                           EXPECT_TRUE(m.Delay(2, u"Waiting"));
                       }),
              S_OK);
    // The first pass runs the list it fetched; the second sees the emptied one.
    const auto runs =
        std::count(calls_.begin(), calls_.end(), Json::parse(R"(["RUN_ABORT_METHOD","method_canceled"])"));
    // method_canceled runs only once, in the first pass over the list as fetched.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(TraceLines("IDDKernel.ResolveMethod").size(), 0u);
}

// A failure inside an abort method ends the whole run: the abort methods
// after it and the second pass do not run.
TEST_F(Frame, AFailureInAnAbortMethodEndsTheRun) {
    constexpr HRESULT failure = MakeHResult(0x8004DD5Bu);
    // The first Delay on a method context fails; that is method_canceled's Delay, so its own Delay
    // entry never reaches the transcript.
    refhost::Faults::FailFirst("IDDMethodContext.Delay", failure);
    EXPECT_EQ(RunFrame(R"({"abort_at": 1})",
                       [&](MethodRun& m) {
                           m.AddAbortMethod(u"method_canceled");
                           m.AddAbortMethod(u"return_to_auto");
                           // The run never returns normally from here, so the result is discarded.
                           static_cast<void>(m.ProcessAbort());
                       }),
              failure);
    // The transcript stops at END_ABORT_METHOD: return_to_auto never starts and no second
    // ["AbortMethods"] appears.
    EXPECT_EQ(calls_, Calls({R"(["AddAbortMethod","method_canceled"],["AddAbortMethod","return_to_auto"])",
                             R"(["ProcessAbort"])", Check, R"(["AbortMethods"],["RUN_ABORT_METHOD","method_canceled"])",
                             R"(["SetLocals",[]],["END_ABORT_METHOD","method_canceled"])"}));
    EXPECT_TRUE(TraceLines("IDDKernel.ResolveMethod").empty());
}

TEST_F(Frame, AnEmptyAbortListMakesNoLookUp) {
    // With nothing registered, the aborted SendCommand goes straight to the EmptyExit piece and
    // returns true.
    ASSERT_EQ(RunFrame(R"({"abort_at": 1})", [&](MethodRun& m) { EXPECT_TRUE(m.SendCommand(3)); }), S_OK);
    EXPECT_EQ(calls_, Calls({R"(["SendCommand",3])", Check, EmptyExit}));
    // No item enumeration or method lookup happens when the list is empty.
    EXPECT_TRUE(TraceLines("IDDComponentModel.Items").empty());
    EXPECT_TRUE(TraceLines("IDDKernel.ResolveMethod").empty());
}

TEST_F(Frame, NothingRunsAfterTheAbortExit) {
    // SaveValues after the exit fails the run with E_UNEXPECTED and never reaches the transcript.
    EXPECT_EQ(RunFrame(R"({"abort_at": 1})",
                       [&](MethodRun& m) {
                           EXPECT_TRUE(m.ProcessAbort());
                           m.SaveValues();
                       }),
              E_UNEXPECTED);
    EXPECT_EQ(calls_, Calls({R"(["ProcessAbort"])", Check, EmptyExit}));
}

TEST_F(Frame, AnAbortListEntryWithoutAnItemFailsTheRun) {
    // A name with no item fails the run with E_POINTER right after the first ["AbortMethods"],
    // before any abort method starts.
    EXPECT_EQ(RunFrame(R"({"abort_at": 1})",
                       [&](MethodRun& m) {
                           m.AddAbortMethod(u"no_such_method");
                           static_cast<void>(m.Abort());
                       }),
              E_POINTER);
    EXPECT_EQ(calls_, Calls({R"(["AddAbortMethod","no_such_method"],["Abort"])", Check, R"(["AbortMethods"])"}));
}

// The checks follow exactly the operations that interact with the user or
// the device; settings, values, texts and the abort list have none.
TEST_F(Frame, TheAbortCheckFollowsOnlyTheInteractingOperations) {
    Int choice(u"choice");
    Float level(u"level");
    CharArray status(u"status", 3);
    CharArray extra(u"extra", 25);
    Ids ids(u"ids", 1);
    // Answer 0 goes to SelectFromList, {"value": 1} to the device edit, and {"value": 2.5} to the
    // local edit.
    ASSERT_EQ(RunFrame(R"({"answers": [0, {"value": 1}, {"value": 2.5}]})",
                       [&](MethodRun& m) {
                           m.UsualSettings();
                           m.SetNoDeviceAction(0);
                           m.SetXmtrNoDeviceAction(0);
                           m.SetResponseCodeAction(6, 2);
                           m.SetRetryCount(3);
                           m.AddAbortMethod(u"method_canceled");
                           m.RemoveAbortMethod(u"method_canceled");
                           m.RemoveAllAbortMethods();
                           m.GetIntegerValue(u"pulseOutputMode");
                           m.GetFloatValue(u"loopCurrent");
                           m.SetIntegerValue(u"pulseOutputMode", 1);
                           m.AssignInteger(u"pulseOutputMode", 2);
                           m.SetFloatValue(u"loopCurrent", 1.5f);
                           m.AssignFloat(u"loopCurrent", 2.5f);
                           m.CopyVariable(u"pulseOutputMode", u"loopCurrent");
                           m.AssignVariable(u"loopCurrent", u"pulseOutputMode");
                           m.SaveValues();
                           m.GetLocalizedText(u"Text|de|Text");
                           // No abort is scripted, so each interacting operation returns false and
                           // the run goes on.
                           EXPECT_FALSE(m.Acknowledge(u"A"));
                           EXPECT_FALSE(m.Delay(1, u"D"));
                           EXPECT_FALSE(m.ShowMessage(u"M"));
                           EXPECT_FALSE(m.SelectFromList(u"S", u"x;y", choice));
                           EXPECT_FALSE(m.EditDeviceVariable(u"E", u"pulseOutputMode"));
                           EXPECT_FALSE(m.EditLocalVariable(u"L", level));
                           EXPECT_FALSE(m.DisplayResponseCode(40, 16));
                           EXPECT_FALSE(m.DisplayStatusBit(u"device_status", 8));
                           EXPECT_FALSE(m.GetVariableId(u"pulseOutputMode", ids, 0));
                           EXPECT_FALSE(m.Send(40, status));
                           EXPECT_FALSE(m.SendTransaction(168, 2, status));
                           EXPECT_FALSE(m.SendCommand(3));
                           EXPECT_FALSE(m.ReadAdditionalStatus(status, extra));
                           // ProcessAbort exits even without abort_at, so it returns true.
                           EXPECT_TRUE(m.ProcessAbort());
                       },
                       {&choice, &level, &status, &extra, &ids}),
              S_OK);
    // Only the six prompting operations, Acknowledge through EditLocalVariable, get a locals table
    // before their call. The response-code, status, id and send operations get a check but no
    // table.
    const std::string locals = Locals(R"("choice","level","status","extra","ids")");
    // clang-format off
    EXPECT_EQ(calls_,
              Calls({Usual, R"(["SetNoDeviceAction",0],["SetXmtrNoDeviceAction",0],["SetResponseCodeAction",6,2])",
                     R"(["SetRetryCount",3],["AddAbortMethod","method_canceled"])",
                     R"(["RemoveAbortMethod","method_canceled"],["RemoveAllAbortMethods"])",
                     R"(["GetIntegerValue","pulseOutputMode"],["GetFloatValue","loopCurrent"])",
                     R"(["SetIntegerValue","pulseOutputMode",1],["AssignInteger","pulseOutputMode",2])",
                     R"(["SetFloatValue","loopCurrent",1.5],["AssignFloat","loopCurrent",2.5])",
                     R"(["CopyVariable","pulseOutputMode","loopCurrent"])",
                     R"(["AssignVariable","loopCurrent","pulseOutputMode"],["SaveValues"])",
                     R"(["GetLocalizedText","Text|de|Text"])",
                     locals, R"(["Acknowledge","A",0])", Check,
                     locals, R"(["Delay",1,"D",0])", Check,
                     locals, R"(["ShowMessage","M",0])", Check,
                     locals, R"(["SelectFromList","S",0,"x;y"])", Check,
                     locals, R"(["EditDeviceVariable","E",0,"pulseOutputMode"])", Check,
                     locals, R"(["EditLocalVariable","L",0,"level"])", Check,
                     R"(["DisplayResponseCode",40,16])", Check, R"(["DisplayStatusBit","device_status",8])", Check,
                     R"(["GetVariableId","pulseOutputMode"])", Check, R"(["Send",40])", Check,
                     R"(["SendTransaction",168,2])", Check,
                     R"(["SendCommand",3])", Check, R"(["ReadAdditionalStatus"])", Check,
                     R"(["ProcessAbort"])", Check, EmptyExit}));
    // clang-format on
    EXPECT_EQ(level.value, 2.5f) << "EditLocalVariable writes the local through its reference";
}

// Command 48's reply: the response code into the status buffer, the
// device-specific status bytes as the reply leaves them into the second one.
TEST_F(Frame, AdditionalStatusIsTheReplyToCommand48) {
    CharArray status(u"status", 3);
    CharArray extra(u"extra", 25);
    std::vector<std::vector<int>> reads;
    // The first reply to 48 is refused with code 32. The second is accepted and sets bytes 0 and
    // 2. Byte 5 is preset to 5 among the device values and appears in both reads.
    ASSERT_EQ(RunFrame(R"({"values": {"device_specific_status_5": 5}, "sends": {"48": [{"response_code": 32},)"
                       R"( {"response_code": 0, "values": {"device_specific_status_0": 129,)"
                       R"( "device_specific_status_2": 1}}]}})",
                       [&](MethodRun& m) {
                           for (int i = 0; i < 2; ++i) {
                               EXPECT_FALSE(m.ReadAdditionalStatus(status, extra));
                               // Each read keeps the response code from status and the first seven
                               // bytes of extra.
                               std::vector<int> bytes{status.Element(0)};
                               for (std::int32_t k = 0; k < 7; ++k) bytes.push_back(extra.Element(k));
                               reads.push_back(bytes);
                           }
                       },
                       {&status, &extra}),
              S_OK);
    ASSERT_EQ(reads.size(), 2u);
    // A refused reply leaves extra with the preset byte 5 only. The accepted one adds 129 (0x81)
    // at byte 0 and 1 at byte 2, while byte 5 stays 5.
    EXPECT_EQ(reads[0], (std::vector<int>{32, 0, 0, 0, 0, 0, 5, 0}));
    EXPECT_EQ(reads[1], (std::vector<int>{0, 0x81, 0, 1, 0, 0, 5, 0}));
}

// Every locals table lists each local under its name, by reference to the
// local itself, in the order of declaration; each prompt gets a new table.
TEST_F(Frame, EveryPromptGetsANewTableOfTheLocalsAsTheyAre) {
    Int count(u"count");
    Float level(u"level");
    CharArray text(u"text", 60);
    Ids ids(u"ids", 2);
    // Acknowledge and Delay need no answers, so the empty script is enough.
    ASSERT_EQ(RunFrame("{}",
                       [&](MethodRun& m) {
                           count = 7;
                           level = 1.5f;
                           ids.Set(1, 9);
                           EXPECT_FALSE(m.Acknowledge(u"first"));
                           // Changed between the prompts, so the second table shows 8. The table
                           // is rebuilt at each prompt from the current values.
                           count = 8;
                           EXPECT_FALSE(m.Delay(1, u"second"));
                       },
                       {&count, &level, &text, &ids}),
              S_OK);
    EXPECT_EQ(TraceLines("new DDLocalsTable").size(), 2u);
    // Each table adds four entries: numbers by reference, the char array as a dispatch object, and
    // ids as an array. ids.Set(1, 9) leaves index 0 at 0, giving [0, 9].
    EXPECT_EQ(TraceLines("_Collection.Add"), (std::vector<std::string>{
                                                 R"(_Collection.Add(BYREF I4 7, BSTR "count"))",
                                                 R"(_Collection.Add(BYREF R4 1.5, BSTR "level"))",
                                                 R"(_Collection.Add(BYREF DISPATCH <DDCharArray 60>, BSTR "text"))",
                                                 R"(_Collection.Add(BYREF ARRAY [I4 0, I4 9], BSTR "ids"))",
                                                 R"(_Collection.Add(BYREF I4 8, BSTR "count"))",
                                                 R"(_Collection.Add(BYREF R4 1.5, BSTR "level"))",
                                                 R"(_Collection.Add(BYREF DISPATCH <DDCharArray 60>, BSTR "text"))",
                                                 R"(_Collection.Add(BYREF ARRAY [I4 0, I4 9], BSTR "ids"))",
                                             }));
}

// A result that the description keeps in a local reaches it only when the
// run goes on after the operation's check.
struct ResultCase {
    // Names the instance, both when printed and in the test name.
    std::string title;
    // The JSON answers array for the case's script.
    std::string answers;
    // Runs one operation on the given locals and returns whether the run left through the abort
    // exit.
    std::function<bool(MethodRun&, Int&, Ids&, CharArray&)> operation;
    std::int32_t assigned;  // the local's value when the run goes on
};

// Found by argument-dependent lookup, so gtest prints a case as its title rather than its bytes.
void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.title; }

class Results : public Frame, public ::testing::WithParamInterface<ResultCase> {};

// Each case runs twice: once going on, and once aborted at the first check.
TEST_P(Results, ReachTheirLocalOnlyAfterTheCheck) {
    for (const bool abort : {false, true}) {
        SCOPED_TRACE(abort ? "aborted" : "going on");
        Int local(u"local");
        Ids ids(u"ids", 1);
        CharArray status(u"status", 3);
        // -7 is a marker: if the local still holds it, the operation did not write the local.
        local = -7;
        bool exited = false;
        // For example, aborted gives {"answers": [2], "abort_at": 1, "sends": {"40":
        // {"response_code": 5}}}. Command 40's reply serves only the Send case.
        const std::string script = R"({"answers": )" + GetParam().answers + R"(, "abort_at": )" +
                                   (abort ? "1" : "null") + R"(, "sends": {"40": {"response_code": 5}}})";
        ASSERT_EQ(RunFrame(script, [&](MethodRun& m) { exited = GetParam().operation(m, local, ids, status); },
                           {&local, &ids, &status}),
                  S_OK);
        EXPECT_EQ(exited, abort);
        // GetVariableId writes ids rather than local, so when local still holds -7 the written
        // value is read from ids[0].
        const std::int32_t kept = local.value == -7 ? ids.Get(0) : local.value;
        // An aborted run must leave both the local and ids untouched.
        if (abort)
            EXPECT_TRUE(local.value == -7 && ids.Get(0) == 0) << "assigned " << kept;
        else if (GetParam().assigned != 0)
            EXPECT_EQ(kept, GetParam().assigned);
        else
            EXPECT_NE(kept, -7);
    }
}

// SelectFromList with answer 2 must store exactly 2. For the other three cases, assigned is 0, so
// any value other than -7 passes.
INSTANTIATE_TEST_SUITE_P(
    Frame, Results,
    ::testing::Values(
        ResultCase{"SelectFromList", "[2]",
                   [](MethodRun& m, Int& local, Ids&, CharArray&) { return m.SelectFromList(u"S", u"a;b;c", local); },
                   2},
        ResultCase{"EditDeviceVariable", R"([{"value": 3}])",
                   [](MethodRun& m, Int& local, Ids&, CharArray&) {
                       return m.EditDeviceVariable(u"E", u"loopCurrent", local);
                   },
                   0},
        ResultCase{"Send", "[]",
                   [](MethodRun& m, Int& local, Ids&, CharArray& status) { return m.Send(40, status, local); }, 0},
        ResultCase{"GetVariableId", "[]",
                   [](MethodRun& m, Int&, Ids& ids, CharArray&) { return m.GetVariableId(u"loopCurrent", ids, 0); },
                   0}),
    [](const auto& p) { return p.param.title; });

// ------------------------------------------------------------ arithmetic

HRESULT Fault(const std::function<void()>& f) { return comrt::Guarded(f); }

// deviceVariables[primary_variable_code].MEMBER, evaluated afresh with the
// index read from the context; what does not evaluate gives "!Nothing!",
// with the site's own text only where the member is missing.
struct MemberCase {
    std::string title;
    int code;
    std::u16string member;
    std::u16string name;
    std::vector<std::u16string> reports;
};

void PrintTo(const MemberCase& c, std::ostream* os) { *os << c.title; }

class MemberReferences : public Frame, public ::testing::WithParamInterface<MemberCase> {};

TEST_P(MemberReferences, GiveTheVariableNameOrNothing) {
    const MemberCase& c = GetParam();
    // The member, followed by the three texts the site can report. Only the Nothing text is
    // expected, and only for a missing member.
    const MemberSite site{c.member, u"site: reference must evaluate to collections",
                          u"site: reference evaluates to Nothing", u"site: reference must evaluate to Variable"};
    std::u16string name;
    // The script presets primary_variable_code, which the resolution reads as its index.
    ASSERT_EQ(RunFrame(R"({"values": {"primary_variable_code": )" + std::to_string(c.code) + "}}",
                       [&](MethodRun& m) { name = m.ResolveDeviceVariableMember(site); }),
              S_OK);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(host().Log().Texts(), c.reports);
    // A single read of the index; resolving a member is not followed by a check.
    EXPECT_EQ(calls_, Calls({R"(["GetIntegerValue","primary_variable_code"])"})) << "no abort check";
}

// Codes 6, 12 and 0 name existing variables. Code 7 has no element and gives "!Nothing!" without a
// report, while a missing member reports the site's Nothing text.
INSTANTIATE_TEST_SUITE_P(
    Methods, MemberReferences,
    ::testing::Values(MemberCase{"TemperatureDamping", 6, u"DAMPING_VALUE", u"procTempDampingValue", {}},
                      MemberCase{"TemperatureLowerSensorLimit", 6, u"LOWER_SENSOR_LIMIT", u"procTempLowerSensorLimit", {}},
                      MemberCase{"CorrectedVolumeFlowDamping", 12, u"DAMPING_VALUE", u"correctedVolumeFlowDampingValue", {}},
                      MemberCase{"VolumeFlowUnits", 0, u"DIGITAL_UNITS", u"volumeFlowUnits", {}},
                      MemberCase{"NoElementIsNothingUnreported", 7, u"DAMPING_VALUE", u"!Nothing!", {}},
                      MemberCase{"AMissingMemberReportsTheNothingText", 0, u"NO_SUCH_MEMBER", u"!Nothing!",
                                 {u"site: reference evaluates to Nothing"}}),
    [](const ::testing::TestParamInfo<MemberCase>& param) { return param.param.title; });

TEST(MethodArithmetic, FaultsEndTheRunWithAFailingCode) {
    // Divide(16, 0) faults with CTL_E_DIVISIONBYZERO. Divide(1e300, 1e-300) would be 1e600, beyond
    // double range, so it faults with CTL_E_OVERFLOW.
    EXPECT_EQ(Fault([] { Divide(16.0, 0.0); }), CTL_E_DIVISIONBYZERO);
    EXPECT_EQ(Fault([] { Divide(1e300, 1e-300); }), CTL_E_OVERFLOW);
    // Finite treats NaN and either infinity as an overflow.
    EXPECT_EQ(Fault([] { Finite(std::numeric_limits<double>::quiet_NaN()); }), CTL_E_OVERFLOW);
    EXPECT_EQ(Fault([] { Finite(-std::numeric_limits<double>::infinity()); }), CTL_E_OVERFLOW);
    // Float's largest value is about 3.4e38, so plus or minus 1e39 cannot become single and
    // faults.
    EXPECT_EQ(Fault([] { ToSingle(1e39); }), CTL_E_OVERFLOW);
    EXPECT_EQ(Fault([] { ToSingle(-1e39); }), CTL_E_OVERFLOW);
    EXPECT_EQ(Fault([] { ToSingle(std::numeric_limits<double>::infinity()); }), CTL_E_OVERFLOW);
}

TEST(MethodArithmetic, ValuesInRangePass) {
    EXPECT_EQ(Divide(16.0, 4.0), 4.0);
    EXPECT_EQ(ToSingle(4.02), 4.02f);
    EXPECT_EQ(ToSingle(static_cast<double>(std::numeric_limits<float>::max())), std::numeric_limits<float>::max());
    // Unlike Finite, ToSingle passes NaN through rather than faulting.
    EXPECT_TRUE(std::isnan(ToSingle(std::numeric_limits<double>::quiet_NaN())));
}

// A single-precision value meets a bound that it holds exactly as the host
// would; the next value on either side and not-a-number do not.
TEST(MethodArithmetic, SingleValuesMeetTheirBoundsRoundedToSingle) {
    // 6.349999904632568 is the float nearest 6.35, widened to double. Floats in [4, 8) are 2^-21
    // apart, about 4.77e-7, so 6.34999942779541 is the next float below.
    EXPECT_EQ(CompareWithSingleBound(6.349999904632568, 6.35), std::partial_ordering::equivalent);
    // Floats in [512, 1024) are 2^-14 apart, about 6.1e-5, so 609.6000366210938 is the next float
    // above 609.5999755859375.
    EXPECT_EQ(CompareWithSingleBound(609.5999755859375, 609.6), std::partial_ordering::equivalent);
    EXPECT_EQ(CompareWithSingleBound(0.25, 0.25), std::partial_ordering::equivalent);
    EXPECT_EQ(CompareWithSingleBound(6.34999942779541, 6.35), std::partial_ordering::less);
    EXPECT_EQ(CompareWithSingleBound(609.6000366210938, 609.6), std::partial_ordering::greater);
    // A value handed over in double precision counts as the variable holds it.
    EXPECT_EQ(CompareWithSingleBound(6.35, 6.35), std::partial_ordering::equivalent);
    EXPECT_EQ(CompareWithSingleBound(609.6, 609.6), std::partial_ordering::equivalent);
    // 1e39 lies beyond float range, yet the comparison returns greater instead of faulting.
    EXPECT_EQ(CompareWithSingleBound(1e39, 609.6), std::partial_ordering::greater);
    EXPECT_EQ(CompareWithSingleBound(-std::numeric_limits<double>::infinity(), 6.35), std::partial_ordering::less);
    // NaN compares as unordered against any bound.
    EXPECT_EQ(CompareWithSingleBound(std::numeric_limits<double>::quiet_NaN(), 6.35),
              std::partial_ordering::unordered);
}

}  // namespace
}  // namespace ddk::testing
