// The device reset, burst mode, HART revision, process fluid and burst
// mapping methods; the labels of the family, its write-protect guard and
// its failure sweeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "methods_mode_burst_support.h"

namespace ddk::testing {
namespace {

// Used as the closing acknowledgement of the process fluid and burst mapping methods, both after a
// save and after a refused write.
constexpr std::string_view ReturnLoop = "Return loop to automatic control.";
// Shared by the acknowledgement at the end of the burst-on path and the return_to_auto abort
// method, so both transcripts show the same text.
constexpr std::string_view LoopNote = "Note - Loop may be returned to automatic control.";

// ------------------------------------------------------------ device reset

const std::string ResetLocals = Locals(R"("status")");
// The reset method's own setup actions, which it runs before its locals. The retry count of 1200
// set here is lowered to 3 in ResetStart before the warning acknowledgement.
const std::string ResetSettings =
    R"(["SetStatusBitsAction",255,0],["SetAllResponseCodesAction",0],["SetXmtrStatusBitsAction",255,0],)"
    R"(["SetXmtrAllResponseCodesAction",0],["SetNoDeviceAction",0],["SetXmtrNoDeviceAction",0],)"
    R"(["SetResponseCodeAction",33,2],["SetResponseCodeAction",34,2],["SetResponseCodeAction",6,2],)"
    R"(["SetRetryCount",1200])";
// The common prefix of every reset transcript that reaches the device: settings, locals, loop
// warning, warning acknowledgement, the five-second delay and then the send of command 42. Each
// case appends only its own outcome to this.
const std::string ResetStart =
    Text({ResetSettings, ResetLocals, LoopWarning, R"(["SetRetryCount",3])",
          AckWith(ResetLocals, "|en|Warning: Resetting the transmitter will affect all outputs."), ResetLocals,
          R"(["Delay",5,"|en|Resetting transmitter...",0])", Check, Sent(42)});

// Builds four fixed cases, plus one refusal case for each of the response codes 6, 16 and 32. A
// refusal shows the code and returns straight away, without the closing acknowledgement.
std::vector<MethodCase> ResetCases() {
    // The closing acknowledgement, reached only when command 42 is accepted.
    const std::string reset =
        AckWith(ResetLocals, "Transmitter has been reset. Loop may be returned to automatic control.");
    // The abort_at 3 case shows where the counting stops: after the Delay and its Check, EmptyExit
    // stands where Sent(42) would be. The abort_at 1 case stops right after LoopWarning.
    std::vector<MethodCase> cases = {
        {"Reset", "master_reset", "{}", Text({ResetStart, reset, Return})},
        // No variable is read: a write-protected device is reset all the same.
        {"WriteProtectedDeviceIsReset", "master_reset", R"({"values": {"write_protect": 1}})",
         Text({ResetStart, reset, Return})},
        {"AbortAtTheFirstWarningSendsNothing", "master_reset", R"({"abort_at": 1})",
         Text({ResetSettings, ResetLocals, LoopWarning, EmptyExit, Return})},
        {"AbortDuringTheNoticeSendsNothing", "master_reset", R"({"abort_at": 3})",
         Text({ResetSettings, ResetLocals, LoopWarning, R"(["SetRetryCount",3])",
               AckWith(ResetLocals, "|en|Warning: Resetting the transmitter will affect all outputs."), ResetLocals,
               R"(["Delay",5,"|en|Resetting transmitter...",0])", Check, EmptyExit, Return})},
    };
    // For example, code 16 gives the name "Refused16" and the script {"sends": {"42":
    // {"response_code": 16}}}. The transcript is ResetStart followed by Shown(42, 16) and Return.
    for (int code : {6, 16, 32})
        cases.push_back({"Refused" + std::to_string(code), "master_reset",
                         R"({"sends": {"42": {"response_code": )" + std::to_string(code) + "}}}",
                         Text({ResetStart, Shown(42, code), Return})});
    // Seven cases in all: four fixed and three refusals.
    return cases;
}

// An empty subclass, so that the reset cases get their own parameterised suite name.
class DeviceReset : public MethodCases {};
// The single test body delegates to RunCase for the current parameter.
TEST_P(DeviceReset, Transcript) { RunCase(); }
// Each entry of ResetCases becomes one Transcript instance, named by CaseName.
INSTANTIATE_TEST_SUITE_P(Methods, DeviceReset, ::testing::ValuesIn(ResetCases()), CaseName);

// ------------------------------------------------------------ burst mode

const std::string BurstKeys = R"("status","i","select")";
// The locals table with the three keys, used before every prompt of the burst mode method.
const std::string BurstLocals = Locals(BurstKeys);
// The instruction acknowledgement followed by the mode edit and the option edit. The first two
// answers of a BurstScript go to these edits, in this order.
const std::string BurstEdits = Text({
    AckWith(BurstLocals,
            R"(For communication with the Brennick 646 HART Quadrelay or other HART-to-Analog converters:\r\n)"
            R"(Set 'Burst mode' to 'On'\r\nSet 'Burst option' to 'Cmd 3: Dyn vars/current')"),
    EditWith(BurstLocals, "Enter 'Burst mode':", "burst_mode_select"),
    EditWith(BurstLocals, "Enter 'Burst option':", "burst_command_number"),
});
// Two abort methods are registered in order, method_canceled and then return_to_auto, before
// command 202 is sent. CancelledExit relies on this order when it runs them.
const std::string BurstRegistered =
    Text({Usual, Opening(BurstKeys), R"(["AddAbortMethod","method_canceled"],["AddAbortMethod","return_to_auto"])",
          R"(["SendCommand",202])", Check});
// Ends with reading burst_mode_select, which is where the on and off paths part.
const std::string BurstStart = Text({BurstRegistered, BurstEdits, Get("burst_mode_select")});
// These four edits appear only when the option read before command 108 is 33. The four extra
// answers in `slots` feed them in order.
const std::string SlotEdits = Text({EditWith(BurstLocals, "Enter 'Burst var 1':", "burst_variable_code_1"),
                                    EditWith(BurstLocals, "Enter 'Burst var 2':", "burst_variable_code_2"),
                                    EditWith(BurstLocals, "Enter 'Burst var 3':", "burst_variable_code_3"),
                                    EditWith(BurstLocals, "Enter 'Burst var 4':", "burst_variable_code_4")});
// RemoveAllAbortMethods comes before the closing note. Because of this, a normal end runs neither
// registered abort method.
const std::string BurstOnEnd =
    Text({Sent(109), R"(["RemoveAllAbortMethods"])", AckWith(BurstLocals, LoopNote), Return});

// return_to_auto runs with an empty locals table and acknowledges LoopNote.
const std::string ReturnToAutoRun =
    AbortMethod("return_to_auto", {Locals(""), R"(["Acknowledge",")" + std::string(LoopNote) + R"(",0])", Check});
// The end of a cancelled run: both abort methods run between two AbortMethods entries,
// method_canceled with its one-second delay first and return_to_auto second.
const std::string CancelledExit = Text(
    {R"(["AbortMethods"])", AbortMethod("method_canceled", {Locals(""), R"(["Delay",1,"Method Cancelled",0])", Check}),
     ReturnToAutoRun, R"(["AbortMethods"])", Return});

// A refused write ends the run.
std::string BurstRefused(int command, int code) {
    // A refused write shows its code, then ProcessAbort, and then both registered abort methods
    // run through CancelledExit.
    return Text({Shown(command, code), R"(["ProcessAbort"])", Check, CancelledExit});
}

// `more` must begin with a comma. For example, BurstScript(0, 3) gives {"answers": [{"value": 0},
// {"value": 3}]}. BurstScript(1, 33, slots) appends the four slot answers after the option.
std::string BurstScript(int mode, int option, std::string_view more = "") {
    // The mode answer comes first and the option second, matching the order of the edits in
    // BurstEdits.
    return R"({"answers": [{"value": )" + std::to_string(mode) + R"(}, {"value": )" + std::to_string(option) + "}" +
           std::string(more) + "]}";
}

// The option decides twice. The read before command 108 decides whether the slots are edited, and
// the read after 108 decides whether 107 is sent. The on path ends with 109, and the off path
// sends 109 and then 108.
std::vector<MethodCase> BurstCases() {
    // On the off path method_canceled is removed before ProcessAbort, so only return_to_auto runs
    // between the two AbortMethods entries.
    const std::string off = Text({R"(["RemoveAbortMethod","method_canceled"],["ProcessAbort"])", Check,
                                  R"(["AbortMethods"])", ReturnToAutoRun, R"(["AbortMethods"])", Return});
    // Starts with a comma because BurstScript pastes it straight after the option answer.
    const std::string slots = R"(, {"value": 0}, {"value": 5}, {"value": 10}, {"value": 250})";
    // OptionThatBecomes33 shows the split. The option 3 skips the slot edits, then the response to
    // 108 sets burst_command_number to 33, so 107 is still sent.
    std::vector<MethodCase> cases = {
        {"OnWithOption33WritesTheSlots", "configure_burst_mode_method_menu_display_basic", BurstScript(1, 33, slots),
         Text({BurstStart, Get("burst_command_number"), SlotEdits, Sent(108), Get("burst_command_number"), Sent(107),
               BurstOnEnd})},
        // Any value but 0 is on.
        {"ModeTwoIsOn", "configure_burst_mode_method_menu_display_basic", BurstScript(2, 33, slots),
         Text({BurstStart, Get("burst_command_number"), SlotEdits, Sent(108), Get("burst_command_number"), Sent(107),
               BurstOnEnd})},
        // The option is read again after command 108.
        {"OptionThatBecomes33WritesTheSlotsUnprompted", "configure_burst_mode_method_menu_display_basic",
         R"({"answers": [{"value": 1}, {"value": 3}],)"
         R"( "sends": {"108": {"response_code": 0, "values": {"burst_command_number": 33}}}})",
         Text(
             {BurstStart, Get("burst_command_number"), Sent(108), Get("burst_command_number"), Sent(107), BurstOnEnd})},
        {"OnRefused108", "configure_burst_mode_method_menu_display_basic",
         R"({"answers": [{"value": 1}, {"value": 1}], "sends": {"108": {"response_code": 2}}})",
         Text({BurstStart, Get("burst_command_number"), Sent(108), BurstRefused(108, 2)})},
        {"OnRefused107", "configure_burst_mode_method_menu_display_basic",
         R"({"answers": [{"value": 1}, {"value": 33}, {"value": 0}, {"value": 0}, {"value": 0}, {"value": 0}],)"
         R"( "sends": {"107": {"response_code": 6}}})",
         Text({BurstStart, Get("burst_command_number"), SlotEdits, Sent(108), Get("burst_command_number"), Sent(107),
               BurstRefused(107, 6)})},
        {"OnRefused109", "configure_burst_mode_method_menu_display_basic",
         R"({"answers": [{"value": 1}, {"value": 2}], "sends": {"109": {"response_code": 16}}})",
         Text({BurstStart, Get("burst_command_number"), Sent(108), Get("burst_command_number"), Sent(109),
               BurstRefused(109, 16)})},
        // Switching off, a refused first write stops the second.
        {"OffRefused109", "configure_burst_mode_method_menu_display_basic",
         R"({"answers": [{"value": 0}, {"value": 1}], "sends": {"109": {"response_code": 7}}})",
         Text({BurstStart, Sent(109), BurstRefused(109, 7)})},
        {"OffRefused108", "configure_burst_mode_method_menu_display_basic",
         R"({"answers": [{"value": 0}, {"value": 1}], "sends": {"108": {"response_code": 5}}})",
         Text({BurstStart, Sent(109), Sent(108), BurstRefused(108, 5)})},
        {"AbortAtTheLoopWarningRunsNothing", "configure_burst_mode_method_menu_display_basic", R"({"abort_at": 2})",
         Text({Usual, Opening(BurstKeys), EmptyExit, Return})},
        {"AbortAtTheOptionRunsBothAbortMethods", "configure_burst_mode_method_menu_display_basic",
         R"({"answers": [{"value": 1}, {"value": 1}], "abort_at": 6})",
         Text({BurstRegistered, BurstEdits, CancelledExit})},
        // As an abort method switching off goes on to the writes of the on path.
        {"OffAsAbortMethodGoesOn", "configure_burst_mode_method_menu_display_basic", BurstScript(0, 3),
         Text({BurstStart, Sent(109), Sent(108), R"(["RemoveAbortMethod","method_canceled"],["ProcessAbort"])", Check,
               Get("burst_command_number"), Sent(108), Get("burst_command_number"), BurstOnEnd}),
         true},
    };
    // Switched off, 109 and 108 are written whatever the option, never 107.
    for (int option : {110, 33, 1, 2, 3})
        cases.push_back({"OffWithOption" + std::to_string(option), "configure_burst_mode_method_menu_display_basic",
                         BurstScript(0, option), Text({BurstStart, Sent(109), Sent(108), off})});
    // With the option not 33 on either read, the path is 108, a second option read and BurstOnEnd.
    // No slot edits appear and 107 is never sent.
    for (int option : {110, 1, 2, 3})
        cases.push_back(
            {"OnWithOption" + std::to_string(option), "configure_burst_mode_method_menu_display_basic",
             BurstScript(1, option),
             Text({BurstStart, Get("burst_command_number"), Sent(108), Get("burst_command_number"), BurstOnEnd})});
    // Sixteen cases: eleven fixed, five off options and four on options.
    return cases;
}

// An empty subclass giving the burst mode cases their own suite.
class BurstMode : public MethodCases {};
// The test body runs the current parameter through RunCase.
TEST_P(BurstMode, Transcript) { RunCase(); }
// One Transcript instance per entry of BurstCases.
INSTANTIATE_TEST_SUITE_P(Methods, BurstMode, ::testing::ValuesIn(BurstCases()), CaseName);

// ------------------------------------------------------------ HART revision

const std::string RevKeys = R"("status","disp_string1","slen1","ids")";
// Four keys, so every prompt of the revision method carries this larger locals table.
const std::string RevLocals = Locals(RevKeys);
// These settings take the place of Usual for this method. The write-protect guard cases reuse them
// for it as well.
const std::string RevSettings =
    R"(["SetAllResponseCodesAction",0],["SetStatusBitsAction",255,0],["SetXmtrStatusBitsAction",255,0],)"
    R"(["SetXmtrAllResponseCodesAction",0])";
// This method's own loop warning. The guard cases use the same text as its loopWarning.
const std::string RevWarning =
    AckWith(RevLocals, R"(Warning - Loop should be removed from automatic control.\r\nThis may affect device output.)");
// Command 15 and the write_protect read come before the warning, and return_to_normal is
// registered only after it. An abort at the warning therefore leaves nothing for AbortMethods to
// run.
const std::string RevStart = Text({RevSettings, R"(["SendCommand",15])", Check, Get("write_protect"), RevWarning,
                                   R"(["AddAbortMethod","return_to_normal"])", Get("universal_revision")});
// Reached when the revision is neither 5 nor 7. The cases show revision 6 read twice before this.
const std::string Unsupported =
    Text({AckWith(RevLocals, "Unsupported HART Revision. Method aborted."), R"(["ProcessAbort"])", Check});

// The return_to_normal abort method fetches the localized note and acknowledges only its English
// part. It is bracketed by two AbortMethods entries, like CancelledExit in the burst mode tests.
const std::string NormalExit =
    Text({R"(["AbortMethods"])",
          AbortMethod("return_to_normal",
                      {R"(["GetLocalizedText","NOTE-Loop may be returned to automatic control|fr|NOTA- La boucle )"
                       R"(peut être remise en mode automatique|de|HINWEIS- Autom. Steuerg ev. wieder einschalten|kt|)"
                       R"(.b.NOTE - .e.ru-puwo o-tokonntoro-runi modositekudasai"])",
                       Locals(R"("disp_string1","slen1")"),
                       R"(["Acknowledge","NOTE-Loop may be returned to automatic control",0])", Check}),
          R"(["AbortMethods"])", Return});

