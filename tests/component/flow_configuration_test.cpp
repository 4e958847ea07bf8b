// The flow-meter configuration variables as the host computes them: step
// order and attributes of every variable, unit entries borrowed from the code
// tables at every call, the entries and handling that follow the live
// transmitter mode, and a failure of every host call of every procedure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "host_support.h"

namespace ddk::testing {
namespace {

using comrt::Variant;
using Json = nlohmann::ordered_json;

// The procedures' calls reduced to their steps: one token per label, help,
// class set True, handling clear or flag, constant unit, new type, kind and
// live read; a run of entries is one "Entries".
std::string Steps(const std::vector<refhost::Call>& calls) {
    // Collected tokens in call order. The text is joined at the end so a whole run compares as one
    // string against a Declared row.
    std::vector<std::string> steps;
    for (const auto& call : calls) {
        const auto& m = call.member;
        // A missing argument reads as an empty string, so a call with too few arguments matches no
        // step that tests an argument.
        const auto arg = [&](std::size_t i) { return i < call.args.size() ? call.args[i] : std::string(); };
        std::string step;
        // Handling puts map as follows: ("1","True") gives Read, ("0","True") gives Write, and
        // ("0", anything else) gives ClearHandling. ("1","False") matches no branch and adds
        // nothing. The True test comes first, so a Write is never taken for a clear.
        if (m == "IDDVariable.Label put")
            step = "Label";
        else if (m == "IDDVariable.Help put")
            step = "Help";
        else if (m == "IDDClassSet.Flag put" && arg(1) == "True")
            step = "Class(" + arg(0) + ")";
        else if (m == "IDDVariable.Handling put" && arg(1) == "True")
            step = arg(0) == "1" ? "Read" : "Write";
        else if (m == "IDDVariable.Handling put" && arg(0) == "0")
            step = "ClearHandling";
        else if (m == "IDDVariable.ConstantUnit put")
            step = "Unit";
        else if (m == "new DDVarType")
            step = "NewType";
        else if (m == "IDDVarType.Kind put")
            step = "Kind(" + arg(0) + ")";
        else if (m == "IDDVarType.EnumEntry putref")
            step = "Entries";
        else if (m == "IDDVariable.Value get")
            step = "Live";
        // Calls that map to no step are dropped. Consecutive EnumEntry putrefs collapse into one
        // "Entries", so five entries after Kind(4) read "Kind(4) Entries". Two runs separated by
        // another step stay two tokens, as in processFluid's "Entries Live Entries".
        if (step.empty() || (step == "Entries" && !steps.empty() && steps.back() == "Entries")) continue;
        steps.push_back(step);
    }
    std::string joined;
    // Single spaces between tokens with none leading, e.g. "Label Help Class(8) Kind(3)".
    for (const auto& s : steps) joined += (joined.empty() ? "" : " ") + s;
    return joined;
}

// "2 4-9 20-22" -> 2, 4, 5, ..., 9, 20, 21, 22.
std::vector<std::int32_t> Values(const std::string& list) {
    // An empty list yields no values; the Float rows pass "" this way.
    std::vector<std::int32_t> values;
    std::istringstream in(list);
    std::string part;
    // Parts are split on whitespace. A part without a dash gives first equal to last. A part
    // written high-low, like "9-4", adds nothing, since the loop never runs. std::stoi throws on a
    // part that does not start with a number.
    while (in >> part) {
        const auto dash = part.find('-');
        // With no dash, find returns npos and substr(0, npos) takes the whole part.
        const int first = std::stoi(part.substr(0, dash));
        const int last = dash == std::string::npos ? first : std::stoi(part.substr(dash + 1));
        for (int v = first; v <= last; ++v) values.push_back(v);
    }
    return values;
}

// Lists entry values in the order the dump holds them. Comparing with Values therefore checks
// order as well as membership.
std::vector<std::int32_t> EntryValues(const Json& item) {
    std::vector<std::int32_t> values;
    for (const auto& e : item["VarType"]["EnumEntry"]) values.push_back(e["Value"].get<std::int32_t>());
    return values;
}

// The dumps hold UTF-8, so expected UTF-16 literals are converted before comparing.
std::string Utf8(std::u16string_view text) { return comrt::ToUtf8(text); }

class FlowConfiguration : public WithHost {
protected:
    // Every test computes registered items by name, so registration has to succeed before anything
    // else. The three code and mode items are then computed once, outside any trace.
    void SetUp() override {
        WithHost::SetUp();
        ASSERT_EQ(host().InitAll(), S_OK);
        // Computed up front, so that a resolution never computes them inside a traced call.
        for (const char* item : {"units_code", "material_code", "transmitter_mode"})
            ASSERT_EQ(host().Compute(item), S_OK);
    }

    // Computes the variable with the trace on; its dump, or null on failure.
    Json Computed(const char* name, HRESULT expected = S_OK) {
        // Clearing and switching on just around Compute leaves the trace holding only this
        // computation's calls, which Steps and Lines then read. Off comes before FindItem and
        // Dump, so those reads are not counted among the procedure's calls.
        refhost::Trace::Clear();
        refhost::Trace::On();
        const HRESULT hr = host().Compute(name);
        refhost::Trace::Off();
        EXPECT_EQ(hr, expected) << name;
        // The dump is taken whatever hr was. A test expecting a failure can therefore inspect what
        // the procedure set before it stopped.
        return host().FindItem(name)->Dump();
    }

