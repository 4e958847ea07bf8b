// The flow measurement configuration methods: density test calculation,
// local display, signal processing and special units; the labels of these
// and the fluid diagnostic methods, and their failure sweeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "methods/runtime.h"
#include "methods_support.h"

namespace ddk::testing {
namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string Edit(std::string_view prompt, std::string_view ids, std::string_view variable) {
    return R"(["EditDeviceVariable",)" + Quoted(prompt) + "," + std::string(ids) + "," + Quoted(variable) + "]";
}

std::string Acknowledge(std::string_view text, std::string_view ids = "0") {
    return R"(["Acknowledge",)" + Quoted(text) + "," + std::string(ids) + "]";
}

std::string Select(std::string_view prompt, std::string_view ids, std::string_view options) {
    return R"(["SelectFromList",)" + Quoted(prompt) + "," + std::string(ids) + "," + Quoted(options) + "]";
}

std::string Id(std::string_view variable) { return Text({R"(["GetVariableId",)" + Quoted(variable) + "]", Check}); }

std::string Send(int command) { return Text({R"(["Send",)" + std::to_string(command) + "]", Check}); }

std::string Shown(int command, int code) {
    return Text({R"(["DisplayResponseCode",)" + std::to_string(command) + "," + std::to_string(code) + "]", Check});
}

std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text = Text({text, piece});
    return text;
}

// ------------------------------------------------------------ density test

constexpr std::string_view TestKeys = R"("status","choice","choice1","result","retry","testCalcTempUnit_tem","varid")";
const std::string TestLocals = Locals(TestKeys);
constexpr std::string_view TestIds =
    R"(["testCalcTempValue","testCalcTempUnit","testCalcDensity","fixedProcDensityUnits"])";

const std::string TestStart =
    Text({Usual, TestLocals, LoopWarning, R"(["SetRetryCount",3])", Id("testCalcTempValue"), Id("testCalcTempUnit"),
          Id("testCalcDensity"), Id("fixedProcDensityUnits"), TestLocals,
          Edit(R"(Temperature Units\r\nSelect the 'Temperature Units':)", "0", "testCalcTempUnit"), Check,
          R"(["GetIntegerValue","testCalcTempUnit"])"});
std::string TestPass(int unit) {
    return Text({R"(["SetIntegerValue","testCalcTempUnit",)" + std::to_string(unit) + "]", Id("testCalcTempUnit"),
                 TestLocals,
                 Edit(R"(|en|Test Calculation Temperature\r\nEnter the desired temperature for density calculation )"
                      R"(in %{1}:)",
                      TestIds, "testCalcTempValue_local"),
                 Check, R"(["CopyVariable","testCalcTempValue","testCalcTempValue_local"])", TestLocals,
                 Select(R"(|en|Density Test Calculation\r\nDo you want to perform the 'Density Test Calculation' at )"
                        R"(%[.1f]{0} %{1}?)",
                        TestIds, "Yes;No"),
                 Check});
}
const std::string TestDelay = Text({TestLocals, R"(["Delay",2,"",0])", Check});
const std::string Calculated = Text(
    {Send(213), TestDelay, Send(216), TestLocals,
     Acknowledge(R"(|en|Density Test Calculation\r\nCalculated Density = %[.6f]{2} %{3}.)", TestIds), Check, TestLocals,
     Select(R"(Density Test Calculation\r\nDo you want to perform the 'Density Test Calculation' at different )"
            R"(temperature?)",
            "0", "Yes;No"),
     Check});
const std::string Declined =
    Text({TestLocals,
          Select(R"(|en|Density Test Calculation\r\n\r\nDo you want to perform the 'Density Test Calculation' at )"
                 R"(different temperature?)",
                 "0", "Yes;No"),
          Check});
const std::string TestEnd = Text({TestLocals, Acknowledge("Return loop to automatic control."), Check, Return});

