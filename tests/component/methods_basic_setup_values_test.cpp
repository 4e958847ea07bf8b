// The guided basic setup from the process fluid to the pipe inside
// diameter: fluid and fixed process temperature, the two densities, the
// reference K-factor, the flange type with the display selection, and the
// pipe inside diameter; each section as scripted runs, aborts included.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "methods_basic_setup_support.h"

namespace ddk::testing {
namespace {

// ------------------------------------------------------------ runs

struct SectionCase {
    // Used only as the test name suffix, through Title, so each title has to be unique within its
    // instantiation and hold only letters, digits or underscores.
    std::string title;
    // Merged key by key over the script's default values by Json's update, so a key given here
    // replaces the default and every other default stays.
    Json values;                // over the default values
    // Copied into whichever answer list of SetupScript the fixture's Section selects. An entry is
    // either Keep or Enter(x), and the count has to cover every prompt the run reaches, refused
    // entries and their repeats included.
    std::vector<Json> answers;  // the section's own, in the order it asks
    // Per-command replies keyed by the command number as a string, for example {"144",
    // {{"response_code", 7}}}; an empty object leaves every reply as the script sets it.
    Json sends;
    // The whole expected transcript, built with Text from the pieces below, and compared as a
    // single element of Calls.
    std::string expected;
    // The abort is pending from the check after the first such call.
    std::string abortAfter = {};
};

// Lets gtest print a failing parameter as its title alone instead of a byte dump of the struct.
void PrintTo(const SectionCase& c, std::ostream* os) { *os << c.title; }
// Supplies the name suffix of each instantiated test, so a failure reads as, for example,
// Rows/FluidAndTemperature.Transcript/DegCLiquidLower.
std::string Title(const ::testing::TestParamInfo<SectionCase>& info) { return info.param.title; }

// One fixture per Section value, so the same Expect drives all four sections and only the answer
// list it fills differs.
template <Section S>
class SectionRuns : public BasicSetupTest, public ::testing::WithParamInterface<SectionCase> {
protected:
    // Builds the script in a fixed order: merged values, command replies, the section's answers,
    // and then the abort point. The last step comes last because AbortAfter replays the finished
    // script to find where the abort falls.
    void Expect() {
        const SectionCase& c = GetParam();
        SetupScript script;
        script.values.update(c.values);
        script.sends = c.sends;
        Answers(script) = c.answers;
        // An empty abortAfter means the run goes to its end, and no replay is made.
        if (!c.abortAfter.empty()) AbortAfter(script, c.abortAfter);
        EXPECT_EQ(RunSection(script, S), Calls({c.expected}));
    }

private:
    // Returns a reference, so the assignment in Expect writes straight into the script's list.
    // Each branch is discarded at compile time unless it matches S, so FlangeAndPipe reaches the
    // last return.
    static std::vector<Json>& Answers(SetupScript& script) {
        if constexpr (S == Section::ProcessFluidAndTemperature) return script.fluidTemperature;
        if constexpr (S == Section::Densities) return script.densities;
        if constexpr (S == Section::KFactor) return script.kFactor;
        return script.flangePipe;
    }