// The two notices and the keyword prompt towards revision `to`.
std::string Switch(int from, int to) {
    // Switch(5, 7) puts "5" into the first notice and "7" everywhere else.
    const std::string f = std::to_string(from);
    const std::string t = std::to_string(to);
    // Only revision 7 gets two spaces before "HART" in the second notice. Switch(7, 5) gives
    // "compatibility with HART 5", and Switch(5, 7) gives "compatibility with  HART 7".
    const std::string blanks = to == 7 ? "  " : " ";
    // Three prompts: the current-configuration notice, the compatibility warning, and the keyword
    // edit, which writes into "message".
    return Text(
        {AckWith(RevLocals, R"(This device is currently configured to communicate in HART Universal\r\nRevision )" + f +
                                R"(.\r\n\r\nContinuing will change the configuration of this device to communicate )"
                                R"(in\r\nHART Universal Revision )" +
                                t + "."),
         AckWith(RevLocals, "Warning - Verify that your systems are prepared to support HART Universal Revision " + t +
                                R"( devices.\r\n1. Refer to system documentation to determine compatibility with)" +
                                blanks + "HART " + t + R"( communication.\r\n2. Verify that the HART )" + t +
                                R"( Device Driver is installed.\r\n\r\nReference product and system documentation )"
                                R"(for more information.\r\n\r\nContinuing will change the configuration of this )"
                                R"(device to communicate in\r\nHART Universal Revision )" +
                                t + ". During this process, intermittent communication may occur."),
         EditWith(RevLocals, "Enter 'HART" + t + "' to switch HART mode:", "message")});
}

