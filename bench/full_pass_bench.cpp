// Time of one full pass of a host over the component (load the module, run
// the eight Init members and compute every item), per item and per host
// call, beside the floor: a plain model making the same number and mix of
// calls. Each case runs in repetitions; the medians are compared at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "plain_model.h"
#include "refhost/host.h"

namespace {

void Check(benchmark::State& state, HRESULT hr, const char* what) {
    if (FAILED(hr)) state.SkipWithError((std::string(what) + " failed " + refhost::HexCode(hr)).c_str());
}

constexpr int kRepetitions = 9;

// Host calls per pass, time per item and per call.
void Report(benchmark::State& state, double items, double calls) {
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["items"] = items;
    state.counters["calls"] = calls;
    state.counters["per_item"] =
        benchmark::Counter(items * iterations, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["per_call"] =
        benchmark::Counter(calls * iterations, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One pass; gives the number of items.
std::size_t Pass(benchmark::State& state) {
    refhost::Host host;
    Check(state, host.LoadModule(COMPONENT_MODULE_PATH), "LoadModule");
    Check(state, host.InitAll(), "InitAll");
    Check(state, host.ComputeAll(), "ComputeAll");
    return host.ItemTable().Entries().size();
}

void FullPass(benchmark::State& state) {
    std::size_t items = 0;
    const auto before = refhost::CountedCalls().calls;
    for (auto _ : state) items = Pass(state);
    const auto calls = refhost::CountedCalls().calls - before;
    Report(state, static_cast<double>(items), static_cast<double>(calls) / static_cast<double>(state.iterations()));
}
BENCHMARK(FullPass)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly();

// Computing alone, on a model built once.
void ComputeAll(benchmark::State& state) {
    refhost::Host host;
    Check(state, host.LoadModule(COMPONENT_MODULE_PATH), "LoadModule");
    Check(state, host.InitAll(), "InitAll");
    const auto items = static_cast<double>(host.ItemTable().Entries().size());
    const auto before = refhost::CountedCalls().calls;
    for (auto _ : state) Check(state, host.ComputeAll(), "ComputeAll");
    const auto calls = refhost::CountedCalls().calls - before;
    Report(state, items, static_cast<double>(calls) / static_cast<double>(state.iterations()));
}
BENCHMARK(ComputeAll)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly();

// The floor: the plain model makes as many calls as a pass, as many of them
// creations and text copies as the pass has, spread evenly; the objects
// of each item hang below an object of their own.
void Floor(benchmark::State& state) {
    const auto before = refhost::CountedCalls();
    const std::size_t items = Pass(state);
    const auto after = refhost::CountedCalls();
    const std::uint64_t calls = after.calls - before.calls;
    const std::uint64_t creations = after.creations - before.creations;
    const std::uint64_t texts = std::min(after.texts - before.texts, calls - creations);
    enum class Op : unsigned char { Create, Text, Read };
    std::vector<Op> ops;
    ops.reserve(calls);
    for (std::uint64_t i = 0; i < calls; ++i) {
        const auto due = [&](std::uint64_t n) { return (i + 1) * n / calls != i * n / calls; };
        ops.push_back(due(creations) ? Op::Create : due(texts) ? Op::Text : Op::Read);
    }
    const std::uint64_t perItem = std::max<std::uint64_t>(1, creations / std::max<std::size_t>(1, items));
    static constexpr char16_t kText[] = u"Primary variable damping value";
    for (auto _ : state) {
        auto root = plainmodel::NewRoot();
        plainmodel::Node* parent = root.get();
        plainmodel::Node* last = root.get();
        std::uint64_t made = 0;
        for (Op op : ops) {
            switch (op) {
                case Op::Create:
                    if (made++ % perItem == 0)
                        last = parent = root->Add();
                    else
                        last = parent->Add();
                    break;
                case Op::Text: last->SetText(kText, std::size(kText) - 1); break;
                case Op::Read: benchmark::DoNotOptimize(last->Count()); break;
            }
        }
    }
    Report(state, static_cast<double>(items), static_cast<double>(calls));
    state.counters["creations"] = static_cast<double>(creations);
    state.counters["texts"] = static_cast<double>(texts);
}
BENCHMARK(Floor)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly();

// The console report, then the full pass's median over the floor's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto pass = medians_.find("FullPass"), floor = medians_.find("Floor");
        if (pass != medians_.end() && floor != medians_.end() && floor->second > 0)
            std::printf("FullPass median / Floor median: %.2f\n", pass->second / floor->second);
    }

private:
    std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
