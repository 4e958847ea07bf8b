// The device-variable block's variables as the host sees them: limits, spans,
// serial numbers and damping values of eight device variables, the corrected
// volume flow's unit and value, the analog output block, the filter status
// and the local loop current. Attributes, step order, the entries borrowed
// from the code tables, what the host held before, and every failing call.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "host_support.h"
#include "server/catalogue.h"

namespace ddk::testing {
namespace {

using hosttypes::IDDVarType;
using nlohmann::json;

// ------------------------------------------------------------ expected data

// An entry: borrowed from `table` when `description` is null.
struct Expect {
    // The expected entry value, which is also the value under which the type must hold the entry.
    std::int32_t value;
    // The name of a code-table variable to borrow the description from. When set, the description
    // and help below are ignored, and the borrowed help is expected to be empty.
    const char* table = nullptr;
    // The entry's own description, used only when table is null.
    const char16_t* description = nullptr;
    // The entry's own help, used only when table is null.
    const char16_t* help = nullptr;
};
// A unit entry whose description is borrowed from units_code.
constexpr Expect Units(std::int32_t v) { return {v, "units_code"}; }
// An entry with its own description and help and no table.
constexpr Expect Own(std::int32_t v, const char16_t* d, const char16_t* h) { return {v, nullptr, d, h}; }

// 28 entries in the order the procedure puts them: 23 borrowed from units_code and 5 of its own.
// The 27 stands at position 7, just after the own 242; the missing-entry and changed-text tests
// depend on that position.
constexpr Expect CorrectedVolumeUnits[] = {
    Units(22),
    Units(16),
    Units(136),
    Units(235),
    Units(26),
    Units(123),
    Own(242, u"StdCuft/h", u"|en|Standard Cubic Feet per Hour"),
    Units(27),
    Units(132),
    Units(133),
    Units(134),
    Units(135),
    Units(137),
    Units(18),
    Units(30),
    Units(31),
    Units(24),
    Units(17),
    Units(138),
    Own(240, u"L/d", u"Liters per Day"),
    Own(245, u"NmlCum/min", u"Normal Cubic Meters per Minute"),
    Units(121),
    Own(246, u"NmlCum/d", u"Normal Cubic Meters per Day"),
    Units(28),
    Units(131),
    Units(19),
    Units(29),
    Own(253, u"|en|Special", u"Special Volume Units"),
};
// The English part of units_code's text for each borrowed unit, in list order.
const char* const CorrectedVolumeUnitNames[] = {
    "gal/s",   "gal/min", "gal/h",    "gal/d",    "Cuft/s",     "StdCuft/min", "Cuft/d",   "bbl/s",
    "bbl/min", "bbl/h",   "bbl/d",    "Impgal/s", "Impgal/min", "Impgal/h",    "Impgal/d", "L/s",
    "L/min",   "L/h",     "NmlCum/h", "Cum/s",    "Cum/min",    "Cum/h",       "Cum/d",
};
// The expected entries of loop_alarm_code in list order, all borrowed from alarm_selection_code.
// The highest value, 251, also serves as the row's MaxEnumValue.
constexpr Expect AlarmSelections[] = {{0, "alarm_selection_code"},
                                      {1, "alarm_selection_code"},
                                      {239, "alarm_selection_code"},
                                      {251, "alarm_selection_code"}};
// The single bit of loop_flags, borrowed from analog_channel_flags.
constexpr Expect ChannelFlags[] = {{1, "analog_channel_flags"}};
// The two entries of transfer_function, both borrowed from transfer_function_code.
constexpr Expect TransferFunctions[] = {{0, "transfer_function_code"}, {1, "transfer_function_code"}};
// The two filter states have texts of their own with empty helps, so none of them resolves a
// table.
constexpr Expect FilterStates[] = {Own(0, u"Tracking Enabled", u""), Own(1, u"Tracking Disabled", u"")};

// The help texts are compared exactly, including the "|fr|", "|de|" and "|kt|" sections and their
// spacing.
const std::u16string UpperLimitHelp = u"Defines the maximum value that the 'Upper Range Value' can be set to.";
const std::u16string LowerLimitHelp = u"Defines the minimum value that the 'Lower Range Value' can be set to.";
const std::u16string SpanHelp =
    std::u16string(
        u"Minimum Span Value- Defines the smallest allowable difference between the Upper Range Value "
        u"and the Lower Range Value.") +
    u"|fr|Etendue de mesure réglée minimum- Ecart minimum admissible entre les valeurs haute et basse de l'échelle." +
    u"|de|Wert min.Meßspanne- bestimmt die kleinste zulässige Differenz zwischen Meßanfang und Meßende." +
    u"|kt|saisyou supann - .b.Lower .e.rennzitikara .b.Upper .e.rennzitimadeno siyoudekiru saisyouhabawo "
    u"simesiteimasu.";
const std::u16string SerialHelp = u"The meter body trace number. It is used to determine sensor gain.";
const std::u16string DampingHelp =
    u"This value changes the response time of flow values. The default value is set to 2 seconds. The unit of this "
    u"variable is always in seconds..";
const std::u16string LoopCurrentHelp = u"Loop Current- loop current value as perceived by the device.";
const std::u16string AlarmTypeHelp =
    std::u16string(
        u"Analog Output Alarm Type- Defines how the Analog Output will respond when the Field Device "
        u"detects that the Analog Output may not be tracking the associated Field Device Variable. NOTE- "
        u"The Digital Value representation may not be determinate.") +
    u"|fr|Type d'alarme de sortie analogique- Définit la façon dont se comporte la sortie analogique quand "
    u"l'instrument détecte qu'il n'est pas certain que la sortie analogique suive la variable d'instrument "
    u"correspondante. NOTA- La représentation numérique peut être indéterminée." +
    u"|de|Analogausgang Alarmart- bestimmt das Verhalten des Analogausgangs, wenn das Feldgerät feststellt, daß der "
    u"Analogausgang möglicherweise nicht mehr in Uebereinstimmung mit der Variablen des Feldgeräts ist. ANMERKUNG- "
    u"Der digitale Wert kann unbestimmt sein." +
    u"|kt|.b.AO .e.ara-mutaipu (anarogusyuturyoku ara-mutaipu) - anarogusyuturyokuga fwi-rudodebaisu bariaburuni "
    u"tuizyuudekinaitokini anarogusyuturyokuwo dousuruka teigisimasu. .b.Note - .e.dezitaruti hyouziniha "
    u"eikyousimasenn.";
const std::u16string PercentRangeHelp =
    std::u16string(
        u"Percent of Range- Variable that tracks the Digital Value representation with respect to the "
        u"range defined by the Lower Range Value and Upper Range Value, for normal operating modes. The "
        u"units of this variable are always in percent.") +
    u"|fr|Pourcentage d'échelle- Variable qui, dans les modes de fonctionnement normaux, suit la représentation "
    u"numérique sur l'étendue de mesure définie par les valeurs haute et basse de l'échelle. Cette variable est "
    u"toujours exprimée en pourcentage." +
    u"|de|Prozent Meßspanne- Variable, die den dig. Wert darstellt mit Bezug zur Meßspanne, die durch Meßanfang und "
    u"Meßende bestimmt ist. Für normale Betriebsbedinungen. Die Einheit ist immer Prozent." +
    u"|kt|%rennzi - no-maru opere-thinngu mo-dodeno .b.Lower/Upper .e.rennzitiniyoru dezitaruti hyouzidesu. tanniha "
    u"tuneni pa-senntodesu.";
const std::u16string TransferFunctionHelp =
    std::u16string(
        u"Transfer Function- Defines the transformation function that will be applied from the Field "
        u"Device Variable to the Analog Output, and Percent Range. The Transfer Function does not affect "
        u"the Digital Value representation.") +
    u"|fr|Fonction de transfert- Relation entre la variable d'instrument et la sortie analogique ou le pourcentage "
    u"de l'échelle. La fonction de transfert est sans effet sur la représentation numérique." +
    u"|de|Uebertragungsfunktion- bestimmt die Umrechnungsfunktion im Feldgerät zum analogen Ausgang und Prozentwert "
    u"der Meßspanne. Die Uebertragungsfunktion beeinflußt den digitalen Wert nicht." +
    u"|kt|dennsou taipu - fwi-rudodebaisuno anarogusyuturyokuto pa-senntorennzino dennsou taipuwo teigisimasu. "
    u"koreha dezitaruti hyouziniha eikyousimasenn.";
const std::u16string UpperRangeHelp =
    std::u16string(
        u"Upper Range Value- Defines the operational endpoint from which the Analog Value, and the 100% "
        u"point of the Percent Range are derived. In addition, the Upper Range Value defines an "
        u"operational endpoint which the alarms associated with the Analog Value, and the alarms "
        u"associated with the Digital Value representation are derived.") +
    u"|fr|Valeur haute échelle- Valeur extrême par rapport à laquelle la valeur analogique, le point 100% de "
    u"l'échelle et les alarmes correspondantes sont définis." +
    u"|de|Meßende- bestimmt den Endpunkt für das analoge Ausgangssignal und den 100% Punkt des entsprechenden "
    u"Prozentbereiches. Zusätzlich bestimmt das Meßende einen Arbeits-Endpunkt von dem die Alarme für den "
    u"Analogausgang, als auch für den entsprechenden digitalen Wert erlangt werden." +
    u"|kt|.b.URV (.e.altupa- rennzi baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno enndopoinntonokotode "
    u"pa-sennto rennzino 100%ni soutousimasu.";
const std::u16string LowerRangeHelp =
    std::u16string(
        u"Lower Range Value- Defines the operational endpoint from which the Analog Value, and the 0% "
        u"point of the Percent Range are derived. In addition, the Lower Range Value defines an "
        u"operational endpoint which the alarms associated with the Analog Value, and the alarms "
        u"associated with the Digital Value representation are derived.") +
    u"|fr|Valeur basse échelle- Valeur extrême par rapport à laquelle la valeur analogique, le point 0% de "
    u"l'échelle et les alarmes correspondantes sont définis." +
    u"|de|Meßanfang- bestimmt den Anfangspunkt für das analoge Ausgangssignal und den 0% Punkt des entsprechenden "
    u"Prozentbereiches. Zusätzlich bestimmt der Meßanfang einen Arbeits-Endpunkt von dem die Alarme für den "
    u"Analogausgang, als auch für den entsprechenden digitalen Wert erlangt werden." +
    u"|kt|.b.LRV (.e.roua- rennzi baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno enndopoinntonokotode "
    u"pa-sennto rennzino 0%ni soutousimasu.";

// A type as the procedure leaves it: Float with its final formats, the
// serial numbers' Unsigned of size 3, or an enumeration of size 1.
enum class Kind { Float, Serial, Enumerated, BitEnumerated };

// One variable. Steps, in order: L label, E help, C classes, H handling,
// U constant unit, T type (with entries and borrowed look-ups).
struct Row {
    // The variable's name as the host looks it up and the component matches it.
    std::string name;
    // One letter per step as Steps renders the trace, with consecutive repeats collapsed. "LECHUT"
    // means label, help, class, handling, constant unit, then type.
    const char* steps;
    std::u16string label;
    std::u16string help;
    // Classes in the order they are set, as SetTrue reads them; Expected sorts a copy for the
    // dump.
    std::vector<int> classes;   // in the order they are set
    // Handling flags set True, in set order. Empty means the procedure makes no handling call at
    // all, so whatever the host held stays.
    std::vector<int> handling;  // in the order they are set; empty: no handling call
    // The constant unit text. nullopt means the dump has no ConstantUnit key.
    std::optional<std::u16string> unit;
    Kind kind;
    // The Float display format. Anything other than "%G" is put after a general "%G", so it counts
    // as two display-format puts.
    const char* display = "%G";
    // The Float edit format, counted the same way: "%G" is one put, anything else is two.
    const char* edit = "%G";
    // The MaxEnumValue or MaxBitValue expected for enumerated and bit-enumerated kinds; it is
    // unused for the other kinds.
    std::int32_t highest = 0;
    // Expected entries in the order they are put. The span views one of the static arrays above,
    // which outlive every Row.
    std::span<const Expect> entries = {};
};

// Class indexes as passed to IDDClassSet.Flag put. Write and Read are the handling indexes.
constexpr int Correction = 0, Input = 2, AnalogOutput = 4, Device = 8, Dynamic = 9, Local = 12;
constexpr int Write = 0, Read = 1;

// The rows are built once, by an immediately invoked lambda into a function-local static. Their
// order is the catalogue order the data test checks.
const std::vector<Row>& Variables() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> r;
        // The analog output block.
        r.push_back({"loopCurrent", "LECHUT", u"Loop current", LoopCurrentHelp, {AnalogOutput, Dynamic},
                     {Read, Write}, u"mA|kt|.b.mA.e.", Kind::Float, ".3f", "8.3f"});
        // The enumerated rows leave both formats empty, since Expected writes no formats for
        // enumerations.
        r.push_back({"loop_alarm_code", "LECHT",
                     u"AO Alrm typ|fr|Type al SA|de|An.ausg.Alarmtyp|kt|.b.AO .e.ara-mutaipu", AlarmTypeHelp,
                     {AnalogOutput}, {Read}, {}, Kind::Enumerated, "", "", 251, AlarmSelections});
        r.push_back({"loop_flags", "LECHT", u"Channel flags",
                     u"Analog Channel Flags- Defines the characteristics of the Analog Channel.", {AnalogOutput},
                     {Read}, {}, Kind::BitEnumerated, "", "", 1, ChannelFlags});
        r.push_back({"percentRange", "LECHUT", u"PV % rnge|fr|% échelle VP|de|PV % Meßspanne|kt|.b.PV %.e.rennzi",
                     PercentRangeHelp, {Input, Dynamic}, {Read}, u"%|kt|%", Kind::Float, ".3f", "%G"});
        r.push_back({"transfer_function", "LECHT", u"Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu",
                     TransferFunctionHelp, {Input}, {Read}, {}, Kind::Enumerated, "", "", 1, TransferFunctions});
        // The two range values make no handling call, so the host's prior handling flags survive
        // them.
        r.push_back({"upperRange_value", "LECT", u"PV URV|fr|VHE VP|de|PV Meßende|kt|.b.PV URL.e.", UpperRangeHelp,
                     {Input}, {}, {}, Kind::Float, ".3f", "8.3f"});
        r.push_back({"lowerRange_value", "LECT", u"PV LRV|fr|VBE VP|de|PV Meßanfang|kt|.b.PV LRV.e.", LowerRangeHelp,
                     {Input}, {}, {}, Kind::Float, ".3f", "8.3f"});
        // Limits, damping, serial number and span of eight device variables;
        // the corrected volume flow's unit and value stand before its own.
        const struct {
            const char* prefix;
            bool readOnlySerial;
            bool hasSerial;
        } devices[] = {{"sheddingRate", true, true},      {"pulseRate", true, true},
                       {"total", true, true},             {"measProcessDens", false, true},
                       {"coldJunctionTemp", false, true}, {"electronics_temperature", false, true},
                       {"signal_strength", false, true},  {"correctedVolumeFlow", false, false}};
        // Each device gives four or five rows, and correctedVolumeFlow two more before its own.
        // That is 7 analog rows, 7 devices × 5, correctedVolumeFlow's 2 + 4, and 2 closing rows:
        // 50 in all.
        for (const auto& d : devices) {
            const std::string p = d.prefix;
            // The unit and value rows are pushed before the loop adds this device's limits, so
            // they precede them in list and catalogue order.
            if (p == "correctedVolumeFlow") {
                r.push_back({"correctedVolumeUnit", "LCET", u"Corrected Volume Flow",
                             u"Unit code for 'Corrected Volume Flow'", {Device}, {}, {}, Kind::Enumerated, "", "", 253,
                             CorrectedVolumeUnits});
                r.push_back({"correctedVolumeFlow_value", "LCHET", u"Corrected Volume Flow",
                             u"Actual volumetric flow corrected for density at configured base conditions.",
                             {Device, Dynamic}, {Read}, {}, Kind::Float});
            }
            // The upper and lower limits set only the Correction class, with Read handling.
            r.push_back({p + "UpperSensorLimit", "LCHET", u"Upper Sensor Limit", UpperLimitHelp, {Correction}, {Read},
                         {}, Kind::Float});
            // Damping makes no handling call and puts the constant unit seconds, hence the "U"
            // before the type.
            r.push_back({p + "DampingValue", "LCEUT", u"Flow Damping", DampingHelp, {Input}, {}, u"s|kt|.b.s.e.",
                         Kind::Float});
            r.push_back({p + "LowerSensorLimit", "LCHET", u"Lower Sensor Limit", LowerLimitHelp, {Correction}, {Read},
                         {}, Kind::Float});
            // Exactly one of these two branches runs for a device with a serial number, and
            // neither runs for correctedVolumeFlow.
            if (d.hasSerial && d.readOnlySerial)
                r.push_back({p + "SensorSerialNumber", "LCHET", u"Meter Body Serial Number", SerialHelp, {Device},
                             {Read}, {}, Kind::Serial});
            if (d.hasSerial && !d.readOnlySerial)
                r.push_back({p + "SensorSerialNumber", "LCET", u"Meter Body Serial Number", SerialHelp, {Device}, {},
                             {}, Kind::Serial});
            // The minimum span closes each device's rows.
            r.push_back({p + "minimumSpan", "LCHET", u"Minimum Span", SpanHelp, {Input}, {Read}, {}, Kind::Float});
        }
        // Filter status and local loop current.
        r.push_back({"digitalFilterStatus", "LCHET", u"Digital Filter Status", u"State of the digital filter ASIC",
                     {Input}, {Read}, {}, Kind::Enumerated, "", "", 1, FilterStates});
        r.push_back({"loopCurrent_local", "LECT", u"Loop current", LoopCurrentHelp, {Local}, {}, {}, Kind::Float,
                     ".3f", "8.3f"});
        return r;
    }();
    return rows;
}

