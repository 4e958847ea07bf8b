// The universal and common-practice command definitions as the host sees
// them: number, operation, the transaction with its items in message order,
// masks, qualifiers, constants, the references that run-time expressions
// yield and the texts that failed ones report, and the response codes.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "commands/recipe.h"
#include "commands/response_codes.h"
#include "commands/universal.h"
#include "commands_support.h"

namespace ddk::testing {
namespace {

using comrt::Variant;
using refhost::Trace;

std::vector<std::u16string> Times(int n, const std::u16string& text) { return std::vector<std::u16string>(n, text); }

// Every code variable names an element whose members all resolve.
class Commands : public CommandHost {
protected:
    // Runs the base fixture's set-up first, so the host exists before any code variable is
    // written, then applies the mapping that every test starts from.
    void SetUp() override {
        CommandHost::SetUp();
        SetMapping();
    }

    // Also called once per case by tests that change codes, so each case starts from these values
    // and not from what the previous case left. device_variable_code_1..4 are 0, 1, 2 and 6, so
    // read_device_variables resolves four different elements.
    void SetMapping() {
        SetCode("primary_variable_code", 0);
        SetCode("secondary_variable_code", 1);
        SetCode("tertiary_variable_code", 3);
        SetCode("quaternary_variable_code", 5);
        SetCode("device_variable_code", 8);
        SetCode("device_variable_code_1", 0);
        SetCode("device_variable_code_2", 1);
        SetCode("device_variable_code_3", 2);
        SetCode("device_variable_code_4", 6);
    }

    // The reports of one explicit compute, which must succeed.
    std::vector<std::u16string> ComputeReports(const std::string& name) {
        // The first call's result is thrown away, so the list returned afterwards covers only this
        // compute. The same pairing appears around EvaluateIndexedMember at the end.
        NewReports();
        EXPECT_EQ(host().Compute(name), S_OK) << name;
        return NewReports();
    }

