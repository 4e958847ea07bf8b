// The host-local choice lists, axis ranges and placeholders, computed by
// name as a host computes them: the calls each makes, the lists the live
// transmitter mode and process fluid select, and what a failure leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "comrt/object.h"
#include "comrt/unicode.h"
#include "host_support.h"
#include "server/catalogue.h"

namespace ddk::testing {
namespace {

using comrt::Variant;
using Lines = std::vector<std::string>;

// ------------------------------------------------------------ the data

// Every list gives a code the same text.
const std::map<int, std::u16string> CodeText = {
    {0, u"Volume Flow"},
    {1, u"Shedding Frequency"},
    {2, u"Pulse Frequency"},
    {3, u"Total"},
    {4, u"Velocity Flow"},
    {5, u"Mass Flow"},
    {6, u"Process Temperature"},
    {8, u"Process Density"},
    {9, u"Cold Junction Temperature"},
    {10, u"Electronics Temperature"},
    {11, u"Signal Strength"},
    {12, u"Corrected Volume Flow"},
    {250, u"Not Used"},
};

// Each expected list is compared element by element with the host's entries, so the order shown is
// the order the procedure puts them, not numeric order: BurstAll puts 8 before 6 and 9 after 12.
// The names suggest what each list drops, but the values decide: BurstNoTemperature is BurstAll
// without 6, 8 and 9, and BurstNoDensity drops only 8.
const std::vector<int> BurstAll = {0, 1, 2, 3, 4, 5, 8, 6, 10, 11, 12, 9, 250};
const std::vector<int> BurstNoTemperature = {0, 1, 2, 3, 4, 5, 10, 11, 12, 250};
const std::vector<int> BurstNoDensity = {0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 9, 250};
// The primary lists hold no 250 and stop at 12, which matches the MaxEnumValue of 12 that their
// rows in FixedLists give.
const std::vector<int> PrimaryAll = {0, 4, 5, 12, 6};
const std::vector<int> PrimaryNoTemperature = {0, 4, 5, 12};
// The mapping lists put 12 before 6, and 10 before 9 before 11. They differ from the burst lists
// in this order and in having no 250.
const std::vector<int> MappingAll = {0, 1, 2, 3, 4, 5, 12, 6, 8, 10, 9, 11};
const std::vector<int> MappingNoTemperature = {0, 1, 2, 3, 4, 5, 12, 10, 11};
const std::vector<int> MappingNoDensity = {0, 1, 2, 3, 4, 5, 12, 6, 10, 9, 11};

// Each help text is expected as one string, with its |fr| and |de| parts included, in a single
// Help put. Quoted turns it into UTF-8 for the trace comparison, so every character, accents
// included, must match what the procedure puts.
const std::u16string Slot1Help =
    u"Index into Dynamic Variables Array- Is the first an array of addresses, whose value is identified by the Field "
    u"Device Variable Code.|fr|Index de groupe de variables dynamiques- La première d'un groupe d'adresses, dont la "
    u"valeur est fournie par le code de variable d'instrument.|de|Index in Aufstellung dynamischer Variablen- die "
    u"erste in einer Aufstellung von Adressen, deren Wert durch den Variablen Code erkannt wird.";
const std::u16string Slot2Help =
    u"Index into Dynamic Variables Array- Is the second of an array of addresses, whose value identified by the Field "
    u"Device Variable Code.|fr|Index de groupe de variables dynamiques- La deuxième d'un groupe d'adresses, dont la "
    u"valeur est fournie par le code de variable d'instrument.|de|Index in Aufstellung dynamischer Variablen- die "
    u"zweite in einer Aufstellung von Adressen, deren Wert durch den Variablen Code erkannt wird.";
const std::u16string Slot3Help =
    u"Index into Dynamic Variables Array- Is the third of an array of addresses, whose value identified by the Field "
    u"Device Variable Code.|fr|Index de groupe de variables dynamiques- La troisième d'un groupe d'adresses, dont la "
    u"valeur est fournie par le code de variable d'instrument.|de|Index in Aufstellung dynamischer Variablen- die "
    u"dritte in einer Aufstellung von Adressen, deren Wert durch den Variablen Code erkannt wird.";
const std::u16string Slot4Help =
    u"Index into Dynamic Variables Array- Is the fourth of an array of addresses, whose value identified by the Field "
    u"Device Variable Code.|fr|Index de groupe de variables dynamiques- La quatrième d'un groupe d'adresses, dont la "
    u"valeur est fournie par le code de variable d'instrument.|de|Index in Aufstellung dynamischer Variablen- die "
    u"vierte in einer Aufstellung von Adressen, deren Wert durch den Variablen Code erkannt wird.";
const std::u16string PrimaryHelp =
    u"Primary Variable - 'Primary Variable' (PV) is the variable that is assigned to the 'Analog Output'.";
const std::u16string SecondaryHelp =
    u"Secondary Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic "
    u"variable has been mapped into the Secondary Variable dynamic variable.|fr|Index secondaire de groupe de "
    u"variables dynamiques- Index indiquant à quelle variable dynamique d'instrument correspond la variable dynamique "
    u"secondaire.|de|Zweiter Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche "
    u"dynamische Variable eines Feldgerätes eingetragen wurde als zweite dynamische Variable.";
const std::u16string TertiaryHelp =
    u"Tertiary Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic "
    u"variable has been mapped into the Tertiary Variable dynamic variable.|fr|Index tertiaire de groupe de variables "
    u"dynamiques- Index indiquant à quelle variable dynamique d'instrument correspond la variable dynamique "
    u"tertiaire.|de|Dritter Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche "
    u"dynamische Variable eines Feldgerätes eingetragen wurde als dritte dynamische Variable.";
const std::u16string FourthHelp =
    u"Fourth Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic "
    u"variable has been mapped into the Fourth Variable dynamic variable.|fr|Index quatrième de groupe de variables "
    u"dynamiques- Index indiquant à quelle variable dynamique d'instrument correspond la variable dynamique "
    u"quatrième.|de|Vierter Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche "
    u"dynamische Variable eines Feldgerätes eingetragen wurde als vierte dynamische Variable.";

// A fixed choice list: help, label, Local, read and write, an enumeration.
struct ChoiceList {
    // This is the exact name passed to host().Compute, Dump and ProcedureOf. The later test shows
    // that a name differing only in case matches nothing.
    const char* name;
    std::u16string label;
    // These are references to the constants above, so rows that share a help text or a code list
    // share one object rather than each holding a copy.
    const std::u16string& help;
    // It is expected both as the argument of MaxEnumValue put and as the dumped MaxEnumValue. In
    // every row it equals the largest code in its list: 250 for burst rows and 12 for the rest.
    int maxEnumValue;
    const std::vector<int>& codes;
};

// There are 23 rows: four burst slots with three variants each (12), two primary, and three
// variants each for secondary, tertiary and fourth (9). With the 4 live lists and 14 numerics this
// gives the 41 names checked later.
const ChoiceList FixedLists[] = {
    {"burst_variable_code1_local_ex", u"Burst Slot 0", Slot1Help, 250, BurstAll},
    {"burst_variable_code1_local_ex_no_PT", u"Burst Slot 0", Slot1Help, 250, BurstNoTemperature},
    {"burst_variable_code1_local_ex_with_PT_no_PD", u"Burst Slot 0", Slot1Help, 250, BurstNoDensity},
    {"burst_variable_code2_local_ex", u"Burst Slot 1", Slot2Help, 250, BurstAll},
    {"burst_variable_code2_local_ex_no_PT", u"Burst Slot 1", Slot2Help, 250, BurstNoTemperature},
    {"burst_variable_code2_local_ex_with_PT_no_PD", u"Burst Slot 1", Slot2Help, 250, BurstNoDensity},
    {"burst_variable_code3_local_ex", u"Burst Slot 2", Slot3Help, 250, BurstAll},
    {"burst_variable_code3_local_ex_no_PT", u"Burst Slot 2", Slot3Help, 250, BurstNoTemperature},
    {"burst_variable_code3_local_ex_with_PT_no_PD", u"Burst Slot 2", Slot3Help, 250, BurstNoDensity},
    {"burst_variable_code4_local_ex", u"Burst Slot 3", Slot4Help, 250, BurstAll},
    {"burst_variable_code4_local_ex_no_PT", u"Burst Slot 3", Slot4Help, 250, BurstNoTemperature},
    {"burst_variable_code4_local_ex_with_PT_no_PD", u"Burst Slot 3", Slot4Help, 250, BurstNoDensity},
    {"primary_variable_code_local_ex", u"Primary Variable", PrimaryHelp, 12, PrimaryAll},
    {"primary_variable_code_local_ex_no_PT", u"Primary Variable", PrimaryHelp, 12, PrimaryNoTemperature},
    {"secondary_variable_code_local_ex", u"Secondary Variable", SecondaryHelp, 12, MappingAll},
    {"secondary_variable_code_local_ex_no_PT", u"Secondary Variable", SecondaryHelp, 12, MappingNoTemperature},
    {"secondary_variable_code_local_ex_with_PT_no_PD", u"Secondary Variable", SecondaryHelp, 12, MappingNoDensity},
    {"tertiary_variable_code_local_ex", u"Third Variable", TertiaryHelp, 12, MappingAll},
    {"tertiary_variable_code_local_ex_no_PT", u"Third Variable", TertiaryHelp, 12, MappingNoTemperature},
    {"tertiary_variable_code_local_ex_with_PT_no_PD", u"Third Variable", TertiaryHelp, 12, MappingNoDensity},
    {"fourth_variable_code_local_ex", u"Fourth Variable", FourthHelp, 12, MappingAll},
    {"fourth_variable_code_local_ex_no_PT", u"Fourth Variable", FourthHelp, 12, MappingNoTemperature},
    {"fourth_variable_code_local_ex_with_PT_no_PD", u"Fourth Variable", FourthHelp, 12, MappingNoDensity},
};

// A live list has no fixed codes, because its entries depend on the transmitter_mode and
// processFluid values read during the request. The expected codes come from LiveCases instead.
struct LiveList {
    const char* name;
    std::u16string label;
    std::u16string help;
};

const LiveList LiveLists[] = {
    {"burst_variable_code_1_local", u"Burst Slot 0",
     u"Burst Variable Slot 1- Device variable code assigned to slot 1 to be read in burst mode."},
    {"burst_variable_code_2_local", u"Burst Slot 1",
     u"Burst Variable Slot 2- Device variable code assigned to slot 2 to be read in burst mode."},
    {"burst_variable_code_3_local", u"Burst Slot 2",
     u"Burst Variable Slot 3- Device variable code assigned to slot 3 to be read in burst mode."},
    {"burst_variable_code_4_local", u"Burst Slot 3",
     u"Burst Variable Slot 4- Device variable code assigned to slot 4 to be read in burst mode."},
};

// These are the numbers expected in the VarType Kind put and in the dumped Kind. Unsigned also
// selects a shorter path in ArithmeticType, one that creates no new DDVarType.
constexpr int Float = 0;
constexpr int Integer = 2;
constexpr int Unsigned = 3;

// A numeric variable without texts.
struct Numeric {
    const char* name;
    int kind;
    // nullopt means no Size put is expected and the dump must hold no Size key.
    std::optional<int> size;
    // After the class step clears flags 0 to 12, this is the only class flag set True, so the
    // dumped Class is a one-element array.
    int variableClass;
    // The dump lists the handling flags in ascending order whatever the setting order: {1, 0} is
    // dumped as [0, 1].
    std::vector<int> handling;  // in setting order
};

// These are 14 variables. The twelve axis variables get class 12 and handling {1, 0}, and the two
// dummy variables get class 8 and handling flag 1 only.
const Numeric NumericVariables[] = {
    {"axis_analog_local", Float, std::nullopt, 12, {1, 0}},
    {"pulse_frequency_axis_local", Integer, 3, 12, {1, 0}},
    {"signal_strength_axis_local", Integer, 1, 12, {1, 0}},
    {"electronics_temp_axis_c_local", Integer, 2, 12, {1, 0}},
    {"electronics_temp_axis_f_local", Integer, 2, 12, {1, 0}},
    {"calc_proc_dens_axis_lbft3_local", Integer, 1, 12, {1, 0}},
    {"calc_proc_dens_axis_gcc_local", Float, std::nullopt, 12, {1, 0}},
    {"ccalc_proc_dens_axis_gl_local", Integer, 2, 12, {1, 0}},
    {"calc_proc_dens_axis_lbin3_local", Float, std::nullopt, 12, {1, 0}},
    {"axis_process_temp_sensor_limits_c_local", Integer, 2, 12, {1, 0}},
    {"axis_process_temp_sensor_limits_r_local", Integer, 2, 12, {1, 0}},
    {"axis_process_temp_sensor_limits_k_local", Integer, 2, 12, {1, 0}},
    {"dummy_variable", Unsigned, 1, 8, {1}},
    {"dummy_variable_float", Float, std::nullopt, 8, {1}},
};

// It gathers fixed lists, then live lists, then numerics: 23 + 4 + 14 = 41 names, the count
// asserted at the end of the null-object test.
std::vector<std::string> AllNames() {
    std::vector<std::string> names;
    for (const auto& l : FixedLists) names.emplace_back(l.name);
    for (const auto& l : LiveLists) names.emplace_back(l.name);
    for (const auto& n : NumericVariables) names.emplace_back(n.name);
    return names;
}

// ------------------------------------------------------------ expected calls

std::string Quoted(std::u16string_view text) { return "\"" + comrt::ToUtf8(text) + "\""; }

// It copies the lines of from onto the end of to, keeping their order.
void Append(Lines& to, const Lines& from) { to.insert(to.end(), from.begin(), from.end()); }

// It builds the class calls a procedure is expected to make: one Class get, thirteen False puts
// for flags 0 to 12, a second Class get, and the chosen flag set True. ClassStep(12) yields 16
// lines.
Lines ClassStep(int variableClass) {
    Lines lines{"IDDVariable.Class get"};
    for (int i = 0; i <= 12; ++i) lines.push_back("IDDClassSet.Flag put(" + std::to_string(i) + ", False)");
    lines.push_back("IDDVariable.Class get");
    lines.push_back("IDDClassSet.Flag put(" + std::to_string(variableClass) + ", True)");
    return lines;
}

// Both handling flags are cleared first and the given ones are then set in their order, so
// HandlingStep({1}) yields three lines and {1, 0} yields four.
Lines HandlingStep(const std::vector<int>& flags) {
    Lines lines{"IDDVariable.Handling put(0, False)", "IDDVariable.Handling put(1, False)"};
    for (int f : flags) lines.push_back("IDDVariable.Handling put(" + std::to_string(f) + ", True)");
    return lines;
}

// The enumerated type is expected as Kind 4, Size 1 and the given maximum, each put preceded by
// its own VarType get. That makes six lines in all.
Lines EnumeratedType(int maxEnumValue) {
    return {"IDDVariable.VarType get", "IDDVarType.Kind put(4)",
            "IDDVariable.VarType get", "IDDVarType.Size put(1)",
            "IDDVariable.VarType get", "IDDVarType.MaxEnumValue put(" + std::to_string(maxEnumValue) + ")"};
}

// Each code costs six calls: a new entry, its value, its description taken from CodeText, an empty
// help, a VarType get, and a putref whose index is the code itself rather than its position. For
// Entries({8, 6}) that gives 12 lines with putref(8, ...) before putref(6, ...). A code missing
// from CodeText makes at() throw.
Lines Entries(const std::vector<int>& codes) {
    Lines lines;
    for (int v : codes) {
        const std::string value = std::to_string(v);
        Append(lines, {"new DDEnumEntry", "IDDEnumEntry.Value put(" + value + ")",
                       "IDDEnumEntry.Description put(" + Quoted(CodeText.at(v)) + ")", "IDDEnumEntry.Help put(\"\")",
                       "IDDVariable.VarType get", "IDDVarType.EnumEntry putref(" + value + ", <DDEnumEntry>)"});
    }
    return lines;
}

// These are the four calls one read of a live value makes: a new reference, SetTarget with the
// name and 0, ResolveVariable, and Value get. Counting "IDDVariable.Value get" therefore counts
// live reads.
Lines LiveRead(const std::string& name) {
    return {"new DDReference", "IDDReference.SetTarget(\"" + name + "\", 0)",
            "IDDKernel.ResolveVariable(<DDReference " + name + " 0>)", "IDDVariable.Value get"};
}

// Every kind but Unsigned first creates a new DDVarType and puts it on the variable. Size is put
// only when given, and then come scaling factor I2 1, display and edit format "%G", and arithmetic
// option 0. Integer with size 3 yields 2 + 2 + 2 + 8 = 14 lines, and Unsigned with size 1 yields
// 12.
Lines ArithmeticType(int kind, std::optional<int> size) {
    Lines lines;
    if (kind != Unsigned) Append(lines, {"new DDVarType", "IDDVariable.VarType putref(<DDVarType>)"});
    Append(lines, {"IDDVariable.VarType get", "IDDVarType.Kind put(" + std::to_string(kind) + ")"});
    if (size) Append(lines, {"IDDVariable.VarType get", "IDDVarType.Size put(" + std::to_string(*size) + ")"});
    Append(lines,
           {"IDDVariable.VarType get", "IDDVarType.ScalingFactor put(I2 1)", "IDDVariable.VarType get",
            "IDDVarType.DisplayFormat put(\"%G\")", "IDDVariable.VarType get", "IDDVarType.EditFormat put(\"%G\")",
            "IDDVariable.VarType get", "IDDVarType.ArithmeticOption put(0)"});
    return lines;
}

// ------------------------------------------------------------ the host

// Resolving an item never computed computes it: the two live sources are
// computed up front so that a trace holds the procedure's own calls only.
void ComputeLiveSources(refhost::Host& host) {
    // A failed ASSERT here returns only from this helper, but gtest still records the failure, so
    // the caller's test is marked failed.
    for (const char* source : {"transmitter_mode", "processFluid"}) ASSERT_EQ(host.Compute(source), S_OK) << source;
}

// Every test in this fixture starts from a host whose items are all initialised and whose two live
// sources are already computed. Traces of a live list then show only the procedure's own reads.
class HostLocal : public WithHost {
protected:
    void SetUp() override {
        WithHost::SetUp();
        ASSERT_EQ(host().InitAll(), S_OK);
        ComputeLiveSources(host());
    }