// The final acknowledgement after command 17 is accepted, naming the new revision twice.
std::string Switched(int to) {
    // The target revision as text, reused at both places in the message.
    const std::string t = std::to_string(to);
    return AckWith(RevLocals, "This device is now configured to communicate in HART Universal Revision " + t +
                                  R"(.\r\n\r\nWarning - You may experience communication issues between the system )"
                                  R"(and transmitter due to the transmitter HART revision change. Restart the asset )"
                                  "management system to access HART " +
                                  t + " functionality and proper HART communications.");
}

// Follows a refused command 17. It shows a two-second delay and then ends with ProcessAbort, and
// in a normal run NormalExit comes after it.
const std::string RevError =
    Text({R"(["GetLocalizedText","Aborting method due to last error|fr|Abandon dû à la dernière erreur|de|)"
          R"(Abbruch Vorgang wg. letzt. Fehler|kt|era-niyori tyuusisimasita"])",
          RevLocals, R"(["Delay",2,"Aborting method due to last error",0])", Check, R"(["ProcessAbort"])", Check});

// Revision 5 is read once before the switch to 7, while revision 7 is read a second time before
// the switch to 5. The AbortAtTheKeyword case shows that abort_at 5 lands on the keyword edit, so
// command 17 is never sent.
std::vector<MethodCase> RevisionCases() {
    // In the cases flagged true, ProcessAbort does not end the run. The refusal case goes on to
    // Switched(7), and neither case shows NormalExit.
    return {
        {"FiveToSeven", "METHOD_change_hart_rev_basic",
         R"({"values": {"universal_revision": 5}, "answers": [{"value": "HART7"}]})",
         Text({RevStart, Switch(5, 7), Sent(17), Switched(7), Return})},
        {"SevenToFive", "METHOD_change_hart_rev_basic",
         R"({"values": {"universal_revision": 7}, "answers": [{"value": "HART5"}]})",
         Text({RevStart, Get("universal_revision"), Switch(7, 5), Sent(17), Switched(5), Return})},
        // The keyword is the device's to judge: any entry is written.
        {"AnyEntryIsWritten", "METHOD_change_hart_rev_basic",
         R"({"values": {"universal_revision": 5}, "answers": [{"value": "hello"}]})",
         Text({RevStart, Switch(5, 7), Sent(17), Switched(7), Return})},
        {"UnsupportedRevision", "METHOD_change_hart_rev_basic", R"({"values": {"universal_revision": 6}})",
         Text({RevStart, Get("universal_revision"), Unsupported, NormalExit})},
        {"Refused17", "METHOD_change_hart_rev_basic",
         R"({"values": {"universal_revision": 7}, "answers": [{"value": "HART5"}],)"
         R"( "sends": {"17": {"response_code": 7}}})",
         Text({RevStart, Get("universal_revision"), Switch(7, 5), Sent(17), Shown(17, 7), RevError, NormalExit})},
        {"AbortAtTheLoopWarningRunsNothing", "METHOD_change_hart_rev_basic",
         R"({"values": {"universal_revision": 5}, "abort_at": 2})",
         Text({RevSettings, R"(["SendCommand",15])", Check, Get("write_protect"), RevWarning, EmptyExit, Return})},
        {"AbortAtTheKeywordSendsNothing", "METHOD_change_hart_rev_basic",
         R"({"values": {"universal_revision": 5}, "answers": [{"value": "HART7"}], "abort_at": 5})",
         Text({RevStart, Switch(5, 7), NormalExit})},
        // As an abort method every ProcessAbort is followed by the next step.
        {"AsAbortMethodGoesOnAfterEachProcessAbort", "METHOD_change_hart_rev_basic",
         R"({"values": {"universal_revision": 6, "write_protect": 1}})",
         Text({RevSettings, R"(["SendCommand",15])", Check, Get("write_protect"), RevLocals, WriteProtectRefusal,
               RevWarning, R"(["AddAbortMethod","return_to_normal"])", Gets("universal_revision", 2), Unsupported,
               Return}),
         true},
        {"AsAbortMethodARefusalIsFollowedByTheClosing", "METHOD_change_hart_rev_basic",
         R"({"values": {"universal_revision": 5}, "answers": [{"value": "HART7"}],)"
         R"( "sends": {"17": {"response_code": 32}}})",
         Text({RevStart, Switch(5, 7), Sent(17), Shown(17, 32), RevError, Switched(7), Return}), true},
    };
}

