// The measured values and engineering-unit variables as the host sees them:
// every attribute, the order of the steps, the unit lists with their own and
// borrowed texts, and failures of every host call.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host_support.h"
#include "server/catalogue.h"

namespace ddk::testing {
namespace {

using hosttypes::IDDVarType;
using nlohmann::json;

// ------------------------------------------------------------ expected data

// An entry: borrowed from units_code when `description` is null.
struct Expect {
    // The enumeration value, which is also the index the entry is put under.
    std::int32_t value;
    // A null description means the text is borrowed from units_code at compute time. Expected then
    // writes an empty Help for the entry, because help is null as well.
    const char16_t* description = nullptr;
    const char16_t* help = nullptr;
};
// B marks a borrowed entry by value alone; O gives an entry its own description and help.
constexpr Expect B(std::int32_t v) { return {v}; }
constexpr Expect O(std::int32_t v, const char16_t* d, const char16_t* h) { return {v, d, h}; }

// 50 entries, 44 of them borrowed. The six own entries are 240, 242, 245, 246, 241 and 253, placed
// where the procedure puts them.
constexpr Expect FlowUnits[] = {
    B(22),  B(16),  B(136), B(235), B(26),  B(15),  B(130), B(27),  B(132), B(133),
    B(134), B(135), B(137), B(18),  B(30),  B(31),  B(24),  B(17),  B(138), O(240, u"L/d", u"Liters per Day"),
    B(28),  B(131), B(19),  B(29),  B(80),  B(81),  B(82),  B(83),  B(84),  B(85),
    B(86),  B(123), O(242, u"StdCuft/h", u"|en|Standard Cubic Feet per Hour"),
    B(70),  B(71),  B(72),  B(73),  B(74),  B(75),  B(76),  B(77),  B(78),  B(79),
    O(245, u"NmlCum/min", u"Normal Cubic Meters per Minute"), B(121),
    O(246, u"NmlCum/d", u"Normal Cubic Meters per Day"), B(20), B(21),
    O(241, u"|en|MACMD", u"|en|Millions Actual Cubic Meters per Day"), O(253, u"|en|Special", u"Special Units"),
};
constexpr Expect FrequencyUnits[] = {B(38)};
// Uses the same own values as FlowUnits but in a different order and with only 31 entries. Its 253
// entry carries the help "Special Volume Units" instead of "Special Units".
constexpr Expect VolumeFlowUnits[] = {
    B(22),  B(16),  B(136), B(235), B(26),  B(15),  B(130), B(27),  B(123),
    O(242, u"StdCuft/h", u"|en|Standard Cubic Feet per Hour"),
    B(132), B(133), B(134), B(135), B(137), B(18),  B(30),  B(31),  B(24),  B(17), B(138),
    O(240, u"L/d", u"Liters per Day"),
    B(28),  B(131), B(19),  B(29),
    O(241, u"|en|MACMD", u"|en|Millions Actual Cubic Meters per Day"),
    O(245, u"NmlCum/min", u"Normal Cubic Meters per Minute"), B(121),
    O(246, u"NmlCum/d", u"Normal Cubic Meters per Day"), O(253, u"|en|Special", u"Special Volume Units"),
};
// Only 253 is an own entry here, and it shares the volume list's help text.
constexpr Expect MassFlowUnits[] = {
    B(80), B(81), B(82), B(83), B(84), B(85), B(86), B(70), B(71), B(72),
    B(73), B(74), B(75), B(76), B(77), B(78), B(79), O(253, u"|en|Special", u"Special Volume Units"),
};
constexpr Expect VelocityUnits[] = {B(20), B(21)};
constexpr Expect FourTemperatures[] = {B(32), B(33), B(34), B(35)};
constexpr Expect TwoTemperatures[] = {B(32), B(33)};
constexpr Expect DensityUnits[] = {B(91), B(97), B(92), B(94), B(98)};
// Every entry here is own, so computing specUnitsVar never resolves units_code.
constexpr Expect SpecialUnitsChoice[] = {O(0, u"Volumetric Flow", u""), O(1, u"Mass Flow", u""),
                                         O(2, u"Corrected Volume Flow", u""), O(3, u"Exit", u"")};
constexpr Expect BaseVolume[] = {B(40), B(41), B(42), B(43), B(46), B(112)};
constexpr Expect BaseMass[] = {B(60), B(61), B(62), B(63), B(64)};
constexpr Expect BaseCorrectedVolume[] = {B(40), B(41), B(42), B(46), B(168), B(166)};
constexpr Expect BaseTime[] = {B(50), B(51), B(52), B(53)};

// The first literal is wrapped in std::u16string because + between two char16_t literals does not
// compile. The pieces join with no separator, so each |fr|, |de| and |kt| marker sits right after
// the previous sentence's full stop.
const std::u16string UnitHelp =
    std::u16string(u"Field Device Variable Unit- Engineering unit to be displayed with the Digital Value "
                   u"representation, Minimum Span, Upper Range Value, Lower Range Value, Lower Sensor Limit, and "
                   u"Upper Sensor Limit.") +
    u"|fr|Unité de variable d'instrument- Unité physique à afficher avec la représentation numérique, l'étendue "
    u"de mesure réglée minimum, la valeur haute d'échelle, la valeur basse d'échelle, le maxi de gamme et le mini "
    u"de gamme." +
    u"|de|Einheit Variable Feldgerät- Physikal.Einheit angezeigt mit dem digitalen Wert für min.Meßspanne, "
    u"Meßende, Meßanfang, untere Meßbereichsgrenze und obere Meßbereichsgrenze." +
    u"|kt|fwi-rudodebaisu bariaburu tanni - tanniha dezitaruti, saisyousupann, .b.Upper .e.rennziti, .b.Lower "
    u".e.rennziti, .b.Lower .e.sennsa-rimiltuto, .b.Upper .e.sennsa-rimiltutono hyouzini siyousaremasu.";
// Adjacent literals join at compile time, so this one needs no wrapping.
const std::u16string DensityHelp =
    u"This sets the engineering unit for calculated 'Process Density' (QRV Option Only) and when 'Process Fluid' is "
    u"'Temp Comp Sat Steam', or 'Temp Comp Liquid'.";
const std::u16string FlowValueHelp = u"'Digital Value' that represents the actual 'Flow Rate' in the line.";
// Each line ends in a space and CRLF, and one line has extra trailing spaces; the data test pins
// the total at 767 UTF-16 units.
const std::u16string SignalStrengthHelp =
    u"The signal-to-trigger ratio is the ratio of the 'Signal Strength' to the 'Trigger Level'. \r\n"
    u"The signal-to-trigger ratio should be greater than 4.0 under normal flowing conditions. \r\n"
    u"Low signal-to-trigger level can be caused by: \r\n"
    u"  Improper configuration. \r\n"
    u"  Improper setting of signal processing. \r\n"
    u"  Failing sensor. \r\n"
    u"  Cavitation. \r\n"
    u"  Blocked meter body.   \r\n"
    u"If the signal-to-trigger ratio is less than 4.0 under normal flowing conditions: \r\n"
    u"  Check the configuration to ensure that it is configured properly. \r\n"
    u"  Check the signal processing parameters and/or perform an 'Optimize Flow Range'. \r\n"
    u"  Check the impedance of the sensor using the procedure from the manual. \r\n"
    u"  Verify that cavitation is not occurring. \r\n"
    u"Consult the manual for further troubleshooting.";
const std::u16string ShedAtUrvHelp =
    std::u16string(u"The calculated shedding frequency at URV.  This is calculated based ") +
    u"on 'Process Fluid', 'Upper Range Value', and 'Compensated K-factor'. If 'Process Temperature' is mapped " +
    u"to the PV, the value is based on 'Volumetric Flow' at the 'Upper Sensor Limit'. This is helpful when using " +
    u"an external frequency generator to verify the electronics.";
const std::u16string LowerLimitHelp = u"Defines the minimum value that the 'Lower Range Value' can be set to.";
const std::u16string UpperLimitHelp = u"Defines the maximum value that the 'Upper Range Value' can be set to.";
const std::u16string SpanHelp =
    std::u16string(u"Minimum Span Value- Defines the smallest allowable difference between the Upper Range Value "
                   u"and the Lower Range Value.") +
    u"|fr|Etendue de mesure réglée minimum- Ecart minimum admissible entre les valeurs haute et basse de l'échelle." +
    u"|de|Wert min.Meßspanne- bestimmt die kleinste zulässige Differenz zwischen Meßanfang und Meßende." +
    u"|kt|saisyou supann - .b.Lower .e.rennzitikara .b.Upper .e.rennzitimadeno siyoudekiru saisyouhabawo "
    u"simesiteimasu.";

// Builds the shared special-units help. With flow "Volume Flow" and baseOf "volume", the text says
// the units are not available in 'Volume Flow', that 'Volume Flow Units' must be set to 'Spcl',
// and that it is the base volume unit; the result is 346 units long.
std::u16string FamilyHelp(std::u16string_view flow, std::u16string_view baseOf) {
    return u"'Special Units' are available to define 'Flow Units' that are not available in '" + std::u16string(flow) +
           u"'. " + u"To use 'Special Units', '" + std::u16string(flow) +
           u" Units' must be set to 'Spcl'. Then enter base volume " +
           u"unit and the number of 'Special Units' that are in that base " + std::u16string(baseOf) +
           u" unit. Then enter a name " + u"for the special unit such as 'SBBL'. Lastly, enter the base time unit.";
}
const std::u16string VfHelp = FamilyHelp(u"Volume Flow", u"volume");
const std::u16string MfHelp = FamilyHelp(u"Mass Flow", u"mass");
const std::u16string CvfHelp = FamilyHelp(u"Corrected Volume Flow", u"mass");  // the mass family's third text

// ConstantUnit of the two frequency variables whose steps include U.
const std::u16string Hz = u"Hz|kt|.b.Hz.e.";

// Float expects VarType Kind 0 with scaling and formats, Ascii4 expects Kind 7 with Size 4, and
// Enumerated expects Kind 4 with Size 1 plus its entries.
enum class Kind { Float, Ascii4, Enumerated };

// One variable as its procedure must leave it. Steps, in order: L label,
// E help, C classes, H handling, T type, U constant unit.
struct Row {
    const char* name;
    // One letter per run of calls, as Steps compresses them, so "LCHET" means label, classes,
    // handling, help and then type.
    const char* steps;
    std::u16string label;
    std::u16string help;
    std::vector<int> classes;   // in the order they are set
    std::vector<int> handling;  // in the order they are set; none when no H step
    // Expected as ConstantUnit only when it is set.
    std::optional<std::u16string> unit;
    Kind kind;
    // Read only for Kind::Enumerated rows. The entries span points into the constexpr arrays
    // above, which live for the whole program.
    std::int32_t maxEnumValue = 0;
    std::span<const Expect> entries = {};
};

// Class indexes as they appear in IDDClassSet.Flag put. Each procedure first clears indexes 0 to
// 12, then sets these to True.
constexpr int Correction = 0, Computation = 1, Input = 2, Frequency = 5, Device = 8, Dynamic = 9, Local = 12;
// Handling indexes as they appear in IDDVariable.Handling put.
constexpr int Write = 0, Read = 1;

// Built once on first use; the data test requires its 50 names to be distinct.
const std::vector<Row>& Variables() {
    static const std::vector<Row> rows = {
        // flow and frequency units
        {"flowUnits", "LECHT", u"Flow Units", u"Units associated with the flow measurement.", {Device}, {Read}, {},
         Kind::Enumerated, 253, FlowUnits},
        {"frequencyUnits", "LCHET", u"Frequency Units", u"Units associated with 'Shedding Rate' and 'Pulse Rate'.",
         {Frequency}, {Read, Write}, {}, Kind::Enumerated, 38, FrequencyUnits},
        // device-variable unit lists
        {"volumeFlowUnits", "LCET", u"Volume Flow", UnitHelp, {Input}, {}, {}, Kind::Enumerated, 253, VolumeFlowUnits},
        {"massFlowUnits", "LCET", u"Mass Flow", UnitHelp, {Input}, {}, {}, Kind::Enumerated, 253, MassFlowUnits},
        {"velocityFlowUnits", "LCET", u"Velocity Flow", UnitHelp, {Input}, {}, {}, Kind::Enumerated, 21, VelocityUnits},
        {"processTempUnits", "LCET", u"Process Temperature", UnitHelp, {Input}, {}, {}, Kind::Enumerated, 35,
         FourTemperatures},
        {"CJTempUnits", "LCET", u"CJ Temp Units", UnitHelp, {Input}, {}, {}, Kind::Enumerated, 33, TwoTemperatures},
        {"measProcDensityUnits", "LCET", u"Calculated Process Density", DensityHelp, {Computation}, {}, {},
         Kind::Enumerated, 98, DensityUnits},
        // live values
        {"volFlowValue", "CLET", u"Volume Flow", FlowValueHelp, {Input, Dynamic}, {}, {}, Kind::Float},
        {"massFlowValue", "CLET", u"Mass Flow", FlowValueHelp, {Input, Dynamic}, {}, {}, Kind::Float},
        {"velFlowValue", "CLET", u"Velocity Flow", FlowValueHelp, {Input, Dynamic}, {}, {}, Kind::Float},
        {"procTempValue", "CLET", u"Process Temperature",
         u"Process Temperature - 'Digital Value' that represents the 'Process Temperature'.", {Input, Dynamic}, {}, {},
         Kind::Float},
        {"CJTempValue", "CLHET", u"Cold Junction Temperature", u"Current temperature of the thermocouple cold junction",
         {Computation, Dynamic}, {Read}, {}, Kind::Float},
        {"measProcDensity", "CLET", u"Calculated Process Density",
         u"Calculated Process Density - 'Digital Value' that represents the calculated density of the fluid in the "
         u"line.",
         {Input, Dynamic}, {}, {}, Kind::Float},
        {"sheddingRateValue", "LCHETU", u"Shedding Frequency", u"The 'Shedding Frequency' from the vortex sensor",
         {Frequency, Dynamic}, {Read}, Hz, Kind::Float},
        {"signalStrength", "LCEHT", u"Signal Strength", SignalStrengthHelp, {Device, Dynamic}, {Read}, {}, Kind::Float},
        {"shed_at_urv", "LCHETU", u"Shedding Frequency at URV", ShedAtUrvHelp, {Frequency}, {Read}, Hz, Kind::Float},
        // electronics temperature
        {"electronicTempValue", "CLHET", u"Electronics Temperature",
         u"Current temperature of the electronic circuit boards", {Computation, Dynamic}, {Read}, {}, Kind::Float},
        {"maxRecordedTemp", "LECHT", u"Maximum Electronics Temperature", u"Maximum recorded 'Electronics Temperature'.",
         {Device}, {Read}, {}, Kind::Float},
        {"minRecordedTemp", "LECHT", u"Minimum Electronics Temperature", u"Minimum recorded 'Electronics Temperature'.",
         {Device}, {Read}, {}, Kind::Float},
        {"minMaxUnits", "LCHET", u"Recorded Temp Unit", u"Engineering unit for recorded minimum and maximum temperatures.",
         {Device}, {Read}, {}, Kind::Enumerated, 35, FourTemperatures},
        {"otherTempUnits", "LCET", u"Electronics Temperature", u"The engineering unit for 'Electronics Temperature'.",
         {Input}, {}, {}, Kind::Enumerated, 33, TwoTemperatures},
        // sensor limits and minimum spans
        {"flowVolLowerSensorLimit", "LCHET", u"Lower Sensor Limit", LowerLimitHelp, {Correction}, {Read}, {}, Kind::Float},
        {"flowVelLowerSensorLimit", "LCHET", u"Lower Sensor Limit", LowerLimitHelp, {Correction}, {Read}, {}, Kind::Float},
        {"flowMassLowerSensorLimit", "LCHET", u"Lower Sensor Limit", LowerLimitHelp, {Correction}, {Read}, {},
         Kind::Float},
        {"flowVolUpperSensorLimit", "LCHET", u"Upper Sensor Limit", UpperLimitHelp, {Correction}, {Read}, {}, Kind::Float},
        {"flowVelUpperSensorLimit", "LCHET", u"Upper Sensor Limit", UpperLimitHelp, {Correction}, {Read}, {}, Kind::Float},
        {"flowMassUpperSensorLimit", "LCHET", u"Upper Sensor Limit", UpperLimitHelp, {Correction}, {Read}, {},
         Kind::Float},
        {"procTempLowerSensorLimit", "LCHET", u"Lower Sensor Limit",
         u"'Lower Sensor Limit' of the process temperature sensor", {Correction}, {Read}, {}, Kind::Float},
        {"procTempUpperSensorLimit", "LCHET", u"Upper Sensor Limit",
         u"'Upper Sensor Limit' of the process temperature sensor", {Correction}, {Read}, {}, Kind::Float},
        {"minimumSpanVol", "LCHET", u"Minimum Span", SpanHelp, {Input}, {Read}, {}, Kind::Float},
        {"minimumSpanVel", "LCHET", u"Minimum Span", SpanHelp, {Input}, {Read}, {}, Kind::Float},
        {"minimumSpanMass", "LCHET", u"Minimum Span", SpanHelp, {Input}, {Read}, {}, Kind::Float},
        {"minimumSpanMeas", "LCHET", u"Minimum Span", SpanHelp, {Input}, {Read}, {}, Kind::Float},
        // special flow units
        {"specUnitsVar", "LCEHT", u"Special Units Variables", u"", {Local}, {Write}, {}, Kind::Enumerated, 3,
         SpecialUnitsChoice},
        {"specialBaseVolumeUnit_VF", "LCET", u"Base Volume Unit", VfHelp, {Device}, {}, {}, Kind::Enumerated, 112,
         BaseVolume},
        {"specialFlowRateUnit_VF", "LCET", u"Special Flow Unit", VfHelp, {Device}, {}, {}, Kind::Ascii4},
        {"specialUnitConvNumber_VF", "LCET", u"Conversion Factor", VfHelp, {Device}, {}, {}, Kind::Float},
        {"specialVolumeUnit_VF", "LCET", u"Special Volume Unit", VfHelp, {Device}, {}, {}, Kind::Ascii4},
        {"specialBaseTimeUnits_VF", "LCET", u"Base Time Unit", VfHelp, {Device}, {}, {}, Kind::Enumerated, 53, BaseTime},
        {"specialBaseVolumeUnit_MF", "LCET", u"|en|Base Mass Unit", MfHelp, {Device}, {}, {}, Kind::Enumerated, 64,
         BaseMass},
        {"specialFlowRateUnit_MF", "LCET", u"Special Flow Unit", MfHelp, {Device}, {}, {}, Kind::Ascii4},
        {"specialUnitConvNumber_MF", "LCET", u"Conversion Factor", MfHelp, {Device}, {}, {}, Kind::Float},
        {"specialVolumeUnit_MF", "LCET", u"Special Mass Unit", MfHelp, {Device}, {}, {}, Kind::Ascii4},
        {"specialBaseTimeUnits_MF", "LCET", u"Base Time Unit", MfHelp, {Device}, {}, {}, Kind::Enumerated, 53, BaseTime},
        {"specialBaseVolumeUnit_CVF", "LCET", u"Base Volume Unit", CvfHelp, {Device}, {}, {}, Kind::Enumerated, 168,
         BaseCorrectedVolume},
        {"specialFlowRateUnit_CVF", "LCET", u"Special Flow Unit", CvfHelp, {Device}, {}, {}, Kind::Ascii4},
        {"specialUnitConvNumber_CVF", "LCET", u"Conversion Factor", CvfHelp, {Device}, {}, {}, Kind::Float},
        {"specialVolumeUnit_CVF", "LCET", u"Special Corrected Volume Unit", CvfHelp, {Device}, {}, {}, Kind::Ascii4},
        {"specialBaseTimeUnits_CVF", "LCET", u"Base Time Unit", CvfHelp, {Device}, {}, {}, Kind::Enumerated, 53,
         BaseTime},
    };
    return rows;
}

// Converts UTF-16 to UTF-8, because the dumps compare as UTF-8 JSON strings.
std::string U8(std::u16string_view text) { return comrt::ToUtf8(text); }

// Counts the entries with no own description. The procedure resolves units_code once for each of
// them on every compute.
std::size_t BorrowedCount(const Row& row) {
    return static_cast<std::size_t>(
        std::count_if(row.entries.begin(), row.entries.end(), [](const Expect& e) { return !e.description; }));
}

// ------------------------------------------------------------ host access

// The description units_code holds now for `value`, or null.
std::optional<std::u16string> TableText(refhost::Host& host, std::int32_t value) {
    // Follows units_code to its type, then to the entry for value, then to that entry's
    // description; any missing link gives nullopt. It reads the table as it stands now, so
    // Expected sees later changes to it.
    auto* table = host.Find<refhost::DDVariable>("units_code");
    if (!table) return std::nullopt;
    auto* type = refhost::HostCast<refhost::DDVarType>(table->VarType());
    const auto* entry = type ? type->enumEntries.Find(value) : nullptr;
    auto* e = entry ? refhost::HostCast<refhost::DDEnumEntry>(*entry) : nullptr;
    if (!e || !e->description) return std::nullopt;
    return std::u16string(e->description->view());
}

// A host with the variables registered and units_code computed, so that a
// procedure's trace holds its own calls only.
void Prepare(refhost::Host& host) {
    // Computing units_code here keeps its calls out of later traces and gives TableText entries to
    // read; the sweep also uses this as its prepare step.
    ASSERT_EQ(host.Init(hosttypes::ItemKind_Variable), S_OK);
    ASSERT_EQ(host.Compute("units_code"), S_OK);
}

class MeasuredValues : public WithHost {
protected:
    void SetUp() override {
        WithHost::SetUp();
        Prepare(host());
    }