    // The code table's entry at `value`, replaced by one with the given texts.
    void PutTableEntry(const char* table, std::int32_t value, std::u16string_view description,
                       std::u16string_view help) {
        // Builds a new entry through the host's class and puts it into the table's type under the
        // same value, replacing what was there. An ASSERT failing here returns only from this
        // helper; the calling test goes on.
        auto entry = comrt::CreateInstance<hosttypes::IDDEnumEntry>(hosttypes::CLSID_DDEnumEntry);
        ASSERT_EQ(entry->put_Value(value), S_OK);
        ASSERT_EQ(entry->put_Description(comrt::BStr(description).get()), S_OK);
        ASSERT_EQ(entry->put_Help(comrt::BStr(help).get()), S_OK);
        ASSERT_EQ(host().Find<refhost::DDVariable>(table)->VarType()->putref_EnumEntry(value, entry.addressof()), S_OK);
    }

    // Reaches past the interface to the reference host's own type class, so a test can edit the
    // table's entry list directly. The dereference relies on the table's type being a
    // refhost::DDVarType.
    refhost::DDVarType& TableType(const char* table) {
        return *dynamic_cast<refhost::DDVarType*>(host().Find<refhost::DDVariable>(table)->VarType().get());
    }
};

// ------------------------------------------------------------ every variable

struct Declared {
    const char* name;
    // The Steps string expected from computing the variable with the default live values.
    const char* steps;
    const char* label;
    std::int16_t size;     // Unsigned and Enumerated; 0 for Float
    std::int32_t maxEnum;  // Enumerated; -1 otherwise
    // Written in Values syntax; empty for variables without entries.
    const char* values;    // entry values in the order put
};

// With the default live values (transmitter_mode never written).
const Declared AllVariables[] = {
    // custom-liquid table
    {"temp_point_1", "Label Help Class(8) NewType Kind(0)", "Temperature Point 1", 0, -1, ""},
    {"temp_point_2", "Label Help Class(8) NewType Kind(0)", "Temperature Point 2", 0, -1, ""},
    {"temp_point_3", "Label Help Class(8) NewType Kind(0)", "Temperature Point 3", 0, -1, ""},
    {"temp_point_4", "Label Help Class(8) NewType Kind(0)", "Temperature Point 4", 0, -1, ""},
    {"temp_point_5", "Label Help Class(8) NewType Kind(0)", "Temperature Point 5", 0, -1, ""},
    {"density_point_1", "Label Help Class(8) NewType Kind(0)", "Density Point 1", 0, -1, ""},
    {"density_point_2", "Label Help Class(8) NewType Kind(0)", "Density Point 2", 0, -1, ""},
    {"density_point_3", "Label Help Class(8) NewType Kind(0)", "Density Point 3", 0, -1, ""},
    {"density_point_4", "Label Help Class(8) NewType Kind(0)", "Density Point 4", 0, -1, ""},
    {"density_point_5", "Label Help Class(8) NewType Kind(0)", "Density Point 5", 0, -1, ""},
    {"tcomp_number", "Label Help Class(8) Kind(3)", "Number of Points", 1, -1, ""},
    {"tcomp_liquid_temperature_units", "Label Class(8) ClearHandling Read Write Kind(4) Entries", "Temperature Unit", 1,
     35, "32-35"},
    {"tcomp_liquid_measProcDensityUnits", "Label Class(8) Help Kind(4) Entries", "Process Density", 1, 98,
     "91 92 94 97 98"},
    {"mv_liquid", "Label Help Class(8) Kind(4) Entries", "Temp Compensated Liquid", 1, 1, "0 1"},
    // base conditions
    {"baseCompr", "Label Class(1) Help NewType Kind(0)", "Base Compressibility", 0, -1, ""},
    {"basePress", "Label Class(1) Help NewType Kind(0)", "Base Pressure (Absolute)", 0, -1, ""},
    {"basePressUnits", "Label Class(1) Help Kind(4) Entries", "Base Pressure Units", 1, 237, "6 7 10 12 237"},
    {"baseTemp", "Label Class(1) Help NewType Kind(0)", "Base Temperature", 0, -1, ""},
    {"baseTempUnits", "Label Class(1) Help Kind(4) Entries", "Base Temperature Units", 1, 35, "32-35"},
    {"densityRatio", "Label Class(8) Help ClearHandling Read Write NewType Kind(0)", "Density Ratio", 0, -1, ""},
    {"baseDensityUnits", "Label Class(1) Help Kind(4) Entries", "Base Process Density Units", 1, 98, "91 92 94 97 98"},
    {"baseDensityValue", "Label Help Class(1) NewType Kind(0)", "Base Process Density", 0, -1, ""},
    // fixed process conditions
    {"fixedProcDensityUnits", "Label Class(1) Help Kind(4) Entries", "Fixed Process Density Units", 1, 98,
     "91 92 94 97 98"},
    {"fixedProcessDensity", "Label Class(1) Help NewType Kind(0)", "Fixed Process Density", 0, -1, ""},
    {"fixedProcTemp", "Label Class(0) Help NewType Kind(0)", "Fixed Process Temperature", 0, -1, ""},
    {"fixedProcTempUnits", "Label Class(8) Help Kind(4) Entries", "Fixed Proc Temp Units", 1, 35, "32-35"},
    // digital filter
    {"digitalFilterControlCode", "Label Class(2) Class(11) ClearHandling Write Help Kind(4) Entries",
     "Digital Filter Control Code", 1, 52, "2 4-9 20-32 40-52"},
    {"filtAdjDensEngl", "Label Class(12) Help Kind(4) Entries", "Filter Adjust Density", 1, 32, "20-32"},
    {"filtAdjDensSI", "Label Class(12) Help Kind(4) Entries", "Filter Adjust Density", 1, 52, "40-52"},
    {"filterTriggerLevel", "Label Class(8) Class(11) Help Kind(3)", "Trigger Level", 1, -1, ""},
    // installation
    {"compensatedKfactor", "Label Class(8) ClearHandling Read Help Unit NewType Kind(0)", "Compensated K-factor", 0, -1,
     ""},
    {"flangeType", "Label Class(8) Help Kind(4) Entries", "Flange Type", 1, 253, "0-34 252 253"},
    {"installationEffect", "Label Class(0) Help NewType Kind(0)", "Meter Factor", 0, -1, ""},
    {"lineSize", "Label Class(8) ClearHandling Read Help NewType Kind(0)", "Line Size", 0, -1, ""},
    {"lineSizeUnits", "Label Class(8) ClearHandling Read Help Kind(4) Entries", "Line Size Units", 1, 49, "47 49"},
    // signal processing
    {"flowDampingValue", "Label Class(8) Help Unit NewType Kind(0)", "Flow Damping", 0, -1, ""},
    {"lfcResponse", "Label Help Class(8) Kind(4) Entries", "Low Flow Cutoff Response", 1, 1, "0 1"},
    {"lowFlowCutoff", "Label Class(2) ClearHandling Read Help NewType Kind(0)", "Low Flow Cutoff in Engineering Units",
     0, -1, ""},
    {"lowFlowCutSetting", "Label Class(8) Help Kind(4) Entries Unit", "Low Flow Cutoff", 1, 53, "4-53"},
    {"lpCornerFrequency", "Label Class(5) Class(11) ClearHandling Read Help NewType Kind(0) Unit",
     "Low-pass Corner Frequency", 0, -1, ""},
    {"lpCornerSetting", "Label Class(8) Help Kind(4) Entries Unit", "Low-pass Filter Setting", 1, 30, "2-30"},
    // transmitter mode and process fluid
    {"transmitter_mode", "Label Help Class(0) Kind(4) Entries", "Transmitter Mode", 1, 1, "0 1"},
    {"transmitter_mode_local", "Label Help Class(12) Kind(4) Entries", "Transmitter Mode", 1, 1, "0 1"},
    {"transmitter_mode_local1", "Label Help Class(12) Kind(4) Entries", "Transmitter Mode", 1, 1, "0 1"},
    {"processFluid", "Label Class(0) Help Kind(4) Entries Live", "Process Fluid", 1, 3, "0 1"},
    {"processFluid_local", "Label Class(12) Help Kind(4) Entries", "Process Fluid", 1, 1, "0 1"},
    {"tcplFailureResponse", "Label Help Class(0) ClearHandling Live Read Kind(4) Entries",
     "Temperature Sensor Failure Mode", 1, 1, "0 1"},
    // meter body
    {"meterBodyNumber", "Label Class(8) Help Kind(3)", "Meter Body Number", 3, -1, ""},
    {"pipeId", "Label Class(0) Help NewType Kind(0)", "Pipe Inside Diameter", 0, -1, ""},
    {"pipeIdUnits", "Label Class(0) Help Kind(4) Entries", "Pipe Inside Diameter Units", 1, 49, "47 49"},
    {"referenceKfactor", "Label Class(0) Help NewType Kind(0) Unit", "Reference K-factor", 0, -1, ""},
    {"velocityMeasBase", "Label Help Class(1) Kind(4) Entries", "Velocity Measurement Base", 1, 1, "0 1"},
    {"weld_or_cast", "Label Class(8) Help Kind(4) Entries", "Body Number Suffix", 1, 2, "0 1 2"},
    {"wettedMaterial", "Label Class(0) Help Kind(4) Entries", "Wetted Material", 1, 253, "0 2 3 4 253"},
    {"pvSensorSerialNumber", "Label Class(8) Help Kind(3)", "Meter Body Serial Number", 3, -1, ""},
    // process conditions and density test calculation
    {"minimumLFC", "Label Class(8) ClearHandling Read Help NewType Kind(0)", "Minimum Low Flow Cutoff", 0, -1, ""},
    {"processCompr", "Label Class(1) Help NewType Kind(0)", "Process Compressibility", 0, -1, ""},
    {"processPress", "Label Class(1) Help NewType Kind(0)", "Process Pressure (Absolute)", 0, -1, ""},
    {"processPressUnits", "Label Class(1) Help Kind(4) Entries", "Process Pressure Units", 1, 237, "6 7 10 12 237"},
    {"procTempDampingValue", "Label Class(8) Help Unit NewType Kind(0)", "Temperature Damping", 0, -1, ""},
    {"requiredDensity", "Label Class(0) ClearHandling Read Help NewType Kind(0)", "Reqd Dens", 0, -1, ""},
    {"testCalcDensity", "Label Help Class(1) ClearHandling Read NewType Kind(0)", "Test Density", 0, -1, ""},
    {"testCalcTempUnit", "Label Class(8) ClearHandling Write Help Kind(4) Entries", "Test Temperature Unit", 1, 35,
     "32-35"},
    {"testCalcTempValue", "Label Help Class(8) ClearHandling Write NewType Kind(0)", "Test Calculation Temperature", 0,
     -1, ""},
    {"testCalcTempValue_local", "Label Help Class(12) NewType Kind(0)", "Test Calculation Temperature", 0, -1, ""},
};

// Each variable is computed once with the trace on. The step string, label, presence of Help and
// ConstantUnit, set classes, handling flags and type attributes are all checked against its row
// and its own steps.
TEST_F(FlowConfiguration, EveryVariableRunsItsStepsInItsOwnOrderWithItsAttributes) {
    // Pins the table at 65 rows, so a variable added or dropped from the list shows here.
    EXPECT_EQ(std::size(AllVariables), 65u);
    for (const Declared& d : AllVariables) {
        SCOPED_TRACE(d.name);
        const Json item = Computed(d.name);
        const std::string steps = Steps(refhost::Trace::Entries());
        EXPECT_EQ(steps, d.steps);
        EXPECT_EQ(item["Label"], d.label);
        // Help and ConstantUnit must exist exactly when their steps ran, so a dump field with no
        // matching put, or a put that left no field, both fail.
        EXPECT_EQ(item.contains("Help"), steps.find("Help") != std::string::npos);
        EXPECT_EQ(item.contains("ConstantUnit"), steps.find("Unit") != std::string::npos);
        // Exactly the classes set, whatever the object held.
        std::string classes;
        // dump() prints each class number as JSON, so class 8 becomes "Class(8)". The dump's list
        // is rebuilt in the same token form as the steps.
        for (const auto& c : item["Class"]) classes += (classes.empty() ? "" : " ") + ("Class(" + c.dump() + ")");
        std::string declaredClasses;
        // Cuts each "Class(" up to the next ')'. For example, "Label Class(2) Class(11)
        // ClearHandling Write" gives "Class(2) Class(11)", which must equal the dump's list in the
        // same order.
        for (std::size_t at = steps.find("Class("); at != std::string::npos; at = steps.find("Class(", at + 1))
            declaredClasses += (declaredClasses.empty() ? "" : " ") + steps.substr(at, steps.find(')', at) - at + 1);
        EXPECT_EQ(classes, declaredClasses);
        // Handling only where cleared, then exactly the flags set.
        if (steps.find("ClearHandling") == std::string::npos) {
            EXPECT_FALSE(item.contains("Handling"));
        } else {
            Json flags = Json::array();
            if (steps.find("Write") != std::string::npos) flags.push_back(0);
            if (steps.find("Read") != std::string::npos) flags.push_back(1);
            EXPECT_EQ(item["Handling"], flags);
        }
        const Json& type = item["VarType"];
        const int kind = type["Kind"].get<int>();
        // Float (kind 0) and Unsigned (kind 3) types must equal this object exactly, so any extra
        // field fails. Size appears only for kind 3, taken from the row, e.g. 3 for
        // meterBodyNumber.
        if (kind == 0 || kind == 3) {
            Json arithmetic = {{"Kind", kind}};
            if (kind == 3) arithmetic["Size"] = d.size;
            arithmetic["ScalingFactor"] = 1;
            arithmetic["DisplayFormat"] = "%G";
            arithmetic["EditFormat"] = "%G";
            arithmetic["ArithmeticOption"] = 0;
            EXPECT_EQ(type, arithmetic);
        } else {
            // Any other kind must be 4, Enumerated. ASSERT ends the whole test here, skipping the
            // remaining variables.
            ASSERT_EQ(kind, 4);
            EXPECT_EQ(type["Size"], d.size);
            EXPECT_EQ(type["MaxEnumValue"], d.maxEnum);
            // "2 4-9 20-32 40-52" expands to 2, then 4 through 9, 20 through 32 and 40 through 52,
            // in that order.
            EXPECT_EQ(EntryValues(item), Values(d.values));
            // Enumerated types carry none of the arithmetic formatting fields.
            EXPECT_FALSE(type.contains("ScalingFactor") || type.contains("DisplayFormat"));
        }
        EXPECT_TRUE(host().Log().Texts().empty()) << "nothing goes to the error log";
    }
}

// Units and help texts containing '|' separators, or running to several sentences, must reach the
// dump whole and unchanged. They are compared as UTF-8 conversions of the UTF-16 literals.
TEST_F(FlowConfiguration, JoinedTextsAndUnitsAreHandedOverWhole) {
    struct Case {
        const char* name;
        const char* field;
        std::u16string text;
    };
    const Case cases[] = {
        {"flowDampingValue", "ConstantUnit", u"s|kt|.b.s.e."},
        {"procTempDampingValue", "ConstantUnit", u"s|kt|.b.s.e."},
        {"lowFlowCutSetting", "ConstantUnit", u"Hz|kt|.b.Hz.e."},
        {"lpCornerFrequency", "ConstantUnit", u"Hz|kt|.b.Hz.e."},
        {"lpCornerSetting", "ConstantUnit", u"Hz|kt|.b.Hz.e."},
        {"compensatedKfactor", "ConstantUnit", u"puls/gal"},
        {"referenceKfactor", "ConstantUnit", u"puls/gal"},
        {"densityRatio", "Help",
         u"Used only when 'Standard' or 'Normal' 'Volumetric Flow Units' are selected. You can either enter the "
         u"'Density Ratio' directly here (density at 'Process Conditions' divided by density at base conditions) or "
         u"you can enter 'Fixed Process Temperature', 'Process Pressure', 'Process Compressibility', 'Base "
         u"Temperature', 'Base Pressure' and 'Base Compressibility' and the vortex meter will calculate a density "
         u"ratio "
         u"based on the ideal gas law. If entered directly, the 'Process Pressure' will be adjusted so that the ideal "
         u"gas law equation results in the configured 'Density Ratio'."},
        {"filterTriggerLevel", "Help",
         u"Sets a 'Trigger Level' for the minimum amplitude that must be seen from the sensor for it to be recognized "
         u"as a flow signal. This parameter can be optimized for the application using the 'Auto Filter Adjust' "
         u"feature. It should only be changed by 1 or 2 increments in either direction. It is not often necessary to "
         u"change this parameter."},
        {"flowDampingValue", "Help",
         u"This value changes the response time of flow values. The default value is set to 2 seconds. The unit of "
         u"this variable is always in seconds.."},
        {"minimumLFC", "Help",
         u"The minimum recommended 'Low Flow Cutoff' for the density that was selected using the 'Auto Filter Adjust' "
         u"feature."},
        {"mv_liquid", "Help",
         u"If the 'Process Fluid' is water, select water. If the 'Process Fluid' is not water, select 'User Defined' "
         u"and enter 2 to 5 temperate and density pairs. These pairs will be used in the temperature compensation "
         u"calculation."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.field);
        EXPECT_EQ(Computed(c.name)[c.field], Utf8(c.text));
    }
    // Counts the literal's code units: s, |, k, t, |, ., b, ., s, ., e, . make 12.
    EXPECT_EQ(std::u16string(u"s|kt|.b.s.e.").size(), 12u);
}

// The variables' own entries, not taken from a code table, keep their texts exactly as stored.
// This includes '|'-separated segments, texts that begin with '|', and an empty Help where none is
// stored.
TEST_F(FlowConfiguration, OwnEntryTextsKeepTheirStoredForm) {
    struct Case {
        const char* name;
        std::int32_t value;
        std::u16string description;
        std::u16string help;
    };
    const Case cases[] = {
        {"digitalFilterControlCode", 2, u"Restore Defaults", u""},
        {"digitalFilterControlCode", 24, u"0.30 lb/Cuft", u""},
        {"digitalFilterControlCode", 32, u"80+ lb/Cuft", u""},
        {"digitalFilterControlCode", 48, u"80 kg/Cum", u""},
        {"digitalFilterControlCode", 52, u"1280+ kg/Cum", u""},
        {"flangeType", 3, u"PN10|de|PN 10|kt|.b.PN10.e.", u""},
        {"flangeType", 9, u"JIS 10K|de|JIS 10K|kt|.b.JIS 10K.e.", u""},
        {"flangeType", 252, u"Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn", u""},
        {"flangeType", 253, u"|en|Special", u""},
        {"lowFlowCutSetting", 4, u"4720", u""},
        {"lowFlowCutSetting", 27, u"67.0", u""},
        {"lowFlowCutSetting", 53, u"0.74", u""},
        {"lpCornerSetting", 2, u"3413.9", u""},
        {"lpCornerSetting", 6, u"652.0", u""},
        {"lpCornerSetting", 30, u"0.15", u""},
        {"lfcResponse", 0, u"Step", u""},
        {"mv_liquid", 0, u"User Defined", u""},
        {"weld_or_cast", 1, u"B", u""},
        {"weld_or_cast", 2, u"A", u""},
        {"transmitter_mode", 1, u"With Temperature Sensor", u"With Temperature Sensor"},
        {"transmitter_mode_local", 1, u"With Temperature Sensor", u""},
        {"transmitter_mode_local1", 0, u"Without Temperature Sensor", u""},
        {"processFluid", 0, u"Liquid", u"Use for all liquid applications."},
        {"processFluid_local", 1, u"Gas/Steam",
         u"Gas/Steam - Use for all gas and steam applications except for 'Temperature Compensated Saturated Steam'."},
        {"tcplFailureResponse", 1, u"Use Fixed Process Temperature", u""},
        {"wettedMaterial", 2, u"316 Stainless Steel|de|Edelst. 316, 1.4401|kt|316 sutennresu suti-ru",
         u"316 Stainless Steel|de|Edelst. 316, 1.4401|kt|316 sutennresu suti-ru"},
        {"wettedMaterial", 253, u"|en|Special", u"|en|Special"},
    };
    // Each entry is looked up by value rather than position, so the check does not depend on the
    // order of puts. ASSERT_NE ends the test at the first value missing.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.value));
        const Json item = Computed(c.name);
        const auto& entries = item["VarType"]["EnumEntry"];
        const auto found =
            std::find_if(entries.begin(), entries.end(), [&](const Json& e) { return e["Value"] == c.value; });
        ASSERT_NE(found, entries.end());
        EXPECT_EQ((*found)["Description"], Utf8(c.description));
        EXPECT_EQ((*found)["Help"], Utf8(c.help));
    }
}

// Each filter-adjust list must hold 13 entries. Every entry must equal, field for field, the
// control-code entry with the same value; "20-32" and "40-52" are each 13 values long.
TEST_F(FlowConfiguration, FilterAdjustListsAreStretchesOfTheControlCodeList) {
    const Json control = Computed("digitalFilterControlCode");
    for (const char* name : {"filtAdjDensEngl", "filtAdjDensSI"}) {
        SCOPED_TRACE(name);
        const Json list = Computed(name);
        ASSERT_EQ(list["VarType"]["EnumEntry"].size(), 13u);
        for (const auto& entry : list["VarType"]["EnumEntry"]) {
            const auto& all = control["VarType"]["EnumEntry"];
            const auto same =
                std::find_if(all.begin(), all.end(), [&](const Json& e) { return e["Value"] == entry["Value"]; });
            ASSERT_NE(same, all.end());
            // Whole-object equality compares Value, Description and Help together, so a differing
            // help text fails too.
            EXPECT_EQ(entry, *same);
        }
    }
}

// ------------------------------------------------------------ borrowed entries

struct Borrower {
    const char* name;
    // The code-table variable whose entries supply the descriptions.
    const char* table;
    const char* values;  // the borrowed values, in the order put
};

// Each variable listed here takes some entry descriptions from a code table. Its other entries are
// its own. For example, wettedMaterial takes only 0 from material_code, while 2, 3, 4 and 253 of
// its "0 2 3 4 253" are its own.
const Borrower Borrowers[] = {
    {"tcomp_liquid_temperature_units", "units_code", "32 33 34 35"},
    {"tcomp_liquid_measProcDensityUnits", "units_code", "91 92 94 97 98"},
    {"basePressUnits", "units_code", "6 7 10 12 237"},
    {"baseTempUnits", "units_code", "32 33 34 35"},
    {"baseDensityUnits", "units_code", "91 92 94 97 98"},
    {"fixedProcDensityUnits", "units_code", "91 92 94 97 98"},
    {"fixedProcTempUnits", "units_code", "32 33 34 35"},
    {"lineSizeUnits", "units_code", "47 49"},
    {"pipeIdUnits", "units_code", "47 49"},
    {"wettedMaterial", "material_code", "0"},
    {"processPressUnits", "units_code", "6 7 10 12 237"},
    {"testCalcTempUnit", "units_code", "32 33 34 35"},
};

// Two rounds rewrite the table entries with round-specific texts before computing. A procedure
// that kept texts from an earlier call would show "first ..." in the second round. Help stays
// empty even though the table entries carry "the table's help".
TEST_F(FlowConfiguration, BorrowedDescriptionsAreTheTablesAtEveryCallWithEmptyHelp) {
    for (const Borrower& b : Borrowers) {
        SCOPED_TRACE(b.name);
        const auto values = Values(b.values);
        for (const char* round : {"first", "second"}) {
            for (std::int32_t v : values)
                PutTableEntry(b.table, v, comrt::ToUtf16(std::string(round) + " " + std::to_string(v) + "|fr|x"),
                              u"the table's help");
            const Json item = Computed(b.name);
            for (const auto& entry : item["VarType"]["EnumEntry"]) {
                const std::int32_t v = entry["Value"];
                // Values outside the borrowed list are the variable's own entries and keep their
                // own texts.
                if (std::find(values.begin(), values.end(), v) == values.end()) continue;  // an own entry
                EXPECT_EQ(entry["Description"], std::string(round) + " " + std::to_string(v) + "|fr|x");
                EXPECT_EQ(entry["Help"], "");
            }
        }
        // One new reference and one resolution per borrowed entry, nothing shared.
        const auto lines = refhost::Trace::Lines();
        const std::string target = "IDDReference.SetTarget(\"" + std::string(b.table) + "\", 0)";
        EXPECT_EQ(std::count(lines.begin(), lines.end(), target), static_cast<std::ptrdiff_t>(values.size()));
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "new DDReference"),
                  static_cast<std::ptrdiff_t>(values.size()));
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.rfind("IDDKernel.ResolveVariable(", 0) == 0; }),
                  static_cast<std::ptrdiff_t>(values.size()));
    }
}

