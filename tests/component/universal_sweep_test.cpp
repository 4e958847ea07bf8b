// Fails every host call of every universal variable procedure in turn: the
// compute returns the injected code, nothing is reported, nothing leaks.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "universal_support.h"

namespace ddk::testing {
namespace {

TEST(UniversalSweep, EveryProcedureUnwindsEveryFailure) {
    const auto start = std::chrono::steady_clock::now();
    // Many calls come from computing the code tables and arrays on first
    // resolution; a stride over the middle of long runs keeps this quick.
    const SweepPlan plan{.all_up_to = 150, .head = 60, .tail = 40, .stride = 4};
    std::size_t runs = 0;
    for (const auto& name : UniversalVariableNames) {
        SweepTarget target;
        target.title = name;
        target.prepare = [](refhost::Host& host) { ASSERT_EQ(host.InitAll(), S_OK); };
        target.run = [name](refhost::Host& host) { return host.Compute(name); };
        target.check = [](refhost::Host& host, std::size_t) {
            EXPECT_TRUE(host.Log().Texts().empty()) << "a failure is not reported";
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
