// Time of one full pass of a host over the component: load the module, run
// the eight Init members and compute every item.
#include <benchmark/benchmark.h>

#include "refhost/host.h"

namespace {

void Check(benchmark::State& state, HRESULT hr, const char* what) {
    if (FAILED(hr)) state.SkipWithError((std::string(what) + " failed " + refhost::HexCode(hr)).c_str());
}

void FullPass(benchmark::State& state) {
    std::int64_t items = 0;
    for (auto _ : state) {
        refhost::Host host;
        Check(state, host.LoadModule(COMPONENT_MODULE_PATH), "LoadModule");
        Check(state, host.InitAll(), "InitAll");
        Check(state, host.ComputeAll(), "ComputeAll");
        items = static_cast<std::int64_t>(host.ItemTable().Entries().size());
    }
    state.counters["items"] = static_cast<double>(items);
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(items) * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FullPass)->Unit(benchmark::kMillisecond);

// Computing alone, on a model built once.
void ComputeAll(benchmark::State& state) {
    refhost::Host host;
    Check(state, host.LoadModule(COMPONENT_MODULE_PATH), "LoadModule");
    Check(state, host.InitAll(), "InitAll");
    const auto items = static_cast<double>(host.ItemTable().Entries().size());
    for (auto _ : state) Check(state, host.ComputeAll(), "ComputeAll");
    state.counters["per_item"] = benchmark::Counter(items * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(ComputeAll)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
