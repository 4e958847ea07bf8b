// Fails every host call of every universal and common-practice command
// procedure in turn: the compute returns the injected code, the command
// holds exactly the transactions and codes added before the failure, the
// reports made are exactly those whose call succeeded, nothing leaks.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "commands_support.h"

namespace ddk::testing {
namespace {

TEST(CommandsSweep, EveryProcedureUnwindsEveryFailure) {
    const auto start = std::chrono::steady_clock::now();
    // Each failing run needs a host of its own; a stride over the middle of
    // the long runs keeps this quick.
    const SweepPlan plan{.all_up_to = 60, .head = 30, .tail = 20, .stride = 7};
    std::size_t runs = 0;
    for (const auto& name : UniversalCommandNames) {
        // Some expressions fail (primary and device_variable_code_1 name no
        // element) so that reports are swept too; the others resolve.
        auto reportsBefore = std::make_shared<std::size_t>(0);
        SweepTarget target;
        target.title = name;
        target.prepare = [name, reportsBefore](refhost::Host& host) {
            ASSERT_EQ(host.InitAll(), S_OK);
            for (const auto& [variable, value] : {std::pair{"primary_variable_code", 7},
                                                  {"secondary_variable_code", 1},
                                                  {"tertiary_variable_code", 3},
                                                  {"quaternary_variable_code", 5},
                                                  {"device_variable_code", 0},
                                                  {"device_variable_code_1", 7},
                                                  {"device_variable_code_2", 2}})
                ASSERT_EQ(host.SetValue(variable, comrt::Variant::I2(static_cast<std::int16_t>(value))), S_OK);
            // Computes all that the procedure resolves, so that the swept
            // run makes the procedure's own calls only.
            ASSERT_EQ(host.Compute(name), S_OK);
            *reportsBefore = host.Log().Texts().size();
        };
        target.run = [name](refhost::Host& host) { return host.Compute(name); };
        target.check = [name, reportsBefore](refhost::Host& host, std::size_t) {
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
            EXPECT_EQ(host.Log().Texts().size(), *reportsBefore + reports);
        };
        const std::size_t total = Sweep(target, plan);
        runs += plan.Calls(total).size();
        if (HasFailure()) break;
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("runs", std::to_string(runs));
    RecordProperty("seconds", std::to_string(seconds));
}

}  // namespace
}  // namespace ddk::testing
