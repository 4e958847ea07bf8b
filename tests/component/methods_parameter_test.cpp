// The parameter methods: their opening, filter restore, the pipe
// diameter, process temperature and density passes, the meter factor and
// the variable mapping; the failure sweeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "methods_parameter_support.h"

namespace ddk::testing {
namespace {

// ------------------------------------------------------------ opening

struct ParameterMethod {
    // The method's name, as Run takes it and as each test instance is named.
    std::string name;
    // The key list, in order, that the method's Locals calls carry.
    std::string keys;
};

// Nine methods that share the write-protect check and the opening. The last three lists match
// StepKeys and CornerKeys of the step tests.
const std::vector<ParameterMethod> ParameterMethods = {
    {"filterRestoreMethod", R"("status","xmtr_status","varid","choice")"},
    {"set_pipe_id_method", R"("status","choice","result","bscratch","reenter","pipeIdagain","fscratch","varid")"},
    {"set_process_temp_method", R"("status","varid","bscratch","fscratch","choice","wrongtemp","reenter")"},
    {"processDensityMethod", R"("status","choice","result","scratch","reenter","fscratch","varid")"},
    {"variable_mapping_method", R"("status")"},
    {"set_install_effect_method", R"("status","varid","reenter","reenter1")"},
    {"lowFlowCutoffMethod", R"("status","xmtr_status","varid","choice")"},
    {"filterAdjustMethod", R"("status","xmtr_status","varid","choice","number_of_tries")"},
    {"triggerLevelMethod", R"("status","xmtr_status","varid","choice")"},
};

// Makes gtest print a parameter as its method name alone.
void PrintTo(const ParameterMethod& m, std::ostream* os) { *os << m.name; }

class ParameterOpening : public MethodTest, public ::testing::WithParamInterface<ParameterMethod> {};

TEST_P(ParameterOpening, RefusesAWriteProtectedDevice) {
    // With write_protect 1 the method refuses: command 15 is read, the flag is read,
    // WriteProtectRefusal follows, then EmptyExit and Return. The run itself still returns S_OK.
    const auto run = Run(GetParam().name, R"({"values": {"write_protect": 1}})");
    EXPECT_EQ(run.result, S_OK);
    EXPECT_EQ(run.Calls(), Calls({Usual, R"(["SendCommand",15])", Check, R"(["GetIntegerValue","write_protect"])",
                                      Locals(GetParam().keys), WriteProtectRefusal, EmptyExit, Return}));
}

// 0 and 251 go on; an abort at the loop warning ends the run there.
TEST_P(ParameterOpening, AnAbortAtTheLoopWarningEndsTheRun) {
    // Both write_protect values pass the check. With abort_at 2, each transcript is only Usual,
    // Opening, EmptyExit and Return.
    for (const char* value : {"0", "251"}) {
        SCOPED_TRACE(value);
        const auto run =
            Run(GetParam().name, std::string(R"({"abort_at": 2, "values": {"write_protect": )") + value + "}}");
        EXPECT_EQ(run.result, S_OK);
        EXPECT_EQ(run.Calls(), Calls({Usual, Opening(GetParam().keys), EmptyExit, Return}));
    }
}

// Each instance is named after its method; these names use only letters, digits and underscores,
// which gtest names require.
INSTANTIATE_TEST_SUITE_P(Methods, ParameterOpening, ::testing::ValuesIn(ParameterMethods),
                         [](const auto& p) { return p.param.name; });

// ------------------------------------------------------------ filter restore

const std::string RestoreKeys = R"("status","xmtr_status","varid","choice")";
// Index 0 is Yes and 1 is No.
const std::string RestoreStart = Text({Usual, Opening(RestoreKeys), Locals(RestoreKeys),
                                       R"(["SelectFromList","|en|Default Filters\r\n\r\nDo you want to restore the )"
                                       R"(filters to a default setting?",0,"Yes;No"])",
                                       Check});
// Code 2 sent with command 147.
const std::string Restore = Text({R"(["AssignInteger","digitalFilterControlCode",2],["Send",147])", Check});

// Yes with a 0 reply waits three seconds, reads the settings back and closes. A refusal such as 7
// displays the code and closes without the reads. No closes at once. abort_at 3 stops at the
// question, and 4 stops right after the send.
std::vector<MethodCase> RestoreCases() {
    return {
        {"Yes", "filterRestoreMethod", R"({"answers": [0]})",
         Text({RestoreStart, Restore, Locals(RestoreKeys), R"(["Delay",3,"Filters restored to default setting.",0])",
               Check, FilterSettingsReads, Closing(RestoreKeys)})},
        {"YesRefused", "filterRestoreMethod", R"({"answers": [0], "sends": {"147": {"response_code": 7}}})",
         Text({RestoreStart, Restore, R"(["DisplayResponseCode",147,7])", Check, Closing(RestoreKeys)})},
        {"No", "filterRestoreMethod", R"({"answers": [1]})", Text({RestoreStart, Closing(RestoreKeys)})},
        {"AbortAtTheConfirmation", "filterRestoreMethod", R"({"answers": [0], "abort_at": 3})",
         Text({RestoreStart, EmptyExit, Return})},
        {"AbortAtTheSend", "filterRestoreMethod", R"({"answers": [0], "abort_at": 4})",
         Text({RestoreStart, Restore, EmptyExit, Return})},
    };
}