// Traces the calls for the borrowed entry 49 of lineSizeUnits. The value is set, a new reference
// is aimed at units_code and resolved through the kernel, and the table's entry 49 is read through
// its type. Its description is copied with an empty help, then the entry is put into the
// variable's own type.
TEST_F(FlowConfiguration, ABorrowedEntryGoesThroughTheTableVariableEachTime) {
    Computed("lineSizeUnits");
    const auto lines = refhost::Trace::Lines();
    // Starting at the value put for 49 skips the calls made for 47.
    const auto from = std::find(lines.begin(), lines.end(), "IDDEnumEntry.Value put(49)");
    ASSERT_NE(from, lines.end());
    EXPECT_EQ(
        std::vector<std::string>(from, lines.end()),
        (std::vector<std::string>{
            "IDDEnumEntry.Value put(49)", "new DDReference", "IDDReference.SetTarget(\"units_code\", 0)",
            "IDDKernel.ResolveVariable(<DDReference units_code 0>)", "IDDVariable.AsItem get", "IDDItem.AsVariable get",
            "IDDVariable.VarType get", "IDDVarType.EnumEntry get(49)", "IDDEnumEntry.Description get",
            "IDDEnumEntry.Description put(\"mm|kt|.b.mm.e.\")", "IDDEnumEntry.Help put(\"\")",
            "IDDVariable.VarType get", "IDDVarType.EnumEntry putref(49, <DDEnumEntry>)"}));
}

