// The output, totalizer, simulation, diagnostic and status variables as the
// host sees them after a compute: label, help, classes, handling, unit and
// type, the order in which they are set, and the entry and bit texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "host_support.h"

namespace ddk::testing {
namespace {

using Json = nlohmann::ordered_json;

// Checks how the host's compute fills 48 output, totalizer, simulation, fluid-diagnostic,
// configuration-status and local-display variables, both in the dumped attributes and in the
// sequence of traced calls. The fixture initialises the host, fills the units_code table and
// resolves processFluid and transmitter_mode ahead of time. Most tests then compute one variable
// with tracing on and compare the dump and the trace with a row of AllVariables, an entry-text
// case or a unit list. Unit lists borrow descriptions from units_code by resolving it once per
// borrowed entry, so some tests change that table between computes, make one resolution fail, or
// use a host that knows no items. A final sweep fails each host call in turn and expects nothing
// in the error log; None (-1) marks an absent size or max and is also the default for missing JSON
// keys.
constexpr int None = -1;

// One variable's expected attributes, compared field by field with the dump and the trace after a
// compute with processFluid and transmitter_mode at their defaults.
struct Expected {
    const char* name;
    // The blocks in the order they are set: Label, Help, Classes, Handling, Unit, Type.
    const char* blocks;
    const char* label;
    const char* help;
    std::vector<int> classes;   // in the order set
    std::vector<int> handling;  // flags set True, in order; empty: none declared
    const char* unit;           // nullptr: none
    // Holds one of the codes Float, Unsigned, Enumerated or BitEnumerated. Arithmetic kinds expect
    // scaling and format keys; the other two expect a max value and an entry list.
    int kind;
    // Compared with type.value("Size", None), so None passes only when the dump has no Size key or
    // holds -1.
    int size;  // None: not set
    int max;   // MaxEnumValue or MaxBitValue; None for arithmetic kinds
    // Compared, in dump order, with the Value of each EnumEntry or BitEntry; empty for arithmetic
    // kinds, whose type has no entry list.
    std::vector<int> values;  // entries or bits in the order put
};

// Only the kind codes the rows use; each is compared with the Kind key of the dumped VarType.
constexpr int Float = 0, Unsigned = 3, Enumerated = 4, BitEnumerated = 5;
// Indexes of the two handling flags. A handling row of {Read} means flag 1 ends True and flag 0
// ends cleared.
constexpr int Write = 0, Read = 1;

// Shared help text of the three filter-setting rows: trigger level, low pass and low flow cutoff.
const char FilterHelp[] =
    "This value can be automatically set by using the optimize method on the previous menu. To manually adjust, "
    "select a value from the drop down list.";
// Shared by the four configurationStatus rows.
const char StatusHelp[] = "Indicates parameters that must be configured before transmitter can operate properly.";
// Shared by the two simulated ramp time rows, one float and one unsigned.
const char RampHelp[] = "Time for 'Simulated Flow' to ramp between min and max simulated flow rates.";

// Inclusive at both ends, so Range(2, 30) gives the 29 values 2 to 30. If from is greater than to,
// the result is empty.
std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

// The 69 values in the order the entries must appear, which is not ascending. Ten of them carry
// their own texts in UnitLists; the other 59 are borrowed from units_code.
const std::vector<int> FactorUnits{38,  15,  16,  17,  18,  19,  20,  21,  22,  24,  26,  27,  28,  29,
                                   30,  31,  40,  41,  42,  43,  44,  45,  46,  60,  61,  62,  63,  64,
                                   70,  71,  72,  73,  74,  75,  76,  77,  78,  79,  80,  81,  82,  83,
                                   84,  85,  86,  112, 121, 123, 130, 131, 132, 133, 134, 135, 136, 137,
                                   138, 166, 168, 235, 240, 241, 242, 245, 246, 248, 249, 251, 253};
// 51 values in put order; SimUnitsCode must equal this list with eight values removed, as a later
// test checks.
const std::vector<int> SimulationUnits{57,  22, 16, 136, 235, 26,  15,  130, 27,  123, 242, 132, 133,
                                       134, 135, 137, 18, 30,  31,  24,  17,  138, 240, 28,  131, 19,
                                       29,  241, 245, 121, 246, 80,  81,  82,  83,  84,  85,  86,  70,
                                       71,  72,  73,  74,  75,  76,  77,  78,  79,  253, 20,  21};
// 43 values, which is 51 less 8, in the same relative order as SimulationUnits.
const std::vector<int> SimUnitsCode{57,  22,  16, 136, 235, 15, 130, 27, 123, 242, 133, 134, 135, 137, 18,
                                    30,  31,  24, 17,  138, 240, 131, 19, 29,  241, 245, 121, 246, 80,  81,
                                    82,  83,  85, 86,  73,  74, 75,  76, 78,  79,  253, 20,  21};
// 17 values; only 248 and 249 carry their own texts, so 15 are borrowed.
const std::vector<int> TotalizerUnits{40, 41, 42, 43, 248, 44, 45, 46, 112, 60, 61, 62, 63, 64, 166, 168, 249};
// Bits from 128 down to 1, so the expected MaxBitValue is the first one, 128.
const std::vector<int> StatusBits{128, 64, 32, 16, 8, 4, 2, 1};
// The 12 bits expected with processFluid and transmitter_mode left at their defaults, in put
// order; the largest, 8192, is the expected MaxBitValue.
const std::vector<int> DisplayBitsAlways{4, 8192, 2048, 32, 2, 1, 1024, 16, 4096, 8, 64, 128};

// Block order shared by the two pulse scaling rows.
const char* const FloatType = "Label Classes Help Type";

// With the default live values (processFluid and transmitter_mode never set).
const std::vector<Expected>& AllVariables() {
    // A function-local static, built on the first call and then shared by every test and the
    // sweep. Row order is also the order in which the tests compute, and SCOPED_TRACE names the
    // row that failed.
    static const std::vector<Expected> rows{
        // alarm and saturation levels, trim recall
        {"alarmLevelSelect", "Label Help Classes Type", "Alarm Level",
         "Alarm Level Select - The device is capable of setting its saturation and alarm levels to either Brennick "
         "Standard Levels or NAMUR compliant levels. Values for Saturation and Alarm levels can be viewed separately.",
         {8}, {}, nullptr, Enumerated, 1, 1, {0, 1}},
        {"hiAlarmCurrent", "Label Classes Handling Help Type Unit", "High Alarm",
         "Shows the minimum current output of the 'Analog Output' if the device is configured for high alarm and an "
         "alarm condition exists.",
         {8}, {Read}, "mA|kt|.b.mA.e.", Float, None, None, {}},
        {"hiSaturationCurrent", "Label Classes Handling Help Type Unit", "High Saturation",
         "Shows the maximum current output of the 'Analog Output' if the measured value is above the 'Upper Range "
         "Value'.",
         {8}, {Read}, "mA|kt|.b.mA.e.", Float, None, None, {}},
        {"lowAlarmCurrent", "Label Classes Handling Help Type Unit", "Low Alarm",
         "Shows the maximum current output of the 'Analog Output' if the device is configured for low alarm and an "
         "alarm condition exists.",
         {8}, {Read}, "mA|kt|.b.mA.e.", Float, None, None, {}},
        {"lowSaturationCurrent", "Label Classes Help Type Handling Unit", "Low Saturation",
         "Shows the minimum current output of the 'Analog Output' if the measured value is below the 'Lower Range "
         "Value'.",
         {2}, {Read}, "mA", Float, None, None, {}},
        {"recallType", "Label Classes Handling Help Type", "Factory Recall Type", "Recall factory trim setting.", {0},
         {Write}, nullptr, Enumerated, 1, 0, {0}},
        // pulse output
        {"outputTestFrequency", "Label Classes Handling Help Type Unit", "Pulse Output Test Frequency",
         "Pulse Output Test Frequency- Frequency output from 0.1-1000 Hz.", {5, 11}, {Write}, "Hz|kt|.b.Hz.e.", Float,
         None, None, {}},
        {"pulseOutputFactor", FloatType, "Pulse Scaling", "Magnitude of process variable per pulse.", {5}, {}, nullptr,
         Float, None, None, {}},
        {"pulseOutputFactor_local", FloatType, "Pulse Scaling", "Magnitude of process variable per pulse.", {12}, {},
         nullptr, Float, None, None, {}},
        {"pulseOutputMode", "Label Classes Help Type", "Pulse Output Mode",
         "Selected state of the 'Pulse Output' option.", {5}, {}, nullptr, Enumerated, 1, 5, Range(0, 5)},
        {"pulseOutputMode_local", "Label Classes Help Type", "Pulse Output Mode",
         "Selected state of the 'Pulse Output' option.", {12}, {}, nullptr, Enumerated, 1, 5, Range(0, 5)},
        {"pulseRateValue", "Classes Label Handling Help Type Unit", "Pulse Frequency",
         "The frequency of the 'Pulse Output' in Hz", {5, 9}, {Read}, "Hz|kt|.b.Hz.e.", Float, None, None, {}},
        {"pulseOutputFactorUnits", "Label Classes Handling Help Type", "Pulse Factor Units",
         "Engineering units that the 'Pulse Output' factor will be displayed with.", {5}, {Read}, nullptr, Enumerated,
         1, 253, FactorUnits},
        // flow simulation
        {"simulation_enable", "Label Classes Help Type", "Mode->", "Enable/Disable Flow Simulation.", {8}, {}, nullptr,
         Enumerated, 1, 2, {0, 1, 2}},
        {"simulation_flow_max", "Label Classes Help Type Handling", "Maximum Simulated Flow",
         "Value of maximum simulated flow", {2}, {Write}, nullptr, Float, None, None, {}},
        {"simulation_flow_min", "Label Classes Help Type Handling", "Minimum Simulated Flow",
         "Value of minimum simulated flow", {8}, {Write}, nullptr, Float, None, None, {}},
        {"simulation_flow_min_local", "Label Classes Help Type Handling", "Minimum Simulated Flow",
         "Value of minimum simulated flow", {12}, {Write}, nullptr, Float, None, None, {}},
        {"simulation_ramp_time", "Label Classes Help Type Handling Unit", "Simul Ramp Time", RampHelp, {8}, {Write},
         "s|kt|.b.s.e.", Float, None, None, {}},
        {"simulation_ramp_time_local", "Label Classes Help Type Unit", "Simul Ramp Time", RampHelp, {12}, {},
         "s|kt|.b.s.e.", Unsigned, 4, None, {}},
        {"simUpperLimitPercent", "Label Classes Help Type Handling", "Sim Upper Limit",
         "Maximum flow value in percent of PV range that can be simulated using the internal generator, given the "
         "minimum required density.",
         {8}, {Read}, nullptr, Float, None, None, {}},
        {"simUpperLimitPV", "Label Classes Help Type Handling", "Sim Upper Limit",
         "Maximum flow value in PV units that can be simulated using the internal generator, given the minimum "
         "required density.",
         {8}, {Read}, nullptr, Float, None, None, {}},
        {"simulation_units", "Label Classes Handling Help Type", "Simulation Units",
         "Units for entering flow simulation limits.", {8}, {Write}, nullptr, Enumerated, 1, 253, SimulationUnits},
        {"simUnitsCode", "Label Classes Handling Help Type", "Simulation Units",
         "Units for entering flow simulation limits.", {8}, {Read}, nullptr, Enumerated, 1, 253, SimUnitsCode},
        // totalizer
        {"totalizerControlCode", "Label Classes Help Type", "Totalizer Control",
         "Allows the totalizer to be started, stopped, or reset.", {1, 11}, {}, nullptr, Enumerated, 1, 4, {1, 2, 4}},
        {"totalizerOptionCode", "Label Help Classes Type", "Totalizer Configuration",
         "Allows 'Volume Flow', 'Mass Flow', 'Velocity Flow' or 'Corrected Volume Flow' to be mapped to the "
         "totalizer.",
         {1, 11}, {}, nullptr, Enumerated, 1, 4, {1, 2, 3, 4}},
        {"totalizerUnits", "Label Classes Help Type", "Totalizer Units",
         "Engineering units that the totalizer output will be displayed with.", {5}, {}, nullptr, Enumerated, 1, 249,
         TotalizerUnits},
        {"totalValue", "Classes Label Handling Help Type", "Total", "The value of the internal totalizer", {1, 9},
         {Read}, nullptr, Float, None, None, {}},
        // fluid diagnostic control and alarms
        {"keenGasDiagnControl", "Label Help Classes Type", "Control", "Used to enable the 'KEEN Fluid' diagnostic",
         {8}, {}, nullptr, Enumerated, 1, 1, {0, 1}},
        {"keenGasDianLatch", "Label Help Classes Type", "Alarm Latch",
         "If latch mode is enabled, the alert state will remain active until the alert is acknowledged.", {8}, {},
         nullptr, Enumerated, 1, 1, {0, 1}},
        {"keenDiagACKReset", "Label Help Classes Handling Type", "", "Acknowldeges a latched 'KEEN Fluid' alert", {8},
         {Write}, nullptr, Enumerated, 1, 1, {0, 1}},
        {"keenDiagCounterReset", "Label Help Classes Handling Type", "Alarm Count",
         "Number of gas events since last reset.", {8}, {Write}, nullptr, Enumerated, 1, 1, {0, 1}},
        {"status_gas_detect_on", "Label Help Classes Type", "Status Gas Detect", "Is there currently a gas event alarm?",
         {12}, {}, nullptr, Enumerated, 1, 1, {1}},
        {"status_gas_detect_off", "Label Help Classes Type", "Status Gas Detect",
         "Is there currently a gas event alarm?", {12}, {}, nullptr, Enumerated, 1, 0, {0}},
        {"keenDiagCounter", "Label Help Handling Classes Type", "Alarm Count", "Number of gas events since last reset.",
         {8}, {Read}, nullptr, Unsigned, 2, None, {}},
        {"keenGasDiagAlarmMode", "Label Help Classes Type", "Alarm Type", "Defines the type of the alert output", {8},
         {}, nullptr, Enumerated, 1, 3, {0, 1, 2, 3}},
        {"keenGasDiagAlarmAo", "Label Help Classes Type Unit", "Analog Alarm",
         "Defines the analog output level when in alert state", {8}, {}, "mA|kt|.b.mA.e.", Float, None, None, {}},
        {"keenGasDiagAlarmFreq", "Label Help Classes Type Unit", "Pulse Alarm",
         "Defines the pulse output frequency when in alert state", {8}, {}, "Hz|kt|.b.Hz.e.", Float, None, None, {}},
        {"keenGasDetectWindow", "Label Help Classes Type Unit", "Gas Detection Window",
         "Enter value between 1 and 9.5 seconds. This value sets the length of time that the filter settings are "
         "opened to detect gas before returning to liquid measurement settings.",
         {8}, {}, "s|kt|.b.s.e.", Float, None, None, {}},
        // fluid diagnostic detection settings
        {"keenDiagTriggerLevel", "Label Help Classes Type", "Trigger Level", FilterHelp, {8}, {}, nullptr, Enumerated,
         1, 15, Range(0, 15)},
        {"keenDiagLowPass", "Label Help Classes Unit Type", "Low Pass", FilterHelp, {8}, {}, "Hz|kt|.b.Hz.e.",
         Enumerated, 1, 30, Range(2, 30)},
        {"keenDiagLowFlow", "Label Help Classes Unit Type", "Low Flow Cutoff", FilterHelp, {8}, {}, "Hz|kt|.b.Hz.e.",
         Enumerated, 1, 53, Range(4, 53)},
        {"keenGasDiagDensity", "Label Help Classes Type", "Gas Density",
         "Density of the process gas. Select the nearest value without exceeding the actual density.", {8}, {},
         nullptr, Enumerated, 1, 8, Range(0, 8)},
        // configuration status
        {"configurationStatus0", "Label Help Classes Handling Type", "Config Status 0", StatusHelp, {8, 9}, {Read},
         nullptr, BitEnumerated, 1, 128, StatusBits},
        {"configurationStatus1", "Label Help Classes Handling Type", "Config Status 1", StatusHelp, {8, 9}, {Read},
         nullptr, BitEnumerated, 1, 128, StatusBits},
        {"configurationStatus2", "Label Help Classes Handling Type", "Config Status 2", StatusHelp, {8, 9}, {Read},
         nullptr, BitEnumerated, 1, 128, StatusBits},
        {"configurationStatus3", "Label Help Classes Handling Type", "Config Status 3", StatusHelp, {8, 9}, {Read},
         nullptr, BitEnumerated, 1, 128, StatusBits},
        // local display
        {"displayInstallation", "Label Classes Help Type", "Local Display",
         "Defines what information the LCD (if installed) will display.", {3}, {}, nullptr, BitEnumerated, 2, 8192,
         DisplayBitsAlways},
        {"displayInstallation_local", "Label Classes Help Type", "Local Display",
         "Defines what information the LCD (if installed) will display.", {12}, {}, nullptr, BitEnumerated, 2, 8192,
         DisplayBitsAlways},
    };
    return rows;
}

// The block a traced call belongs to.
std::string BlockOf(const std::string& line) {
    // rfind with position 0 can only match at index 0, so this is a starts-with test, e.g.
    // "IDDVariable.Help put(...)" matches "IDDVariable.Help put".
    auto starts = [&](const char* prefix) { return line.rfind(prefix, 0) == 0; };
    if (starts("IDDVariable.Label put")) return "Label";
    if (starts("IDDVariable.Help put")) return "Help";
    // The class getter and every flag put count as one block, so the run of calls that sets the
    // class flags collapses into a single "Classes" word.
    if (starts("IDDVariable.Class get") || starts("IDDClassSet.Flag put")) return "Classes";
    if (starts("IDDVariable.Handling put")) return "Handling";
    if (starts("IDDVariable.ConstantUnit put")) return "Unit";
    // Any line not matched above, such as "new DDVarType", entry puts or the units_code
    // resolutions, counts as Type; the dump call itself is not traced because Compute turns the
    // trace off first.
    return "Type";  // the type object, its entries and what they read
}

// Turns a trace into the space-separated block names of the rows. For example, the lines Label,
// Help, Help, Class get, Flag put and new DDVarType give "Label Help Classes Type".
std::string Blocks(const std::vector<std::string>& lines) {
    std::string blocks;
    std::string last;
    for (const auto& line : lines) {
        const std::string block = BlockOf(line);
        // Only consecutive repeats are dropped, so a block that comes back after another one shows
        // up again, e.g. "Label Type Label", and fails the comparison.
        if (block == last) continue;
        if (!blocks.empty()) blocks += ' ';
        blocks += block;
        last = block;
    }
    return blocks;
}

// The indexes a trace set True with `member` ("IDDClassSet.Flag put", ...), in order.
std::vector<int> SetTrue(const std::vector<refhost::Call>& calls, const std::string& member) {
    // Keeps only two-argument calls whose second argument is the text "True", so flags put False,
    // or puts of another shape, are ignored. The first argument is parsed as the index.
    std::vector<int> indexes;
    for (const auto& call : calls)
        if (call.member == member && call.args.size() == 2 && call.args[1] == "True")
            indexes.push_back(std::stoi(call.args[0]));
    return indexes;
}

// Resolves a variable once, so that the kernel computes it now (if ever) and
// not in the middle of a traced compute that reads it.
void Prime(refhost::Host& host, std::u16string_view name) {
    // gtest's fatal assertions return only from this function, not from the test that called it.
    ComPtr<IDispatch> resolved;
    auto reference = refhost::MakeReference(name, hosttypes::ItemKind_Variable);
    ASSERT_EQ(host.KernelObject().ResolveVariable(reference.addressof(), resolved.put()), S_OK);
    ASSERT_NE(resolved, nullptr);
}

// The code tables the unit lists borrow from hold an entry under every value
// they borrow: the units_code variable's own when its procedure is wired,
// else a stand-in, so that these tests run either way.
void ProvideUnitsCode(refhost::Host& host) {
    // Resolves the table before reading it, so that whatever procedure computes units_code has run
    // and later traced computes find the entries already in place.
    Prime(host, u"units_code");
    auto* table = host.Find<refhost::DDVariable>("units_code");
    ASSERT_NE(table, nullptr);
    // The 60 values the unit lists read from units_code. The size check below keeps this list and
    // its count in step.
    std::vector<int> borrowed = Range(15, 22);
    for (int v : {24, 26, 27, 28, 29, 30, 31, 40, 41, 42, 43, 44, 45, 46, 57, 60, 61, 62, 63, 64}) borrowed.push_back(v);
    for (int v : Range(70, 86)) borrowed.push_back(v);
    for (int v : {112, 121, 123, 130, 131, 132, 133, 134, 135, 136, 137, 138, 166, 168, 235}) borrowed.push_back(v);
    ASSERT_EQ(borrowed.size(), 60u);
    for (int value : borrowed) {
        ComPtr<IDispatch> existing;
        // The get succeeds with a null object for a value the table lacks; only that case gets a
        // new entry.
        ASSERT_EQ(table->VarType()->get_EnumEntry(value, existing.put()), S_OK);
        // An entry already in the table is kept as it is, so a computed table keeps its own texts.
        if (existing) continue;
        auto entry = comrt::CreateInstance<hosttypes::IDDEnumEntry>(hosttypes::CLSID_DDEnumEntry);
        ASSERT_EQ(entry->put_Value(value), S_OK);
        // The description is "unit " followed by the value, e.g. "unit 57" for value 57.
        ASSERT_EQ(entry->put_Description(comrt::BStr(u"unit " + comrt::ToUtf16(std::to_string(value))).get()), S_OK);
        ASSERT_EQ(table->VarType()->putref_EnumEntry(value, entry.addressof()), S_OK);
    }
}

class OutputsDiagnostics : public WithHost {
protected:
    // Order matters: InitAll creates the items before units_code is filled, and the two variables
    // are resolved afterwards so that none of this setup lands in a test's trace.
    void SetUp() override {
        WithHost::SetUp();
        ASSERT_EQ(host().InitAll(), S_OK);
        ProvideUnitsCode(host());
        Prime(host(), u"processFluid");
        Prime(host(), u"transmitter_mode");
    }