    // The lines of one traced compute.
    std::vector<std::string> ComputeTrace(const std::string& name) {
        // The trace is cleared and switched on only around the compute, so the returned lines hold
        // only that compute's host calls. Anything resolved for the first time is traced too,
        // which is why several tests compute once before tracing.
        Trace::Clear();
        Trace::On();
        EXPECT_EQ(host().Compute(name), S_OK) << name;
        Trace::Off();
        return Trace::Lines();
    }
};

// Each row spells the request and reply as ListText gives them. Items appear by name in message
// order, with '#' before a constant, '&' before a hex mask, and '+INFO'/'+INDEX' for qualifiers.
// codes lists the response-code values in list order.
TEST_F(Commands, EachDefinitionHoldsItsItemsInMessageOrder) {
    struct Case {
        const char* name;
        std::int32_t number;
        std::int32_t operation;
        const char* request;
        const char* reply;
        const char* codes;
    };
    using hosttypes::CommandOperation_Command;
    using hosttypes::CommandOperation_Read;
    using hosttypes::CommandOperation_Write;
    // Run-time items show the variables they resolve to with primary 0
    // (volFlowRate), secondary 1 (sheddingRate), tertiary 3 (total),
    // quaternary 5 (massFlowRate), device_variable_code 8 (measProcessDens)
    // and device_variable_code_1..4 = 0, 1, 2 (pulseRate), 6 (measProcessTemp).
    const Case cases[] = {
        {"read_unique_identifier", 0, CommandOperation_Read, "",
         "response_code device_status #254 manufacturer_id device_type request_preambles universal_revision "
         "transmitter_revision software_revision hardware_revision&F8 physical_signaling_code&07 device_flags device_id",
         "0 6 16"},
        {"read_unique_identifier_with_tag", 11, CommandOperation_Command, "tag",
         "response_code device_status #254 manufacturer_id device_type request_preambles universal_revision "
         "transmitter_revision software_revision hardware_revision&F8 physical_signaling_code&07 device_flags device_id",
         "0"},
        {"read_pv", 1, CommandOperation_Read, "", "response_code device_status volumeFlowUnits volFlowValue",
         "0 6 8 16"},
        {"read_pv_current_and_percent_range", 2, CommandOperation_Read, "",
         "response_code device_status loopCurrent percentRange", "0 6 8 16"},
        {"read_dynamic_variables_and_pv_current", 3, CommandOperation_Read, "",
         "response_code device_status loopCurrent volumeFlowUnits volFlowValue frequencyUnits sheddingRateValue "
         "totalizerUnits totalValue massFlowUnits massFlowValue",
         "0 6 8 16"},
        {"write_polling_address", 6, CommandOperation_Write, "polling_address",
         "response_code device_status polling_address", "0 2 5 6 7 12 16"},
        {"read_pv_sensor_info", 14, CommandOperation_Read, "",
         "response_code device_status pvSensorSerialNumber volumeFlowUnits flowVolUpperSensorLimit "
         "flowVolLowerSensorLimit minimumSpanVol",
         "0 16 32"},
        {"read_pv_output_info", 15, CommandOperation_Read, "",
         "response_code device_status loop_alarm_code transfer_function volumeFlowUnits upperRange_value "
         "lowerRange_value flowDampingValue write_protect private_label_distributor",
         "0 16 32"},
        {"read_message", 12, CommandOperation_Read, "", "response_code device_status message", "0 16 32"},
        {"write_message", 17, CommandOperation_Write, "message", "response_code device_status message",
         "0 5 6 7 16 32"},
        {"read_tag_descriptor_date", 13, CommandOperation_Read, "", "response_code device_status tag descriptor date",
         "0 16 32"},
        {"write_tag_descriptor_date", 18, CommandOperation_Write, "tag descriptor date",
         "response_code device_status tag descriptor date", "0 5 6 7 9 16 32"},
        {"read_final_assembly_number", 16, CommandOperation_Read, "",
         "response_code device_status final_assembly_number", "0 16 32"},
        {"write_final_assembly_number", 19, CommandOperation_Write, "final_assembly_number",
         "response_code device_status final_assembly_number", "0 5 6 7 16 32"},
        {"read_device_variables", 33, CommandOperation_Read,
         "device_variable_code_1+INFO+INDEX device_variable_code_2+INFO+INDEX device_variable_code_3+INFO+INDEX "
         "device_variable_code_4+INFO+INDEX",
         "response_code device_status device_variable_code_1+INFO+INDEX volumeFlowUnits volFlowValue "
         "device_variable_code_2+INFO+INDEX frequencyUnits sheddingRateValue device_variable_code_3+INFO+INDEX "
         "frequencyUnits pulseRateValue device_variable_code_4+INFO+INDEX processTempUnits procTempValue",
         "0 2 5 6 8 16"},
        {"write_pv_damping_value", 34, CommandOperation_Write, "flowDampingValue",
         "response_code device_status flowDampingValue", "0 3 4 5 6 7 8 16 32"},
        {"write_pv_range_values", 35, CommandOperation_Write, "volumeFlowUnits+INFO upperRange_value lowerRange_value",
         "response_code device_status volumeFlowUnits+INFO upperRange_value lowerRange_value",
         "0 2 5 6 7 9 10 11 12 13 14 16 32"},
        {"reset_configuration_change_flag", 38, CommandOperation_Command, "", "response_code device_status",
         "0 6 7 16"},
        {"enter_exit_fixed_pv_current_mode", 40, CommandOperation_Command, "loopCurrent",
         "response_code device_status loopCurrent", "0 3 4 5 6 7 11 16 32"},
        {"perform_self_test", 41, CommandOperation_Command, "", "response_code device_status", "0 6 16 32"},
        {"perform_device_reset", 42, CommandOperation_Command, "", "response_code device_status", "0 6 16 32"},
        {"write_pv_units", 44, CommandOperation_Write, "volumeFlowUnits", "response_code device_status volumeFlowUnits",
         "0 2 5 6 7 16 32"},
        {"trim_pv_current_dac_zero", 45, CommandOperation_Command, "loopCurrent",
         "response_code device_status loopCurrent", "0 3 4 5 6 7 9 11 16 32"},
        {"trim_pv_current_dac_gain", 46, CommandOperation_Command, "loopCurrent",
         "response_code device_status loopCurrent", "0 3 4 5 6 7 9 11 16 32"},
        {"read_additional_device_status", 48, CommandOperation_Read, "",
         "response_code device_status device_specific_status_0 device_specific_status_1 device_specific_status_2 "
         "device_specific_status_3 device_specific_status_4 device_specific_status_5",
         "0 6 8 16"},
        {"write_pv_sensor_serial_number", 49, CommandOperation_Write, "pvSensorSerialNumber",
         "response_code device_status pvSensorSerialNumber", "0 5 6 7 16 32"},
        {"read_device_variable_assignments", 50, CommandOperation_Read, "",
         "response_code device_status primary_variable_code secondary_variable_code tertiary_variable_code "
         "quaternary_variable_code",
         "0 6 16"},
        {"write_device_variable_assignments", 51, CommandOperation_Write,
         "primary_variable_code secondary_variable_code tertiary_variable_code quaternary_variable_code",
         "response_code device_status primary_variable_code secondary_variable_code tertiary_variable_code "
         "quaternary_variable_code",
         "0 2 5 6 7 16 32"},
        {"write_device_variable_units", 53, CommandOperation_Write,
         "device_variable_code+INFO+INDEX measProcDensityUnits",
         "response_code device_status device_variable_code+INFO+INDEX measProcDensityUnits", "0 5 6 7 11 12 16 32"},
        {"read_device_variable_information", 54, CommandOperation_Read, "device_variable_code+INFO+INDEX",
         "response_code device_status device_variable_code+INFO+INDEX measProcessDensSensorSerialNumber "
         "measProcDensityUnits measProcessDensUpperSensorLimit measProcessDensLowerSensorLimit "
         "measProcessDensDampingValue measProcessDensminimumSpan",
         "0 2 5 6 16 32"},
        {"write_number_of_response_preambles", 59, CommandOperation_Write, "response_preambles",
         "response_code device_status response_preambles", "0 3 4 5 6 7 16 32"},
        {"write_burst_device_variables", 107, CommandOperation_Write,
         "burst_variable_code_1 burst_variable_code_2 burst_variable_code_3 burst_variable_code_4",
         "response_code device_status burst_variable_code_1 burst_variable_code_2 burst_variable_code_3 "
         "burst_variable_code_4",
         "0 2 5 6 7 16"},
        {"write_burst_command_number", 108, CommandOperation_Write, "burst_command_number",
         "response_code device_status burst_command_number", "0 2 5 6 7 16"},
        {"burst_mode_control", 109, CommandOperation_Write, "burst_mode_select",
         "response_code device_status burst_mode_select", "0 2 5 6 7 16"},
        {"read_all_dynamic_variables", 110, CommandOperation_Read, "",
         "response_code device_status volumeFlowUnits volFlowValue frequencyUnits sheddingRateValue totalizerUnits "
         "totalValue massFlowUnits massFlowValue",
         "0 6 7 8 16"},
    };
    // One row per catalogued universal name. With the name check below, a missing, extra or
    // reordered row fails instead of leaving a command unchecked.
    ASSERT_EQ(std::size(cases), UniversalCommandNames.size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.name, UniversalCommandNames[i]) << "catalogue order";
        // With the fixture's mapping every expression resolves, so an explicit compute reports
        // nothing. The failure test further down uses code 7 to force reports.
        EXPECT_EQ(ComputeReports(c.name), std::vector<std::u16string>{});
        refhost::DDCommand& command = Command(c.name);
        EXPECT_EQ(command.Number(), c.number);
        EXPECT_EQ(command.Operation(), c.operation);
        // An explicit host compute starts from a fresh command, so exactly one transaction is
        // expected. Computes in place would add more.
        ASSERT_EQ(command.TransactionList().Transactions().size(), 1u);
        refhost::DDTransaction* transaction = TransactionAt(command, 0);
        ASSERT_NE(transaction, nullptr);
        // Every universal definition numbers its single transaction 0.
        EXPECT_EQ(transaction->Number(), 0);
        // Both lists are put, the empty request list included.
        EXPECT_TRUE(transaction->RequestPut());
        EXPECT_TRUE(transaction->ReplyPut());
        EXPECT_EQ(ListText(transaction->RequestList()), c.request);
        EXPECT_EQ(ListText(transaction->ReplyList()), c.reply);
        EXPECT_TRUE(command.ResponseCodesPut());
        // CodeValues gives the values as space-separated decimals, e.g. "0 6 16" for
        // read_unique_identifier.
        EXPECT_EQ(CodeValues(command), c.codes);
    }
}

TEST_F(Commands, RunTimeItemsCarryTheVariablesOwnReference) {
    // Request index 0 and reply index 2 are both volumeFlowUnits, reached through the expression
    // with primary code 0.
    ASSERT_EQ(host().Compute("write_pv_units"), S_OK);
    refhost::DDTransaction* transaction = TransactionAt(Command("write_pv_units"), 0);
    ASSERT_NE(transaction, nullptr);
    // at() throws if the list is shorter, so a missing item fails the test instead of reading past
    // the end.
    auto* request = refhost::HostCast<refhost::DDDataItem>(transaction->RequestList()->Items().at(0));
    auto* reply = refhost::HostCast<refhost::DDDataItem>(transaction->ReplyList()->Items().at(2));
    refhost::ItemBase* units = host().FindItem("volumeFlowUnits");
    ASSERT_NE(units, nullptr);
    // The host's own reference object, not a new one with the same name.
    EXPECT_EQ(request->Reference().get(), units->Reference().get());
    EXPECT_EQ(reply->Reference().get(), units->Reference().get());
    // A plain variable item gets a new reference of its own.
    auto* status = refhost::HostCast<refhost::DDDataItem>(transaction->ReplyList()->Items().at(1));
    // device_status sits at reply index 1. Comparing pointers separates a fresh reference with the
    // same target from the host's own object.
    EXPECT_NE(status->Reference().get(), host().FindItem("device_status")->Reference().get());
}

TEST_F(Commands, ADefinitionFollowsTheMappingAtEveryCall) {
    struct Step {
        const char* variable;
        std::int16_t value;
        const char* reply;
    };
    // Codes 0 and 1 pick volFlowRate and sheddingRate, whose six members give distinct names. Code
    // 7 names no element, so all six member expressions yield Nothing while the code item itself
    // still resolves.
    const Step steps[] = {
        {"device_variable_code", 0,
         "response_code device_status device_variable_code+INFO+INDEX pvSensorSerialNumber volumeFlowUnits "
         "flowVolUpperSensorLimit flowVolLowerSensorLimit flowDampingValue minimumSpanVol"},
        {"device_variable_code", 1,
         "response_code device_status device_variable_code+INFO+INDEX sheddingRateSensorSerialNumber frequencyUnits "
         "sheddingRateUpperSensorLimit sheddingRateLowerSensorLimit sheddingRateDampingValue sheddingRateminimumSpan"},
        {"device_variable_code", 7,
         "response_code device_status device_variable_code+INFO+INDEX Nothing Nothing Nothing Nothing Nothing "
         "Nothing"},
    };
    // Pointers to earlier reply lists are kept to show that each in-place compute appends a
    // transaction and leaves older lists as built. This relies on the command keeping those list
    // objects alive.
    std::vector<const refhost::DDDataItemList*> earlier;
    std::vector<std::string> earlierTexts;
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.variable) + " = " + std::to_string(s.value));
        SetCode(s.variable, s.value);
        // On the same object: the definitions of the earlier calls stay as built.
        ASSERT_EQ(ComputeInPlace("read_device_variable_information"), S_OK);
        refhost::DDCommand& command = Command("read_device_variable_information");
        // earlier.size() is both the count of previous calls and the index of the new transaction.
        // For example, after the third step three transactions exist and the newest is at index 2.
        ASSERT_EQ(command.TransactionList().Transactions().size(), earlier.size() + 1);
        const auto* reply = TransactionAt(command, earlier.size())->ReplyList();
        EXPECT_EQ(ListText(reply), s.reply);
        // Each earlier text was captured right after its own step. If a later compute rebuilt or
        // re-resolved an earlier list, the text would follow the new mapping and fail here.
        for (std::size_t i = 0; i < earlier.size(); ++i) EXPECT_EQ(ListText(earlier[i]), earlierTexts[i]);
        earlier.push_back(reply);
        earlierTexts.push_back(ListText(reply));
    }
}