// An empty subclass giving the revision cases their own suite.
class HartRevision : public MethodCases {};
// The test body runs the current parameter through RunCase.
TEST_P(HartRevision, Transcript) { RunCase(); }
// One Transcript instance per entry of RevisionCases.
INSTANTIATE_TEST_SUITE_P(Methods, HartRevision, ::testing::ValuesIn(RevisionCases()), CaseName);

// ------------------------------------------------------------ process fluid

const std::string FluidKeys = R"("status","need_writing")";
// The locals table used before every prompt of the process fluid method.
const std::string FluidLocals = Locals(FluidKeys);
// The sensor-limits warning and then the transmitter_mode read. In the cases, 0 leads through
// ThroughLocal and 1 leads to a direct edit of processFluid.
const std::string FluidStart =
    Text({Usual, Opening(FluidKeys),
          AckWith(FluidLocals, "Warning: Sensor Limits may have changed. Review Upper and Lower Range configuration."),
          Get("transmitter_mode")});
// Command 144, SaveValues and then the closing note. When 144 is refused, SaveValues is missing
// but the closing note is still shown.
const std::string FluidSaved = Text({Sent(144), R"(["SaveValues"])", AckWith(FluidLocals, ReturnLoop), Return});
// The plain prompt. It is used with the sensor, and without it only when the current fluid is not
// a compensated one.
const std::string ChooseFluid = "Please choose 'Process Fluid':";