// The borrowed texts of the wired code tables, as these lists quote them.
TEST_F(FlowConfiguration, BorrowedTextsAreThoseTheCodeTablesCarry) {
    struct Case {
        const char* name;
        std::int32_t value;
        std::u16string description;
    };
    // The texts the wired units_code and material_code tables hold in the host as SetUp leaves it,
    // before any PutTableEntry.
    const Case cases[] = {
        {"basePressUnits", 6, u"psi|kt|.b.psi.e."},
        {"basePressUnits", 7, u"bar|kt|.b.bar.e."},
        {"basePressUnits", 10, u"kg/Sqcm|fr|kg/cm2|de|kg/cm2|kt|.b.kg/cm2.e."},
        {"basePressUnits", 12, u"kPa|fr|kPa|de|kPa|kt|.b.kPa.e."},
        {"basePressUnits", 237, u"MPa|kt|.b.MPa.e."},
        {"baseTempUnits", 32, u"degC|fr|°C|de|°C|kt|.b.degC.e."},
        {"baseTempUnits", 33, u"degF|fr|°F|de|°F|kt|.b.degF.e."},
        {"baseTempUnits", 34, u"degR|fr|°R|de|°R|kt|.b.degR.e."},
        {"baseTempUnits", 35, u"Kelvin|de|Kelvin|kt|.b.Kelvin.e."},
        {"baseDensityUnits", 91, u"g/Cucm|fr|g/cm3|de|g/cm3|kt|.b.g/cm3.e."},
        {"baseDensityUnits", 92, u"kg/Cum|fr|kg/m3|de|kg/m3|kt|.b.kg/m3.e."},
        {"baseDensityUnits", 94, u"lb/Cuft|fr|lb/ft3|de|lb/ft3|kt|.b.lb/ft3.e."},
        {"baseDensityUnits", 97, u"g/L|fr|g/L|de|g/l|kt|.b.g/L.e."},
        {"baseDensityUnits", 98, u"lb/Cuin|fr|lb/in3|de|lb/in3|kt|.b.lb/in3.e."},
        {"lineSizeUnits", 47, u"in|fr|en|de|Zoll|kt|.b.in.e."},
        {"lineSizeUnits", 49, u"mm|kt|.b.mm.e."},
        {"wettedMaterial", 0, u"Carbon Steel|fr|Acier carbone|de|Stahl|kt|ka-bonn suti-ru"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.value));
        const Json item = Computed(c.name);
        const auto& entries = item["VarType"]["EnumEntry"];
        const auto found =
            std::find_if(entries.begin(), entries.end(), [&](const Json& e) { return e["Value"] == c.value; });
        ASSERT_NE(found, entries.end());
        EXPECT_EQ((*found)["Description"], Utf8(c.description));
    }
}