    // Both values are set before a live list is computed, and they are read again on each request,
    // as AChangeOfALiveValueShowsInTheNextRequest relies on.
    void SetLive(const Variant& mode, const Variant& fluid) {
        ASSERT_EQ(host().SetValue("transmitter_mode", mode), S_OK);
        ASSERT_EQ(host().SetValue("processFluid", fluid), S_OK);
    }

    // Clearing before and switching off after limits the trace to this one Compute. EXPECT rather
    // than ASSERT lets the lines still be returned and compared when the call fails.
    Lines Traced(const std::string& name) {
        refhost::Trace::Clear();
        refhost::Trace::On();
        const HRESULT hr = host().Compute(name);
        refhost::Trace::Off();
        EXPECT_EQ(hr, S_OK) << name;
        return refhost::Trace::Lines();
    }

    // A missing item is recorded as a failure and yields a null JSON value instead of
    // dereferencing a null pointer.
    nlohmann::ordered_json Dump(const std::string& name) {
        refhost::ItemBase* item = host().FindItem(name);
        EXPECT_NE(item, nullptr) << name;
        return item ? item->Dump() : nlohmann::ordered_json();
    }

    // Entry values and texts as the host holds them, in its order.
    std::vector<int> EntryValues(const std::string& name) {
        // The value() call with an empty-array default gives an empty vector when VarType holds no
        // EnumEntry key. Each entry's description is checked against CodeText and its help must be
        // empty, so a wrong text fails here even when the codes match.
        std::vector<int> values;
        for (const auto& e : Dump(name)["VarType"].value("EnumEntry", nlohmann::ordered_json::array())) {
            values.push_back(e["Value"].get<int>());
            EXPECT_EQ(e["Description"].get<std::string>(), comrt::ToUtf8(CodeText.at(values.back())));
            EXPECT_EQ(e["Help"].get<std::string>(), "");
        }
        return values;
    }
};

// ------------------------------------------------------------ fixed lists

TEST_F(HostLocal, FixedChoiceListsSetHelpBeforeLabelAndPutTheirEntriesInListOrder) {
    // In fixed lists, Help is put before Label, and there are no live reads, so the whole trace is
    // known from the row alone: help, label, class 12, handling {1, 0}, enumerated type, then the
    // entries.
    for (const ChoiceList& list : FixedLists) {
        SCOPED_TRACE(list.name);
        Lines expected{"IDDVariable.Help put(" + Quoted(list.help) + ")",
                       "IDDVariable.Label put(" + Quoted(list.label) + ")"};
        Append(expected, ClassStep(12));
        Append(expected, HandlingStep({1, 0}));
        Append(expected, EnumeratedType(list.maxEnumValue));
        Append(expected, Entries(list.codes));
        EXPECT_EQ(Traced(list.name), expected);

        const auto dump = Dump(list.name);
        EXPECT_EQ(dump["Class"], nlohmann::ordered_json::array({12}));
        // Handling was set 1 then 0, but the dump holds it ascending.
        EXPECT_EQ(dump["Handling"], nlohmann::ordered_json::array({0, 1}));
        EXPECT_EQ(dump["VarType"]["MaxEnumValue"], list.maxEnumValue);
        EXPECT_EQ(EntryValues(list.name), list.codes);
    }
}

// A second Compute of the same name must make the identical calls. The procedure puts every
// attribute and entry again, with the same putref indices, rather than skipping what the first
// request left.
TEST_F(HostLocal, ARepeatedRequestMakesTheSameCalls) {
    for (const char* name : {"burst_variable_code2_local_ex_no_PT", "fourth_variable_code_local_ex"}) {
        SCOPED_TRACE(name);
        const Lines first = Traced(name);
        EXPECT_EQ(Traced(name), first);
    }
}

// ------------------------------------------------------------ numbers

TEST_F(HostLocal, NumericVariablesGetClassHandlingAndTypeOnly) {
    // Numeric variables make no Label, Help or unit calls. Their trace is just the class step, the
    // handling step and the arithmetic type.
    for (const Numeric& n : NumericVariables) {
        SCOPED_TRACE(n.name);
        Lines expected = ClassStep(n.variableClass);
        Append(expected, HandlingStep(n.handling));
        Append(expected, ArithmeticType(n.kind, n.size));
        EXPECT_EQ(Traced(n.name), expected);

        const auto dump = Dump(n.name);
        EXPECT_FALSE(dump.contains("Label"));
        EXPECT_FALSE(dump.contains("Help"));
        EXPECT_FALSE(dump.contains("ConstantUnit"));
        EXPECT_EQ(dump["Class"], nlohmann::ordered_json::array({n.variableClass}));
        EXPECT_EQ(dump["VarType"]["Kind"], n.kind);
        EXPECT_EQ(dump["VarType"].contains("Size"), n.size.has_value());
    }
}

// The host computes the variable first. The test then sets a label, raises class flag 11 and
// clears handling flag 0, and calls the component directly so nothing is reset. The procedure's
// class step clears 11 (it lies within 0 to 12) and restores class 12 and both handling flags,
// while the label it never puts stays.
TEST_F(HostLocal, WithoutAFreshStartOtherClassesAreClearedAndTheLabelIsLeft) {
    auto& axis = *host().Find<refhost::DDVariable>("signal_strength_axis_local");
    ASSERT_EQ(host().Compute("signal_strength_axis_local"), S_OK);
    ASSERT_EQ(axis.put_Label(comrt::BStr(u"kept").get()), S_OK);
    // The flag numbers are passed by address because put_Flag and put_Handling take pointers.
    std::int32_t service = 11;
    std::int32_t write = 0;
    ASSERT_EQ(axis.ClassSet()->put_Flag(&service, VARIANT_TRUE), S_OK);
    ASSERT_EQ(axis.put_Handling(&write, VARIANT_FALSE), S_OK);
    // The component's own member, without the host's fresh start.
    comrt::BStr name(u"signal_strength_axis_local");
    IDDVariable* obj = &axis;
    ComPtr<IDDVariable> result;
    ASSERT_EQ(model()->ComputeVarAttrs(host().Kernel().get(), host().ComponentModel().get(), name.addressof(), &obj,
                                       result.put()),
              S_OK);
    // The component hands back the same object it was given rather than a new one.
    EXPECT_EQ(result.get(), obj);
    const auto dump = Dump("signal_strength_axis_local");
    EXPECT_EQ(dump["Label"], "kept");
    EXPECT_EQ(dump["Class"], nlohmann::ordered_json::array({12}));
    EXPECT_EQ(dump["Handling"], nlohmann::ordered_json::array({0, 1}));
}

// ------------------------------------------------------------ live lists

struct LiveCase {
    const char* what;
    Variant mode;
    Variant fluid;
    std::vector<int> codes;
    // This is the expected count of "IDDVariable.Value get" lines: 1 when the mode reads as 0 and
    // the fluid is never read, and 3 otherwise, when the mode is read once and the fluid twice.
    int reads;  // live values read
};

// The live lists have their own order, different from the fixed burst lists: here 9 comes right
// after 6 and before 10, while BurstAll puts 9 after 12.
const std::vector<int> WithoutSensor = {0, 1, 2, 3, 4, 5, 10, 11, 12, 250};
const std::vector<int> WithSensor = {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 250};
const std::vector<int> WithSensorAndDensity = {0, 1, 2, 3, 4, 5, 8, 6, 9, 10, 11, 12, 250};

std::vector<LiveCase> LiveCases() {
    // These cases are traced through the procedure. Mode 0, empty, null and 0.0 all give
    // WithoutSensor with one read. Any other mode, including 7, -1 and the text "0", reads the
    // fluid. Fluid 2 or 3, as I2, I4 or the float 2.0, adds 8. Fluid 0, 1, 4, empty, null and the
    // text "2" do not.
    return {
        {"mode 0", Variant::I2(0), Variant::I2(2), WithoutSensor, 1},
        {"mode empty counts as 0", Variant(), Variant::I2(2), WithoutSensor, 1},
        {"mode null counts as false", Variant::Null(), Variant::I2(2), WithoutSensor, 1},
        {"mode 0.0", Variant::R8(0.0), Variant::I2(2), WithoutSensor, 1},
        {"mode 1, liquid", Variant::I2(1), Variant::I2(0), WithSensor, 3},
        {"mode 1, gas/steam", Variant::I2(1), Variant::I2(1), WithSensor, 3},
        {"mode 1, compensated liquid", Variant::I2(1), Variant::I2(3), WithSensorAndDensity, 3},
        {"mode 1, compensated steam", Variant::I2(1), Variant::I2(2), WithSensorAndDensity, 3},
        {"any other mode is like 1", Variant::I4(7), Variant::I2(3), WithSensorAndDensity, 3},
        {"mode -1", Variant::Int(-1), Variant::I4(2), WithSensorAndDensity, 3},
        {"fluid 4 is like 0", Variant::I2(1), Variant::I2(4), WithSensor, 3},
        {"fluid empty counts as 0", Variant::I2(1), Variant(), WithSensor, 3},
        {"fluid null counts as false", Variant::I2(1), Variant::Null(), WithSensor, 3},
        {"fluid 2.0 as a float", Variant::I2(1), Variant::R8(2.0), WithSensorAndDensity, 3},
        {"fluid text never equals 2", Variant::I2(1), Variant::Str(u"2"), WithSensor, 3},
        // "not 0" holds for a text: it never equals a number.
        {"mode text is not 0", Variant::Str(u"0"), Variant::I2(2), WithSensorAndDensity, 3},
    };
}

// For every case all four live lists are traced. MaxEnumValue is 267 whatever codes are put, and
// no Handling appears in the dump because live procedures make no handling calls.
TEST_F(HostLocal, LiveListsFollowTheTransmitterModeAndTheProcessFluid) {
    for (const LiveCase& c : LiveCases()) {
        SCOPED_TRACE(c.what);
        SetLive(c.mode, c.fluid);
        for (const LiveList& list : LiveLists) {
            SCOPED_TRACE(list.name);
            const Lines lines = Traced(list.name);
            EXPECT_EQ(std::count(lines.begin(), lines.end(), "IDDVariable.Value get"), c.reads);
            EXPECT_EQ(EntryValues(list.name), c.codes);
            const auto dump = Dump(list.name);
            EXPECT_EQ(dump["VarType"]["MaxEnumValue"], 267);
            EXPECT_EQ(dump["Label"], comrt::ToUtf8(list.label));
            EXPECT_EQ(dump["Help"], comrt::ToUtf8(list.help));
            EXPECT_EQ(dump["Class"], nlohmann::ordered_json::array({12}));
            EXPECT_FALSE(dump.contains("Handling")) << "the host's handling stands";
        }
    }
}

// The trace shows when the live values are read. Codes 0 to 5 are put first. Then the mode is
// read, and only when it is non-zero is the fluid read twice. Then come the codes that depend on
// them.
TEST_F(HostLocal, LiveValuesAreReadAfterTheLeadingEntriesAndBeforeTheDensity) {
    struct Case {
        const char* what;
        int mode;
        Lines expectedTail;  // after the leading entries
    };
    Lines withSensor = LiveRead("transmitter_mode");
    Append(withSensor, LiveRead("processFluid"));
    Append(withSensor, LiveRead("processFluid"));
    // Fluid 3 is set below, so 8 is put, and it comes ahead of 6 and 9.
    Append(withSensor, Entries({8, 6, 9, 10, 11, 12, 250}));
    Lines withoutSensor = LiveRead("transmitter_mode");
    Append(withoutSensor, Entries({10, 11, 12, 250}));
    const Case cases[] = {{"with sensor", 1, withSensor}, {"without sensor", 0, withoutSensor}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The mode is narrowed to I2 to match the type the other live cases use. Fluid 3 selects
        // the density code whenever the fluid is read.
        SetLive(Variant::I2(static_cast<std::int16_t>(c.mode)), Variant::I2(3));
        // LiveLists[2] is burst_variable_code_3_local. Live lists put Label before Help, the
        // reverse of fixed lists, and have no handling step.
        const LiveList& list = LiveLists[2];
        Lines expected{"IDDVariable.Label put(" + Quoted(list.label) + ")",
                       "IDDVariable.Help put(" + Quoted(list.help) + ")"};
        Append(expected, ClassStep(12));
        Append(expected, EnumeratedType(267));
        Append(expected, Entries({0, 1, 2, 3, 4, 5}));
        Append(expected, c.expectedTail);
        EXPECT_EQ(Traced(list.name), expected);
    }
}

// Each request reads the live values afresh. Fluid 2 to 1 drops 8, and mode 1 to 0 then also drops
// 6 and 9, so no stale list survives between requests.
TEST_F(HostLocal, AChangeOfALiveValueShowsInTheNextRequest) {
    const char* name = LiveLists[0].name;
    SetLive(Variant::I2(1), Variant::I2(2));
    ASSERT_EQ(host().Compute(name), S_OK);
    EXPECT_EQ(EntryValues(name), WithSensorAndDensity);
    ASSERT_EQ(host().SetValue("processFluid", Variant::I2(1)), S_OK);
    ASSERT_EQ(host().Compute(name), S_OK);
    EXPECT_EQ(EntryValues(name), WithSensor);
    ASSERT_EQ(host().SetValue("transmitter_mode", Variant::I2(0)), S_OK);
    ASSERT_EQ(host().Compute(name), S_OK);
    EXPECT_EQ(EntryValues(name), WithoutSensor);
}

// A kernel that answers each live value from a script, and the others
// through the host's kernel.
class ScriptedKernel final : public comrt::ComObject<ScriptedKernel, IDDKernel> {
public:
    using Answer = std::function<HRESULT(IDispatch** result)>;
    // The answers are keyed by the reference's target name. Any name not in the map is resolved by
    // the real kernel, so only the scripted live value misbehaves.
    ScriptedKernel(ComPtr<IDDKernel> real, std::map<std::u16string, Answer> answers)
        : real_(std::move(real)), answers_(std::move(answers)) {}