class FilterRestore : public MethodCases {};
TEST_P(FilterRestore, Transcript) { RunCase(); }
INSTANTIATE_TEST_SUITE_P(Methods, FilterRestore, ::testing::ValuesIn(RestoreCases()), CaseName);

// ------------------------------------------------------------ pipe inside diameter

const std::string PipeKeys = R"("status","choice","result","bscratch","reenter","pipeIdagain","fscratch","varid")";
// The command 133 read and the two id lookups happen once, before the first pass; a re-entered
// pass begins at PipePass.
const std::string PipeStart =
    Text({Usual, Opening(PipeKeys), R"(["SendCommand",133])", Check, R"(["GetVariableId","pipeId"])", Check,
          R"(["GetVariableId","pipeIdUnits"])", Check});
// Each pass first reads the current diameter and units, then edits the units.
const std::string PipePass =
    Text({R"(["GetFloatValue","pipeId"],["GetIntegerValue","pipeIdUnits"])", Locals(PipeKeys),
          R"(["EditDeviceVariable","|en|Pipe Inside Diameter Units\r\n\r\nSelect the 'Mating Pipe Inside )"
          R"(Diameter' units:",0,"pipeIdUnits"])",
          Check});
// After the diameter edit, the units are read to choose which range applies.
const std::string Diameter = Text({Locals(PipeKeys),
                                   R"(["EditDeviceVariable","|en|Pipe Inside Diameter\r\n\r\nEnter the 'Mating )"
                                   R"(Pipe Inside Diameter':",0,"pipeId"])",
                                   Check, R"(["GetIntegerValue","pipeIdUnits"])"});
// Two diameter reads, one per bound; units other than 47 and 49 skip them.
const std::string RangeReads = R"(["GetFloatValue","pipeId"],["GetFloatValue","pipeId"])";
// Index 0 sends, 1 is No and 2 re-enters; the cases show any other index acting as No.
const std::string PipeConfirmation =
    Text({Locals(PipeKeys),
          R"(["SelectFromList","|en|Set Pipe Inside Diameter\r\n\r\nDo you want to send the 'Mating Pipe Inside )"
          R"(Diameter' of %[.3f]{0} %{1}?",["pipeId","pipeIdUnits"],"|en|Yes;No;Re-enter"])",
          Check});
const std::string Send143 = Text({R"(["Send",143])", Check});

std::string RangeMessage(std::string_view units) {
    // Units 47 get the inch text; any other code gets the millimetre text, though only 49 is ever
    // passed.
    const std::string text = units == "47" ? "Enter value between 0.25 in and 24.00 in."
                                           : "Enter value between 6.35 mm and 609.60 mm.";
    return Text({Locals(PipeKeys), R"(["Acknowledge",")" + text + R"(",0])", Check});
}

// The bounds of each units code as the host holds them (single precision),
// just outside them, and not-a-number; a code other than 47 and 49 takes
// any diameter.
struct RangeCase {
    // Suffix of the case name.
    std::string title;
    // Units code answered in the units edit.
    std::string units;
    // Diameter answer as JSON text; not-a-number is passed as the string "NaN".
    std::string diameter;
    // Whether the first diameter passes; if it does not, 10 is entered next.
    bool accepted;
};