// Without the sensor the choice goes through processFluid_local: a
// compensated fluid starts at "Liquid", any other at the current fluid.
std::string ThroughLocal(std::string_view prompt, int start, int pick) {
    // A negative `start` marks the compensated path, where the local is preset to 0 before
    // processFluid is read again. Otherwise processFluid is read first and the local is set to
    // `start`. For example, ThroughLocal(ChooseFluid, 1, 0) sets processFluid_local to 1, and the
    // answer 0 is then written back.
    const std::string preset = start < 0 ? Text({Set("processFluid_local", 0), Get("processFluid")})
                                         : Text({Get("processFluid"), Set("processFluid_local", start)});
    // processFluid is read twice before the preset. `pick` must equal the scripted answer, since
    // it is what the transcript writes into processFluid.
    return Text({Gets("processFluid", 2), preset, EditWith(FluidLocals, prompt, "processFluid_local"),
                 Get("processFluid_local"), Set("processFluid", pick)});
}

// One reassignment of a dynamic variable that sits on the process density. The helper is preset to
// 0 and edited, and the answer is copied into `target`. `name` appears in the prompt.
std::string DensityRow(std::string_view target, std::string_view helper, std::string_view name, int pick) {
    return ReassignedWith(
        FluidLocals, target, helper,
        "|en|'Process Density' is assigned to the '" + std::string(name) + "'. Please choose another one.", pick);
}

// Runs after the mapping step with the sensor. The cases show the totalizer note for fluid answer
// 2 with option code 3, and no note for fluid answer 3 with code 4.
const std::string TotalizerTest = Text({Gets("processFluid", 2), Get("totalizerOptionCode")});
// The mapping step when no variable needs moving: the three codes are read and command 51 is sent.
const std::string NoRepair =
    Text({Get("secondary_variable_code"), Get("tertiary_variable_code"), Get("quaternary_variable_code"), Sent(51)});

