// The edit-action warning, the revision display, the refresh methods, the
// alert methods and the self test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "methods_support.h"

namespace ddk::testing {
namespace {

// The SetLocals call of a method that declares no locals: Locals("") gives ["SetLocals",[]].
const std::string NoLocals = Locals("");

std::vector<MethodCase> ServiceCases() {
    // The opening shared by the refresh cases. Its check after command 15 is the first
    // AbortRequested of the run, so abort_at 1 stops the run right there and only the empty abort
    // exit follows.
    const std::string refreshStart = Text({Usual, R"(["SendCommand",15])", Check});
    // The opening of the three alert-refresh cases: the status masks, the send of command 48 and
    // its check. That check is the first AbortRequested of the run, which is why abort_at 1 ends
    // the run before any locals are set.
    const std::string alertStart =
        R"(["SetStatusBitsAction",255,0],["SetXmtrStatusBitsAction",255,0],["SetAllResponseCodesAction",0],)"
        R"(["Send",48],["AbortRequested"])";
    // Each case gives its title, the method to run, the host script as JSON and the calls expected
    // in order; the result defaults to S_OK.
    return {
        {"WarningMessage", "warning_message", "{}",
         Text({R"(["GetLocalizedText","WARN-Remove loop from automatic control before sending. You may return loop )"
               R"(to automatic control after sending.|fr|ATTENTION- Sortir la boucle du mode automatique avant de )"
               R"(transmettre. vous|de|WARNUNG-Vor Senden die automatische Steuerung abschalten. Nach Senden )"
               R"(autom. Steuerg. ev. wieder einschalten.|kt|.b.WARN - .e.de-tawo sousinnsurumaeni ru-puno )"
               R"(o-tokonntoro-ruwo kaizyositekudasai. sousinnwo syuuryousitara ru-puwo o-tokonntoro-runi )"
               R"(modositekudasai."])",
               Locals(R"("disp_string1","slen1")"),
               R"(["Acknowledge","WARN-Remove loop from automatic control before sending. You may return loop to )"
               R"(automatic control after sending.",0])",
               Check, Return})},
        // The fixed text, whatever the device says.
        {"ShowDdRevision", "METHOD_show_dd_rev", R"({"sends": {"0": {"response_code": 6}}})",
         Text({R"(["SetStatusBitsAction",255,0],["SetAllResponseCodesAction",0],["SetXmtrStatusBitsAction",255,0])",
               NoLocals, R"(["Acknowledge","|en|Device Driver Revision: 1.00",0])", Check, Return})},
        {"Refresh", "method_refresh", "{}",
         Text({refreshStart, R"(["SaveValues"])", NoLocals, R"(["Delay",1,"Method Complete",0])", Check, Return})},
        {"RefreshAbortedDuringCommand15", "method_refresh", R"({"abort_at": 1})",
         Text({refreshStart, EmptyExit, Return})},
        {"RefreshAlerts", "method_refresh_alert_hh", "{}",
         Text({alertStart, Locals(R"("status")"), R"(["Delay",3,"|en|Reading 'Device Status'...",0])", Check, Return})},
        // The reply of command 48 is not examined.
        {"RefreshAlertsRefused", "method_refresh_alert_hh", R"({"sends": {"48": {"response_code": 16}}})",
         Text({alertStart, Locals(R"("status")"), R"(["Delay",3,"|en|Reading 'Device Status'...",0])", Check, Return})},
        {"RefreshAlertsAbortedDuringTheSend", "method_refresh_alert_hh", R"({"abort_at": 1})",
         Text({alertStart, EmptyExit, Return})},
        {"NoActiveAlerts", "method_no_active_alerts_hh", "{}",
         Text({NoLocals, R"(["Acknowledge","|en|No Active Alerts",0])", Check, Return})},
    };
}

class ServiceMethods : public MethodCases {};
// Each parameter goes once through RunCase, which checks both the result code and the whole call
// transcript.
TEST_P(ServiceMethods, Transcript) { RunCase(); }
// CaseName turns each title into the test name, so titles must stay unique and use only letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Methods, ServiceMethods, ::testing::ValuesIn(ServiceCases()), CaseName);

// ------------------------------------------------------------ self test

const std::string SelfTestLocals = Locals(R"("number_of_tries","status","xmtr_status","var_id")");
// One read of the additional status and the abort check after it; the self test makes one of these
// per attempt.
constexpr std::string_view Read = R"(["ReadAdditionalStatus"],["AbortRequested"])";

// The part every self-test case shares. It holds three abort checks: the one inside LoopWarning,
// the one after command 41 and the one after the delay, which is why abort_at 3 lands in the wait.
std::string SelfTestStart() {
    return Text({Usual, SelfTestLocals, LoopWarning, R"(["SetRetryCount",3],["SendCommand",41])", Check, SelfTestLocals,
                 R"(["Delay",5,"Performing self test...",0])", Check});
}

std::string Reads(int n) {
    std::string text;
    // Commas go only between copies, so Reads(2) is Read,Read and Reads(0) is empty, which Text
    // then drops.
    for (int i = 0; i < n; ++i) text += (i ? "," : "") + std::string(Read);
    return text;
}