std::vector<MethodCase> TestCalcCases() {
    const std::string m = "testCalcMethod_basic";
    return {
        {"YesThenNo", m, R"({"answers": [{"value": 33}, {"value": 20.5}, 0, 1]})",
         Text({TestStart, TestPass(33), Calculated, TestEnd})},
        {"ResultThenYesStartsFromTheChosenUnit", m,
         R"({"answers": [{"value": 35}, {"value": 300}, 0, 0, {"value": 310}, 0, 1]})",
         Text({TestStart, TestPass(35), Calculated, TestPass(35), Calculated, TestEnd})},
        {"NoAsksTheQuestionAfterARefusal", m,
         R"({"answers": [{"value": 32}, {"value": 20}, 1, 0, {"value": 25}, 1, 1]})",
         Text({TestStart, TestPass(32), Declined, TestPass(32), Declined, TestEnd})},
        {"AnyOtherIndexGoesOn", m, R"({"answers": [{"value": 32}, {"value": 20}, 1, 4, {"value": 25}, 1, 1]})",
         Text({TestStart, TestPass(32), Declined, TestPass(32), Declined, TestEnd})},
        {"Code9From213StartsANewPassAtOnce", m,
         R"({"answers": [{"value": 32}, {"value": 20}, 0, {"value": 21}, 0, 1],)"
         R"( "sends": {"213": [{"response_code": 9}, {"response_code": 0}]}})",
         Text({TestStart, TestPass(32), Send(213), Shown(213, 9), TestPass(32), Calculated, TestEnd})},
        {"Code6From216StartsANewPassAtOnce", m,
         R"({"answers": [{"value": 32}, {"value": 20}, 0, {"value": 21}, 0, 1],)"
         R"( "sends": {"216": [{"response_code": 6}, {"response_code": 0}]}})",
         Text({TestStart, TestPass(32), Send(213), TestDelay, Send(216), Shown(216, 6), TestPass(32), Calculated,
               TestEnd})},
        {"ARefusedUnitEditSkipsTheLoop", m, R"({"answers": [{"result": 1}]})", Text({TestStart, TestEnd})},
        {"ARefusedTemperatureEditChangesNothing", m, R"({"answers": [{"value": 32}, {"result": 5}, 1, 1]})",
         Text({TestStart, TestPass(32), Declined, TestEnd})},
        // There is no write-protection guard.
        {"WriteProtectIsNotRead", m,
         R"({"values": {"write_protect": 1}, "answers": [{"value": 32}, {"value": 1}, 1, 1]})",
         Text({TestStart, TestPass(32), Declined, TestEnd})},
        {"AbortAtTheLoopWarning", m, R"({"abort_at": 1})", Text({Usual, TestLocals, LoopWarning, EmptyExit, Return})},
        {"AbortAtTheDelay", m, R"({"answers": [{"value": 32}, {"value": 20}, 0], "abort_at": 11})",
         Text({TestStart, TestPass(32), Send(213), TestDelay, EmptyExit, Return})},
    };
}

class DensityTestCalculation : public MethodCases {};
TEST_P(DensityTestCalculation, Transcript) { RunCase(); }
INSTANTIATE_TEST_SUITE_P(Methods, DensityTestCalculation, ::testing::ValuesIn(TestCalcCases()), CaseName);

// `choice1` stays 0 in every table; `result` holds the last edit's result,
// also one that is not tested.
TEST_F(MethodTest, DensityTestLocalsHoldTheLastEditResult) {
    refhost::Trace::Clear();
    refhost::Trace::On();
    const auto run = Run("testCalcMethod_basic", R"({"answers": [{"value": 32}, {"result": 5}, 1, 1]})");
    refhost::Trace::Off();
    ASSERT_EQ(run.result, S_OK) << run.note;
    std::vector<std::string> result;
    std::vector<std::string> choice1;
    for (const std::string& line : refhost::Trace::Lines()) {
        if (!line.starts_with("_Collection.Add(")) continue;
        const std::string value = line.substr(16, line.find(", BSTR") - 16);
        if (line.ends_with(R"(BSTR "result"))")) result.push_back(value);
        if (line.ends_with(R"(BSTR "choice1"))")) choice1.push_back(value);
    }
    // Loop warning, unit, temperature, confirmation, question, release note.
    EXPECT_EQ(result, (std::vector<std::string>{"BYREF I4 0", "BYREF I4 0", "BYREF I4 0", "BYREF I4 5", "BYREF I4 5",
                                                "BYREF I4 5"}));
    EXPECT_EQ(choice1, std::vector<std::string>(6, "BYREF I4 0"));
}

// ------------------------------------------------------------ display

const std::string DisplayLocals = Locals(R"("status")");
const std::string DisplayStart = Text({Usual, Opening(R"("status")"), R"(["SendCommand",128])", Check});
const std::string Selection =
    Text({DisplayLocals,
          Edit("|en|Select the parameters to show on the device display. Please note at least one parameter must be "
               "selected to avoid an invalid configuration.",
               "0", "displayInstallation"),
          Check, Send(129)});
