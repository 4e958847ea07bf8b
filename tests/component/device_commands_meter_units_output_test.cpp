// The meter body, special-unit, setup summary, output and totalizer commands
// as the host sees them: their definitions, the byte layout their variables
// give them, and what a failure in the middle of a three-transaction
// definition leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands_support.h"

namespace ddk::testing {
namespace {

using hosttypes::CommandOperation_Read;
using hosttypes::CommandOperation_Write;

// These tests check the meter-body, special-unit, setup-summary, output and totalizer command
// definitions that the host computes. Cases lists each command's expected number, operation,
// transaction texts and response codes, using Reply and Echo to build the reply texts. SetVf,
// SetMf and SetCvf are the five items of each special-unit set; the constants #0, #1 and #2 pick
// the set in each of the three transactions. The last test finds where the trace shows a
// transaction being created, injects a fault there with Faults::FailNth, and compares what the
// command holds afterwards.
constexpr char SetVf[] =
    "specialBaseVolumeUnit_VF specialBaseTimeUnits_VF specialUnitConvNumber_VF specialFlowRateUnit_VF "
    "specialVolumeUnit_VF";
constexpr char SetMf[] =
    "specialBaseVolumeUnit_MF specialBaseTimeUnits_MF specialUnitConvNumber_MF specialFlowRateUnit_MF "
    "specialVolumeUnit_MF";
constexpr char SetCvf[] =
    "specialBaseVolumeUnit_CVF specialBaseTimeUnits_CVF specialUnitConvNumber_CVF specialFlowRateUnit_CVF "
    "specialVolumeUnit_CVF";

// Reply("meterBodyNumber") gives "response_code device_status meterBodyNumber".
std::string Reply(const std::string& items) { return "response_code device_status " + items; }

// Transaction 0 whose reply repeats the request after the two status bytes.
std::vector<TransactionText> Echo(const std::string& request) { return {{0, request, Reply(request)}}; }

// One row of expected values for a command: its name, number, operation, transaction texts and
// response codes.
struct CommandCase {
    const char* name;
    std::int32_t number;
    std::int32_t operation;
    std::vector<TransactionText> transactions;
    const char* codes;
};

// A function-local static, built on the first call and shared by reference after that.
const std::vector<CommandCase>& Cases() {
    static const std::vector<CommandCase> cases = {
        // Meter body and installation
        {"read_static_data_material", 128, CommandOperation_Read,
         {{0, "", Reply("flangeType displayInstallation wettedMaterial")}}, "0 6"},
        {"write_static_data_material", 129, CommandOperation_Write,
         Echo("flangeType displayInstallation wettedMaterial"), "0 5 6 7 9 11 13 16 32"},
        {"read_meterBodyNumber", 130, CommandOperation_Read, {{0, "", Reply("meterBodyNumber")}}, "0 6"},
        {"write_meterBodyNumber", 131, CommandOperation_Write, Echo("meterBodyNumber"), "0 3 4 5 6 7 16 32"},
        {"read_Kfactors", 134, CommandOperation_Read,
         {{0, "", Reply("referenceKfactor compensatedKfactor")}}, "0 6"},
        {"write_referenceKfactor", 139, CommandOperation_Write, Echo("referenceKfactor"), "0 3 4 5 6 7 16 32"},
        {"write_pipeId", 143, CommandOperation_Write, Echo("pipeIdUnits pipeId"), "0 2 3 4 5 6 7 16 32"},
        {"read_additional_data", 152, CommandOperation_Read,
         {{0, "",
           Reply("shed_at_urv densityRatio weld_or_cast requiredDensity signalStrength minimumLFC baseDensityUnits "
                 "baseDensityValue")}},
         "0 6"},
        {"write_model_number", 165, CommandOperation_Write, Echo("weld_or_cast"), "0 2 6 7 16 32"},
        // Special units and setup summary
        {"read_static_data_special_units", 132, CommandOperation_Read,
         {{0, "#0", Reply(std::string(SetVf) + " #0")},
          {1, "#1", Reply(std::string(SetMf) + " #1")},
          {2, "#2", Reply(std::string(SetCvf) + " #2")}},
         "0 6"},
        {"read_static_data_setup", 133, CommandOperation_Read,
         {{0, "",
           Reply("pulseOutputMode pulseOutputFactorUnits pulseOutputFactor lineSizeUnits lineSize pipeIdUnits pipeId "
                 "fixedProcTempUnits fixedProcTemp processFluid totalizerControlCode totalizerOptionCode")}},
         "0 6"},
        {"write_static_data_special_units", 135, CommandOperation_Write,
         {{0, std::string(SetVf) + " #0", Reply(std::string(SetVf) + " #0")},
          {1, std::string(SetMf) + " #1", Reply(std::string(SetMf) + " #1")},
          {2, std::string(SetCvf) + " #2", Reply(std::string(SetCvf) + " #2")}},
         "0 2 5 6 7 16 32"},
        // Output and totalizer
        {"write_pulseOutputFactor", 137, CommandOperation_Write, Echo("pulseOutputMode pulseOutputFactor"),
         "0 2 3 4 5 6 7 16 32"},
        {"write_fixedFrequency", 140, CommandOperation_Write, Echo("frequencyUnits outputTestFrequency"),
         "0 2 3 4 5 6 7 16 32"},
        {"write_totalizerControlCode", 141, CommandOperation_Write, Echo("totalizerControlCode totalizerOptionCode"),
         "0 2 5 6 16 32"},
        {"read_alarm_saturation_levels", 166, CommandOperation_Read,
         {{0, "", Reply("lowAlarmCurrent lowSaturationCurrent hiSaturationCurrent hiAlarmCurrent")}}, "0 6"},
    };
    return cases;
}

class MeterUnitsOutputCommands : public CommandHost {};

TEST_F(MeterUnitsOutputCommands, EachDefinitionHoldsItsTransactionsAndCodes) {
    // For each command, the definition is computed and then checked for its number, operation,
    // transaction texts and response codes.
    for (const CommandCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(host().Compute(c.name), S_OK);
        refhost::DDCommand& command = Command(c.name);
        EXPECT_EQ(command.Number(), c.number);
        EXPECT_EQ(command.Operation(), c.operation);
        EXPECT_EQ(TransactionTexts(command), c.transactions);
        for (std::size_t i = 0; i < c.transactions.size(); ++i) {
            // The empty request list is put all the same.
            EXPECT_TRUE(TransactionAt(command, i)->RequestPut()) << i;
            // Every transaction must also have its reply list put.
            EXPECT_TRUE(TransactionAt(command, i)->ReplyPut()) << i;
        }
        EXPECT_EQ(CodeValues(command), c.codes);
    }
}

// The byte layout that the carried variables give requests and replies.
TEST_F(MeterUnitsOutputCommands, CarriedVariablesGiveTheMessageSizes) {
    struct Case {
        const char* command;
        std::size_t transaction;
        bool reply;
        std::int32_t bytes;
    };
    // For echoing writes, the reply is two bytes longer than the request because of the two status
    // items: 5 becomes 7, and 2 becomes 4. The special-unit request counts 14 bytes with its #n
    // and the reply counts 16, so the constant adds no bytes to these sums.
    const Case cases[] = {
        {"write_static_data_material", 0, false, 4},
        {"write_meterBodyNumber", 0, false, 3},
        {"read_static_data_setup", 0, true, 26},
        // A special-unit set is 14 bytes ahead of its constant.
        {"read_static_data_special_units", 0, true, 16},
        {"read_static_data_special_units", 1, true, 16},
        {"read_static_data_special_units", 2, true, 16},
        {"write_static_data_special_units", 0, false, 14},
        {"write_static_data_special_units", 1, false, 14},
        {"write_static_data_special_units", 2, false, 14},
        {"write_static_data_special_units", 2, true, 16},
        {"write_pulseOutputFactor", 0, false, 5},
        {"write_pulseOutputFactor", 0, true, 7},
        {"write_fixedFrequency", 0, false, 5},
        {"write_fixedFrequency", 0, true, 7},
        {"write_totalizerControlCode", 0, false, 2},
        {"write_totalizerControlCode", 0, true, 4},
        {"read_alarm_saturation_levels", 0, true, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + std::to_string(c.transaction) + (c.reply ? " reply" : " request"));
        ASSERT_EQ(host().Compute(c.command), S_OK);
        const refhost::DDTransaction* transaction = TransactionAt(Command(c.command), c.transaction);
        ASSERT_NE(transaction, nullptr);
        // Sums the bytes of the variables in the chosen list, the reply or the request.
        EXPECT_EQ(VariableBytes(c.reply ? transaction->ReplyList() : transaction->RequestList()), c.bytes);
    }
}

// A failure while transaction 1 or 2 is built: the transactions added
// before it stay, and so does the former response-code list, which is
// replaced only after the last transaction.
TEST_F(MeterUnitsOutputCommands, FailureInALaterTransactionKeepsEarlierOnesAndTheFormerCodes) {
    // Each case names the three-transaction command and the transaction, 1 or 2, whose creation is
    // made to fail.
    struct Case {
        const char* command;
        std::size_t failingTransaction;
    };
    const Case cases[] = {
        {"read_static_data_special_units", 1},
        {"read_static_data_special_units", 2},
        {"write_static_data_special_units", 1},
        {"write_static_data_special_units", 2},
    };
    constexpr HRESULT failure = SweepFailure;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " failing at transaction " + std::to_string(c.failingTransaction));
        ASSERT_EQ(host().Compute(c.command), S_OK);
        refhost::DDCommand& command = Command(c.command);
        // After a clean compute, both special-unit commands hold three transactions.
        const std::vector<TransactionText> first = TransactionTexts(command);
        ASSERT_EQ(first.size(), 3u);

