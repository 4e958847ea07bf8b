// The transmitter mode method: the probe, the selection, the repairs that a
// new mode needs and the closing writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "methods_basic_setup_support.h"

namespace ddk::testing {
namespace {

using namespace repairs;

// ------------------------------------------------------------ pieces

const std::string ModeKeys = R"("status","need_writing","redodisplay","totOpt","pulseMode")";
// ModeLocals is the one list of local keys that every prompt in these transcripts carries. It is
// built from the same ModeKeys that Opening declares, so Ack, Edit and Prompted must all go
// through it, or an expected prompt entry would differ from the one the method emits.
const std::string ModeLocals = Locals(ModeKeys);

// Ack and Edit bind ModeLocals, so a case names only the acknowledged text, or the prompt and the
// variable it edits.
std::string Ack(std::string_view text) { return AckWith(ModeLocals, text); }
std::string Edit(std::string_view prompt, std::string_view variable) { return EditWith(ModeLocals, prompt, variable); }

// The opening shows none, one or both of these warnings, depending on totalizerOptionCode and
// pulseOutputMode. With code 3 and mode 4 both appear, the totalizer one first. With code 1 and
// mode 4 only the pulse one appears. With neither value set, Start gets an empty warnings string.
const std::string TotalizerWarning = Ack("Warning: 'Density' used in 'Mass Flow' based 'Totalizer' may change.");
const std::string PulseWarning = Ack("Warning: 'Density' used in 'Mass Flow' based 'Pulse Output' may change.");

// The opening up to the probe's check, for a device in mode m.
std::string Start(int m, std::string_view warnings = "") {
    // Start reads the two option values and shows the warnings. It registers exitTransmitterMode
    // before anything is written. It then keeps the mode of the start m in two locals and probes
    // by writing 1 and sending 195. transmitter_mode_local is what the probe's outcome restores.
    // transmitter_mode_local1 is what the abort exit and a refused closing copy back. For example,
    // Start(0) stores 0 in both locals and then sets transmitter_mode to 1 before the send.
    return Text({Usual, Opening(ModeKeys), Get("totalizerOptionCode"), Get("pulseOutputMode"), warnings,
                 R"(["AddAbortMethod","exitTransmitterMode"])", Get("transmitter_mode"),
                 Set("transmitter_mode_local", m), Get("transmitter_mode"), Set("transmitter_mode_local1", m),
                 Set("transmitter_mode", 1), Sent(195)});
}

// The AbortAtTheSelection case spells out Selection up to this prompt, so a change to the wording
// must be made in one place for both.
const std::string SelectPrompt = "Select whether or not the vortex meter has the optional temperature sensor:";

// The accepted probe, the mode m written back and the selection up to its
// comparison.
std::string Selection(int m) {
    // Selection follows only an accepted probe. It restores m from transmitter_mode_local and
    // sends 195 again under Check. It then copies the mode into transmitter_mode_local for
    // editing. The two closing reads compare the answer with the current mode. An answer equal to
    // m goes straight to Removal, as in UnchangedModeSendsTheClosingOnly. A different answer
    // continues with NewMode.
    return Text({Get("transmitter_mode_local"), Set("transmitter_mode", m), R"(["SendCommand",195])", Check,
                 Get("transmitter_mode"), Set("transmitter_mode_local", m),
                 Edit(SelectPrompt, "transmitter_mode_local"), Get("transmitter_mode"), Get("transmitter_mode_local")});
}

// Only a changed answer reaches NewMode, which assigns it to transmitter_mode. The cases pass 0 or
// 1. After 1, the method checks processFluid and moves burst slots. After 0, it repairs the fluid,
// the display selection, the dynamic variables and the slots.
std::string NewMode(int mode) {
    return Text(
        {Get("transmitter_mode_local"), R"(["AssignInteger","transmitter_mode",)" + std::to_string(mode) + "]"});
}

// Both branches end with 16 and then 195, before the abort method is removed. These are the third
// 195 of a run that changes the mode, which is why ARefusedClosingPutsBackTheModeOfTheStart needs
// four 195 responses.
const std::string AfterBranches = Text({Sent(16), Sent(195)});
// Once exitTransmitterMode is removed, an abort runs no exit method at all, as
// AbortAfterTheRemovalRunsNothing expects with EmptyExit.
const std::string Removal = R"(["RemoveAbortMethod","exitTransmitterMode"])";
// Closing writes 144, 107, 51, 16 and 195, and only then saves. A refused final 195 skips
// SaveValues and puts back transmitter_mode_local1 instead, as RefusedClosingModeWrite shows.
// Codes from the other four commands are only shown, and the run goes on.
const std::string Closing = Text({Sent(144), Sent(107), Sent(51), Sent(16), Sent(195), R"(["SaveValues"])", Return});

// The abort exit with exitTransmitterMode on the list.
const std::string ExitRun =
    Text({R"(["AbortMethods"])",
          AbortMethod("exitTransmitterMode",
                      {R"(["SetStatusBitsAction",255,0],["SetXmtrStatusBitsAction",255,0],["SetRetryCount",3])",
                       Sent(16), R"(["CopyVariable","transmitter_mode","transmitter_mode_local1"])", Sent(195)}),
          R"(["AbortMethods"])", Return});

// Prompted expects a reassignment of target through helper, with pick as the user's answer.
// AbortAtAReassignmentKeepsItsTarget spells out how it starts: the target read twice, the helper
// set to 0 and then edited. An abort at that edit leaves the target unchanged.
std::string Prompted(std::string_view target, std::string_view helper, std::string_view prompt, int pick) {
    return ReassignedWith(ModeLocals, target, helper, prompt, pick);
}

// This acknowledgement comes before every retry that follows an answer of 13 to command 129. In
// AsAbortMethodTheDisplayRetriesGiveUp it appears five times before the warning that the device
// did not accept the selection.
const std::string AtLeastOne = Ack(AtLeastOneText);

// A display entry removed: the note, the cleared selection and command 129.
std::string Removed(std::string_view note, int after) {
    // Removed reads displayInstallation, shows the note and writes the cleared value after before
    // sending 129. The cases show the density entry as 512 and the temperature entry as 256. For
    // example, 769 loses 512 with DensityNote to leave 257, then 256 with TemperatureNote to leave
    // 1. Starting from -32000, the same steps give -32512 and then -32768.
    return Text({Get("displayInstallation"), Ack(note), Get("displayInstallation"), Set("displayInstallation", after),
                 Sent(129)});
}
// A retry pass in mode 0: the selection copied in, edited and copied back.
std::string Reselected(int value) {
    return Text({Get("transmitter_mode"), R"(["CopyVariable","displayInstallation_local","displayInstallation"])",
                 Edit(DisplayPrompt, "displayInstallation_local"), Get("displayInstallation_local"),
                 Set("displayInstallation", value), Sent(129)});
}

// The branch without the sensor on a device with nothing to repair, from
// the process fluid test to command 107.
const std::string QuietModeZero = Text({NewMode(0), Gets("processFluid", 2), Gets("displayInstallation", 2),
                                        QuietDynamics, Sent(51), QuietSlots, Sent(107)});

// ------------------------------------------------------------ cases

std::vector<MethodCase> ModeCases() {
    // Each case gives a name, the method, a JSON input and the expected transcript. The input has
    // starting values, answers used in prompt order, optional per-command responses and an
    // optional abort_at. A response list answers successive sends of that command in order: in
    // RefusedClosingModeWrite, the three 195 entries go to the probe, the selection's send and the
    // closing. A single response object answers every send of that command. Only the last case
    // passes a fifth field, true.
    return {
        {"UnchangedModeSendsTheClosingOnly", "setTransmitterMode_method",
         R"({"values": {"transmitter_mode": 1}, "answers": [{"value": 1}]})",
         Text({Start(1), Selection(1), Removal, Closing})},
        {"BothDensityWarningsTotalizerFirst", "setTransmitterMode_method",
         R"({"values": {"transmitter_mode": 0, "totalizerOptionCode": 3, "pulseOutputMode": 4},)"
         R"( "answers": [{"value": 0}]})",
         Text({Start(0, Text({TotalizerWarning, PulseWarning})), Selection(0), Removal, Closing})},
        {"PulseWarningAlone", "setTransmitterMode_method",
         R"({"values": {"transmitter_mode": 0, "totalizerOptionCode": 1, "pulseOutputMode": 4},)"
         R"( "answers": [{"value": 0}]})",
         Text({Start(0, PulseWarning), Selection(0), Removal, Closing})},
        // The probe is refused: no selection, the mode that was only probed
        // goes back before the closing sends it, and exitTransmitterMode
        // stays registered.
        {"RefusedProbe", "setTransmitterMode_method",
         R"({"values": {"transmitter_mode": 0, "totalizerOptionCode": 3},)"
         R"( "sends": {"195": [{"response_code": 2}, {"response_code": 0}]}})",
         Text({Start(0, TotalizerWarning), Get("transmitter_mode_local"), Set("transmitter_mode", 0), Closing})},
        // After a refused probe exitTransmitterMode stays registered to the end.
        {"RefusedProbeKeepsTheAbortMethodThroughTheClosing", "setTransmitterMode_method",
         R"({"values": {"transmitter_mode": 1}, "sends": {"195": [{"response_code": 16}, {"response_code": 0}]},)"
         R"( "abort_at": 5})",
         Text({Start(1), Get("transmitter_mode_local"), Set("transmitter_mode", 1), Sent(144), Sent(107), ExitRun})},
        // The closing 195 is refused: shown, the mode of the start put back,
        // nothing saved.
        {"RefusedClosingModeWrite", "setTransmitterMode_method",
         R"({"values": {"transmitter_mode": 1}, "answers": [{"value": 1}],)"
         R"( "sends": {"195": [{"response_code": 0}, {"response_code": 0}, {"response_code": 16}]}})",
         Text({Start(1), Selection(1), Removal, Sent(144), Sent(107), Sent(51), Sent(16), Sent(195), Shown(195, 16),
               Get("transmitter_mode_local1"), Set("transmitter_mode", 1), Return})},
        {"ClosingCodesAreShownAndTheRunGoesOn", "setTransmitterMode_method",
         R"({"values": {"transmitter_mode": 1}, "answers": [{"value": 1}],)"
         R"( "sends": {"144": {"response_code": 7}, "107": {"response_code": 2}, "51": {"response_code": 6},)"
         R"( "16": {"response_code": 32}}})",
         Text({Start(1), Selection(1), Removal, Sent(144), Shown(144, 7), Sent(107), Shown(107, 2), Sent(51),
               Shown(51, 6), Sent(16), Shown(16, 32), Sent(195), R"(["SaveValues"])", Return})},
        // With the sensor the burst slots leave 6, 8 and 9 while the fluid
        // is not temperature-compensated; the pick of a row is what the
        // later rows of its slot read.
        {"ToModeOneMovesBurstSlots", "setTransmitterMode_method",
         R"({"values": {"transmitter_mode": 0, "processFluid": 1, "burst_variable_code_1": 6,)"
         R"( "burst_variable_code_2": 0, "burst_variable_code_3": 8, "burst_variable_code_4": 9},)"
         R"( "answers": [{"value": 1}, {"value": 0}, {"value": 10}, {"value": 250}]})",
         Text({Start(0), Selection(0), NewMode(1), Gets("processFluid", 2),
               Prompted(SlotVariable(0), SlotHelper(0), BurstPrompt("Process Temperature", 0), 0),
               Gets(SlotVariable(0), 2), Gets(SlotVariable(1), 3), Get(SlotVariable(2)),
               Prompted(SlotVariable(2), SlotHelper(2), BurstPrompt("Process Density", 2), 10), Get(SlotVariable(2)),
               Gets(SlotVariable(3), 2),
               Prompted(SlotVariable(3), SlotHelper(3), BurstPrompt("Cold Junction Temperature", 3), 250),
               AfterBranches, Removal, Closing})},
        {"ToModeOneSlotZeroColdJunctionPrompt", "setTransmitterMode_method",
         R"({"values": {"transmitter_mode": 0, "processFluid": 0, "burst_variable_code_1": 9},)"
         R"( "answers": [{"value": 1}, {"value": 3}]})",
         Text({Start(0), Selection(0), NewMode(1), Gets("processFluid", 2), Gets(SlotVariable(0), 2),
               Prompted(SlotVariable(0), SlotHelper(0),
                        "|en|'Cold Junction Temperature 'is assigned to the Burst Slot 0. Please choose another one.",
                        3),
               Gets(SlotVariable(1), 3), Gets(SlotVariable(2), 3), Gets(SlotVariable(3), 3), AfterBranches, Removal,
               Closing})},
        {"ToModeOneWithCompensatedFluidLeavesTheSlots", "setTransmitterMode_method",
         R"({"values": {"transmitter_mode": 0, "processFluid": 2, "burst_variable_code_1": 8},)"
         R"( "answers": [{"value": 1}]})",
         Text({Start(0), Selection(0), NewMode(1), Gets("processFluid", 2), AfterBranches, Removal, Closing})},
        {"ToModeZeroWithNothingToRepair", "setTransmitterMode_method",
         R"({"values": {"transmitter_mode": 1, "processFluid": 1, "displayInstallation": 2049},)"
         R"( "answers": [{"value": 0}]})",
         Text({Start(1), Selection(1), QuietModeZero, AfterBranches, Removal, Closing})},
        // Every repair of the branch without the sensor, in order.
        {"ToModeZeroRepairsEverything", "setTransmitterMode_method",
         R"({"values": {"transmitter_mode": 1, "processFluid": 2, "displayInstallation": 769,)"
         R"( "primary_variable_code": 6, "secondary_variable_code": 9, "tertiary_variable_code": 10,)"
         R"( "quaternary_variable_code": 8, "burst_variable_code_2": 6},)"
         R"( "answers": [{"value": 0}, {"value": 1}, {"value": 5}, {"value": 11}, {"value": 12}, {"value": 0}]})",
         Text({Start(1),
               Selection(1),
               NewMode(0),
               Gets("processFluid", 2),
               Set("processFluid_local", 0),
               Get("processFluid"),
               Edit("|en|'Process Fluid' is 'Temperature Compensated Saturated Steam'. Please choose another one:",
                    "processFluid_local"),
               Get("processFluid_local"),
               Set("processFluid", 1),
               Removed(DensityNote, 257),
               Removed(TemperatureNote, 1),
               Prompted("primary_variable_code", "primary_variable_code_local_ex_no_PT",
                        "|en|'Process Temperature' is assigned to the 'Primary Variable'. Please choose another one.",
                        5),
               Gets("secondary_variable_code", 2),
               Prompted("secondary_variable_code", "secondary_variable_code_local_ex_no_PT",
                        "|en|'Cold Junction Temperature' is assigned to the 'Secondary Variable'. Please choose "
                        "another one.",
                        11),
               Gets("tertiary_variable_code", 3),
               Get("quaternary_variable_code"),
               Prompted("quaternary_variable_code", "fourth_variable_code_local_ex_no_PT",
                        "|en|'Process Density' is assigned to the 'Fourth Variable'. Please choose another one.", 12),
               Get("quaternary_variable_code"),
               Sent(51),
               Gets(SlotVariable(0), 3),
               Prompted(SlotVariable(1), SlotHelper(1), BurstPrompt("Process Temperature", 1), 0),
               Gets(SlotVariable(1), 2),
               Gets(SlotVariable(2), 3),
               Gets(SlotVariable(3), 3),
               Sent(107),
               AfterBranches,
               Removal,
               Closing})},
        {"ToModeZeroCompensatedLiquidAndFourthVariablePrompt", "setTransmitterMode_method",
         R"({"values": {"transmitter_mode": 1, "processFluid": 3, "displayInstallation": 1,)"
         R"( "quaternary_variable_code": 6},)"
         R"( "answers": [{"value": 0}, {"value": 0}, {"value": 1}]})",
         Text(
             {Start(1),
              Selection(1),
              NewMode(0),
              Gets("processFluid", 2),
              Set("processFluid_local", 0),
              Get("processFluid"),
              Edit("|en|'Process Fluid' is 'Temperature Compensated Liquid'. Please choose another one:",
                   "processFluid_local"),
              Get("processFluid_local"),
              Set("processFluid", 0),
              Gets("displayInstallation", 2),
              Get("primary_variable_code"),
              Gets("secondary_variable_code", 3),
              Gets("tertiary_variable_code", 3),
              Prompted("quaternary_variable_code", "fourth_variable_code_local_ex_no_PT",
                       "|en|'Process Temperature 'is assigned to the 'Fourth Variable'. Please choose another one.", 1),
              Gets("quaternary_variable_code", 2),
              Sent(51),
              QuietSlots,
              Sent(107),
              AfterBranches,
              Removal,
              Closing})},
        // Commands 51 and 107 of the branch only show their codes.
        {"ToModeZeroRefusedMappingAndSlotsGoOn", "setTransmitterMode_method",
         R"({"values": {"transmitter_mode": 1, "processFluid": 1, "displayInstallation": 1},)"
         R"( "answers": [{"value": 0}], "sends": {"51": [{"response_code": 2}, {"response_code": 0}],)"
         R"( "107": [{"response_code": 5}, {"response_code": 0}]}})",
         Text({Start(1), Selection(1), NewMode(0), Gets("processFluid", 2), Gets("displayInstallation", 2),
               QuietDynamics, Sent(51), Shown(51, 2), QuietSlots, Sent(107), Shown(107, 5), AfterBranches, Removal,
               Closing})},
        // Command 129 answered 13: the selection is chosen again, from the
        // selection as it stands, until the device takes it.
        {"DisplayRetriedWhileTheDeviceAnswers13", "setTransmitterMode_method",
         R"({"values": {"transmitter_mode": 1, "processFluid": 1, "displayInstallation": 256},)"
         R"( "answers": [{"value": 0}, {"value": 0}, {"value": 4}],)"
         R"( "sends": {"129": [{"response_code": 13}, {"response_code": 13}, {"response_code": 0}]}})",
         Text({Start(1), Selection(1), NewMode(0), Gets("processFluid", 2), Get("displayInstallation"),
               Removed(TemperatureNote, 0), AtLeastOne, Reselected(0), AtLeastOne, Reselected(4), QuietDynamics,
               Sent(51), QuietSlots, Sent(107), AfterBranches, Removal, Closing})},
        // A mode that reads 1 before a retry: the selection itself is edited.
        {"DisplayRetryEditsTheSelectionWhileTheModeReadsOne", "setTransmitterMode_method",
         R"({"values": {"transmitter_mode": 1, "processFluid": 1, "displayInstallation": 512},)"
         R"( "answers": [{"value": 0}, {"value": 2}],)"
         R"( "sends": {"129": [{"response_code": 13, "values": {"transmitter_mode": 1}}, {"response_code": 0}]}})",
         Text({Start(1), Selection(1), NewMode(0), Gets("processFluid", 2), Removed(DensityNote, 0), AtLeastOne,
               Get("transmitter_mode"), Edit(DisplayPrompt, "displayInstallation"), Sent(129),
               Get("displayInstallation"), QuietDynamics, Sent(51), QuietSlots, Sent(107), AfterBranches, Removal,
               Closing})},
        {"DisplayInvalidFlangeTypeEnds", "setTransmitterMode_method",
         R"({"values": {"transmitter_mode": 1, "processFluid": 1, "displayInstallation": 513},)"
         R"( "answers": [{"value": 0}], "sends": {"129": {"response_code": 9}}})",
         Text({Start(1), Selection(1), NewMode(0), Gets("processFluid", 2), Removed(DensityNote, 1), Ack(FlangeText),
               R"(["Abort"])", Check, ExitRun})},
        {"DisplayInvalidWettedMaterialEnds", "setTransmitterMode_method",
         R"({"values": {"transmitter_mode": 1, "processFluid": 1, "displayInstallation": 257},)"
         R"( "answers": [{"value": 0}], "sends": {"129": {"response_code": 11}}})",
         Text({Start(1), Selection(1), NewMode(0), Gets("processFluid", 2), Get("displayInstallation"),
               Removed(TemperatureNote, 1), Ack(WettedText), R"(["Abort"])", Check, ExitRun})},
        {"DisplayInvalidFlangeTypeInARetryEnds", "setTransmitterMode_method",
         R"({"values": {"transmitter_mode": 1, "processFluid": 1, "displayInstallation": 512},)"
         R"( "answers": [{"value": 0}, {"value": 1}],)"
         R"( "sends": {"129": [{"response_code": 13}, {"response_code": 9}]}})",
         Text({Start(1), Selection(1), NewMode(0), Gets("processFluid", 2), Removed(DensityNote, 0), AtLeastOne,
               Reselected(1), Ack(FlangeText), R"(["Abort"])", Check, ExitRun})},
        {"DisplayOtherCodeEndsWithoutRetry", "setTransmitterMode_method",
         R"({"values": {"transmitter_mode": 1, "processFluid": 1, "displayInstallation": 512},)"
         R"( "answers": [{"value": 0}], "sends": {"129": {"response_code": 32}}})",
         Text({Start(1), Selection(1), NewMode(0), Gets("processFluid", 2), Removed(DensityNote, 0), Shown(129, 32),
               R"(["ProcessAbort"])", Check, ExitRun})},
        // Bit 0x8000 is no entry, yet a selection holding it keeps it.
        {"DisplayKeepsBit8000", "setTransmitterMode_method",
         R"({"values": {"transmitter_mode": 1, "processFluid": 1, "displayInstallation": -32000},)"
         R"( "answers": [{"value": 0}]})",
         Text({Start(1), Selection(1), NewMode(0), Gets("processFluid", 2), Removed(DensityNote, -32512),
               Removed(TemperatureNote, -32768), QuietDynamics, Sent(51), QuietSlots, Sent(107), AfterBranches, Removal,
               Closing})},
        // Aborts: exitTransmitterMode runs from its registration on.
        {"AbortAtTheLoopWarningRunsNothing", "setTransmitterMode_method",
         R"({"values": {"transmitter_mode": 1}, "abort_at": 2})", Text({Usual, Opening(ModeKeys), EmptyExit, Return})},
        {"AbortAtTheSelection", "setTransmitterMode_method",
         R"({"values": {"transmitter_mode": 1}, "answers": [{"value": 0}], "abort_at": 5})",
         Text({Start(1), Get("transmitter_mode_local"), Set("transmitter_mode", 1), R"(["SendCommand",195])", Check,
               Get("transmitter_mode"), Set("transmitter_mode_local", 1), Edit(SelectPrompt, "transmitter_mode_local"),
               ExitRun})},
        {"AbortAtAReassignmentKeepsItsTarget", "setTransmitterMode_method",
         R"({"values": {"transmitter_mode": 0, "processFluid": 0, "burst_variable_code_1": 8},)"
         R"( "answers": [{"value": 1}, {"value": 4}], "abort_at": 6})",
         Text({Start(0), Selection(0), NewMode(1), Gets("processFluid", 2), Get(SlotVariable(0)), Get(SlotVariable(0)),
               Set(SlotHelper(0), 0), Edit(BurstPrompt("Process Density", 0), SlotHelper(0)), ExitRun})},
        {"AbortAtTheFluidPrompt", "setTransmitterMode_method",
         R"({"values": {"transmitter_mode": 1, "processFluid": 2}, "answers": [{"value": 0}, {"value": 1}],)"
         R"( "abort_at": 6})",
         Text({Start(1), Selection(1), NewMode(0), Gets("processFluid", 2), Set("processFluid_local", 0),
               Get("processFluid"),
               Edit("|en|'Process Fluid' is 'Temperature Compensated Saturated Steam'. Please choose another one:",
                    "processFluid_local"),
               ExitRun})},
        {"AbortAfterTheRemovalRunsNothing", "setTransmitterMode_method",
         R"({"values": {"transmitter_mode": 1}, "answers": [{"value": 1}], "abort_at": 6})",
         Text({Start(1), Selection(1), Removal, Sent(144), EmptyExit, Return})},
        // Run as an abort method nothing can stop the display retries: they
        // give up after five answers 13 and the run goes on.
        {"AsAbortMethodTheDisplayRetriesGiveUp", "setTransmitterMode_method",
         R"({"values": {"transmitter_mode": 1, "processFluid": 1, "displayInstallation": 256},)"
         R"( "answers": [{"value": 0}, {"value": 1}, {"value": 1}, {"value": 1}, {"value": 1}],)"
         R"( "sends": {"129": {"response_code": 13}}})",
         Text({Start(1),
               Selection(1),
               NewMode(0),
               Gets("processFluid", 2),
               Get("displayInstallation"),
               Removed(TemperatureNote, 0),
               AtLeastOne,
               Reselected(1),
               AtLeastOne,
               Reselected(1),
               AtLeastOne,
               Reselected(1),
               AtLeastOne,
               Reselected(1),
               AtLeastOne,
               Ack("|en|Warning: Field device did not accept the display selection."),
               QuietDynamics,
               Sent(51),
               QuietSlots,
               Sent(107),
               AfterBranches,
               Removal,
               Closing}),
         true},
    };
}

// Each MethodCase from ModeCases becomes one instance of this fixture, and the Transcript test
// runs it through RunCase.
class TransmitterMode : public MethodCases {};
TEST_P(TransmitterMode, Transcript) { RunCase(); }
// CaseName names each instance, so a failing transcript is reported under the case's own name,
// such as RefusedProbe.
INSTANTIATE_TEST_SUITE_P(Methods, TransmitterMode, ::testing::ValuesIn(ModeCases()), CaseName);

// ------------------------------------------------------------ values left in the host

TEST_F(MethodTest, ARefusedProbeLeavesTheModeAsItWas) {
    // A single response 2 answers every 195, so the probe is refused and no selection follows. The
    // run still ends with S_OK.
    ASSERT_EQ(Run("setTransmitterMode_method",
                  R"({"values": {"transmitter_mode": 0}, "sends": {"195": {"response_code": 2}}})")
                  .result,
              S_OK);
    // The probe wrote 1 to transmitter_mode. This checks that the value of the start, restored
    // from transmitter_mode_local, is what stays in the host.
    EXPECT_EQ(Number("transmitter_mode"), 0.0);
}

TEST_F(MethodTest, ARefusedClosingPutsBackTheModeOfTheStart) {
    // Four 195 sends occur here: the probe, the selection, the end of the mode-0 branch and the
    // closing. Only the closing is refused, with 7. processFluid 1 and displayInstallation 1 leave
    // the mode-0 branch nothing to repair, so no further answers are needed.
    ASSERT_EQ(Run("setTransmitterMode_method",
                  R"({"values": {"transmitter_mode": 1, "processFluid": 1, "displayInstallation": 1},)"
                  R"( "answers": [{"value": 0}],)"
                  R"( "sends": {"195": [{"response_code": 0}, {"response_code": 0}, {"response_code": 0},)"
                  R"( {"response_code": 7}]}})")
                  .result,
              S_OK);
    // The mode returns to 1 from transmitter_mode_local1, even though the branch and the earlier
    // 195 sends ran with mode 0.
    EXPECT_EQ(Number("transmitter_mode"), 1.0);
}

TEST_F(MethodTest, AChosenModeStaysWhenTheDeviceTakesIt) {
    // The first answer picks mode 0. processFluid 3 is the temperature-compensated liquid that the
    // mode-0 branch makes the user replace, so the second answer, 1, becomes the new fluid.
    ASSERT_EQ(
        Run("setTransmitterMode_method", R"({"values": {"transmitter_mode": 1, "processFluid": 3,)"
                                         R"( "displayInstallation": 1}, "answers": [{"value": 0}, {"value": 1}]})")
            .result,
        S_OK);
    // Both written values stay in the host once every send succeeds.
    EXPECT_EQ(Number("transmitter_mode"), 0.0);
    EXPECT_EQ(Number("processFluid"), 1.0);
}

}  // namespace
}  // namespace ddk::testing