// Throws out_of_range for a name not in the rows, so a misspelled lookup fails the test loudly.
const Row& RowOf(std::string_view name) {
    for (const Row& row : Variables())
        if (row.name == name) return row;
    throw std::out_of_range(std::string(name));
}

// Converts UTF-16 text to UTF-8, the form the dump's strings are compared in.
std::string U8(std::u16string_view text) { return comrt::ToUtf8(text); }

// The number of entries taken from a table. For correctedVolumeUnit that is 23, and it must equal
// the resolves and new references made per call.
std::size_t BorrowedCount(const Row& row) {
    return static_cast<std::size_t>(
        std::count_if(row.entries.begin(), row.entries.end(), [](const Expect& e) { return e.table != nullptr; }));
}

// ------------------------------------------------------------ host access

// The enumeration entry `value` of a code-table variable as the host holds it.
refhost::DDEnumEntry* TableEntry(refhost::Host& host, const char* table, std::int32_t value) {
    // Each step yields null if the step before it failed, so a missing table, a missing type or a
    // missing value all come back as nullptr.
    auto* variable = host.Find<refhost::DDVariable>(table);
    auto* type = variable ? refhost::HostCast<refhost::DDVarType>(variable->VarType()) : nullptr;
    const auto* entry = type ? type->enumEntries.Find(value) : nullptr;
    return entry ? refhost::HostCast<refhost::DDEnumEntry>(*entry) : nullptr;
}