const std::string DisplayEnded = Text({DisplayLocals, Acknowledge("Display configure ended."), Check});
const std::string FlangeType =
    Text({DisplayLocals,
          Acknowledge(R"(|en|The 'Flange Type' is having an invalid value.\r\nPlease try configuring the display )"
                      R"(after setting Flange Type to a valid value. Method will now end.)"),
          Check});
const std::string WettedMaterial =
    Text({DisplayLocals,
          Acknowledge(R"(|en|The 'Wetted Material' is having an invalid value.\r\nPlease try configuring the display )"
                      R"(after setting 'Wetted Material' to a valid value. Method will now end.)"),
          Check, R"(["Abort"])", Check});
const std::string NoParameter =
    Text({DisplayLocals, Acknowledge("|en|Choose at least one parameter to be shown on the device display."), Check});

std::string Refused129(int code) { return Text({Shown(129, code), R"(["ProcessAbort"])", Check}); }

std::string Code129(int code) { return R"({"sends": {"129": {"response_code": )" + std::to_string(code) + "}}}"; }

// The script with `edits` answers to the selection.
std::string Answered(const std::string& script, int edits) {
    Json s = Json::parse(script);
    s["answers"] = Json::array();
    for (int i = 0; i < edits; ++i) s["answers"].push_back({{"value", 1}});
    return s.dump();
}

std::vector<MethodCase> DisplayCases() {
    const std::string m = "configure_display_method_basic";
    std::vector<MethodCase> cases = {
        {"Accepted", m, Answered("{}", 1), Text({DisplayStart, Selection, DisplayEnded, Return})},
        {"Code13ThreeTimes", m,
         Answered(R"({"sends": {"129": [{"response_code": 13}, {"response_code": 13}, {"response_code": 13},)"
                  R"( {"response_code": 0}]}})",
                  4),
         Text({DisplayStart, Repeat(Text({Selection, NoParameter}), 3), Selection, DisplayEnded, Return})},
        {"Code9EndsNormally", m, Answered(Code129(9), 1),
         Text({DisplayStart, Selection, FlangeType, DisplayEnded, Return})},
        {"Code11Aborts", m, Answered(Code129(11), 1),
         Text({DisplayStart, Selection, WettedMaterial, EmptyExit, Return})},
        {"AbortAtTheSelection", m, Answered(R"({"abort_at": 4})", 1),
         Text({DisplayStart, DisplayLocals,
               Edit("|en|Select the parameters to show on the device display. Please note at least one parameter "
                    "must be selected to avoid an invalid configuration.",
                    "0", "displayInstallation"),
               Check, EmptyExit, Return})},
        // As an abort method no check ends it.
        {"Code11AsAbortMethodEnds", m, Answered(Code129(11), 1),
         Text({DisplayStart, Selection, WettedMaterial, DisplayEnded, Return}), true},
        {"Code32AsAbortMethodEnds", m, Answered(Code129(32), 1),
         Text({DisplayStart, Selection, Refused129(32), DisplayEnded, Return}), true},
        {"Code13AsAbortMethodGivesUp", m, Answered(Code129(13), 5),
         Text({DisplayStart, Repeat(Text({Selection, NoParameter}), 5), DisplayLocals,
               Acknowledge("|en|Warning: Field device did not accept the display selection."), Check, Return}),
         true},
    };
    // Codes of the command's list and beyond it.
    for (int code : {5, 7, 32, 200})
        cases.push_back({"Code" + std::to_string(code) + "Aborts", m, Answered(Code129(code), 1),
                         Text({DisplayStart, Selection, Refused129(code), EmptyExit, Return})});
    return cases;
}

class ConfigureDisplay : public MethodCases {};
TEST_P(ConfigureDisplay, Transcript) { RunCase(); }
INSTANTIATE_TEST_SUITE_P(Methods, ConfigureDisplay, ::testing::ValuesIn(DisplayCases()), CaseName);

// ------------------------------------------------------------ signal processing

constexpr std::string_view SignalKeys = R"("varid","status","choice","scratch","reenter")";
const std::string SignalLocals = Locals(SignalKeys);
const std::string SignalStart = Text({Usual, Opening(SignalKeys)});
const std::string SignalEnd = Text({SignalLocals, Acknowledge("Return loop to automatic control."), Check, Return});
const std::string LimitNote =
    Text({SignalLocals, Acknowledge("Select another value to automatically configure the signal processing"), Check});