// InchesJustBelow: units 47 and 0.2499999850988388 fail, so the range message appears, the
// diameter is asked again, 10 passes, and the final answer 1 closes without sending.
// OtherUnitsTakeAnyValue, with 48 and -5, passes with no range reads. Single-precision bounds such
// as 6.349999904632568 are accepted alongside 6.35.
std::vector<MethodCase> PipeRangeCases() {
    const std::vector<RangeCase> ranges = {
        {"InchesLowest", "47", "0.25", true},
        {"InchesHighest", "47", "24.0", true},
        {"InchesJustBelow", "47", "0.2499999850988388", false},
        {"InchesJustAbove", "47", "24.000001907348633", false},
        {"InchesNoNumber", "47", R"("NaN")", false},
        {"MillimetresSingleLowest", "49", "6.349999904632568", true},
        {"MillimetresDoubleLowest", "49", "6.35", true},
        {"MillimetresSingleHighest", "49", "609.5999755859375", true},
        {"MillimetresDoubleHighest", "49", "609.6", true},
        {"MillimetresFarAbove", "49", "1e39", false},
        {"MillimetresJustBelow", "49", "6.34999942779541", false},
        {"MillimetresJustAbove", "49", "609.6000366210938", false},
        {"MillimetresNoNumber", "49", R"("NaN")", false},
        // Nothing is converted between units: 2 inches entered as millimetres.
        {"InchValueUnderMillimetres", "49", "2.0", false},
        {"OtherUnitsTakeAnyValue", "48", "-5", true},
    };
    std::vector<MethodCase> cases;
    for (const RangeCase& r : ranges) {
        // Units 48 stand for codes with no range, whose entry has no bound reads.
        const bool tested = r.units != "48";
        std::string answers = R"({"value": )" + r.units + R"(}, {"value": )" + r.diameter + "}";
        std::string entry = Text({Diameter, tested ? RangeReads : ""});
        if (!r.accepted) {
            // A retry value inside both ranges, whether read as inches or millimetres.
            answers += R"(, {"value": 10})";
            entry = Text({entry, RangeMessage(r.units), Diameter, RangeReads});
        }
        // The last answer, 1, declines to send, so no command 143 appears.
        cases.push_back({r.title, "set_pipe_id_method", R"({"answers": [)" + answers + ", 1]}",
                         Text({PipeStart, PipePass, entry, PipeConfirmation, Closing(PipeKeys)})});
    }
    return cases;
}

std::vector<MethodCase> PipeCases() {
    // Start values of 2.0 in units 47, which a refused send puts back.
    const std::string start = R"({"values": {"pipeId": 2.0, "pipeIdUnits": 47}, "answers": [)";
    // One inch pass: units, diameter, bound reads, confirmation.
    const std::string inches = Text({PipePass, Diameter, RangeReads, PipeConfirmation});
    // The calls that write the start values back.
    const std::string restoreFirst = R"(["AssignFloat","pipeId",2.0],["AssignInteger","pipeIdUnits",47])";
    // In AUnitsEditResultEndsThePasses, the units edit after re-enter returns result 1, so the
    // method closes without asking for the diameter. abort_at 9, just after the refused send,
    // leaves no restore. The last case, flagged true, goes on after WriteProtectRefusal to
    // LoopWarning and an inch pass.
    return {
        {"YesAccepted", "set_pipe_id_method", start + R"({"value": 47}, {"value": 3.5}, 0]})",
         Text({PipeStart, inches, Send143, Closing(PipeKeys)})},
        {"YesRefusedRestoresTheStartValues", "set_pipe_id_method",
         start + R"({"value": 47}, {"value": 3.5}, 0], "sends": {"143": {"response_code": 4}}})",
         Text({PipeStart, inches, Send143, R"(["DisplayResponseCode",143,4])", Check, restoreFirst,
               Closing(PipeKeys)})},
        {"NoLeavesTheEntries", "set_pipe_id_method", start + R"({"value": 47}, {"value": 3.5}, 1]})",
         Text({PipeStart, inches, Closing(PipeKeys)})},
        {"AnyOtherIndexIsNo", "set_pipe_id_method", start + R"({"value": 47}, {"value": 3.5}, 7]})",
         Text({PipeStart, inches, Closing(PipeKeys)})},
        // The second pass saves what the first entered.
        {"ReenterThenRefusedRestoresTheFirstEntries", "set_pipe_id_method",
         start + R"({"value": 49}, {"value": 100}, 2, {"value": 47}, {"value": 3}, 0],)"
                 R"( "sends": {"143": {"response_code": 16}}})",
         Text({PipeStart, PipePass, Diameter, RangeReads, PipeConfirmation, inches, Send143,
               R"(["DisplayResponseCode",143,16])", Check,
               R"(["AssignFloat","pipeId",100.0],["AssignInteger","pipeIdUnits",49])", Closing(PipeKeys)})},
        {"AUnitsEditResultEndsThePasses", "set_pipe_id_method",
         start + R"({"value": 47}, {"value": 3}, 2, {"result": 1}]})",
         Text({PipeStart, inches, PipePass, Closing(PipeKeys)})},
        {"AbortAfterTheSendRestoresNothing", "set_pipe_id_method",
         start + R"({"value": 47}, {"value": 3.5}, 0], "abort_at": 9, "sends": {"143": {"response_code": 4}}})",
         Text({PipeStart, inches, Send143, EmptyExit, Return})},
        {"RunAsAbortMethodGoesOnPastTheWriteProtection", "set_pipe_id_method",
         R"({"values": {"write_protect": 1}, "answers": [{"value": 47}, {"value": 3.5}, 1]})",
         Text({Usual, R"(["SendCommand",15])", Check, R"(["GetIntegerValue","write_protect"])", Locals(PipeKeys),
               WriteProtectRefusal, Locals(PipeKeys), LoopWarning, R"(["SendCommand",133])", Check,
               R"(["GetVariableId","pipeId"])", Check, R"(["GetVariableId","pipeIdUnits"])", Check, inches,
               Closing(PipeKeys)}),
         true},
    };
}