// nullopt both when the entry is missing and when it has no description, so callers cannot tell
// those two cases apart.
std::optional<std::u16string> TableText(refhost::Host& host, const char* table, std::int32_t value) {
    auto* e = TableEntry(host, table, value);
    if (!e || !e->description) return std::nullopt;
    return std::u16string(e->description->view());
}

// Variables registered and the code tables computed, so that a procedure's
// trace holds its own calls only.
void Prepare(refhost::Host& host) {
    // Init registers all variables. The four code tables are computed here so that their entries
    // exist to borrow and their calls stay out of later traces.
    ASSERT_EQ(host.Init(hosttypes::ItemKind_Variable), S_OK);
    for (const char* table : {"units_code", "alarm_selection_code", "analog_channel_flags", "transfer_function_code"})
        ASSERT_EQ(host.Compute(table), S_OK) << table;
}

// An empty firstArg matches any arguments. Otherwise the call's first argument must equal it
// exactly.
std::size_t Count(const std::vector<refhost::Call>& calls, const std::string& member,
                  const std::string& firstArg = {}) {
    return static_cast<std::size_t>(std::count_if(calls.begin(), calls.end(), [&](const refhost::Call& c) {
        return c.member == member && (firstArg.empty() || (!c.args.empty() && c.args[0] == firstArg));
    }));
}

