// What every device-specific command definition shares, checked over all 64
// as the host receives them, and one definition as the host's dump shows it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "commands_support.h"

namespace ddk::testing {
namespace {

using refhost::Trace;
using hosttypes::ResponseCodeType_DataEntryError;
using hosttypes::ResponseCodeType_DataEntryWarning;
using hosttypes::ResponseCodeType_MiscError;
using hosttypes::ResponseCodeType_ModeError;
using hosttypes::ResponseCodeType_Success;

// The fixture adds nothing to CommandHost; it groups the checks that hold for every
// device-specific command.
class DeviceSpecificCommands : public CommandHost {};

// One shared response code: its value, its ResponseCodeType, and its multi-language description
// joined by "|". The type and description are compared exactly against what each command carries.
struct StandardCode {
    std::int32_t value;
    std::int32_t type;
    const char* description;
};

// The ten codes that the commands carry by value alone, with their shared types and texts.
const StandardCode StandardCodes[] = {
    {0, ResponseCodeType_Success,
     "No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn"},
    {2, ResponseCodeType_DataEntryError,
     "Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu"},
    {3, ResponseCodeType_DataEntryError,
     "Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu"},
    {4, ResponseCodeType_DataEntryError,
     "Value was too low|fr|Val trop basse|de|Wert w.z.niedrig|kt|suutiga hikusugimasu"},
    {5, ResponseCodeType_MiscError,
     "Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang"
     "|kt|tadasiku tuusinnsaremasenndesita"},
    {6, ResponseCodeType_MiscError,
     "Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|fwi-rudodebaisu era-"},
    {7, ResponseCodeType_ModeError,
     "In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do"},
    {8, ResponseCodeType_DataEntryWarning,
     "Set to nearest possible value|fr|Prend la plus proche val possible|de|Auf nächstmögl.Wert gesetzt"
     "|kt|tikai ataini seltutosimasu"},
    {16, ResponseCodeType_ModeError,
     "Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"},
    {32, ResponseCodeType_ModeError, "Busy"},
};

// Each command in DeviceSpecificCommandNames is computed alone, with tracing on only around its
// compute, so the call checks below see that command's calls and nothing else.
TEST_F(DeviceSpecificCommands, EveryDefinitionFollowsTheSharedShape) {
    // Maps each command number to the first name that claimed it. It is used to report a duplicate
    // by both names, and its final size proves that all numbers are distinct.
    std::map<std::int32_t, std::string> numbers;
    for (const std::string& name : DeviceSpecificCommandNames) {
        SCOPED_TRACE(name);
        // Clearing, then switching on just before the compute and off just after, limits the trace
        // to this one command.
        Trace::Clear();
        Trace::On();
        ASSERT_EQ(host().Compute(name), S_OK);
        Trace::Off();
        // Variables are named, never resolved, and nothing is reported.
        for (const auto& call : Trace::Entries()) {
            // rfind(prefix, 0) == 0 is a starts-with test. Any call on the kernel or
            // component-model interfaces fails, as does any error report.
            EXPECT_NE(call.member.rfind("IDDKernel.", 0), 0u) << call.member;
            EXPECT_NE(call.member.rfind("IDDComponentModel.", 0), 0u) << call.member;
            EXPECT_NE(call.member, "IDDErrorLog.ReportError");
        }

        const refhost::DDCommand& command = Command(name);
        // ASSERT, because the next line dereferences the number.
        ASSERT_TRUE(command.Number().has_value());
        const std::int32_t number = *command.Number();
        // Command numbers must lie between 128 and 220 inclusive.
        EXPECT_GE(number, 128);
        EXPECT_LE(number, 220);
        // emplace returns false when the number is already taken. numbers[number] then names the
        // earlier command, which exists for that very reason.
        EXPECT_TRUE(numbers.emplace(number, name).second) << number << " is also " << numbers[number];
        EXPECT_TRUE(command.Operation() == hosttypes::CommandOperation_Read ||
                    command.Operation() == hosttypes::CommandOperation_Write);

        const auto transactions = TransactionTexts(command);
        ASSERT_FALSE(transactions.empty());
        for (std::size_t i = 0; i < transactions.size(); ++i) {
            // Transactions are numbered 0, 1, 2 and so on, in list order, with no gaps.
            EXPECT_EQ(transactions[i].number, static_cast<std::int32_t>(i));
            // Even a read with no request items must have its request list put. An empty list that
            // is put differs from a list that is absent.
            EXPECT_TRUE(TransactionAt(command, i)->RequestPut()) << "the empty request list is put too";
            // Every reply opens with the two status items. Running the same loop twice means the
            // reply and the request are both scanned for markers.
            EXPECT_EQ(transactions[i].reply.rfind("response_code device_status", 0), 0u) << transactions[i].reply;
            // Only plain variables and 16-bit constants: no masks, qualifiers
            // or other constant types.
            for (const std::string& list : {transactions[i].request, transactions[i].reply})
                EXPECT_EQ(list.find_first_of("&+!<@"), std::string::npos) << list;
        }
        // Every item and every reference is an object of its own, and every
        // name is a variable that the component registers.
        std::set<const void*> objects;
        // One set spans every transaction and both lists of the command. Any item or reference
        // object reused anywhere in the command fails the insert.
        for (std::size_t i = 0; i < transactions.size(); ++i)
            for (const refhost::DDDataItemList* list :
                 {TransactionAt(command, i)->RequestList(), TransactionAt(command, i)->ReplyList()})
                for (const auto& face : list->Items()) {
                    // HostCast turns the interface back into the host's own item object so its
                    // kind and reference can be read.
                    const auto* item = refhost::HostCast<refhost::DDDataItem>(face.get());
                    EXPECT_TRUE(objects.insert(item).second) << "shared item";
                    // Constants carry no reference, so the reference and variable checks apply
                    // only to variable items.
                    if (*item->Kind() == hosttypes::DataItemKind_Constant) continue;
                    EXPECT_TRUE(objects.insert(item->Reference().get()).second) << "shared reference";
                    // The reference's target name must be a variable the component registered.
                    // This catches a misspelled item name that would otherwise go unnoticed.
                    const std::string variable = comrt::ToUtf8(*refhost::ReadTarget(item->Reference().get()).name);
                    EXPECT_NE(host().Find<refhost::DDVariable>(variable), nullptr) << variable;
                }

        // ASSERT, because the loop below reads the code list.
        ASSERT_TRUE(command.ResponseCodesPut());
        // Starting at -1 lets code 0 pass a strictly-greater check. A strict increase proves the
        // codes are sorted with no value repeated: "0 2 2" fails on the second 2.
        std::int32_t previous = -1;
        for (const auto& face : command.ResponseCodeList()->Codes()) {
            const auto* code = refhost::HostCast<refhost::DDResponseCode>(face);
            ASSERT_NE(code, nullptr);
            ASSERT_TRUE(code->Value() && code->Type() && code->Description());
            EXPECT_GT(*code->Value(), previous) << "ascending, each value once";
            previous = *code->Value();
            ASSERT_TRUE(code->Help().has_value()) << "help is put";
            // Help must be put, and put as an empty string; a missing help fails at the line
            // above.
            EXPECT_EQ(code->Help()->view(), u"");
            EXPECT_FALSE(code->Description()->view().empty());
        }
        // Code 0 must be present in every command's list.
        EXPECT_NE(CodeOf(command, 0), nullptr) << "every command can succeed";
    }
    // A duplicate number leaves the map smaller than the name list, so this also fails if two
    // commands share a number.
    EXPECT_EQ(numbers.size(), DeviceSpecificCommandNames.size());
}

// Running the component a second time on the same command appends a second copy of the
// transactions and puts a whole new code list in place of the first.
TEST_F(DeviceSpecificCommands, ASecondComputeAddsTheTransactionsAgainAndReplacesTheCodes) {
    for (const std::string& name : DeviceSpecificCommandNames) {
        SCOPED_TRACE(name);
        ASSERT_EQ(host().Compute(name), S_OK);
        const refhost::DDCommand& command = Command(name);
        const auto first = TransactionTexts(command);
        const std::string codes = CodeValues(command);
        // Only the pointer is kept, to test afterwards that the list object itself was replaced
        // and not just refilled.
        const auto* firstList = command.ResponseCodeList();

        ASSERT_EQ(ComputeInPlace(name), S_OK);
        // twice is the first transactions followed by a copy of them. A command with one
        // transaction numbered 0 thus expects two entries, both numbered 0.
        auto twice = first;
        twice.insert(twice.end(), first.begin(), first.end());
        EXPECT_EQ(TransactionTexts(command), twice);
        for (std::size_t i = 0; i < first.size(); ++i)
            EXPECT_NE(TransactionAt(command, i + first.size()), TransactionAt(command, i)) << "new objects";
        EXPECT_EQ(CodeValues(command), codes);
        // The values stay the same while the list object changes.
        EXPECT_NE(command.ResponseCodeList(), firstList) << "a new list replaces the old";
    }
}

// Each code must be either the command's own entry in the table below or, failing that, the
// standard code of that value with the standard type and text.
TEST_F(DeviceSpecificCommands, CodesAreTheStandardOnesUnlessTheCommandGivesItsOwn) {
    struct Own {
        const char* command;
        std::int32_t value;
        std::int32_t type;
        const char* description;
    };
    // The text is the same as standard code 5, but it is listed as an own code for the two damping
    // writes because those give it a different type.
    constexpr char FewBytes[] =
        "Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang"
        "|kt|tadasiku tuusinnsaremasenndesita";
    // Each row is a (command, value) pair that overrides the standard code. For example,
    // write_digitalFilterControlCode's 7 keeps the standard text but is a MiscError instead of a
    // ModeError.
    const Own own[] = {
        {"write_static_data_material", 9, ResponseCodeType_MiscError, "Invalid Flange Type"},
        {"write_static_data_material", 11, ResponseCodeType_MiscError, "Invalid Wetted Material"},
        {"write_static_data_material", 13, ResponseCodeType_MiscError, "Invalid Display Option"},
        {"write_keen_gas_diagnostic_control", 15, ResponseCodeType_ModeError, "Feature Not Available"},
        {"write_digitalFilterControlCode", 7, ResponseCodeType_MiscError,
         "In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do"},
        {"write_digitalFilterControlCode", 14, ResponseCodeType_DataEntryWarning, "Filter Index at limit."},
        {"write_keen_fluid_filter_configuration", 15, ResponseCodeType_ModeError, "Feature Not Available"},
        {"write_custom_fluid_configuration", 9, ResponseCodeType_DataEntryError,
         "Temperature values must increase point-to-point."},
        {"write_custom_fluid_configuration", 11, ResponseCodeType_DataEntryError,
         "At least one density value is too small."},
        {"write_keen_fluid_diagnostic_configuration", 15, ResponseCodeType_ModeError, "Feature Not Available"},
        {"flow_simulation", 8, ResponseCodeType_DataEntryWarning, "Simulation Ramp Time set to nearest value"},
        {"flow_simulation", 9, ResponseCodeType_DataEntryError, "Low Simulation is too small"},
        {"flow_simulation", 10, ResponseCodeType_DataEntryError, "Low Simulation Value is too large"},
        {"flow_simulation", 11, ResponseCodeType_DataEntryError, "High Simulation Value is too small"},
        {"flow_simulation", 12, ResponseCodeType_DataEntryError, "High Simulation Value is too large"},
        {"flow_simulation", 13, ResponseCodeType_DataEntryError, "Simulation Ramp Time is too small"},
        {"flow_simulation", 15, ResponseCodeType_DataEntryWarning, "Simulation Ramp Time is too large"},
        {"write_test_calc_temperature", 9, ResponseCodeType_ModeError, "Xmtr in wrong mode/wrong fluid"},
        {"writeFlowDamping", 5, ResponseCodeType_DataEntryError, FewBytes},
        {"writeProcTempDamping", 5, ResponseCodeType_DataEntryError, FewBytes},
    };
    // A linear search returning the first row matching both command and value, or null.
    const auto ownOf = [&](const std::string& command, std::int32_t value) -> const Own* {
        for (const Own& o : own)
            if (command == o.command && value == o.value) return &o;
        return nullptr;
    };
    // Returns the standard code with this value, or null for values outside the table, such as 9
    // or 15.
    const auto standardOf = [](std::int32_t value) -> const StandardCode* {
        for (const StandardCode& code : StandardCodes)
            if (code.value == value) return &code;
        return nullptr;
    };
    // This first pass proves that each own row really appears on its command, so no row can sit
    // unused and unchecked.
    for (const Own& o : own) {
        ASSERT_EQ(host().Compute(o.command), S_OK);
        EXPECT_NE(CodeOf(Command(o.command), o.value), nullptr) << o.command << " " << o.value;
    }
    for (const std::string& name : DeviceSpecificCommandNames) {
        ASSERT_EQ(host().Compute(name), S_OK);
        for (const auto& face : Command(name).ResponseCodeList()->Codes()) {
            const auto* code = refhost::HostCast<refhost::DDResponseCode>(face);
            ASSERT_TRUE(code && code->Value() && code->Type() && code->Description());
            const std::int32_t value = *code->Value();
            SCOPED_TRACE(name + " code " + std::to_string(value));
            const std::string description = comrt::ToUtf8(code->Description()->view());
            // An own row takes precedence over the standard one. flow_simulation's 8, for
            // instance, is checked against its own warning text, not the standard 8.
            if (const Own* o = ownOf(name, value)) {
                EXPECT_EQ(*code->Type(), o->type);
                EXPECT_EQ(description, o->description);
            } else if (const StandardCode* standard = standardOf(value)) {
                EXPECT_EQ(*code->Type(), standard->type);
                EXPECT_EQ(description, standard->description);
            } else {
                // Reached for a value neither standard nor listed as the command's own, such as a
                // 9 on a command with no own 9.
                ADD_FAILURE() << "neither standard nor the command's own";
            }
        }
    }
}

// The full host dump must list every device-specific command, record no compute failures, and show
// write_pipeId exactly as expected.
TEST_F(DeviceSpecificCommands, DumpShowsTheDefinition) {
    const auto dump = host().DumpJson();
    nlohmann::ordered_json writePipeId;
    std::set<std::string> commands;
    // One pass over the dump collects every command name and keeps the write_pipeId item. If that
    // item is absent, writePipeId stays null and the comparison below fails.
    for (const auto& item : dump["items"]) {
        if (item["kind"] != "Command") continue;
        commands.insert(item["name"].get<std::string>());
        if (item["name"] == "write_pipeId") writePipeId = item;
    }
    for (const std::string& name : DeviceSpecificCommandNames) EXPECT_TRUE(commands.count(name)) << name;
    EXPECT_FALSE(dump.contains("computeFailures"));

    // This builds the dump's form for a variable item naming `name`, as it appears in both the
    // request and the reply lists.
    const auto reference = [](const char* name) {
        return nlohmann::ordered_json{{"Kind", 1}, {"Reference", {{"Name", name}, {"Kind", 0}}}, {"Mask", 0}};
    };
    // The codes are built from StandardCodes in table order, leaving out 8. That gives nine codes:
    // 0 2 3 4 5 6 7 16 32.
    nlohmann::ordered_json codes = nlohmann::ordered_json::array();
    // The standard codes but 8.
    for (const StandardCode& def : StandardCodes)
        if (def.value != 8)
            codes.push_back({{"Value", def.value}, {"Type", def.type}, {"Description", def.description}, {"Help", ""}});
    const nlohmann::ordered_json expected = {
        {"name", "write_pipeId"},
        {"kind", "Command"},
        {"Number", 143},
        {"Operation", 1},
        {"Transactions",
         {{{"Number", 0},
           {"RequestItems", {reference("pipeIdUnits"), reference("pipeId")}},
           {"ReplyItems",
            {reference("response_code"), reference("device_status"), reference("pipeIdUnits"),
             reference("pipeId")}}}}},
        {"ResponseCodes", codes},
    };
    // The whole definition is compared at once: number, operation, the single transaction, and the
    // nine codes.
    EXPECT_EQ(writePipeId, expected);
    // Code 5 of the device-specific commands is a MiscError, unlike the universal commands' code 5.
    EXPECT_EQ(writePipeId["ResponseCodes"][4]["Type"], hosttypes::ResponseCodeType_MiscError);
    // Index 8 is the last code, value 32, whose description has no other languages.
    EXPECT_EQ(writePipeId["ResponseCodes"][8]["Description"], "Busy");
}

}  // namespace
}  // namespace ddk::testing