// One pass up to the confirmation; `previous` is the step variable that an
// earlier pass left in display id 3.
std::string SignalPass(std::string_view step, bool prefilled, std::string_view previous = "") {
    const std::string head = R"(["fixedProcessDensity","fixedProcDensityUnits",null,)";
    const std::string editIds = head + (previous.empty() ? "null" : Quoted(previous)) + "]";
    const std::string confirmIds = head + Quoted(step) + "]";
    return Text(
        {Id("fixedProcessDensity"), Id("fixedProcDensityUnits"),
         R"(["GetIntegerValue","fixedProcDensityUnits"],["GetIntegerValue","digitalFilterControlCode"])",
         prefilled ? R"(["CopyVariable",)" + Quoted(step) + R"(,"digitalFilterControlCode"])" : "", SignalLocals,
         Edit(R"(Optimize Signal Processing\r\n\r\nSelect a value to automatically configure the 'Signal )"
              R"(Processing'. Choose the value that is closest to the 'Process Density' without exceeding it. \r\n)"
              R"('Fixed Process Density' is %[.6f]{0} %{1}.)",
              editIds, step),
         Check, R"(["CopyVariable","digitalFilterControlCode",)" + Quoted(step) + "]", Id(step), SignalLocals,
         Select(R"(|en|Optimize Signal Processing\r\n\r\nDo you want to send the signal processing density of )"
                R"(%{3}?)",
                confirmIds, "|en|Yes;No;Re-enter"),
         Check});
}

constexpr std::string_view SI = "filtAdjDensSI";
constexpr std::string_view Engl = "filtAdjDensEngl";

std::vector<MethodCase> SignalCases() {
    const std::string m = "optimize_signal_processing_method_basic";
    const std::string metric = R"("values": {"fixedProcDensityUnits": 92, "digitalFilterControlCode": 45})";
    return {
        {"MetricYes", m, "{" + metric + R"(, "answers": [{"value": 46}, 0]})",
         Text({SignalStart, SignalPass(SI, true), Send(147), SignalEnd})},
        {"EnglishNo", m,
         R"({"values": {"fixedProcDensityUnits": 94, "digitalFilterControlCode": 2}, "answers": [{"value": 25}, 1]})",
         Text({SignalStart, SignalPass(Engl, false), SignalEnd})},
        {"ReEnterTwiceThenYes", m,
         "{" + metric + R"(, "answers": [{"value": 46}, 2, {"value": 47}, 2, {"value": 48}, 0]})",
         Text({SignalStart, SignalPass(SI, true), SignalPass(SI, true, SI), SignalPass(SI, true, SI), Send(147),
               SignalEnd})},
        // The new pass reads the unit again: the device's reply changed it.
        {"FilterIndexAtLimitAsksAgain", m,
         R"({"values": {"fixedProcDensityUnits": 92, "digitalFilterControlCode": 4},)"
         R"( "answers": [{"value": 52}, 0, {"value": 31}, 0],)"
         R"( "sends": {"147": [{"response_code": 14, "values": {"fixedProcDensityUnits": 94}}, {"response_code": 0}]}})",
         Text({SignalStart, SignalPass(SI, false), Send(147), LimitNote, SignalPass(Engl, false, SI), Send(147),
               SignalEnd})},
        {"Code7EndsNormally", m,
         "{" + metric + R"(, "answers": [{"value": 46}, 0], "sends": {"147": {"response_code": 7}}})",
         Text({SignalStart, SignalPass(SI, true), Send(147), Shown(147, 7), SignalEnd})},
        {"AnyOtherIndexEnds", m, "{" + metric + R"(, "answers": [{"value": 46}, 3]})",
         Text({SignalStart, SignalPass(SI, true), SignalEnd})},
        {"AbortAtTheConfirmation", m, "{" + metric + R"(, "answers": [{"value": 46}, 0], "abort_at": 7})",
         Text({SignalStart, SignalPass(SI, true), EmptyExit, Return})},
    };
}

class OptimizeSignalProcessing : public MethodCases {};
TEST_P(OptimizeSignalProcessing, Transcript) { RunCase(); }
INSTANTIATE_TEST_SUITE_P(Methods, OptimizeSignalProcessing, ::testing::ValuesIn(SignalCases()), CaseName);

