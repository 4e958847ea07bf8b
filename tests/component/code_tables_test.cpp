// The 23 code tables as the host sees them after computing each by name:
// their shape, value sets, stored order and texts, the call sequence of one
// table, and a failure sweep over all of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host_support.h"

namespace ddk::testing {
namespace {

using std::int32_t;

// One enum entry as read back: the value it was stored under, its description and its help.
struct EntryText {
    int32_t value = 0;
    std::u16string description;
    std::optional<std::u16string> help;  // nullopt: never written
};

// What the host holds for one code-table variable.
struct TableState {
    // All three stay nullopt when the variable has no var type of the host's own class.
    std::optional<int32_t> kind;
    std::optional<std::int16_t> size;
    std::optional<int32_t> maxEnumValue;
    std::vector<EntryText> entries;  // in the order the host received them

    // Linear search returning the first entry with this value, or null when there is none.
    const EntryText* Find(int32_t value) const {
        for (const auto& e : entries)
            if (e.value == value) return &e;
        return nullptr;
    }
    std::vector<int32_t> Values() const {
        std::vector<int32_t> values;
        for (const auto& e : entries) values.push_back(e.value);
        return values;
    }
};

// Reads back what the host holds for one code-table variable. When the var type is missing or not
// the host's class, an empty state with no kind is returned.
TableState ReadTable(const refhost::DDVariable& variable) {
    TableState state;
    const auto* type = refhost::HostCast<refhost::DDVarType>(variable.VarType());
    if (!type) return state;
    state.kind = type->kind;
    state.size = type->size;
    state.maxEnumValue = type->maxEnumValue;
    // Entries are walked in the order enumEntries.entries yields them, which the tests treat as
    // the order received. Each key is the value the entry was put under.
    for (const auto& [key, object] : type->enumEntries.entries) {
        const auto* entry = refhost::HostCast<refhost::DDEnumEntry>(object);
        EntryText text;
        text.value = key;
        if (entry && entry->value) {
            // An entry's own Value, when set, must equal the key it is stored under.
            EXPECT_EQ(*entry->value, key) << "entry stored under another value";
        }
        // An unset description stays the empty string, while an unset help stays nullopt, which
        // the tests read as never written.
        if (entry && entry->description) text.description = std::u16string(entry->description->view());
        if (entry && entry->help) text.help = std::u16string(entry->help->view());
        state.entries.push_back(std::move(text));
    }
    return state;
}

// A multilingual text cut at its language tags: the untagged piece, then
// one piece per tag, in stored order.
struct Piece {
    std::u16string tag;  // "" for the untagged piece, else "fr", "de", "kt"
    std::u16string text;
};
// Splits at tags of the form "|xx|" with one of four known codes; any other bar stays in the text.
// For example, "Hz|kt|.b.Hz.e." gives the untagged piece "Hz" and the kt piece ".b.Hz.e.". The
// untagged piece always exists, even when empty.
std::vector<Piece> Pieces(std::u16string_view s) {
    std::vector<Piece> pieces{{u"", u""}};
    for (std::size_t i = 0; i < s.size();) {
        // Needs the closing bar at i + 3 inside the string before it reads the two tag characters.
        if (s[i] == u'|' && i + 3 < s.size() && s[i + 3] == u'|') {
            const std::u16string tag(s.substr(i + 1, 2));
            if (tag == u"fr" || tag == u"de" || tag == u"kt" || tag == u"en") {
                pieces.push_back({tag, u""});
                i += 4;
                continue;
            }
        }
        // Plain characters go to the piece opened last.
        pieces.back().text += s[i++];
    }
    return pieces;
}
// "fr de kt" for a text with those sections after its untagged piece.
std::string Tags(std::u16string_view s) {
    // For example, NotUsed gives "fr de kt" and a text without tags gives "". Tags keep their
    // stored order.
    std::string tags;
    const auto pieces = Pieces(s);
    // Starts at 1 to skip the untagged piece.
    for (std::size_t i = 1; i < pieces.size(); ++i) tags += (tags.empty() ? "" : " ") + comrt::ToUtf8(pieces[i].tag);
    return tags;
}
// The English text is the untagged piece before the first tag.
std::u16string English(std::u16string_view s) { return Pieces(s).front().text; }
// Returns the first piece with this tag, or nullopt. An empty tag never matches, so the untagged
// piece cannot be fetched this way.
std::optional<std::u16string> Section(std::u16string_view s, std::u16string_view tag) {
    for (const auto& p : Pieces(s))
        if (p.tag == tag && !tag.empty()) return p.text;
    return std::nullopt;
}
// The text without its section of `tag`.
std::u16string Without(std::u16string_view s, std::u16string_view tag) {
    // Rebuilds the text with its tag markers, leaving out every piece with that tag. For example,
    // "Monel|de|Monel|kt|moneru" without "de" gives "Monel|kt|moneru".
    std::u16string out;
    for (const auto& p : Pieces(s))
        if (p.tag != tag) out += (p.tag.empty() ? u"" : u"|" + p.tag + u"|") + p.text;
    return out;
}

// Inclusive at both ends: Range(4, 14) has 11 values, and first > last gives none.
std::vector<int32_t> Range(int32_t first, int32_t last) {
    std::vector<int32_t> values;
    for (int32_t v = first; v <= last; ++v) values.push_back(v);
    return values;
}
// Concatenates the parts in the given order.
std::vector<int32_t> Join(std::initializer_list<std::vector<int32_t>> parts) {
    std::vector<int32_t> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// One entry's whole texts.
struct FullRow {
    const char* table;
    int32_t value;
    std::u16string_view description;
    std::u16string_view help;
};

class CodeTables : public WithHost {
protected:
    void SetUp() override {
        WithHost::SetUp();
        // Each test starts with all items initialised.
        ASSERT_EQ(host().InitAll(), S_OK);
    }
    refhost::DDVariable* Variable(std::string_view name) {
        // A missing variable is recorded as a failure and returned as null.
        auto* variable = host().Find<refhost::DDVariable>(name);
        EXPECT_NE(variable, nullptr) << name;
        return variable;
    }
    // Recomputes the named table on every call, then reads it back; a missing variable gives an
    // empty state.
    TableState Compute(std::string_view name) {
        EXPECT_EQ(host().Compute(name), S_OK) << name;
        const auto* variable = Variable(name);
        return variable ? ReadTable(*variable) : TableState{};
    }
    // Each row computes its table afresh and compares one entry's description and help as UTF-8,
    // so mismatches print readably.
    void ExpectRows(std::initializer_list<FullRow> rows) {
        for (const FullRow& row : rows) {
            SCOPED_TRACE(std::string(row.table) + " " + std::to_string(row.value));
            const TableState t = Compute(row.table);
            const EntryText* e = t.Find(row.value);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(comrt::ToUtf8(e->description), comrt::ToUtf8(row.description));
            // An unwritten help is compared as "<unset>", so it can never pass for the empty help.
            EXPECT_EQ(comrt::ToUtf8(e->help.value_or(u"<unset>")), comrt::ToUtf8(row.help));
        }
    }
};

// Shared texts of the special values 250 to 253, which several tables carry. Reserved, unlike the
// others, has no kt piece.
const std::u16string NotUsed = u"Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai";
const std::u16string None = u"None|fr|Néant|de|Kein|kt|nasi";
const std::u16string Unknown = u"Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn";
const std::u16string Spcl = u"Spcl|fr|Spécial|de|Sonder|kt|supesyaru";
const std::u16string Reserved = u"Reserved|fr|Réservé|de|reserviert";

// ------------------------------------------------------------ every table

struct ValueText {
    // A value and its whole description, compared against the first or last stored entry.
    int32_t value;
    std::u16string description;
};

struct Shape {
    const char* name;
    // Expected Size and MaxEnumValue of the table's var type.
    std::int16_t size;
    int32_t maxEnumValue;
    // Expected number of entries.
    std::size_t count;
    ValueText first;
    ValueText last;
    std::vector<int32_t> values;       // the stored order; empty where a test of its own checks it
    // When true, every help is empty and emptyHelps is ignored.
    bool allHelpsEmpty;
    std::vector<int32_t> emptyHelps;   // when not all: exactly these have the empty help
};

// One row per table, 23 in all; maxEnumValue is also the largest stored value. For example,
// device_variable_family_codes stores Range(4, 14) plus 250, which is 11 + 1 = 12 entries and
// matches its count.
const Shape Shapes[] = {
    {"units_code", 1, 253, 174, {32, u"degC|fr|°C|de|°C|kt|.b.degC.e."}, {253, Spcl}, {}, false,
     {151, 250, 251, 252, 253}},
    {"transfer_function_code", 1, 253, 14, {0, u"Linear|fr|Linéaire|de|Linear|kt|rinia"}, {253, Spcl},
     {0, 1, 2, 3, 4, 5, 230, 231, 232, 233, 250, 251, 252, 253}, false, {250, 251, 252, 253}},
    {"material_code", 1, 253, 47, {0, u"Carbon Steel|fr|Acier carbone|de|Stahl|kt|ka-bonn suti-ru"}, {253, Spcl},
     {}, false, {250, 251, 252, 253}},
    {"alarm_selection_code", 1, 253, 7, {0, u"Hi|fr|Haut|de|Hoch"}, {253, Spcl}, {0, 1, 239, 250, 251, 252, 253},
     false, {250, 251, 252, 253}},
    {"write_protect_code", 1, 253, 6, {0, u"No|fr|Non|de|Nein|kt|.b.No.e."}, {253, Spcl},
     {0, 1, 250, 251, 252, 253}, false, {250, 251, 252, 253}},
    {"company_identification_code", 2, 24633, 288, {0, u"Standard|fr|Standard|de|Standard|kt|sutannda-do"},
     {24633, u"Manufacturer 0x6039"}, {}, true, {}},
    {"burst_mode_control_code", 1, 253, 8, {0, u"Off|fr|Arrêt|de|Aus|kt|.b.Off.e."}, {253, Reserved},
     {0, 1, 2, 3, 250, 251, 252, 253}, true, {}},
    {"physical_signaling_codes", 1, 6, 6,
     {0, u"Bell 202 current|fr|Courant Bell 202|de|Bell 202 Strom|kt|.b.Bell 202 .e.dennryuu"}, {6, Spcl},
     {0, 1, 2, 3, 4, 6}, false, {0, 1, 2, 6}},
    {"flag_assignment", 1, 128, 6,
     {1, u"Multisnsr dev|fr|App multicapteur|de|Mehrsensorengerät|kt|marutisennsa- debaisu"},
     {128, u"PSK w/ Loop current disabled"}, {1, 2, 4, 8, 64, 128}, false, {2, 4, 8, 64, 128}},
    {"operating_mode_code", 1, 253, 5, {0, Reserved}, {253, Reserved}, {0, 250, 251, 252, 253}, true, {}},
    {"analog_output_numbers_code", 1, 4, 5, {0, u"Primary"}, {4, u"Quinary"}, {0, 1, 2, 3, 4}, false, {}},
    {"loop_current_mode_codes", 1, 1, 2, {0, u"Disabled"}, {1, u"Enabled"}, {0, 1}, true, {}},
    {"write_device_variable_codes", 1, 1, 2, {0, u"Normal"}, {1, u"Fixed value"}, {0, 1}, true, {}},
    {"device_variable_family_codes", 1, 250, 12, {4, u"Temperature"}, {250, NotUsed},
     Join({Range(4, 14), {250}}), true, {}},
    {"device_variable_classification_codes", 1, 96, 34,
     {0, u"Device variable not classified|de|Gerätevariable nicht klassifiziert"}, {96, u"Acceleration"},
     Join({{0}, Range(64, 96)}), true, {}},
    {"trim_point_codes", 1, 3, 4, {0, u"Trim not supported"}, {3, u"Lower and Upper trim point supported"},
     {0, 1, 2, 3}, true, {}},
    {"capture_mode_codes", 1, 2, 3, {0, u"Disabled"}, {2, u"Enabled - Capture from burst messages"}, {0, 1, 2},
     true, {}},
    {"physical_layer_type_codes", 1, 1, 2, {0, u"Asynchronous (FSK)"}, {1, u"Synchronous (PSK)"}, {0, 1}, true,
     {}},
    {"lock_device_status_codes", 1, 16, 5, {1, u"Device is locked"}, {16, u"Locked by gateway"},
     {1, 2, 4, 8, 16}, true, {}},
    {"analog_channel_flags", 1, 1, 2, {0, u"Analog Input Channel"}, {1, u"Analog Output Channel"}, {0, 1}, true,
     {}},
    {"process_data_status", 1, 3, 4, {0, u"Bad"}, {3, u"Good"}, {0, 1, 2, 3}, true, {}},
    {"limit_status", 1, 3, 4, {0, u"Not limited"}, {3, u"Constant"}, {0, 1, 2, 3}, true, {}},
    {"device_family_status", 1, 8, 1, {8, u"More device family status available"},
     {8, u"More device family status available"}, {8}, true, {}},
};

TEST_F(CodeTables, EveryTableGetsClassLocalItsTypeAndItsEntries) {
    for (const Shape& s : Shapes) {
        SCOPED_TRACE(s.name);
        const TableState t = Compute(s.name);
        ASSERT_NE(Variable(s.name), nullptr);
        const auto& variable = *Variable(s.name);
        // Class Local only; nothing but the class and the type.
        EXPECT_EQ(refhost::HostCast<refhost::DDClassSet>(variable.ClassSet())->flags.TrueIndexes(),
                  nlohmann::ordered_json::array({12}));
        // Besides the class and the type, nothing may be written: no label, help, constant unit,
        // handling or edit actions.
        EXPECT_FALSE(variable.Label().has_value());
        EXPECT_FALSE(variable.Help().has_value());
        EXPECT_FALSE(variable.ConstantUnit().has_value());
        EXPECT_FALSE(variable.Handling().Written());
        EXPECT_FALSE(variable.EditActions().has_value());

        // Every table's var type gets the same kind, 4.
        EXPECT_EQ(t.kind, 4);
        EXPECT_EQ(t.size, s.size);
        EXPECT_EQ(t.maxEnumValue, s.maxEnumValue);
        // Asserted so that front and back below refer to real entries.
        ASSERT_EQ(t.entries.size(), s.count);
        EXPECT_EQ(t.entries.front().value, s.first.value);
        EXPECT_EQ(comrt::ToUtf8(t.entries.front().description), comrt::ToUtf8(s.first.description));
        EXPECT_EQ(t.entries.back().value, s.last.value);
        EXPECT_EQ(comrt::ToUtf8(t.entries.back().description), comrt::ToUtf8(s.last.description));
        // Tables whose values are empty here have their stored order checked in tests of their
        // own.
        if (!s.values.empty()) {
            EXPECT_EQ(t.Values(), s.values);
        }

        const auto values = t.Values();
        // A value put twice would make the set smaller than the list.
        EXPECT_EQ(std::set<int32_t>(values.begin(), values.end()).size(), values.size()) << "a value put twice";
        // The largest stored value must equal the declared MaxEnumValue; the count asserted above
        // guarantees at least one value.
        EXPECT_EQ(*std::max_element(values.begin(), values.end()), s.maxEnumValue);
        const std::set<int32_t> emptyHelps(s.emptyHelps.begin(), s.emptyHelps.end());
        for (const EntryText& e : t.entries) {
            SCOPED_TRACE("value " + std::to_string(e.value));
            EXPECT_FALSE(e.description.empty());
            // Every entry's help must be written, even when empty. It is empty exactly when the
            // whole table has empty helps or the value is listed, for example 151 and 250 to 253
            // in units_code.
            ASSERT_TRUE(e.help.has_value()) << "help not written";
            EXPECT_EQ(e.help->empty(), s.allHelpsEmpty || emptyHelps.count(e.value) > 0);
        }
    }
}

// ------------------------------------------------------------ units_code

struct UnitRow {
    int32_t code;
    std::u16string_view symbol;  // the English piece of the description
};

// The stored order: runs of one physical quantity each.
const UnitRow UnitOrder[] = {
    // Temperature
    {32, u"degC"}, {33, u"degF"}, {34, u"degR"}, {35, u"Kelvin"},
    // Pressure
    {1, u"inH2O"}, {2, u"inHg"}, {3, u"ftH2O"}, {4, u"mmH2O"}, {5, u"mmHg"}, {6, u"psi"}, {7, u"bar"}, {8, u"mbar"},
    {9, u"g/Sqcm"}, {10, u"kg/Sqcm"}, {11, u"Pa"}, {12, u"kPa"}, {13, u"torr"}, {14, u"atm"}, {145, u"inH2O @60DegF"},
    {237, u"MPa"}, {238, u"inH2O @4DegC"}, {239, u"mmH2O @4DegC"},
    // Volume flow
    {15, u"Cuft/min"}, {16, u"gal/min"}, {17, u"L/min"}, {18, u"Impgal/min"}, {19, u"Cum/h"}, {22, u"gal/s"},
    {23, u"MMgal/d"}, {24, u"L/s"}, {25, u"ML/d"}, {26, u"Cuft/s"}, {27, u"Cuft/d"}, {28, u"Cum/s"}, {29, u"Cum/d"},
    {30, u"Impgal/h"}, {31, u"Impgal/d"}, {121, u"NmlCum/h"}, {122, u"NmlL/h"}, {123, u"StdCuft/min"},
    {130, u"Cuft/h"}, {131, u"Cum/min"}, {132, u"bbl/s"}, {133, u"bbl/min"}, {134, u"bbl/h"}, {135, u"bbl/d"},
    {136, u"gal/h"}, {137, u"Impgal/s"}, {138, u"L/h"}, {235, u"gal/d"},
    // Velocity
    {20, u"ft/s"}, {21, u"m/s"}, {114, u"in/s"}, {115, u"in/min"}, {116, u"ft/min"}, {120, u"m/h"},
    // Volume
    {40, u"gal"}, {41, u"L"}, {42, u"Impgal"}, {43, u"Cum"}, {46, u"bbl"}, {110, u"bush"}, {111, u"Cuyd"},
    {112, u"Cuft"}, {113, u"Cuin"}, {124, u"bbl(liq)"}, {166, u"NmlCum"}, {167, u"NmlL"}, {168, u"StdCuft"},
    {236, u"hL"},
    // Length
    {44, u"ft"}, {45, u"m"}, {47, u"in"}, {48, u"cm"}, {49, u"mm"},
    // Time
    {50, u"min"}, {51, u"s"}, {52, u"h"}, {53, u"d"},
    // Mass
    {60, u"g"}, {61, u"kg"}, {62, u"MetTon"}, {63, u"lb"}, {64, u"STon"}, {65, u"LTon"}, {125, u"ounce"},
    // Mass flow
    {70, u"g/s"}, {71, u"g/min"}, {72, u"g/h"}, {73, u"kg/s"}, {74, u"kg/min"}, {75, u"kg/h"}, {76, u"kg/d"},
    {77, u"MetTon/min"}, {78, u"MetTon/h"}, {79, u"MetTon/d"}, {80, u"lb/s"}, {81, u"lb/min"}, {82, u"lb/h"},
    {83, u"lb/d"}, {84, u"STon/min"}, {85, u"STon/h"}, {86, u"STon/d"}, {87, u"LTon/h"}, {88, u"LTon/d"},
    // Density
    {90, u"SGU"}, {91, u"g/Cucm"}, {92, u"kg/Cum"}, {93, u"lb/gal"}, {94, u"lb/Cuft"}, {95, u"g/mL"}, {96, u"kg/L"},
    {97, u"g/L"}, {98, u"lb/Cuin"}, {99, u"STon/Cuyd"}, {100, u"degTwad"}, {102, u"degBaum hv"}, {103, u"degBaum lt"},
    {104, u"degAPI"}, {146, u"ug/L"}, {147, u"ug/Cum"},
    // Viscosity
    {54, u"cSt"}, {55, u"cP"},
    // Voltage
    {36, u"mV"}, {58, u"V"},
    // Current
    {39, u"mA"},
    // Resistance
    {37, u"ohm"}, {163, u"kO"},
    // Torque
    {69, u"Nm"},
    // Energy
    {89, u"datherm"}, {126, u"ft lbf"}, {128, u"kWh"}, {162, u"Mcal"}, {164, u"MJ"}, {165, u"Btu"},
    // Power
    {127, u"kW"}, {129, u"hp"}, {140, u"Mcal/h"}, {141, u"MJ/h"}, {142, u"Btu/h"},
    // Angular velocity
    {117, u"deg/s"}, {118, u"rev/s"}, {119, u"rpm"},
    // Other units
    {38, u"Hz"}, {56, u"uMho"}, {57, u"%"}, {59, u"pH"}, {66, u"mS/cm"}, {67, u"uS/cm"}, {68, u"N"},
    {101, u"degBrix"}, {105, u"% sol-wt"}, {106, u"% sol-vol"}, {107, u"degBall"}, {108, u"proof/vol"},
    {109, u"proof/mass"}, {139, u"ppm"}, {143, u"deg"}, {144, u"rad"}, {148, u"%Cs"}, {149, u"Vol%"},
    {150, u"% Stm Qual"}, {151, u"ft.in16"}, {152, u"Cuft/lb"}, {153, u"pF"}, {154, u"mL/L"}, {155, u"uL/L"},
    {160, u"% plato"}, {161, u"%LEL"}, {169, u"ppb"},
    // Special codes
    {250, u"Not used"}, {251, u"None"}, {252, u"Unknown"}, {253, u"Spcl"},
};

// The symbol of the "|kt|" piece: "Cu" before a unit becomes a "3" after it
// (with a blank after a leading "Nml" or "Std"), "Sq" before "cm" a "2".
std::string KtSymbol(std::string s) {
    // Matches an optional Nml or Std prefix, then Cu and a length unit. Built once, on first use.
    static const std::regex cube("(Nml|Std)?Cu(cm|ft|yd|in|m)");
    std::string out;
    std::smatch m;
    // Copies the text before each match, then the prefix followed by a blank, then the unit
    // followed by 3. So "StdCuft" becomes "Std ft3" and "kg/Cum" becomes "kg/m3".
    while (std::regex_search(s, m, cube)) {
        out += m.prefix().str();
        if (m[1].matched) out += m[1].str() + " ";
        out += m[2].str() + "3";
        s = m.suffix().str();
    }
    // Appends what follows the last match.
    out += s;
    // Then every "Sqcm" becomes "cm2", so "g/Sqcm" becomes "g/cm2".
    for (std::size_t at; (at = out.find("Sqcm")) != std::string::npos;) out.replace(at, 4, "cm2");
    return out;
}
// The "|kt|" piece of a unit description, without its tag.
std::string ExpectedUnitKt(int32_t code, const std::string& symbol) {
    // The special codes carry the same kt texts as NotUsed, None, Unknown and Spcl.
    switch (code) {
        case 250: return "siyousinai";
        case 251: return "nasi";
        case 252: return "mikakuninn";
        case 253: return "supesyaru";
    }
    // A lone percent sign is kept as it is, as in "%|kt|%".
    if (symbol == "%") return "%";
    // A leading "% " stays outside the markers: "% sol-wt" gives "% .b.sol-wt.e.".
    if (symbol.starts_with("% ")) return "% .b." + KtSymbol(symbol.substr(2)) + ".e.";
    // Any other symbol is converted and wrapped, so "Hz" gives ".b.Hz.e.".
    return ".b." + KtSymbol(symbol) + ".e.";
}

// Returns the tags of the first list that holds the code, else the default; a code found in two
// lists gets the earlier one.
std::string TagsFromLists(int32_t code, std::initializer_list<std::pair<const char*, std::set<int32_t>>> lists,
                          const char* otherwise) {
    for (const auto& [tags, codes] : lists)
        if (codes.count(code)) return tags;
    return otherwise;
}

TEST_F(CodeTables, UnitsComeInRunsOfOneQuantityWithTheirSymbols) {
    const TableState t = Compute("units_code");
    ASSERT_EQ(t.entries.size(), std::size(UnitOrder));
    for (std::size_t i = 0; i < t.entries.size(); ++i) {
        SCOPED_TRACE("position " + std::to_string(i));
        // Stored order and English symbol must match UnitOrder position by position.
        EXPECT_EQ(t.entries[i].value, UnitOrder[i].code);
        EXPECT_EQ(comrt::ToUtf8(English(t.entries[i].description)), comrt::ToUtf8(UnitOrder[i].symbol));
    }
    // 155 + 10 + 5 + 4 = 174 codes, the count given in Shapes.
    const auto present = Join({Range(1, 155), Range(160, 169), Range(235, 239), Range(250, 253)});
    // Every code from 0 to 255 must be present exactly when listed, so gaps such as 0, 156 to 159
    // and 254 stay empty.
    for (int32_t v = 0; v <= 255; ++v)
        EXPECT_EQ(t.Find(v) != nullptr, std::count(present.begin(), present.end(), v) == 1) << v;
}

TEST_F(CodeTables, UnitDescriptionsHaveTheirLanguagesAndTheKtSymbol) {
    const TableState t = Compute("units_code");
    for (const EntryText& e : t.entries) {
        SCOPED_TRACE("code " + std::to_string(e.value));
        // Most codes carry all three languages. The lists name the exceptions, and the empty tag
        // string means English only.
        const std::string tags = TagsFromLists(
            e.value,
            {{"de kt", {11,  13,  14,  16,  20,  21,  22,  35,  37,  40,  44,  45,  50,  52,  60,  63,  65,  71,  72,
                        75,  80,  81,  82,  87,  120, 126, 127, 128, 129, 136, 139, 140, 141, 142, 162, 164, 165}},
             {"fr kt", {1, 2, 46, 100, 101, 102, 103, 104, 107, 108, 109, 110, 151}},
             {"kt", {3,  4,  5,  6,  7,  8,  36, 38, 39, 48, 49, 51, 54, 57, 59, 61, 66, 67, 70, 73, 74, 90, 132, 133,
                     134, 153, 163, 237}},
             {"fr de", {117, 118, 119}},
             {"", {68, 69, 114, 115, 116, 143, 144, 145, 146, 147, 148, 149, 154, 155, 161, 169}}},
            "fr de kt");
        EXPECT_EQ(Tags(e.description), tags);
        // Where a kt piece exists, it must equal what ExpectedUnitKt derives from the English
        // symbol.
        if (const auto kt = Section(e.description, u"kt")) {
            EXPECT_EQ(comrt::ToUtf8(*kt), ExpectedUnitKt(e.value, comrt::ToUtf8(English(e.description))));
        }
        // No piece may be empty, the English one included.
        for (const auto& p : Pieces(e.description)) EXPECT_FALSE(p.text.empty()) << "an empty piece";
    }
}

TEST_F(CodeTables, UnitHelpsHaveTheirLanguages) {
    const TableState t = Compute("units_code");
    for (const EntryText& e : t.entries) {
        SCOPED_TRACE("code " + std::to_string(e.value));
        ASSERT_TRUE(e.help.has_value());
        // These five have the empty help, as in Shapes.
        if (std::set<int32_t>{151, 250, 251, 252, 253}.count(e.value)) {
            EXPECT_EQ(*e.help, u"");
            continue;
        }
        // Help tags follow their own exceptions, which differ from those of the descriptions.
        const std::string tags =
            TagsFromLists(e.value,
                          {{"fr de", {69, 114, 115, 116, 117, 118, 119, 125, 143}},
                           {"de kt", {163, 165}},
                           {"fr kt", {38}},
                           {"", {68, 144, 145, 146, 147, 148, 149, 154, 155, 161, 169}}},
                          "fr de kt");
        EXPECT_EQ(Tags(*e.help), tags);
        for (const auto& p : Pieces(*e.help)) EXPECT_FALSE(p.text.empty()) << "an empty piece";
    }
}

TEST_F(CodeTables, UnitRowsGivenInFull) {
    // Whole rows where a help has fewer languages than its description or none, where a piece
    // differs from the English one, and where help or description is empty.
    ExpectRows({
        {"units_code", 145, u"inH2O @60DegF", u"Inches of Water at 60 Degrees Fahrenheit"},
        {"units_code", 154, u"mL/L", u"Mililiters per Liter"},
        {"units_code", 116, u"ft/min", u"Feet per Minute- Unit for speed.|fr|Pieds par minute|de|Fuß pro Minute"},
        {"units_code", 143, u"deg",
         u"Degrees- Unit of angular measurement.|fr|Degré : unité de mesure angulaire.|de|Grad: Einheit für "
         u"Winkelmessung."},
        {"units_code", 118, u"rev/s|fr|t/s|de|1/s",
         u"Revolutions per Second- Unit for rotation.|fr|Rotations par seconde : unité de rotation.|de|Umdrehungen "
         u"pro Sekunde: Einheit für Rotation."},
        {"units_code", 125, u"ounce|fr|once|de|Unze|kt|.b.ounce.e.",
         u"Ounce of weight, on Earth (Avoirdupois).|fr|Once de poids, sur terre (avoirdupoids).|de|Gewichtsunze, "
         u"auf Erde (Avoirdupois)."},
        {"units_code", 163, u"kO|kt|.b.kO.e.", u"Kilo ohms|de|Kiloohm|kt|kiroo-mu"},
        {"units_code", 38, u"Hz|kt|.b.Hz.e.", u"Hertz|fr|Hertz|kt|herutu"},
        {"units_code", 151, u"ft.in16|fr|ft.en16|kt|.b.ft.in16.e.", u""},
        {"units_code", 250, NotUsed, u""},
        {"units_code", 57, u"%|kt|%", u"Percent|fr|Pour-cent|de|Prozent|kt|pa-sennto"},
        {"units_code", 35, u"Kelvin|de|Kelvin|kt|.b.Kelvin.e.",
         u"Degrees Kelvin|fr|Degrés Kelvin|de|Kelvin|kt|.b.Deg .e.kerubinn"},
        {"units_code", 1, u"inH2O|fr|inH20|kt|.b.inH2O.e.",
         u"Inches of Water at 68 Degrees Fahrenheit|fr|Pouces d'eau à 20°C (68°F)|de|Inch Wassersäule bei 20°C "
         u"(68°F)|kt|innti suityuu .b.at 68 deg .e.fwa-rennhaito"},
        {"units_code", 239, u"mmH2O @4DegC|fr|mmH20 (4°C)|de|mmH2O (4°C)|kt|.b.mmH2O @4DegC.e.",
         u"Millimeters of Water at 4 Degrees Celsius|fr|Millimètres d'eau à 4°C|de|Millimeter Wassersäule bei "
         u"4°C|kt|mirime-ta- suityuu .b.at 4 deg .e.serusiusu"},
        {"units_code", 92, u"kg/Cum|fr|kg/m3|de|kg/m3|kt|.b.kg/m3.e.",
         u"Kilograms Per Cubic Meter|fr|Kilogrammes par centimètre cube|de|Kilogramm pro Kubikmeter|kt|kiroguramu "
         u"pa- kyu-biltuku me-ta-"},
        {"units_code", 122, u"NmlL/h|fr|ln/h|de|Nl/h|kt|.b.NmlL/h.e.",
         u"Normal liters (at 273.15 degrees Kelvin, 101.325 kilo pascals)per hour.|fr|Litres normaux (273,15 °K, "
         u"101,325 kPa) par heure.|de|Normliter (bei 273,15 Kelvin, 101,325 Kilopascal) pro Stunde.|kt|no-maru "
         u"riltuta- (.b.at 273.15 deg .e.kerubinn, 101.325 kiropasukaru) pa- awa-."},
        {"units_code", 129, u"hp|de|PS|kt|.b.hp.e.",
         u"UK Horsepower (550 ft lbf/s).|fr|Horse-power (0,74570 kw).|de|Pferdestärke (0,74570 kW).|kt|.b.UK "
         u".e.bariki (550 .b.ft lbf/s)..e."},
        {"units_code", 168, u"StdCuft|fr|Std ft3|de|Stdft3|kt|.b.Std ft3.e.",
         u"Cubic feet (at 32 degrees Fahrenheit, 1 Atmosphere).|fr|Pieds cubes standard (32°F, 1 atm).|de|Cubic "
         u"feet (bei 32 Grad Fahrenheit, Atmosph.druck.)|kt|kyu-biltuku fwi-to (.b.at 32 deg .e.fwa-rennhaito, 1 "
         u".b.atm)..e."},
    });
}

// ------------------------------------------------------------ company_identification_code

TEST_F(CodeTables, CompanyCodesKeepTheirValueSetAndNameUnlistedMakersByCode) {
    const TableState t = Compute("company_identification_code");
    // 225 + 5 + 58 = 288 values, the count given in Shapes; 24576 to 24633 are 0x6000 to 0x6039.
    EXPECT_EQ(t.Values(), Join({Range(0, 224), Range(249, 253), Range(24576, 24633)}));
    EXPECT_EQ(t.Find(225), nullptr);
    EXPECT_EQ(t.Find(254), nullptr);
    EXPECT_EQ(t.Find(24575), nullptr);

    const std::set<int32_t> ktName{1,  2,  3,  4,  7,  8,  9,  11, 12, 13, 14, 15, 16, 17, 20, 23, 24, 27, 28, 30,
                                   32, 35, 36, 37, 41, 43, 45, 49, 50, 52, 56, 57, 58, 60, 61, 62, 64, 65, 66, 67,
                                   68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 80, 82, 83, 85, 86, 89, 152};
    // Guards the literal list against a lost or doubled code.
    ASSERT_EQ(ktName.size(), 58u);
    // Values with texts of their own; every other value is named by its hexadecimal code.
    const std::set<int32_t> fixed{0, 224, 249, 250, 251, 252, 253};
    for (const EntryText& e : t.entries) {
        if (fixed.count(e.value)) continue;
        char name[32];
        // Four upper-case hex digits: value 5 gives "Manufacturer 0x0005" and 24633 gives
        // "Manufacturer 0x6039".
        std::snprintf(name, sizeof name, "Manufacturer 0x%04X", static_cast<unsigned>(e.value));
        // Codes in ktName add a kt piece that repeats the same name between the markers.
        const std::string expected = ktName.count(e.value) ? std::string(name) + "|kt|.b." + name + ".e." : name;
        EXPECT_EQ(comrt::ToUtf8(e.description), expected);
    }
    EXPECT_EQ(comrt::ToUtf8(t.Find(0)->description), "Standard|fr|Standard|de|Standard|kt|sutannda-do");
    EXPECT_EQ(comrt::ToUtf8(t.Find(224)->description), "Manufacturer Expansion");
    EXPECT_EQ(comrt::ToUtf8(t.Find(249)->description), "HART Communication Foundation");
    EXPECT_EQ(comrt::ToUtf8(t.Find(0x601A)->description), "Manufacturer 0x601A");  // upper-case hex digits

    // 250 to 253 are the texts of the same values in the other tables.
    const TableState alarm = Compute("alarm_selection_code");
    // Compared as UTF-16, so the texts must match exactly, tags included.
    for (int32_t v : {250, 251, 252, 253}) EXPECT_EQ(t.Find(v)->description, alarm.Find(v)->description) << v;
    EXPECT_EQ(t.Find(250)->description, NotUsed);
}

// ------------------------------------------------------------ transfer functions and materials

TEST_F(CodeTables, TransferFunctionRowsKeepTheirOddPieces) {
    // These rows keep their pieces in stored order and wording: 233's tags come as de, fr, kt, and
    // 5's help has no tags.
    ExpectRows({
        {"transfer_function_code", 0, u"Linear|fr|Linéaire|de|Linear|kt|rinia", u"Linear|fr|Linéaire|kt|rinia"},
        {"transfer_function_code", 1, u"Sq root|fr|Racine carrée|de|Radiziert|kt|sukuwhea ru-to",
         u"Square root|fr|Racine carrée|de|Radiziert|kt|sukuwhea ru-to"},
        {"transfer_function_code", 2, u"Sq root to 3rd powr|de|Rad:3. Potenz|kt|sukuwhearu-to 3zi kinnzi",
         u"Square Root to the Third Power|fr|Racine carrée à la puissance 3|de|Radiziert zur dritten "
         u"Potenz|kt|sukuwhea ru-to 3zi kinnzi"},
        {"transfer_function_code", 5, u"Square|fr|Carré|de|Quadrat", u"Square"},
        {"transfer_function_code", 230, u"discrete (switch)", u"Discrete (Switch)- binary on/off"},
        {"transfer_function_code", 233,
         u"Sq R to 5th P+SC|de|Rad:5.Pot.+Sondk|fr|R carrée p 5 + cs|kt|5zi kinnzi + supesyaru ka-bu",
         u"Square Root to the Fifth Power Plus Special Curve|fr|Racine carrée à la puissance 5 plus courbe "
         u"spéciale|de|Radiziert zur fünften Potenz plus Sonderkurve|kt|sukuwhea ru-to 5zi kinnzi purasu supesyaru "
         u"ka-bu"},
        {"transfer_function_code", 251, None, u""},
    });
}

// The stored order of material_code with each English name. Without 29 and 238 there are 29 + 9 +
// 5 + 4 = 47 entries.
const std::pair<int32_t, std::u16string_view> MaterialOrder[] = {
    {0, u"Carbon Steel"}, {1, u"304 SST"}, {2, u"316 SST"}, {3, u"Hast-C"}, {4, u"Monel"}, {5, u"Tantalum"},
    {6, u"Titanium"}, {7, u"Pt-Ir"}, {8, u"Alloy 20"}, {9, u"Co-Cr-Ni"}, {10, u"PTFE"}, {11, u"Viton"},
    {12, u"Buna-N"}, {13, u"Ethyl-Prop"}, {14, u"Urethane"}, {15, u"Gold monel"}, {16, u"Tefzel"}, {17, u"Ryton"},
    {18, u"Ceramic"}, {19, u"316L SST"}, {20, u"PVC"}, {21, u"Nitrile Rubber"}, {22, u"Kalrez"}, {23, u"Inconel"},
    {24, u"Kynar"}, {25, u"Al"}, {26, u"Nickel"}, {27, u"FEP"}, {28, u"316 SST Ti"}, {30, u"Hast-C276"},
    {31, u"4401"}, {32, u"Thermotork"}, {33, u"Grafoil"}, {34, u"PTFE coated 316L SST"},
    {35, u"Gold plated Hast C276"}, {36, u"PTFE Glass"}, {37, u"PTFE Graphite"}, {38, u"Aflas"},
    {234, u"PTFE/Hastelloy"}, {235, u"SST CF-8M"}, {236, u"Hastelloy C/SST"}, {237, u"gold plated SST"},
    {239, u"Monel-400"}, {250, u"Not used"}, {251, u"None"}, {252, u"Unknown"}, {253, u"Spcl"},
};

TEST_F(CodeTables, MaterialsHaveTheirNamesPiecesAndRelations) {
    const TableState t = Compute("material_code");
    ASSERT_EQ(t.entries.size(), std::size(MaterialOrder));
    for (std::size_t i = 0; i < t.entries.size(); ++i) {
        EXPECT_EQ(t.entries[i].value, MaterialOrder[i].first);
        EXPECT_EQ(comrt::ToUtf8(English(t.entries[i].description)), comrt::ToUtf8(MaterialOrder[i].second));
    }
    const std::set<int32_t> reserved{250, 251, 252, 253};
    for (const EntryText& e : t.entries) {
        SCOPED_TRACE("value " + std::to_string(e.value));
        ASSERT_TRUE(e.help.has_value());
        // Description tags per value; values not listed carry all three languages.
        EXPECT_EQ(Tags(e.description),
                  TagsFromLists(e.value,
                                {{"de kt", {3, 4, 7, 8, 9, 10, 11, 12, 16, 17, 20, 22, 23, 24, 25, 26, 27, 30, 239}},
                                 {"kt", {31, 32, 33}},
                                 {"fr de", {236}},
                                 {"de", {237}},
                                 {"", {38, 234, 235}}},
                                "fr de kt"));
        // The special values have the empty help, as in Shapes.
        if (reserved.count(e.value)) {
            EXPECT_EQ(*e.help, u"");
            continue;
        }
        // Help tags have their own exceptions, which differ from the descriptions'.
        EXPECT_EQ(Tags(*e.help),
                  TagsFromLists(e.value,
                                {{"de kt", {0, 1, 2}},
                                 {"fr kt", {10, 13}},
                                 {"fr de", {27}},
                                 {"kt", {3, 4, 8, 11, 12, 16, 17, 20, 22, 23, 24, 26, 30, 239}},
                                 {"", {38, 234, 235, 236, 237}}},
                                "fr de kt"));
    }
    // For these values the German piece repeats the English one, as in "Monel|de|Monel|kt|moneru".
    for (int32_t v : {3, 4, 7, 8, 10, 11, 12, 13, 16, 17, 20, 22, 23, 24, 25, 26, 27, 30, 239})
        EXPECT_EQ(Section(t.Find(v)->description, u"de"), English(t.Find(v)->description)) << v;
    // For these values the help is the description word for word.
    for (int32_t v : {5, 6, 14, 18, 38}) EXPECT_EQ(t.Find(v)->help, t.Find(v)->description) << v;
    // For these values the help is the description without its German piece, so 4's help is
    // "Monel|kt|moneru".
    for (int32_t v : {4, 8, 11, 12, 16, 17, 20, 22, 23, 24, 26})
        EXPECT_EQ(t.Find(v)->help, Without(t.Find(v)->description, u"de")) << v;
    // Value 0's help lacks only the French piece of its description.
    EXPECT_EQ(t.Find(0)->help, Without(t.Find(0)->description, u"fr"));
    const TableState transfer = Compute("transfer_function_code");
    // The special values share their texts with transfer_function_code.
    for (int32_t v : reserved) EXPECT_EQ(t.Find(v)->description, transfer.Find(v)->description) << v;
    // Gaps in the value set stay empty.
    EXPECT_EQ(t.Find(29), nullptr);
    EXPECT_EQ(t.Find(238), nullptr);

    ExpectRows({
        {"material_code", 4, u"Monel|de|Monel|kt|moneru", u"Monel|kt|moneru"},
        {"material_code", 21, u"Nitrile Rubber|fr|Caoutchouc nitrile|de|Nitrile Gummi|kt|nitoriru gomu",
         u"Nitrile Rubber|fr|Caoutchouc nitrile|de|Nitril Gummi|kt|nitoriru gomu"},
        {"material_code", 27, u"FEP|de|FEP|kt|.b.FEP.e.",
         u"Perfluoraethylenpropylene.|fr|Poly(éthylène/propylène) perfluoré.|de|Perfluoräthylenpropylen."},
        {"material_code", 236, u"Hastelloy C/SST|fr|Hast-C276/inox|de|Hast-C276/Edelstahl",
         u"Hastelloy C/Stainless Steel."},
        {"material_code", 237, u"gold plated SST|de|Vergoldeter Edelstahl", u"Gold Plated Stainless Steel"},
    });
}

// ------------------------------------------------------------ the smaller tables

TEST_F(CodeTables, SmallTableRowsGivenInFull) {
    // Rows where a help is empty or differs from its description, or where a description lacks
    // some languages.
    ExpectRows({
        {"alarm_selection_code", 1, u"Lo|fr|Bas|de|Tief", u"Low|fr|Bas|de|Tief|kt|ro-"},
        {"alarm_selection_code", 239,
         u"Hold last out valu|fr|Figer der val sortie|de|L.Wert Ausg.geh.|kt|saisinn ho-rudoti",
         u"Hold Last Output Value|fr|Conserver la dernière valeur de sortie|de|Letzt.Wert "
         u"Ausg.gehalt|kt|saigono syuturyokutiwo ho-rudo"},
        {"write_protect_code", 1, u"Yes|fr|Oui|de|Ja|kt|.b.Yes.e.",
         u"Write Protected|fr|Protégé en écriture|de|Schreibgeschützt|kt|kakikomikinnsi desu"},
        {"write_protect_code", 252, Unknown, u""},
        {"burst_mode_control_code", 3, u"Enable on both TDMA and token-passing data link layer", u""},
        {"burst_mode_control_code", 250, Reserved, u""},
        {"physical_signaling_codes", 2, u"RS-485|fr|RS 485|kt|.b.RS-485.e.", u""},
        {"physical_signaling_codes", 3, u"RS-232|fr|RS 232|de|RS-232|kt|.b.RS-232.e.",
         u"Standards designation.|fr|Désignation standard.|de|Standard Schnittstelle.|kt|hyouzyunn meisyou"},
        {"physical_signaling_codes", 4, u"Wireless", u"WirelessHART Device"},
        {"flag_assignment", 2,
         u"Command #39, EEPROM cntrl, required|fr|Cde 39, EEPROM req|de|Befehl #39, EEPROM Steuerung "
         u"benöt.|kt|komanndo #39, .b.EEPROM .e.konntoro-ru, rikuesuto",
         u""},
        {"flag_assignment", 8, u"IEEE 802.15.4 2.4GHz DSSS with O-QPSK Modulation", u""},
        {"operating_mode_code", 251, Reserved, u""},
        {"analog_output_numbers_code", 2, u"Tertiary", u"Tertiary Analog Channel"},
        {"device_variable_family_codes", 12, u"Ruzadi flow", u""},
        {"device_variable_classification_codes", 64, u"Temperature|fr|Température|de|Temperatur", u""},
        {"device_variable_classification_codes", 66, u"Volumetric flow|de|Volumenfluss", u""},
        {"device_variable_classification_codes", 74, u"Viscosity|de|Viskosität", u""},
        {"device_variable_classification_codes", 87, u"Conductance|de|Leitfähigkeit", u""},
        {"device_variable_classification_codes", 88, u"Volume per volume", u""},
        {"lock_device_status_codes", 8, u"Configuration cannot be changed", u""},
        {"process_data_status", 2, u"Manual / Fixed", u""},
        {"limit_status", 2, u"High limited", u""},
    });
}

TEST_F(CodeTables, ClassificationCodesCarryGermanInTwentyTwoAndFrenchInFour) {
    const TableState t = Compute("device_variable_classification_codes");
    int german = 0;
    int french = 0;
    for (const EntryText& e : t.entries) {
        // A present section adds one through the bool.
        german += Section(e.description, u"de").has_value();
        french += Section(e.description, u"fr").has_value();
        EXPECT_FALSE(Section(e.description, u"kt").has_value()) << e.value;
    }
    // Of the 34 entries, 22 have a German piece and 4 a French one; none has a kt piece.
    EXPECT_EQ(german, 22);
    EXPECT_EQ(french, 4);
}

// ------------------------------------------------------------ calls

TEST_F(CodeTables, ATableMakesTheRecipesCallsInOrder) {
    refhost::Trace::Clear();
    refhost::Trace::On();
    // device_family_status has a single entry, which keeps the expected trace short.
    ASSERT_EQ(host().Compute("device_family_status"), S_OK);
    refhost::Trace::Off();
    // The class set is fetched and flags 0 to 12 are all cleared, then it is fetched again and
    // only flag 12 is set.
    std::vector<std::string> expected{"IDDVariable.Class get"};
    for (int i = 0; i <= 12; ++i) expected.push_back("IDDClassSet.Flag put(" + std::to_string(i) + ", False)");
    // Each var type attribute is preceded by its own VarType get. The entry is built fully before
    // it is put under its value, which gives 1 + 13 + 14 = 28 lines.
    for (const char* line : {"IDDVariable.Class get", "IDDClassSet.Flag put(12, True)", "IDDVariable.VarType get",
                             "IDDVarType.Kind put(4)", "IDDVariable.VarType get", "IDDVarType.Size put(1)",
                             "IDDVariable.VarType get", "IDDVarType.MaxEnumValue put(8)", "new DDEnumEntry",
                             "IDDEnumEntry.Value put(8)",
                             "IDDEnumEntry.Description put(\"More device family status available\")",
                             "IDDEnumEntry.Help put(\"\")", "IDDVariable.VarType get",
                             "IDDVarType.EnumEntry putref(8, <DDEnumEntry>)"})
        expected.push_back(line);
    EXPECT_EQ(refhost::Trace::Lines(), expected);
}

TEST_F(CodeTables, ASecondComputePutsEveryEntryAgainAsANewObject) {
    // The first compute runs outside the trace, so only the second is recorded.
    const TableState first = Compute("units_code");
    refhost::Trace::Clear();
    refhost::Trace::On();
    const TableState second = Compute("units_code");
    refhost::Trace::Off();
    const auto lines = refhost::Trace::Lines();
    // All 174 entries are made as new objects.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "new DDEnumEntry"), 174);
    ASSERT_EQ(second.entries.size(), first.entries.size());
    // The recomputed table matches the first one in order, value, description and help.
    for (std::size_t i = 0; i < first.entries.size(); ++i) {
        EXPECT_EQ(second.entries[i].value, first.entries[i].value);
        EXPECT_EQ(second.entries[i].description, first.entries[i].description);
        EXPECT_EQ(second.entries[i].help, first.entries[i].help);
    }
}

// ------------------------------------------------------------ failures

// Every host call of every table fails in turn (a sample of the long ones):
// the code reaches the host, the entries put before the failure stay, in
// stored order, and nothing leaks.
TEST(CodeTableFaults, EveryTableEndsAtTheFailingCallAndKeepsWhatItPut) {
    // These values, passed to Sweep, govern which calls of a long table are made to fail.
    SweepPlan plan;
    plan.all_up_to = 200;
    plan.head = 60;
    plan.tail = 30;
    plan.stride = 13;
    for (const Shape& s : Shapes) {
        std::vector<int32_t> order;  // the stored order of a clean run
        {
            // A clean run on a fresh host, scoped so that this host is gone before the sweep
            // starts.
            auto host = NewHost();
            ASSERT_EQ(host->InitAll(), S_OK);
            ASSERT_EQ(host->Compute(s.name), S_OK);
            const auto* variable = host->Find<refhost::DDVariable>(s.name);
            ASSERT_NE(variable, nullptr);
            order = ReadTable(*variable).Values();
        }
        SweepTarget target;
        target.title = s.name;
        target.prepare = [](refhost::Host& host) { ASSERT_EQ(host.InitAll(), S_OK); };
        // The name points into the static Shapes table, so the captured pointer stays valid.
        target.run = [name = s.name](refhost::Host& host) { return host.Compute(name); };
        // order is captured by reference; Sweep runs inside this iteration, while order still
        // exists.
        target.check = [&order, name = s.name](refhost::Host& host, std::size_t) {
            std::size_t put = 0;
            for (const auto& call : refhost::Trace::Entries())
                if (call.member == "IDDVarType.EnumEntry putref" && !call.failed) ++put;
            const auto* variable = host.Find<refhost::DDVariable>(name);
            ASSERT_NE(variable, nullptr);
            const auto values = ReadTable(*variable).Values();
            // The stored values must be the clean run's prefix of that length. If the third putref
            // fails, exactly the first two values remain.
            ASSERT_LE(put, order.size());
            EXPECT_EQ(values, std::vector<int32_t>(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(put)));
        };
        Sweep(target, plan);
        // Once any failure has been recorded, the remaining tables are skipped.
        if (::testing::Test::HasFailure()) break;
    }
}

}  // namespace
}  // namespace ddk::testing