// Every expression with its own texts, in build order: where the index names
// no element (7), the not-found text twice; where element 7 is a collection
// whose members all refer to an array, the wrong-kind text once. Either way
// the item keeps its place with a null reference.
TEST_F(Commands, FailedExpressionsReportTheirTextsInBuildOrder) {
    // The path, line and column of an expression in the definition source. They are passed to
    // NotFound or WrongKind to build the exact report text.
    struct Site {
        const char* path;
        int line;
        int column;
    };
    // U and C bind the universal or the common source path, so the table lists only line and
    // column.
    const auto U = [](int line, int column) { return Site{UniversalSource, line, column}; };
    const auto C = [](int line, int column) { return Site{CommonSource, line, column}; };
    // codesAt7 are set to 7 on top of the fixture mapping. sites are in the order their reports
    // arrive. reply is the resulting reply text, where each failed expression leaves Nothing in
    // its slot.
    struct Case {
        const char* command;
        std::vector<const char*> codesAt7;
        std::vector<Site> sites;
        const char* reply;
    };
    // Example: read_pv with primary 7 gives two sites on one line (columns 106, then 52). That
    // means four not-found reports in the first pass and two wrong-kind reports in the second.
    // read_all_dynamic_variables with all four codes at 7 gives eight sites and sixteen first-pass
    // reports.
    const Case cases[] = {
        {"read_pv", {"primary_variable_code"}, {U(369, 106), U(369, 52)},
         "response_code device_status Nothing Nothing"},
        {"read_dynamic_variables_and_pv_current",
         {"primary_variable_code"},
         {U(415, 106), U(415, 52)},
         "response_code device_status loopCurrent Nothing Nothing frequencyUnits sheddingRateValue totalizerUnits "
         "totalValue massFlowUnits massFlowValue"},
        {"read_dynamic_variables_and_pv_current",
         {"secondary_variable_code", "tertiary_variable_code", "quaternary_variable_code"},
         {U(418, 112), U(418, 55), U(417, 108), U(417, 53), U(416, 110), U(416, 54)},
         "response_code device_status loopCurrent volumeFlowUnits volFlowValue Nothing Nothing Nothing Nothing "
         "Nothing Nothing"},
        {"read_pv_sensor_info",
         {"primary_variable_code"},
         {U(510, 52), U(509, 52), U(508, 52), U(507, 52), U(506, 52)},
         "response_code device_status Nothing Nothing Nothing Nothing Nothing"},
        {"read_pv_output_info",
         {"primary_variable_code"},
         {U(536, 52), U(533, 52)},
         "response_code device_status loop_alarm_code transfer_function Nothing upperRange_value lowerRange_value "
         "Nothing write_protect private_label_distributor"},
        {"read_device_variables",
         {"device_variable_code_2"},
         {C(1876, 53), C(1875, 53)},
         "response_code device_status device_variable_code_1+INFO+INDEX volumeFlowUnits volFlowValue "
         "device_variable_code_2+INFO+INDEX Nothing Nothing device_variable_code_3+INFO+INDEX frequencyUnits "
         "pulseRateValue device_variable_code_4+INFO+INDEX processTempUnits procTempValue"},
        {"read_device_variables",
         {"device_variable_code_1", "device_variable_code_3", "device_variable_code_4"},
         {C(1882, 53), C(1881, 53), C(1879, 53), C(1878, 53), C(1873, 53), C(1872, 53)},
         "response_code device_status device_variable_code_1+INFO+INDEX Nothing Nothing "
         "device_variable_code_2+INFO+INDEX frequencyUnits sheddingRateValue device_variable_code_3+INFO+INDEX "
         "Nothing Nothing device_variable_code_4+INFO+INDEX Nothing Nothing"},
        {"write_pv_damping_value", {"primary_variable_code"}, {C(1718, 52), C(1722, 82)},
         "response_code device_status Nothing"},
        {"write_pv_range_values", {"primary_variable_code"}, {C(115, 52), C(120, 52)},
         "response_code device_status Nothing+INFO upperRange_value lowerRange_value"},
        {"write_pv_units", {"primary_variable_code"}, {C(1771, 52), C(1775, 82)},
         "response_code device_status Nothing"},
        {"write_pv_sensor_serial_number", {"primary_variable_code"}, {C(1825, 52), C(1829, 82)},
         "response_code device_status Nothing"},
        {"write_device_variable_units", {"device_variable_code"}, {C(1947, 51), C(1952, 51)},
         "response_code device_status device_variable_code+INFO+INDEX Nothing"},
        {"read_device_variable_information",
         {"device_variable_code"},
         {C(1986, 51), C(1985, 51), C(1984, 51), C(1983, 51), C(1982, 51), C(1981, 51)},
         "response_code device_status device_variable_code+INFO+INDEX Nothing Nothing Nothing Nothing Nothing "
         "Nothing"},
        {"read_all_dynamic_variables",
         {"primary_variable_code", "secondary_variable_code", "tertiary_variable_code", "quaternary_variable_code"},
         {C(3149, 112), C(3149, 55), C(3148, 108), C(3148, 53), C(3147, 110), C(3147, 54), C(3146, 106),
          C(3146, 52)},
         "response_code device_status Nothing Nothing Nothing Nothing Nothing Nothing Nothing Nothing"},
    };
    // Expected reports are built from the sites: two NotFound texts per site while element 7 is
    // missing, and one WrongKind text per site once it is a collection of array references. The
    // reply text is the same in both passes, because either way the item keeps a null reference.
    const auto runAll = [&](bool wrongKind) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.command) + (wrongKind ? ", member of another kind" : ", no element"));
            // A fresh mapping per case: the fixture's, then the case's codes.
            SetMapping();
            // Set after SetMapping, so a case's codes at 7 override the fixture values for this
            // case only.
            for (const char* variable : c.codesAt7) SetCode(variable, 7);
            std::vector<std::u16string> reports;
            for (const Site& site : c.sites) {
                if (wrongKind) {
                    reports.push_back(WrongKind(site.path, site.line, site.column));
                } else {
                    reports.push_back(NotFound(site.path, site.line, site.column));
                    reports.push_back(NotFound(site.path, site.line, site.column));
                }
            }
            EXPECT_EQ(ComputeReports(c.command), reports);
            refhost::DDCommand& command = Command(c.command);
            EXPECT_EQ(ListText(TransactionAt(command, 0)->ReplyList()), c.reply);
            // Failed expressions do not end the procedure; it still goes on to put the response
            // codes.
            EXPECT_FALSE(CodeValues(command).empty()) << "the response codes follow as always";
        }
    };
    // First pass: deviceVariables has no element 7.
    runAll(false);

    // Both computed before they are changed, so resolution keeps the change.
    ASSERT_EQ(host().Compute("deviceVariables"), S_OK);
    ASSERT_EQ(host().Compute("scratchData"), S_OK);
    auto* collection = host().Find<refhost::DDCollection>("scratchData");
    ASSERT_NE(collection, nullptr);
    // Drops scratchData's existing members, so only the seven added below can be found. Each
    // refers to deviceVariables as an array, so any member a definition asks for has the wrong
    // kind.
    collection->ResetAttributes();
    for (const char16_t* member : {u"DIGITAL_VALUE", u"DIGITAL_UNITS", u"UPPER_SENSOR_LIMIT", u"LOWER_SENSOR_LIMIT",
                                   u"MINIMUM_SPAN", u"SENSOR_SERIAL_NUMBER", u"DAMPING_VALUE"})
        collection->AddMember(member, refhost::MakeReference(u"deviceVariables", hosttypes::ItemKind_Array));
    // Appending element 7 makes code 7 reach scratchData, turning the not-found cases into
    // wrong-kind cases for the second pass.
    host().Find<refhost::DDArray>("deviceVariables")
        ->ElementList()
        ->Append(7, refhost::MakeReference(u"scratchData", hosttypes::ItemKind_Collection));
    // Same cases and reply texts, now expecting one wrong-kind report per site.
    runAll(true);
}