// With the sensor, a code of 8 on SV, TV or QV triggers DensityRow in the cases for fluid answers
// 0 and 1. With answer 2, SV on 8 is left alone. Codes 5 and 6 are only read, and a refused 51 is
// shown without stopping the save.
std::vector<MethodCase> FluidCases() {
    return {
        {"WithoutSensorSaturatedSteamIsReplaced", "SetProcessFluid",
         R"({"values": {"transmitter_mode": 0, "processFluid": 2}, "answers": [{"value": 1}]})",
         Text({FluidStart,
               ThroughLocal("|en|'Process Fluid' is 'Temperature Compensated Saturated Steam'. Please choose another "
                            "one:",
                            -1, 1),
               FluidSaved})},
        {"WithoutSensorCompensatedLiquidIsReplaced", "SetProcessFluid",
         R"({"values": {"transmitter_mode": 0, "processFluid": 3}, "answers": [{"value": 0}]})",
         Text({FluidStart,
               ThroughLocal("|en|'Process Fluid' is 'Temperature Compensated Liquid'. Please choose another one:", -1,
                            0),
               FluidSaved})},
        {"WithoutSensorStartsAtTheCurrentFluid", "SetProcessFluid",
         R"({"values": {"transmitter_mode": 0, "processFluid": 1}, "answers": [{"value": 0}]})",
         Text({FluidStart, ThroughLocal(ChooseFluid, 1, 0), FluidSaved})},
        // With the sensor a fluid without compensation moves SV, TV and QV
        // off the process density; PV is not looked at.
        {"WithSensorGasMovesDensityOffTheDynamicVariables", "SetProcessFluid",
         R"({"values": {"transmitter_mode": 1, "primary_variable_code": 6, "secondary_variable_code": 8,)"
         R"( "tertiary_variable_code": 8, "quaternary_variable_code": 5},)"
         R"( "answers": [{"value": 1}, {"value": 0}, {"value": 9}]})",
         Text({FluidStart, EditWith(FluidLocals, ChooseFluid, "processFluid"), Gets("processFluid", 2),
               DensityRow("secondary_variable_code", "secondary_variable_code_local_ex_with_PT_no_PD",
                          "Secondary Variable", 0),
               DensityRow("tertiary_variable_code", "tertiary_variable_code_local_ex_with_PT_no_PD", "Third Variable",
                          9),
               Get("quaternary_variable_code"), Sent(51), TotalizerTest, FluidSaved})},
        {"WithSensorFourthVariableOnDensity", "SetProcessFluid",
         R"({"values": {"transmitter_mode": 1, "quaternary_variable_code": 8},)"
         R"( "answers": [{"value": 0}, {"value": 6}]})",
         Text({FluidStart, EditWith(FluidLocals, ChooseFluid, "processFluid"), Gets("processFluid", 2),
               Get("secondary_variable_code"), Get("tertiary_variable_code"),
               DensityRow("quaternary_variable_code", "fourth_variable_code_local_ex_with_PT_no_PD", "Fourth Variable",
                          6),
               Sent(51), TotalizerTest, FluidSaved})},
        {"WithSensorMappingIsWrittenWithoutRepairs", "SetProcessFluid",
         R"({"values": {"transmitter_mode": 1, "secondary_variable_code": 6}, "answers": [{"value": 0}]})",
         Text({FluidStart, EditWith(FluidLocals, ChooseFluid, "processFluid"), Gets("processFluid", 2), NoRepair,
               TotalizerTest, FluidSaved})},
        {"WithSensorCompensatedFluidAndMassTotalizerGetsTheNote", "SetProcessFluid",
         R"({"values": {"transmitter_mode": 1, "totalizerOptionCode": 3, "secondary_variable_code": 8},)"
         R"( "answers": [{"value": 2}]})",
         Text({FluidStart, EditWith(FluidLocals, ChooseFluid, "processFluid"), Gets("processFluid", 2), TotalizerTest,
               AckWith(FluidLocals,
                       "'Pulse Output' must be set to 'Scaled Mass Flow' in order for the 'Totalizer' to use the "
                       "calculated process density for 'Mass Flow' totalization. If 'Pulse Output' is set to any "
                       "other mode the 'Totalizer' will use the fixed process density for 'Mass Flow' totalization."),
               FluidSaved})},
        {"WithSensorCompensatedLiquidOtherTotalizerNoNote", "SetProcessFluid",
         R"({"values": {"transmitter_mode": 1, "totalizerOptionCode": 4}, "answers": [{"value": 3}]})",
         Text({FluidStart, EditWith(FluidLocals, ChooseFluid, "processFluid"), Gets("processFluid", 2), TotalizerTest,
               FluidSaved})},
        {"RefusedMappingIsShownAndTheFluidStillSaved", "SetProcessFluid",
         R"({"values": {"transmitter_mode": 1}, "answers": [{"value": 1}], "sends": {"51": {"response_code": 2}}})",
         Text({FluidStart, EditWith(FluidLocals, ChooseFluid, "processFluid"), Gets("processFluid", 2),
               Gets("secondary_variable_code", 1), Get("tertiary_variable_code"), Get("quaternary_variable_code"),
               Sent(51), Shown(51, 2), TotalizerTest, FluidSaved})},
        // A refused fluid is shown and not saved.
        {"RefusedFluidIsNotSaved", "SetProcessFluid",
         R"({"values": {"transmitter_mode": 0, "processFluid": 0}, "answers": [{"value": 1}],)"
         R"( "sends": {"144": {"response_code": 7}}})",
         Text({FluidStart, ThroughLocal(ChooseFluid, 0, 1), Sent(144), Shown(144, 7), AckWith(FluidLocals, ReturnLoop),
               Return})},
        {"AbortAtTheChoiceSendsNothing", "SetProcessFluid",
         R"({"values": {"transmitter_mode": 1}, "answers": [{"value": 1}], "abort_at": 4})",
         Text({FluidStart, EditWith(FluidLocals, ChooseFluid, "processFluid"), EmptyExit, Return})},
    };
}

// An empty subclass giving the fluid cases their own suite.
class ProcessFluid : public MethodCases {};
// The test body runs the current parameter through RunCase.
TEST_P(ProcessFluid, Transcript) { RunCase(); }
// One Transcript instance per entry of FluidCases.
INSTANTIATE_TEST_SUITE_P(Methods, ProcessFluid, ::testing::ValuesIn(FluidCases()), CaseName);

// ------------------------------------------------------------ burst mapping

const std::string MapLocals = Locals(R"("status")");
// The mapping method opens with Usual and a locals table holding only "status".
const std::string MapStart = Text({Usual, Opening(R"("status")")});
// Command 107, SaveValues and the closing note. When 107 is refused, the transcript keeps the note
// but drops SaveValues.
const std::string MapSaved = Text({Sent(107), R"(["SaveValues"])", AckWith(MapLocals, ReturnLoop), Return});

// SlotVar(3) gives "burst_variable_code_3".
std::string SlotVar(int n) { return "burst_variable_code_" + std::to_string(n); }
// SlotCopy(3) gives "burst_variable_code_3_local".
std::string SlotCopy(int n) { return "burst_variable_code_" + std::to_string(n) + "_local"; }

// Slot n copied with its value; a slot on 6 without the sensor starts at 0.
std::string CopiedIn(int n, int value) {
    // The slot is read twice and the copy is set to `value`. In the cases `value` is the slot's
    // preset, or 0 when the slot is unset.
    return Text({Get("transmitter_mode"), Get(SlotVar(n)), Get(SlotVar(n)), Set(SlotCopy(n), value)});
}
// Only one slot read before the copy is set to 0. The first mapping case uses this for slot 3,
// which holds 6 with transmitter_mode 0.
std::string ZeroedIn(int n) { return Text({Get("transmitter_mode"), Get(SlotVar(n)), Set(SlotCopy(n), 0)}); }

// Slot n edited in its list of the family `suffix`.
std::string Edited(int n, std::string_view suffix, int start, int pick) {
    // There is no underscore between "code" and the slot number. Edited(2, "_local_ex_no_PT", 4,
    // 4) edits "burst_variable_code2_local_ex_no_PT".
    const std::string list = "burst_variable_code" + std::to_string(n) + std::string(suffix);
    // The copy is read, the list is set to `start`, edited and read back, and then `pick` is
    // written into the slot. `pick` must match the scripted answer for that slot.
    return Text({Get(SlotCopy(n)), Set(list, start),
                 EditWith(MapLocals, "Enter 'Burst var " + std::to_string(n) + "':", list), Get(list),
                 Set(SlotVar(n), pick)});
}