// The steps of a procedure's calls, one letter per step (see Row).
std::string Steps(const std::vector<refhost::Call>& calls) {
    // Any call not named below counts as 'T', so type calls and lookups all fall under the type
    // step.
    std::string steps;
    for (const auto& call : calls) {
        const std::string& m = call.member;
        char step = 'T';
        if (m == "IDDVariable.Label put")
            step = 'L';
        else if (m == "IDDVariable.Help put")
            step = 'E';
        else if (m == "IDDVariable.ConstantUnit put")
            step = 'U';
        else if (m == "IDDVariable.Class get" || m == "IDDClassSet.Flag put")
            step = 'C';
        else if (m == "IDDVariable.Handling put")
            step = 'H';
        // Collapsing repeats turns the thirteen-plus class flag puts into a single 'C'. A step
        // that comes back after another step still shows twice, for example "CHC".
        if (steps.empty() || steps.back() != step) steps.push_back(step);
    }
    return steps;
}

// The indexes set True by `member`, in order.
std::vector<int> SetTrue(const std::vector<refhost::Call>& calls, const std::string& member) {
    // Reads the flag index from the first argument and keeps only calls whose second argument is
    // "True", so flags cleared to False do not appear.
    std::vector<int> indexes;
    for (const auto& call : calls)
        if (call.member == member && call.args.size() == 2 && call.args[1] == "True")
            indexes.push_back(std::stoi(call.args[0]));
    return indexes;
}

// Every test in this fixture starts with the variables registered and the four code tables
// computed.
class DeviceVariables : public WithHost {
protected:
    void SetUp() override {
        WithHost::SetUp();
        Prepare(host());
    }

    // Looks a variable up by name and records a failure if it is not registered.
    refhost::DDVariable& Var(const std::string& name) {
        auto* v = host().Find<refhost::DDVariable>(name);
        EXPECT_NE(v, nullptr) << name;
        return *v;
    }

    // Only the compute is traced, and the trace is returned as copied entries.
    std::vector<refhost::Call> Traced(const std::string& name) {
        refhost::Trace::Clear();
        refhost::Trace::On();
        EXPECT_EQ(host().Compute(name), S_OK) << name;
        refhost::Trace::Off();
        return refhost::Trace::Entries();
    }