    refhost::DDVariable& Var(const char* name) {
        // Records a failure naming the variable when it is not found.
        auto* v = host().Find<refhost::DDVariable>(name);
        EXPECT_NE(v, nullptr) << name;
        return *v;
    }

    // Computes with the trace on and returns the calls made.
    std::vector<refhost::Call> Traced(const char* name) {
        refhost::Trace::Clear();
        refhost::Trace::On();
        EXPECT_EQ(host().Compute(name), S_OK) << name;
        refhost::Trace::Off();
        return refhost::Trace::Entries();
    }

    // Round-trips the dump through text into nlohmann::json, whose object keys are sorted, so the
    // comparison with Expected ignores key order.
    json Dump(const char* name) { return json::parse(Var(name).Dump().dump()); }

    json Expected(const Row& row) {
        // Name, kind, label and help are always expected; ConstantUnit and Handling appear only
        // when the row has them.
        json j = {{"name", row.name}, {"kind", "Variable"}, {"Label", U8(row.label)}, {"Help", U8(row.help)}};
        if (row.unit) j["ConstantUnit"] = U8(*row.unit);
        // Classes and handling are sorted, because the dump lists them by index while Row keeps
        // the order in which they are set.
        std::vector<int> classes = row.classes;
        std::sort(classes.begin(), classes.end());
        j["Class"] = classes;
        if (!row.handling.empty()) {
            std::vector<int> handling = row.handling;
            std::sort(handling.begin(), handling.end());
            j["Handling"] = handling;
        }
        switch (row.kind) {
            case Kind::Float:
                j["VarType"] = {{"Kind", 0},          {"ScalingFactor", 1},    {"DisplayFormat", "%G"},
                                {"EditFormat", "%G"}, {"ArithmeticOption", 0}};
                break;
            case Kind::Ascii4:
                j["VarType"] = {{"Kind", 7}, {"Size", 4}};
                break;
            case Kind::Enumerated: {
                json entries = json::array();
                for (const Expect& e : row.entries) {
                    // Reads the borrowed text from units_code at this moment; a missing table
                    // entry is flagged, and an empty description is expected in its place.
                    const auto borrowed = TableText(host(), e.value);
                    EXPECT_TRUE(e.description || borrowed) << "units_code lacks " << e.value;
                    entries.push_back({{"Value", e.value},
                                       {"Description", U8(e.description ? e.description : borrowed.value_or(u""))},
                                       {"Help", U8(e.help ? e.help : u"")}});
                }
                // MaxEnumValue comes from the row, not from the entries, so for example flowUnits
                // expects 253 while its last entry is also 253.
                j["VarType"] = {{"Kind", 4}, {"Size", 1}, {"MaxEnumValue", row.maxEnumValue}, {"EnumEntry", entries}};
                break;
            }
        }
        return j;
    }
};

// The steps of a procedure's calls, one letter per step (see Row).
std::string Steps(const std::vector<refhost::Call>& calls) {
    std::string steps;
    for (const auto& call : calls) {
        const std::string& m = call.member;
        char step = 'T';  // types, entries and the look-ups of borrowed texts
        if (m == "IDDVariable.Label put") step = 'L';
        else if (m == "IDDVariable.Help put") step = 'E';
        else if (m == "IDDVariable.ConstantUnit put") step = 'U';
        else if (m == "IDDVariable.Class get" || m == "IDDClassSet.Flag put") step = 'C';
        else if (m == "IDDVariable.Handling put") step = 'H';
        // Consecutive calls of one step collapse into one letter. For minimumSpanMass the calls
        // are a Label put, a Class get with 13 Flag puts, another Class get with one Flag put,
        // three Handling puts, a Help put and then the type calls, which gives "LCHET".
        if (steps.empty() || steps.back() != step) steps.push_back(step);
    }
    return steps;
}

// The indexes set True by `member`, in order.
std::vector<int> SetTrue(const std::vector<refhost::Call>& calls, const std::string& member) {
    std::vector<int> indexes;
    // A call counts only when it has exactly two arguments and the second is True. For
    // minimumSpanMass this yields {2} for Flag put and {1} for Handling put.
    for (const auto& call : calls)
        if (call.member == member && call.args.size() == 2 && call.args[1] == "True") indexes.push_back(std::stoi(call.args[0]));
    return indexes;
}

std::size_t Count(const std::vector<refhost::Call>& calls, const std::string& member, const std::string& firstArg = {}) {
    // An empty firstArg matches any call of member. Otherwise the first argument must equal it
    // exactly, quotes included, as in the quoted "units_code" used below.
    return static_cast<std::size_t>(std::count_if(calls.begin(), calls.end(), [&](const refhost::Call& c) {
        return c.member == member && (firstArg.empty() || (!c.args.empty() && c.args[0] == firstArg));
    }));
}

// ------------------------------------------------------------ tests

TEST(MeasuredValuesData, TheTablesNameEveryWiredVariableOnce) {
    std::set<std::string> names;
    // insert returns false for a repeated name, which flags duplicates.
    for (const Row& row : Variables()) EXPECT_TRUE(names.insert(row.name).second) << row.name;
    EXPECT_EQ(names.size(), 50u);
    // Every catalogue row whose name is in the tables must have a procedure.
    for (const auto& entry : Rows(VariableCatalogue)) {
        if (names.count(comrt::ToUtf8(entry.name))) {
            EXPECT_NE(entry.procedure, nullptr) << comrt::ToUtf8(entry.name);
        }
    }
    std::size_t found = 0;
    for (const auto& entry : Rows(VariableCatalogue)) found += names.count(comrt::ToUtf8(entry.name));
    // The catalogue rows that match these names must total 50.
    EXPECT_EQ(found, 50u);
}

TEST(MeasuredValuesData, ListSizesAndLongTextsAreAsStored) {
    struct Case {
        std::span<const Expect> list;
        std::size_t entries, borrowed;
    };
    // Entry and borrowed counts for each list; FlowUnits, for example, has 50 entries, of which 6
    // are own.
    const Case lists[] = {{FlowUnits, 50, 44},    {VolumeFlowUnits, 31, 25}, {MassFlowUnits, 18, 17},
                          {VelocityUnits, 2, 2},  {FourTemperatures, 4, 4},  {DensityUnits, 5, 5},
                          {BaseVolume, 6, 6},     {BaseMass, 5, 5},          {BaseCorrectedVolume, 6, 6}};
    for (const Case& c : lists) {
        EXPECT_EQ(c.list.size(), c.entries);
        EXPECT_EQ(std::count_if(c.list.begin(), c.list.end(), [](const Expect& e) { return !e.description; }),
                  static_cast<std::ptrdiff_t>(c.borrowed));
    }
    // Lengths are in UTF-16 code units.
    EXPECT_EQ(SignalStrengthHelp.size(), 767u);
    EXPECT_EQ(ShedAtUrvHelp.size(), 337u);
    EXPECT_EQ(VfHelp.size(), 346u);
    EXPECT_EQ(MfHelp.size(), 340u);
    EXPECT_EQ(CvfHelp.size(), 364u);
}

TEST_F(MeasuredValues, EveryVariableShowsExactlyItsAttributes) {
    for (const Row& row : Variables()) {
        SCOPED_TRACE(row.name);
        // The whole dump must equal Expected, so any extra or missing attribute fails.
        ASSERT_EQ(host().Compute(row.name), S_OK);
        EXPECT_EQ(Dump(row.name), Expected(row));
    }
}

TEST_F(MeasuredValues, StepsClassesAndHandlingComeInTheirOwnOrder) {
    for (const Row& row : Variables()) {
        SCOPED_TRACE(row.name);
        const auto calls = Traced(row.name);
        EXPECT_EQ(Steps(calls), row.steps);
        // Flag put and Handling put each carry a False clear for every index before the True ones,
        // so only the True calls show which indexes a procedure chose.
        EXPECT_EQ(SetTrue(calls, "IDDClassSet.Flag put"), row.classes);
        EXPECT_EQ(SetTrue(calls, "IDDVariable.Handling put"), row.handling);
        // Only the variables with a handling step touch the handling.
        EXPECT_EQ(Count(calls, "IDDVariable.Handling put"), row.handling.empty() ? 0u : 2u + row.handling.size());
        // Flag put is called 13 times with False for indexes 0 to 12, then once for each class set
        // True. Handling, when a procedure touches it, clears indexes 0 and 1 first, which gives 2
        // plus the number set.
        EXPECT_EQ(Count(calls, "IDDClassSet.Flag put"), 13u + row.classes.size());
    }
}

TEST_F(MeasuredValues, FloatsGetANewTypeWithI2ScalingAndNoLimitsOrSize) {
    for (const Row& row : Variables()) {
        if (row.kind != Kind::Float) continue;
        SCOPED_TRACE(row.name);
        ASSERT_EQ(host().Compute(row.name), S_OK);
        // Two computes of the same float variable leave two different type objects, so the
        // procedure puts a fresh DDVarType each time.
        const ComPtr<IDDVarType> first = Var(row.name).VarType();
        ASSERT_EQ(host().Compute(row.name), S_OK);
        const ComPtr<IDDVarType> second = Var(row.name).VarType();
        EXPECT_NE(first, second) << "every call puts a new type";
        // ScalingFactor is an I2, which matches the trace line "ScalingFactor put(I2 1)". The type
        // has no size and no minimum or maximum entries.
        auto* type = refhost::HostCast<refhost::DDVarType>(second);
        ASSERT_NE(type, nullptr);
        ASSERT_TRUE(type->scalingFactor.has_value());
        EXPECT_EQ((*type->scalingFactor).vt(), VT_I2);
        EXPECT_FALSE(type->size.has_value());
        EXPECT_TRUE(type->minValue.entries.empty());
        EXPECT_TRUE(type->maxValue.entries.empty());
        EXPECT_EQ(Dump(row.name), Expected(row)) << "the second call leaves what the first left";
    }
}

TEST_F(MeasuredValues, ASensorLimitMakesExactlyTheLaidOutCalls) {
    // The exact trace for minimumSpanMass: the label, classes 0 to 12 cleared and then 2 set,
    // handling 0 and 1 cleared and then 1 set, the help, and then a new type put on the variable,
    // with a VarType get before each type attribute.
    std::vector<std::string> expected{"IDDVariable.Label put(\"Minimum Span\")", "IDDVariable.Class get"};
    for (int i = 0; i <= 12; ++i) expected.push_back("IDDClassSet.Flag put(" + std::to_string(i) + ", False)");
    for (const char* line :
         {"IDDVariable.Class get", "IDDClassSet.Flag put(2, True)", "IDDVariable.Handling put(0, False)",
          "IDDVariable.Handling put(1, False)", "IDDVariable.Handling put(1, True)"})
        expected.push_back(line);
    expected.push_back("IDDVariable.Help put(\"" + U8(SpanHelp) + "\")");
    for (const char* line :
         {"new DDVarType", "IDDVariable.VarType putref(<DDVarType>)", "IDDVariable.VarType get", "IDDVarType.Kind put(0)",
          "IDDVariable.VarType get", "IDDVarType.ScalingFactor put(I2 1)", "IDDVariable.VarType get",
          "IDDVarType.DisplayFormat put(\"%G\")", "IDDVariable.VarType get", "IDDVarType.EditFormat put(\"%G\")",
          "IDDVariable.VarType get", "IDDVarType.ArithmeticOption put(0)"})
        expected.push_back(line);
    // The returned calls are not used here; the text lines of the same trace are compared instead.
    Traced("minimumSpanMass");
    EXPECT_EQ(refhost::Trace::Lines(), expected);
}

TEST_F(MeasuredValues, EachBorrowedEntryResolvesUnitsCodeAnewAndOwnEntriesNever) {
    for (const Row& row : Variables()) {
        if (row.kind != Kind::Enumerated) continue;
        SCOPED_TRACE(row.name);
        for (int call = 0; call < 2; ++call) {
            const auto calls = Traced(row.name);
            // For each compute: one resolution and one SetTarget to units_code per borrowed entry,
            // a new enum entry for every entry, and no new type. Running two computes shows the
            // second costs the same as the first.
            EXPECT_EQ(Count(calls, "IDDKernel.ResolveVariable"), BorrowedCount(row));
            EXPECT_EQ(Count(calls, "IDDReference.SetTarget", "\"units_code\""), BorrowedCount(row));
            EXPECT_EQ(Count(calls, "new DDEnumEntry"), row.entries.size());
            EXPECT_EQ(Count(calls, "new DDVarType"), 0u) << "enumerations keep the variable's type";
            // Each entry goes under its own value, in list order.
            std::vector<std::string> put, listed;
            // The first argument of each EnumEntry putref is the entry's value, so put must list
            // the values in table order.
            for (const auto& c : calls)
                if (c.member == "IDDVarType.EnumEntry putref") put.push_back(c.args.at(0));
            for (const Expect& e : row.entries) listed.push_back(std::to_string(e.value));
            EXPECT_EQ(put, listed);
        }
    }
}

TEST_F(MeasuredValues, OwnTextsStandWhereUnitsCodeHasItsOwn) {
    // units_code holds 253 too; the flow lists keep their own texts, each list its own help.
    const auto special = TableText(host(), 253);
    ASSERT_TRUE(special.has_value()) << "units_code is wired";
    // The table's own text for 253 must differ from "|en|Special"; otherwise own and borrowed
    // texts could not be told apart.
    ASSERT_NE(*special, u"|en|Special");
    const struct {
        const char* name;
        const char* help;
    } cases[] = {{"flowUnits", "Special Units"}, {"volumeFlowUnits", "Special Volume Units"},
                 {"massFlowUnits", "Special Volume Units"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(host().Compute(c.name), S_OK);
        const json last = Dump(c.name)["VarType"]["EnumEntry"].back();
        EXPECT_EQ(last, (json{{"Value", 253}, {"Description", "|en|Special"}, {"Help", c.help}}));
    }
    // The other own values are absent from units_code, so their texts can only be the lists' own.
    for (std::int32_t own : {240, 241, 242, 245, 246}) EXPECT_FALSE(TableText(host(), own)) << own;
}

TEST_F(MeasuredValues, BorrowedTextsAreTheTablesAtTheTimeOfTheCall) {
    // A host that changed units_code's entry 32 shows the new text at the next call.
    auto entry = comrt::CreateInstance<hosttypes::IDDEnumEntry>(hosttypes::CLSID_DDEnumEntry);
    ASSERT_EQ(entry->put_Value(32), S_OK);
    ASSERT_EQ(entry->put_Description(comrt::BStr(u"deg C|fr|°C changed").get()), S_OK);
    ASSERT_EQ(entry->put_Help(comrt::BStr(u"help of the table").get()), S_OK);
    for (const char* name : {"processTempUnits", "CJTempUnits", "minMaxUnits", "otherTempUnits"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(host().Compute(name), S_OK);
        // Entry 0 of all four lists is 32; before the change it shows the table's original text.
        const std::string before = Dump(name)["VarType"]["EnumEntry"][0]["Description"];
        EXPECT_NE(before, "deg C|fr|°C changed");
    }
    // Replaces entry 32 in units_code's live type. No recompute of units_code follows, so the next
    // computes must read the table afresh.
    ASSERT_EQ(Var("units_code").VarType()->putref_EnumEntry(32, entry.addressof()), S_OK);
    for (const char* name : {"processTempUnits", "CJTempUnits", "minMaxUnits", "otherTempUnits"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(host().Compute(name), S_OK);
        EXPECT_EQ(Dump(name)["VarType"]["EnumEntry"][0],
                  (json{{"Value", 32}, {"Description", "deg C|fr|°C changed"}, {"Help", ""}}));
    }
}

TEST_F(MeasuredValues, AUnitsCodeWithoutTheEntryEndsTheListWithEPointer) {
    // The table answers with no entry and no failure: the null ends the procedure.
    ASSERT_EQ(Var("units_code").putref_VarType(comrt::CreateInstance<IDDVarType>(hosttypes::CLSID_DDVarType).get()),
              S_OK);
    // Once the blank type is in place, every Find in units_code yields no entry, while the host
    // call itself still succeeds.
    for (const Row& row : Variables()) {
        if (row.kind != Kind::Enumerated) continue;
        SCOPED_TRACE(row.name);
        // A list with only own entries never looks into units_code, so it still succeeds.
        if (BorrowedCount(row) == 0) {
            EXPECT_EQ(host().Compute(row.name), S_OK);
            continue;
        }
        // A list with a borrowed entry fails with E_POINTER at its first borrowed entry.
        EXPECT_EQ(host().Compute(row.name), E_POINTER);
        // The own entries before the first borrowed one are in the host's type.
        std::size_t before = 0;
        while (row.entries[before].description) ++before;
        // The loop above stops because the list has at least one borrowed entry. For lists that
        // start with a borrowed entry, before is 0 and the dump may lack EnumEntry, which value()
        // then treats as an empty array.
        EXPECT_EQ(Dump(row.name)["VarType"].value("EnumEntry", json::array()).size(), before);
    }
    EXPECT_TRUE(host().Log().Texts().empty()) << "nothing goes to the error log";
}

// Fails every host call of every procedure in turn: the code reaches the
// host, what was set before stays, nothing leaks.
TEST(MeasuredValuesSweep, EveryHostCallOfEveryProcedure) {
    std::size_t procedures = 0;
    for (const Row& row : Variables()) {
        SweepTarget target;
        // Each row becomes its own sweep target: the host is prepared as in the fixture, and the
        // run computes that one variable.
        target.title = row.name;
        target.prepare = Prepare;
        const std::string name = row.name;
        target.run = [name](refhost::Host& host) { return host.Compute(name); };
        target.check = [name](refhost::Host& host, std::size_t) {
            // Entries put before the failure stay in the host's type; none after it.
            std::size_t put = 0;
            bool labelled = false;
            // Only calls that succeeded count, because a failed EnumEntry putref or Label put must
            // leave nothing in the host.
            for (const auto& call : refhost::Trace::Entries()) {
                if (call.failed) continue;
                if (call.member == "IDDVarType.EnumEntry putref") ++put;
                if (call.member == "IDDVariable.Label put") labelled = true;
            }
            auto* variable = host.Find<refhost::DDVariable>(name);
            ASSERT_NE(variable, nullptr);
            auto* type = refhost::HostCast<refhost::DDVarType>(variable->VarType());
            ASSERT_NE(type, nullptr);
            // The host's entry count must equal the successful puts, and a label must exist
            // exactly when a Label put succeeded.
            EXPECT_EQ(type->enumEntries.entries.size(), put);
            EXPECT_EQ(variable->Label().has_value(), labelled);
        };
        // Sweep's result must be above zero, and each row counts as one procedure.
        EXPECT_GT(Sweep(target), 0u);
        ++procedures;
        // The first failing procedure stops the loop, which leaves procedures below 50 and makes
        // the last check fail as well.
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_EQ(procedures, 50u);
}

}  // namespace
}  // namespace ddk::testing