class PipeDiameter : public MethodCases {};
TEST_P(PipeDiameter, Transcript) { RunCase(); }
INSTANTIATE_TEST_SUITE_P(Methods, PipeDiameter, ::testing::ValuesIn(PipeCases()), CaseName);
// A second prefix keeps the range case names apart from the Methods instances on the same fixture.
INSTANTIATE_TEST_SUITE_P(Ranges, PipeDiameter, ::testing::ValuesIn(PipeRangeCases()), CaseName);

// A refused write leaves the host with the values of the pass's start.
TEST_F(MethodTest, ARefusedPipeDiameterIsSetBack) {
    // 300 in units 49 lies inside the millimetre range, so the send is reached and then refused
    // with 3.
    const auto run = Run("set_pipe_id_method",
                         R"({"values": {"pipeId": 2.5, "pipeIdUnits": 47}, "answers": [{"value": 49}, {"value": 300},)"
                         R"( 0], "sends": {"143": {"response_code": 3}}})");
    ASSERT_EQ(run.result, S_OK);
    // The host again holds the start values 2.5 and 47, not the entered 300 and 49.
    EXPECT_EQ(Number("pipeId"), 2.5);
    EXPECT_EQ(Number("pipeIdUnits"), 47);
}

// ------------------------------------------------------------ fixed process temperature

const std::string TempKeys = R"("status","varid","bscratch","fscratch","choice","wrongtemp","reenter")";
// Unlike the pipe method, the opening shows a warning and uses Send 133 rather than SendCommand
// before the id lookups.
const std::string TempStart = Text({Usual, Opening(TempKeys), Locals(TempKeys),
                                    R"(["Acknowledge","|en|Warning:\r\n\r\nChanging the 'Process Temperature' will )"
                                    R"(affect the 'Compensated K-factor'.",0])",
                                    Check, R"(["Send",133])", Check, R"(["GetVariableId","fixedProcTemp"])", Check,
                                    R"(["GetVariableId","fixedProcTempUnits"])", Check});
// Every pass edits the units, then the temperature, then asks Yes, No or Re-enter; no range is
// checked.
const std::string TempPass = Text(
    {R"(["GetFloatValue","fixedProcTemp"],["GetIntegerValue","fixedProcTempUnits"])", Locals(TempKeys),
     R"(["EditDeviceVariable","|en|Fixed Process Temperature Units\r\n\r\nSelect the 'Process Temperature' units:",)"
     R"(0,"fixedProcTempUnits"])",
     Check, Locals(TempKeys),
     R"(["EditDeviceVariable","|en|Fixed Process Temperature\r\n\r\nEnter the 'Process Temperature':",)"
     R"(["fixedProcTemp","fixedProcTempUnits"],"fixedProcTemp"])",
     Check, Locals(TempKeys),
     R"(["SelectFromList","|en|Set Process Temperature\r\n\r\nDo you want to send the 'Fixed Process Temperature' )"
     R"(of %[.1f]{0} %{1}?",["fixedProcTemp","fixedProcTempUnits"],"|en|Yes;No;Re-enter"])",
     Check});
const std::string Send142 = Text({R"(["Send",142])", Check});
// Command 152 is read before closing after Yes and after No alike.
const std::string TempEnd = Text({R"(["SendCommand",152])", Check, Closing(TempKeys)});