// The unit chooses the step table; the current control code prefills the
// step only where it is one of that table's codes.
TEST_F(MethodTest, DensityUnitChoosesTheStepsAndTheCodePrefillsThem) {
    struct Case {
        int unit;
        int code;
        std::string_view step;
        bool prefilled;
    } const cases[] = {
        {92, 40, SI, true},   {92, 52, SI, true},    {91, 45, SI, true},    {97, 45, SI, true},
        {92, 39, SI, false},  {92, 53, SI, false},   {92, 32, SI, false},   {92, 2, SI, false},
        {94, 20, Engl, true}, {94, 32, Engl, true},  {98, 25, Engl, true},  {0, 25, Engl, true},
        {93, 26, Engl, true}, {94, 33, Engl, false}, {94, 40, Engl, false}, {94, 19, Engl, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.unit) + " " + std::to_string(c.code));
        const auto run = Run("optimize_signal_processing_method_basic",
                             R"({"values": {"fixedProcDensityUnits": )" + std::to_string(c.unit) +
                                 R"(, "digitalFilterControlCode": )" + std::to_string(c.code) +
                                 R"(}, "answers": [{"value": 44}, 1]})");
        ASSERT_EQ(run.result, S_OK) << run.note;
        const Json calls = run.Calls();
        EXPECT_EQ(calls, Calls({SignalStart, SignalPass(c.step, c.prefilled), SignalEnd}));
        // "No" keeps the step copied into the control code.
        EXPECT_EQ(Number("digitalFilterControlCode"), 44);
    }
}

// ------------------------------------------------------------ special units

constexpr std::string_view UnitKeys = R"("status","varid","reenter","reenter1")";
const std::string UnitLocals = Locals(UnitKeys);
const std::string UnitStart = Text({Usual, Opening(UnitKeys)});
const std::string UnitEnd = Text({UnitLocals, Acknowledge("Return loop to automatic control."), Check, Return});
const std::string Choose = Text(
    {UnitLocals,
     Edit(R"(|en|Special Unit\r\n\r\nSelect the special unit you want to use for conversion.)", "0", "specUnitsVar"),
     Check});
const std::string Read = R"(["GetIntegerValue","specUnitsVar"])";

struct FlowKind {
    std::string suffix;
    int transaction;
    std::string baseTitle;
    std::string baseQuestion;
    std::string flowUnits;  // as the reminder and notes name it
    std::string unitTitle;
    std::string specialUnit;  // as the name request and totalizer note name it
    std::string flow;
};

const FlowKind VF{"VF",
                  0,
                  "|en|Base Volume Unit",
                  "Select the base volume unit you want to use for conversion.",
                  "Volume Flow Units",
                  "|en|User-Defined Volume Unit",
                  "Special Volume Unit",
                  "Volume Flow"};
const FlowKind MF{"MF",
                  1,
                  "|en|Base Mass Unit",
                  "Select the 'Base Mass Unit' you want to use for conversion.",
                  "Mass Flow Units",
                  "|en|User-Defined Mass Unit",
                  "Special Mass Unit",
                  "Mass Flow"};
const FlowKind CVF{"CVF",
                   2,
                   "|en|Base Volume Unit",
                   "Select the 'Base Volume Unit' you want to use for conversion.",
                   "Corrected Volume Flow Units",
                   "|en|User-Defined Corrected Volume Unit",
                   "Special Corrected Volume Unit",
                   "Corrected Volume Flow"};

std::string Var(std::string_view name, const FlowKind& k) { return std::string(name) + "_" + k.suffix; }

// The ids array: the elements given, the others as an earlier pass of the
// kind `earlier` left them (0 without one).
std::string UnitIds(std::initializer_list<std::string> given, const FlowKind* earlier) {
    const std::string_view order[] = {"specialBaseVolumeUnit", "specialUnitConvNumber", "specialVolumeUnit",
                                      "specialFlowRateUnit", "specialBaseTimeUnits"};
    std::string ids;
    for (std::size_t i = 0; i < std::size(order); ++i) {
        const std::string id = i < given.size() ? given.begin()[i]
                               : earlier        ? Quoted(Var(order[i], *earlier))
                                                : std::string("null");
        ids += (i ? "," : "") + id;
    }
    return "[" + ids + "]";
}

