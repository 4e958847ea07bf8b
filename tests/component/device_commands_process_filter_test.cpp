// The process fluid, conditions and density commands, the signal-processing
// filter commands and the filter setting commands as the host receives
// them: number, operation, transactions in message order and response codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands_support.h"

namespace ddk::testing {
namespace {

using hosttypes::CommandOperation_Read;
using hosttypes::CommandOperation_Write;

// The fixture adds nothing to CommandHost; all helpers used below come from it.
class ProcessFilterCommands : public CommandHost {};

// Same shape as the other command-family tests: number, read or write operation, transactions in
// message order, and the expected response codes as a space-separated string.
struct Definition {
    const char* name;
    std::int32_t number;
    std::int32_t operation;
    std::vector<TransactionText> transactions;
    const char* codes;
};

// The table is a function-local static, built on the first call and reused for the rest of the
// run, so the returned reference stays valid across tests.
const std::vector<Definition>& Definitions() {
    static const std::vector<Definition> all = {
        // Process fluid, conditions and density
        {"write_fixedProcessTemperature", 142, CommandOperation_Write,
         {{0, "fixedProcTempUnits fixedProcTemp", "response_code device_status fixedProcTempUnits fixedProcTemp"}},
         "0 2 3 4 5 6 7 16 32"},
        {"write_processFluid", 144, CommandOperation_Write,
         {{0, "processFluid", "response_code device_status processFluid"}}, "0 2 5 6 7 16 32"},
        {"read_processDensity", 149, CommandOperation_Read,
         {{0, "", "response_code device_status fixedProcDensityUnits fixedProcessDensity"}}, "0 6"},
        {"write_processDensity", 150, CommandOperation_Write,
         {{0, "fixedProcDensityUnits fixedProcessDensity",
           "response_code device_status fixedProcDensityUnits fixedProcessDensity"}},
         "0 2 4 5 6 7 16 32"},
        {"read_base_conditions", 160, CommandOperation_Read,
         {{0, "", "response_code device_status baseTempUnits baseTemp basePressUnits basePress baseCompr"}}, "0 6"},
        {"write_base_conditions", 161, CommandOperation_Write,
         {{0, "baseTempUnits baseTemp basePressUnits basePress baseCompr",
           "response_code device_status baseTempUnits baseTemp basePressUnits basePress baseCompr"}},
         "0 2 3 4 5 6 7 16 32"},
        {"read_process_conditions", 162, CommandOperation_Read,
         {{0, "", "response_code device_status processPressUnits processPress processCompr"}}, "0 6"},
        {"write_process_conditions", 163, CommandOperation_Write,
         {{0, "processPressUnits processPress processCompr",
           "response_code device_status processPressUnits processPress processCompr"}},
         "0 2 3 4 5 6 7 16 32"},
        {"write_density_ratio", 164, CommandOperation_Write,
         {{0, "densityRatio", "response_code device_status densityRatio"}}, "0 3 4 5 6 7 16 32"},
        // Signal-processing filter
        {"read_lowFlowCutoff", 138, CommandOperation_Read,
         {{0, "", "response_code device_status flowUnits lowFlowCutoff"}}, "0 6"},
        {"read_filterTriggerLevel", 145, CommandOperation_Read,
         {{0, "", "response_code device_status filterTriggerLevel"}}, "0 6"},
        {"read_lpCornerFrequency", 146, CommandOperation_Read,
         {{0, "", "response_code device_status frequencyUnits lpCornerFrequency"}}, "0 6"},
        {"write_digitalFilterControlCode", 147, CommandOperation_Write,
         {{0, "digitalFilterControlCode", "response_code device_status digitalFilterControlCode"}},
         "0 2 5 6 7 14 16 32"},
        {"read_digitalFilterStatus", 148, CommandOperation_Read,
         {{0, "", "response_code device_status digitalFilterStatus"}}, "0 6"},
        // Filter settings
        {"read_filter_settings", 207, CommandOperation_Read,
         {{0, "", "response_code device_status lowFlowCutSetting lpCornerSetting"}}, "0 6"},
        {"write_triggel_level_setting", 208, CommandOperation_Write,
         {{0, "filterTriggerLevel", "response_code device_status filterTriggerLevel"}}, "0 2 5 6 7 16 32"},
        {"write_low_flow_cut_setting", 209, CommandOperation_Write,
         {{0, "lowFlowCutSetting", "response_code device_status lowFlowCutSetting"}}, "0 2 3 5 6 7 16 32"},
        {"write_low_pass_filt_setting", 210, CommandOperation_Write,
         {{0, "lpCornerSetting", "response_code device_status lpCornerSetting"}}, "0 2 5 6 7 16 32"},
    };
    return all;
}

// Unlike the other family test, nothing here checks the table's order or its count against a name
// list; each row is checked only against its own command.
TEST_F(ProcessFilterCommands, EachDefinitionHoldsItsItemsInMessageOrder) {
    for (const Definition& d : Definitions()) {
        SCOPED_TRACE(d.name);
        // ASSERT stops this row at once if compute fails, since the number, operation,
        // transactions and codes below would all be read from an uncomputed command.
        ASSERT_EQ(host().Compute(d.name), S_OK);
        const refhost::DDCommand& command = Command(d.name);
        EXPECT_EQ(command.Number(), d.number);
        EXPECT_EQ(command.Operation(), d.operation);
        // An empty request shows "": the list is there, only without items.
        EXPECT_EQ(TransactionTexts(command), d.transactions);
        EXPECT_EQ(CodeValues(command), d.codes);
    }
}

// The component matches command names exactly. Only the spelling "write_triggel_level_setting"
// yields command 208; a corrected spelling or a different capital gets no definition.
TEST_F(ProcessFilterCommands, TheTriggerLevelWriteAnswersOnlyToItsOwnSpelling) {
    refhost::DDCommand& command = Command("write_triggel_level_setting");
    // The lambda calls the component's ComputeCmdAttrs directly on the same command object,
    // bypassing host().Compute. Each call must return S_OK and hand back that same object as the
    // result.
    const auto computeAs = [&](const char16_t* name) {
        // Resetting first clears whatever an earlier call put, so a number left over from a
        // previous spelling cannot pass the checks below.
        command.ResetAttributes();
        comrt::BStr bname(name);
        // obj refers to the existing command without creating one; the test then requires that the
        // result points to this very object.
        ComPtr<IDDCommand> obj(static_cast<IDDCommand*>(&command));
        ComPtr<IDDCommand> result;
        EXPECT_EQ(model()->ComputeCmdAttrs(host().Kernel().get(), host().ComponentModel().get(), bname.addressof(),
                                           obj.addressof(), result.put()),
                  S_OK);
        EXPECT_EQ(result, obj);
    };
    // Two near misses: the corrected spelling, and the right spelling with a capital first letter.
    for (const char16_t* other : {u"write_trigger_level_setting", u"Write_triggel_level_setting"}) {
        computeAs(other);
        // The compute returned S_OK yet left no number and no transactions. That shows the
        // component accepted the call but matched no definition.
        EXPECT_FALSE(command.Number().has_value()) << comrt::ToUtf8(other);
        EXPECT_TRUE(command.TransactionList().Transactions().empty());
    }
    // The exact spelling, run on the same reset object, does set the number, so the misses above
    // came from the name alone.
    computeAs(u"write_triggel_level_setting");
    EXPECT_EQ(command.Number(), 208);
}

}  // namespace
}  // namespace ddk::testing