// Value 10 is removed from units_code's entry list. basePressUnits borrows "6 7 10 12 237", so its
// compute fails with E_POINTER after 6 and 7 were put, and 12 and 237 are never reached. The label
// and MaxEnumValue, set before the entries, remain, and nothing goes to the error log.
TEST_F(FlowConfiguration, AnEntryTheTableLacksEndsTheCallAfterTheEntriesBeforeIt) {
    // Entries are pairs keyed by value in first; std::erase_if removes value 10 in place.
    auto& entries = TableType("units_code").enumEntries.entries;
    std::erase_if(entries, [](const auto& e) { return e.first == 10; });
    const Json item = Computed("basePressUnits", E_POINTER);
    EXPECT_EQ(item["Label"], "Base Pressure Units");
    EXPECT_EQ(item["VarType"]["MaxEnumValue"], 237);
    EXPECT_EQ(EntryValues(item), (std::vector<std::int32_t>{6, 7}));
    EXPECT_TRUE(host().Log().Texts().empty());
}

// ------------------------------------------------------------ live transmitter mode

Variant Byte(std::uint8_t x) {
    // Sets the type tag and the byte field directly, giving a one-byte unsigned mode value.
    Variant v;
    v.get()->vt = VT_UI1;
    v.get()->bVal = x;
    return v;
}