    // The component's own member, without the host's fresh start of the item.
    HRESULT ComputeInPlace(const std::string& name) {
        comrt::BStr bname(comrt::ToUtf16(name));
        IDDVariable* obj = &Var(name);
        ComPtr<IDDVariable> result;
        const HRESULT hr = model()->ComputeVarAttrs(host().Kernel().get(), host().ComponentModel().get(),
                                                    bname.addressof(), &obj, result.put());
        EXPECT_EQ(obj, &Var(name)) << "Obj is the same object";
        if (SUCCEEDED(hr)) {
            EXPECT_EQ(result.get(), obj) << "the result is Obj";
        }
        return hr;
    }

    // Re-parsing the dump into plain json makes the comparison with Expected independent of key
    // order.
    json Dump(const std::string& name) { return json::parse(Var(name).Dump().dump()); }

    // A borrowed entry takes the table's current description and an empty help. A missing table
    // entry is reported here and then stands in as an empty description.
    json EntryJson(const Expect& e) {
        const auto borrowed = e.table ? TableText(host(), e.table, e.value) : std::nullopt;
        EXPECT_TRUE(!e.table || borrowed) << e.table << " lacks " << e.value;
        return {{"Value", e.value},
                {"Description", U8(e.table ? borrowed.value_or(u"") : e.description)},
                {"Help", U8(e.table ? u"" : e.help)}};
    }

    // The dump this variable should produce. Classes and handling are sorted copies, because Row
    // keeps them in the order they were set.
    json Expected(const Row& row) {
        json j = {{"name", row.name}, {"kind", "Variable"}, {"Label", U8(row.label)}, {"Help", U8(row.help)}};
        if (row.unit) j["ConstantUnit"] = U8(*row.unit);
        std::vector<int> classes = row.classes;
        std::sort(classes.begin(), classes.end());
        j["Class"] = classes;
        // With no handling calls there is no Handling key, except where a host set flags
        // beforehand, which the handling test covers.
        if (!row.handling.empty()) {
            std::vector<int> handling = row.handling;
            std::sort(handling.begin(), handling.end());
            j["Handling"] = handling;
        }
        switch (row.kind) {
            case Kind::Float:
                j["VarType"] = {{"Kind", 0},
                                {"ScalingFactor", 1},
                                {"DisplayFormat", row.display},
                                {"EditFormat", row.edit},
                                {"ArithmeticOption", 0}};
                break;
            case Kind::Serial:
                j["VarType"] = {{"Kind", 3},          {"Size", 3},
                                {"ScalingFactor", 1}, {"DisplayFormat", "%G"},
                                {"EditFormat", "%G"}, {"ArithmeticOption", 0}};
                break;
            // Enumerations have size 1, the row's highest value, and one entry per Expect in list
            // order.
            case Kind::Enumerated: {
                json entries = json::array();
                for (const Expect& e : row.entries) entries.push_back(EntryJson(e));
                j["VarType"] = {{"Kind", 4}, {"Size", 1}, {"MaxEnumValue", row.highest}, {"EnumEntry", entries}};
                break;
            }
            // Bit entries are the enumeration entries plus an action, a class and a status class,
            // each put as null.
            case Kind::BitEnumerated: {
                json bits = json::array();
                for (const Expect& e : row.entries) {
                    json bit = EntryJson(e);
                    bit["Class"] = nullptr;
                    bit["StatusClass"] = nullptr;
                    bit["Action"] = nullptr;
                    bits.push_back(bit);
                }
                j["VarType"] = {{"Kind", 5}, {"Size", 1}, {"MaxBitValue", row.highest}, {"BitEntry", bits}};
                break;
            }
        }
        return j;
    }
};

// ------------------------------------------------------------ tests

TEST(DeviceVariablesData, FiftyVariablesAllWiredInTwoRuns) {
    // Row names must be distinct, and there must be exactly 50 of them.
    std::set<std::string> names;
    for (const Row& row : Variables()) EXPECT_TRUE(names.insert(row.name).second) << row.name;
    EXPECT_EQ(names.size(), 50u);
    // Catalogue positions (1-based) of the rows that hold them.
    std::vector<std::size_t> positions;
    // Walks the variable catalogue and records the 1-based position of each of these rows. Every
    // one must have a procedure attached.
    const auto rows = Rows(VariableCatalogue);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!names.count(comrt::ToUtf8(rows[i].name))) continue;
        EXPECT_NE(rows[i].procedure, nullptr) << comrt::ToUtf8(rows[i].name);
        positions.push_back(i + 1);
    }
    ASSERT_EQ(positions.size(), 50u);
    // The seven analog-block rows run from position 68 to 74. The other 43 follow without a gap
    // from 279 to 321, since 279 + 42 = 321.
    EXPECT_EQ(positions.front(), 68u);
    EXPECT_EQ(positions[6], 74u);
    EXPECT_EQ(positions[7], 279u);
    EXPECT_EQ(positions.back(), 321u);
    // The predicate finds the first pair that is not consecutive; reaching end means positions 279
    // to 321 have no gaps.
    EXPECT_TRUE(std::adjacent_find(positions.begin() + 7, positions.end(),
                                   [](std::size_t a, std::size_t b) { return b != a + 1; }) == positions.end());
}

// Each row's dump must equal its expected attributes exactly, with nothing extra and nothing
// missing.
TEST_F(DeviceVariables, EveryVariableShowsExactlyItsAttributes) {
    for (const Row& row : Variables()) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(host().Compute(row.name), S_OK);
        EXPECT_EQ(Dump(row.name), Expected(row));
    }
    EXPECT_TRUE(host().Log().Texts().empty()) << "nothing goes to the error log";
}

