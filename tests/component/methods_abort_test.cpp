// The seven abort methods, run directly and as abort methods.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "methods_support.h"

namespace ddk::testing {
namespace {

// An empty key list, for the methods that keep no locals; it still yields an entry where the
// method writes its locals table.
const std::string NoLocals = Locals("");
// Locals of the plain abort methods that show a prompt: the display string and its length.
const std::string NormalLocals = Locals(R"("disp_string1","slen1")");
// Locals of leave_fixed_current_mode. The cases write this table before each prompt it shows, so
// it appears once per pass of its retry loop.
const std::string FixedLocals = Locals(R"("status","var_id","disp_string1","slen1")");
// Locals of leavePulseOutTestMethod, written before its warning delay and again before its closing
// delay.
const std::string PulseLocals = Locals(R"("status","var_id")");

// The closing acknowledgment of leave_fixed_current_mode once command 40 is accepted, followed by
// the abort check that follows each of its interactions.
constexpr std::string_view ReturnLoopAck =
    R"(["Acknowledge","Return loop to automatic control.",0],["AbortRequested"])";
// One attempt to return the output: a three-second delay, the abort check, command 40 and another
// check. A refusal adds a DisplayResponseCode entry after this piece.
constexpr std::string_view Returning =
    R"(["Delay",3,"|en|Returning field device to original output...",0],["AbortRequested"],["Send",40],)"
    R"(["AbortRequested"])";
// The first half of exitTransmitterMode: all status bits are set, the retry count is set to 3 and
// command 16 is sent. Its reply never stops the method, so a refused 16 is only displayed.
constexpr std::string_view ExitModeStart =
    R"(["SetStatusBitsAction",255,0],["SetXmtrStatusBitsAction",255,0],["SetRetryCount",3],["Send",16],)"
    R"(["AbortRequested"])";
// transmitter_mode is copied from transmitter_mode_local1 before command 195 goes out, so the host
// value has already changed when the device refuses 195.
constexpr std::string_view ExitModeWrite =
    R"(["CopyVariable","transmitter_mode","transmitter_mode_local1"],["Send",195],["AbortRequested"])";

// Joins `times` copies of `piece` with commas, with no leading comma. Repeat("a", 3) gives
// "a,a,a", and a count of 0 gives the empty string.
std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += (i ? "," : "") + piece;
    return text;
}

std::vector<MethodCase> AbortMethodCases() {
    // A refused return attempt: the Returning piece, then the device's code 32 for command 40
    // shown, then a check.
    const std::string refused = Text({Returning, R"(["DisplayResponseCode",40,32],["AbortRequested"])"});
    // Each case gives a title, the method, a JSON script and the expected transcript. "values"
    // presets variables and "sends" sets replies by command number: one object answers every send,
    // and an array answers successive sends in order. "abort_at" raises a user abort. A trailing
    // true runs the case as an abort method.
    return {
        {"ReturnToNormal", "return_to_normal", "{}",
         Text({R"(["GetLocalizedText","NOTE-Loop may be returned to automatic control|fr|NOTA- La boucle peut )"
               R"(être remise en mode automatique|de|HINWEIS- Autom. Steuerg ev. wieder einschalten|kt|.b.NOTE - )"
               R"(.e.ru-puwo o-tokonntoro-runi modositekudasai"])",
               NormalLocals, R"(["Acknowledge","NOTE-Loop may be returned to automatic control",0])", Check, Return})},
        {"ReturnToNormal1", "return_to_normal1", "{}",
         Text({NoLocals, R"(["Delay",3,"Return loop to automatic control.",0])", Check, Return})},
        {"MethodCanceled", "method_canceled", "{}",
         Text({NoLocals, R"(["Delay",1,"Method Cancelled",0])", Check, Return})},
        {"ReturnToAuto", "return_to_auto", "{}",
         Text({NoLocals, R"(["Acknowledge","Note - Loop may be returned to automatic control.",0])", Check, Return})},
        // No prompt, so no locals table.
        {"ExitTransmitterMode", "exitTransmitterMode", R"({"values": {"transmitter_mode_local1": 1}})",
         Text({ExitModeStart, ExitModeWrite, Return})},
        {"ExitTransmitterModeCommand16Refused", "exitTransmitterMode",
         R"({"values": {"transmitter_mode_local1": 1}, "sends": {"16": {"response_code": 32}}})",
         Text({ExitModeStart, R"(["DisplayResponseCode",16,32])", Check, ExitModeWrite, Return})},
        {"ExitTransmitterModeCommand195Refused", "exitTransmitterMode",
         R"({"values": {"transmitter_mode_local1": 1}, "sends": {"195": {"response_code": 7}}})",
         Text({ExitModeStart, ExitModeWrite, R"(["DisplayResponseCode",195,7])", Check, Return})},
        {"LeaveFixedCurrentMode", "leave_fixed_current_mode", "{}",
         Text({R"(["AssignFloat","loopCurrent",0.0],["SetAllResponseCodesAction",0])", FixedLocals, Returning,
               FixedLocals, ReturnLoopAck, Return})},
        {"LeaveFixedCurrentModeRefusedTwice", "leave_fixed_current_mode",
         R"({"sends": {"40": [{"response_code": 32}, {"response_code": 16}, {"response_code": 0}]}})",
         Text({R"(["AssignFloat","loopCurrent",0.0],["SetAllResponseCodesAction",0])",  //
               FixedLocals, Returning, R"(["DisplayResponseCode",40,32])", Check,       //
               FixedLocals, Returning, R"(["DisplayResponseCode",40,16])", Check,       //
               FixedLocals, Returning, FixedLocals, ReturnLoopAck, Return})},
        // Run directly, a user abort ends it like any method.
        {"LeaveFixedCurrentModeAbortedByTheUser", "leave_fixed_current_mode",
         R"({"sends": {"40": {"response_code": 32}}, "abort_at": 5})",
         Text({R"(["AssignFloat","loopCurrent",0.0],["SetAllResponseCodesAction",0])", FixedLocals, refused,
               FixedLocals, Returning, EmptyExit, Return})},
        // As an abort method nothing can stop it: it gives up after five refusals.
        {"LeaveFixedCurrentModeGivesUpAsAbortMethod", "leave_fixed_current_mode",
         R"({"sends": {"40": {"response_code": 32}}, "abort_at": 1})",
         Text({R"(["AssignFloat","loopCurrent",0.0],["SetAllResponseCodesAction",0])",
               Repeat(Text({FixedLocals, refused}), 5), FixedLocals,
               R"(["Acknowledge","|en|Warning: Field device output may still be fixed at its last value.",0])", Check,
               Return}),
         true},
        {"LeaveFixedCurrentModeAcceptedLateAsAbortMethod", "leave_fixed_current_mode",
         R"({"sends": {"40": [{"response_code": 32}, {"response_code": 32}, {"response_code": 32},)"
         R"( {"response_code": 32}, {"response_code": 0}]}})",
         Text({R"(["AssignFloat","loopCurrent",0.0],["SetAllResponseCodesAction",0])",
               Repeat(Text({FixedLocals, refused}), 4), FixedLocals, Returning, FixedLocals, ReturnLoopAck, Return}),
         true},
        {"LeavePulseOutTest", "leavePulseOutTestMethod", "{}",
         Text({R"(["AssignFloat","outputTestFrequency",0.0],["Send",140])", Check, R"(["RemoveAllAbortMethods"])",
               PulseLocals, R"(["Delay",1,"Return loop to automatic control.",0])", Check, Return})},
        {"LeavePulseOutTestRefused", "leavePulseOutTestMethod", R"({"sends": {"140": {"response_code": 7}}})",
         Text({R"(["AssignFloat","outputTestFrequency",0.0],["Send",140])", Check, R"(["DisplayResponseCode",140,7])",
               Check, PulseLocals, R"(["Delay",5,"Warning: Device may have 'Pulse Frequency' at a fixed value.",0])",
               Check, R"(["RemoveAllAbortMethods"])", PulseLocals,
               R"(["Delay",1,"Return loop to automatic control.",0])", Check, Return})},
        // An abort method's checks never end it.
        {"ReturnToNormalAsAbortMethod", "return_to_normal1", R"({"abort_at": 1})",
         Text({NoLocals, R"(["Delay",3,"Return loop to automatic control.",0])", Check, Return}), true},
    };
}