// `more` must begin with a comma. MapScript(R"("transmitter_mode": 0)", keep4, R"(, "abort_at":
// 4)") gives {"values": {"transmitter_mode": 0}, "answers": [...], "abort_at": 4}.
std::string MapScript(std::string_view values, std::string_view answers, std::string_view more = "") {
    return R"({"values": {)" + std::string(values) + R"(}, "answers": [)" + std::string(answers) + "]" +
           std::string(more) + "}";
}

// The list family follows the reads. transmitter_mode 0 uses "_local_ex_no_PT" without reading
// processFluid. Mode 1 with fluid 2 uses "_local_ex", and mode 1 with fluid 0 or 3 uses
// "_local_ex_with_PT_no_PD".
std::vector<MethodCase> MappingCases() {
    // Four answers, one per slot edit in order 1 to 4.
    const std::string keep4 = R"({"value": 0}, {"value": 4}, {"value": 0}, {"value": 250})";
    // In RefusedSlotsAreNotSaved the slots are unset, so every copy and every list starts at 0
    // while keep4 supplies the picks 0, 4, 0 and 250.
    return {
        {"WithoutSensorASlotOnProcessTemperatureStartsAtZero", "burst_variables_mapping",
         MapScript(R"("transmitter_mode": 0, "burst_variable_code_1": 0, "burst_variable_code_2": 4,)"
                   R"( "burst_variable_code_3": 6, "burst_variable_code_4": 250)",
                   keep4),
         Text({MapStart, CopiedIn(1, 0), CopiedIn(2, 4), ZeroedIn(3), CopiedIn(4, 250), Get("transmitter_mode"),
               Edited(1, "_local_ex_no_PT", 0, 0), Edited(2, "_local_ex_no_PT", 4, 4),
               Edited(3, "_local_ex_no_PT", 0, 0), Edited(4, "_local_ex_no_PT", 250, 250), MapSaved})},
        // Codes 8 and 9 are copied unchanged into lists that lack them.
        {"WithoutSensorDensityAndColdJunctionAreCopied", "burst_variables_mapping",
         MapScript(R"("transmitter_mode": 0, "burst_variable_code_1": 8, "burst_variable_code_2": 9,)"
                   R"( "burst_variable_code_3": 1, "burst_variable_code_4": 2)",
                   R"({"value": 0}, {"value": 1}, {"value": 1}, {"value": 2})"),
         Text({MapStart, CopiedIn(1, 8), CopiedIn(2, 9), CopiedIn(3, 1), CopiedIn(4, 2), Get("transmitter_mode"),
               Edited(1, "_local_ex_no_PT", 8, 0), Edited(2, "_local_ex_no_PT", 9, 1),
               Edited(3, "_local_ex_no_PT", 1, 1), Edited(4, "_local_ex_no_PT", 2, 2), MapSaved})},
        {"WithSensorAndSaturatedSteamTheFullLists", "burst_variables_mapping",
         MapScript(R"("transmitter_mode": 1, "processFluid": 2, "burst_variable_code_1": 8,)"
                   R"( "burst_variable_code_2": 6, "burst_variable_code_3": 9, "burst_variable_code_4": 12)",
                   R"({"value": 8}, {"value": 6}, {"value": 9}, {"value": 12})"),
         Text({MapStart, CopiedIn(1, 8), CopiedIn(2, 6), CopiedIn(3, 9), CopiedIn(4, 12), Get("transmitter_mode"),
               Get("processFluid"), Edited(1, "_local_ex", 8, 8), Edited(2, "_local_ex", 6, 6),
               Edited(3, "_local_ex", 9, 9), Edited(4, "_local_ex", 12, 12), MapSaved})},
        {"WithSensorAndOtherFluidTheListsWithoutDensity", "burst_variables_mapping",
         MapScript(R"("transmitter_mode": 1, "processFluid": 3, "burst_variable_code_1": 8,)"
                   R"( "burst_variable_code_2": 6, "burst_variable_code_3": 0, "burst_variable_code_4": 0)",
                   R"({"value": 5}, {"value": 6}, {"value": 0}, {"value": 0})"),
         Text({MapStart, CopiedIn(1, 8), CopiedIn(2, 6), CopiedIn(3, 0), CopiedIn(4, 0), Get("transmitter_mode"),
               Get("processFluid"), Edited(1, "_local_ex_with_PT_no_PD", 8, 5),
               Edited(2, "_local_ex_with_PT_no_PD", 6, 6), Edited(3, "_local_ex_with_PT_no_PD", 0, 0),
               Edited(4, "_local_ex_with_PT_no_PD", 0, 0), MapSaved})},
        // Refused slots are shown and not saved.
        {"RefusedSlotsAreNotSaved", "burst_variables_mapping",
         MapScript(R"("transmitter_mode": 1, "processFluid": 0)", keep4, R"(, "sends": {"107": {"response_code": 7}})"),
         Text({MapStart, CopiedIn(1, 0), CopiedIn(2, 0), CopiedIn(3, 0), CopiedIn(4, 0), Get("transmitter_mode"),
               Get("processFluid"), Edited(1, "_local_ex_with_PT_no_PD", 0, 0),
               Edited(2, "_local_ex_with_PT_no_PD", 0, 4), Edited(3, "_local_ex_with_PT_no_PD", 0, 0),
               Edited(4, "_local_ex_with_PT_no_PD", 0, 250), Sent(107), Shown(107, 7), AckWith(MapLocals, ReturnLoop),
               Return})},
        {"AbortAtTheSecondSlotWritesNothing", "burst_variables_mapping",
         MapScript(R"("transmitter_mode": 0)", keep4, R"(, "abort_at": 4)"),
         Text({MapStart, CopiedIn(1, 0), CopiedIn(2, 0), CopiedIn(3, 0), CopiedIn(4, 0), Get("transmitter_mode"),
               Edited(1, "_local_ex_no_PT", 0, 0), Get(SlotCopy(2)), Set("burst_variable_code2_local_ex_no_PT", 0),
               EditWith(MapLocals, "Enter 'Burst var 2':", "burst_variable_code2_local_ex_no_PT"), EmptyExit, Return})},
    };
}