// Checks the order of the procedure's calls: which steps run, which class and handling flags are
// set True, and how many calls each kind takes.
TEST_F(DeviceVariables, StepsClassesAndHandlingComeInTheirOwnOrder) {
    for (const Row& row : Variables()) {
        SCOPED_TRACE(row.name);
        const auto calls = Traced(row.name);
        EXPECT_EQ(Steps(calls), row.steps);
        EXPECT_EQ(SetTrue(calls, "IDDClassSet.Flag put"), row.classes);
        EXPECT_EQ(SetTrue(calls, "IDDVariable.Handling put"), row.handling);
        // Handling takes two more calls than the flags set True. loopCurrent, with Read and Write,
        // makes 4 handling puts.
        EXPECT_EQ(Count(calls, "IDDVariable.Handling put"), row.handling.empty() ? 0u : 2u + row.handling.size());
        // Thirteen flag puts plus one per class set. loopCurrent's AnalogOutput and Dynamic give
        // 15.
        EXPECT_EQ(Count(calls, "IDDClassSet.Flag put"), 13u + row.classes.size());
        // Floats put a new type; the others set up the one the variable holds.
        EXPECT_EQ(Count(calls, "new DDVarType"), row.kind == Kind::Float ? 1u : 0u);
        // percentRange, with display ".3f" and edit "%G", expects 2 display puts and 1 edit put. A
        // serial puts one of each, and enumerations put none.
        EXPECT_EQ(Count(calls, "IDDVarType.DisplayFormat put"), row.kind == Kind::Float
                                                                    ? (std::string(row.display) == "%G" ? 1u : 2u)
                                                                    : (row.kind == Kind::Serial ? 1u : 0u));
        EXPECT_EQ(Count(calls, "IDDVarType.EditFormat put"), row.kind == Kind::Float
                                                                 ? (std::string(row.edit) == "%G" ? 1u : 2u)
                                                                 : (row.kind == Kind::Serial ? 1u : 0u));
    }
}

// For the four rows with their own formats, the general "%G" pair comes first and the own pair
// follows, both display before edit.
TEST_F(DeviceVariables, OwnFormatsFollowTheGeneralOne) {
    const std::vector<std::string> expected{"IDDVarType.DisplayFormat put(\"%G\")", "IDDVarType.EditFormat put(\"%G\")",
                                            "IDDVarType.DisplayFormat put(\".3f\")",
                                            "IDDVarType.EditFormat put(\"8.3f\")"};
    for (const char* name : {"loopCurrent", "upperRange_value", "lowerRange_value", "loopCurrent_local"}) {
        SCOPED_TRACE(name);
        Traced(name);
        std::vector<std::string> formats;
        for (const std::string& line : refhost::Trace::Lines())
            if (line.starts_with("IDDVarType.DisplayFormat") || line.starts_with("IDDVarType.EditFormat"))
                formats.push_back(line);
        EXPECT_EQ(formats, expected);
    }
}

// The borrowed bit entry, call by call: its description is read through the
// table's enumeration entry and its action, class set and status class are
// put as Nothing.
TEST_F(DeviceVariables, LoopFlagsBorrowsItsBitThroughTheTablesEnumEntry) {
    Traced("loop_flags");
    const auto lines = refhost::Trace::Lines();
    // The expected calls start at the first VarType get, so the label, help, class and handling
    // calls before it are left out.
    const auto first = std::find(lines.begin(), lines.end(), "IDDVariable.VarType get");
    ASSERT_NE(first, lines.end());
    const std::vector<std::string> type(first, lines.end());
    // The bit's description is read from the table's enumeration entry 1 after resolving a new
    // reference to analog_channel_flags. The entry goes into the bit list only after all its
    // fields are put.
    const std::vector<std::string> expected{
        "IDDVariable.VarType get",
        "IDDVarType.Kind put(5)",
        "IDDVariable.VarType get",
        "IDDVarType.Size put(1)",
        "IDDVariable.VarType get",
        "IDDVarType.MaxBitValue put(1)",
        "new DDBitEntry",
        "IDDBitEntry.Value put(1)",
        "new DDReference",
        "IDDReference.SetTarget(\"analog_channel_flags\", 0)",
        "IDDKernel.ResolveVariable(<DDReference analog_channel_flags 0>)",
        "IDDVariable.AsItem get",
        "IDDItem.AsVariable get",
        "IDDVariable.VarType get",
        "IDDVarType.EnumEntry get(1)",
        "IDDEnumEntry.Description get",
        "IDDBitEntry.Description put(\"Analog Output Channel\")",
        "IDDBitEntry.Help put(\"\")",
        "IDDBitEntry.Action putref(null)",
        "IDDBitEntry.Class putref(null)",
        "IDDBitEntry.StatusClass putref(null)",
        "IDDVariable.VarType get",
        "IDDVarType.BitEntry putref(1, <DDBitEntry>)",
    };
    EXPECT_EQ(type, expected);
}

// Two computes in a row each resolve every borrowed table again, so nothing is cached between
// calls. Own entries make no resolve and no reference.
TEST_F(DeviceVariables, EachBorrowedEntryResolvesItsTableAnewAndOwnEntriesNever) {
    for (const Row& row : Variables()) {
        if (row.entries.empty()) continue;
        SCOPED_TRACE(row.name);
        for (int call = 0; call < 2; ++call) {
            const auto calls = Traced(row.name);
            // For correctedVolumeUnit that is 23 resolves per call, one per borrowed unit, even
            // though all 23 name the same table.
            EXPECT_EQ(Count(calls, "IDDKernel.ResolveVariable"), BorrowedCount(row));
            EXPECT_EQ(Count(calls, "new DDReference"), BorrowedCount(row));
            EXPECT_EQ(Count(calls, "IDDEnumEntry.Help get"), 0u) << "a borrowed help is never read";
            std::vector<std::string> put, listed;
            for (const auto& c : calls)
                if (c.member == "IDDVarType.EnumEntry putref" || c.member == "IDDVarType.BitEntry putref")
                    put.push_back(c.args.at(0));
            for (const Expect& e : row.entries) listed.push_back(std::to_string(e.value));
            // The entry putref's first argument is the value. Matching it against the row's values
            // in order checks both the keys and the order in which they are put.
            EXPECT_EQ(put, listed) << "each entry under its own value, in list order";
        }
    }
}