// One pass of a kind's steps up to the summary. `factors` says, for each
// factor entered, whether it is greater than 0; `earlier` is the kind whose
// ids an earlier pass left in the array.
std::string UnitPass(const FlowKind& k, std::initializer_list<bool> factors, const FlowKind* earlier) {
    const std::string base = Quoted(Var("specialBaseVolumeUnit", k));
    const std::string factor = Quoted(Var("specialUnitConvNumber", k));
    const std::string unit = Quoted(Var("specialVolumeUnit", k));
    std::string factorSteps;
    for (bool valid : factors)
        factorSteps = Text(
            {factorSteps, UnitLocals,
             Edit(R"(|en|Conversion Factor\r\n\r\nThe current special unit conversion is 1 %{0} = %[.6f]{1} )"
                  R"(%{2}.\r\n\r\nEnter the 'Conversion Factor':)",
                  UnitIds({base, factor, unit}, earlier), Var("specialUnitConvNumber", k)),
             Check, R"(["GetFloatValue",)" + factor + "]",
             valid ? ""
                   : Text({UnitLocals, Acknowledge("|en|Enter a value greater than 0 to be a valid conversion number."),
                           Check}),
             R"(["GetFloatValue",)" + factor + "]"});
    return Text({
        UnitLocals,
        Edit(k.baseTitle + R"(\r\n\r\n)" + k.baseQuestion + R"(\r\n\r\n')" + k.flowUnits +
                 R"(' must be set to 'Special' to use the special unit conversion.\r\n)",
             "0", Var("specialBaseVolumeUnit", k)),
        Check,
        UnitLocals,
        Edit(R"(|en|Base Time Unit\r\n\r\nSelect the 'Base Time Unit' you want to use for 'Flow Rate':)", "0",
             Var("specialBaseTimeUnits", k)),
        Check,
        UnitLocals,
        Edit(k.unitTitle + R"(\r\n\r\nEnter the ')" + k.specialUnit + "'. The '" + k.specialUnit +
                 "' will be used as the 'Totalizer' unit for '" + k.flow + R"('.\r\n)",
             "0", Var("specialVolumeUnit", k)),
        Check,
        Id(Var("specialBaseTimeUnits", k)),
        UnitLocals,
        Edit(R"(|en|User-Defined Flow Rate Unit\r\n\r\nEnter the 'Special Flow Rate Unit'. ')" + k.flowUnits +
                 R"(' will be displayed as 'Special Flow Rate Unit'/%{0}.\r\n)",
             UnitIds({Quoted(Var("specialBaseTimeUnits", k))}, earlier), Var("specialFlowRateUnit", k)),
        Check,
        Id(Var("specialBaseVolumeUnit", k)),
        Id(Var("specialUnitConvNumber", k)),
        Id(Var("specialVolumeUnit", k)),
        factorSteps,
        Id(Var("specialBaseVolumeUnit", k)),
        Id(Var("specialUnitConvNumber", k)),
        Id(Var("specialVolumeUnit", k)),
        Id(Var("specialFlowRateUnit", k)),
        Id(Var("specialBaseTimeUnits", k)),
        UnitLocals,
        Select(R"(|en|Special Units\r\n\r\nThe current special unit conversion is 1 %{0} = %[.6f]{1} %{2}.)"
               R"(\r\n\r\n')" +
                   k.flowUnits +
                   R"(' will be displayed as %{3}/%{4}.\r\n\r\nDo you want to send this 'Special Units' )"
                   R"(conversion?)",
               UnitIds({base, factor, unit}, &k), "|en|Yes;No;Re-enter"),
        Check,
    });
}

std::string SendUnits(const FlowKind& k) {
    return Text({R"(["SendTransaction",135,)" + std::to_string(k.transaction) + "]", Check});
}

// A cycle: the selection, and `branch` after the read that chooses it.
std::string Cycle(const FlowKind* k, const std::string& branch = "") {
    return Text(
        {Choose, Read, k == &VF ? branch : "", Read, k == &MF ? branch : "", Read, k == &CVF ? branch : "", Read});
}

// The five edits of a pass, the factor answers given apart.
std::string Entries(std::string_view factors) {
    return R"({"value": 41}, {"value": 51}, {"value": "bbl"}, {"value": "bb/d"}, )" + std::string(factors);
}

