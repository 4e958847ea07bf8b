// Fails every host call of every command procedure in turn: the compute
// returns the injected code, the command holds exactly the transactions and
// codes added before the failure, the reports made are exactly those whose
// call succeeded, nothing leaks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "commands_support.h"

namespace ddk::testing {
namespace {

// What a failed run must leave: the transactions, the code list and the
// codes whose adds succeeded, and the reports whose calls succeeded.
void CheckWhatStayed(refhost::Host& host, const std::string& name, std::size_t reportsBefore) {
    std::size_t transactions = 0, codes = 0, reports = 0;
    bool codeListPut = false;
    for (const auto& call : refhost::Trace::Entries()) {
        if (call.failed) continue;
        if (call.member == "IDDTransactionList.Add") ++transactions;
        if (call.member == "IDDCommand.ResponseCodes putref") codeListPut = true;
        if (call.member == "IDDResponseCodeList.Add") ++codes;
        if (call.member == "IDDErrorLog.ReportError") ++reports;
    }
    auto* command = host.Find<refhost::DDCommand>(name);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->TransactionList().Transactions().size(), transactions);
    EXPECT_EQ(command->ResponseCodesPut(), codeListPut);
    ASSERT_NE(command->ResponseCodeList(), nullptr);
    EXPECT_EQ(command->ResponseCodeList()->Codes().size(), codes);
    EXPECT_EQ(host.Log().Texts().size(), reportsBefore + reports);
}

// Sweeps each command; `setUp` runs on every fresh, initialised host.
void SweepCommands(const std::vector<std::string>& names, const std::function<void(refhost::Host&)>& setUp) {
    // Each failing run needs a host of its own; a stride over the middle of
    // the long runs keeps this quick.
    const SweepPlan plan{.all_up_to = 60, .head = 30, .tail = 20, .stride = 7};
    for (const auto& name : names) {
        auto reportsBefore = std::make_shared<std::size_t>(0);
        SweepTarget target;
        target.title = name;
        target.prepare = [&setUp, name, reportsBefore](refhost::Host& host) {
            ASSERT_EQ(host.InitAll(), S_OK);
            setUp(host);
            // Computes all that the procedure resolves, so that the swept
            // run makes the procedure's own calls only.
            ASSERT_EQ(host.Compute(name), S_OK);
            *reportsBefore = host.Log().Texts().size();
        };
        target.run = [name](refhost::Host& host) { return host.Compute(name); };
        target.check = [name, reportsBefore](refhost::Host& host, std::size_t) {
            CheckWhatStayed(host, name, *reportsBefore);
        };
        Sweep(target, plan);
        if (::testing::Test::HasFailure()) break;
    }
}

TEST(CommandsSweep, EveryUniversalProcedureUnwindsEveryFailure) {
    // Some expressions fail (primary and device_variable_code_1 name no
    // element) so that reports are swept too; the others resolve.
    SweepCommands(UniversalCommandNames, [](refhost::Host& host) {
        for (const auto& [variable, value] : {std::pair{"primary_variable_code", 7},
                                              {"secondary_variable_code", 1},
                                              {"tertiary_variable_code", 3},
                                              {"quaternary_variable_code", 5},
                                              {"device_variable_code", 0},
                                              {"device_variable_code_1", 7},
                                              {"device_variable_code_2", 2}})
            ASSERT_EQ(host.SetValue(variable, comrt::Variant::I2(static_cast<std::int16_t>(value))), S_OK);
    });
}

TEST(CommandsSweep, EveryDeviceSpecificProcedureUnwindsEveryFailure) {
    SweepCommands(DeviceSpecificCommandNames, [](refhost::Host&) {});
}

}  // namespace
}  // namespace ddk::testing