// Parameterized fixture. RunCase runs the case's method with its script and compares the resulting
// transcript with the expected one.
class AbortMethods : public MethodCases {};

// A single test body serves every case in the list.
TEST_P(AbortMethods, Transcript) { RunCase(); }

// CaseName turns each case's title into the test name, so a failure names the scenario.
INSTANTIATE_TEST_SUITE_P(Methods, AbortMethods, ::testing::ValuesIn(AbortMethodCases()), CaseName);

// A refused restore is shown, and the host keeps the mode the run began with.
TEST_F(MethodTest, ExitTransmitterModeRestoresTheSavedModeEvenWhenRefused) {
    // The first run has no refusal. transmitter_mode starts at 0 and transmitter_mode_local1 holds
    // 1.
    ASSERT_EQ(Run("exitTransmitterMode", R"({"values": {"transmitter_mode": 0, "transmitter_mode_local1": 1}})").result,
              S_OK);
    // After the run, transmitter_mode holds the value copied from transmitter_mode_local1.
    EXPECT_EQ(Number("transmitter_mode"), 1.0);
    // The same start, but command 195 is refused with code 7. The method still returns S_OK
    // because the refusal is only displayed.
    ASSERT_EQ(Run("exitTransmitterMode", R"({"values": {"transmitter_mode": 0, "transmitter_mode_local1": 1},)"
                                         R"( "sends": {"195": {"response_code": 7}}})")
                  .result,
              S_OK);
    // The copy comes before command 195, so the refusal leaves transmitter_mode at 1 as well.
    EXPECT_EQ(Number("transmitter_mode"), 1.0);
}

}  // namespace
}  // namespace ddk::testing