    HRESULT ResolveVariable(hosttypes::IDDReference** reference, IDispatch** result) override {
        const auto target = refhost::ReadTarget(*reference);
        const auto found = answers_.find(target.name.value_or(u""));
        if (found != answers_.end()) return found->second(result);
        return real_->ResolveVariable(reference, result);
    }
    // The remaining resolve members fail with E_NOTIMPL.
    HRESULT ResolveArray(hosttypes::IDDReference**, IDispatch**) override { return E_NOTIMPL; }
    HRESULT ResolveCollection(hosttypes::IDDReference**, IDispatch**) override { return E_NOTIMPL; }
    HRESULT ResolveElement(IDDArray**, VARIANT*, IDispatch**) override { return E_NOTIMPL; }
    HRESULT ResolveMember(IDDCollection**, VARIANT*, IDispatch**) override { return E_NOTIMPL; }
    HRESULT ResolveMethod(hosttypes::IDDReference**, IDispatch**) override { return E_NOTIMPL; }

private:
    ComPtr<IDDKernel> real_;
    std::map<std::u16string, Answer> answers_;
};

// This reports success but hands back no object. The cases below expect the procedure to end with
// E_POINTER.
HRESULT NoObject(IDispatch** result) {
    *result = nullptr;
    return S_OK;
}

// An object that is not a variable.
HRESULT AnEntry(IDispatch** result) {
    // The returned object is an enum entry, so asking it for a variable interface makes the
    // procedure end with E_NOINTERFACE.
    auto entry = comrt::CreateInstance<IDispatch>(hosttypes::CLSID_DDEnumEntry);
    *result = entry.detach();
    return S_OK;
}

// The catalogue is searched for an exact UTF-16 name match, and nullptr is returned when no row
// has that name.
VarAttrsProcedure ProcedureOf(std::string_view name) {
    for (const VariableEntry& row : Rows(VariableCatalogue))
        if (row.name == comrt::ToUtf16(name)) return row.procedure;
    return nullptr;
}

// Each procedure is called directly with the scripted kernel. comrt::Guarded turns the procedure's
// failure into the HRESULT compared here. Codes 0 to 5 are put before any live read, so they
// remain after every failure.
TEST_F(HostLocal, ALiveValueWithoutAVariableEndsTheRequestAfterTheLeadingEntries) {
    struct Case {
        const char* what;
        std::map<std::u16string, ScriptedKernel::Answer> answers;
        HRESULT expected;
    };
    const Case cases[] = {
        {"no mode object", {{u"transmitter_mode", NoObject}}, E_POINTER},
        {"mode is no variable", {{u"transmitter_mode", AnEntry}}, E_NOINTERFACE},
        {"no fluid object", {{u"processFluid", NoObject}}, E_POINTER},
        {"fluid is no variable", {{u"processFluid", AnEntry}}, E_NOINTERFACE},
    };
    // Mode 1 makes the procedure read the fluid as well, so the two fluid cases reach their
    // scripted answer. The mode cases fail before the fluid is read.
    SetLive(Variant::I2(1), Variant::I2(2));
    const VarAttrsProcedure procedure = ProcedureOf(LiveLists[0].name);
    ASSERT_NE(procedure, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& variable = *host().Find<refhost::DDVariable>(LiveLists[0].name);
        // The attributes are reset before each case so that entries left by the previous case
        // cannot make this case's 0 to 5 pass.
        variable.ResetAttributes();
        const auto kernel = ScriptedKernel::Create(host().Kernel(), c.answers);
        IDDVariable* obj = &variable;
        EXPECT_EQ(comrt::Guarded([&] { procedure(kernel, host().ComponentModel(), obj); }), c.expected);
        EXPECT_EQ(EntryValues(LiveLists[0].name), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    }
}

// ------------------------------------------------------------ all of them

TEST_F(HostLocal, EveryProcedureIsWiredAndRefusesANullObject) {
    // Each name must have a catalogue procedure, and a null object must be refused with E_POINTER
    // before any host call: the trace stays empty.
    for (const std::string& name : AllNames()) {
        SCOPED_TRACE(name);
        const VarAttrsProcedure procedure = ProcedureOf(name);
        ASSERT_NE(procedure, nullptr);
        IDDVariable* obj = nullptr;
        refhost::Trace::Clear();
        refhost::Trace::On();
        EXPECT_EQ(comrt::Guarded([&] { procedure(host().Kernel(), host().ComponentModel(), obj); }), E_POINTER);
        refhost::Trace::Off();
        EXPECT_TRUE(refhost::Trace::Entries().empty());
    }
    // 23 fixed lists + 4 live lists + 14 numerics = 41.
    EXPECT_EQ(AllNames().size(), 41u);
}

TEST_F(HostLocal, NamesDifferingInCaseOrSpellingMatchNoVariable) {
    // The near-miss names below differ in case or spelling. The catalogue spells one as
    // "ccalc_proc_dens_axis_gl_local", so the plain "calc_" spelling is one of them.
    auto& variable = *host().Find<refhost::DDVariable>("dummy_variable");
    for (const char16_t* near : {u"calc_proc_dens_axis_gl_local", u"burst_variable_code2_local_ex_no_pt",
                                 u"Burst_variable_code_1_local", u"dummy_Variable"}) {
        SCOPED_TRACE(comrt::ToUtf8(near));
        comrt::BStr name(near);
        IDDVariable* obj = &variable;
        ComPtr<IDDVariable> result;
        refhost::Trace::Clear();
        refhost::Trace::On();
        // An unmatched name still returns S_OK and the object passed in, with no host calls. Name
        // matching is exact and case-sensitive.
        EXPECT_EQ(model()->ComputeVarAttrs(host().Kernel().get(), host().ComponentModel().get(), name.addressof(), &obj,
                                           result.put()),
                  S_OK);
        refhost::Trace::Off();
        EXPECT_TRUE(refhost::Trace::Entries().empty());
        EXPECT_EQ(result.get(), obj);
    }
}

// Each host call of each procedure failed in turn: the code reaches the host,
// nothing leaks, and what was put before the failure stays.
TEST(HostLocalFaults, EveryProcedureEndsAtTheFailingCallAndKeepsWhatItPut) {
    // Sweep fails each host call of the procedure in turn. After each run, check compares the
    // entries the dump holds with the putref calls that succeeded, and the label with a Label put
    // that succeeded.
    for (const std::string& name : AllNames()) {
        SweepTarget target;
        target.title = name;
        target.prepare = [](refhost::Host& host) {
            ASSERT_EQ(host.InitAll(), S_OK);
            ComputeLiveSources(host);
            // The longest path of the live lists: every read and every entry.
            ASSERT_EQ(host.SetValue("transmitter_mode", Variant::I2(1)), S_OK);
            ASSERT_EQ(host.SetValue("processFluid", Variant::I2(3)), S_OK);
        };
        target.run = [name](refhost::Host& host) { return host.Compute(name); };
        target.check = [name](refhost::Host& host, std::size_t) {
            std::size_t put = 0;
            bool labelled = false;
            for (const auto& call : refhost::Trace::Entries()) {
                // Failed calls are skipped, so a putref or Label put that fails must leave nothing
                // in the dump.
                if (call.failed) continue;
                if (call.member == "IDDVarType.EnumEntry putref") ++put;
                if (call.member == "IDDVariable.Label put") labelled = true;
            }
            const auto dump = host.FindItem(name)->Dump();
            // A failure before any VarType exists leaves no VarType key, which counts as zero held
            // entries.
            const std::size_t held = dump.contains("VarType")
                                         ? dump["VarType"].value("EnumEntry", nlohmann::ordered_json::array()).size()
                                         : 0;
            EXPECT_EQ(held, put);
            EXPECT_EQ(dump.contains("Label"), labelled);
        };
        Sweep(target);
        // The loop stops after the first name with a failure, so one broken procedure does not
        // flood the output for the rest.
        if (::testing::Test::HasFailure()) break;
    }
}

}  // namespace
}  // namespace ddk::testing
