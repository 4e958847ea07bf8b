// The transmitter mode, measurement option, output, alarm, burst, damping,
// configuration status and temperature test commands as the host sees them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands_support.h"

namespace ddk::testing {
namespace {

using hosttypes::CommandOperation_Read;
using hosttypes::CommandOperation_Write;

// The commands of these families, by family.
const std::vector<std::string> Names = {
    "read_installation_effect",
    "write_installation_effect",
    "read_xmtr_mode",
    "write_xmtr_mode",
    "read_lfc_response",
    "write_lfc_response",
    "read_vel_meas_base",
    "write_vel_meas_base",
    "factory_trim_recall",
    "read_burst_mode_config",
    "write_alarm_level_select",
    "write_tcpl_failure_response",
    "read_stuff",
    "writeFlowDamping",
    "writeProcTempDamping",
    "read_config_status",
    "write_test_calc_temperature",
    "read_min_max_temps",
    "read_test_density",
};

// The fixture adds nothing to CommandHost, so host(), Command, TransactionTexts and CodeValues all
// come from there.
class ModeAlarmStatusCommands : public CommandHost {};

TEST_F(ModeAlarmStatusCommands, EachDefinitionHoldsItsItemsInMessageOrder) {
    // One expected definition per command. The codes field holds the expected response-code values
    // as a single space-separated string, in the form CodeValues renders them, so "0 6" means
    // exactly codes 0 and 6.
    struct Case {
        const char* name;
        std::int32_t number;
        std::int32_t operation;
        // Each TransactionText gives the transaction number, then the request and reply item names
        // separated by spaces; an item written "#0" is a constant rather than a variable.
        std::vector<TransactionText> transactions;
        const char* codes;
    };
    // The cases must stand in the same order as Names, because the loop pairs them by index, not
    // by name.
    const Case cases[] = {
        {"read_installation_effect", 191, CommandOperation_Read,
         {{0, "", "response_code device_status installationEffect"}}, "0 6"},
        {"write_installation_effect", 192, CommandOperation_Write,
         {{0, "installationEffect", "response_code device_status installationEffect"}}, "0 3 4 5 6 7 16 32"},
        {"read_xmtr_mode", 194, CommandOperation_Read, {{0, "", "response_code device_status transmitter_mode"}},
         "0 6"},
        {"write_xmtr_mode", 195, CommandOperation_Write,
         {{0, "transmitter_mode", "response_code device_status transmitter_mode"}}, "0 2 5 6 7 16 32"},
        {"read_lfc_response", 198, CommandOperation_Read, {{0, "", "response_code device_status lfcResponse"}},
         "0 6"},
        {"write_lfc_response", 199, CommandOperation_Write,
         {{0, "lfcResponse", "response_code device_status lfcResponse"}}, "0 2 5 6 7 16 32"},
        {"read_vel_meas_base", 200, CommandOperation_Read,
         {{0, "", "response_code device_status velocityMeasBase"}}, "0 6"},
        {"write_vel_meas_base", 201, CommandOperation_Write,
         {{0, "velocityMeasBase", "response_code device_status velocityMeasBase"}}, "0 2 5 6 7 16 32"},
        {"factory_trim_recall", 181, CommandOperation_Write,
         {{0, "recallType", "response_code device_status recallType"}}, "0 2 5 6 7 16 32"},
        {"read_burst_mode_config", 202, CommandOperation_Read,
         {{0, "",
           "response_code device_status burst_mode_select burst_command_number burst_variable_code_1 "
           "burst_variable_code_2 burst_variable_code_3 burst_variable_code_4 response_preambles alarmLevelSelect"}},
         "0 6"},
        {"write_alarm_level_select", 203, CommandOperation_Write,
         {{0, "alarmLevelSelect", "response_code device_status alarmLevelSelect"}}, "0 2 5 6 7 16 32"},
        {"write_tcpl_failure_response", 217, CommandOperation_Write,
         {{0, "tcplFailureResponse", "response_code device_status tcplFailureResponse"}}, "0 2 5 6 7 16 32"},
        {"read_stuff", 218, CommandOperation_Read,
         {{0, "", "response_code device_status tcplFailureResponse flowDampingValue procTempDampingValue"}}, "0 6"},
        {"writeFlowDamping", 219, CommandOperation_Write,
         {{0, "flowDampingValue", "response_code device_status flowDampingValue"}}, "0 3 4 5 6 7 8 16 32"},
        {"writeProcTempDamping", 220, CommandOperation_Write,
         {{0, "procTempDampingValue", "response_code device_status procTempDampingValue"}}, "0 3 4 5 6 7 8 16 32"},
        {"read_config_status", 183, CommandOperation_Read,
         {{0, "",
           "response_code device_status configurationStatus0 configurationStatus1 configurationStatus2 "
           "configurationStatus3"}},
         "0 6"},
        {"write_test_calc_temperature", 213, CommandOperation_Write,
         {{0, "testCalcTempUnit testCalcTempValue",
           "response_code device_status testCalcTempUnit testCalcTempValue"}},
         "0 2 3 4 5 6 9"},
        // A read whose request carries a constant, echoed after the status items.
        {"read_min_max_temps", 215, CommandOperation_Read,
         {{0, "#0", "response_code device_status #0 minMaxUnits minRecordedTemp maxRecordedTemp"}}, "0 2 6"},
        {"read_test_density", 216, CommandOperation_Read, {{0, "", "response_code device_status testCalcDensity"}},
         "0 6"},
    };
    // Checking the sizes first keeps the index loop inside Names. A command added to one list and
    // not the other stops the test here.
    ASSERT_EQ(std::size(cases), Names.size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // This catches a reordering: for example, swapping the two installation-effect rows in
        // cases alone fails here even though each definition is still correct.
        EXPECT_EQ(c.name, Names[i]);
        // ASSERT rather than EXPECT, because every later check reads what this compute put on the
        // command; a failed compute ends this case instead of producing follow-on mismatches.
        ASSERT_EQ(host().Compute(c.name), S_OK);
        const refhost::DDCommand& command = Command(c.name);
        EXPECT_EQ(command.Number(), c.number);
        EXPECT_EQ(command.Operation(), c.operation);
        // ListText shows "<none>" for a list never put, so "" is an empty list put.
        EXPECT_EQ(TransactionTexts(command), c.transactions);
        // Compared as text, so both the set of codes and their order must match.
        EXPECT_EQ(CodeValues(command), c.codes);
    }
}

}  // namespace
}  // namespace ddk::testing
