// The flow simulation method, its exit method and the temperature-compensation
// table method as scripted runs; their labels and failure sweeps.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "methods/runtime.h"
#include "methods_support.h"

namespace ddk::testing {
namespace {

// ------------------------------------------------------------ call pieces

std::string Call(const Json& call) { return call.dump(); }
std::string NamedCall(std::string_view member, std::string_view variable) {
    return Call(Json::array({member, variable}));
}
std::string Read(std::string_view variable) { return NamedCall("GetIntegerValue", variable); }
std::string ReadFloat(std::string_view variable) { return NamedCall("GetFloatValue", variable); }
std::string SetInt(std::string_view variable, int value) {
    return Call(Json::array({"SetIntegerValue", variable, value}));
}
std::string SetFloat(std::string_view variable, double value) {
    return Call(Json::array({"SetFloatValue", variable, value}));
}
std::string Copy(std::string_view destination, std::string_view source) {
    return Call(Json::array({"CopyVariable", destination, source}));
}
std::string SendWithCheck(int command) { return Text({Call(Json::array({"Send", command})), Check}); }
std::string Id(std::string_view variable) { return Text({NamedCall("GetVariableId", variable), Check}); }
std::string Display(int command, int code) {
    return Text({Call(Json::array({"DisplayResponseCode", command, code})), Check});
}
std::string Ack(std::string_view locals, std::string_view text, const Json& ids = 0) {
    return Text({locals, Call(Json::array({"Acknowledge", text, ids})), Check});
}
std::string Wait(std::string_view locals, std::string_view text) {
    return Text({locals, Call(Json::array({"Delay", 2, text, 0})), Check});
}
std::string Select(std::string_view locals, std::string_view text, std::string_view options, const Json& ids = 0) {
    return Text({locals, Call(Json::array({"SelectFromList", text, ids, options})), Check});
}
std::string Edit(std::string_view locals, std::string_view text, std::string_view variable, const Json& ids = 0) {
    return Text({locals, Call(Json::array({"EditDeviceVariable", text, ids, variable})), Check});
}
std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text = Text({text, piece});
    return text;
}

const std::string Settings =
    R"(["SetStatusBitsAction",255,0],["SetXmtrStatusBitsAction",255,0],["SetRetryCount",3])";
const std::string AbortCall = Text({R"(["Abort"])", Check});
const std::string EndPass = Text({R"(["ProcessAbort"])", Check});
const std::string ReturnLoop = "Return loop to automatic control.";
const std::string Disconnect = "|en|If an external signal source is connected, disconnect it now.";
const std::string RemainsActive = "|en|Flow simulation remains active. Do not return loop to automatic control.";
const std::string ResetDone = "Transmitter has been reset. Loop may be returned to automatic control.";

// The abort exit running `abortMethods`, and the return.
std::string ExitRunning(std::initializer_list<std::string_view> abortMethods) {
    std::string text = R"(["AbortMethods"])";
    for (std::string_view run : abortMethods) text = Text({text, run});
    return Text({text, R"(["AbortMethods"])", Return});
}

// The rows of the primary variable's unit table, each a fresh read; `matched`
// follows the read of the row whose code is `code`.
std::string UnitRows(int code, const std::function<std::string(std::string_view)>& matched) {
    const std::pair<int, std::string_view> rows[] = {{6, "processTempUnits"},
                                                     {0, "volumeFlowUnits"},
                                                     {4, "velocityFlowUnits"},
                                                     {5, "massFlowUnits"},
                                                     {12, "correctedVolumeUnit"}};
    std::string text;
    for (const auto& [rowCode, unit] : rows)
        text = Text({text, Read("primary_variable_code"), rowCode == code ? matched(unit) : ""});
    return text;
}

// ------------------------------------------------------------ exit method

const std::string ExitLocals = Locals(R"("condition","choice","scratch","status","varid")");
const std::string ExitOpening =
    Text({Settings, SendWithCheck(190), Read("simulation_enable"), Id("simulation_enable")});
const std::string ExitQuestion = Select(ExitLocals,
                                        "|en|Exit Flow Simulation Configuration\r\n\r\nDo you want to return to "
                                        "normal 'Flow Measurement'?",
                                        "Yes;No - Remain in simulation");
const std::string ExitRemain =
    Ack(ExitLocals,
        "|en|Remaining in 'Flow Simulation'\r\n\r\nWarning: 'Flow Simulation' remaining active. Do not return loop "
        "to automatic control.\r\n\r\nNote: The transmitter will reject any attempt to change its configuration "
        "while 'Flow Simulation' is active. The response in this case will be Access Restricted.");
const std::string ExitWriteProtect = Text({SendWithCheck(15), Read("write_protect")});
const std::string ClearedValues = Text({SetInt("simulation_units", 0), SetFloat("simulation_flow_min", 0.0),
                                        SetFloat("simulation_flow_max", 0.0), SetFloat("simulation_ramp_time", 0.0)});

// The return without reset; command 189 answers `code`.
std::string ExitReturn(bool external, int code) {
    return Text({ExitWriteProtect, external ? Ack(ExitLocals, Disconnect) : "",
                 Wait(ExitLocals, "|en|Returning to normal 'Flow Measurement'..."), SetInt("simulation_enable", 0),
                 ClearedValues, SendWithCheck(189),
                 code == 0 ? Ack(ExitLocals, ReturnLoop)
                           : Text({Display(189, code),
                                   Ack(ExitLocals,
                                       "|en|Warning: Return to normal 'Flow Measurement' was not confirmed. Do not "
                                       "return loop to automatic control.")})});
}

// The reset that forces the end of a simulation; `code` answers command 42.
std::string Reset(std::string_view locals, int code) {
    return Text({Wait(locals, "|en|Resetting transmitter..."), SendWithCheck(42),
                 code == 0 ? Ack(locals, ResetDone) : Display(42, code)});
}

const std::string ResetQuestion = Select(ExitLocals,
                                         "|en|Transmitter is write protected. Do you wish to force exit from 'Flow "
                                         "Simulation' by resetting transmitter?",
                                         "|en|Yes - Reset transmitter;No - Leave simulation active");

// The write-protected path; nullopt leaves the simulation active, else the
// reset answers the code.
std::string ExitForced(bool external, std::optional<int> resetCode) {
    if (!resetCode) return Text({ExitWriteProtect, ResetQuestion, Ack(ExitLocals, RemainsActive)});
    return Text(
        {ExitWriteProtect, ResetQuestion, external ? Ack(ExitLocals, Disconnect) : "", Reset(ExitLocals, *resetCode)});
}

std::vector<MethodCase> ExitCases() {
    const std::string name = "exitFlowSimMethodJQW";
    return {
        {"NoSimulationOnlyReturnsTheLoop", name, R"({"values": {"simulation_enable": 0}})",
         Text({ExitOpening, Ack(ExitLocals, ReturnLoop), Return})},
        {"InternalReturnWithoutReset", name, R"({"answers": [0], "values": {"simulation_enable": 1}})",
         Text({ExitOpening, ExitQuestion, ExitReturn(false, 0), Return})},
        {"ExternalReturnAsksToDisconnect", name, R"({"answers": [0], "values": {"simulation_enable": 2}})",
         Text({ExitOpening, ExitQuestion, ExitReturn(true, 0), Return})},
        {"AnyOtherStateCountsAsInternal", name, R"({"answers": [0], "values": {"simulation_enable": 3}})",
         Text({ExitOpening, ExitQuestion, ExitReturn(false, 0), Return})},
        {"RemainInSimulation", name, R"({"answers": [1], "values": {"simulation_enable": 1}})",
         Text({ExitOpening, ExitQuestion, ExitRemain, Return})},
        // A warning of command 189 is not taken for a confirmation.
        {"RampTimeWarningIsNotConfirmed", name,
         R"({"answers": [0], "values": {"simulation_enable": 1}, "sends": {"189": {"response_code": 8}}})",
         Text({ExitOpening, ExitQuestion, ExitReturn(false, 8), Return})},
        {"RefusedReturnIsNotConfirmed", name,
         R"({"answers": [0], "values": {"simulation_enable": 1}, "sends": {"189": {"response_code": 16}}})",
         Text({ExitOpening, ExitQuestion, ExitReturn(false, 16), Return})},
        {"WriteProtectedLeaveActive", name,
         R"({"answers": [0, 1], "values": {"simulation_enable": 1, "write_protect": 1}})",
         Text({ExitOpening, ExitQuestion, ExitForced(false, std::nullopt), Return})},
        // 251 ("None") counts as write protected here.
        {"NoneCountsAsWriteProtected", name,
         R"({"answers": [0, 0], "values": {"simulation_enable": 1, "write_protect": 251}})",
         Text({ExitOpening, ExitQuestion, ExitForced(false, 0), Return})},
        {"ExternalResetAsksToDisconnect", name,
         R"({"answers": [0, 0], "values": {"simulation_enable": 2, "write_protect": 1}})",
         Text({ExitOpening, ExitQuestion, ExitForced(true, 0), Return})},
        {"RefusedResetShowsOnlyTheCode", name,
         R"({"answers": [0, 0], "values": {"simulation_enable": 1, "write_protect": 1},)"
         R"( "sends": {"42": {"response_code": 16}}})",
         Text({ExitOpening, ExitQuestion, ExitForced(false, 16), Return})},
        // The reply of command 190 decides what the method reads.
        {"TheModeComesFromCommand190", name, R"({"sends": {"190": {"values": {"simulation_enable": 0}}},)"
                                                R"( "values": {"simulation_enable": 1}})",
         Text({ExitOpening, Ack(ExitLocals, ReturnLoop), Return})},
        {"AbortAtTheQuestionSetsNothing", name, R"({"answers": [0], "values": {"simulation_enable": 1}, "abort_at": 3})",
         Text({ExitOpening, ExitQuestion, EmptyExit, Return})},
        // As an abort method a pending abort ends nothing.
        {"AsAbortMethodRunsItsWholePath", name,
         R"({"answers": [0, 0], "values": {"simulation_enable": 2, "write_protect": 1}, "abort_at": 1})",
         Text({ExitOpening, ExitQuestion, ExitForced(true, 0), Return}), true},
    };
}

class FlowSimulationExit : public MethodCases {};
TEST_P(FlowSimulationExit, Transcript) { RunCase(); }
INSTANTIATE_TEST_SUITE_P(Methods, FlowSimulationExit, ::testing::ValuesIn(ExitCases()), CaseName);

TEST_F(MethodTest, TheReturnLeavesTheClearedValuesEvenWhenRefused) {
    const auto run = Run("exitFlowSimMethodJQW", R"({"answers": [0], "sends": {"189": {"response_code": 16}},)"
                                                 R"( "values": {"simulation_enable": 1, "simulation_units": 57,)"
                                                 R"( "simulation_flow_min": 5, "simulation_flow_max": 9,)"
                                                 R"( "simulation_ramp_time": 60}})");
    ASSERT_EQ(run.result, S_OK);
    for (const char* variable :
         {"simulation_enable", "simulation_units", "simulation_flow_min", "simulation_flow_max", "simulation_ramp_time"})
        EXPECT_EQ(Number(variable), 0.0) << variable;
}

// ------------------------------------------------------------ flow simulation

const std::string SimLocals = Locals(
    R"("sim_state","choice","choice2","choice3","result","scratch","tfloat","tfloat2","userval","varid","status")");
const std::string SimOpening =
    Text({Settings, SendWithCheck(15), Read("write_protect"), SendWithCheck(190), Read("simulation_enable")});
const std::string ConfigurationRead = Read("device_specific_status_1");
const std::string PrimaryRead = Read("primary_variable_code");
const std::string Registration = R"(["AddAbortMethod","exitFlowSimMethodJQW"])";
const std::string WarningInactive =
    Ack(SimLocals, "|en|Warning: 'Flow Simulation' will affect all outputs.\r\nPut loop in manual.");
const std::string WarningActive = Ack(SimLocals, "|en|'Flow Simulation' is active. Loop may already be in manual.");
const std::string WriteProtectRefused =
    Text({Ack(SimLocals, "|en|Write protection must be off to access flow simulation."), AbortCall});
const std::string ForcedQuestion = Select(SimLocals,
                                          "|en|Simulation is active and device is write protected.\r\nSelect Yes to "
                                          "force return to normal 'Flow Measurement' using 'Transmitter Reset'.",
                                          "|en|Yes - Force normal 'Flow Measurement';No - Leave flow simulation active");
const std::string ResetWarning =
    Ack(SimLocals, "|en|Warning: Resetting the transmitter will affect all outputs. Put loop in manual");
const std::string InvalidConfiguration =
    Text({Ack(SimLocals,
              "|en|The device has an invalid configuration. Please check the alert section or consult the manual "
              "for assistance. Restart method when device is in good condition."),
          AbortCall});
const std::string ProcessTemperature =
    Text({Ack(SimLocals,
              "|en|'Primary Variable' must be set to 'Volume Flow', 'Velocity Flow', 'Mass Flow' or 'Corrected "
              "Volume Flow' in order to run the flow simulation. Method will abort."),
          AbortCall});

// The look-up of the prompt ids with the primary variable's code.
std::string LookUp(int code) {
    return Text({Id("simulation_units"), Id("simulation_flow_min"), Id("simulation_flow_max"),
                 Id("simulation_ramp_time"), Id("simulation_enable"),
                 UnitRows(code, [](std::string_view unit) { return Id(unit); }), Id("upperRange_value")});
}

// The checks passed, the registration, the warning and the look-up.
std::string Entered(bool active = false, int code = 0) {
    return Text(
        {ConfigurationRead, PrimaryRead, Registration, active ? WarningActive : WarningInactive, LookUp(code)});
}

// The ids array as the prompts of a pass show it.
Json Slots(std::initializer_list<Json> slots) {
    Json ids = Json::array();
    for (const Json& slot : slots) ids.push_back(slot);
    return ids;
}
Json LookedUp(std::string_view unit = "volumeFlowUnits") {
    return Slots({"simulation_units", "simulation_flow_min", "simulation_flow_max", "simulation_ramp_time",
                  "simulation_enable", unit, "upperRange_value", nullptr});
}

std::string Mode(const Json& ids = LookedUp()) {
    return Text({SendWithCheck(190), Read("simulation_enable"),
                 Select(SimLocals, "|en|Present Mode: %{4}\r\n\r\nChoose operating mode:",
                        "|en|Normal Flow Measurement;Internal Flow Simulation;External Flow Simulation (Sensor "
                        "offline);Exit",
                        ids)});
}

// The end of a pass: the exit method runs `exitPath` after its opening.
std::string PassEnd(const std::string& exitPath) {
    return Text({EndPass, ExitRunning({AbortMethod("exitFlowSimMethodJQW", {ExitOpening, exitPath})})});
}
const std::string ExitAfterNormal = Ack(ExitLocals, ReturnLoop);
const std::string ExitLeftInSimulation = Text({ExitQuestion, ExitRemain});

std::string Normal(bool external, int code) {
    return Text({external ? Ack(SimLocals, Disconnect) : "",
                 Wait(SimLocals, "|en|Setting transmitter to normal 'Flow Measurement'..."),
                 SetInt("simulation_enable", 0), ClearedValues, SendWithCheck(189),
                 code == 0 ? Wait(SimLocals, "|en|Normal 'Flow Measurement' mode is active.") : Display(189, code)});
}

const std::string Internal =
    Text({Ack(SimLocals,
              "|en|Internal flow simulation does not provide a calibration source.\r\nIf traceability is required, "
              "use an external source with selection as 'External Simulation' from menu option."),
          Select(SimLocals, "|en|Choose simulation type:", "|en|Fixed Flow;Ramped Flow")});
const std::string Units = Select(SimLocals, "|en|Choose units:", "Percent of Range;Flow Units");
const std::string Starting = Text({Wait(SimLocals, "|en|Starting flow simulation, actual flow will not be measured."),
                                   SetInt("simulation_enable", 1), SendWithCheck(189)});
const std::string LimitMessage =
    "|en|Simulation value greater than Upper Sensor Limit or beyond Signal Generation Limit. Maximum Value = "
    "%[.1f]{7}";

// Entries, each attempt up to its read-back.
const std::string FixedPrompt = "|en|Enter flow rate between 0.0 and %[.1f]{7} %{0}";
const std::string MinimumPrompt = "|en|Enter minimum flow rate between 0.0 and %[.1f]{7} %{0}";
const std::string MaximumPrompt = "|en|Enter maximum flow rate between %[.1f]{1} and %[.1f]{7} %{0}";
std::string DirectAttempt(std::string_view prompt, const Json& ids) {
    return Text({Edit(SimLocals, prompt, "simulation_flow_min", ids), ReadFloat("simulation_flow_min")});
}
std::string LocalAttempt(std::string_view prompt, const Json& ids, std::string_view flow, bool load) {
    return Text({load ? Copy("simulation_flow_min_local", flow) : "",
                 Edit(SimLocals, prompt, "simulation_flow_min_local", ids), Copy(flow, "simulation_flow_min_local"),
                 ReadFloat(flow)});
}

const Json FixedPercentIds = Slots({"simulation_units", "simulation_flow_min", "simulation_flow_max",
                                    "simulation_ramp_time", "simulation_enable", "volumeFlowUnits",
                                    "upperRange_value", "simUpperLimitPercent"});
const std::string FixedPercent = Text(
    {SendWithCheck(193), Units, SetInt("simulation_units", 57), SetFloat("simulation_flow_min", 100.0),
     Id("simUpperLimitPercent"), Id("simulation_units"), Id("simulation_flow_min"), ReadFloat("simUpperLimitPercent")});
const std::string FixedStart =
    Text({Copy("simulation_flow_max", "simulation_flow_min"), SetFloat("simulation_ramp_time", 0.0), Starting});
const std::string FixedStarted = Wait(SimLocals, "|en|Internal 'Fixed Flow' simulation started.");

Json FlowUnitIds(std::string_view unit, std::string_view limitSlot2 = "simulation_flow_max") {
    return Slots({unit, "simulation_flow_min", limitSlot2, "simulation_ramp_time", "simulation_enable",
                  "volumeFlowUnits", "upperRange_value", "simUpperLimitPV"});
}
std::string FixedFlowUnits(int code) {
    return Text({SendWithCheck(193), Units,
                 UnitRows(code, [](std::string_view unit) { return Copy("simulation_units", unit); }),
                 Copy("simulation_flow_min", "upperRange_value"), Copy("simulation_flow_min_local", "simulation_flow_min"),
                 UnitRows(code, [](std::string_view unit) { return Id(unit); }), Id("simulation_flow_min"),
                 Id("simUpperLimitPV"), ReadFloat("simUpperLimitPV")});
}

const Json RampedPercentIds = FixedPercentIds;
const std::string RampedPercent =
    Text({SendWithCheck(193), SetFloat("simulation_ramp_time", 60.0), Units, SetInt("simulation_units", 57),
          SetFloat("simulation_flow_min", 0.0), SetFloat("simulation_flow_max", 100.0), Id("simulation_units"),
          Id("simulation_flow_min"), Id("simulation_flow_max"), Id("simUpperLimitPercent"),
          ReadFloat("simUpperLimitPercent")});
std::string RampedFlowUnits(int code) {
    return Text({SendWithCheck(193), SetFloat("simulation_ramp_time", 60.0), Units,
                 UnitRows(code, [](std::string_view unit) { return Copy("simulation_units", unit); }),
                 Copy("simulation_flow_min", "lowerRange_value"), Copy("simulation_flow_max", "upperRange_value"),
                 Copy("simulation_flow_min_local", "simulation_flow_min"),
                 UnitRows(code, [](std::string_view unit) { return Id(unit); }), Id("simulation_flow_min"),
                 Id("simulation_flow_max"), Id("simUpperLimitPV"), ReadFloat("simUpperLimitPV")});
}
std::string MaximumAttempt(const Json& ids) {
    return LocalAttempt(MaximumPrompt, ids, "simulation_flow_max", true);
}
const std::string RampTime = Text({Edit(SimLocals, "|en|Enter ramp time in seconds", "simulation_ramp_time_local"),
                                   Copy("simulation_ramp_time", "simulation_ramp_time_local"), Starting});
const std::string RampedStarted = Wait(SimLocals, "|en|Internal 'Ramped Flow' simulation started.");

std::string LimitReply(const Json& ids, bool readsUnits) {
    return Text({SendWithCheck(193), readsUnits ? Read("simulation_units") : "", Ack(SimLocals, LimitMessage, ids),
                 SendWithCheck(190)});
}

const std::string ExternalStart = Text({Wait(SimLocals, "|en|Placing sensor offline..."), ClearedValues,
                                        SetInt("simulation_enable", 2), SendWithCheck(189)});
const std::string Offline =
    Text({SendWithCheck(152), Id("shed_at_urv"),
          Ack(SimLocals,
              "|en|Sensor is offline. External signal source may be connected now.\r\n'Upper Range Value' frequency "
              "is %[.3f]{7} Hz.\r\n\r\nPress 'Next' to proceed.",
              Slots({"simulation_units", "simulation_flow_min", "simulation_flow_max", "simulation_ramp_time",
                     "simulation_enable", "volumeFlowUnits", "upperRange_value", "shed_at_urv"}))});

const std::string Limits = R"("simUpperLimitPercent": 110, "simUpperLimitPV": 50, "upperRange_value": 40)";

// A ramp in flow units whose entries all keep what they propose.
const std::string RampKeepingProposals =
    R"({"values": {)" + std::string(Limits) +
    R"(, "primary_variable_code": 12, "correctedVolumeUnit": 131, "lowerRange_value": 5,)"
    R"( "simulation_ramp_time_local": 30}, "answers": [1, 1, 1, {"result": 0}, {"result": 0}, {"result": 0}, 1]})";
const Json CorrectedVolumeIds = Slots({"correctedVolumeUnit", "simulation_flow_min", "simulation_flow_max",
                                       "simulation_ramp_time", "simulation_enable", "correctedVolumeUnit",
                                       "upperRange_value", "simUpperLimitPV"});

std::vector<MethodCase> EntryCheckCases() {
    const std::string name = "flowSimulationMethodJQW";
    return {
        // Write protected without a simulation: refused before the exit
        // method is registered.
        {"WriteProtectedIsRefused", name, R"({"values": {"write_protect": 1, "simulation_enable": 0}})",
         Text({SimOpening, WriteProtectRefused, EmptyExit, Return})},
        {"ForcedReturnDeclined", name, R"({"answers": [1], "values": {"write_protect": 1, "simulation_enable": 1}})",
         Text({SimOpening, ForcedQuestion, Ack(SimLocals, RemainsActive), AbortCall, EmptyExit, Return})},
        {"ForcedReturnOfAnExternalSimulation", name,
         R"({"answers": [0], "values": {"write_protect": 1, "simulation_enable": 2}})",
         Text({SimOpening, ForcedQuestion, Ack(SimLocals, Disconnect), ResetWarning, Reset(SimLocals, 0), AbortCall,
               EmptyExit, Return})},
        {"ForcedReturnRefusedByTheDevice", name,
         R"({"answers": [0], "values": {"write_protect": 1, "simulation_enable": 1},)"
         R"( "sends": {"42": {"response_code": 16}}})",
         Text({SimOpening, ForcedQuestion, ResetWarning, Reset(SimLocals, 16), AbortCall, EmptyExit, Return})},
        {"InvalidConfigurationIsRefused", name, R"({"values": {"device_specific_status_1": 8}})",
         Text({SimOpening, ConfigurationRead, InvalidConfiguration, EmptyExit, Return})},
        {"ProcessTemperatureIsRefused", name,
         R"({"values": {"device_specific_status_1": 247, "primary_variable_code": 6}})",
         Text({SimOpening, ConfigurationRead, PrimaryRead, ProcessTemperature, EmptyExit, Return})},
        // Only 1 is write protected; an active simulation changes the warning.
        {"NoneIsNotWriteProtected", name,
         R"({"values": {"write_protect": 251, "simulation_enable": 1, "primary_variable_code": 12}, "abort_at": 3,)"
         R"( "answers": [1]})",
         Text({SimOpening, ConfigurationRead, PrimaryRead, Registration, WarningActive,
               ExitRunning({AbortMethod("exitFlowSimMethodJQW", {ExitOpening, ExitLeftInSimulation})})})},
        {"AbortAtTheForcedQuestionRunsNothing", name,
         R"({"answers": [0], "values": {"write_protect": 1, "simulation_enable": 1}, "abort_at": 3})",
         Text({SimOpening, ForcedQuestion, EmptyExit, Return})},
        // As an abort method no check ends it: through the question, the
        // refusals and the registration into the mode loop.
        {"AsAbortMethodGoesOnAfterEveryAbort", name,
         R"({"answers": [1, 3], "values": {"write_protect": 1, "simulation_enable": 1,)"
         R"( "device_specific_status_1": 8, "primary_variable_code": 6}})",
         Text({SimOpening, ForcedQuestion, Ack(SimLocals, RemainsActive), AbortCall, ConfigurationRead,
               InvalidConfiguration, PrimaryRead, ProcessTemperature, Registration, WarningActive,
               LookUp(6),
               Mode(LookedUp("processTempUnits")), EndPass, Return}),
         true},
    };
}

class FlowSimulationEntry : public MethodCases {};
TEST_P(FlowSimulationEntry, Transcript) { RunCase(); }
INSTANTIATE_TEST_SUITE_P(Methods, FlowSimulationEntry, ::testing::ValuesIn(EntryCheckCases()), CaseName);

std::vector<MethodCase> ModeCases() {
    const std::string name = "flowSimulationMethodJQW";
    const std::string fixed = R"({"values": {)" + Limits + R"(}, "answers": [1, 0, )";
    return {
        {"ExitStillEndsThroughTheExitMethod", name, R"({"answers": [3]})",
         Text({SimOpening, Entered(), Mode(), PassEnd(ExitAfterNormal)})},
        {"AnyOtherChoiceRunsNoBranch", name, R"({"answers": [7]})",
         Text({SimOpening, Entered(), Mode(), PassEnd(ExitAfterNormal)})},
        {"NormalFlowMeasurement", name, R"({"answers": [0]})",
         Text({SimOpening, Entered(), Mode(), Normal(false, 0), PassEnd(ExitAfterNormal)})},
        // The state read in the pass decides the note; every other code of
        // command 189, 3 included, is displayed.
        {"NormalFromExternalRefused", name,
         R"({"answers": [0], "sends": {"190": [{"values": {"simulation_enable": 0}}, {"values": {"simulation_enable": 2}},)"
         R"( {"values": {"simulation_enable": 0}}],)"
         R"( "189": {"response_code": 3}}})",
         Text({SimOpening, Entered(), Mode(), Normal(true, 3), PassEnd(ExitAfterNormal)})},
        {"ASimulationTypeOutsideTheListRunsNothing", name, R"({"answers": [1, 2]})",
         Text({SimOpening, Entered(), Mode(), Internal, PassEnd(ExitAfterNormal)})},
        // 0.0 and the limit itself are accepted; below 0 and above the limit
        // are asked for again without a message.
        {"FixedInPercent", name, fixed + R"(0, {"value": -0.1}, {"value": 110.5}, {"value": 110}, 1]})",
         Text({SimOpening, Entered(), Mode(), Internal, FixedPercent,
               Repeat(DirectAttempt(FixedPrompt, FixedPercentIds), 3), FixedStart, FixedStarted,
               PassEnd(ExitLeftInSimulation)})},
        {"FixedInPercentAtZero", name, fixed + R"(0, {"value": 0}, 1]})",
         Text({SimOpening, Entered(), Mode(), Internal, FixedPercent, DirectAttempt(FixedPrompt, FixedPercentIds),
               FixedStart, FixedStarted, PassEnd(ExitLeftInSimulation)})},
        // Flow units: the entry starts from the upper range value once; a
        // refused value stays in the local for the next attempt.
        {"FixedInVolumeFlowUnits", name, fixed + R"(1, {"value": 51}, {"value": 50}, 1]})",
         Text({SimOpening, Entered(), Mode(), Internal, FixedFlowUnits(0),
               Repeat(LocalAttempt(FixedPrompt, FlowUnitIds("volumeFlowUnits"), "simulation_flow_min", false), 2),
               FixedStart, FixedStarted, PassEnd(ExitLeftInSimulation)})},
        {"FixedTooHighShowsTheLimit", name,
         R"({"values": {)" + Limits + R"(, "primary_variable_code": 5}, "answers": [1, 0, 1, {"value": 20}, 1],)"
         R"( "sends": {"189": {"response_code": 3}}})",
         Text({SimOpening, Entered(false, 5), Mode(LookedUp("massFlowUnits")), Internal, FixedFlowUnits(5),
               LocalAttempt(FixedPrompt,
                            Slots({"massFlowUnits", "simulation_flow_min", "simulation_flow_max",
                                   "simulation_ramp_time", "simulation_enable", "massFlowUnits", "upperRange_value",
                                   "simUpperLimitPV"}),
                            "simulation_flow_min", false),
               FixedStart,
               LimitReply(Slots({"massFlowUnits", "simulation_flow_min", "simulation_flow_max",
                                 "simulation_ramp_time", "simulation_enable", "massFlowUnits", "upperRange_value",
                                 "simUpperLimitPV"}),
                          true),
               PassEnd(ExitLeftInSimulation)})},
        {"FixedRefusedWithAnotherCode", name, fixed + R"(0, {"value": 50}, 1], "sends": {"189": {"response_code": 12}}})",
         Text({SimOpening, Entered(), Mode(), Internal, FixedPercent, DirectAttempt(FixedPrompt, FixedPercentIds),
               FixedStart, Display(189, 12), PassEnd(ExitLeftInSimulation)})},
        // A code in no row of the unit table copies no unit, and slot 0
        // keeps simulation_units.
        {"RampedInFlowUnitsOfAnUnknownCode", name,
         R"({"values": {)" + Limits + R"(, "primary_variable_code": 9, "lowerRange_value": 5,)"
         R"( "simulation_ramp_time_local": 30}, "answers": [1, 1, 1, {"value": -1}, {"value": 10}, {"value": 9},)"
         R"( {"value": 10}, {"value": 45}, 1]})",
         Text({SimOpening, Entered(false, 9), Mode(Slots({"simulation_units", "simulation_flow_min",
                                                           "simulation_flow_max", "simulation_ramp_time",
                                                           "simulation_enable", nullptr, "upperRange_value", nullptr})),
               Internal, RampedFlowUnits(9),
               Repeat(LocalAttempt(MinimumPrompt,
                                   Slots({"simulation_units", "simulation_flow_min", "simulation_flow_max",
                                          "simulation_ramp_time", "simulation_enable", nullptr, "upperRange_value",
                                          "simUpperLimitPV"}),
                                   "simulation_flow_min", true),
                      2),
               Repeat(MaximumAttempt(Slots({"simulation_units", "simulation_flow_min", "simulation_flow_max",
                                            "simulation_ramp_time", "simulation_enable", nullptr,
                                            "upperRange_value", "simUpperLimitPV"})),
                      2),
               RampTime, RampedStarted, PassEnd(ExitLeftInSimulation)})},
        // The unit variable of the primary variable gives the units and the
        // id that %{0} shows.
        {"RampedInCorrectedVolumeUnits", name, RampKeepingProposals,
         Text({SimOpening, Entered(false, 12), Mode(LookedUp("correctedVolumeUnit")), Internal, RampedFlowUnits(12),
               LocalAttempt(MinimumPrompt, CorrectedVolumeIds, "simulation_flow_min", true),
               MaximumAttempt(CorrectedVolumeIds), RampTime, RampedStarted, PassEnd(ExitLeftInSimulation)})},
        // A maximum below the minimum is asked for again; one equal to it is
        // accepted. Code 12 re-reads and shows the limit.
        {"RampedInPercentTooHigh", name,
         R"({"values": {)" + Limits + R"(}, "answers": [1, 1, 0, {"value": 110}, {"value": 109}, {"value": 110},)"
         R"( {"value": 20}, 1], "sends": {"189": {"response_code": 12}}})",
         Text({SimOpening, Entered(), Mode(), Internal, RampedPercent, DirectAttempt(MinimumPrompt, RampedPercentIds),
               Repeat(MaximumAttempt(RampedPercentIds), 2), RampTime, LimitReply(RampedPercentIds, false),
               PassEnd(ExitLeftInSimulation)})},
        {"RampedCode3IsOnlyDisplayed", name,
         R"({"values": {)" + Limits + R"(}, "answers": [1, 1, 0, {"value": 0}, {"value": 100}, {"value": 20}, 1],)"
         R"( "sends": {"189": {"response_code": 3}}})",
         Text({SimOpening, Entered(), Mode(), Internal, RampedPercent, DirectAttempt(MinimumPrompt, RampedPercentIds),
               MaximumAttempt(RampedPercentIds), RampTime, Display(189, 3), PassEnd(ExitLeftInSimulation)})},
        {"ExternalSimulation", name, R"({"answers": [2, 1]})",
         Text({SimOpening, Entered(), Mode(), ExternalStart, Offline, PassEnd(ExitLeftInSimulation)})},
        {"ExternalRefusedShowsNoNote", name, R"({"answers": [2, 1], "sends": {"189": {"response_code": 16}}})",
         Text({SimOpening, Entered(), Mode(), ExternalStart, Display(189, 16), PassEnd(ExitLeftInSimulation)})},
        // A user abort during an entry runs the exit method at once.
        {"AbortDuringAnEntry", name, fixed + R"(0, {"value": 50}], "abort_at": 20})",
         Text({SimOpening, Entered(), Mode(), Internal, FixedPercent,
               Edit(SimLocals, FixedPrompt, "simulation_flow_min", FixedPercentIds),
               ExitRunning({AbortMethod("exitFlowSimMethodJQW", {ExitOpening, ExitAfterNormal})})})},
        // As an abort method the passes go on until Exit is chosen.
        {"AsAbortMethodPassesGoOnUntilExit", name, R"({"answers": [0, 3]})",
         Text({SimOpening, Entered(), Mode(), Normal(false, 0), EndPass, Mode(), EndPass, Return}), true},
        // From a menu the user can abort, so refusals are not counted.
        {"FromAMenuAnEntryIsAskedForAgainAndAgain", name,
         fixed + R"(0, {"value": -1}, {"value": -1}, {"value": -1}, {"value": -1}, {"value": -1}, {"value": -1},)"
                 R"( {"value": -1}, {"value": 50}, 1]})",
         Text({SimOpening, Entered(), Mode(), Internal, FixedPercent,
               Repeat(DirectAttempt(FixedPrompt, FixedPercentIds), 8), FixedStart, FixedStarted,
               PassEnd(ExitLeftInSimulation)})},
        // Nothing can end an entry whose limit is below 0 while it runs as an
        // abort method: it gives up after five values.
        {"AsAbortMethodAnEntryGivesUp", name,
         R"({"values": {"simUpperLimitPercent": -1}, "answers": [1, 0, 0, {"value": 0}, {"value": 0}, {"value": 0},)"
         R"( {"value": 0}, {"value": 0}]})",
         Text({SimOpening, Entered(), Mode(), Internal, FixedPercent,
               Repeat(DirectAttempt(FixedPrompt, FixedPercentIds), 5),
               Ack(SimLocals,
                   "|en|Warning: No flow rate within the limits was entered. Flow simulation was not started."),
               Return}),
         true},
        // A limit that is no number bounds nothing; an entry that is none is
        // asked for again; one beyond the single range is a fault.
        {"ALimitThatIsNoNumber", name,
         R"({"values": {"simUpperLimitPercent": "NaN"}, "answers": [1, 0, 0, {"value": "NaN"}, {"value": 1e30}, 1]})",
         Text({SimOpening, Entered(), Mode(), Internal, FixedPercent,
               Repeat(DirectAttempt(FixedPrompt, FixedPercentIds), 2), FixedStart, FixedStarted,
               PassEnd(ExitLeftInSimulation)})},
        {"AnEntryBeyondTheSingleRangeFails", name, fixed + R"(0, {"value": 1e40}]})",
         Text({SimOpening, Entered(), Mode(), Internal, FixedPercent, DirectAttempt(FixedPrompt, FixedPercentIds)}),
         false, CTL_E_OVERFLOW},
    };
}

class FlowSimulationModes : public MethodCases {};
TEST_P(FlowSimulationModes, Transcript) { RunCase(); }
INSTANTIATE_TEST_SUITE_P(Methods, FlowSimulationModes, ::testing::ValuesIn(ModeCases()), CaseName);

// What a fixed flow and a ramp leave for command 189 to send.
TEST_F(MethodTest, AFixedFlowIsSentAsMinimumAndMaximum) {
    const auto run = Run("flowSimulationMethodJQW", R"({"values": {)" + std::string(Limits) +
                                                         R"(}, "answers": [1, 0, 1, {"value": 12.5}, 1]})");
    ASSERT_EQ(run.result, S_OK) << run.note;
    EXPECT_EQ(Number("simulation_enable"), 1.0);
    EXPECT_EQ(Number("simulation_flow_min"), 12.5);
    EXPECT_EQ(Number("simulation_flow_max"), 12.5);
    EXPECT_EQ(Number("simulation_ramp_time"), 0.0);
}

TEST_F(MethodTest, ARampSendsTheEnteredRampTime) {
    const auto run = Run("flowSimulationMethodJQW",
                         R"({"values": {)" + std::string(Limits) +
                             R"(, "simulation_units": 0}, "answers": [1, 1, 0, {"value": 10}, {"value": 90},)"
                             R"( {"value": 45}, 1]})");
    ASSERT_EQ(run.result, S_OK) << run.note;
    EXPECT_EQ(Number("simulation_units"), 57.0);
    EXPECT_EQ(Number("simulation_flow_min"), 10.0);
    EXPECT_EQ(Number("simulation_flow_max"), 90.0);
    EXPECT_EQ(Number("simulation_ramp_time"), 45.0);
}

// In flow units a ramp proposes the range values, and the ramp time starts
// from what its local holds, not from 60 s.
TEST_F(MethodTest, ARampInFlowUnitsProposesTheRangeAndTheHeldRampTime) {
    const auto run = Run("flowSimulationMethodJQW", RampKeepingProposals);
    ASSERT_EQ(run.result, S_OK) << run.note;
    EXPECT_EQ(Number("simulation_units"), 131.0);
    EXPECT_EQ(Number("simulation_flow_min"), 5.0);
    EXPECT_EQ(Number("simulation_flow_max"), 40.0);
    EXPECT_EQ(Number("simulation_ramp_time"), 30.0);
}

// Locals assigned from locals (the accepted minimum into tfloat2) take the
// value and keep their own names, which the locals table is keyed by.
TEST(MethodLocals, AssigningALocalFromAnotherTakesOnlyItsValue) {
    ddk::Float userval(u"userval");
    ddk::Float tfloat2(u"tfloat2");
    userval = 2.5f;
    tfloat2 = userval;
    EXPECT_EQ(tfloat2.name, u"tfloat2");
    EXPECT_EQ(tfloat2.value, 2.5f);
    ddk::Int choice(u"choice");
    ddk::Int scratch(u"scratch");
    choice = 3;
    scratch = choice;
    EXPECT_EQ(scratch.name, u"scratch");
    EXPECT_EQ(scratch.value, 3);
}

// ------------------------------------------------------------ table method

const std::string TableLocals =
    Locals(R"("retry","status","var_ids","disp_string1","disp_string2","slen1","select","slen2","number")");
const std::string TableStart =
    Text({Usual,
          Opening(R"("retry","status","var_ids","disp_string1","disp_string2","slen1","select","slen2","number")"),
          R"(["AddAbortMethod","return_to_normal1"])"});
const std::string Guards = Text({Read("processFluid"), Read("mv_liquid")});
const std::string TableEdits =
    Text({Edit(TableLocals, "Select 'Temperature Unit':", "tcomp_liquid_temperature_units"),
          Edit(TableLocals, "Select 'Process Density Unit':", "tcomp_liquid_measProcDensityUnits"),
          Edit(TableLocals, "Select 'Number of Points':", "tcomp_number"), Read("tcomp_number")});
const std::string Closing = Text({R"(["SendCommand",167])", Check, R"(["SaveValues"])", Ack(TableLocals, ReturnLoop)});
const std::string ReturnToNormal1 =
    AbortMethod("return_to_normal1", {Locals(""), R"(["Delay",3,"Return loop to automatic control.",0])", Check});

std::string PointEdits(int n) {
    std::string text;
    for (int k = 1; k <= n; ++k)
        text = Text({text,
                     Edit(TableLocals, "Enter 'Temp Point " + std::to_string(k) + "':",
                          "temp_point_" + std::to_string(k)),
                     Edit(TableLocals, "Enter 'Density Point " + std::to_string(k) + "':",
                          "density_point_" + std::to_string(k))});
    return text;
}
std::string Transaction(int transaction) {
    return Text({Call(Json::array({"SendTransaction", 168, transaction})), Check});
}
// A run up to its transaction: the point edits and transaction n - 2 for 2
// to 5 points, none and transaction 3 for any other number.
std::string Table(int n) {
    const bool inRange = n >= 2 && n <= 5;
    return Text({TableStart, Guards, TableEdits, inRange ? PointEdits(n) : "", Transaction(inRange ? n - 2 : 3)});
}

std::string PointAnswers(int n) {
    std::string answers = R"({"value": 32}, {"value": 92}, {"value": )" + std::to_string(n) + "}";
    if (n >= 2 && n <= 5)
        for (int k = 1; k <= n; ++k) answers += R"(, {"value": 1}, {"value": 2})";
    return answers;
}
std::string TableScript(int n, std::string_view more = "") {
    return R"({"values": {"processFluid": 3, "mv_liquid": 0}, "answers": [)" + PointAnswers(n) + "]" +
           std::string(more) + "}";
}

std::vector<MethodCase> TableCases() {
    const std::string name = "configureTable_method_basic";
    std::vector<MethodCase> cases = {
        {"WriteProtectedIsRefusedBeforeTheAbortMethod", name, R"({"values": {"write_protect": 1}})",
         Text({Usual, R"(["SendCommand",15])", Check, Read("write_protect"), TableLocals, WriteProtectRefusal,
               EmptyExit, Return})},
        {"OnlyTempCompLiquid", name, R"({"values": {"processFluid": 0}})",
         Text({TableStart, Read("processFluid"), Ack(TableLocals, "'Process Fluid' must be set to 'Temp Comp Liquid'"),
               EndPass, ExitRunning({ReturnToNormal1})})},
        {"NotWater", name, R"({"values": {"processFluid": 3, "mv_liquid": 1}})",
         Text({TableStart, Guards, Ack(TableLocals, "'Temp Comp Liquid' must be set to 'User Defined'"), EndPass,
               ExitRunning({ReturnToNormal1})})},
        {"OnlyTheFirstRefusalShows", name, R"({"values": {"processFluid": 1, "mv_liquid": 1}})",
         Text({TableStart, Read("processFluid"), Ack(TableLocals, "'Process Fluid' must be set to 'Temp Comp Liquid'"),
               EndPass, ExitRunning({ReturnToNormal1})})},
        // Abort during the loop warning: nothing is registered yet.
        {"AbortAtTheWarningRunsNothing", name, R"({"abort_at": 2})",
         Text({Usual, Opening(R"("retry","status","var_ids","disp_string1","disp_string2","slen1","select",)"
                              R"("slen2","number")"),
               EmptyExit, Return})},
        {"AbortAfterCommand167SkipsSaving", name, TableScript(2, R"(, "abort_at": 11)"),
         Text({Table(2), R"(["SendCommand",167])", Check, ExitRunning({ReturnToNormal1})})},
        {"AbortAtTheClosingPromptComesAfterIt", name, TableScript(2, R"(, "abort_at": 12)"),
         Text({Table(2), Closing, ExitRunning({ReturnToNormal1})})},
        // As an abort method every refusal goes on to the next step.
        {"AsAbortMethodRunsEveryStep", name,
         R"({"values": {"write_protect": 1, "processFluid": 0, "mv_liquid": 1}, "answers": [)" + PointAnswers(2) +
             R"(], "sends": {"168": {"response_code": 7}}})",
         Text({Usual, R"(["SendCommand",15])", Check, Read("write_protect"), TableLocals, WriteProtectRefusal,
               TableLocals, LoopWarning, R"(["AddAbortMethod","return_to_normal1"])", Read("processFluid"),
               Ack(TableLocals, "'Process Fluid' must be set to 'Temp Comp Liquid'"), EndPass, Read("mv_liquid"),
               Ack(TableLocals, "'Temp Comp Liquid' must be set to 'User Defined'"), EndPass, TableEdits,
               PointEdits(2), Transaction(0), EndPass, Closing, Return}),
         true},
    };
    // 2 to 5 points: 2n edits pair by pair, then transaction n - 2.
    for (int n = 2; n <= 5; ++n)
        cases.push_back({"Points" + std::to_string(n), name, TableScript(n), Text({Table(n), Closing, Return})});
    // Any other number goes out at once with transaction 3.
    for (int n : {0, 1, 6, 255})
        cases.push_back({"OutOfRange" + std::to_string(n), name, TableScript(n), Text({Table(n), Closing, Return})});
    // A refused table: the method's own text where it has one (none for 7
    // and 32), then the end.
    const struct {
        int code;
        int points;
        std::string text;
    } refusals[] = {
        {2, 3, "Temperature or density units are invalid"},
        {3, 1, "Number of points must be from 2-5"},
        {4, 2, "Number of points must be from 2-5"},
        {7, 2, ""},
        {9, 4, "Temperature values must increase point-to-point."},
        {11, 5, "At least one density value is too small."},
        {16, 2, "Access restricted"},
        {32, 3, ""},
    };
    for (const auto& r : refusals)
        cases.push_back(
            {"Refused" + std::to_string(r.code), name,
             TableScript(r.points, R"(, "sends": {"168": {"response_code": )" + std::to_string(r.code) + "}}"),
             Text({Table(r.points), r.text.empty() ? "" : Ack(TableLocals, r.text), EndPass,
                   ExitRunning({ReturnToNormal1})})});
    return cases;
}

class CompensationTable : public MethodCases {};
TEST_P(CompensationTable, Transcript) { RunCase(); }
INSTANTIATE_TEST_SUITE_P(Methods, CompensationTable, ::testing::ValuesIn(TableCases()), CaseName);

// ------------------------------------------------------------ failure sweep

// A run that ends normally with return_to_normal1 registered: any failing
// call ends it with the code, leaks nothing and runs no abort method.
TEST(FlowSimulationSweep, TheTableBodyUnwindsEveryFailureWithoutAbortMethods) {
    SweepTarget target;
    target.title = "configureTable_method_basic";
    target.prepare = [](refhost::Host& host) { ASSERT_EQ(host.InitAll(), S_OK); };
    // The transcript of the last run, up to its failed call.
    auto calls = std::make_shared<Json>();
    target.run = [calls](refhost::Host& host) {
        const auto run = host.RunMethod("configureTable_method_basic",
                                        refhost::MethodScript::FromJson(nlohmann::json::parse(TableScript(2))));
        *calls = run.Calls();
        return run.result;
    };
    target.check = [calls](refhost::Host&, std::size_t) {
        for (const auto& call : *calls) EXPECT_NE(call.at(0), "RUN_ABORT_METHOD");
    };
    EXPECT_GT(Sweep(target, {.all_up_to = 400, .head = 80, .tail = 40, .stride = 3}), 50u);
}

}  // namespace
}  // namespace ddk::testing
