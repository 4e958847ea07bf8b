// Fails every host call of every menu procedure in turn: the compute returns
// the injected code, the failed call ends the run, and a clean compute
// afterwards leaves exactly the objects of a clean compute (nothing leaked).
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "menu_support.h"

namespace ddk::testing {
namespace {

// One host for every run: with every item computed once, a menu's compute
// makes only its own calls; a clean compute restores the menu between runs.
// Some values are set so that every path resolves and the conditional
// entries of the longest branches are built.
TEST(MenuSweep, EveryMenuProcedureUnwindsEveryFailure) {
    const auto start = std::chrono::steady_clock::now();
    const std::size_t baseline = refhost::LiveObjects();
    std::size_t menus = 0, runs = 0;
    {
        auto host = NewHost();
        ASSERT_EQ(host->InitAll(), S_OK);
        Apply(*host, {{"transmitter_mode", 1}, {"processFluid", 2}, {"simulation_enable", 1}});
        ASSERT_EQ(host->ComputeAll(), S_OK);
        for (const auto& row : Rows(MenuCatalogue)) {
            if (!row.procedure) continue;
            const std::string name = comrt::ToUtf8(row.name);
            SCOPED_TRACE(name);
            ++menus;
            refhost::Faults::Reset();
            ASSERT_EQ(host->Compute(name), S_OK) << "clean run";
            const std::size_t total = refhost::Faults::CallsSinceArmed();
            const std::size_t clean = refhost::LiveObjects();
            const std::size_t reports = host->Log().Texts().size();
            for (std::size_t failed = 1; failed <= total; ++failed) {
                SCOPED_TRACE("failing call " + std::to_string(failed) + " of " + std::to_string(total));
                refhost::Trace::Clear();
                refhost::Trace::On();
                refhost::Faults::FailNth(failed, SweepFailure);
                EXPECT_EQ(host->Compute(name), SweepFailure);
                refhost::Trace::Off();
                EXPECT_FALSE(refhost::Faults::Pending());
                const auto trace = refhost::Trace::Entries();
                EXPECT_TRUE(!trace.empty() && trace.back().failed == SweepFailure) << "the failed call ends the run";
                EXPECT_EQ(host->Log().Texts().size(), reports) << "a failure is not reported";
                refhost::Faults::Reset();
                ASSERT_EQ(host->Compute(name), S_OK);
                EXPECT_EQ(refhost::LiveObjects(), clean) << "leaked";
                ++runs;
                if (::testing::Test::HasFailure()) break;
            }
            if (::testing::Test::HasFailure()) break;
        }
        refhost::Faults::Reset();
    }
    EXPECT_EQ(refhost::LiveObjects(), baseline);
    EXPECT_GE(menus, 65u);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("menus", std::to_string(menus));
    RecordProperty("runs", std::to_string(runs));
    RecordProperty("seconds", std::to_string(seconds));
}

}  // namespace
}  // namespace ddk::testing
