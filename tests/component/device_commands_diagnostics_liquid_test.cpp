// The fluid diagnostic, custom-liquid, liquid selection, base density and
// flow simulation command definitions as the host sees them: number,
// operation, transactions with their items in message order, and the byte
// layout their variables give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands_support.h"

namespace ddk::testing {
namespace {

using hosttypes::CommandOperation_Read;
using hosttypes::CommandOperation_Write;

// These tests compute each fluid-diagnostic, custom-liquid, liquid-selection, base-density and
// simulation command on the command host. They compare the command's number, operation,
// transaction item lists, response codes, and the byte layout that its variables give. OwnCommands
// fixes the order the first test's table must follow, and each row's name is checked against it.
// TableHead builds the item list of the custom-liquid table for a given number of pairs. Computed
// computes a command and returns the host's definition of it, so each check reads the definition
// as that computation left it.
const std::vector<std::string> OwnCommands = {
    "write_keen_gas_diagnostic_control",
    "read_keen_gas_diagnostic_configuration",
    "write_keen_fluid_filter_configuration",
    "read_custom_fluid_configuration",
    "write_custom_fluid_configuration",
    "write_keen_fluid_diagnostic_configuration",
    "temperature_compensated_liquid_selection",
    "write_base_density",
    "flow_simulation",
    "read_simulation_mode",
    "read_sim_upper_limit",
};

// The custom-liquid table: its three leading items, then the first n pairs.
std::string TableHead(int pairs) {
    // TableHead(2) gives the three leading items followed by temp_point_1 density_point_1
    // temp_point_2 density_point_2.
    std::string text = "tcomp_number tcomp_liquid_temperature_units tcomp_liquid_measProcDensityUnits";
    for (int k = 1; k <= pairs; ++k)
        text += " temp_point_" + std::to_string(k) + " density_point_" + std::to_string(k);
    return text;
}

class DiagnosticsLiquidCommands : public CommandHost {
protected:
    // A failed Compute is recorded without ending the test, with the name attached, and the
    // definition is still returned so the remaining checks run.
    refhost::DDCommand& Computed(const std::string& name) {
        EXPECT_EQ(host().Compute(name), S_OK) << name;
        return Command(name);
    }
};

TEST_F(DiagnosticsLiquidCommands, EachDefinitionHoldsItsTransactionsAndCodes) {
    struct Case {
        const char* name;
        std::int32_t number;
        std::int32_t operation;
        std::vector<TransactionText> transactions;
        const char* codes;
    };
    // The trailing space lets item lists be appended straight after the two status items.
    const std::string status = "response_code device_status ";
    // The full five-pair table after the status items; all four transactions of command 168 reply
    // with it.
    const std::string table168 = status + TableHead(5);
    const Case cases[] = {
        {"write_keen_gas_diagnostic_control", 136, CommandOperation_Write,
         {{0, "keenGasDiagnControl keenGasDianLatch keenDiagACKReset keenDiagCounterReset",
           status + "keenGasDiagnControl keenGasDianLatch keenDiagACKReset keenDiagCounterReset"}},
         "0 2 5 6 7 15 16 32"},
        {"read_keen_gas_diagnostic_configuration", 157, CommandOperation_Read,
         {{0, "",
           status + "keenGasDiagnControl keenGasDianLatch keenGasDiagAlarmMode keenGasDiagAlarmFreq keenGasDiagAlarmAo "
                    "keenGasDiagDensity keenDiagLowPass keenDiagLowFlow keenDiagTriggerLevel keenGasDetectWindow "
                    "keenDiagCounter"}},
         "0 6"},
        {"write_keen_fluid_filter_configuration", 159, CommandOperation_Write,
         {{0, "keenDiagLowPass keenDiagLowFlow keenDiagTriggerLevel keenGasDetectWindow",
           status + "keenDiagLowPass keenDiagLowFlow keenDiagTriggerLevel keenGasDetectWindow"}},
         "0 2 3 4 5 6 7 15 16 32"},
        {"read_custom_fluid_configuration", 167, CommandOperation_Read,
         {{0, "", status + TableHead(5) + " mv_liquid"}}, "0 6"},
        // One transaction per table size; every reply is the whole table.
        {"write_custom_fluid_configuration", 168, CommandOperation_Write,
         {{0, TableHead(2), table168},
          {1, TableHead(3), table168},
          {2, TableHead(4), table168},
          {3, TableHead(5), table168}},
         "0 2 3 4 5 6 7 9 11 16 32"},
        {"write_keen_fluid_diagnostic_configuration", 169, CommandOperation_Write,
         {{0, "keenGasDiagAlarmMode keenGasDiagAlarmFreq keenGasDiagAlarmAo keenGasDiagDensity",
           status + "keenGasDiagAlarmMode keenGasDiagAlarmFreq keenGasDiagAlarmAo keenGasDiagDensity"}},
         "0 2 3 4 5 6 7 15 16 32"},
        {"temperature_compensated_liquid_selection", 170, CommandOperation_Write,
         {{0, "mv_liquid", status + "mv_liquid"}}, "0 2 5 6 7 16 32"},
        {"write_base_density", 171, CommandOperation_Write,
         {{0, "baseDensityUnits baseDensityValue", status + "baseDensityUnits baseDensityValue"}}, "0 2 6 7 16 32"},
        {"flow_simulation", 189, CommandOperation_Write,
         {{0, "simulation_enable simulation_units simulation_flow_min simulation_flow_max simulation_ramp_time",
           status + "simulation_enable simulation_units simulation_flow_min simulation_flow_max simulation_ramp_time"}},
         "0 2 3 4 5 6 7 8 9 10 11 12 13 15 16 32"},
        {"read_simulation_mode", 190, CommandOperation_Read, {{0, "", status + "simulation_enable"}}, "0 6"},
        // The percent limit's units code is the 16-bit constant 57.
        {"read_sim_upper_limit", 193, CommandOperation_Read,
         {{0, "", status + "#57 simUpperLimitPercent simUnitsCode simUpperLimitPV"}}, "0 6 16"},
    };
    // The sizes must match before OwnCommands is indexed by the case number.
    ASSERT_EQ(std::size(cases), OwnCommands.size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // Keeps the case table in the same order as OwnCommands.
        EXPECT_EQ(c.name, OwnCommands[i]);
        refhost::DDCommand& command = Computed(c.name);
        EXPECT_EQ(command.Number(), c.number);
        EXPECT_EQ(command.Operation(), c.operation);
        EXPECT_EQ(TransactionTexts(command), c.transactions);
        // The request list is put even where it stays empty.
        for (std::size_t t = 0; t < c.transactions.size(); ++t) {
            const refhost::DDTransaction* transaction = TransactionAt(command, t);
            ASSERT_NE(transaction, nullptr);
            EXPECT_TRUE(transaction->RequestPut());
        }
        EXPECT_EQ(CodeValues(command), c.codes);
    }
}

// Types and sizes come from the variables' own definitions and fix the byte
// layout of each request and reply.
TEST_F(DiagnosticsLiquidCommands, CarriedVariablesGiveTheByteLayout) {
    struct Case {
        const char* name;
        std::size_t transaction;
        const char* request;
        const char* reply;
    };
    // Each item shows as a type letter and a byte count, and a constant shows as "#". For example,
    // command 168's transaction 0 request is U1 for tcomp_number, E1 E1 for the two units, then
    // four F4 for two point pairs; transaction 3 carries five pairs, so ten F4.
    const Case cases[] = {
        {"write_keen_gas_diagnostic_control", 0, "E1 E1 E1 E1", "E1 B1 E1 E1 E1 E1"},
        {"read_keen_gas_diagnostic_configuration", 0, "", "E1 B1 E1 E1 E1 F4 F4 E1 E1 E1 E1 F4 U2"},
        {"write_keen_fluid_filter_configuration", 0, "E1 E1 E1 F4", "E1 B1 E1 E1 E1 F4"},
        {"read_custom_fluid_configuration", 0, "", "E1 B1 U1 E1 E1 F4 F4 F4 F4 F4 F4 F4 F4 F4 F4 E1"},
        {"write_custom_fluid_configuration", 0, "U1 E1 E1 F4 F4 F4 F4",
         "E1 B1 U1 E1 E1 F4 F4 F4 F4 F4 F4 F4 F4 F4 F4"},
        {"write_custom_fluid_configuration", 3, "U1 E1 E1 F4 F4 F4 F4 F4 F4 F4 F4 F4 F4",
         "E1 B1 U1 E1 E1 F4 F4 F4 F4 F4 F4 F4 F4 F4 F4"},
        {"write_keen_fluid_diagnostic_configuration", 0, "E1 F4 F4 E1", "E1 B1 E1 F4 F4 E1"},
        {"temperature_compensated_liquid_selection", 0, "E1", "E1 B1 E1"},
        {"write_base_density", 0, "E1 F4", "E1 B1 E1 F4"},
        {"flow_simulation", 0, "E1 E1 F4 F4 F4", "E1 B1 E1 E1 F4 F4 F4"},
        {"read_simulation_mode", 0, "", "E1 B1 E1"},
        {"read_sim_upper_limit", 0, "", "E1 B1 # F4 E1 F4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " transaction " + std::to_string(c.transaction));
        // ASSERT stops the test here, because an uncomputed command has no transactions to read.
        ASSERT_EQ(host().Compute(c.name), S_OK);
        const refhost::DDTransaction* transaction = TransactionAt(Command(c.name), c.transaction);
        ASSERT_NE(transaction, nullptr);
        EXPECT_EQ(Layout(transaction->RequestList()), c.request);
        EXPECT_EQ(Layout(transaction->ReplyList()), c.reply);
    }
}

}  // namespace
}  // namespace ddk::testing