        // Where the creation of that transaction falls in a clean run.
        refhost::Faults::Reset();
        refhost::Trace::Clear();
        refhost::Trace::On();
        // Computing in place on the same definition adds new transactions after the ones it
        // already holds, as the expected list below shows.
        ASSERT_EQ(ComputeInPlace(c.command), S_OK);
        refhost::Trace::Off();
        const std::vector<refhost::Call> calls = refhost::Trace::Entries();
        std::size_t creations = 0;
        std::size_t failing = 0;
        // failing becomes the one-based position, in the trace, of the call that creates the
        // chosen transaction. For example, with transaction 1 and its creation at entry 9, failing
        // is 10. The loop stops once failing is set.
        for (std::size_t i = 0; i < calls.size() && !failing; ++i)
            if (calls[i].member == "new DDTransaction" && creations++ == c.failingTransaction) failing = i + 1;
        // Zero means the trace held no creation for that transaction.
        ASSERT_NE(failing, 0u);

        // Recomputes so the failing run starts from the same three transactions and the same code
        // list.
        ASSERT_EQ(host().Compute(c.command), S_OK);
        // The list object is kept so the test can show that the same object is still in place
        // after the failure.
        const refhost::DDResponseCodeList* formerCodes = command.ResponseCodeList();
        const std::string formerValues = CodeValues(command);
        refhost::Faults::FailNth(failing, failure);
        EXPECT_EQ(ComputeInPlace(c.command), failure);
        // The injected fault must have been used up by this computation.
        EXPECT_FALSE(refhost::Faults::Pending());
        refhost::Faults::Reset();

        std::vector<TransactionText> expected = first;
        const auto kept = static_cast<std::ptrdiff_t>(c.failingTransaction);
        // The earlier transactions stay added: failing at transaction 2 leaves 3 + 2 = 5 entries,
        // and failing at transaction 1 leaves 4.
        expected.insert(expected.end(), first.begin(), first.begin() + kept);
        EXPECT_EQ(TransactionTexts(command), expected);
        // The response-code list is replaced only after the last transaction, so the failure
        // leaves the same object with the same values.
        EXPECT_EQ(command.ResponseCodeList(), formerCodes);
        EXPECT_EQ(CodeValues(command), formerValues);
    }
}

}  // namespace
}  // namespace ddk::testing
