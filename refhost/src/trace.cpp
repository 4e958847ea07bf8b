// The call trace, fault injection and live-instance counts.
#include "refhost/trace.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <optional>

#include "comrt/comptr.h"

namespace refhost {

namespace {

struct Instruments {
    std::mutex lock;
    bool tracing = false;
    std::vector<Call> calls;

    std::size_t count = 0;
    std::optional<std::pair<std::size_t, HRESULT>> nth;
    std::optional<std::pair<std::string, HRESULT>> first;

    std::map<std::string, std::size_t, std::less<>> live;
    std::size_t liveTotal = 0;
};

Instruments& State() {
    static Instruments* s = new Instruments;  // outlives every host object, also at exit
    return *s;
}

std::atomic<bool> tracingFlag{false};

}  // namespace

void Trace::On() {
    std::lock_guard g(State().lock);
    State().tracing = true;
    tracingFlag = true;
}

void Trace::Off() {
    std::lock_guard g(State().lock);
    State().tracing = false;
    tracingFlag = false;
}

bool Trace::IsOn() { return tracingFlag.load(std::memory_order_relaxed); }

void Trace::Clear() {
    std::lock_guard g(State().lock);
    State().calls.clear();
}

std::vector<Call> Trace::Entries() {
    std::lock_guard g(State().lock);
    return State().calls;
}

std::string Trace::Line(const Call& call) {
    std::string line = call.member;
    if (!call.args.empty()) {
        line += '(';
        for (std::size_t i = 0; i < call.args.size(); ++i) {
            if (i) line += ", ";
            line += call.args[i];
        }
        line += ')';
    }
    if (call.failed != S_OK) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(call.failed));
        line += " failed ";
        line += code;
    }
    return line;
}

std::vector<std::string> Trace::Lines() {
    std::vector<std::string> lines;
    for (const Call& c : Entries()) lines.push_back(Line(c));
    return lines;
}

void Faults::FailNth(std::size_t n, HRESULT hr) {
    std::lock_guard g(State().lock);
    State().count = 0;
    State().nth = std::make_pair(n, hr);
}

void Faults::FailFirst(std::string member, HRESULT hr) {
    std::lock_guard g(State().lock);
    State().count = 0;
    State().first = std::make_pair(std::move(member), hr);
}

void Faults::Reset() {
    std::lock_guard g(State().lock);
    State().count = 0;
    State().nth.reset();
    State().first.reset();
}

std::size_t Faults::CallsSinceArmed() {
    std::lock_guard g(State().lock);
    return State().count;
}

bool Faults::Pending() {
    std::lock_guard g(State().lock);
    return State().nth.has_value() || State().first.has_value();
}

std::size_t LiveObjects() {
    std::lock_guard g(State().lock);
    return State().liveTotal;
}

std::size_t LiveObjects(std::string_view className) {
    std::lock_guard g(State().lock);
    auto it = State().live.find(className);
    return it == State().live.end() ? 0 : it->second;
}

std::map<std::string, std::size_t> LiveObjectCounts() {
    std::lock_guard g(State().lock);
    std::map<std::string, std::size_t> counts;
    for (const auto& [name, n] : State().live)
        if (n) counts.emplace(name, n);
    return counts;
}

namespace detail {

HRESULT EnterCall(std::string_view member, std::vector<std::string> args) {
    Instruments& s = State();
    std::lock_guard g(s.lock);
    ++s.count;
    HRESULT failed = S_OK;
    if (s.nth && s.nth->first == s.count) {
        failed = s.nth->second;
        s.nth.reset();
    } else if (s.first && s.first->first == member) {
        failed = s.first->second;
        s.first.reset();
    }
    if (s.tracing) s.calls.push_back(Call{std::string(member), std::move(args), failed});
    return failed;
}

void CountInstance(const char* className, int delta) noexcept {
    // Counting is diagnostics only; a failure here must not stop an object's life.
    comrt::Guarded([&] {
        Instruments& s = State();
        std::lock_guard g(s.lock);
        auto it = s.live.find(std::string_view(className));
        if (it == s.live.end()) it = s.live.emplace(className, 0).first;
        it->second += static_cast<std::size_t>(delta);
        s.liveTotal += static_cast<std::size_t>(delta);
    });
}

}  // namespace detail

}  // namespace refhost