    // Computes the item with the trace on; returns its attributes as the host dumps them.
    Json Compute(const std::string& name) {
        // Clearing before switching the trace on leaves only this compute's calls in Trace::Lines
        // and Trace::Entries.
        refhost::Trace::Clear();
        refhost::Trace::On();
        const HRESULT hr = host().Compute(name);
        refhost::Trace::Off();
        // A non-fatal check, so a failed compute still returns a dump for the caller's
        // comparisons.
        EXPECT_EQ(hr, S_OK) << name;
        return host().FindItem(name)->Dump();
    }
};

TEST_F(OutputsDiagnostics, FortyEightVariables) {
    // Guards the row table itself: adding or dropping a row without updating this count fails
    // here.
    EXPECT_EQ(AllVariables().size(), 48u);
    // Every row must name a variable the host created with InitAll.
    for (const Expected& e : AllVariables()) EXPECT_NE(host().Find<refhost::DDVariable>(e.name), nullptr) << e.name;
}

TEST_F(OutputsDiagnostics, EveryVariableCarriesItsAttributesInItsOwnOrder) {
    for (const Expected& e : AllVariables()) {
        SCOPED_TRACE(e.name);
        const Json item = Compute(e.name);
        // Taken right after Compute, before any other host call can add entries.
        const auto calls = refhost::Trace::Entries();
        EXPECT_EQ(Blocks(refhost::Trace::Lines()), e.blocks);
        // value() with a null default means a missing Label key compares as null and fails against
        // the expected text.
        EXPECT_EQ(item.value("Label", Json()), e.label);
        EXPECT_EQ(item.value("Help", Json()), e.help);
        // The trace gives the order in which class flags were set True; the dump gives only the
        // final set.
        EXPECT_EQ(SetTrue(calls, "IDDClassSet.Flag put"), e.classes);
        std::vector<int> sorted = e.classes;
        std::sort(sorted.begin(), sorted.end());
        // The dump lists the True class indexes in ascending order, e.g. classes set in the order
        // {5, 11} dump as [5, 11], and {8, 9} as [8, 9].
        EXPECT_EQ(item.value("Class", Json()), Json(sorted)) << "the other class flags end False";
        if (e.handling.empty()) {
            // Rows without handling must leave the Handling attribute unset, not set to an empty
            // value.
            EXPECT_FALSE(item.contains("Handling")) << "no handling call at all";
        } else {
            EXPECT_EQ(SetTrue(calls, "IDDVariable.Handling put"), e.handling);
            EXPECT_EQ(item.value("Handling", Json()), Json(e.handling)) << "the other flag cleared";
        }
        if (e.unit) {
            EXPECT_EQ(item.value("ConstantUnit", Json()), e.unit);
        } else {
            EXPECT_FALSE(item.contains("ConstantUnit"));
        }

        // Defaults to an empty object, so a missing VarType makes the later Kind and Size checks
        // fail instead of throwing.
        const Json type = item.value("VarType", Json::object());
        const auto traced = refhost::Trace::Lines();
        // The Unsigned rows, such as the local ramp time and the alarm count, also expect zero new
        // type objects, just like the enumerated ones.
        EXPECT_EQ(std::count(traced.begin(), traced.end(), "new DDVarType"), e.kind == Float ? 1 : 0)
            << "only a float gets a new type object";
        EXPECT_EQ(type.value("Kind", None), e.kind);
        EXPECT_EQ(type.value("Size", None), e.size);
        Json keys = Json::array();
        // ordered_json keeps keys in insertion order, so this list shows the order in which the
        // compute filled the type.
        for (const auto& [key, value] : type.items()) keys.push_back(key);
        if (e.kind == Float || e.kind == Unsigned) {
            Json expectedKeys = Json::array({"Kind"});
            // Size comes right after Kind only for rows that set it, e.g. an Unsigned row of size
            // 2 gives Kind, Size, ScalingFactor, DisplayFormat, EditFormat, ArithmeticOption.
            if (e.size != None) expectedKeys.push_back("Size");
            for (const char* k : {"ScalingFactor", "DisplayFormat", "EditFormat", "ArithmeticOption"})
                expectedKeys.push_back(k);
            EXPECT_EQ(keys, expectedKeys) << "no limits, no other formats";
            EXPECT_EQ(type["DisplayFormat"], "%G");
            EXPECT_EQ(type["EditFormat"], "%G");
            EXPECT_EQ(type["ArithmeticOption"], 0);
            // Exactly one put of scale 1 as a two-byte integer, and no second put that overrides
            // it.
            EXPECT_EQ(std::count(traced.begin(), traced.end(), "IDDVarType.ScalingFactor put(I2 1)"), 1);
        } else {
            const char* maxKey = e.kind == Enumerated ? "MaxEnumValue" : "MaxBitValue";
            const char* listKey = e.kind == Enumerated ? "EnumEntry" : "BitEntry";
            // Enumerated and bit-enumerated types carry exactly four keys, with no format or
            // scaling keys.
            EXPECT_EQ(keys, Json::array({"Kind", "Size", maxKey, listKey}));
            EXPECT_EQ(type.value(maxKey, None), e.max);
            std::vector<int> values;
            // Each entry's Value defaults to None, so an entry without a value shows as -1 in the
            // comparison.
            for (const auto& entry : type.value(listKey, Json::array())) values.push_back(entry.value("Value", None));
            EXPECT_EQ(values, e.values);
            // The largest value goes before the first entry.
            const auto max = std::find(traced.begin(), traced.end(),
                                       std::string("IDDVarType.") + maxKey + " put(" + std::to_string(e.max) + ")");
            // The first creation of any DD object; since non-float rows make no DDVarType, this is
            // the first entry object or the first units_code reference.
            const auto first = std::find_if(traced.begin(), traced.end(),
                                            [](const std::string& l) { return l.rfind("new DD", 0) == 0; });
            // If neither line is found, both positions equal the trace length and the strict
            // less-than fails, just as it does when the max is put late.
            EXPECT_LT(max - traced.begin(), first - traced.begin());
        }
        // Every row must compute without writing to the host's error log.
        EXPECT_TRUE(host().Log().Texts().empty()) << "nothing goes to the error log";
    }
}

TEST_F(OutputsDiagnostics, ClassesAndHandlingReplaceWhatTheObjectHeldOrLeaveHandlingAlone) {
    for (const Expected& e : AllVariables()) {
        SCOPED_TRACE(e.name);
        auto* variable = host().Find<refhost::DDVariable>(e.name);
        ComPtr<IDDVariable> face(variable);
        // Sets all 13 class flags, 0 to 12, True beforehand, so the later dump shows whether the
        // compute cleared the ones the row does not set.
        for (std::int32_t i = 0; i < 13; ++i) ASSERT_EQ(variable->ClassSet()->put_Flag(&i, VARIANT_TRUE), S_OK);
        // Both handling flags start True, so a row without handling can be told apart from one
        // whose compute cleared them.
        for (std::int32_t i = 0; i < 2; ++i) ASSERT_EQ(face->put_Handling(&i, VARIANT_TRUE), S_OK);
        // Straight through the member, without the host's fresh start.
        comrt::BStr name(comrt::ToUtf16(e.name));
        // The in/out argument gets a raw pointer that owns its own reference.
        IDDVariable* obj = ComPtr<IDDVariable>(face).detach();
        ComPtr<IDDVariable> result;
        EXPECT_EQ(model()->ComputeVarAttrs(host().Kernel().get(), host().ComponentModel().get(), name.addressof(), &obj,
                                           result.put()),
                  S_OK);
        // Takes back whatever the in/out pointer holds after the call and releases it at the end
        // of the statement.
        ComPtr<IDDVariable>::attach(obj);
        // The compute fills the passed object and returns it, instead of making a new one.
        EXPECT_EQ(result.get(), face.get());

        std::vector<int> classes = e.classes;
        std::sort(classes.begin(), classes.end());
        // A row without handling leaves both pre-set flags True ([0, 1]); a row with {Read} ends
        // with [1], so flag 0 was cleared.
        EXPECT_EQ(variable->Handling().TrueIndexes(), e.handling.empty() ? Json({0, 1}) : Json(e.handling));
        const Json item = variable->Dump();
        // Only the row's own classes remain out of the 13 that were set, so the compute replaces
        // the class set rather than adding to it.
        EXPECT_EQ(item["Class"], Json(classes));
    }
}

TEST_F(OutputsDiagnostics, ASecondComputeGivesTheSameAttributes) {
    for (const Expected& e : AllVariables()) {
        SCOPED_TRACE(e.name);
        const Json first = Compute(e.name);
        // Copied before the second Compute clears the trace.
        const auto firstTrace = refhost::Trace::Lines();
        EXPECT_EQ(Compute(e.name), first);
        // The identical trace shows the second compute repeats every call, including each
        // units_code resolution, rather than reusing anything from the first.
        EXPECT_EQ(refhost::Trace::Lines(), firstTrace);
    }
}

// Expected texts of one enum or bit entry: its value, description and help, with the help empty
// where the entry has none.
struct Texts {
    int value;
    std::string description;
    std::string help;
};

// Every own entry text (units borrowed from units_code are checked with the unit lists).
TEST_F(OutputsDiagnostics, EntryTextsAreExact) {
    // Both texts are shared by several rows: the pulse modes, the diagnostic control and the two
    // gas detect status rows.
    const char* off = "Off|fr|Arrêt|de|Aus|kt|.b.Off.e.";
    const char* on = "On|fr|Marche|de|Ein|kt|.b.On.e.";
    struct Case {
        const char* name;
        std::vector<Texts> entries;  // all of them, in order
    };
    const std::vector<Texts> pulseModes{{0, off, ""},
                                        {1, "Direct", ""},
                                        {2, "Scaled Volumetric", ""},
                                        {3, "Scaled Velocity", ""},
                                        {4, "Scaled Mass", ""},
                                        {5, "Scaled Corrected Volume", ""}};
    // Each description is the value itself written in decimal, from "0" to "15".
    std::vector<Texts> trigger;  // the numbers themselves
    for (int i = 0; i <= 15; ++i) trigger.push_back({i, std::to_string(i), ""});
    // 29 texts for the values 2 to 30.
    const char* lowPass[] = {"3413.9", "2188.2", "1402.6", "956.3", "652.0", "454.3", "316.6", "221.8",
                             "155.4",  "109.6",  "77.3",   "54.3",  "38.2",  "27.0",  "19.1",  "13.5",
                             "9.6",    "6.8",    "4.8",    "3.4",   "2.4",   "1.7",   "1.2",   "0.8",
                             "0.6",    "0.4",    "0.3",    "0.2",   "0.15"};
    // 50 texts for the values 4 to 53.
    const char* lowFlow[] = {"4720", "3840", "3114", "2504", "2057", "1694", "1405", "1152", "960",  "800",
                             "670",  "555",  "465",  "389",  "327",  "272",  "229",  "192",  "162",  "135",
                             "113",  "95.4", "80.5", "67.0", "56.5", "47.5", "40.1", "33.4", "28.2", "23.7",
                             "20.0", "16.7", "14.1", "11.9", "10.0", "8.34", "7.04", "5.92", "5.0",  "4.17",
                             "3.52", "2.96", "2.5",  "2.08", "1.76", "1.48", "1.25", "1.04", "0.89", "0.74"};
    std::vector<Texts> lowPassEntries, lowFlowEntries;
    // The value is the index plus 2, so lowPass[0] belongs to value 2 and lowPass[28], "0.15", to
    // value 30.
    for (int i = 0; i < 29; ++i) lowPassEntries.push_back({i + 2, lowPass[i], ""});
    // The value is the index plus 4, so lowFlow[49], "0.74", belongs to value 53.
    for (int i = 0; i < 50; ++i) lowFlowEntries.push_back({i + 4, lowFlow[i], ""});

    // Only the enumerated rows whose entries all carry their own texts; the unit lists, which
    // borrow from units_code, are checked separately.
    const std::vector<Case> cases{
        {"alarmLevelSelect", {{0, "Brennick|kt|buren-nikku", ""}, {1, "NAMUR", ""}}},
        {"recallType", {{0, "Factory DAC Trim", ""}}},
        {"pulseOutputMode", pulseModes},
        {"pulseOutputMode_local", pulseModes},
        {"simulation_enable",
         {{0, "Normal Flow", ""}, {1, "Internal Flow Simulation", ""}, {2, "External Flow Simulation", ""}}},
        {"totalizerControlCode",
         {{1, "Start", ""},
          {2, "Stop|fr|Arrêt|de|Stop|kt|sutoltupu", ""},
          {4, "Reset|fr|RAZ|de|Rücksetzen|kt|riseltuto", ""}}},
        {"totalizerOptionCode",
         {{1, "Volume Flow", "Total Volumetric Flow"},
          {2, "Velocity Flow", "Total Velocity Flow (distance)"},
          {3, "Mass Flow", "Total Mass Flow"},
          {4, "Corrected Volume Flow", "Corrected Volume Flow"}}},
        {"keenGasDiagnControl", {{0, off, ""}, {1, on, ""}}},
        {"keenGasDianLatch", {{0, "Disabled", ""}, {1, "Enabled", ""}}},
        {"keenDiagACKReset", {{0, "Not Acknowledged", ""}, {1, "Acknowledged", ""}}},
        {"keenDiagCounterReset", {{0, "Normal", ""}, {1, "Reset Counter", ""}}},
        {"status_gas_detect_on", {{1, on, ""}}},
        {"status_gas_detect_off", {{0, off, ""}}},
        {"keenGasDiagAlarmMode",
         {{0, "Neither Analog or Pulse", ""}, {1, "Analog Alarm", ""}, {2, "Pulse Alarm", ""}, {3, "Analog and Pulse", ""}}},
        {"keenDiagTriggerLevel", trigger},
        {"keenDiagLowPass", lowPassEntries},
        {"keenDiagLowFlow", lowFlowEntries},
        {"keenGasDiagDensity",
         {{0, "0.02 lb/Cuft", ""},
          {1, "0.04 lb/Cuft", ""},
          {2, "0.08 lb/Cuft", ""},
          {3, "0.15 lb/Cuft", ""},
          {4, "0.30 lb/Cuft", ""},
          {5, "0.60 lb/Cuft", ""},
          {6, "1.2 lb/Cuft", ""},
          {7, "2.5 lb/Cuft", ""},
          {8, "5+ lb/Cuft", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Json entries = Compute(c.name)["VarType"]["EnumEntry"];
        // Checked fatally before the loop, so the index i stays within both lists.
        ASSERT_EQ(entries.size(), c.entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i]["Value"], c.entries[i].value);
            EXPECT_EQ(entries[i]["Description"], c.entries[i].description);
            // Every entry carries a Help key, including the entries whose expected help is empty.
            EXPECT_EQ(entries[i]["Help"], c.entries[i].help);
        }
    }
}

TEST_F(OutputsDiagnostics, ConfigurationStatusBitsHaveTheirTextsAndNoStatusClass) {
    // Shared by the reserved bits of bytes 2 and 3.
    const char* notDefined = "|en|Not Defined";
    // One list per configurationStatus0 to 3, each with its eight bits in put order, from 128 down
    // to 1.
    const std::vector<std::vector<Texts>> bytes{
        {{128, "|en|Meter Body Number", "Meter Body Number suffix is incorrect."},
         {64, "|en|Trigger Level", "Trigger Level must be 0 to 15."},
         {32, "|en|Low-pass Filter", "'Low-pass Filter' setting is out of range."},
         {16, "|en|Low Flow Cutoff", "'Low Flow Cutoff' setting is out of range."},
         {8, "|en|Variable Mapping",
          "Only 'Volume Flow', 'Velocity Flow', 'Mass Flow', 'Process Temperature' and 'Corrected Volume Flow' can be "
          "mapped to the PV. 'Process Temperature' is only valid when the 'Transmitter Mode' is 'With Temp Snsr'. "
          "'Process Density' is only valid when the 'Process Fluid' is 'TComp Sat Steam'."},
         {4, "|en|Fixed Process Temperature",
          "'Fixed Process Temperature' units must be degC, degF, Kelvin or degR. Value must be from -200 degC to 427 "
          "degC or equivalent in other units. When used as a T/C substitute temperature with a 'Process Fluid' of "
          "'TComp Sat Steam' the value should be from 80 degC to 320 degC."},
         {2, "|en|Wetted Material", "Check and reconfigure 'Wetted Material'."},
         {1, "|en|Flange Type", "Check and reconfigure 'Flange Type'."}},
        {{128, "|en|Primary Variable Damping",
          "Valid damping configuration for Flow variable is from 0.2 to 255 seconds. Valid damping configuration for "
          "'Process Temperature' is from 0.4 to 32 seconds."},
         {64, "|en|Range Values",
          "The Upper and/or Lower Range values are invalid. Most likely the 'Upper Range Value' is above the 'Upper "
          "Sensor Limit' as a result of a change in the configuration of another parameter, or the Lower and Upper "
          "Range values do not have a difference of at least the 'Minimum Span'. When a flow variable is assigned to "
          "the PV, the 'Low Flow Cutoff' and the 'Upper Range Value' must also have a difference of at least the "
          "'Minimum Span'. \r\nThe 'Lower Range Value' must always be less than the 'Upper Range Value'."},
         {32, "|en|Primary Variable Units",
          "Check the units configuration for 'Process Temperature', 'Mass Flow', 'Volume Flow' and 'Velocity Flow' "
          "transmitter variables."},
         {16, "|en|Digital-to-Analog Gain", "Perform a 'Digital-to-Analog trim'."},
         {8, "|en|Digital-to-Analog Zero", "Perform a 'Digital-to-Analog trim'."},
         {4, "|en|Pipe I.D.", "Check and reconfigure the 'Mating Pipe Inside Diameter' value and units."},
         {2, "|en|Reference K-factor", "Check and reconfigure the 'Reference K-factor'."},
         {1, "|en|Process Fluid",
          "Check and reconfigure the 'Process Fluid'. A 'Process Fluid' of 'TComp Sat Steam' is valid only when the "
          "'Transmitter Mode' is 'With Temp Snsr'."}},
        {{128, notDefined, ""},
         {64, notDefined, ""},
         {32, notDefined, ""},
         {16, notDefined, ""},
         {8, "|en|LCD Display",
          "Check and reconfigure the 'Local Display' options, even if the transmitter does not have an LCD display "
          "installed. At least one display option must be selected. A display option of 'Process Temp' is only valid "
          "when the 'Transmitter Mode' is 'With Temp Snsr'. A display option 'Process Density' is only valid when the "
          "'Process Fluid' is 'TComp Sat Steam'. Invalid display options will display 'NaN' (not a number) for the "
          "value."},
         {4, "|en|Pulse Output",
          "Check and reconfigure the 'Pulse Output'. If the 'Pulse Output' mode is 'Scaled Mass' and the 'Process "
          "Fluid' is 'TComp Sat Steam', then the 'Totalizer' must also be configured for 'Mass Flow'."},
         {2, "|en|Totalizer Configuration",
          "Check and reconfigure the 'Totalizer'. If the 'Pulse Output' mode is 'Scaled Mass' and the 'Process Fluid' "
          "is 'TComp Sat Steam', then the 'Totalizer' must also be configured for 'Mass Flow'."},
         {1, "|en|Burst Variables",
          "When the 'Burst Option' is 'Xmtr Vars', up to 4 transmitter variables must be configured to be included in "
          "the burst message. The transmitter variables 'Proc Temp' and 'CJ Temperature' are invalid if the "
          "'Transmitter Mode' is not configured as 'With Temp Snsr'. The transmitter variable 'Proc Density' is "
          "invalid if the 'Process Fluid' is not 'TComp Sat Steam'. A defined value of NaN is returned for invalid "
          "transmitter variables."}},
        {{128, notDefined, ""},
         {64, notDefined, ""},
         {32, notDefined, ""},
         {16, notDefined, ""},
         {8, notDefined, ""},
         {4, notDefined, ""},
         {2, notDefined, ""},
         {1, notDefined, ""}},
    };
    for (std::size_t byte = 0; byte < bytes.size(); ++byte) {
        // Index 0 gives "configurationStatus0", matching the row names in AllVariables.
        const std::string name = "configurationStatus" + std::to_string(byte);
        SCOPED_TRACE(name);
        const Json bits = Compute(name)["VarType"]["BitEntry"];
        ASSERT_EQ(bits.size(), 8u);
        for (std::size_t i = 0; i < 8; ++i) {
            const Texts& t = bytes[byte][i];
            // Apart from the texts, each bit must also hold the keys Class, StatusClass and
            // Action, each with a null value.
            EXPECT_EQ(bits[i], Json({{"Value", t.value},
                                     {"Description", t.description},
                                     {"Help", t.help},
                                     {"Class", nullptr},
                                     {"StatusClass", nullptr},
                                     {"Action", nullptr}}));
        }
        // Action, Class and StatusClass are put as null, in that order, and no status class is made.
        const auto lines = refhost::Trace::Lines();
        // The status-class puts pass null, so no status class object is ever created.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "new DDStatusClass"), 0);
        const auto action = std::find(lines.begin(), lines.end(), "IDDBitEntry.Action putref(null)");
        ASSERT_NE(action, lines.end());
        // Ensures the two lines after the first Action put exist before they are read.
        ASSERT_LT(action + 2, lines.end());
        EXPECT_EQ(*(action + 1), "IDDBitEntry.Class putref(null)");
        EXPECT_EQ(*(action + 2), "IDDBitEntry.StatusClass putref(null)");
        // Eight null status-class puts, one for each bit of the byte.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "IDDBitEntry.StatusClass putref(null)"), 8);
    }
}

// ------------------------------------------------------------ unit lists

// Gives the units_code entry of `value` this description and a help of its own.
void SetUnitsCodeText(refhost::Host& host, std::int32_t value, const std::u16string& description) {
    // Replaces any entry already held under this value, including one from the table's own
    // procedure.
    auto entry = comrt::CreateInstance<hosttypes::IDDEnumEntry>(hosttypes::CLSID_DDEnumEntry);
    ASSERT_EQ(entry->put_Value(value), S_OK);
    ASSERT_EQ(entry->put_Description(comrt::BStr(description).get()), S_OK);
    // A non-empty help, so the unit-list tests can show that borrowed entries do not copy it and
    // end with an empty help instead.
    ASSERT_EQ(entry->put_Help(comrt::BStr(u"the table's own help").get()), S_OK);
    ASSERT_EQ(host.Find<refhost::DDVariable>("units_code")->VarType()->putref_EnumEntry(value, entry.addressof()), S_OK);
}

// Marked(57, 2) gives "borrowed 57 #2|fr|emprunté". The round number makes the two computes expect
// different texts, so a text kept from round 1 fails round 2.
std::u16string Marked(int value, int round) {
    return comrt::ToUtf16("borrowed " + std::to_string(value) + " #" + std::to_string(round)) + u"|fr|emprunté";
}

// One borrowing enumerated variable: values points to its expected entry order, and own lists the
// entries that keep texts of their own.
struct UnitList {
    const char* name;
    const std::vector<int>* values;
    std::vector<Texts> own;  // in the order they appear
};

const std::vector<UnitList>& UnitLists() {
    // A function-local static shared by the unit-list tests; each own list must follow the order
    // of its value list, because the entry loop matches it with a single cursor.
    static const std::vector<UnitList> lists{
        {"pulseOutputFactorUnits",
         &FactorUnits,
         {{38, "Hz|kt|.b.Hz.e.", ""},
          {240, "L/d", "Liters per Day"},
          {241, "|en|MACMD", "|en|Millions Actual Cubic Meters per Day"},
          {242, "StdCuft/h", "|en|Standard Cubic Feet per Hour"},
          {245, "NmlCum/min", "Normal Cubic Meters per Minute"},
          {246, "NmlCum/d", "Normal Cubic Meters per Day"},
          {248, "MACM", "Million Cubic Meters"},
          {249, "|en|Special", ""},
          {251, "None", "None, used when Direct mode used"},
          {253, "|en|Special", "Special Volume Units"}}},
        {"simulation_units",
         &SimulationUnits,
         {{242, "StdCuft/h", "|en|Standard Cubic Feet per Hour"},
          {240, "L/d", "Liters per Day"},
          {241, "|en|MACMD", "|en|Millions Actual Cubic Meters per Day"},
          {245, "NmlCum/min", "Normal Cubic Meters per Minute"},
          {246, "NmlCum/d", "Normal Cubic Meters per Day"},
          {253, "|en|Special", "Special Volume Units"}}},
        {"simUnitsCode",
         &SimUnitsCode,
         {{242, "StdCuft/h", "|en|Standard Cubic Feet per Hour"},
          {240, "L/d", "Liters per Day"},
          {241, "|en|MACMD", "|en|Millions Actual Cubic Meters per Day"},
          {245, "NmlCum/min", "Normal Cubic Meters per Minute"},
          {246, "NmlCum/d", "Normal Cubic Meters per Day"},
          {253, "|en|Special", "Special Volume Units"}}},
        {"totalizerUnits", &TotalizerUnits, {{248, "MACM", "Million Cubic Meters"}, {249, "|en|Special", ""}}},
    };
    return lists;
}

TEST_F(OutputsDiagnostics, UnitListsBorrowTheTableTextOfTheMomentWithAnEmptyHelp) {
    for (const UnitList& list : UnitLists()) {
        SCOPED_TRACE(list.name);
        for (int round : {1, 2}) {
            // The table changes between two computes; so does every borrowed text.
            for (int value : *list.values) SetUnitsCodeText(host(), value, Marked(value, round));
            const Json entries = Compute(list.name)["VarType"]["EnumEntry"];
            ASSERT_EQ(entries.size(), list.values->size());
            std::size_t own = 0;
            for (const Json& entry : entries) {
                const int value = entry["Value"];
                // An entry counts as own only if it is the next expected own value. In
                // pulseOutputFactorUnits, 38 matches own[0], and 15 does not match own[1] (240),
                // so 15 is checked as borrowed.
                if (own < list.own.size() && list.own[own].value == value) {
                    // Own texts win even where units_code holds the value (38, 251, 253).
                    EXPECT_EQ(entry["Description"], list.own[own].description) << value;
                    EXPECT_EQ(entry["Help"], list.own[own].help) << value;
                    ++own;
                } else {
                    // The description is borrowed whole from the table as it is at this compute.
                    EXPECT_EQ(entry["Description"], comrt::ToUtf8(Marked(value, round))) << value;
                    EXPECT_EQ(entry["Help"], "") << value;
                }
            }
            // All own entries were reached in order; one out of order would have been checked as
            // borrowed and failed.
            EXPECT_EQ(own, list.own.size());
            // One new reference and one resolution per borrowed entry, nothing cached.
            const auto lines = refhost::Trace::Lines();
            // Borrowed entries number 69 - 10 = 59 for pulseOutputFactorUnits, 51 - 6 = 45, 43 - 6
            // = 37 and 17 - 2 = 15 for the others.
            const auto borrowed = static_cast<long>(list.values->size() - list.own.size());
            EXPECT_EQ(std::count(lines.begin(), lines.end(), "new DDReference"), borrowed);
            EXPECT_EQ(std::count(lines.begin(), lines.end(),
                                 "IDDKernel.ResolveVariable(<DDReference units_code 0>)"),
                      borrowed);
        }
    }
}

TEST_F(OutputsDiagnostics, SimUnitsCodeIsSimulationUnitsLessEightCodes) {
    std::vector<int> less = SimulationUnits;
    // std::erase (C++20) removes each value and keeps the order of the rest, so 51 values become
    // 43.
    for (int gone : {26, 132, 28, 84, 70, 71, 72, 77}) std::erase(less, gone);
    EXPECT_EQ(less, SimUnitsCode);
}

// The n-th call of `member` in a clean traced compute of `name`, counted over all calls.
std::size_t CallNumber(const std::string& member, int occurrence) {
    // Returns the 1-based position of that call among all traced calls, e.g. for the trace [A, R,
    // B, R], CallNumber(R, 2) is 4. Returns 0 and records a failure if there are too few such
    // calls.
    int seen = 0;
    const auto calls = refhost::Trace::Entries();
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i].member == member && ++seen == occurrence) return i + 1;
    ADD_FAILURE() << member << " #" << occurrence << " not called";
    return 0;
}

TEST_F(OutputsDiagnostics, AFailedBorrowingKeepsTheEntriesBeforeIt) {
    struct Case {
        const char* name;
        // Counted among the ResolveVariable calls only; the entries before the failing one are
        // those that either needed no resolution or were resolved earlier.
        int resolution;            // the failing one, 1-based
        std::vector<int> kept;     // entries put before it
    };
    const Case cases[] = {
        {"pulseOutputFactorUnits", 2, {38, 15}},
        {"simulation_units", 2, {57}},
        {"simUnitsCode", 2, {57}},
        {"totalizerUnits", 3, {40, 41}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A clean compute whose trace gives the position of the call that will fail.
        Compute(c.name);
        const std::size_t n = CallNumber("IDDKernel.ResolveVariable", c.resolution);
        // Arms a single failure at that position, counted like the traced entries it came from.
        refhost::Faults::FailNth(n, SweepFailure);
        // The failure code comes back from the compute unchanged.
        EXPECT_EQ(host().Compute(c.name), SweepFailure);
        // The armed failure was reached and used up, so it cannot leak into the next case.
        EXPECT_FALSE(refhost::Faults::Pending());
        const Json item = host().FindItem(c.name)->Dump();
        std::vector<int> values;
        for (const auto& entry : item["VarType"]["EnumEntry"]) values.push_back(entry["Value"]);
        EXPECT_EQ(values, c.kept);
        // Attributes set before the list, and the max value put before the first entry, remain in
        // the object after the failure.
        EXPECT_TRUE(item.contains("Label") && item.contains("Help") && item.contains("Class"));
        EXPECT_TRUE(item["VarType"].contains("MaxEnumValue"));
        EXPECT_TRUE(host().Log().Texts().empty());
    }
}

TEST_F(OutputsDiagnostics, ATableWithoutTheBorrowedEntryEndsTheListWithEPointer) {
    // The host answers entry 16 with no object and no failure.
    hosttypes::IDDEnumEntry* none = nullptr;
    // Entry 16 now resolves to a null object, while the get itself still succeeds.
    ASSERT_EQ(host().Find<refhost::DDVariable>("units_code")->VarType()->putref_EnumEntry(16, &none), S_OK);
    EXPECT_EQ(host().Compute("pulseOutputFactorUnits"), E_POINTER);
    const Json item = host().FindItem("pulseOutputFactorUnits")->Dump();
    std::vector<int> values;
    for (const auto& entry : item["VarType"]["EnumEntry"]) values.push_back(entry["Value"]);
    // 38 is own and 15 is borrowed; the list stops at 16, the third value of FactorUnits.
    EXPECT_EQ(values, (std::vector<int>{38, 15}));
}

// A host whose kernel knows no item: resolving units_code succeeds with no object.
TEST(OutputsDiagnosticsWithoutItems, AnUnresolvableTableIsEPointer) {
    // Count of live objects before the host exists; the inner scope destroys the host, and the
    // final check expects every object it made to be released.
    const std::size_t baseline = refhost::LiveObjects();
    {
        auto host = NewHost();
        struct Case {
            const char* name;
            std::vector<int> kept;
        };
        const Case cases[] = {
            {"pulseOutputFactorUnits", {38}}, {"simulation_units", {}}, {"simUnitsCode", {}}, {"totalizerUnits", {}}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // A fresh variable that is not registered with the host, computed straight through the
            // model.
            auto variable = refhost::DDVariable::CreateObject();
            IDDVariable* obj = ComPtr<IDDVariable>(variable.get()).detach();
            ComPtr<IDDVariable> result;
            comrt::BStr name(comrt::ToUtf16(c.name));
            EXPECT_EQ(host->DataModel()->ComputeVarAttrs(host->Kernel().get(), host->ComponentModel().get(),
                                                         name.addressof(), &obj, result.put()),
                      E_POINTER);
            ComPtr<IDDVariable>::attach(obj);
            const Json item = variable->Dump();
            std::vector<int> values;
            // The default array covers a type that never got an EnumEntry key.
            for (const auto& entry : item["VarType"].value("EnumEntry", Json::array())) values.push_back(entry["Value"]);
            EXPECT_EQ(values, c.kept);
        }
    }
    EXPECT_EQ(refhost::LiveObjects(), baseline);
}

// With units_code computed by its own procedure (not stood in for): the
// borrowed descriptions are the table's, whole.
TEST(OutputsDiagnosticsDump, BorrowedTextsAreThoseOfTheWiredUnitsCode) {
    // Not needed for this test, and it keeps a trace switched on by an earlier test out of this
    // one.
    refhost::Trace::Off();
    const std::size_t baseline = refhost::LiveObjects();
    {
        auto host = NewHost();
        ASSERT_EQ(host->InitAll(), S_OK);
        const Json dump = host->DumpJson();
        std::map<std::string, Json> items;
        // Maps each item's name to its dump so that rows can be looked up directly.
        for (const auto& item : dump["items"]) items[item["name"]] = item;
        std::map<int, Json> table;
        for (const auto& entry : items["units_code"]["VarType"]["EnumEntry"]) table[entry["Value"]] = entry;
        // The comparisons need a units_code computed by its own procedure during InitAll, since
        // this host skips ProvideUnitsCode.
        ASSERT_FALSE(table.empty()) << "units_code has no procedure yet";
        for (const UnitList& list : UnitLists()) {
            SCOPED_TRACE(list.name);
            const Json entries = items[list.name]["VarType"]["EnumEntry"];
            ASSERT_EQ(entries.size(), list.values->size());
            for (const Json& entry : entries) {
                const int value = entry["Value"];
                const bool own = std::any_of(list.own.begin(), list.own.end(), [&](const Texts& t) { return t.value == value; });
                // Entries with own texts are checked in
                // UnitListsBorrowTheTableTextOfTheMomentWithAnEmptyHelp.
                if (own) continue;
                ASSERT_TRUE(table.contains(value)) << value;
                EXPECT_EQ(entry["Description"], table[value]["Description"]) << value;
                // Even the table's computed help is not copied; borrowed entries carry an empty
                // help.
                EXPECT_EQ(entry["Help"], "") << value;
            }
        }
        // None of the 48 rows may appear among the compute failures InitAll recorded.
        for (const auto& failure : dump.value("computeFailures", Json::array()))
            for (const Expected& e : AllVariables()) EXPECT_NE(failure["name"], e.name);
    }
    EXPECT_EQ(refhost::LiveObjects(), baseline);
}

// ------------------------------------------------------------ failure sweep

TEST(OutputsDiagnosticsSweep, EveryHostCallOfEveryProcedureFailsCleanly) {
    for (const Expected& e : AllVariables()) {
        SweepTarget target;
        target.title = e.name;
        // Repeats the fixture's setup on each host the sweep builds, then sets both variables to
        // other values so that the computes read them.
        target.prepare = [](refhost::Host& host) {
            ASSERT_EQ(host.InitAll(), S_OK);
            ProvideUnitsCode(host);
            Prime(host, u"processFluid");
            Prime(host, u"transmitter_mode");
            // Both conditional bits of the local display on.
            ASSERT_EQ(host.SetValue("processFluid", comrt::Variant::I2(2)), S_OK);
            ASSERT_EQ(host.SetValue("transmitter_mode", comrt::Variant::I2(1)), S_OK);
        };
        const std::string name = e.name;
        // Captures a copy of the name, so the lambda keeps no reference into the row.
        target.run = [name](refhost::Host& host) { return host.Compute(name); };
        target.check = [](refhost::Host& host, std::size_t) {
            // Only the error log is checked; a failed call may leave any partial attributes.
            EXPECT_TRUE(host.Log().Texts().empty()) << "a failure is no reference error";
        };
        Sweep(target);
        // Stops after the first row that fails, so one fault does not repeat its output for the
        // remaining rows.
        if (::testing::Test::HasFailure()) break;
    }
}

}  // namespace
}  // namespace ddk::testing