// An empty subclass giving the mapping cases their own suite.
class BurstMapping : public MethodCases {};
// The test body runs the current parameter through RunCase.
TEST_P(BurstMapping, Transcript) { RunCase(); }
// One Transcript instance per entry of MappingCases.
INSTANTIATE_TEST_SUITE_P(Methods, BurstMapping, ::testing::ValuesIn(MappingCases()), CaseName);

// ------------------------------------------------------------ write-protect guard

// Each configuring method with its settings, locals and loop warning.
struct Guarded {
    // The method name, used both as the case name prefix and as the method to run.
    std::string method;
    // The setup actions that come before command 15 in this method's transcript.
    std::string settings;
    // The locals keys; Locals turns them into the table shown before the refusal or the warning.
    std::string keys;
    // The acknowledgement text that follows a passing guard.
    std::string loopWarning;
};

// Only 1 refuses, before anything of the method is registered or written;
// every other value goes on to the loop warning.
std::vector<MethodCase> GuardCases() {
    // The warning text shared by the four methods that open with Usual.
    const std::string usualWarning = "|en|Warning- Remove loop from automatic control.";
    // Five methods are listed. Only the HART revision method has its own settings and its own
    // warning text.
    const Guarded methods[] = {
        {"configure_burst_mode_method_menu_display_basic", std::string(Usual), BurstKeys, usualWarning},
        {"METHOD_change_hart_rev_basic", RevSettings, RevKeys,
         R"(Warning - Loop should be removed from automatic control.\r\nThis may affect device output.)"},
        {"setTransmitterMode_method", std::string(Usual),
         R"("status","need_writing","redodisplay","totOpt","pulseMode")", usualWarning},
        {"SetProcessFluid", std::string(Usual), FluidKeys, usualWarning},
        {"burst_variables_mapping", std::string(Usual), R"("status")", usualWarning},
    };
    // Three cases per method, fifteen in all.
    std::vector<MethodCase> cases;
    // Each method gets one refusal case and two pass cases.
    for (const Guarded& g : methods) {
        // The shared prefix of all three cases: the settings, command 15 and the write_protect
        // read.
        const std::string read = Text({g.settings, R"(["SendCommand",15])", Check, Get("write_protect")});
        // write_protect 1 leads to the locals, the refusal and EmptyExit, with no loop warning.
        cases.push_back({g.method + "_Refused", g.method, R"({"values": {"write_protect": 1}})",
                         Text({read, Locals(g.keys), WriteProtectRefusal, EmptyExit, Return})});
        // Values 0 and 251 both pass the guard. abort_at 2 ends the run right after the loop
        // warning, giving names such as "SetProcessFluid_GoesOnWith251".
        for (const char* value : {"0", "251"})
            cases.push_back({g.method + "_GoesOnWith" + value, g.method,
                             std::string(R"({"abort_at": 2, "values": {"write_protect": )") + value + "}}",
                             Text({read, AckWith(Locals(g.keys), g.loopWarning), EmptyExit, Return})});
    }
    // Fifteen cases: five methods times three.
    return cases;
}

// An empty subclass giving the guard cases their own suite.
class WriteProtectGuard : public MethodCases {};
// The test body runs the current parameter through RunCase.
TEST_P(WriteProtectGuard, Transcript) { RunCase(); }
// One Transcript instance per entry of GuardCases.
INSTANTIATE_TEST_SUITE_P(Methods, WriteProtectGuard, ::testing::ValuesIn(GuardCases()), CaseName);

// ------------------------------------------------------------ failure sweep

// The longest path of the transmitter mode method, with every repair: a
// failing host call ends it where it fails, nothing leaks, and the
// registered exitTransmitterMode does not run.
TEST(ModeBurstSweep, TheTransmitterModeBodyUnwindsEveryFailureWithoutAbortMethods) {
    // The values, answers and sends are chosen to reach the repairs. Command 129 is given a list
    // of three responses, the second of them with code 13.
    const SweepTarget target = BodySweepTarget(
        "setTransmitterMode_method",
        R"({"values": {"transmitter_mode": 1, "processFluid": 2, "displayInstallation": 769,)"
        R"( "primary_variable_code": 6, "secondary_variable_code": 8, "burst_variable_code_4": 9},)"
        R"( "answers": [{"value": 0}, {"value": 1}, {"value": 0}, {"value": 0}, {"value": 0}, {"value": 0}],)"
        R"( "sends": {"129": [{"response_code": 0}, {"response_code": 13}, {"response_code": 0}]}})");
    // Passes only when Sweep, with these limits, returns a count above 200 for this target.
    EXPECT_GT(Sweep(target, {.all_up_to = 400, .head = 80, .tail = 40, .stride = 5}), 200u);
}

}  // namespace
}  // namespace ddk::testing