// RefusedRepeatsAfterRestoring: command 142 replies 3, then 0. After the refusal, 20.5 and 32 are
// written back and a fresh pass follows, not the opening. In ReenterThenRefused, 33/70 is followed
// by re-enter, then 32/21 is sent and refused with 4. So 70.0 and 33 are assigned back, and a
// third pass is answered No. abort_at 10 skips the 152 read.
std::vector<MethodCase> TempCases() {
    const std::string start = R"({"values": {"fixedProcTemp": 20.5, "fixedProcTempUnits": 32}, "answers": [)";
    return {
        {"YesAccepted", "set_process_temp_method", start + R"({"value": 33}, {"value": 5000}, 0]})",
         Text({TempStart, TempPass, Send142, TempEnd})},
        // A refusal restores and starts a new pass; the opening steps stay done.
        {"RefusedRepeatsAfterRestoring", "set_process_temp_method",
         start + R"({"value": 33}, {"value": 70}, 0, {"value": 32}, {"value": 21}, 0],)"
                 R"( "sends": {"142": [{"response_code": 3}, {"response_code": 0}]}})",
         Text({TempStart, TempPass, Send142, R"(["DisplayResponseCode",142,3])", Check,
               R"(["AssignFloat","fixedProcTemp",20.5],["AssignInteger","fixedProcTempUnits",32])", TempPass,
               Send142, TempEnd})},
        {"NoStillReadsAdditionalData", "set_process_temp_method", start + R"({"value": 33}, {"value": 70}, 1]})",
         Text({TempStart, TempPass, TempEnd})},
        {"ReenterThenRefusedRestoresTheFirstEntries", "set_process_temp_method",
         start + R"({"value": 33}, {"value": 70}, 2, {"value": 32}, {"value": 21}, 0, {"value": 32},)"
                 R"( {"value": 21}, 1], "sends": {"142": {"response_code": 4}}})",
         Text({TempStart, TempPass, TempPass, Send142, R"(["DisplayResponseCode",142,4])", Check,
               R"(["AssignFloat","fixedProcTemp",70.0],["AssignInteger","fixedProcTempUnits",33])", TempPass,
               TempEnd})},
        {"AbortAfterTheSendSkipsTheRead", "set_process_temp_method",
         start + R"({"value": 33}, {"value": 70}, 0], "abort_at": 10, "sends": {"142": {"response_code": 3}}})",
         Text({TempStart, TempPass, Send142, EmptyExit, Return})},
    };
}

class ProcessTemperature : public MethodCases {};
TEST_P(ProcessTemperature, Transcript) { RunCase(); }
INSTANTIATE_TEST_SUITE_P(Methods, ProcessTemperature, ::testing::ValuesIn(TempCases()), CaseName);

// ------------------------------------------------------------ fixed process density

const std::string DensityKeys = R"("status","choice","result","scratch","reenter","fscratch","varid")";
// No command read and no warning come before the two id lookups.
const std::string DensityStart = Text({Usual, Opening(DensityKeys), R"(["GetVariableId","fixedProcessDensity"])",
                                       Check, R"(["GetVariableId","fixedProcDensityUnits"])", Check});
const std::string DensityPass =
    Text({R"(["GetFloatValue","fixedProcessDensity"],["GetIntegerValue","fixedProcDensityUnits"])",
          Locals(DensityKeys),
          R"(["EditDeviceVariable","|en|Fixed Process Density Units\r\n\r\nSelect the 'Process Density' units:",0,)"
          R"("fixedProcDensityUnits"])",
          Check});
// Each density entry is read back so that it can be tested.
const std::string Density =
    Text({Locals(DensityKeys),
          R"(["EditDeviceVariable","|en|Fixed Process Density\r\n\r\nEnter the 'Process Density':",0,)"
          R"("fixedProcessDensity"])",
          Check, R"(["GetFloatValue","fixedProcessDensity"])"});
// A positive entry is read once more before the confirmation.
const std::string DensityAccepted = Text({Density, R"(["GetFloatValue","fixedProcessDensity"])"});
// A zero, negative or not-a-number entry shows the message and is read again, and the edit is
// asked again.
const std::string DensityRefused = Text(
    {Density, Locals(DensityKeys),
     R"(["Acknowledge","Enter a value greater than 0 to be a valid 'Fixed Process Density'.",0])", Check,
     R"(["GetFloatValue","fixedProcessDensity"])"});
const std::string DensityConfirmation =
    Text({Locals(DensityKeys),
          R"(["SelectFromList","|en|Set Fixed Process Density\r\n\r\nDo you want to send the 'Fixed Process )"
          R"(Density' of %[.6f]{0} %{1}?",["fixedProcessDensity","fixedProcDensityUnits"],"|en|Yes;No;Re-enter"])",
          Check});
const std::string Send150 = Text({R"(["Send",150])", Check});

// 0, -5 and "NaN" are each refused, and 62.5 is accepted. 5e-324, the smallest positive double, is
// accepted. A send refused with 4 restores 1000.0 and 92. A units edit result of -1 after re-enter
// closes at once.
std::vector<MethodCase> DensityCases() {
    const std::string start = R"({"values": {"fixedProcessDensity": 1000, "fixedProcDensityUnits": 92}, "answers": [)";
    return {
        {"NotPositiveIsAskedAgain", "processDensityMethod",
         start + R"({"value": 92}, {"value": 0}, {"value": -5}, {"value": "NaN"}, {"value": 62.5}, 0]})",
         Text({DensityStart, DensityPass, DensityRefused, DensityRefused, DensityRefused, DensityAccepted,
               DensityConfirmation, Send150, Closing(DensityKeys)})},
        {"TheSmallestPositiveIsAccepted", "processDensityMethod", start + R"({"value": 92}, {"value": 5e-324}, 1]})",
         Text({DensityStart, DensityPass, DensityAccepted, DensityConfirmation, Closing(DensityKeys)})},
        {"YesRefusedRestoresTheStartValues", "processDensityMethod",
         start + R"({"value": 94}, {"value": 62.5}, 0], "sends": {"150": {"response_code": 4}}})",
         Text({DensityStart, DensityPass, DensityAccepted, DensityConfirmation, Send150,
               R"(["DisplayResponseCode",150,4])", Check,
               R"(["AssignFloat","fixedProcessDensity",1000.0],["AssignInteger","fixedProcDensityUnits",92])",
               Closing(DensityKeys)})},
        {"ReenterThenAUnitsEditResultEnds", "processDensityMethod",
         start + R"({"value": 94}, {"value": 62.5}, 2, {"value": 91, "result": -1}]})",
         Text({DensityStart, DensityPass, DensityAccepted, DensityConfirmation, DensityPass, Closing(DensityKeys)})},
    };
}