std::vector<MethodCase> UnitCases() {
    const std::string m = "special_units_method_basic";
    const std::string exit = Cycle(nullptr);
    return {
        {"ExitAtOnce", m, R"({"answers": [{"value": 3}]})", Text({UnitStart, exit, UnitEnd})},
        {"VolumeFlowYes", m, R"({"answers": [{"value": 0}, )" + Entries(R"({"value": 2.5})") + R"(, 0, {"value": 3}]})",
         Text({UnitStart, Cycle(&VF, Text({UnitPass(VF, {true}, nullptr), SendUnits(VF)})), exit, UnitEnd})},
        {"MassFlowThenCorrectedVolumeFlow", m,
         R"({"answers": [{"value": 1}, )" + Entries(R"({"value": 1000})") + R"(, 0, {"value": 2}, )" +
             Entries(R"({"value": 0.5})") + R"(, 0, {"value": 3}]})",
         Text({UnitStart, Cycle(&MF, Text({UnitPass(MF, {true}, nullptr), SendUnits(MF)})),
               Cycle(&CVF, Text({UnitPass(CVF, {true}, &MF), SendUnits(CVF)})), exit, UnitEnd})},
        {"ReEnterRunsTheBranchAgain", m,
         R"({"answers": [{"value": 0}, )" + Entries(R"({"value": 2.5})") + ", 2, " + Entries(R"({"value": 3.5})") +
             R"(, 0, {"value": 3}]})",
         Text({UnitStart, Cycle(&VF, Text({UnitPass(VF, {true}, nullptr), UnitPass(VF, {true}, &VF), SendUnits(VF)})),
               exit, UnitEnd})},
        {"FactorZeroThenNegativeThenPositive", m,
         R"({"answers": [{"value": 0}, )" + Entries(R"({"value": 0}, {"value": -1}, {"value": 2.5})") +
             R"(, 0, {"value": 3}]})",
         Text({UnitStart, Cycle(&VF, Text({UnitPass(VF, {false, false, true}, nullptr), SendUnits(VF)})), exit,
               UnitEnd})},
        {"MassFactorThatIsNoNumber", m,
         R"({"answers": [{"value": 1}, )" + Entries(R"({"value": "NaN"}, {"value": 1})") + R"(, 0, {"value": 3}]})",
         Text({UnitStart, Cycle(&MF, Text({UnitPass(MF, {false, true}, nullptr), SendUnits(MF)})), exit, UnitEnd})},
        {"NoSendsNothing", m, R"({"answers": [{"value": 2}, )" + Entries(R"({"value": 2})") + R"(, 1, {"value": 3}]})",
         Text({UnitStart, Cycle(&CVF, UnitPass(CVF, {true}, nullptr)), exit, UnitEnd})},
        {"RefusedTransactionAsksAgain", m,
         R"({"answers": [{"value": 2}, )" + Entries(R"({"value": 2})") +
             R"(, 0, {"value": 3}], "sends": {"135": {"response_code": 7}}})",
         Text({UnitStart, Cycle(&CVF, Text({UnitPass(CVF, {true}, nullptr), SendUnits(CVF), Shown(135, 7)})), exit,
               UnitEnd})},
        {"AValueOutsideTheListAsksAgain", m, R"({"answers": [{"value": 7}, {"value": 3}]})",
         Text({UnitStart, exit, exit, UnitEnd})},
        {"AbortAtTheSummary", m,
         R"({"answers": [{"value": 0}, )" + Entries(R"({"value": 2})") + R"(, 0], "abort_at": 18})",
         Text({UnitStart, Choose, Read, UnitPass(VF, {true}, nullptr), EmptyExit, Return})},
    };
}

class SpecialUnits : public MethodCases {};
TEST_P(SpecialUnits, Transcript) { RunCase(); }
INSTANTIATE_TEST_SUITE_P(Methods, SpecialUnits, ::testing::ValuesIn(UnitCases()), CaseName);

// ------------------------------------------------------------ failure sweep

// A failing host call ends the run where it fails: the code reaches the
// host, nothing leaks, and the registered method_canceled does not run.
TEST(FlowAndFluidMethodSweep, ABodyUnwindsEveryFailureWithoutAbortMethods) {
    const SweepTarget target =
        BodySweepTarget("manual_adlust_method_basic",
                        R"({"values": {"keenGasDetectWindow": 2}, "answers": [{"value": 3}, {"value": 7},)"
                        R"( {"value": 10}, {"value": 20}, 1], "sends": {"159": {"response_code": 3}}})");
    EXPECT_GT(Sweep(target, {.all_up_to = 300, .head = 60, .tail = 40, .stride = 4}), 50u);
}

}  // namespace
}  // namespace ddk::testing
