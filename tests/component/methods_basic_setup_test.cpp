// The guided basic setup: its label, its opening, guards and tag, the
// transmitter mode with the repairs a new mode needs, and the whole run
// from the tag to the closing.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "methods_basic_setup_support.h"

namespace ddk::testing {
namespace {

using namespace repairs;

// ------------------------------------------------------------ pieces

// One call as its transcript entry.
template <class... A>
std::string Entry(A&&... args) {
    // Each argument is turned into a Json element in the order given, and the array is dumped
    // without spaces. Entry("CopyVariable", "a", "b") gives ["CopyVariable","a","b"]: one
    // transcript entry whose first element is the call's name and whose remaining elements are its
    // arguments.
    return Json::array({Json(std::forward<A>(args))...}).dump();
}

// Records a CopyVariable call with the destination first, matching the call's own argument order.
// Copied("transmitter_mode_local", "transmitter_mode") is therefore the entry that fills
// transmitter_mode_local from transmitter_mode, and swapping the two arguments describes the
// opposite copy.
std::string Copied(std::string_view destination, std::string_view source) {
    return Entry("CopyVariable", destination, source);
}

// A prompt with the ids array, which the transcript shows as the names the
// ids stand for (null where an element was never set).
std::string SetupEditIds(std::string_view prompt, const Json& ids, std::string_view variable) {
    // The EditDeviceVariable entry is preceded by SetupLocals and followed by Check. The ids
    // argument is passed as a Json array, so an element that was never set stays JSON null. In
    // WholeDefaultRun the lower-range prompt passes four ids and the last two are null.
    return Text({SetupLocals, Entry("EditDeviceVariable", prompt, ids, variable), Check});
}

// This acknowledgement follows the read of simulation_enable in every opening row that gets past
// the simulation guard. With abortAt 4 the run stops right after it: the introduction is recorded
// and the tag edit is not.
const std::string Introduction = SetupAck(
    R"(Basic Setup\r\n\r\nThis guided procedure will walk through all the steps required to set up this Brennick )"
    "vortex meter for basic operation.");
// In the rows that go on, the tag edit is followed by Sent(18). With abortAt 5 the run stops at
// the edit's check, so the tag is never sent.
const std::string TagEdit = SetupEdit(R"(|en|Device Tag\r\n\r\nEnter the device 'Tag':)", "tag");
// The acknowledgement is followed by ProcessAbort and its check. Outside an abort method, the run
// ends there and EmptyExit follows. Run as an abort method, the introduction follows instead, as
// the InAbortSimulationGoesOn row shows.
const std::string SimulationRefusal =
    Text({SetupAck("Flow Simulation must be deactivated."), R"(["ProcessAbort"])", Check});
// Replaces the whole of Opened. Usual is still recorded, but Opening(SetupKeys) is not: the run
// sends command 15, checks it, reads write_protect and shows the refusal. In the shown rows,
// write_protect 1 takes this path, while 251 goes on like a writable device.
const std::string WriteProtected =
    Text({Usual, R"(["SendCommand",15])", Check, Get("write_protect"), SetupLocals, WriteProtectRefusal});
// Usual followed by the opening with SetupKeys. It starts every opening row except the
// write-protected ones, and every row of WholeDefaultRun.
const std::string Opened = Text({Usual, Opening(SetupKeys)});

// The abort checks of a plain opening, guards, introduction and tag.
constexpr int OpeningChecks = 6;

// Shared by Choice and by the abort row that stops at the mode prompt. Both must spell the prompt
// identically, because the edited variable is transmitter_mode_local in both.
const std::string SelectPrompt = "Select whether or not the vortex meter has the optional temperature sensor:";
// Registers exitTransmitterMode. From this entry until Removal, an abort runs ExitRun; the rows
// that abort before it end with EmptyExit instead.
const std::string Added = R"(["AddAbortMethod","exitTransmitterMode"])";
// Unregisters exitTransmitterMode. Every path that finishes the mode section without aborting ends
// with it, either inside Kept or right after the refused-write copies.
const std::string Removal = R"(["RemoveAbortMethod","exitTransmitterMode"])";

// Mode 1 tried on the device.
const std::string Trial = Text({R"(["SendCommand",16])", Check, Copied("transmitter_mode_local", "transmitter_mode"),
                                Set("transmitter_mode", 1), Sent(195)});
// The trial taken: the saved mode back, the choice and its comparison.
const std::string Choice =
    Text({Copied("transmitter_mode", "transmitter_mode_local"), R"(["SendCommand",195])", Check, Added,
          Copied("transmitter_mode_local", "transmitter_mode"), Copied("transmitter_mode_local1", "transmitter_mode"),
          SetupEdit(SelectPrompt, "transmitter_mode_local"), Get("transmitter_mode"), Get("transmitter_mode_local")});
// The choice is read back from transmitter_mode_local and written into transmitter_mode with
// AssignInteger. The mode argument is the picked answer: Pick1 leads to NewMode(1) and Pick0 to
// NewMode(0). When the answer equals the current mode, no NewMode appears and Choice is followed
// directly by Removal.
std::string NewMode(int mode) {
    return Text({Get("transmitter_mode_local"), Entry("AssignInteger", "transmitter_mode", mode)});
}
// The new mode written, then kept.
const std::string WriteBack = Text({Sent(16), Sent(195)});
// Clears processFluid to 0, saves, and removes the abort method. This closes every row in which
// the device accepts the new mode. When command 195 is refused later, SaveValues is missing: the
// row copies the start mode back from transmitter_mode_local1 and then sets processFluid and calls
// Removal.
const std::string Kept = Text({Set("processFluid", 0), R"(["SaveValues"])", Removal});

// exitTransmitterMode run by the abort exit.
const std::string ExitRun =
    Text({R"(["AbortMethods"])",
          AbortMethod("exitTransmitterMode",
                      {R"(["SetStatusBitsAction",255,0],["SetXmtrStatusBitsAction",255,0],["SetRetryCount",3])",
                       Sent(16), Copied("transmitter_mode", "transmitter_mode_local1"), Sent(195)}),
          R"(["AbortMethods"])"});

// A thin wrapper that puts SetupLocals in front of ReassignedWith. The argument order is: the
// variable being repaired, the helper that the prompt edits, the prompt text, and the value
// picked. The picked value is what the row's after map expects in the target; for example, pick 5
// for primary_variable_code is checked as 5.
std::string Prompted(std::string_view target, std::string_view helper, std::string_view prompt, int pick) {
    return ReassignedWith(SetupLocals, target, helper, prompt, pick);
}

// Builds the prompt from the quantity name and the slot number through BurstPrompt. In the rows,
// slot 0's pick is the value expected afterwards in burst_variable_code_1, slot 2's in
// burst_variable_code_3, and so on. Where a row needs the prompt wording spelled out, it calls
// Prompted directly instead.
std::string SlotPrompted(int slot, std::string_view name, int pick) {
    return Prompted(SlotVariable(slot), SlotHelper(slot), BurstPrompt(name, slot), pick);
}
// Shown each time command 129 answers 13, before the new selection. A row therefore has one
// AtLeastOne per refused 129; in the give-up row there are five, although only four new selections
// are recorded.
const std::string AtLeastOne = SetupAck(AtLeastOneText);

// A display entry announced, cleared and written with command 129.
std::string Announced(std::string_view note, int after) {
    // The selection is read, the note is acknowledged, and the selection is read again, set to
    // after and sent with command 129. Each note clears one bit. 769 becomes 257 after the density
    // note (512 cleared) and 1 after the temperature note (256 cleared). -32000 becomes -32512,
    // then -32768, so bit 0x8000 survives both.
    return Text({Get("displayInstallation"), SetupAck(note), Get("displayInstallation"),
                 Set("displayInstallation", after), Sent(129)});
}
// A new selection in mode 0: the selection copied in, edited, copied back.
const std::string Reselected =
    Text({Get("transmitter_mode"), Copied("displayInstallation_local", "displayInstallation"),
          SetupEdit(DisplayPrompt, "displayInstallation_local"),
          Copied("displayInstallation", "displayInstallation_local"), Sent(129)});

// ------------------------------------------------------------ scripted runs

// The default script with some host values and the mode section's answers
// changed.
SetupScript With(const char* values, std::vector<Json> mode = {Keep}, const char* sends = "{}",
                 std::optional<int> abortAt = std::nullopt) {
    // Starts from a default SetupScript, so anything not named here keeps its default.
    SetupScript script;
    // update merges top-level keys. Only the host values named in the string change; the others
    // keep the script's defaults.
    script.values.update(Json::parse(values));
    // The answers to the mode section's prompts replace the default list wholesale and are
    // consumed in order. {Pick0, Enter(5)} answers the mode prompt with 0 and the next prompt with
    // 5. An empty list is used where no prompt is expected.
    script.mode = std::move(mode);
    // Keyed by command number. A single reply object answers every send of that command. An array
    // is used one entry per send in order. In "195": [0, 0, 16, 0], the third send of 195 (the
    // final mode write) is the one answered 16.
    script.sends = Json::parse(sends);
    // abortAt names the check that aborts, counted from the start of the run. 2 stops at the loop
    // warning, 4 at the introduction, 5 at the tag, and OpeningChecks + n reaches into the mode
    // section. Without it, no check aborts.
    script.abortAt = abortAt;
    return script;
}

// One row of a parameterised suite: a script, the calls expected from one section, and the checks
// made after the run.
struct SetupCase {
    // Used as the test's name through SetupCaseName, so each title must be unique within its suite
    // and contain only letters, digits and underscores, as gtest requires.
    std::string title;
    // The host values, prompt answers, replies and abort point given to the method.
    SetupScript script;
    std::string expected;         // the section's calls, comma-separated
    bool ends = false;            // the run ends within the section
    Json after = Json::object();  // host values after the run
    bool inAbort = false;         // run as an abort method
};

// gtest prints the parameter through this overload, so a failure names the row by its title
// instead of dumping the struct's bytes.
void PrintTo(const SetupCase& c, std::ostream* os) { *os << c.title; }
// Supplies the name suffix for each instantiated row.
std::string SetupCaseName(const ::testing::TestParamInfo<SetupCase>& info) { return info.param.title; }

// The fixture shared by the opening and mode suites. Each suite derives an empty class from it and
// calls RunCase with its own Section, so both read rows the same way.
class SetupCases : public BasicSetupTest, public ::testing::WithParamInterface<SetupCase> {
protected:
    // Runs the method, cuts one section out of the whole transcript and compares it. Optionally,
    // it also checks that the run ended inside the section and what host values remained.
    void RunCase(Section section) {
        const SetupCase& c = GetParam();
        // inAbort runs the same method as an abort method. There, Abort and ProcessAbort do not
        // end the run, as the InAbort rows show; otherwise the ordinary run is used.
        refhost::MethodRunResult run = c.inAbort ? RunAsAbortMethod("basic_setup_method_basic", c.script.Text())
                                                 : Run("basic_setup_method_basic", c.script.Text());
        // A failed run stops the test here, because comparing the calls of a run that did not
        // finish would only add noise. run.note is printed with the failure.
        ASSERT_EQ(run.result, S_OK) << run.note;
        Json calls = Json::array();
        // Keeps only the call field of each recorded entry, so the comparison covers the calls in
        // order and nothing else the runner records.
        for (const auto& call : run.calls) calls.push_back(call.call);
        // Only the given section's calls are compared. The opening suite therefore ignores the
        // mode section and later sections, and the mode suite ignores the opening.
        const Json part = SectionCalls(calls, section);
        // The row's entries are comma-separated, so wrapping them in brackets makes one JSON
        // array. A missing or extra comma makes the parse fail instead of comparing.
        EXPECT_EQ(part, Json::parse("[" + c.expected + "]"));
        // Only rows marked ends check what follows the section. For the others, later sections may
        // run freely.
        if (c.ends) {
            // Nothing runs after the section's last call but the return.
            ASSERT_GT(calls.size(), part.size());
            Json tail = Json::array();
            // Takes the last part.size() + 1 calls. With 40 calls and a part of 10, k runs from 29
            // to 39, which is 11 calls.
            for (std::size_t k = calls.size() - part.size() - 1; k < calls.size(); ++k) tail.push_back(calls[k]);
            Json expected = part;
            expected.push_back(Json::parse(Return));
            // Succeeds only if the section's calls are the final ones before the return, with no
            // other call in between.
            EXPECT_EQ(tail, expected);
        }
        // Each listed variable is read through Number and compared as a double. Variables left out
        // of after are not checked, so an empty object checks nothing.
        for (const auto& [variable, value] : c.after.items())
            EXPECT_EQ(Number(variable), value.get<double>()) << variable;
    }
};

// ------------------------------------------------------------ opening, guards, introduction, tag

std::vector<SetupCase> OpeningCases() {
    // Built without With and holding one changed value, this script is used by the row that runs
    // write-protected as an abort method.
    SetupScript asAbortMethod;
    asAbortMethod.values["write_protect"] = 1;
    // simulation_enable 1 leads to the refusal, which does not end an abort-method run.
    SetupScript simulationInAbort;
    simulationInAbort.values["simulation_enable"] = 1;
    // Rows without a fourth field default to ends false, an empty after map and an ordinary run.
    return {
        {"WritableDeviceWithoutSimulation", SetupScript{},
         Text({Opened, Sent(190), Get("simulation_enable"), Introduction, TagEdit, Sent(18)})},
        {"WriteProtect251GoesOn", With(R"({"write_protect": 251})"),
         Text({Opened, Sent(190), Get("simulation_enable"), Introduction, TagEdit, Sent(18)})},
        {"WriteProtectedEndsAfterCommand15", With(R"({"write_protect": 1})"), Text({WriteProtected, EmptyExit}), true},
        {"SimulationOneEndsBeforeTheIntroduction", With(R"({"simulation_enable": 1})"),
         Text({Opened, Sent(190), Get("simulation_enable"), SimulationRefusal, EmptyExit}), true},
        {"SimulationTwoEndsBeforeTheIntroduction", With(R"({"simulation_enable": 2})"),
         Text({Opened, Sent(190), Get("simulation_enable"), SimulationRefusal, EmptyExit}), true},
        // The guard tests the host's value, not the reply.
        {"Command190CodeIsNotExamined", With("{}", {Keep}, R"({"190": {"response_code": 6}})"),
         Text({Opened, Sent(190), Get("simulation_enable"), Introduction, TagEdit, Sent(18)})},
        {"RefusedTagIsShownAndTheRunGoesOn", With("{}", {Keep}, R"({"18": {"response_code": 7}})"),
         Text({Opened, Sent(190), Get("simulation_enable"), Introduction, TagEdit, Sent(18), Shown(18, 7)})},
        {"AbortAtTheLoopWarning", With("{}", {Keep}, "{}", 2), Text({Opened, EmptyExit}), true},
        {"AbortAtTheIntroduction", With("{}", {Keep}, "{}", 4),
         Text({Opened, Sent(190), Get("simulation_enable"), Introduction, EmptyExit}), true},
        {"AbortAtTheTagSendsNothing", With("{}", {Keep}, "{}", 5),
         Text({Opened, Sent(190), Get("simulation_enable"), Introduction, TagEdit, EmptyExit}), true},
        // Run as an abort method no check ends it: past ProcessAbort it goes on.
        {"InAbortWriteProtectedGoesOn", asAbortMethod,
         Text({WriteProtected, SetupLocals, LoopWarning, Sent(190), Get("simulation_enable"), Introduction, TagEdit,
               Sent(18)}),
         false, Json::object(), true},
        {"InAbortSimulationGoesOn", simulationInAbort,
         Text({Opened, Sent(190), Get("simulation_enable"), SimulationRefusal, Introduction, TagEdit, Sent(18)}), false,
         Json::object(), true},
    };
}

// The empty subclass gives the opening rows a suite of their own.
class BasicSetupOpening : public SetupCases {};
// Only the opening, guards, introduction and tag are compared. A row whose run goes on into the
// mode section still passes.
TEST_P(BasicSetupOpening, Transcript) { RunCase(Section::OpeningAndTag); }
// Rows are created under the Methods prefix, and SetupCaseName names each one by its title.
INSTANTIATE_TEST_SUITE_P(Methods, BasicSetupOpening, ::testing::ValuesIn(OpeningCases()), SetupCaseName);

// ------------------------------------------------------------ transmitter mode

const Json Pick0 = Enter(0);
// The prompt answer 1, used as the mode choice for the rows that switch to mode 1.
const Json Pick1 = Enter(1);

// Each mode row starts with Trial. Rows that pass the trial continue with Choice, and the mode
// picked decides which repairs follow: NewMode(1) leads to slot repairs, and NewMode(0) leads to
// the display announcements, the dynamic-variable repairs, command 51 and the slot repairs.
std::vector<SetupCase> ModeCases() {
    // Pick0 answers the mode prompt, and the four Enter(1) answer the four new selections. The
    // single reply 13 answers each of the five sends of 129: the announcement's send and four
    // sends after Reselected.
    SetupScript giveUp = With(R"({"transmitter_mode": 1, "displayInstallation": 256})",
                              {Pick0, Enter(1), Enter(1), Enter(1), Enter(1)}, R"({"129": {"response_code": 13}})");
    // Selection 512 brings the density announcement, which clears it to 0. Its send of 129 is
    // answered 9, which leads to the flange text and Abort; in an abort-method run, this is
    // followed by the rest of the section.
    SetupScript flangeInAbort =
        With(R"({"transmitter_mode": 1, "displayInstallation": 512})", {Pick0}, R"({"129": {"response_code": 9}})");
    // The rows below check what the method does with the transmitter mode and the repairs that a
    // new mode needs.
    return {
        // The device refuses mode 1: nothing is asked, and the host keeps
        // the mode the device kept.
        {"RefusedTrialSkipsTheSection",
         With(R"({"transmitter_mode": 0})", {}, R"({"195": [{"response_code": 2}, {"response_code": 0}]})"),
         Text({Trial, Copied("transmitter_mode", "transmitter_mode_local")}),
         false,
         {{"transmitter_mode", 0}}},
        {"UnchangedModeOnlyWritesTheSavedModeBack",
         With(R"({"transmitter_mode": 1, "burst_variable_code_1": 9})"),
         Text({Trial, Choice, Removal}),
         false,
         {{"transmitter_mode", 1}, {"burst_variable_code_1", 9}}},
        {"ToModeOneWithSaturatedSteamLeavesTheSlots",
         With(R"({"transmitter_mode": 0, "processFluid": 2, "burst_variable_code_1": 8})", {Pick1}),
         Text({Trial, Choice, NewMode(1), Gets("processFluid", 2), WriteBack, Kept}),
         false,
         {{"transmitter_mode", 1}, {"processFluid", 0}, {"burst_variable_code_1", 8}}},
        {"ToModeOneWithCompensatedLiquidLeavesTheSlots",
         With(R"({"transmitter_mode": 0, "processFluid": 3, "burst_variable_code_2": 6})", {Pick1}),
         Text({Trial, Choice, NewMode(1), Gets("processFluid", 2), WriteBack, Kept}),
         false,
         {{"transmitter_mode", 1}, {"processFluid", 0}, {"burst_variable_code_2", 6}}},
        // The slots leave 6, 8 and 9, each row reading what the one before
        // it left; the repaired slots are sent with command 107.
        {"ToModeOneMovesTheBurstSlotsAndSendsThem",
         With(R"({"transmitter_mode": 0, "processFluid": 1, "burst_variable_code_1": 6, "burst_variable_code_2": 0,)"
              R"( "burst_variable_code_3": 8, "burst_variable_code_4": 9})",
              {Pick1, Pick0, Enter(10), Enter(250)}),
         Text({Trial, Choice, NewMode(1), Gets("processFluid", 2), SlotPrompted(0, "Process Temperature", 0),
               Gets(SlotVariable(0), 2), Gets(SlotVariable(1), 3), Get(SlotVariable(2)),
               SlotPrompted(2, "Process Density", 10), Get(SlotVariable(2)), Gets(SlotVariable(3), 2),
               SlotPrompted(3, "Cold Junction Temperature", 250), Sent(107), WriteBack, Kept}),
         false,
         {{"transmitter_mode", 1},
          {"burst_variable_code_1", 0},
          {"burst_variable_code_3", 10},
          {"burst_variable_code_4", 250}}},
        {"ToModeOneSlotZeroColdJunctionPrompt",
         With(R"({"transmitter_mode": 0, "processFluid": 0, "burst_variable_code_1": 9})", {Pick1, Enter(3)}),
         Text({Trial, Choice, NewMode(1), Gets("processFluid", 2), Gets(SlotVariable(0), 2),
               Prompted(SlotVariable(0), SlotHelper(0),
                        "|en|'Cold Junction Temperature 'is assigned to the Burst Slot 0. Please choose another one.",
                        3),
               Gets(SlotVariable(1), 3), Gets(SlotVariable(2), 3), Gets(SlotVariable(3), 3), Sent(107), WriteBack,
               Kept}),
         false,
         {{"burst_variable_code_1", 3}}},
        {"ToModeOneRefusedSlotWriteIsShown",
         With(R"({"transmitter_mode": 0, "processFluid": 0})", {Pick1}, R"({"107": {"response_code": 5}})"),
         Text({Trial, Choice, NewMode(1), Gets("processFluid", 2), QuietSlots, Sent(107), Shown(107, 5), WriteBack,
               Kept})},
        // Every repair of the mode without the sensor, in order; the fluid
        // is not asked for.
        {"ToModeZeroRepairsEverything",
         With(R"({"transmitter_mode": 1, "processFluid": 2, "displayInstallation": 769, "primary_variable_code": 6,)"
              R"( "secondary_variable_code": 8, "tertiary_variable_code": 9, "quaternary_variable_code": 6,)"
              R"( "burst_variable_code_2": 6, "burst_variable_code_4": 9})",
              {Pick0, Enter(5), Enter(10), Enter(11), Pick0, Enter(250), Enter(12)}),
         Text(
             {Trial,
              Choice,
              NewMode(0),
              Announced(DensityNote, 257),
              Announced(TemperatureNote, 1),
              Prompted("primary_variable_code", "primary_variable_code_local_ex_no_PT",
                       "|en|'Process Temperature' is assigned to the 'Primary Variable'. Please choose another one.",
                       5),
              Get("secondary_variable_code"),
              Prompted("secondary_variable_code", "secondary_variable_code_local_ex_no_PT",
                       "|en|'Process Density' is assigned to the 'Secondary Variable'. Please choose another one.", 10),
              Get("secondary_variable_code"),
              Gets("tertiary_variable_code", 2),
              Prompted("tertiary_variable_code", "tertiary_variable_code_local_ex_no_PT",
                       "|en|'Cold Junction Temperature' is assigned to the 'Third Variable'. Please choose another "
                       "one.",
                       11),
              Prompted("quaternary_variable_code", "fourth_variable_code_local_ex_no_PT",
                       "|en|'Process Temperature 'is assigned to the 'Fourth Variable'. Please choose another one.", 0),
              Gets("quaternary_variable_code", 2),
              Sent(51),
              Gets(SlotVariable(0), 3),
              SlotPrompted(1, "Process Temperature", 250),
              Gets(SlotVariable(1), 2),
              Gets(SlotVariable(2), 3),
              Gets(SlotVariable(3), 2),
              SlotPrompted(3, "Cold Junction Temperature", 12),
              Sent(107),
              WriteBack,
              Kept}),
         false,
         {{"transmitter_mode", 0},
          {"processFluid", 0},
          {"displayInstallation", 1},
          {"primary_variable_code", 5},
          {"secondary_variable_code", 10},
          {"tertiary_variable_code", 11},
          {"quaternary_variable_code", 0},
          {"burst_variable_code_2", 250},
          {"burst_variable_code_4", 12}}},
        {"ToModeZeroWithNothingToRepair", With(R"({"transmitter_mode": 1, "displayInstallation": 1})", {Pick0}),
         Text({Trial, Choice, NewMode(0), Gets("displayInstallation", 2), QuietDynamics, Sent(51), QuietSlots,
               Sent(107), WriteBack, Kept})},
        // Every dynamic variable on the process temperature: one prompt each,
        // the later rows of a variable reading what the first one wrote.
        {"ToModeZeroEveryDynamicVariableOnProcessTemperature",
         With(R"({"transmitter_mode": 1, "displayInstallation": 1, "primary_variable_code": 6,)"
              R"( "secondary_variable_code": 6, "tertiary_variable_code": 6, "quaternary_variable_code": 6,)"
              R"( "burst_variable_code_1": 9, "burst_variable_code_2": 9, "burst_variable_code_3": 9,)"
              R"( "burst_variable_code_4": 6})",
              {Pick0, Enter(4), Enter(1), Enter(11), Enter(12), Enter(250), Enter(3), Enter(5), Enter(10)}),
         Text({Trial,
               Choice,
               NewMode(0),
               Gets("displayInstallation", 2),
               Prompted("primary_variable_code", "primary_variable_code_local_ex_no_PT",
                        "|en|'Process Temperature' is assigned to the 'Primary Variable'. Please choose another one.",
                        4),
               Prompted("secondary_variable_code", "secondary_variable_code_local_ex_no_PT",
                        "|en|'Process Temperature' is assigned to the 'Secondary Variable'. Please choose another "
                        "one.",
                        1),
               Gets("secondary_variable_code", 2),
               Prompted("tertiary_variable_code", "tertiary_variable_code_local_ex_no_PT",
                        "|en|'Process Temperature' is assigned to the 'Third Variable'. Please choose another one.",
                        11),
               Gets("tertiary_variable_code", 2),
               Prompted("quaternary_variable_code", "fourth_variable_code_local_ex_no_PT",
                        "|en|'Process Temperature 'is assigned to the 'Fourth Variable'. Please choose another one.",
                        12),
               Gets("quaternary_variable_code", 2),
               Sent(51),
               Gets(SlotVariable(0), 2),
               Prompted(SlotVariable(0), SlotHelper(0),
                        "|en|'Cold Junction Temperature 'is assigned to the Burst Slot 0. Please choose another one.",
                        250),
               Gets(SlotVariable(1), 2),
               SlotPrompted(1, "Cold Junction Temperature", 3),
               Gets(SlotVariable(2), 2),
               SlotPrompted(2, "Cold Junction Temperature", 5),
               SlotPrompted(3, "Process Temperature", 10),
               Gets(SlotVariable(3), 2),
               Sent(107),
               WriteBack,
               Kept}),
         false,
         {{"primary_variable_code", 4},
          {"secondary_variable_code", 1},
          {"tertiary_variable_code", 11},
          {"quaternary_variable_code", 12},
          {"burst_variable_code_1", 250},
          {"burst_variable_code_2", 3},
          {"burst_variable_code_3", 5},
          {"burst_variable_code_4", 10}}},
        // The density and cold-junction rows of the later variables and slots.
        {"ToModeZeroDensityAndColdJunctionRows",
         With(R"({"transmitter_mode": 1, "displayInstallation": 1, "secondary_variable_code": 9,)"
              R"( "tertiary_variable_code": 8, "quaternary_variable_code": 9, "burst_variable_code_1": 250,)"
              R"( "burst_variable_code_2": 8, "burst_variable_code_3": 6, "burst_variable_code_4": 8})",
              {Pick0, Enter(2), Enter(3), Enter(0), Enter(1), Enter(2), Enter(11)}),
         Text({Trial,
               Choice,
               NewMode(0),
               Gets("displayInstallation", 2),
               Get("primary_variable_code"),
               Gets("secondary_variable_code", 2),
               Prompted("secondary_variable_code", "secondary_variable_code_local_ex_no_PT",
                        "|en|'Cold Junction Temperature' is assigned to the 'Secondary Variable'. Please choose "
                        "another one.",
                        2),
               Get("tertiary_variable_code"),
               Prompted("tertiary_variable_code", "tertiary_variable_code_local_ex_no_PT",
                        "|en|'Process Density' is assigned to the 'Third Variable'. Please choose another one.", 3),
               Get("tertiary_variable_code"),
               Gets("quaternary_variable_code", 2),
               Prompted("quaternary_variable_code", "fourth_variable_code_local_ex_no_PT",
                        "|en|'Cold Junction Temperature' is assigned to the 'Fourth Variable'. Please choose another "
                        "one.",
                        0),
               Sent(51),
               Gets(SlotVariable(0), 3),
               Get(SlotVariable(1)),
               SlotPrompted(1, "Process Density", 1),
               Get(SlotVariable(1)),
               SlotPrompted(2, "Process Temperature", 2),
               Gets(SlotVariable(2), 2),
               Get(SlotVariable(3)),
               SlotPrompted(3, "Process Density", 11),
               Get(SlotVariable(3)),
               Sent(107),
               WriteBack,
               Kept}),
         false,
         {{"secondary_variable_code", 2},
          {"tertiary_variable_code", 3},
          {"quaternary_variable_code", 0},
          {"burst_variable_code_2", 1},
          {"burst_variable_code_3", 2},
          {"burst_variable_code_4", 11}}},
        // Refused writes of the repairs and of the final assembly read are
        // only shown.
        {"ToModeZeroRefusedWritesAreOnlyShown",
         With(R"({"transmitter_mode": 1, "displayInstallation": 1})", {Pick0},
              R"({"51": [{"response_code": 7}, {"response_code": 0}], "107": [{"response_code": 2},)"
              R"( {"response_code": 0}], "16": [{"response_code": 0}, {"response_code": 32}, {"response_code": 0}]})"),
         Text({Trial, Choice, NewMode(0), Gets("displayInstallation", 2), QuietDynamics, Sent(51), Shown(51, 7),
               QuietSlots, Sent(107), Shown(107, 2), Sent(16), Shown(16, 32), Sent(195), Kept})},
        // The device keeps its mode: the code is shown, the host goes back to
        // the mode of the start, and nothing is saved.
        {"RefusedModeWriteKeepsTheStartModeAndSavesNothing",
         With(R"({"transmitter_mode": 1, "processFluid": 1, "displayInstallation": 1})", {Pick0},
              R"({"195": [{"response_code": 0}, {"response_code": 0}, {"response_code": 16}, {"response_code": 0}]})"),
         Text({Trial, Choice, NewMode(0), Gets("displayInstallation", 2), QuietDynamics, Sent(51), QuietSlots,
               Sent(107), Sent(16), Sent(195), Shown(195, 16), Copied("transmitter_mode", "transmitter_mode_local1"),
               Set("processFluid", 0), Removal}),
         false,
         {{"transmitter_mode", 1}, {"processFluid", 0}}},
        {"RefusedModeOneWriteKeepsModeZero",
         With(R"({"transmitter_mode": 0, "processFluid": 2})", {Pick1},
              R"({"195": [{"response_code": 0}, {"response_code": 0}, {"response_code": 7}, {"response_code": 0}]})"),
         Text({Trial, Choice, NewMode(1), Gets("processFluid", 2), Sent(16), Sent(195), Shown(195, 7),
               Copied("transmitter_mode", "transmitter_mode_local1"), Set("processFluid", 0), Removal}),
         false,
         {{"transmitter_mode", 0}}},
        // Command 129 answered 13: chosen again, as often as the device asks.
        {"DisplayAnswered13IsChosenAgainUntilTaken",
         With(
             R"({"transmitter_mode": 1, "displayInstallation": 256})", {Pick0, Enter(1), Enter(2), Enter(4)},
             R"({"129": [{"response_code": 13}, {"response_code": 13}, {"response_code": 13}, {"response_code": 0}]})"),
         Text({Trial, Choice, NewMode(0), Get("displayInstallation"), Announced(TemperatureNote, 0), AtLeastOne,
               Reselected, AtLeastOne, Reselected, AtLeastOne, Reselected, QuietDynamics, Sent(51), QuietSlots,
               Sent(107), WriteBack, Kept}),
         false,
         {{"displayInstallation", 4}}},
        // A kept selection starts from the selection as it stands, so no
        // stale bit of an earlier choice is written.
        {"KeptReselectionWritesNoStaleBits",
         With(R"({"transmitter_mode": 1, "displayInstallation": 513, "displayInstallation_local": 2048})",
              {Pick0, Keep}, R"({"129": [{"response_code": 13}, {"response_code": 0}]})"),
         Text({Trial, Choice, NewMode(0), Announced(DensityNote, 1), AtLeastOne, Reselected,
               Gets("displayInstallation", 1), QuietDynamics, Sent(51), QuietSlots, Sent(107), WriteBack, Kept}),
         false,
         {{"displayInstallation", 1}}},
        // A mode that reads 1 before a new selection: the selection itself
        // is edited.
        {"ReselectionEditsTheSelectionWhileTheModeReadsOne",
         With(R"({"transmitter_mode": 1, "displayInstallation": 512})", {Pick0, Enter(2)},
              R"({"129": [{"response_code": 13, "values": {"transmitter_mode": 1}}, {"response_code": 0}]})"),
         Text({Trial, Choice, NewMode(0), Announced(DensityNote, 0), AtLeastOne, Get("transmitter_mode"),
               SetupEdit(DisplayPrompt, "displayInstallation"), Sent(129), Get("displayInstallation"), QuietDynamics,
               Sent(51), QuietSlots, Sent(107), WriteBack, Kept})},
        {"DisplayInvalidFlangeTypeEndsThroughExitTransmitterMode",
         With(R"({"transmitter_mode": 1, "displayInstallation": 513})", {Pick0}, R"({"129": {"response_code": 9}})"),
         Text({Trial, Choice, NewMode(0), Announced(DensityNote, 1), SetupAck(FlangeText), R"(["Abort"])", Check,
               ExitRun}),
         true,
         {{"transmitter_mode", 1}}},
        {"DisplayInvalidWettedMaterialEnds",
         With(R"({"transmitter_mode": 1, "displayInstallation": 257})", {Pick0}, R"({"129": {"response_code": 11}})"),
         Text({Trial, Choice, NewMode(0), Get("displayInstallation"), Announced(TemperatureNote, 1),
               SetupAck(WettedText), R"(["Abort"])", Check, ExitRun}),
         true},
        {"DisplayInvalidFlangeTypeAfterAReselectionEnds",
         With(R"({"transmitter_mode": 1, "displayInstallation": 512})", {Pick0, Enter(1)},
              R"({"129": [{"response_code": 13}, {"response_code": 9}]})"),
         Text({Trial, Choice, NewMode(0), Announced(DensityNote, 0), AtLeastOne, Reselected, SetupAck(FlangeText),
               R"(["Abort"])", Check, ExitRun}),
         true},
        {"DisplayOtherCodeEndsWithProcessAbort",
         With(R"({"transmitter_mode": 1, "displayInstallation": 512})", {Pick0}, R"({"129": {"response_code": 7}})"),
         Text({Trial, Choice, NewMode(0), Announced(DensityNote, 0), Shown(129, 7), R"(["ProcessAbort"])", Check,
               ExitRun}),
         true},
        // Bit 0x8000 is no entry, yet a selection holding it keeps it.
        {"DisplayKeepsBit8000", With(R"({"transmitter_mode": 1, "displayInstallation": -32000})", {Pick0}),
         Text({Trial, Choice, NewMode(0), Announced(DensityNote, -32512), Announced(TemperatureNote, -32768),
               QuietDynamics, Sent(51), QuietSlots, Sent(107), WriteBack, Kept})},
        // Run as an abort method Abort ends nothing: the section goes on as
        // after a taken selection.
        {"InAbortInvalidFlangeTypeGoesOn", flangeInAbort,
         Text({Trial, Choice, NewMode(0), Announced(DensityNote, 0), SetupAck(FlangeText), R"(["Abort"])", Check,
               Get("displayInstallation"), QuietDynamics, Sent(51), QuietSlots, Sent(107), WriteBack, Kept}),
         false, Json::object(), true},
        // Nothing stops the new selections there: they give up after five
        // answers 13 and the section goes on.
        {"InAbortReselectionsGiveUp", giveUp,
         Text({Trial,
               Choice,
               NewMode(0),
               Get("displayInstallation"),
               Announced(TemperatureNote, 0),
               AtLeastOne,
               Reselected,
               AtLeastOne,
               Reselected,
               AtLeastOne,
               Reselected,
               AtLeastOne,
               Reselected,
               AtLeastOne,
               SetupAck("|en|Warning: Field device did not accept the display selection."),
               QuietDynamics,
               Sent(51),
               QuietSlots,
               Sent(107),
               WriteBack,
               Kept}),
         false, Json::object(), true},
        // Aborts: exitTransmitterMode runs only from its registration to its
        // removal.
        {"AbortAtTheFinalAssemblyReadRunsNothing", With("{}", {}, "{}", OpeningChecks + 1),
         Text({R"(["SendCommand",16])", Check, EmptyExit}), true},
        {"AbortAtTheTrialRunsNothing", With("{}", {}, "{}", OpeningChecks + 2), Text({Trial, EmptyExit}), true},
        {"AbortAtTheSavedModeWriteRunsNothing", With("{}", {}, "{}", OpeningChecks + 3),
         Text(
             {Trial, Copied("transmitter_mode", "transmitter_mode_local"), R"(["SendCommand",195])", Check, EmptyExit}),
         true},
        {"AbortAtTheModePromptPutsTheModeBack",
         With(R"({"transmitter_mode": 1})", {Pick0}, "{}", OpeningChecks + 4),
         Text({Trial, Copied("transmitter_mode", "transmitter_mode_local"), R"(["SendCommand",195])", Check, Added,
               Copied("transmitter_mode_local", "transmitter_mode"),
               Copied("transmitter_mode_local1", "transmitter_mode"), SetupEdit(SelectPrompt, "transmitter_mode_local"),
               ExitRun}),
         true,
         {{"transmitter_mode", 1}}},
        {"AbortAtABurstSlotPrompt",
         With(R"({"transmitter_mode": 0, "processFluid": 0, "burst_variable_code_1": 8})", {Pick1, Enter(4)}, "{}",
              OpeningChecks + 5),
         Text({Trial, Choice, NewMode(1), Gets("processFluid", 2), Gets(SlotVariable(0), 2), Set(SlotHelper(0), 0),
               SetupEdit(BurstPrompt("Process Density", 0), SlotHelper(0)), ExitRun}),
         true,
         {{"transmitter_mode", 0}, {"burst_variable_code_1", 8}}},
        {"AbortAtTheDisplayAnnouncement",
         With(R"({"transmitter_mode": 1, "displayInstallation": 512})", {Pick0}, "{}", OpeningChecks + 5),
         Text({Trial, Choice, NewMode(0), Get("displayInstallation"), SetupAck(DensityNote), ExitRun}), true},
        {"AbortAtADynamicVariablePrompt",
         With(R"({"transmitter_mode": 1, "displayInstallation": 1, "secondary_variable_code": 6})", {Pick0, Enter(4)},
              "{}", OpeningChecks + 5),
         Text(
             {Trial, Choice, NewMode(0), Gets("displayInstallation", 2), Get("primary_variable_code"),
              Get("secondary_variable_code"), Set("secondary_variable_code_local_ex_no_PT", 0),
              SetupEdit("|en|'Process Temperature' is assigned to the 'Secondary Variable'. Please choose another one.",
                        "secondary_variable_code_local_ex_no_PT"),
              ExitRun}),
         true,
         {{"secondary_variable_code", 6}}},
        {"AbortAtTheModeWriteStillRunsExitTransmitterMode",
         With(R"({"transmitter_mode": 1, "displayInstallation": 1})", {Pick0}, "{}", OpeningChecks + 8),
         Text({Trial, Choice, NewMode(0), Gets("displayInstallation", 2), QuietDynamics, Sent(51), QuietSlots,
               Sent(107), Sent(16), Sent(195), ExitRun}),
         true,
         {{"transmitter_mode", 1}}},
    };
}

// The empty subclass gives the mode rows a suite of their own.
class BasicSetupMode : public SetupCases {};
// Only the transmitter-mode section is compared, so the opening's calls for each row are not part
// of expected.
TEST_P(BasicSetupMode, Transcript) { RunCase(Section::TransmitterMode); }
// As for the opening suite, rows are named by their titles.
INSTANTIATE_TEST_SUITE_P(Methods, BasicSetupMode, ::testing::ValuesIn(ModeCases()), SetupCaseName);

// ------------------------------------------------------------ the whole run

// Every section on its plain path, from the first call to the return: the
// mode kept, liquid at 20 degC, both densities, the K-factor, inches, volume
// flow as the primary variable with its range and damping kept, and the
// signal processing chosen in the metric list.
TEST_F(BasicSetupTest, WholeDefaultRun) {
    // Apart from the one value set below, the script keeps all its defaults: the mode answer is
    // kept, and the prompts and replies are the script's defaults.
    SetupScript script;
    // 769 sets the 512 and 256 bits plus bit 1. In the flange part, the method reads the mode and
    // the selection, then writes 1 with command 129, with no announcement shown.
    script.values["displayInstallation"] = 769;
    // The read of primary_variable_code is repeated between many later steps, so it is kept as one
    // string.
    const std::string pv = Get("primary_variable_code");
    // The lookup of a variable's id followed by its Check, as the range, damping and
    // signal-processing prompts record it for each variable they refer to.
    const auto id = [](std::string_view variable) { return Text({Entry("GetVariableId", variable), Check}); };
    const auto readFloat = [](std::string_view variable) {
        // Every entered float in this run is recorded as two GetFloatValue reads of the same
        // variable.
        return Text({Entry("GetFloatValue", variable), Entry("GetFloatValue", variable)});
    };
    // A default-constructed Json is null. It fills the unused trailing places in the four-element
    // id arrays.
    const Json null;
    // Unlike the suites above, this test compares the entire run, from Opened to Return. Any
    // change to the order or number of calls in any section fails it.
    EXPECT_EQ(
        RunSetup(script),
        Calls(
            {// opening, guards, introduction and tag
             Opened, Sent(190), Get("simulation_enable"), Introduction, TagEdit, Sent(18),
             // transmitter mode, kept
             Trial, Choice, Removal,
             // process fluid and fixed process temperature
             SetupEdit(R"(|en|Process Fluid\r\n\r\nSelect the type of 'Process Fluid' being measured:)",
                       "processFluid"),
             Sent(144),
             SetupEdit(R"(|en|Fixed Process Temperature Units\r\n\r\nSelect the 'Process Temperature' units:)",
                       "fixedProcTempUnits"),
             Get("fixedProcTempUnits"), Get("processFluid"),
             SetupEdit(R"(|en|Fixed Process Temperature\r\n\r\nEnter the 'Process Temperature' between -200 degC )"
                       "and 427 degC:",
                       "fixedProcTemp"),
             readFloat("fixedProcTemp"), Sent(142),
             // densities
             SetupEdit(R"(|en|Fixed Process Density Units\r\n\r\nSelect the 'Process Density' units:)",
                       "fixedProcDensityUnits"),
             SetupEdit(R"(|en|Fixed Process Density\r\n\r\nEnter the 'Process Density':)", "fixedProcessDensity"),
             readFloat("fixedProcessDensity"), Sent(150),
             SetupEdit(R"(|en|Base Process Density Units\r\n\r\nSelect the 'Base Process Density' units:)",
                       "baseDensityUnits"),
             SetupEdit(R"(|en|Base Process Density\r\n\r\nEnter the 'Base Process Density':)", "baseDensityValue"),
             readFloat("baseDensityValue"), Sent(171),
             // reference K-factor
             SetupEdit(R"(|en|Reference K-factor\r\n\r\nEnter the 'Reference K-factor' found on the meter body tag:)",
                       "referenceKfactor"),
             readFloat("referenceKfactor"),
             SetupAck("Warning: Sensor Limits may have changed. Review Upper and Lower Range configuration."),
             Sent(139), Sent(128),
             // flange type, display selection without the sensor's entries, pipe
             SetupEdit(R"(|en|Flange Type\r\n\r\nSelect the 'Flange Type' of the meter body:)", "flangeType"),
             Get("transmitter_mode"), Get("displayInstallation"), Set("displayInstallation", 1), Sent(129),
             SetupEdit(R"(|en|Pipe Inside Diameter Units\r\n\r\nSelect the 'Mating Pipe Inside Diameter' units:)",
                       "pipeIdUnits"),
             SetupEdit(R"(|en|Pipe Inside Diameter\r\n\r\nEnter the 'Mating Pipe Inside Diameter':)", "pipeId"),
             Get("pipeIdUnits"), readFloat("pipeId"), Sent(143),
             // primary variable and units
             Get("transmitter_mode"), Copied("primary_variable_code_local_ex_no_PT", "primary_variable_code"),
             SetupEdit(R"(|en|Primary Variable\r\n\r\nSelect the 'Primary Variable' for the 'Analog Output':)",
                       "primary_variable_code_local_ex_no_PT"),
             Copied("primary_variable_code", "primary_variable_code_local_ex_no_PT"), Sent(51), pv, pv,
             SetupEdit(R"(Primary Variable Units\r\n\r\nSelect the units for the 'Primary Variable':)",
                       "volumeFlowUnits"),
             pv, pv, pv, Sent(44),
             // range values, taken at once
             R"(["SendCommand",15])", Check, Entry("GetFloatValue", "lowerRange_value"),
             Entry("GetFloatValue", "upperRange_value"), pv, id("flowVolLowerSensorLimit"), pv, id("volumeFlowUnits"),
             SetupEditIds("|en|Lower Range Value\r\n\r\nEnter the 'Lower Range Value' for the 'Analog Output'\r\n"
                          "'Lower Sensor Limit' is %[.3f]{0} %{1}.",
                          Json::array({"flowVolLowerSensorLimit", "volumeFlowUnits", null, null}), "lowerRange_value"),
             pv, id("flowVolUpperSensorLimit"), pv, id("volumeFlowUnits"), pv, id("minimumSpanVol"), pv,
             SetupEditIds("|en|Upper Range Value\r\n\r\nEnter the 'Upper Range Value' for the 'Analog Output'."
                          "\r\n'Upper Sensor Limit' is %[.3f]{0} %{1}.\r\n'Minimum Span' is %{2} %{1}.",
                          Json::array({"flowVolUpperSensorLimit", "volumeFlowUnits", "minimumSpanVol", null}),
                          "upperRange_value"),
             Sent(35),
             // damping
             id("upperRange_value"), id("lowerRange_value"), pv, id("volumeFlowUnits"), pv, pv,
             SetupEditIds("Primary Variable Damping\r\n\r\nUpper Range Value is equal %{0} %{2}\r\nLower Range "
                          "Value is equal %{1} %{2}\r\nEnter the 'First-order Damping' for the flow 'Primary "
                          "Variable':",
                          Json::array({"upperRange_value", "lowerRange_value", "volumeFlowUnits", null}),
                          "flowDampingValue"),
             pv, pv, pv, readFloat("flowDampingValue"), Sent(34),
             // signal processing and closing
             id("fixedProcessDensity"), id("fixedProcDensityUnits"), Get("fixedProcDensityUnits"),
             Gets("digitalFilterControlCode", 2), Copied("filtAdjDensSI", "digitalFilterControlCode"),
             SetupEditIds("Optimize Signal Processing\r\n\r\nSelect a value to automatically configure the "
                          "'Signal Processing'. Choose the value that is closest to the 'Process Density' without "
                          "exceeding it. \r\n'Fixed Process Density' is %[.6f]{0} %{1}.",
                          Json::array({"fixedProcessDensity", "fixedProcDensityUnits", "volumeFlowUnits", null}),
                          "filtAdjDensSI"),
             Copied("digitalFilterControlCode", "filtAdjDensSI"), id("filtAdjDensSI"), Sent(147), R"(["SaveValues"])",
             SetupAck("Return loop to automatic control."), Return}));
}

// ------------------------------------------------------------ failures

TEST(MethodSweep, BasicSetupBodyUnwindsEveryFailureWithoutAbortMethods) {
    // The default script, with nothing changed.
    SetupScript script;
    // Sweep runs the method body under the plan's settings and must return a count greater than
    // 50. Plan fields not named here keep their defaults.
    EXPECT_GT(Sweep(BodySweepTarget("basic_setup_method_basic", script.Text()),
                    SweepPlan{.all_up_to = 0, .head = 30, .tail = 20, .stride = 23}),
              50u);
}

}  // namespace
}  // namespace ddk::testing