class ProcessDensity : public MethodCases {};
TEST_P(ProcessDensity, Transcript) { RunCase(); }
INSTANTIATE_TEST_SUITE_P(Methods, ProcessDensity, ::testing::ValuesIn(DensityCases()), CaseName);

// ------------------------------------------------------------ meter factor

const std::string FactorKeys = R"("status","varid","reenter","reenter1")";
// The meter factor method opens with this notice and reads no command.
const std::string FactorStart =
    Text({Usual, Opening(FactorKeys), Locals(FactorKeys),
          R"(["Acknowledge","|en|Meter Factor\r\n\r\nThe meter factor is designed to correct the reference )"
          R"(K-factor for installations with less than the ideal amount of straight run piping. Changing the meter )"
          R"(factor will affect the compensated K-factor used for flow calculations.",0])",
          Check});
// An edit, an id lookup, then a confirmation with only Yes and No.
const std::string FactorPass =
    Text({Locals(FactorKeys),
          R"(["EditDeviceVariable","|en|Meter Factor\r\n\r\nEnter the meter factor for K-factor compensation:",0,)"
          R"("installationEffect"])",
          Check, R"(["GetVariableId","installationEffect"])", Check, Locals(FactorKeys),
          R"(["SelectFromList","|en|Meter Factor\r\n\r\nThe meter factor is %[.2f]{0}.\r\n\r\nDo you want to send )"
          R"(this meter factor?",["installationEffect"],"Yes;No"])",
          Check});
const std::string Send192 = Text({R"(["Send",192])", Check});

// A send refused with 3 repeats the pass; the second reply, {}, goes through. Index 4 also repeats
// the pass; 1 sends nothing.
std::vector<MethodCase> FactorCases() {
    return {
        {"YesAccepted", "set_install_effect_method", R"({"answers": [{"value": 1.02}, 0]})",
         Text({FactorStart, FactorPass, Send192, Closing(FactorKeys)})},
        {"RefusedAsksAgain", "set_install_effect_method",
         R"({"answers": [{"value": 9}, 0, {"value": 1.02}, 0], "sends": {"192": [{"response_code": 3}, {}]}})",
         Text({FactorStart, FactorPass, Send192, R"(["DisplayResponseCode",192,3])", Check, FactorPass, Send192,
               Closing(FactorKeys)})},
        {"NoSendsNothing", "set_install_effect_method", R"({"answers": [{"value": 1.02}, 1]})",
         Text({FactorStart, FactorPass, Closing(FactorKeys)})},
        {"AnyOtherIndexAsksAgain", "set_install_effect_method", R"({"answers": [{"value": 1.02}, 4, {"value": 1}, 1]})",
         Text({FactorStart, FactorPass, FactorPass, Closing(FactorKeys)})},
    };
}

class MeterFactor : public MethodCases {};
TEST_P(MeterFactor, Transcript) { RunCase(); }
INSTANTIATE_TEST_SUITE_P(Methods, MeterFactor, ::testing::ValuesIn(FactorCases()), CaseName);

// ------------------------------------------------------------ variable mapping

const std::string MappingKeys = R"("status")";