// A value to write into transmitter_mode, with the verdicts the two mode-dependent procedures are
// expected to reach on it.
struct Mode {
    const char* name;
    Variant value;
    bool equalsOne;   // processFluid's test
    bool equalsZero;  // tcplFailureResponse's test
};

// Numeric one in any width (16-bit, 32-bit, byte, double) counts as one. Never written, 16-bit 0
// and float 0.0 count as zero. 2, 255, null and the texts "1" and "0" count as neither, so a text
// is never taken as a number.
std::vector<Mode> Modes() {
    std::vector<Mode> modes;
    modes.push_back({"never written", Variant(), false, true});
    modes.push_back({"16-bit 0", Variant::I2(0), false, true});
    modes.push_back({"16-bit 1", Variant::I2(1), true, false});
    modes.push_back({"32-bit 1", Variant::I4(1), true, false});
    modes.push_back({"byte 1", Byte(1), true, false});
    modes.push_back({"double 1.0", Variant::R8(1.0), true, false});
    modes.push_back({"float 0.0", Variant::R4(0.0f), false, true});
    modes.push_back({"outside the list 2", Variant::I2(2), false, false});
    modes.push_back({"outside the list 255", Byte(255), false, false});
    modes.push_back({"null", Variant::Null(), false, false});
    modes.push_back({"text 1", Variant::Str(u"1"), false, false});
    modes.push_back({"text 0", Variant::Str(u"0"), false, false});
    return modes;
}