    // The abort is pending from the check that follows the first `call` of a
    // run of the script without it (which may run out of answers later).
    void AbortAfter(SetupScript& script, std::string_view call) {
        // Both sides are parsed, so the comparison below is between JSON values and not between
        // text spellings of the same call.
        const Json target = Json::parse(call);
        const Json check = Json::parse(testing::Check);
        int checks = 0;
        bool seen = false;
        // Replays the script with no abort set and walks its recorded calls in order.
        for (const auto& c : Run("basic_setup_method_basic", script.Text()).calls) {
            // Latches on the first call equal to the target and stays true after it.
            seen = seen || c.call == target;
            // Each check is counted. The first check met once the target has been seen is counted
            // and then stops the walk. Example: target third, checks at the second and fourth
            // calls, so the walk stops at the fourth and checks is 2.
            if (c.call == check) {
                ++checks;
                if (seen) break;
            }
        }
        // A target that never turns up in the replay fails the test and names the call that was
        // sought.
        ASSERT_TRUE(seen) << call;
        // The count is taken as an ordinal of checks, so the abort becomes pending at the same
        // check in the real run.
        script.abortAt = checks;
    }
};

// ------------------------------------------------------------ pieces

std::string GetFloat(std::string_view variable) {
    // Builds the JSON text of a read call by hand. The name is pasted in unescaped, so it must not
    // hold a quote or a backslash.
    return R"(["GetFloatValue",")" + std::string(variable) + R"("])";
}
// Expected text of an acknowledge call with trailing 0. Its form matches what AbortAfter parses,
// so it is used as an abortAfter target.
std::string Acknowledged(std::string_view text) { return R"(["Acknowledge",")" + std::string(text) + R"(",0])"; }
// Abort target for an edit, with the same trailing 0 and variable order as the edit calls seen in
// the replay.
std::string Edited(std::string_view prompt, std::string_view variable) {
    return R"(["EditDeviceVariable",")" + std::string(prompt) + R"(",0,")" + std::string(variable) + R"("])";
}

// ------------------------------------------------------------ process fluid and fixed process temperature

const std::string FluidEdit = SetupEdit(
    R"(|en|Process Fluid\r\n\r\nSelect the type of 'Process Fluid' being measured:)", "processFluid");
// Kept separate so the abort case can rebuild its edit call from the same prompt.
const std::string TemperatureUnitsPrompt =
    R"(|en|Fixed Process Temperature Units\r\n\r\nSelect the 'Process Temperature' units:)";
// The units prompt is followed by a read of the chosen units, and the pair repeats whenever a
// temperature is refused.
const std::string TemperatureUnits =
    Text({SetupEdit(TemperatureUnitsPrompt, "fixedProcTempUnits"), Get("fixedProcTempUnits")});
// Acknowledge pieces shown after a refused temperature, one per direction.
const std::string TooHigh = SetupAck("|en|Value was too high.");
const std::string TooLow = SetupAck("|en|Value was too low.");
// Each temperature check reads the value once, so an accepted value shows two reads: one for the
// upper limit and one for the lower limit.
const std::string TemperatureRead = GetFloat("fixedProcTemp");

// The fluid is read again before every temperature prompt, which lets the prompt's range follow
// the fluid chosen at the start of the section.
std::string TemperatureEntry(std::string_view range) {
    return Text({Get("processFluid"),
                 SetupEdit(R"(|en|Fixed Process Temperature\r\n\r\n)" + std::string(range), "fixedProcTemp")});
}

// One row of the temperature limits: the units, the fluid, the prompt's
// last piece, both limits as written and the next single-precision values
// outside them.
struct TemperatureRow {
    // Used as the prefix of the four case titles built from the row.
    std::string name;
    // The units code entered at the units prompt; the codes 32 to 35 pair with degC, degF, degR
    // and Kelvin in the prompt texts.
    int units;
    int fluid;
    // The last line of the temperature prompt, compared exactly, so the limits in it must match
    // lower and upper as written.
    std::string range;
    double lower;
    double upper;
    // The float just below lower, or just above upper for the next field. Example: floats between
    // 256 and 512 are spaced 2^-15, so 427 + 0.0000305175781 gives 427.0000305175781.
    double belowLower;
    double aboveUpper;
};

// Each row yields two accepted cases and two refused cases, so the eight rows make 32 cases.
const std::vector<TemperatureRow> TemperatureRows = {
    {"DegCLiquid", 32, 0, "Enter the 'Process Temperature' between -200 degC and 427 degC:", -200.0, 427.0,
     -200.00001525878906, 427.0000305175781},
    {"DegCSaturatedSteam", 32, 2, "Enter the 'Process Temperature' between 80 degC and 320 degC:", 80.0, 320.0,
     79.99999237060547, 320.0000305175781},
    {"DegFGas", 33, 1, "Enter the 'Process Temperature' between -328 degF and 800.6 degF:", -328.0, 800.6,
     -328.0000305175781, 800.6000366210938},
    {"DegFSaturatedSteam", 33, 2, "Enter the 'Process Temperature' between 176 degF and 608 degF:", 176.0, 608.0,
     175.99998474121094, 608.0000610351562},
    {"DegRCompensatedLiquid", 34, 3, "Enter the 'Process Temperature' between 131.7 degR and 1260.2 degR:", 131.7,
     1260.2, 131.69998168945312, 1260.2000732421875},
    {"DegRSaturatedSteam", 34, 2, "Enter the 'Process Temperature' between 635.6 degR and 1067.6 degR:", 635.6,
     1067.6, 635.5999145507812, 1067.60009765625},
    {"KelvinLiquid", 35, 0, "Enter the 'Process Temperature' between 73.2 Kelvin and 700.1 Kelvin:", 73.2, 700.1,
     73.19998931884766, 700.1000366210938},
    {"KelvinSaturatedSteam", 35, 2, "Enter the 'Process Temperature' between 353.1 Kelvin and 593.1 Kelvin:", 353.1,
     593.1, 353.0999755859375, 593.1000366210938},
};

std::vector<SectionCase> TemperatureRowCases() {
    std::vector<SectionCase> cases;
    for (const TemperatureRow& r : TemperatureRows) {
        // The units piece plus the prompt the row's fluid and units select, built once per row and
        // used for both the first and the repeated entry.
        const std::string entry = Text({TemperatureUnits, TemperatureEntry(r.range)});
        // Fluid preset in the values, so the first answer keeps it rather than entering it.
        const Json fluid = {{"processFluid", r.fluid}};
        const auto accepted = [&](const std::string& title, double value) {
            // Answers: keep the fluid, enter the units, enter the value. A value at the limit
            // passes both checks, which shows two reads and then the send.
            cases.push_back({r.name + title, fluid, {Keep, Enter(r.units), Enter(value)}, Json::object(),
                             Text({FluidEdit, Sent(144), entry, TemperatureRead, TemperatureRead, Sent(142)})});
        };
        // Refused, then the same units again with the lower limit.
        const auto refused = [&](const std::string& title, double value, const std::string& message) {
            // The upper check comes first. Its read is followed by the high message only for a
            // value above the upper limit, and the lower check's read carries the low message only
            // for a value below it.
            const std::string highRead = Text({TemperatureRead, message == TooHigh ? TooHigh : ""});
            const std::string lowRead = Text({TemperatureRead, message == TooLow ? TooLow : ""});
            // After a refusal the units are asked again, so the answers keep them and then enter
            // the lower limit. That entry passes, with two reads.
            cases.push_back({r.name + title,
                             fluid,
                             {Keep, Enter(r.units), Enter(value), Keep, Enter(r.lower)},
                             Json::object(),
                             Text({FluidEdit, Sent(144), entry, highRead, lowRead, entry, TemperatureRead,
                                   TemperatureRead, Sent(142)})});
        };
        accepted("Lower", r.lower);
        accepted("Upper", r.upper);
        // The row's float just below the lower limit, for example -200.00001525878906 for degC
        // liquid, is refused as too low and not rounded onto the limit.
        refused("JustBelow", r.belowLower, TooLow);
        refused("JustAbove", r.aboveUpper, TooHigh);
    }
    return cases;
}

std::vector<SectionCase> TemperatureCases() {
    // The prompt lines that the paths below expect; each must match the row in TemperatureRows for
    // the same units and fluid.
    const std::string liquidC = "Enter the 'Process Temperature' between -200 degC and 427 degC:";
    const std::string steamC = "Enter the 'Process Temperature' between 80 degC and 320 degC:";
    const std::string liquidF = "Enter the 'Process Temperature' between -328 degF and 800.6 degF:";
    const std::string liquidR = "Enter the 'Process Temperature' between 131.7 degR and 1260.2 degR:";
    const std::string liquidK = "Enter the 'Process Temperature' between 73.2 Kelvin and 700.1 Kelvin:";
    const std::string steamR = "Enter the 'Process Temperature' between 635.6 degR and 1067.6 degR:";
    // The two reads that accompany an accepted temperature.
    const std::string passed = Text({TemperatureRead, TemperatureRead});
    // An empty object, used both for values (all defaults kept) and for sends (every reply left as
    // scripted).
    const Json none = Json::object();
    return {
        {"DefaultsPass", none, {Keep, Keep, Keep}, none,
         Text({FluidEdit, Sent(144), TemperatureUnits, TemperatureEntry(liquidC), passed, Sent(142)})},
        // The fluid chosen at the prompt picks the rows.
        {"SaturatedSteamChosenAtThePrompt", none, {Enter(2), Keep, Enter(80.0)}, none,
         Text({FluidEdit, Sent(144), TemperatureUnits, TemperatureEntry(steamC), passed, Sent(142)})},
        {"NoTolerance", none, {Keep, Keep, Enter(427.01), Keep, Enter(427.0)}, none,
         Text({FluidEdit, Sent(144), TemperatureUnits, TemperatureEntry(liquidC), TemperatureRead, TooHigh,
               TemperatureRead, TemperatureUnits, TemperatureEntry(liquidC), passed, Sent(142)})},
        // Single values handed over widened meet their limits too.
        {"DegRLowerAsTheHostHoldsIt", {{"fixedProcTempUnits", 34}}, {Keep, Keep, Enter(131.6999969482422)}, none,
         Text({FluidEdit, Sent(144), TemperatureUnits, TemperatureEntry(liquidR), passed, Sent(142)})},
        {"DegRSteamLowerAsTheHostHoldsIt",
         {{"processFluid", 2}, {"fixedProcTempUnits", 34}},
         {Keep, Keep, Enter(635.5999755859375)},
         none,
         Text({FluidEdit, Sent(144), TemperatureUnits, TemperatureEntry(steamR), passed, Sent(142)})},
        {"KelvinLowerAsTheHostHoldsIt", {{"fixedProcTempUnits", 35}}, {Keep, Keep, Enter(73.19999694824219)}, none,
         Text({FluidEdit, Sent(144), TemperatureUnits, TemperatureEntry(liquidK), passed, Sent(142)})},
        // No number is refused once, as too high.
        {"NoNumber", none, {Keep, Keep, Enter("NaN"), Keep, Enter(20.0)}, none,
         Text({FluidEdit, Sent(144), TemperatureUnits, TemperatureEntry(liquidC), TemperatureRead, TooHigh,
               TemperatureRead, TemperatureUnits, TemperatureEntry(liquidC), passed, Sent(142)})},
        // Too high for a liquid in degF, then the same number in degR.
        {"ReenteredInOtherUnits", none, {Keep, Enter(33), Enter(900.0), Enter(34), Enter(900.0)}, none,
         Text({FluidEdit, Sent(144), TemperatureUnits, TemperatureEntry(liquidF), TemperatureRead, TooHigh,
               TemperatureRead, TemperatureUnits, TemperatureEntry(liquidR), passed, Sent(142)})},
        // Units outside 32 to 35 skip the temperature and its checks.
        {"UnitsWithoutLimits", none, {Keep, Enter(36)}, none,
         Text({FluidEdit, Sent(144), TemperatureUnits, Sent(142)})},
        {"UnitsWithoutLimitsAfterARefusal", none, {Keep, Keep, Enter(-250.0), Enter(31)}, none,
         Text({FluidEdit, Sent(144), TemperatureUnits, TemperatureEntry(liquidC), TemperatureRead, TemperatureRead,
               TooLow, TemperatureUnits, Sent(142)})},
        {"FluidRefusedTemperatureStillAsked", none, {Keep, Keep, Keep}, {{"144", {{"response_code", 7}}}},
         Text({FluidEdit, Sent(144), Shown(144, 7), TemperatureUnits, TemperatureEntry(liquidC), passed, Sent(142)})},
        {"TemperatureRefusedShown", none, {Keep, Keep, Keep}, {{"142", {{"response_code", 3}}}},
         Text({FluidEdit, Sent(144), TemperatureUnits, TemperatureEntry(liquidC), passed, Sent(142),
               Shown(142, 3)})},
        {"AbortAtTheFluid", none, {Keep, Keep, Keep}, none, Text({FluidEdit, EmptyExit}),
         Edited(R"(|en|Process Fluid\r\n\r\nSelect the type of 'Process Fluid' being measured:)", "processFluid")},
        {"AbortAtTheFluidWrite", none, {Keep, Keep, Keep}, none, Text({FluidEdit, Sent(144), EmptyExit}),
         R"(["Send",144])"},
        {"AbortAtTheUnits", none, {Keep, Keep, Keep}, none,
         Text({FluidEdit, Sent(144), SetupEdit(TemperatureUnitsPrompt, "fixedProcTempUnits"), EmptyExit}),
         Edited(TemperatureUnitsPrompt, "fixedProcTempUnits")},
        {"AbortAtTheTemperature", none, {Keep, Keep, Keep}, none,
         Text({FluidEdit, Sent(144), TemperatureUnits, TemperatureEntry(liquidC), EmptyExit}),
         Edited(R"(|en|Fixed Process Temperature\r\n\r\n)" + liquidC, "fixedProcTemp")},
        {"AbortAtTooHigh", none, {Keep, Keep, Enter(500.0)}, none,
         Text({FluidEdit, Sent(144), TemperatureUnits, TemperatureEntry(liquidC), TemperatureRead, TooHigh,
               EmptyExit}),
         Acknowledged("|en|Value was too high.")},
        {"AbortAtTooLow", none, {Keep, Keep, Enter(-500.0)}, none,
         Text({FluidEdit, Sent(144), TemperatureUnits, TemperatureEntry(liquidC), TemperatureRead, TemperatureRead,
               TooLow, EmptyExit}),
         Acknowledged("|en|Value was too low.")},
    };
}

using FluidAndTemperature = SectionRuns<Section::ProcessFluidAndTemperature>;
// One test body serves every case; the transcript comparison in Expect is the whole check.
TEST_P(FluidAndTemperature, Transcript) { Expect(); }
// Rows and Paths give different name prefixes, so equal titles in the two lists would not clash.
INSTANTIATE_TEST_SUITE_P(Rows, FluidAndTemperature, ::testing::ValuesIn(TemperatureRowCases()), Title);
INSTANTIATE_TEST_SUITE_P(Paths, FluidAndTemperature, ::testing::ValuesIn(TemperatureCases()), Title);

// ------------------------------------------------------------ process and base density

const std::string FixedUnitsPrompt = R"(|en|Fixed Process Density Units\r\n\r\nSelect the 'Process Density' units:)";
// Asked once per section. Unlike the temperature units, it is not followed by a read of the units.
const std::string FixedUnits = SetupEdit(FixedUnitsPrompt, "fixedProcDensityUnits");
const std::string FixedPrompt = R"(|en|Fixed Process Density\r\n\r\nEnter the 'Process Density':)";
const std::string FixedEntry = SetupEdit(FixedPrompt, "fixedProcessDensity");
// Shown after a refused fixed density. The refusal covers zero, negatives and no number alike.
const std::string FixedMessage = "Enter a value greater than 0 to be a valid 'Fixed Process Density'.";
const std::string FixedRead = GetFloat("fixedProcessDensity");
const std::string BaseUnits = SetupEdit(
    R"(|en|Base Process Density Units\r\n\r\nSelect the 'Base Process Density' units:)", "baseDensityUnits");
const std::string BaseEntry =
    SetupEdit(R"(|en|Base Process Density\r\n\r\nEnter the 'Base Process Density':)", "baseDensityValue");
const std::string BaseMessage = "Enter a value greater than 0 to be a valid 'Base Process Density'.";
const std::string BaseRead = GetFloat("baseDensityValue");

// An accepted density shows two reads after the edit, as the temperature does.
const std::string FixedAccepted = Text({FixedEntry, FixedRead, FixedRead});
const std::string BaseAccepted = Text({BaseEntry, BaseRead, BaseRead});
// A refused entry: the message between the two reads.
const std::string FixedRefused = Text({FixedEntry, FixedRead, SetupAck(FixedMessage), FixedRead});
// Same shape for the base density, whose refusal message names the base value.
const std::string BaseRefused = Text({BaseEntry, BaseRead, SetupAck(BaseMessage), BaseRead});

std::vector<SectionCase> DensityCases() {
    const Json none = Json::object();
    // Only the value is asked again after a refusal; the units precede only the first entry.
    const std::string base = Text({BaseUnits, BaseAccepted, Sent(171)});
    // The fixed density is written before the base units are asked, so the fixed part always comes
    // first in the transcript.
    const std::string fixed = Text({FixedUnits, FixedAccepted, Sent(150)});
    // Answers are, in order, fixed units, fixed value or values, base units and base value or
    // values.
    return {
        {"BothAccepted", none, {Keep, Keep, Keep, Keep}, none, Text({fixed, base})},
        {"AnyPositiveValue", none, {Keep, Enter(1e-30), Keep, Enter(1e30)}, none, Text({fixed, base})},
        // The units are asked once; each refusal brings the value back.
        {"FixedZeroNegativeNoNumberThenPositive",
         none,
         {Keep, Enter(0), Enter(-5.0), Enter("NaN"), Enter(0.001), Keep, Keep},
         none,
         Text({FixedUnits, FixedRefused, FixedRefused, FixedRefused, FixedAccepted, Sent(150), base})},
        {"BaseZeroNegativeNoNumberThenPositive",
         none,
         {Keep, Keep, Keep, Enter(0), Enter(-0.5), Enter("NaN"), Enter(1.2)},
         none,
         Text({fixed, BaseUnits, BaseRefused, BaseRefused, BaseRefused, BaseAccepted, Sent(171)})},
        {"HeldZeroKeptIsRefused", {{"fixedProcessDensity", 0}}, {Keep, Keep, Enter(998.0), Keep, Keep}, none,
         Text({FixedUnits, FixedRefused, FixedAccepted, Sent(150), base})},
        {"ProcessDensityRefusedShown", none, {Keep, Keep, Keep, Keep}, {{"150", {{"response_code", 7}}}},
         Text({fixed, Shown(150, 7), base})},
        {"BaseDensityRefusedShown", none, {Keep, Keep, Keep, Keep}, {{"171", {{"response_code", 2}}}},
         Text({fixed, base, Shown(171, 2)})},
        {"AbortAtTheUnits", none, {Keep, Keep, Keep, Keep}, none, Text({FixedUnits, EmptyExit}),
         Edited(FixedUnitsPrompt, "fixedProcDensityUnits")},
        {"AbortAtTheMessage", none, {Keep, Enter(0), Keep, Keep, Keep}, none,
         Text({FixedUnits, FixedEntry, FixedRead, SetupAck(FixedMessage), EmptyExit}), Acknowledged(FixedMessage)},
        {"AbortAtTheBaseMessage", none, {Keep, Keep, Keep, Enter(-1.0), Keep}, none,
         Text({fixed, BaseUnits, BaseEntry, BaseRead, SetupAck(BaseMessage), EmptyExit}), Acknowledged(BaseMessage)},
        {"AbortAtTheBaseWrite", none, {Keep, Keep, Keep, Keep}, none, Text({fixed, BaseUnits, BaseAccepted,
                                                                             Sent(171), EmptyExit}),
         R"(["Send",171])"},
    };
}

using Densities = SectionRuns<Section::Densities>;
// Densities use the same body; Paths is the only instantiation.
TEST_P(Densities, Transcript) { Expect(); }
INSTANTIATE_TEST_SUITE_P(Paths, Densities, ::testing::ValuesIn(DensityCases()), Title);

// ------------------------------------------------------------ reference K-factor

const std::string KFactorPrompt =
    R"(|en|Reference K-factor\r\n\r\nEnter the 'Reference K-factor' found on the meter body tag:)";
// Edit then two reads, the same shape whether the entered value is accepted or refused.
const std::string KFactorEntry =
    Text({SetupEdit(KFactorPrompt, "referenceKfactor"), GetFloat("referenceKfactor"), GetFloat("referenceKfactor")});
// Shown once after an accepted value, before the two sends.
const std::string SensorLimits =
    "Warning: Sensor Limits may have changed. Review Upper and Lower Range configuration.";

std::vector<SectionCase> KFactorCases() {
    const Json none = Json::object();
    // The tail of every accepted run: the warning, then send 139 and send 128.
    const std::string written = Text({SetupAck(SensorLimits), Sent(139), Sent(128)});
    // Built in loops, since the boundary and refusal cases differ only by title and value.
    std::vector<SectionCase> cases;
    // The limits as written and as the host holds them pass at once.
    for (const auto& [title, value] : std::vector<std::pair<std::string, double>>{
             {"Lowest", 0.1325}, {"LowestAsTheHostHoldsIt", 0.13249999284744263}, {"Highest", 1875.0}})
        cases.push_back({title, none, {Enter(value)}, none, Text({KFactorEntry, written})});
    // Outside: the prompt again at once, without a message.
    for (const auto& [title, value] :
         std::vector<std::pair<std::string, Json>>{{"JustBelowLowest", 0.13249997794628143},
                                                   {"JustAboveHighest", 1875.0001220703125},
                                                   {"Zero", 0},
                                                   {"Negative", -10.0},
                                                   {"NoNumber", "NaN"}})
        cases.push_back({title, none, {Enter(value), Enter(10.0)}, none, Text({KFactorEntry, KFactorEntry, written})});
    // Two refusals bring three entries but only one warning, shown after the accepted 1875.
    cases.push_back({"WarningOnceAfterRefusals", none, {Enter(0.1), Enter(2000.0), Enter(1875.0)}, none,
                     Text({KFactorEntry, KFactorEntry, KFactorEntry, written})});
    // A refused 139 is shown between the two sends, and 128 is still sent after it.
    cases.push_back({"KFactorRefusedReadStillSent", none, {Keep}, {{"139", {{"response_code", 7}}}},
                     Text({KFactorEntry, SetupAck(SensorLimits), Sent(139), Shown(139, 7), Sent(128)})});
    // A refused 128 is shown last, after the whole tail.
    cases.push_back({"ReadRefusedShown", none, {Keep}, {{"128", {{"response_code", 6}}}},
                     Text({KFactorEntry, written, Shown(128, 6)})});
    // The abort at the entry comes before any read, so the transcript ends after the edit.
    cases.push_back({"AbortAtTheEntry", none, {Keep}, none, Text({SetupEdit(KFactorPrompt, "referenceKfactor"),
                                                                   EmptyExit}),
                     Edited(KFactorPrompt, "referenceKfactor")});
    // Aborting at the warning stops before both sends.
    cases.push_back({"AbortAtTheWarning", none, {Keep}, none, Text({KFactorEntry, SetupAck(SensorLimits), EmptyExit}),
                     Acknowledged(SensorLimits)});
    // The abort pending after send 139 stops before send 128 and before any response is shown.
    cases.push_back({"AbortAtTheWrite", none, {Keep}, none,
                     Text({KFactorEntry, SetupAck(SensorLimits), Sent(139), EmptyExit}), R"(["Send",139])"});
    return cases;
}

using KFactor = SectionRuns<Section::KFactor>;
// Both FlangeAndPipe instantiations below reuse this one test body.
TEST_P(KFactor, Transcript) { Expect(); }
INSTANTIATE_TEST_SUITE_P(Paths, KFactor, ::testing::ValuesIn(KFactorCases()), Title);

// ------------------------------------------------------------ flange type and pipe inside diameter

const std::string FlangePrompt = R"(|en|Flange Type\r\n\r\nSelect the 'Flange Type' of the meter body:)";
// First step of the section; the display selection is adjusted only after it.
const std::string FlangeEdit = SetupEdit(FlangePrompt, "flangeType");
const std::string PipeUnits = SetupEdit(
    R"(|en|Pipe Inside Diameter Units\r\n\r\nSelect the 'Mating Pipe Inside Diameter' units:)", "pipeIdUnits");
// The diameter prompt is followed by a read of its units, which chooses the range check.
const std::string PipeEntry =
    Text({SetupEdit(R"(|en|Pipe Inside Diameter\r\n\r\nEnter the 'Mating Pipe Inside Diameter':)", "pipeId"),
          Get("pipeIdUnits")});
// Two reads, as for other range checks; units without limits show none.
const std::string PipeReads = Text({GetFloat("pipeId"), GetFloat("pipeId")});
const std::string InchesMessage = "Enter value between 0.25 in and 24.00 in.";
const std::string MillimetresMessage = "Enter value between 6.35 mm and 609.60 mm.";

// The default pipe entry (inches, in range) after the display selection.
std::string FlangeWith(const std::string& adjustment) {
    // Places the display adjustment between the flange edit and send 129, followed by the default
    // pipe path.
    return Text({FlangeEdit, adjustment, Sent(129), PipeUnits, PipeEntry, PipeReads, Sent(143)});
}
// The display selection with a mode other than 0: the mode read, then the
// mode again and the fluid twice.
std::string SensorReads() { return Text({Gets("transmitter_mode", 2), Gets("processFluid", 2)}); }
// The selection is read and then written with the expected value, even when that value equals the
// held one.
std::string Masked(int held) { return Text({Get("displayInstallation"), Set("displayInstallation", held)}); }

// Display cases keep the flange and pipe answers, so only the mode, the fluid and the held
// selection vary.
std::vector<SectionCase> DisplayCases() {
    const Json none = Json::object();
    // Example: with(0, 0, 769) holds bits 256 and 512 plus 1, and the expected write is 1.
    const auto with = [](int mode, int fluid, int selection) {
        // A temperature that every fluid's degC row takes.
        return Json{{"transmitter_mode", mode},
                    {"processFluid", fluid},
                    {"displayInstallation", selection},
                    {"fixedProcTemp", 100.0}};
    };
    // Three Keeps cover flange type, pipe units and diameter.
    const std::vector<Json> keep{Keep, Keep, Keep};
    // Selections as the host's signed 16-bit values: -31999 is 0x8301,
    // -32767 0x8001, -32000 0x8300, -32512 0x8100.
    return {
        {"WithoutSensorBothCleared", with(0, 0, 256 + 512 + 1), keep, none,
         FlangeWith(Text({Get("transmitter_mode"), Masked(1)}))},
        {"WithoutSensorHighBitKept", with(0, 0, -31999), keep, none,
         FlangeWith(Text({Get("transmitter_mode"), Masked(-32767)}))},
        // Without the sensor the fluid is not read.
        {"WithoutSensorCompensatedLiquid", with(0, 3, 256 + 512 + 4), keep, none,
         FlangeWith(Text({Get("transmitter_mode"), Masked(4)}))},
        {"WithoutSensorUnchangedStillWritten", with(0, 0, 5), keep, none,
         FlangeWith(Text({Get("transmitter_mode"), Masked(5)}))},
        {"SensorLiquidDensityCleared", with(1, 0, 256 + 512), keep, none,
         FlangeWith(Text({SensorReads(), Masked(256)}))},
        {"SensorGasHighBitKept", with(1, 1, -32000), keep, none,
         FlangeWith(Text({SensorReads(), Masked(-32512)}))},
        {"SensorSaturatedSteamUnread", with(1, 2, 256 + 512), keep, none,
         FlangeWith(Text({SensorReads()}))},
        {"SensorCompensatedLiquidUnread", with(1, 3, -32000), keep, none,
         FlangeWith(Text({SensorReads()}))},
    };
}

using FlangeAndPipe = SectionRuns<Section::FlangeAndPipe>;
// The Display and Pipe instantiations share this fixture and give separate name prefixes.
TEST_P(FlangeAndPipe, Transcript) { Expect(); }
INSTANTIATE_TEST_SUITE_P(Display, FlangeAndPipe, ::testing::ValuesIn(DisplayCases()), Title);

// The pipe inside diameter for inches and millimetres: the bounds as
// written and as the host holds them, the next single values outside,
// no number; other units take any value.
struct DiameterCase {
    std::string title;
    // 47 selects the inch range and message, 49 the millimetre range and message, and 48 skips the
    // check.
    int units;
    // Json so that "NaN" can stand where a number goes.
    Json diameter;
    // Refused cases add a second, valid diameter to the answers.
    bool accepted;
};

std::vector<SectionCase> PipeCases() {
    const Json none = Json::object();
    // With default values, mode 0 is read and the selection is written as 0.
    const std::string adjustment = Text({Get("transmitter_mode"), Masked(0)});
    // Examples: 0.2499999850988388 is 0.25 less 2^-26; 24.000001907348633 is 24 plus 2^-19;
    // 6.34999942779541 is the float below 6.35 as held.
    const std::vector<DiameterCase> diameters = {
        {"InchesLowest", 47, 0.25, true},
        {"InchesHighest", 47, 24.0, true},
        {"InchesTooSmall", 47, 0.2, false},
        {"InchesTooLarge", 47, 24.5, false},
        {"InchesJustBelow", 47, 0.2499999850988388, false},
        {"InchesJustAbove", 47, 24.000001907348633, false},
        {"InchesNoNumber", 47, "NaN", false},
        {"MillimetresLowest", 49, 6.35, true},
        {"MillimetresLowestAsTheHostHoldsIt", 49, 6.349999904632568, true},
        {"MillimetresHighest", 49, 609.6, true},
        {"MillimetresTooSmall", 49, 6.0, false},
        {"MillimetresTooLarge", 49, 610.0, false},
        {"MillimetresJustBelow", 49, 6.34999942779541, false},
        {"MillimetresJustAbove", 49, 609.6000366210938, false},
        {"MillimetresNoNumber", 49, "NaN", false},
        {"OtherUnitsUnchecked", 48, -5.0, true},
    };
    std::vector<SectionCase> cases;
    for (const DiameterCase& d : diameters) {
        // Units 48 have no range, so no reads follow their entry.
        const bool checked = d.units != 48;
        // Answers keep the flange, then enter the units and the diameter.
        std::vector<Json> answers{Keep, Enter(d.units), Enter(d.diameter)};
        std::string entry = Text({PipeEntry, checked ? PipeReads : ""});
        if (!d.accepted) {
            // The diameter is asked again, not the units; a valid one ends it.
            answers.push_back(Enter(d.units == 47 ? 2.0 : 50.0));
            // The repeat shows both reads, because the valid value entered in the units case still
            // passes through the range check.
            entry = Text({entry, SetupAck(d.units == 47 ? InchesMessage : MillimetresMessage), PipeEntry, PipeReads});
        }
        // Each diameter case expects the default display adjustment and ends with send 143.
        cases.push_back({d.title, none, answers, none,
                         Text({FlangeEdit, adjustment, Sent(129), PipeUnits, entry, Sent(143)})});
    }
    // Command 129's own codes and any other are shown; the pipe follows.
    for (const int code : {9, 11, 13, 7})
        cases.push_back({"StaticDataRefused" + std::to_string(code), none, {Keep, Keep, Keep},
                         {{"129", {{"response_code", code}}}},
                         Text({FlangeEdit, adjustment, Sent(129), Shown(129, code), PipeUnits, PipeEntry, PipeReads,
                               Sent(143)})});
    // A refused 143 is shown after it and closes the section.
    cases.push_back({"PipeRefusedShown", none, {Keep, Keep, Keep}, {{"143", {{"response_code", 3}}}},
                     Text({FlangeEdit, adjustment, Sent(129), PipeUnits, PipeEntry, PipeReads, Sent(143),
                           Shown(143, 3)})});
    // An abort at the flange type leaves the display selection as it is.
    cases.push_back({"AbortAtTheFlange", none, {Keep, Keep, Keep}, none, Text({FlangeEdit, EmptyExit}),
                     Edited(FlangePrompt, "flangeType")});
    // 30 inches exceeds 24, so the abort falls at the inch message before any repeat.
    cases.push_back({"AbortAtTheRangeMessage", none, {Keep, Keep, Enter(30.0)}, none,
                     Text({FlangeEdit, adjustment, Sent(129), PipeUnits, PipeEntry, PipeReads,
                           SetupAck(InchesMessage), EmptyExit}),
                     Acknowledged(InchesMessage)});
    // Code 13 from 129 is shown and the run aborts there, before the pipe units.
    cases.push_back({"AbortAtTheRefusalShown", none, {Keep, Keep, Keep}, {{"129", {{"response_code", 13}}}},
                     Text({FlangeEdit, adjustment, Sent(129), Shown(129, 13), EmptyExit}),
                     R"(["DisplayResponseCode",129,13])"});
    // Sixteen diameter cases, four refusal codes and four single cases.
    return cases;
}

// A second instantiation of FlangeAndPipe; the Pipe prefix keeps its names apart from Display's.
INSTANTIATE_TEST_SUITE_P(Pipe, FlangeAndPipe, ::testing::ValuesIn(PipeCases()), Title);

}  // namespace
}  // namespace ddk::testing