// The borrowed texts the tables hold after Prepare. These are the descriptions the variables must
// copy.
TEST_F(DeviceVariables, BorrowedTextsAreTheCodeTablesOwn) {
    const struct {
        const char* table;
        std::int32_t value;
        const char16_t* text;
    } cases[] = {
        {"alarm_selection_code", 0, u"Hi|fr|Haut|de|Hoch"},
        {"alarm_selection_code", 1, u"Lo|fr|Bas|de|Tief"},
        {"alarm_selection_code", 239,
         u"Hold last out valu|fr|Figer der val sortie|de|L.Wert Ausg.geh.|kt|saisinn ho-rudoti"},
        {"alarm_selection_code", 251, u"None|fr|Néant|de|Kein|kt|nasi"},
        {"analog_channel_flags", 1, u"Analog Output Channel"},
        {"transfer_function_code", 0, u"Linear|fr|Linéaire|de|Linear|kt|rinia"},
        {"transfer_function_code", 1, u"Sq root|fr|Racine carrée|de|Radiziert|kt|sukuwhea ru-to"},
    };
    for (const auto& c : cases) EXPECT_EQ(TableText(host(), c.table, c.value), c.text) << c.table << " " << c.value;
    // units_code: each borrowed unit is the one the list means.
    const Row& unit = RowOf("correctedVolumeUnit");
    std::size_t i = 0;
    for (const Expect& e : unit.entries) {
        if (!e.table) continue;
        const auto text = TableText(host(), "units_code", e.value);
        ASSERT_TRUE(text) << e.value;
        // The English part is the text up to the first '|'. Text with no '|' compares whole, since
        // npos makes substr take everything.
        EXPECT_EQ(U8(text->substr(0, text->find(u'|'))), CorrectedVolumeUnitNames[i]) << e.value;
        ++i;
    }
    // The count of borrowed units must match the 23 names, so neither list can grow alone.
    EXPECT_EQ(i, std::size(CorrectedVolumeUnitNames));
    // The own entries are ones units_code lacks, or its 253, which the list does not borrow.
    for (std::int32_t own : {240, 242, 245, 246}) EXPECT_FALSE(TableText(host(), "units_code", own)) << own;
    ASSERT_TRUE(TableText(host(), "units_code", 253));
    EXPECT_NE(*TableText(host(), "units_code", 253), u"|en|Special");
}