// A member found, missing, naming no known item, or given twice, on the
// collection of element 0 after it was computed (resolution does not compute
// it again).
TEST_F(Commands, MemberNotFoundOrOfAnotherKindIsReportedOnce) {
    struct Case {
        const char* title;
        // Each member is a name paired with a target name and kind, added to volFlowRate before
        // write_pv_units is computed.
        std::vector<std::pair<std::u16string, std::pair<std::u16string, std::int32_t>>> members;
        std::vector<std::u16string> reports;
        const char* request;
        const char* reply;
    };
    // A member target of kind 0, the kind the traces show for plain variable references.
    const auto variable = [](const char16_t* name) { return std::make_pair(std::u16string(name), 0); };
    // write_pv_units asks for DIGITAL_UNITS of element 0. A missing member, or one naming an
    // unknown item, gives two not-found reports at its two sites. A first match of collection kind
    // gives one wrong-kind report per site, and the later valid member is ignored. In every
    // failing case both request and reply carry Nothing.
    const Case cases[] = {
        {"member found", {{u"DIGITAL_UNITS", variable(u"volumeFlowUnits")}}, {}, "volumeFlowUnits",
         "response_code device_status volumeFlowUnits"},
        {"no member of that name", {{u"DIGITAL_VALUE", variable(u"volFlowValue")}},
         {NotFound(CommonSource, 1771, 52), NotFound(CommonSource, 1775, 82)}, "Nothing",
         "response_code device_status Nothing"},
        {"member names an item the host does not know", {{u"DIGITAL_UNITS", variable(u"no_such_variable")}},
         {NotFound(CommonSource, 1771, 52), NotFound(CommonSource, 1775, 82)}, "Nothing",
         "response_code device_status Nothing"},
        {"the first member of the name counts",
         {{u"DIGITAL_UNITS", {u"volFlowRate", hosttypes::ItemKind_Collection}},
          {u"DIGITAL_UNITS", variable(u"volumeFlowUnits")}},
         {WrongKind(CommonSource, 1771, 52), WrongKind(CommonSource, 1775, 82)}, "Nothing",
         "response_code device_status Nothing"},
    };
    // volFlowRate is element 0 under primary code 0. Computing it before editing means resolution
    // reuses the edited object instead of computing it afresh.
    ASSERT_EQ(host().Compute("volFlowRate"), S_OK);
    auto* collection = host().Find<refhost::DDCollection>("volFlowRate");
    ASSERT_NE(collection, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Members are cleared per case, so a previous case's DIGITAL_UNITS cannot satisfy the
        // lookup.
        collection->ResetAttributes();
        for (const auto& [name, target] : c.members)
            collection->AddMember(name, refhost::MakeReference(target.first, target.second));
        EXPECT_EQ(ComputeReports("write_pv_units"), c.reports);
        const auto* transaction = TransactionAt(Command("write_pv_units"), 0);
        EXPECT_EQ(ListText(transaction->RequestList()), c.request);
        EXPECT_EQ(ListText(transaction->ReplyList()), c.reply);
    }
}

// Each expression costs one ResolveArray, one ResolveVariable and Value get for the code, one
// ResolveElement and, if the element exists, one ResolveMember. Counts equal to the expression
// count show nothing is reused between expressions.
TEST_F(Commands, EveryExpressionResolvesItsArrayAndIndexAnewAndEveryReportReadsTheLog) {
    struct Case {
        const char* command;
        std::int16_t code;
        std::size_t expressions;
        std::size_t reports;
    };
    // Example: read_pv_sensor_info has five expressions. With code 7 none reaches ResolveMember
    // and each reports twice, giving ten ErrorLog gets and ten ReportError calls.
    // read_pv_current_and_percent_range has no expressions, so every count is 0.
    const Case cases[] = {
        {"read_dynamic_variables_and_pv_current", 0, 8, 0},
        {"read_all_dynamic_variables", 0, 8, 0},
        {"read_pv_sensor_info", 7, 5, 10},
        {"read_pv_current_and_percent_range", 7, 0, 0},
        {"read_all_dynamic_variables", 7, 8, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " with code " + std::to_string(c.code));
        // All four codes take the case's value: 0 sends every expression to element 0, and 7 makes
        // every expression fail.
        for (const char* code : {"primary_variable_code", "secondary_variable_code", "tertiary_variable_code",
                                 "quaternary_variable_code"})
            SetCode(code, c.code);
        ASSERT_EQ(host().Compute(c.command), S_OK);  // everything it resolves is computed now
        // Without the compute above, first-time computes of resolved items would appear in this
        // trace and inflate the counts.
        ComputeTrace(c.command);
        std::map<std::string, std::size_t> calls;
        // operator[] on a name that was never called yields 0, which the zero-count expectations
        // rely on.
        for (const auto& call : Trace::Entries()) ++calls[call.member];
        EXPECT_EQ(calls["IDDKernel.ResolveArray"], c.expressions);
        EXPECT_EQ(calls["IDDKernel.ResolveVariable"], c.expressions);
        EXPECT_EQ(calls["IDDVariable.Value get"], c.expressions);
        EXPECT_EQ(calls["IDDKernel.ResolveElement"], c.expressions);
        // When the element is missing, member resolution is never reached, so this count is 0
        // instead of the expression count.
        EXPECT_EQ(calls["IDDKernel.ResolveMember"], c.reports ? 0 : c.expressions);
        // One ErrorLog get per report shows that the log is fetched for each report, not once per
        // compute.
        EXPECT_EQ(calls["IDDComponentModel.ErrorLog get"], c.reports);
        EXPECT_EQ(calls["IDDErrorLog.ReportError"], c.reports);
    }
}