// One shown status bit and its check. For example, Bit("device_specific_status_0", 4) gives
// ["DisplayStatusBit","device_specific_status_0",4],["AbortRequested"] with no trailing comma.
std::string Bit(std::string_view variable, int bit) {
    return R"(["DisplayStatusBit",")" + std::string(variable) + R"(",)" + std::to_string(bit) + "]," +
           std::string(Check);
}

// Wraps the replies to command 48 in a script. The cases pass either one reply object, which
// answers every read, or an array whose entries answer successive reads.
std::string Replies(std::string_view replies) { return R"({"sends": {"48": )" + std::string(replies) + "}}"; }

// A reply with its response code and the two status bytes the self test examines. For example,
// Status(32, 0, 0) gives {"response_code": 32, "values": {"device_specific_status_0": 0,
// "device_specific_status_2": 0}}.
std::string Status(int code, int byte0, int byte2) {
    return R"({"response_code": )" + std::to_string(code) + R"(, "values": {"device_specific_status_0": )" +
           std::to_string(byte0) + R"(, "device_specific_status_2": )" + std::to_string(byte2) + "}}";
}

std::vector<MethodCase> SelfTestCases() {
    // The pass verdict, reached when no counted failure bit is set; the locals are set again
    // before the acknowledgement.
    const std::string passed = Text({SelfTestLocals,
                                     R"(["Acknowledge","Self test passed. Loop may be returned to automatic )"
                                     R"(control.",0])",
                                     Check, Return});
    // Code 32 makes the method read again, and six such replies in a row end in the
    // stuck-in-self-test message.
    const std::string busy = Status(32, 0, 0);
    std::string nineBits;
    // The bit runs 1, 2, 4, ..., 0x80, so each of the eight bits of byte 0 gets a piece ending in
    // a comma. The ninth piece, bit 1 of byte 2, comes last without one, so the list has no
    // trailing comma.
    for (int bit = 1; bit <= 0x80; bit <<= 1) nineBits += Bit("device_specific_status_0", bit) + ",";
    nineBits += Bit("device_specific_status_2", 1);
    // Failure bits are shown lowest first, and only bit 1 of byte 2 counts, so 0xFE passes. For
    // abort_at 7, the start gives three checks and the read a fourth, so the seventh check is the
    // one after bit 4 and the exit follows it.
    return {
        {"PassedAtTheFirstRead", "selfTestMethod", Replies(Status(0, 0, 0)), Text({SelfTestStart(), Reads(1), passed})},
        {"BusyEveryTime", "selfTestMethod", Replies(busy),
         Text({SelfTestStart(), Reads(6), SelfTestLocals,
               R"(["ShowMessage","Aborting method. Device may be stuck in selftest.",[null]])", Check, Return})},
        {"BusyFiveTimesThenFailureBits", "selfTestMethod",
         Replies("[" + busy + "," + busy + "," + busy + "," + busy + "," + busy + "," + Status(0, 0x81, 0) + "]"),
         Text({SelfTestStart(), Reads(6), Bit("device_specific_status_0", 1), Bit("device_specific_status_0", 0x80),
               Return})},
        {"FactoryMemoryError", "selfTestMethod", Replies(Status(0, 0, 0x01)),
         Text({SelfTestStart(), Reads(1), Bit("device_specific_status_2", 1), Return})},
        {"OtherBitsOfByte2DoNotCount", "selfTestMethod", Replies(Status(0, 0, 0xFE)),
         Text({SelfTestStart(), Reads(1), passed})},
        {"EveryFailureBit", "selfTestMethod", Replies(Status(0, 0xFF, 0x01)),
         Text({SelfTestStart(), Reads(1), nineBits, Return})},
        // A refused read proves nothing: its code is shown and no verdict follows.
        {"RefusedReadShowsItsCode", "selfTestMethod", Replies(Status(16, 0, 0)),
         Text({SelfTestStart(), Reads(1), R"(["DisplayResponseCode",48,16])", Check, Return})},
        {"BusyThenRefused", "selfTestMethod", Replies("[" + busy + "," + Status(6, 0, 0) + "]"),
         Text({SelfTestStart(), Reads(2), R"(["DisplayResponseCode",48,6])", Check, Return})},
        {"AbortDuringTheWait", "selfTestMethod", R"({"abort_at": 3})", Text({SelfTestStart(), EmptyExit, Return})},
        {"AbortAfterTheThirdBit", "selfTestMethod", R"({"abort_at": 7, "sends": {"48": )" + Status(0, 0xFF, 0) + "}}",
         Text({SelfTestStart(), Reads(1), Bit("device_specific_status_0", 1), Bit("device_specific_status_0", 2),
               Bit("device_specific_status_0", 4), EmptyExit, Return})},
    };
}

class SelfTest : public MethodCases {};
TEST_P(SelfTest, Transcript) { RunCase(); }
// This suite shares the Methods prefix with the service suite, and the distinct suite names keep
// the generated test names apart.
INSTANTIATE_TEST_SUITE_P(Methods, SelfTest, ::testing::ValuesIn(SelfTestCases()), CaseName);

}  // namespace
}  // namespace ddk::testing
