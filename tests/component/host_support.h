// The reference host around the loaded component, and the fault sweep.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "comrt/unicode.h"
#include "module_support.h"
#include "refhost/refhost.h"
#include "server/catalogue.h"

namespace ddk::testing {

using hosttypes::IDDClassSet;
using hosttypes::IDDDataModel;

// A host with the component loaded from its file; tracing and faults off.
inline std::unique_ptr<refhost::Host> NewHost() {
    refhost::Trace::Off();
    refhost::Trace::Clear();
    refhost::Faults::Reset();
    auto host = std::make_unique<refhost::Host>();
    const HRESULT hr = host->LoadModule(ModuleFile());
    EXPECT_EQ(hr, S_OK) << "loading " << ModuleFile();
    return host;
}

// Every test starts and ends without host objects alive.
class WithHost : public ::testing::Test {
protected:
    void SetUp() override {
        baseline_ = refhost::LiveObjects();
        host_ = NewHost();
    }
    void TearDown() override {
        host_.reset();
        refhost::Trace::Off();
        refhost::Trace::Clear();
        refhost::Faults::Reset();
        EXPECT_EQ(refhost::LiveObjects(), baseline_) << "host objects leaked";
    }

    // A fresh host (one host at a time).
    void Restart() {
        host_.reset();
        host_ = NewHost();
    }
    refhost::Host& host() { return *host_; }
    IDDDataModel* model() { return host_->DataModel().get(); }

    std::size_t baseline_ = 0;
    std::unique_ptr<refhost::Host> host_;
};

// The names (and kinds) in the host's item table, in order.
struct Registered {
    std::u16string name;
    std::int32_t kind;
    friend bool operator==(const Registered&, const Registered&) = default;
};

inline std::vector<Registered> RegisteredItems(const refhost::Host& host) {
    std::vector<Registered> items;
    for (const auto& entry : host.ItemTable().Entries()) {
        EXPECT_NE(entry.item, nullptr);
        if (entry.item) items.push_back({entry.item->Name().value_or(u"<unnamed>"), entry.item->Kind()});
    }
    return items;
}

inline std::vector<std::u16string> ListNames(const refhost::DDReferenceList& list) {
    std::vector<std::u16string> names;
    for (const auto& reference : list.Entries())
        names.push_back(refhost::ReadTarget(reference.get()).name.value_or(u"<unnamed>"));
    return names;
}

inline void PrintTo(const Registered& r, std::ostream* os) { *os << comrt::ToUtf8(r.name) << " (" << r.kind << ")"; }

// ------------------------------------------------------------ fault sweep

// One host member swept by failing each of its host calls in turn.
struct SweepTarget {
    std::string title;
    // Brings a fresh host to the state the member needs (may be empty).
    std::function<void(refhost::Host&)> prepare;
    // The member under test.
    std::function<HRESULT(refhost::Host&)> run;
    // What must hold after the call numbered `failed` (1-based) failed; the
    // trace of the run is on and ends with the failed call.
    std::function<void(refhost::Host&, std::size_t failed)> check;
    // The run makes the same calls on a host it has run on before (an explicit
    // compute whose resolutions find everything computed): one prepared host
    // then serves every failure, and a clean run after each one must bring the
    // host objects back to their number after the first clean run.
    bool oneHost = false;
};

// Which calls of a clean run of `total` calls to fail: all of them when few,
// else the first `head`, the last `tail` and every `stride`-th in between.
struct SweepPlan {
    std::size_t all_up_to = 5000;
    std::size_t head = 40;
    std::size_t tail = 40;
    std::size_t stride = 7;

    std::vector<std::size_t> Calls(std::size_t total) const {
        std::vector<std::size_t> calls;
        for (std::size_t i = 1; i <= total; ++i)
            if (total <= all_up_to || i <= head || i + tail > total || i % stride == 0) calls.push_back(i);
        return calls;
    }
};

inline constexpr HRESULT SweepFailure = MakeHResult(0x8004DD5Au);

// One failed run: the call numbered `failed` fails with SweepFailure.
inline void SweepFailedRun(const SweepTarget& target, refhost::Host& host, std::size_t failed) {
    refhost::Trace::Clear();
    refhost::Trace::On();
    refhost::Faults::FailNth(failed, SweepFailure);
    EXPECT_EQ(target.run(host), SweepFailure);
    refhost::Trace::Off();
    EXPECT_FALSE(refhost::Faults::Pending());
    const auto trace = refhost::Trace::Entries();
    EXPECT_TRUE(!trace.empty() && trace.back().failed == SweepFailure) << "the failed call ends the run";
    if (target.check) target.check(host, failed);
}

// Returns the number of host calls of a clean run.
inline std::size_t Sweep(const SweepTarget& target, const SweepPlan& plan = {}) {
    SCOPED_TRACE(target.title);
    const std::size_t baseline = refhost::LiveObjects();
    const auto prepared = [&] {
        auto host = NewHost();
        if (target.prepare) target.prepare(*host);
        refhost::Faults::Reset();
        return host;
    };
    auto shared = prepared();
    EXPECT_EQ(target.run(*shared), S_OK) << "clean run";
    const std::size_t total = refhost::Faults::CallsSinceArmed();
    const std::size_t settled = refhost::LiveObjects();
    if (!target.oneHost) shared.reset();
    EXPECT_GT(total, 0u);
    for (std::size_t failed : plan.Calls(total)) {
        SCOPED_TRACE("failing call " + std::to_string(failed) + " of " + std::to_string(total));
        if (target.oneHost) {
            SweepFailedRun(target, *shared, failed);
            refhost::Faults::Reset();
            EXPECT_EQ(target.run(*shared), S_OK) << "clean run after the failure";
            EXPECT_EQ(refhost::LiveObjects(), settled) << "leaked";
        } else {
            SweepFailedRun(target, *prepared(), failed);
            EXPECT_EQ(refhost::LiveObjects(), baseline) << "leaked";
        }
        if (::testing::Test::HasFailure()) break;  // one report is enough
    }
    shared.reset();
    EXPECT_EQ(refhost::LiveObjects(), baseline) << "leaked";
    refhost::Faults::Reset();
    return total;
}

}  // namespace ddk::testing