TEST_F(Commands, WritePollingAddressMakesTheRecipeCallsInOrder) {
    // The exact sequence for command 6: number and operation first, then the transaction, whose
    // request list is put before any item is built.
    std::vector<std::string> expected = {
        "IDDCommand.Number put(6)",
        "IDDCommand.Operation put(1)",
        "new DDTransaction",
        "IDDTransaction.Number put(0)",
        "new DDDataItemList",
        "IDDTransaction.RequestItems putref(<DDDataItemList>)",
    };
    // The eight calls for one plain variable item: create it, set kind 1, give it a fresh
    // reference targeted at the name with kind 0, set mask 0, then fetch the list from the
    // transaction and add the item to it.
    const auto variableItem = [&](const std::string& name, const char* list) {
        for (const std::string& line : {
                 std::string("new DDDataItem"),
                 std::string("IDDDataItem.Kind put(1)"),
                 std::string("new DDReference"),
                 "IDDReference.SetTarget(\"" + name + "\", 0)",
                 "IDDDataItem.Reference putref(<DDReference " + name + " 0>)",
                 std::string("IDDDataItem.Mask put(0)"),
                 std::string("IDDTransaction.") + list + " get",
                 "IDDDataItemList.Add(<DDDataItem " + name + ">, 1, 0)",
             })
            expected.push_back(line);
    };
    variableItem("polling_address", "RequestItems");
    expected.push_back("new DDDataItemList");
    expected.push_back("IDDTransaction.ReplyItems putref(<DDDataItemList>)");
    // Reply items are added polling_address first and response_code last, the reverse of the
    // message order that the reply list text shows.
    for (const char* name : {"polling_address", "device_status", "response_code"}) variableItem(name, "ReplyItems");
    // The transaction joins the command only after both lists are filled. The code list is put
    // before any code is created.
    expected.push_back("IDDCommand.Transactions get");
    expected.push_back("IDDTransactionList.Add(<DDTransaction 0>)");
    expected.push_back("new DDResponseCodeList");
    expected.push_back("IDDCommand.ResponseCodes putref(<DDResponseCodeList>)");
    // Value and type of command 6's codes in list order, matching the response-code test (2 with
    // type 3, 6 with type 6, 12 with type 4).
    const std::pair<int, int> codes[] = {{0, 0}, {2, 3}, {5, 3}, {6, 6}, {7, 4}, {12, 4}, {16, 4}};
    // Each code is created and filled, and the command's list is fetched anew for every add.
    for (const auto& [value, type] : codes) {
        expected.push_back("new DDResponseCode");
        expected.push_back("IDDResponseCode.Value put(" + std::to_string(value) + ")");
        expected.push_back("IDDResponseCode.Type put(" + std::to_string(type) + ")");
        expected.push_back("*description*");
        expected.push_back("IDDResponseCode.Help put(\"\")");
        expected.push_back("IDDCommand.ResponseCodes get");
        expected.push_back("IDDResponseCodeList.Add(<DDResponseCode " + std::to_string(value) + ">)");
    }
    // Description lines are replaced by a placeholder, so the expected sequence needs no language
    // texts but still fixes their position.
    auto lines = ComputeTrace("write_polling_address");
    // The descriptions are checked elsewhere; here only their place.
    for (auto& line : lines)
        if (line.starts_with("IDDResponseCode.Description put(")) line = "*description*";
    // Full equality: any extra, missing or reordered call fails.
    EXPECT_EQ(lines, expected);
}

TEST_F(Commands, QualifiersFollowTheMaskAndConstantsTakeNoMask) {
    // write_device_variable_units's request begins with device_variable_code+INFO+INDEX.
    const auto lines = ComputeTrace("write_device_variable_units");
    // The request's code item: reference, mask, INFO, INDEX, then the add.
    const std::vector<std::string> codeItem = {
        "IDDDataItem.Reference putref(<DDReference device_variable_code 0>)",
        "IDDDataItem.Mask put(0)",
        "IDDDataItem.IsInfo put(True)",
        "IDDDataItem.IsIndex put(True)",
        "IDDTransaction.RequestItems get",
        "IDDDataItemList.Add(<DDDataItem device_variable_code>, 1, 0)",
    };
    // std::search matches the lines as one contiguous run, so the qualifiers must follow the mask
    // directly and precede the add.
    EXPECT_NE(std::search(lines.begin(), lines.end(), codeItem.begin(), codeItem.end()), lines.end());

    // The constant 254 takes kind 0 and a Constant, then goes straight to the add with no
    // reference or mask. The next item created is device_status, consistent with reply items being
    // added last to first.
    const auto identity = ComputeTrace("read_unique_identifier");
    const std::vector<std::string> constantItem = {
        "new DDDataItem",
        "IDDDataItem.Kind put(0)",
        "IDDDataItem.Constant put(I2 254)",
        "IDDTransaction.ReplyItems get",
        "IDDDataItemList.Add(<DDDataItem I2 254>, 1, 0)",
        "new DDDataItem",
        "IDDDataItem.Kind put(1)",
        "new DDReference",
        "IDDReference.SetTarget(\"device_status\", 0)",
    };
    EXPECT_NE(std::search(identity.begin(), identity.end(), constantItem.begin(), constantItem.end()),
              identity.end());
    // Thirteen reply items, twelve of them masked; no qualifier anywhere.
    EXPECT_EQ(std::count(identity.begin(), identity.end(), "IDDDataItem.Mask put(0)"), 10);
    EXPECT_EQ(std::count(identity.begin(), identity.end(), "IDDDataItem.Mask put(248)"), 1);
    EXPECT_EQ(std::count(identity.begin(), identity.end(), "IDDDataItem.Mask put(7)"), 1);
    // No identity item is INFO or INDEX, so no IsInfo or IsIndex call may appear.
    for (const auto& line : identity) EXPECT_FALSE(line.starts_with("IDDDataItem.Is")) << line;
}