// In mode one, processFluid puts a second run of entries after its live read, giving 0 1 3 2;
// otherwise only 0 1. MaxEnumValue is 3 either way. Each compute makes one reference to
// transmitter_mode and one value read.
TEST_F(FlowConfiguration, ProcessFluidOffersTheCompensatedFluidsOnlyInModeOne) {
    for (const Mode& m : Modes()) {
        SCOPED_TRACE(m.name);
        ASSERT_EQ(host().SetValue("transmitter_mode", m.value), S_OK);
        const Json item = Computed("processFluid");
        EXPECT_EQ(Steps(refhost::Trace::Entries()), m.equalsOne ? "Label Class(0) Help Kind(4) Entries Live Entries"
                                                                : "Label Class(0) Help Kind(4) Entries Live");
        EXPECT_EQ(EntryValues(item), m.equalsOne ? Values("0 1 3 2") : Values("0 1"));
        EXPECT_EQ(item["VarType"]["MaxEnumValue"], 3);
        const auto lines = refhost::Trace::Lines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "IDDReference.SetTarget(\"transmitter_mode\", 0)"), 1);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "IDDVariable.Value get"), 1);
        if (m.equalsOne) {
            const auto& entries = item["VarType"]["EnumEntry"];
            EXPECT_EQ(entries[2]["Description"], "Temp Comp Liquid");
            EXPECT_EQ(entries[2]["Help"], "Temp Comp Liquid");
            EXPECT_EQ(entries[3]["Description"], "Temp Comp Sat Steam");
            EXPECT_EQ(entries[3]["Help"],
                      "Tcomp Sat Steam - Use when temperature compensated mass flow is desired. This sets 'Mass Flow' "
                      "as a temperature compensated mass flow for saturated steam (density is calculated based on "
                      "saturation temperature).");
        }
        // The copies and the mode itself never follow the mode.
        for (const char* fixed : {"processFluid_local", "transmitter_mode_local", "transmitter_mode_local1"})
            EXPECT_EQ(EntryValues(Computed(fixed)), Values("0 1")) << fixed;
    }
}