// One slot: the code copied into the choice variable (read once, or twice
// where the first read is not 6), the edit, the choice copied back.
std::string MappingSlot(std::string_view slot, std::string_view code, std::string_view choice, int current,
                        int chosen, bool noTemperature = false) {
    // Pairs a slot name with its prompt.
    struct Prompt {
        std::string_view slot, text;
    };
    // Looked up by slot; an unknown slot leaves the prompt empty.
    static const Prompt prompts[] = {
        {"primary",
         R"(|en|Primary Variable\r\n\r\nSelect the measurement type for the 'Primary Variable'.\r\nThe 'Primary )"
         R"(Variable' will control the 'Analog Output' of the device.)"},
        {"secondary",
         R"(|en|Secondary Variable\r\n\r\nSelect the 'Measurement Type' for the 'Secondary Variable'.\r\nThe )"
         R"('Secondary Variable' is only available via HART communication.)"},
        {"third",
         R"(|en|Third Variable\r\n\r\nSelect the 'Measurement Type' for the 'Third Variable'.\r\nThe 'Third )"
         R"(Variable' is only available via HART communication.)"},
        {"fourth",
         R"(|en|Fourth Variable\r\n\r\nSelect the 'Measurement Type' for the 'Fourth Variable'.\r\nThe 'Fourth )"
         R"(Variable' is only available via HART communication.)"},
    };
    std::string_view text;
    for (const Prompt& p : prompts)
        if (p.slot == slot) text = p.text;
    const std::string c(code), v(choice);
    const std::string read = R"(["GetIntegerValue",")" + c + R"("])";
    // Only without the sensor does a current code of 6 start the choice at 0.
    const bool six = noTemperature && current == 6;
    // No-sensor primary slot at 6, chosen 0: one read, SetIntegerValue 0, the edit, then 0 copied
    // back. The no-sensor secondary slot at 8 is read twice and starts at 8. With the sensor, each
    // code is read once and copied as it is.
    return Text({read, noTemperature && !six ? read : "",
                 R"(["SetIntegerValue",")" + v + R"(",)" + std::to_string(six ? 0 : current) + "]",
                 Locals(MappingKeys), R"(["EditDeviceVariable",")" + std::string(text) + R"(",0,")" + v + R"("])",
                 Check, R"(["GetIntegerValue",")" + v + R"("],["SetIntegerValue",")" + c + R"(",)" +
                     std::to_string(chosen) + "]"});
}

// The opening, followed by the transmitter_mode read that selects the sensor or no-sensor slots.
const std::string MappingStart = Text({Usual, Opening(MappingKeys), R"(["GetIntegerValue","transmitter_mode"])"});
// Read twice after the primary slot, and only in the sensor path.
const std::string Fluid = R"(["GetIntegerValue","processFluid"],["GetIntegerValue","processFluid"])";
// Command 51 sends the mapping, then 15 is sent.
const std::string MappingSend = Text({R"(["Send",51])", Check, R"(["Send",15])", Check});
// Saving comes before the return; a refused 51 ends without it.
const std::string Saved = Text({R"(["SaveValues"])", Return});

// With the temperature sensor: the primary slot offers the process
// temperature; the others offer density only for compensated fluids.
std::string WithSensor(std::string_view others) {
    const std::string o(others);
    // The slot codes follow Codes and the choices follow Chosen: 0 becomes 6, 4 becomes 8, 5 stays
    // 5, and 12 becomes 11.
    return Text({MappingSlot("primary", "primary_variable_code", "primary_variable_code_local_ex", 0, 6), Fluid,
                 MappingSlot("secondary", "secondary_variable_code", "secondary_variable_code_local_ex" + o, 4, 8),
                 MappingSlot("third", "tertiary_variable_code", "tertiary_variable_code_local_ex" + o, 5, 5),
                 MappingSlot("fourth", "quaternary_variable_code", "fourth_variable_code_local_ex" + o, 12, 11)});
}

const std::string Codes = R"("primary_variable_code": 0, "secondary_variable_code": 4,)"
                          R"( "tertiary_variable_code": 5, "quaternary_variable_code": 12)";
// One edit answer per slot, in slot order.
const std::string Chosen = R"({"value": 6}, {"value": 8}, {"value": 5}, {"value": 11})";

std::string MappingScript(std::string_view mode, std::string_view fluid, std::string_view sends = "{}") {
    // Script for the sensor cases; when no sends are given, none is scripted.
    return R"({"values": {"transmitter_mode": )" + std::string(mode) + R"(, "processFluid": )" + std::string(fluid) +
           ", " + Codes + R"(}, "answers": [)" + Chosen + R"(], "sends": )" + std::string(sends) + "}";
}