// The expression runs after Kind put and before Reference putref. It resolves the array, reads the
// code's value, resolves element I2 0, resolves member DIGITAL_UNITS, and reads that member's own
// reference and its kind before putting it on the item.
TEST_F(Commands, RunTimeItemEvaluatesBetweenKindAndReference) {
    ASSERT_EQ(host().Compute("write_pv_units"), S_OK);  // what it resolves is computed from now on
    const auto lines = ComputeTrace("write_pv_units");
    // The closing "new DDDataItemList" pins this request item as the last one before the reply
    // list is created.
    const std::vector<std::string> requestItem = {
        "new DDDataItemList",
        "IDDTransaction.RequestItems putref(<DDDataItemList>)",
        "new DDDataItem",
        "IDDDataItem.Kind put(1)",
        "new DDReference",
        "IDDReference.SetTarget(\"deviceVariables\", 8)",
        "IDDKernel.ResolveArray(<DDReference deviceVariables 8>)",
        "IDDArray.AsItem get",
        "new DDReference",
        "IDDReference.SetTarget(\"primary_variable_code\", 0)",
        "IDDKernel.ResolveVariable(<DDReference primary_variable_code 0>)",
        "IDDVariable.Value get",
        "IDDItem.AsArray get",
        "IDDKernel.ResolveElement(<DDArray deviceVariables>, I2 0)",
        "IDDItem.AsCollection get",
        "IDDKernel.ResolveMember(<DDCollection volFlowRate>, BSTR \"DIGITAL_UNITS\")",
        "IDDItem.Reference get",
        "IDDReference.Kind get",
        "IDDDataItem.Reference putref(<DDReference volumeFlowUnits 0>)",
        "IDDDataItem.Mask put(0)",
        "IDDTransaction.RequestItems get",
        "IDDDataItemList.Add(<DDDataItem volumeFlowUnits>, 1, 0)",
        "new DDDataItemList",
    };
    EXPECT_NE(std::search(lines.begin(), lines.end(), requestItem.begin(), requestItem.end()), lines.end());
}

TEST_F(Commands, ResponseCodesCarryTheirTypesAndTexts) {
    // Value, type and English part of each text, with the commands that add it.
    struct Text25 {
        std::int32_t value;
        std::int32_t type;
        const char* english;
        std::vector<int> commands;  // empty: all; negative numbers: all but these
    };
    // Example: code 6 excludes commands 11 to 16, and code 16 excludes only 11. So
    // read_unique_identifier (0) gets "0 6 16" and read_unique_identifier_with_tag (11) gets only
    // "0".
    const Text25 texts[] = {
        {0, 0, "No specific error", {}},
        {2, 3, "Invalid poll address selection", {6}},
        {2, 3, "Invalid selection", {33, 35, 44, 51, 54, 107, 108, 109}},
        {3, 3, "Value was too high", {34, 40, 45, 46, 59}},
        {4, 3, "Value was too low", {34, 40, 45, 46, 59}},
        {5, 3, "Too few data bytes received",
         {6, 17, 18, 19, 33, 34, 35, 40, 44, 45, 46, 49, 51, 53, 54, 59, 107, 108, 109}},
        {6, 6, "Field device specific error", {-11, -12, -13, -14, -15, -16}},
        {7, 4, "In write protect mode",
         {6, 17, 18, 19, 34, 35, 38, 40, 44, 45, 46, 49, 51, 53, 59, 107, 108, 109, 110}},
        {8, 1, "Set to nearest possible value", {34}},
        {8, 2, "Update In progress", {48}},
        {8, 2, "Update fail", {1, 2, 3, 33, 110}},
        {9, 3, "Invalid date code detected", {18}},
        {9, 3, "Lower range value too high", {35}},
        {9, 4, "Not in fixed current mode", {45, 46}},
        {10, 3, "Lower range value too low", {35}},
        {11, 3, "Invalid field device variable code", {53}},
        {11, 3, "Upper range value too high", {35}},
        {11, 4, "In multidrop mode", {40, 45, 46}},
        {12, 3, "Invalid unit", {53}},
        {12, 3, "Upper range value too low", {35}},
        {12, 4, "Invalid mode selection", {6}},
        {13, 3, "Lower range value and upper range value out of limits", {35}},
        {14, 1, "Span too small", {35}},
        {16, 4, "Access restricted", {-11}},
        {32, 4, "Busy", {12, 13, 14, 15, 16, 17, 18, 19, 34, 35, 40, 41, 42, 44, 45, 46, 49, 51, 53, 54, 59}},
    };
    // An empty list matches every command. A list whose first entry is negative is an exclusion
    // list, checked by searching for -command. Otherwise it is an inclusion list. Only the first
    // entry picks the mode.
    const auto adds = [](const Text25& t, int command) {
        if (t.commands.empty()) return true;
        if (t.commands.front() < 0)
            return std::find(t.commands.begin(), t.commands.end(), -command) == t.commands.end();
        return std::find(t.commands.begin(), t.commands.end(), command) != t.commands.end();
    };
    // These four descriptions carry no language sections and must equal their English text
    // exactly.
    const std::set<std::string> englishOnly = {"Invalid poll address selection", "Invalid date code detected",
                                               "Invalid mode selection", "Busy"};
    std::map<std::string, std::string> seen;  // English part -> whole description
    for (const auto& name : UniversalCommandNames) {
        SCOPED_TRACE(name);
        ASSERT_EQ(host().Compute(name), S_OK);
        refhost::DDCommand& command = Command(name);
        // Dereferenced directly, so the command must have had its number put by the compute above.
        const int number = *command.Number();
        std::vector<std::string> expected, got;
        for (const Text25& t : texts)
            if (adds(t, number))
                expected.push_back(std::to_string(t.value) + " " + std::to_string(t.type) + " " + t.english);
        for (const auto& face : command.ResponseCodeList()->Codes()) {
            auto* code = refhost::HostCast<refhost::DDResponseCode>(face);
            const std::string description = comrt::ToUtf8(code->Description().value().view());
            // A description without '|' gives the whole string, since find returns npos and substr
            // then takes everything.
            const std::string english = description.substr(0, description.find('|'));
            got.push_back(std::to_string(*code->Value()) + " " + std::to_string(*code->Type()) + " " + english);
            // Help is the empty string, not left unset.
            ASSERT_TRUE(code->Help());
            EXPECT_FALSE(code->Help()->is_null());
            EXPECT_EQ(code->Help()->size(), 0u);
            // English alone, or English with the three sections in order.
            if (englishOnly.contains(english)) {
                EXPECT_EQ(description, english);
            } else {
                const auto fr = description.find("|fr|"), de = description.find("|de|"), kt = description.find("|kt|");
                // fr equal to the English length puts "|fr|" right after the English part. de and
                // kt must follow in order; with kt not npos, a missing |de| (npos) cannot be less
                // than kt.
                EXPECT_TRUE(fr == english.size() && fr < de && de < kt && kt != std::string::npos) << description;
            }
            // Each text is the same wherever it occurs.
            auto [it, fresh] = seen.emplace(english, description);
            if (!fresh) {
                EXPECT_EQ(it->second, description);
            }
        }
        EXPECT_EQ(got, expected);
    }
    // The table has 25 rows with distinct English parts, so every row must be added by at least
    // one universal command.
    EXPECT_EQ(seen.size(), 25u);
    EXPECT_EQ(seen["No specific error"],
              "No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn");
    EXPECT_EQ(seen["Lower range value and upper range value out of limits"],
              "Lower range value and upper range value out of limits|fr|Valeurs haute et basse éch hors limites"
              "|de|Meßanfang und -ende außerhalb Meßgrenzen|kt|.b.Lower .e.rennzino ataito .b.Upper .e.rennzino "
              "ataiga rimiltutowo koeteimasu");
    EXPECT_EQ(seen["Field device specific error"],
              "Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler"
              "|kt|fwi-rudodebaisu era-");
    EXPECT_EQ(seen["Update fail"],
              "Update fail|fr|La mise à jour a échoué|de|Fehlerbehebung|kt|altupude-toni siltupaisimasita");
}

