// The universal device variables through the host: call sequences, block
// order, classes, handling, types, limits, formats and enumerations.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "universal_support.h"

namespace ddk::testing {
namespace {

using comrt::BStr;
using comrt::ComPtr;
using Json = nlohmann::ordered_json;

// Checks each universal variable procedure through the host: the exact call sequence for one
// variable, the attribute blocks each procedure passes through and their order, which class and
// handling flags it sets True, its type kind and size, limits, formats and enumeration entries,
// and its exact multi-language texts. Free helpers turn trace lines into forms that can be
// compared. EnglishHelp cuts help lines to their first section, ClearedClasses builds the
// class-clearing run, Blocks folds a trace into block names, TruePuts picks the flags put True,
// ArithmeticPuts builds the arithmetic type calls, and Tags lists the language markers of a text.
// The fixture adds nothing to UniversalHost.
class UniversalVariables : public UniversalHost {};

// A help line cut after its English section, so that the expectation holds
// only what the description fixes.
std::vector<std::string> EnglishHelp(std::vector<std::string> lines) {
    // Only the first '|' ends the English part, and the cut also drops the closing quote and
    // parenthesis; a help with no sections is left whole.
    for (auto& line : lines)
        if (line.starts_with("IDDVariable.Help put(\"")) {
            const auto section = line.find('|');
            if (section != std::string::npos) line.erase(section);
        }
    return lines;
}

// The class block opens with a Class get and puts False on flags 0 to 12, thirteen puts, before
// any flag is set True.
std::vector<std::string> ClearedClasses() {
    std::vector<std::string> lines{"IDDVariable.Class get"};
    for (int i = 0; i <= 12; ++i) lines.push_back("IDDClassSet.Flag put(" + std::to_string(i) + ", False)");
    return lines;
}

TEST(UniversalCatalogue, TheVariablesFollowTheCodeTablesWithTheirProcedures) {
    // The 23 code tables come first; the universal variables are the next rows.
    const auto rows = Rows(VariableCatalogue).subspan(23, UniversalVariableNames.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(comrt::ToUtf8(rows[i].name), UniversalVariableNames[i]);
        EXPECT_NE(rows[i].procedure, nullptr) << UniversalVariableNames[i];
    }
}

TEST_F(UniversalVariables, DeviceIdMakesTheRecipesCallsAndTheSameAgain) {
    // Expected: label, the help's English section, the class clearing, class 8, three handling
    // puts, then six type puts, each after its own VarType get.
    std::vector<std::string> expected = {
        "IDDVariable.Label put(\"Dev id|fr|Id instrument|de|Gerätebezeichnung|kt|debaisu .b.ID.e.\")",
        "IDDVariable.Help put(\"Field Device Identification- Uniquely identifies the Field Device when combined with "
        "the Manufacturer Identification and Device Type. Therefore, this variable cannot be modified by the Host "
        "user.",
    };
    for (const auto& line : ClearedClasses()) expected.push_back(line);
    for (const char* line : {
             "IDDVariable.Class get",
             "IDDClassSet.Flag put(8, True)",
             "IDDVariable.Handling put(0, False)",
             "IDDVariable.Handling put(1, False)",
             "IDDVariable.Handling put(1, True)",
             "IDDVariable.VarType get",
             "IDDVarType.Kind put(3)",
             "IDDVariable.VarType get",
             "IDDVarType.Size put(3)",
             "IDDVariable.VarType get",
             "IDDVarType.ScalingFactor put(I2 1)",
             "IDDVariable.VarType get",
             "IDDVarType.DisplayFormat put(\"%G\")",
             "IDDVariable.VarType get",
             "IDDVarType.EditFormat put(\"%G\")",
             "IDDVariable.VarType get",
             "IDDVarType.ArithmeticOption put(0)",
         })
        expected.push_back(line);

    const auto first = Traced("device_id");
    EXPECT_EQ(EnglishHelp(first), expected);
    // The translated sections follow the English one in the order fr, de, kt.
    const auto& help = first.at(1);
    const auto fr = help.find("|fr|"), de = help.find("|de|"), kt = help.find("|kt|");
    EXPECT_TRUE(fr != std::string::npos && fr < de && de < kt && kt != std::string::npos) << help;

    // A second call makes the same calls, on the object as the first left it.
    refhost::Trace::Clear();
    refhost::Trace::On();
    refhost::DDVariable& variable = Variable("device_id");
    // ComputeVarAttrs takes the object through a pointer to a pointer, so a local holds the
    // variable's address.
    IDDVariable* obj = &variable;
    ComPtr<IDDVariable> again;
    BStr name(u"device_id");
    // Calling the model directly, not through host().Compute, runs the procedure on the variable
    // as the first call left it.
    EXPECT_EQ(model()->ComputeVarAttrs(host().Kernel().get(), host().ComponentModel().get(), name.addressof(), &obj,
                                       again.put()),
              S_OK);
    refhost::Trace::Off();
    // The full lines, help sections included, must equal the first trace: nothing the first call
    // set changes what the second call puts.
    EXPECT_EQ(refhost::Trace::Lines(), first);
    EXPECT_EQ(again.get(), static_cast<IDDVariable*>(&variable)) << "the procedure returns Obj itself";
}

// The blocks a trace passes through, in order; calls of the type step (entry
// objects, references, resolutions) belong to the block they occur in.
std::string Blocks(const std::vector<refhost::Call>& calls) {
    // Calls that match no rule below are skipped, and consecutive calls of one block fold
    // together, so a block appears again only after another block; polling_address gives "label,
    // help, classes, type, handling".
    std::vector<std::string> blocks;
    for (const auto& call : calls) {
        std::string block;
        if (call.member == "IDDVariable.Label put")
            block = "label";
        else if (call.member == "IDDVariable.Help put")
            block = "help";
        else if (call.member == "IDDVariable.ConstantUnit put")
            block = "unit";
        else if (call.member == "IDDVariable.Class get" || call.member == "IDDClassSet.Flag put")
            block = "classes";
        else if (call.member == "IDDVariable.Handling put")
            block = "handling";
        else if (call.member.starts_with("IDDVariable.VarType") || call.member.starts_with("IDDVarType."))
            block = "type";
        else if (call.member == "IDDVariable.EditActions putref")
            block = "edit actions";
        // A call joins the current block unless the block name changes.
        if (!block.empty() && (blocks.empty() || blocks.back() != block)) blocks.push_back(block);
    }
    std::string text;
    // Names are joined with ", ", which gives the strings the case table compares against.
    for (const auto& b : blocks) text += (text.empty() ? "" : ", ") + b;
    return text;
}

// Flag values put True by members named `member` (class or handling flags).
std::vector<int> TruePuts(const std::vector<refhost::Call>& calls, const std::string& member) {
    // Only two-argument calls whose second argument is True count, and the first is parsed as the
    // flag: "IDDClassSet.Flag put(8, True)" yields 8, while the clearing run's False puts are
    // ignored.
    std::vector<int> flags;
    for (const auto& call : calls)
        if (call.member == member && call.args.size() == 2 && call.args[1] == "True")
            flags.push_back(std::stoi(call.args[0]));
    return flags;
}

TEST_F(UniversalVariables, EveryProcedureHasItsBlocksClassesHandlingAndType) {
    struct Case {
        const char* name;
        const char* blocks;
        std::vector<int> classes;   // in the order they are set
        std::vector<int> handling;  // empty: no handling block at all
        int kind;
        int size;
    };
    // The common block order; variables without a handling step use the shorter one.
    const std::string standard = "label, help, classes, handling, type";
    const std::string noHandling = "label, help, classes, type";
    // The lists compare order too: response_preambles sets handling 1 then 0, and the status bytes
    // set classes 8, 10, 9 in that order.
    const Case cases[] = {
        {"manufacturer_id", standard.c_str(), {7}, {1}, 4, 1},
        {"private_label_distributor", standard.c_str(), {8}, {1}, 4, 1},
        {"device_type", standard.c_str(), {7}, {1}, 4, 1},
        {"write_protect", standard.c_str(), {8}, {1}, 4, 1},
        {"physical_signaling_code", standard.c_str(), {8}, {1}, 4, 1},
        {"loop_current_mode", noHandling.c_str(), {4}, {}, 4, 1},
        {"device_flags", standard.c_str(), {8}, {1}, 5, 1},
        {"burst_mode_select", noHandling.c_str(), {7}, {}, 4, 1},
        {"response_code", standard.c_str(), {7, 10}, {1}, 4, 1},
        {"comm_status", standard.c_str(), {7, 9, 10}, {1}, 5, 1},
        {"device_status", standard.c_str(), {7, 9, 10}, {1}, 5, 1},
        {"request_preambles", standard.c_str(), {7}, {1}, 3, 1},
        {"universal_revision", standard.c_str(), {7}, {1}, 3, 1},
        {"transmitter_revision", standard.c_str(), {7}, {1}, 3, 1},
        {"software_revision", standard.c_str(), {8}, {1}, 3, 1},
        {"hardware_revision", standard.c_str(), {8}, {1}, 3, 1},
        {"device_id", standard.c_str(), {8}, {1}, 3, 3},
        {"response_preambles", standard.c_str(), {7}, {1, 0}, 3, 1},
        {"tag", noHandling.c_str(), {8}, {}, 8, 8},
        {"device_variable_code_1", "classes, type", {12}, {}, 6, 1},
        {"device_variable_code_2", "classes, type", {12}, {}, 6, 1},
        {"device_variable_code_3", "classes, type", {12}, {}, 6, 1},
        {"device_variable_code_4", "classes, type", {12}, {}, 6, 1},
        {"polling_address", "label, help, classes, type, handling", {7}, {0}, 3, 1},
        {"message", noHandling.c_str(), {8}, {}, 8, 32},
        {"descriptor", noHandling.c_str(), {8}, {}, 8, 16},
        {"date", noHandling.c_str(), {8}, {}, 11, 3},
        {"final_assembly_number", noHandling.c_str(), {8}, {}, 3, 3},
        {"device_specific_status_0", standard.c_str(), {8, 10, 9}, {1}, 5, 1},
        {"device_specific_status_1", standard.c_str(), {8, 10, 9}, {1}, 5, 1},
        {"device_specific_status_2", standard.c_str(), {8, 10, 9}, {1}, 5, 1},
        {"device_specific_status_3", standard.c_str(), {8, 10, 9}, {1}, 5, 1},
        {"device_specific_status_4", standard.c_str(), {8, 10, 9}, {1}, 5, 1},
        {"device_specific_status_5", standard.c_str(), {8, 10, 9}, {1}, 5, 1},
        {"primary_variable_code", "label, help, classes, type, edit actions", {7}, {}, 6, 1},
        {"secondary_variable_code", "label, help, classes, type, edit actions", {7}, {}, 6, 1},
        {"tertiary_variable_code", "label, help, classes, type, edit actions", {7}, {}, 6, 1},
        {"quaternary_variable_code", "label, help, classes, type, edit actions", {7}, {}, 6, 1},
        {"device_variable_code", noHandling.c_str(), {12}, {}, 6, 1},
        {"burst_command_number", noHandling.c_str(), {7}, {}, 4, 1},
        {"burst_variable_code_1", noHandling.c_str(), {7}, {}, 6, 1},
        {"burst_variable_code_2", noHandling.c_str(), {7}, {}, 6, 1},
        {"burst_variable_code_3", noHandling.c_str(), {7}, {}, 6, 1},
        {"burst_variable_code_4", noHandling.c_str(), {7}, {}, 6, 1},
    };
    // The table must cover the catalogue exactly, in the same order, and the name check in the
    // loop confirms it row by row.
    ASSERT_EQ(std::size(cases), UniversalVariableNames.size());
    // Sources are computed first, so each trace holds only the procedure's own calls and not the
    // table and array computes a first resolution would add.
    ComputeSources();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.name, UniversalVariableNames[i]) << "catalogue order";
        refhost::Trace::Clear();
        refhost::Trace::On();
        ASSERT_EQ(host().Compute(c.name), S_OK);
        refhost::Trace::Off();
        const auto calls = refhost::Trace::Entries();
        EXPECT_EQ(Blocks(calls), c.blocks);
        EXPECT_EQ(TruePuts(calls, "IDDClassSet.Flag put"), c.classes);
        EXPECT_EQ(TruePuts(calls, "IDDVariable.Handling put"), c.handling);
        // Any Handling member counts here, not only puts of True, so a variable with no handling
        // block must make no handling call at all.
        const bool handles = std::any_of(calls.begin(), calls.end(), [](const refhost::Call& call) {
            return call.member.starts_with("IDDVariable.Handling");
        });
        EXPECT_EQ(handles, !c.handling.empty()) << "a variable without handling makes no handling call";
        const refhost::DDVarType& type = Type(c.name);
        EXPECT_EQ(type.kind, c.kind);
        EXPECT_EQ(type.size, c.size);
        EXPECT_FALSE(Variable(c.name).ConstantUnit()) << "no universal variable has a unit";
    }
}