// The table entry's description and help are changed after a first compute. The second compute
// must pick up the new description and still put an empty help.
TEST_F(DeviceVariables, ABorrowedTextIsTheTablesAtTheTimeOfTheCallWithoutItsHelp) {
    const struct {
        const char* variable;
        const char* table;
        std::int32_t value;
        std::size_t position;
        const char* list;
    } cases[] = {
        {"loop_alarm_code", "alarm_selection_code", 239, 2, "EnumEntry"},
        {"loop_flags", "analog_channel_flags", 1, 0, "BitEntry"},
        {"transfer_function", "transfer_function_code", 1, 1, "EnumEntry"},
        {"correctedVolumeUnit", "units_code", 27, 7, "EnumEntry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variable);
        ASSERT_EQ(host().Compute(c.variable), S_OK);
        auto* entry = TableEntry(host(), c.table, c.value);
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(entry->put_Description(comrt::BStr(u"changed|fr|changé").get()), S_OK);
        ASSERT_EQ(entry->put_Help(comrt::BStr(u"the table's help").get()), S_OK);
        ASSERT_EQ(host().Compute(c.variable), S_OK);
        // The position is the entry's index in the expected list. For example, 239 is the third
        // alarm selection, index 2, and 27 is index 7 of the units.
        const json got = Dump(c.variable)["VarType"][c.list][c.position];
        EXPECT_EQ(got["Value"], c.value);
        EXPECT_EQ(got["Description"], "changed|fr|changé");
        EXPECT_EQ(got["Help"], "");
    }
}

// units_code is given a type holding every entry but 27. The compute then stops at 27 with
// E_POINTER, keeping the 7 entries already put.
TEST_F(DeviceVariables, ATableWithoutTheEntryStopsTheListThereWithEPointer) {
    // units_code answers entry 27 with nothing: the entries before it stay.
    auto& table = Var("units_code");
    auto* old = refhost::HostCast<refhost::DDVarType>(table.VarType());
    ASSERT_NE(old, nullptr);
    const auto fresh = comrt::CreateInstance<IDDVarType>(hosttypes::CLSID_DDVarType);
    // The existing entry objects are copied into the fresh type, so only 27 is missing.
    for (auto& [value, entry] : old->enumEntries.entries) {
        if (value != 27) {
            ASSERT_EQ(fresh->putref_EnumEntry(value, entry.addressof()), S_OK);
        }
    }
    ASSERT_EQ(table.putref_VarType(fresh.get()), S_OK);

    // E_POINTER comes back through host().Compute with nothing written to the error log.
    EXPECT_EQ(host().Compute("correctedVolumeUnit"), E_POINTER);
    const json entries = Dump("correctedVolumeUnit")["VarType"]["EnumEntry"];
    ASSERT_EQ(entries.size(), 7u);
    // 242 is the last entry before 27 in list order, at index 6.
    EXPECT_EQ(entries.back()["Value"], 242);
    EXPECT_TRUE(host().Log().Texts().empty());
}

// Float rows get a new type object on every call. Other kinds keep the object the variable held
// before the first call, and two calls leave the same dump.
TEST_F(DeviceVariables, EveryCallPutsANewFloatTypeAndKeepsAnyOtherTypeObject) {
    for (const Row& row : Variables()) {
        SCOPED_TRACE(row.name);
        const ComPtr<IDDVarType> before = Var(row.name).VarType();
        ASSERT_EQ(ComputeInPlace(row.name), S_OK);
        const ComPtr<IDDVarType> first = Var(row.name).VarType();
        ASSERT_EQ(ComputeInPlace(row.name), S_OK);
        const ComPtr<IDDVarType> second = Var(row.name).VarType();
        if (row.kind == Kind::Float) {
            EXPECT_NE(first, before);
            EXPECT_NE(second, first);
        } else {
            EXPECT_EQ(first, before);
            EXPECT_EQ(second, before);
        }
        EXPECT_EQ(Dump(row.name), Expected(row)) << "a second call leaves what the first left";
    }
}

TEST_F(DeviceVariables, OnlyTheOwnClassStaysAndHandlingIsLeftWhereNoCallIsMade) {
    for (const Row& row : Variables()) {
        SCOPED_TRACE(row.name);
        auto& variable = Var(row.name);
        // What a host may hold from before: another class, Write set, Read cleared.
        std::int32_t service = 11, write = Write, read = Read;
        ASSERT_EQ(variable.ClassSet()->put_Flag(&service, VARIANT_TRUE), S_OK);
        ASSERT_EQ(variable.put_Handling(&write, VARIANT_TRUE), S_OK);
        ASSERT_EQ(variable.put_Handling(&read, VARIANT_FALSE), S_OK);
        ASSERT_EQ(ComputeInPlace(row.name), S_OK);
        std::vector<int> classes = row.classes;
        std::sort(classes.begin(), classes.end());
        const json dump = Dump(row.name);
        // The class list afterwards is only the row's own classes, so class 11 does not survive.
        EXPECT_EQ(dump["Class"], json(classes));
        if (row.handling.empty()) {
            // Rows without handling calls keep the host's flags: Write alone, since Read was
            // cleared.
            EXPECT_EQ(dump["Handling"], json::array({Write})) << "the host's flags survive";
        } else {
            std::vector<int> handling = row.handling;
            std::sort(handling.begin(), handling.end());
            // Rows with handling calls end with exactly their own flags, whatever the host held
            // before.
            EXPECT_EQ(dump["Handling"], json(handling));
        }
    }
}

TEST_F(DeviceVariables, TheCorrectedVolumeFlowHasNoSerialNumberOfItsOwn) {
    // No such variable is registered, so the host's compute fails before any component call.
    EXPECT_EQ(host().Compute("correctedVolumeFlowSensorSerialNumber"), TYPE_E_ELEMENTNOTFOUND);
    // Asked by that name, the component matches nothing and leaves the object alone.
    auto& other = Var("pvSensorSerialNumber");
    comrt::BStr name(u"correctedVolumeFlowSensorSerialNumber");
    IDDVariable* obj = &other;
    ComPtr<IDDVariable> result;
    refhost::Trace::Clear();
    refhost::Trace::On();
    // Called directly on another variable under that name, the component returns S_OK, makes no
    // host call, keeps obj unchanged and puts no label.
    EXPECT_EQ(model()->ComputeVarAttrs(host().Kernel().get(), host().ComponentModel().get(), name.addressof(), &obj,
                                       result.put()),
              S_OK);
    refhost::Trace::Off();
    EXPECT_TRUE(refhost::Trace::Entries().empty());
    EXPECT_EQ(obj, &other);
    EXPECT_FALSE(other.Label().has_value());
}

// Fails every host call of every procedure in turn: the code reaches the
// host, what was set before stays, nothing leaks.
TEST(DeviceVariablesSweep, EveryHostCallOfEveryProcedure) {
    std::size_t procedures = 0;
    for (const Row& row : Variables()) {
        // Each target fails every host call of one procedure in turn and then runs check on what
        // that procedure left.
        SweepTarget target;
        target.title = row.name;
        target.prepare = Prepare;
        const std::string name = row.name;
        target.run = [name](refhost::Host& host) { return host.Compute(name); };
        target.check = [name](refhost::Host& host, std::size_t) {
            std::size_t entries = 0;
            bool labelled = false, helped = false;
            for (const auto& call : refhost::Trace::Entries()) {
                // Failed calls changed nothing on the host, so only successful puts count toward
                // what must remain.
                if (call.failed) continue;
                if (call.member == "IDDVarType.EnumEntry putref" || call.member == "IDDVarType.BitEntry putref")
                    ++entries;
                if (call.member == "IDDVariable.Label put") labelled = true;
                if (call.member == "IDDVariable.Help put") helped = true;
            }
            auto* variable = host.Find<refhost::DDVariable>(name);
            ASSERT_NE(variable, nullptr);
            auto* type = refhost::HostCast<refhost::DDVarType>(variable->VarType());
            ASSERT_NE(type, nullptr);
            // Both entry lists are summed, so one count serves enumerated and bit-enumerated
            // kinds. A Float or serial type expects zero.
            EXPECT_EQ(type->enumEntries.entries.size() + type->bitEntries.entries.size(), entries);
            // The label and help must be present exactly when their put succeeded.
            EXPECT_EQ(variable->Label().has_value(), labelled);
            EXPECT_EQ(variable->Help().has_value(), helped);
            EXPECT_TRUE(host.Log().Texts().empty());
        };
        // Each procedure must reach at least one host call for the sweep to fail.
        EXPECT_GT(Sweep(target), 0u);
        ++procedures;
        // The first procedure with a failure ends the loop, so one broken procedure does not
        // repeat its errors across the remaining rows.
        if (::testing::Test::HasFailure()) break;
    }
    // 50 confirms the loop ran every row without stopping early.
    EXPECT_EQ(procedures, 50u);
}

}  // namespace
}  // namespace ddk::testing