// tcplFailureResponse always sets Read and adds Write unless the mode counts as zero. Never
// written, 16-bit 0 and float 0.0 give [1]; every other mode, including 2, null and the texts,
// gives [0,1].
TEST_F(FlowConfiguration, FailureModeIsWritableUnlessTheModeIsZero) {
    for (const Mode& m : Modes()) {
        SCOPED_TRACE(m.name);
        ASSERT_EQ(host().SetValue("transmitter_mode", m.value), S_OK);
        const Json item = Computed("tcplFailureResponse");
        EXPECT_EQ(Steps(refhost::Trace::Entries()),
                  m.equalsZero ? "Label Help Class(0) ClearHandling Live Read Kind(4) Entries"
                               : "Label Help Class(0) ClearHandling Live Read Write Kind(4) Entries");
        EXPECT_EQ(item["Handling"], m.equalsZero ? Json::array({1}) : Json::array({0, 1}));
        EXPECT_EQ(EntryValues(item), Values("0 1"));
    }
}

// A mode change between computes shows in the next compute, so neither procedure keeps the mode it
// read earlier.
TEST_F(FlowConfiguration, AChangedModeShowsAtTheNextRequest) {
    ASSERT_EQ(host().SetValue("transmitter_mode", Variant::I2(1)), S_OK);
    EXPECT_EQ(EntryValues(Computed("processFluid")), Values("0 1 3 2"));
    EXPECT_EQ(Computed("tcplFailureResponse")["Handling"], Json::array({0, 1}));
    ASSERT_EQ(host().SetValue("transmitter_mode", Variant::I2(0)), S_OK);
    EXPECT_EQ(EntryValues(Computed("processFluid")), Values("0 1"));
    EXPECT_EQ(Computed("tcplFailureResponse")["Handling"], Json::array({1}));
}

// Two separate failures show that the steps taken before the failing call stay in place.
TEST_F(FlowConfiguration, AFailedModeReadLeavesWhatWasSetBeforeIt) {
    ASSERT_EQ(host().SetValue("transmitter_mode", Variant::I2(1)), S_OK);
    // Arms a SweepFailure for the named call, so processFluid stops at its live read after putting
    // its own 0 1. The compensated entries are never added, though the mode is one.
    refhost::Faults::FailFirst("IDDVariable.Value get", SweepFailure);
    Json item = Computed("processFluid", SweepFailure);
    EXPECT_EQ(item["Label"], "Process Fluid");
    EXPECT_EQ(EntryValues(item), Values("0 1"));

    // This time the kernel's resolution fails, which in tcplFailureResponse comes before the mode
    // is read. Class 0 and the cleared handling are set, but Read, Write and the type are not.
    refhost::Faults::FailFirst("IDDKernel.ResolveVariable", SweepFailure);
    item = Computed("tcplFailureResponse", SweepFailure);
    EXPECT_EQ(item["Class"], Json::array({0}));
    EXPECT_EQ(item["Handling"], Json::array()) << "both flags cleared, none set";
    EXPECT_FALSE(item.contains("VarType")) << "no type and no entries";
}

// ------------------------------------------------------------ failure sweep

TEST(FlowConfigurationSweep, EveryFailingHostCallReachesTheHostAndLeaksNothing) {
    // One sweep: a variable, and a mode to write before it is computed when one is given.
    struct Run {
        std::string name;
        std::optional<std::int16_t> mode;
    };
    std::vector<Run> runs;
    // Every declared variable runs with the mode never written, which counts as zero.
    for (const Declared& d : AllVariables) runs.push_back({d.name, std::nullopt});
    // Both branches of the two procedures that follow the mode.
    runs.push_back({"processFluid", 1});
    runs.push_back({"tcplFailureResponse", 1});
    for (const Run& r : runs) {
        SweepTarget target;
        target.title = r.name + (r.mode ? " in mode " + std::to_string(*r.mode) : "");
        // Repeats the fixture's setup on the sweep's own host: registration, the three precomputed
        // items, then the mode if one is set. The lambdas capture r by reference, which holds
        // because Sweep runs within this iteration.
        target.prepare = [&](refhost::Host& host) {
            ASSERT_EQ(host.InitAll(), S_OK);
            for (const char* item : {"units_code", "material_code", "transmitter_mode"})
                ASSERT_EQ(host.Compute(item), S_OK);
            if (r.mode) {
                ASSERT_EQ(host.SetValue("transmitter_mode", Variant::I2(*r.mode)), S_OK);
            }
        };
        target.run = [&](refhost::Host& host) { return host.Compute(r.name); };
        // After each injected failure, the procedure must still have written nothing to the error
        // log.
        target.check = [](refhost::Host& host, std::size_t) { EXPECT_TRUE(host.Log().Texts().empty()); };
        Sweep(target);
        // HasFailure covers everything so far in this test. Stopping at the first failing run
        // keeps one broken procedure from burying the report under every later sweep.
        if (::testing::Test::HasFailure()) break;
    }
}

}  // namespace
}  // namespace ddk::testing