TEST_F(Commands, CallsOnOneObjectAddTransactionsAndReplaceTheCodeList) {
    // ComputeInPlace keeps the same object. The first list pointer is kept to compare after the
    // second call.
    ASSERT_EQ(ComputeInPlace("read_message"), S_OK);
    refhost::DDCommand& command = Command("read_message");
    const refhost::DDResponseCodeList* first = command.ResponseCodeList();
    ASSERT_EQ(ComputeInPlace("read_message"), S_OK);
    ASSERT_EQ(command.TransactionList().Transactions().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(TransactionAt(command, i)->Number(), 0);
        EXPECT_EQ(ListText(TransactionAt(command, i)->ReplyList()), "response_code device_status message");
    }
    // The second call puts a new code list instead of adding to the first, which is why the values
    // stay "0 16 32" rather than doubling.
    EXPECT_NE(command.ResponseCodeList(), first);
    EXPECT_EQ(CodeValues(command), "0 16 32");

    // An explicit compute starts from a fresh command.
    ASSERT_EQ(host().Compute("read_message"), S_OK);
    EXPECT_EQ(command.TransactionList().Transactions().size(), 1u);
    EXPECT_EQ(CodeValues(command), "0 16 32");
}

TEST_F(Commands, AFailureKeepsWhatTheCommandReceivedBefore) {
    struct Case {
        // failing names the first host call made to fail. The other fields are what the command
        // holds afterwards, starting from one transaction and codes "0 6 16".
        const char* failing;
        std::size_t transactions;  // after the failed call
        bool newCodeList;
        const char* codes;
    };
    // Failing the first item add or the transaction add leaves only the earlier transaction.
    // Failing the list put keeps the new transaction but the old list. Failing the first code add
    // leaves the new, empty list.
    const Case cases[] = {
        {"IDDDataItemList.Add", 1, false, "0 6 16"},
        {"IDDTransactionList.Add", 1, false, "0 6 16"},
        {"IDDCommand.ResponseCodes putref", 2, false, "0 6 16"},
        {"IDDResponseCodeList.Add", 2, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        // Each case starts from its own explicit compute, so counts do not carry over between
        // cases.
        ASSERT_EQ(host().Compute("read_unique_identifier"), S_OK);
        refhost::DDCommand& command = Command("read_unique_identifier");
        const refhost::DDResponseCodeList* before = command.ResponseCodeList();
        // A distinct code, so the equality below shows the procedure returns the injected code
        // unchanged.
        constexpr HRESULT failure = MakeHResult(0x8004DD77u);
        refhost::Faults::FailFirst(c.failing, failure);
        EXPECT_EQ(ComputeInPlace("read_unique_identifier"), failure);
        // Faults are reset before the checks, so the calls the assertions make on the host are not
        // failed.
        refhost::Faults::Reset();
        // Number and operation are put before any of the failing calls, so they stay set in every
        // case.
        EXPECT_EQ(command.Number(), 0);
        EXPECT_EQ(command.Operation(), hosttypes::CommandOperation_Read);
        EXPECT_EQ(command.TransactionList().Transactions().size(), c.transactions);
        EXPECT_EQ(command.ResponseCodeList() != before, c.newCodeList);
        EXPECT_EQ(CodeValues(command), c.codes);
    }
}

TEST_F(Commands, DumpShowsTheDefinition) {
    // Code 7 makes read_pv's two primary expressions fail, so its dump shows two items with a null
    // reference.
    SetCode("primary_variable_code", 7);
    const auto dump = host().DumpJson();
    nlohmann::ordered_json readPv;
    for (const auto& item : dump["items"])
        if (item["name"] == "read_pv" && item["kind"] == "Command") readPv = item;
    const auto reference = [](const char* name) {
        return nlohmann::ordered_json{{"Kind", 1}, {"Reference", {{"Name", name}, {"Kind", 0}}}, {"Mask", 0}};
    };
    // The dump form of a failed run-time item: kind 1, mask 0 and a null Reference.
    const auto nothing = nlohmann::ordered_json{{"Kind", 1}, {"Reference", nullptr}, {"Mask", 0}};
    const auto code = [](int value, int type, const char* description) {
        return nlohmann::ordered_json{{"Value", value}, {"Type", type}, {"Description", description}, {"Help", ""}};
    };
    const nlohmann::ordered_json expected = {
        {"name", "read_pv"},
        {"kind", "Command"},
        {"Number", 1},
        {"Operation", 0},
        {"Transactions",
         {{{"Number", 0},
           {"RequestItems", nlohmann::ordered_json::array()},
           {"ReplyItems", {reference("response_code"), reference("device_status"), nothing, nothing}}}}},
        {"ResponseCodes",
         {code(0, 0, "No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn"),
          code(6, 6,
               "Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|fwi-"
               "rudodebaisu era-"),
          code(8, 2, "Update fail|fr|La mise à jour a échoué|de|Fehlerbehebung|kt|altupude-toni siltupaisimasita"),
          code(16, 4, "Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu")}},
    };
    EXPECT_EQ(readPv, expected);
    // The failed expressions of the whole dump are in its error log.
    const std::string units = R"(00\\02\\0502\\Univ5_2: 369, 52: reference evaluates to Nothing)";
    // read_pv's sites include universal 369, 52, and the not-found text is reported twice per
    // site, hence two matching lines.
    EXPECT_EQ(std::count(dump["errorLog"].begin(), dump["errorLog"].end(), units), 2);
    // The constant of the identity reply, with its type.
    for (const auto& item : dump["items"])
        if (item["name"] == "read_unique_identifier") {
            // Reply index 2 is the #254 constant; the dump gives its variant type along with the
            // value.
            EXPECT_EQ(item["Transactions"][0]["ReplyItems"][2],
                      nlohmann::ordered_json({{"Kind", 0}, {"Constant", {{"Type", "I2"}, {"Value", 254}}}}));
        }
}

// The recipe as the device-specific commands use it: several transactions,
// constants of other types, and the standard codes named by value.
constexpr DataItemDef FirstRequest[] = {Var(u"meterBodyNumber")};
constexpr DataItemDef FirstReply[] = {ResponseCode, DeviceStatus, Var(u"meterBodyNumber")};
// Constants of the default type and of VT_I4 and VT_UI1, showing that the recipe keeps each given
// type.
constexpr DataItemDef SecondRequest[] = {Constant(3), Constant(70000, VT_I4), Constant(5, VT_UI1)};
constexpr DataItemDef SecondReply[] = {ResponseCode, DeviceStatus, Constant(3)};
// Transactions numbered 0 and 1; DefineCommand must add both, in this order.
constexpr TransactionDef Transactions[] = {{0, FirstRequest, FirstReply}, {1, SecondRequest, SecondReply}};
// StandardCode(n) supplies the value, type and standard texts of code n. Code 9 carries its own
// type and English text.
constexpr ResponseCodeDef StandardCodes[] = {StandardCode(0), StandardCode(5),
                                             {9, ResponseCodeType_MiscError, u"Invalid Flange Type"},
                                             StandardCode(32)};
static_assert(StandardCode(5).type == ResponseCodeType_MiscError);
static_assert(StandardCode(8).type == ResponseCodeType_DataEntryWarning);
// Own codes fall in among the standard ones by value; an own code may stand
// for a standard value left out of the list.
constexpr auto Merged = StandardCodesWith<0, 6, 32>({{5, ResponseCodeType_DataEntryError, u"a"}, {9, 0, u"b"}});
// Worked: standard 0, 6, 32 plus own 5 and 9 sort to 0, 5, 6, 9, 32. The own 5 keeps
// DataEntryError, where the standard 5 is MiscError.
static_assert(Merged.size() == 5 && Merged[1].value == 5 && Merged[1].type == ResponseCodeType_DataEntryError &&
              Merged[2].value == 6 && Merged[3].value == 9 && Merged[4].value == 32);
// Reply() with no items still holds device_status at index 1.
static_assert(Echo(Reply(Var(u"a"), Constant(1))).size() == 2 && Reply()[1].variable == u"device_status");

TEST_F(Commands, RecipeDefinesEveryTransactionInOrder) {
    // The catalogued object is used only as a target; DefineCommand fills it from the tables
    // above.
    refhost::DDCommand& command = Command("read_meterBodyNumber");
    IDDCommand* obj = &command;
    ComPtr<IDDCommand> result;
    // Guarded runs the lambda and yields an HRESULT; S_OK means DefineCommand completed.
    ASSERT_EQ(comrt::Guarded([&] {
                  result = DefineCommand(host().Kernel(), host().ComponentModel(), obj,
                                         {130, CommandOperation_Read, Transactions, StandardCodes});
              }),
              S_OK);
    // DefineCommand hands back the object it was given.
    EXPECT_EQ(result.get(), obj);
    EXPECT_EQ(command.Number(), 130);
    ASSERT_EQ(command.TransactionList().Transactions().size(), 2u);
    EXPECT_EQ(TransactionAt(command, 0)->Number(), 0);
    EXPECT_EQ(ListText(TransactionAt(command, 0)->RequestList()), "meterBodyNumber");
    EXPECT_EQ(ListText(TransactionAt(command, 0)->ReplyList()), "response_code device_status meterBodyNumber");
    EXPECT_EQ(TransactionAt(command, 1)->Number(), 1);
    // Constant 3 of the default type shows as #3; the others show their type before the value.
    EXPECT_EQ(ListText(TransactionAt(command, 1)->RequestList()), "#3 #I4 70000 #UI1 5");
    EXPECT_EQ(ListText(TransactionAt(command, 1)->ReplyList()), "response_code device_status #3");
    EXPECT_EQ(CodeValues(command), "0 5 9 32");
    // Index 1 holds StandardCode(5), which brings both the type and the full standard description.
    auto* five = refhost::HostCast<refhost::DDResponseCode>(command.ResponseCodeList()->Codes().at(1));
    EXPECT_EQ(five->Type(), ResponseCodeType_MiscError);
    EXPECT_EQ(comrt::ToUtf8(five->Description()->view()),
              "Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang"
              "|kt|tadasiku tuusinnsaremasenndesita");
}

// A command object whose lists come back null from successful calls.
class NullListCommand final : public comrt::ComObject<NullListCommand, IDDCommand> {
public:
    // Setters accept and drop their values. Every getter succeeds yet returns null, so the
    // procedure meets a null object from a call that did not fail.
    HRESULT putref_Reference(hosttypes::IDDReference**) override { return S_OK; }
    HRESULT get_Reference(hosttypes::IDDReference** r) override { return Null(r); }
    HRESULT get_AsItem(IDDItem** r) override { return Null(r); }
    HRESULT put_Number(std::int32_t) override { return S_OK; }
    HRESULT get_Transactions(hosttypes::IDDTransactionList** r) override { return Null(r); }
    HRESULT get_ResponseCodes(hosttypes::IDDResponseCodeList** r) override { return Null(r); }
    HRESULT putref_ResponseCodes(hosttypes::IDDResponseCodeList*) override { return S_OK; }
    HRESULT put_Operation(std::int32_t) override { return S_OK; }

private:
    // Writes null to the out-parameter and reports success.
    template <class T>
    static HRESULT Null(T** r) {
        *r = nullptr;
        return S_OK;
    }
};

TEST_F(Commands, NullObjectsOutsideExpressionsEndTheProcedureWithEPointer) {
    // Calls read_message's procedure directly on the given object, through Guarded so the outcome
    // is an HRESULT.
    const auto run = [&](IDDCommand* obj) {
        return comrt::Guarded([&] { CmdAttrs_read_message(host().Kernel(), host().ComponentModel(), obj); });
    };
    // A null command object ends the procedure with E_POINTER, and so does a null list returned by
    // a successful get.
    EXPECT_EQ(run(nullptr), E_POINTER);
    auto fake = NullListCommand::Create();
    EXPECT_EQ(run(fake.get()), E_POINTER);
}

TEST_F(Commands, AnExpressionWhoseStartOrIndexIsUnknownIsNothing) {
    // Both texts are passed as the report texts; only the Nothing text is expected in these cases.
    const std::u16string nothing = u"x.dd:   1,  1: reference evaluates to Nothing";
    const std::u16string variable = u"x.dd:   1,  1: reference must evaluate to variable";
    struct Case {
        const char16_t* array;
        const char16_t* index;
        const char16_t* member;
        int reports;
    };
    // An unknown array or index reports the Nothing text twice, and an unknown member once. Only
    // the last case resolves and yields a reference.
    const Case cases[] = {
        {u"no_such_array", u"primary_variable_code", u"DIGITAL_UNITS", 2},
        {u"deviceVariables", u"no_such_code", u"DIGITAL_UNITS", 2},
        {u"deviceVariables", u"primary_variable_code", u"NO_SUCH_MEMBER", 1},
        {u"deviceVariables", u"primary_variable_code", u"DIGITAL_UNITS", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(comrt::ToUtf8(c.array) + "[" + comrt::ToUtf8(c.index) + "]." + comrt::ToUtf8(c.member));
        // Discards earlier reports, so the comparison below sees only this evaluation's.
        NewReports();
        ComPtr<hosttypes::IDDReference> result;
        ASSERT_EQ(comrt::Guarded([&] {
                      result = EvaluateIndexedMember(host().Kernel(), host().ComponentModel(), c.array, c.index,
                                                     c.member, nothing, variable);
                  }),
                  S_OK);
        EXPECT_EQ(NewReports(), Times(c.reports, nothing));
        // The result is non-null exactly when nothing was reported.
        EXPECT_EQ(static_cast<bool>(result), c.reports == 0);
    }
}

}  // namespace
}  // namespace ddk::testing