std::vector<MethodCase> MappingCases() {
    // Codes 6, 8, 9 and 6 are chosen as 0, 4, 9 and 10; the slots at 6 start at 0.
    const std::string noSensor =
        Text({MappingSlot("primary", "primary_variable_code", "primary_variable_code_local_ex_no_PT", 6, 0, true),
              MappingSlot("secondary", "secondary_variable_code", "secondary_variable_code_local_ex_no_PT", 8, 4, true),
              MappingSlot("third", "tertiary_variable_code", "tertiary_variable_code_local_ex_no_PT", 9, 9, true),
              MappingSlot("fourth", "quaternary_variable_code", "fourth_variable_code_local_ex_no_PT", 6, 10, true)});
    // Fluids 0 and 1 take the "_with_PT_no_PD" choice variables; 2 and 3 take the plain ones. A 51
    // reply of 7 or 32 displays the code, still sends 15 and returns without saving. A 15 reply of
    // 16 is displayed, and the mapping is still saved. abort_at 4 stops at the secondary edit,
    // before its copy-back.
    return {
        {"LiquidWithSensor", "variable_mapping_method", MappingScript("1", "0"),
         Text({MappingStart, WithSensor("_with_PT_no_PD"), MappingSend, Saved})},
        {"GasWithSensor", "variable_mapping_method", MappingScript("1", "1"),
         Text({MappingStart, WithSensor("_with_PT_no_PD"), MappingSend, Saved})},
        {"SaturatedSteamWithSensor", "variable_mapping_method", MappingScript("1", "2"),
         Text({MappingStart, WithSensor(""), MappingSend, Saved})},
        {"CompensatedLiquidWithSensor", "variable_mapping_method", MappingScript("1", "3"),
         Text({MappingStart, WithSensor(""), MappingSend, Saved})},
        // The fluid is not read; a slot at 6 starts at 0, 8 and 9 are copied.
        {"WithoutSensor", "variable_mapping_method",
         R"({"values": {"transmitter_mode": 0, "primary_variable_code": 6, "secondary_variable_code": 8,)"
         R"( "tertiary_variable_code": 9, "quaternary_variable_code": 6},)"
         R"( "answers": [{"value": 0}, {"value": 4}, {"value": 9}, {"value": 10}]})",
         Text({MappingStart, noSensor, MappingSend, Saved})},
        {"RefusedMappingIsNotKept", "variable_mapping_method",
         MappingScript("1", "0", R"({"51": {"response_code": 7}})"),
         Text({MappingStart, WithSensor("_with_PT_no_PD"), R"(["Send",51])", Check, R"(["DisplayResponseCode",51,7])",
               Check, R"(["Send",15])", Check, Return})},
        {"BusyMappingIsNotKept", "variable_mapping_method",
         MappingScript("1", "0", R"({"51": {"response_code": 32}})"),
         Text({MappingStart, WithSensor("_with_PT_no_PD"), R"(["Send",51])", Check, R"(["DisplayResponseCode",51,32])",
               Check, R"(["Send",15])", Check, Return})},
        {"ARefusedReadStillKeepsTheMapping", "variable_mapping_method",
         MappingScript("1", "0", R"({"15": {"response_code": 16}})"),
         Text({MappingStart, WithSensor("_with_PT_no_PD"), R"(["Send",51])", Check, R"(["Send",15])", Check,
               R"(["DisplayResponseCode",15,16])", Check, Saved})},
        // An abort at the second slot's edit leaves that slot's code alone.
        {"AbortAtASlotSendsNothing", "variable_mapping_method",
         R"({"values": {"transmitter_mode": 1, )" + Codes + R"(}, "answers": [)" + Chosen + R"(], "abort_at": 4})",
         Text({MappingStart,
               MappingSlot("primary", "primary_variable_code", "primary_variable_code_local_ex", 0, 6), Fluid,
               R"(["GetIntegerValue","secondary_variable_code"],)"
               R"(["SetIntegerValue","secondary_variable_code_local_ex_with_PT_no_PD",4])",
               Locals(MappingKeys),
               R"(["EditDeviceVariable","|en|Secondary Variable\r\n\r\nSelect the 'Measurement Type' for the )"
               R"('Secondary Variable'.\r\nThe 'Secondary Variable' is only available via HART communication.",0,)"
               R"("secondary_variable_code_local_ex_with_PT_no_PD"])",
               Check, EmptyExit, Return})},
    };
}

class VariableMapping : public MethodCases {};
TEST_P(VariableMapping, Transcript) { RunCase(); }
INSTANTIATE_TEST_SUITE_P(Methods, VariableMapping, ::testing::ValuesIn(MappingCases()), CaseName);

// ------------------------------------------------------------ failure sweeps

// The pass loop with its restore.
TEST(ParameterSweep, APassLoopUnwindsEveryFailureWithoutAbortMethods) {
    // Units 47: 30 exceeds 24 in and draws the range message, 3 passes, Yes is answered, and 143
    // is refused with 4, so the restore runs.
    const SweepTarget target =
        BodySweepTarget("set_pipe_id_method",
                        R"({"values": {"pipeIdUnits": 47}, "answers": [{"value": 47}, {"value": 30}, {"value": 3},)"
                        R"( 0], "sends": {"143": {"response_code": 4}}})");
    // Passes when Sweep returns more than 50.
    EXPECT_GT(Sweep(target, {.all_up_to = 400, .head = 60, .tail = 60, .stride = 3}), 50u);
}

}  // namespace
}  // namespace ddk::testing