// The type puts of an arithmetic variable: kind, size, the four defaults,
// then its own attributes.
std::vector<std::string> ArithmeticPuts(int size, std::vector<std::string> own) {
    // The six fixed puts come first, with the size filled in, then own is appended;
    // ArithmeticPuts(1, {a MinValue put}) gives seven lines ending with that put.
    std::vector<std::string> puts = {
        "IDDVarType.Kind put(3)",
        "IDDVarType.Size put(" + std::to_string(size) + ")",
        "IDDVarType.ScalingFactor put(I2 1)",
        "IDDVarType.DisplayFormat put(\"%G\")",
        "IDDVarType.EditFormat put(\"%G\")",
        "IDDVarType.ArithmeticOption put(0)",
    };
    puts.insert(puts.end(), own.begin(), own.end());
    return puts;
}

TEST_F(UniversalVariables, LimitsAndFormatsOfTheUnsignedVariables) {
    struct Case {
        const char* name;
        std::vector<std::string> typePuts;
        std::optional<VARTYPE> minType, maxType;  // as the host keeps them
        std::string displayFormat, editFormat;    // the last written
    };
    // final_assembly_number puts its maximum as I4, not I2, and then writes a second EditFormat,
    // so its last edit format is "8u" while its display format stays "%G".
    const Case cases[] = {
        {"transmitter_revision",
         ArithmeticPuts(1, {"IDDVarType.MinValue put(0, I2 3)", "IDDVarType.MaxValue put(0, I2 253)"}), VT_I2, VT_I2,
         "%G", "%G"},
        {"final_assembly_number",
         ArithmeticPuts(3, {"IDDVarType.MaxValue put(0, I4 16777215)", "IDDVarType.EditFormat put(\"8u\")"}),
         std::nullopt, VT_I4, "%G", "8u"},
        {"response_preambles",
         ArithmeticPuts(1, {"IDDVarType.MinValue put(0, I2 5)", "IDDVarType.MaxValue put(0, I2 20)"}), VT_I2, VT_I2,
         "%G", "%G"},
        {"polling_address", ArithmeticPuts(1, {"IDDVarType.MaxValue put(0, I2 15)"}), std::nullopt, VT_I2, "%G", "%G"},
        {"universal_revision", ArithmeticPuts(1, {"IDDVarType.MinValue put(0, I2 5)"}), VT_I2, std::nullopt, "%G",
         "%G"},
        {"request_preambles", ArithmeticPuts(1, {}), std::nullopt, std::nullopt, "%G", "%G"},
        {"software_revision", ArithmeticPuts(1, {}), std::nullopt, std::nullopt, "%G", "%G"},
        {"hardware_revision", ArithmeticPuts(1, {}), std::nullopt, std::nullopt, "%G", "%G"},
        {"device_id", ArithmeticPuts(3, {}), std::nullopt, std::nullopt, "%G", "%G"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> typePuts;
        // Only IDDVarType lines are kept, which drops the VarType gets between them.
        for (const auto& line : Traced(c.name))
            if (line.starts_with("IDDVarType.")) typePuts.push_back(line);
        EXPECT_EQ(typePuts, c.typePuts);

        const refhost::DDVarType& type = Type(c.name);
        // Only range index 0 is looked up, and its variant type is returned, so both whether a
        // limit exists and whether it is I2 or I4 are checked.
        const auto range = [](const refhost::Keyed<comrt::Variant>& limits) -> std::optional<VARTYPE> {
            const comrt::Variant* limit = limits.Find(0);
            return limit ? std::optional<VARTYPE>(limit->vt()) : std::nullopt;
        };
        EXPECT_EQ(range(type.minValue), c.minType);
        EXPECT_EQ(range(type.maxValue), c.maxType);
        EXPECT_LE(type.minValue.entries.size() + type.maxValue.entries.size(), 2u) << "range index 0 only";
        // The formats are dereferenced without a check; every case here has both put by the
        // arithmetic defaults.
        EXPECT_EQ(comrt::ToUtf8(type.displayFormat->view()), c.displayFormat);
        EXPECT_EQ(comrt::ToUtf8(type.editFormat->view()), c.editFormat);
    }
}

TEST_F(UniversalVariables, TextKindsGetKindAndSizeOnly) {
    for (const char* name : {"tag", "message", "descriptor", "date"}) {
        std::vector<std::string> typeCalls;
        for (const auto& line : Traced(name))
            if (line.starts_with("IDDVarType.")) typeCalls.push_back(line.substr(0, line.find('(')));
        EXPECT_EQ(typeCalls, (std::vector<std::string>{"IDDVarType.Kind put", "IDDVarType.Size put"})) << name;
    }
}

TEST_F(UniversalVariables, EnumerationsPutTheirLargestValueAndEntriesInTheirOrder) {
    struct Case {
        const char* name;
        int largest;
        std::vector<int> values;  // in the order they are put
    };
    // Values are in put order, not sorted: burst_mode_select puts 1 before 0, and
    // burst_command_number puts 110 first.
    const Case cases[] = {
        {"manufacturer_id", 0x64, {0x64}},
        {"private_label_distributor", 0x64, {0x64}},
        {"device_type", 0x42, {0x42}},
        {"write_protect", 251, {0, 1, 251}},
        {"physical_signaling_code", 6, {0, 1, 2, 3, 4, 6}},
        {"loop_current_mode", 1, {0, 1}},
        {"burst_mode_select", 1, {1, 0}},
        {"response_code", 64, {0, 2, 3, 4, 5, 6, 7, 16, 32, 33, 34, 35, 36, 64}},
        {"burst_command_number", 110, {110, 33, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(host().Compute(c.name), S_OK);
        const Json type = Dump(c.name)["VarType"];
        EXPECT_EQ(type["MaxEnumValue"], c.largest);
        std::vector<int> values;
        for (const auto& entry : type["EnumEntry"]) values.push_back(entry["Value"].get<int>());
        EXPECT_EQ(values, c.values);
        // Only the burst commands carry entry helps; every other entry gets "".
        if (std::string(c.name) != "burst_command_number") {
            for (const auto& entry : type["EnumEntry"]) EXPECT_EQ(entry["Help"], "") << entry.dump();
        }
    }
}

TEST_F(UniversalVariables, ManufacturerAndDistributorShareTheirEntry) {
    ASSERT_EQ(host().Compute("manufacturer_id"), S_OK);
    ASSERT_EQ(host().Compute("private_label_distributor"), S_OK);
    ASSERT_EQ(host().Compute("device_type"), S_OK);
    const Json manufacturer = Dump("manufacturer_id")["VarType"]["EnumEntry"];
    EXPECT_EQ(manufacturer, Dump("private_label_distributor")["VarType"]["EnumEntry"]);
    EXPECT_EQ(manufacturer[0]["Description"], "Brennick|kt|buren-nikku");
    EXPECT_EQ(Dump("device_type")["VarType"]["EnumEntry"][0]["Description"], "VX42C");
    // One-byte codes: their largest value fits the size.
    for (const char* name : {"manufacturer_id", "device_type"}) EXPECT_LT(Dump(name)["VarType"]["MaxEnumValue"], 256);
}

// Texts where a slip is easy: accents, section order, blanks, missing
// sections, misspellings the device keeps.
TEST_F(UniversalVariables, TextsAreExact) {
    struct Case {
        const char* name;
        Json::json_pointer where;
        const char* text;
    };
    using P = Json::json_pointer;
    // Each case picks one dumped field by JSON pointer; entry indexes are positions in the dumped
    // list, so BitEntry/7 of device_specific_status_5 is its eighth bit.
    const Case cases[] = {
        {"write_protect", P("/Label"), "Write protect|fr|Protect en écrit|de|Schreibgeschützt|kt|kakikomikinnsi"},
        {"request_preambles", P("/Label"), "Num req preams|fr|Nbr préamb requis|de|Anz.ben.Einleit.|kt|puriannburusuu"},
        {"loop_current_mode", P("/Label"), "Loop current mode"},
        {"loop_current_mode", P("/Help"),
         "Loop Current Mode- Indicates whether the loop current is active or fixed (i.e., the device is in "
         "multi-drop)"},
        {"device_specific_status_0", P("/Label"),
         "Status group 0|de|Statusgruppe 0|fr|Groupe états 0|kt|sute-tasu guru-pu0"},
        {"device_specific_status_3", P("/Help"), "Device specific status"},
        {"device_status", P("/VarType/BitEntry/0/Help"),
         "The mA output is saturated either high or low due to the 'Primary Variable' being either above or below "
         "the range values. Check the 'Primary Variable' input to ensure it is between the 4 - 20 mA points.  Check "
         "the Upper and Lower Range Values of the 'Analog Output' configuration. Check basic setup parameters for "
         "configuration errors."},
        {"comm_status", P("/VarType/BitEntry/1/Description"),
         "Longitudinal parity error|fr|Erreur parité longitudinale|de|Längsparitätsfehler"},
        {"device_specific_status_1", P("/VarType/BitEntry/1/Help"),
         "The 'Low-pass Filte'r configuration of the 'Digital Filters' is out of range. Re-enter the 'Low-pass "
         "Filter' configuration."},
        {"device_specific_status_2", P("/VarType/BitEntry/0/Description"), "Status Byte 3, Bit 7 Set"},
        {"device_specific_status_2", P("/VarType/BitEntry/0/Help"), ""},
        {"device_specific_status_5", P("/VarType/BitEntry/7/Description"),
         "Fld dev stat5-8|fr|Etat instr 5-8|de|Feldg. Stat.5-8|kt|fwi-rudodebaisu sute-tasu5-8"},
        {"response_code", P("/VarType/EnumEntry/4/Description"),
         "Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang|kt|tadasiku "
         "tuusinnsaremasenndesita"},
        {"burst_command_number", P("/VarType/EnumEntry/1/Help"),
         "Read Device Variables- This commands allows up to 4 device variables to be read in burst mode. The device "
         "variables to be burst are set using Command 107"},
        {"burst_command_number", P("/VarType/EnumEntry/3/Help"),
         "Percent of Range of the Primary Variable and Analog Output 1 Current|fr|Pourcentage d'étendue de mesure de "
         "la variable primaire et courant de la sortie analogique 1.|de|Prozent der Meßspanne der Hauptvariablen und "
         "Strom Analogausgang 1|kt|itizihennsuuno rennzino pa-senntooyobi anarogusyuturyoku 1 dennryuu"},
        {"quaternary_variable_code", P("/Label"), "QV is|fr|Var 4 est|de|QV ist|kt|.b.QV.e.ha"},
        {"device_variable_code", P("/Label"), "Device Variable"},
        {"burst_variable_code_3", P("/Help"),
         "Burst Variable Slot 3- Device variable code assigned to slot 3 to be read in burst mode."},
    };
    // Sources are computed because several cases read entries borrowed from code tables.
    ComputeSources();
    for (const Case& c : cases) {
        ASSERT_EQ(host().Compute(c.name), S_OK) << c.name;
        const Json item = Dump(c.name);
        // contains is checked first, so an absent field fails with its path and is never compared
        // as a missing value.
        ASSERT_TRUE(item.contains(c.where)) << c.name << " " << c.where.to_string();
        EXPECT_EQ(item[c.where], c.text) << c.name << " " << c.where.to_string();
    }
}

// The language tags of a text, in order.
std::vector<std::string> Tags(const std::string& text) {
    // Each '|' starts a four-character tag, and the search resumes four characters on, past the
    // tag's closing bar; for "No|fr|Non|de|Nein" this gives "|fr|" and then "|de|".
    std::vector<std::string> tags;
    for (std::size_t at = text.find('|'); at != std::string::npos; at = text.find('|', at + 4))
        tags.push_back(text.substr(at, 4));
    return tags;
}

TEST_F(UniversalVariables, LanguageSectionsComeInTheirOrder) {
    ComputeSources();
    // The usual order for every label, help and entry text.
    const std::vector<std::string> order{"|fr|", "|de|", "|kt|"};
    const std::vector<std::string> labelOrder{"|de|", "|fr|", "|kt|"};  // the status-group labels
    for (const auto& name : UniversalVariableNames) {
        ASSERT_EQ(host().Compute(name), S_OK) << name;
        std::vector<std::pair<std::string, std::string>> texts;  // where, text
        const Json item = Dump(name);
        // Label and Help are taken only when the dump has them.
        for (const char* field : {"Label", "Help"})
            if (item.contains(field)) texts.emplace_back(field, item[field].get<std::string>());
        // Each enum and bit entry adds its description and its help, labelled by list, value and
        // field for failure messages.
        for (const char* list : {"EnumEntry", "BitEntry"})
            if (item.contains("VarType") && item["VarType"].contains(list))
                for (const auto& entry : item["VarType"][list])
                    for (const char* field : {"Description", "Help"})
                        texts.emplace_back(std::string(list) + " " + entry["Value"].dump() + " " + field,
                                           entry[field].get<std::string>());
        for (const auto& [where, text] : texts) {
            auto tags = Tags(text);
            // A text that opens with |en| must carry no other tag.
            if (!tags.empty() && tags.front() == "|en|") {
                EXPECT_EQ(tags.size(), 1u) << name << " " << where << ": an |en| text is English only";
                EXPECT_TRUE(text.starts_with("|en|")) << name << " " << where;
                continue;
            }
            // Status-group labels put de before fr; every other text uses fr, de, kt.
            const auto& expected =
                (name.starts_with("device_specific_status_") && where == "Label") ? labelOrder : order;
            // The tags are the expected ones with some left out, never reordered or repeated.
            auto next = expected.begin();
            for (const auto& tag : tags) {
                // The search starts after the previous match, so a repeated or earlier tag runs
                // off the end: "|de|" then "|fr|" fails, while "|fr|" then "|kt|" passes with de
                // left out.
                next = std::find(next, expected.end(), tag);
                EXPECT_TRUE(next != expected.end()) << name << " " << where << ": " << text;
                if (next == expected.end()) break;
                ++next;
            }
        }
    }
}

}  // namespace
}  // namespace ddk::testing
