// The call trace, fault injection and live-instance counts.
#include "refhost/trace.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <new>
#include <optional>


namespace refhost {

namespace {

struct Instruments {
    std::mutex lock;
    bool tracing = false;
    std::vector<Call> calls;

    std::uint64_t armedAt = 0;  // detail::counters.calls when last armed
    std::optional<std::pair<std::size_t, HRESULT>> nth;
    std::optional<std::pair<std::string, HRESULT>> first;

    detail::LiveCounter* live = nullptr;  // newest first
};

Instruments& State() {
    static Instruments* s = new Instruments;  // outlives every host object, also at exit
    return *s;
}

std::atomic<bool> tracingFlag{false};

// With the lock held, whenever tracing or an armed fault changes.
void Reinstrument(const Instruments& s) { detail::instrumented = s.tracing || s.nth || s.first; }

void Rearm(Instruments& s) {
    s.armedAt = detail::counters.calls.load(std::memory_order_relaxed);
    Reinstrument(s);
}

}  // namespace

namespace detail {
Counters counters;
std::atomic<bool> instrumented{false};
}  // namespace detail

void Trace::On() {
    std::lock_guard g(State().lock);
    State().tracing = true;
    tracingFlag = true;
    Reinstrument(State());
}

void Trace::Off() {
    std::lock_guard g(State().lock);
    State().tracing = false;
    tracingFlag = false;
    Reinstrument(State());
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
    State().nth = std::make_pair(n, hr);
    Rearm(State());
}

void Faults::FailFirst(std::string member, HRESULT hr) {
    std::lock_guard g(State().lock);
    State().first = std::make_pair(std::move(member), hr);
    Rearm(State());
}

void Faults::Reset() {
    std::lock_guard g(State().lock);
    State().nth.reset();
    State().first.reset();
    Rearm(State());
}

std::size_t Faults::CallsSinceArmed() {
    std::lock_guard g(State().lock);
    return static_cast<std::size_t>(detail::counters.calls.load(std::memory_order_relaxed) - State().armedAt);
}

bool Faults::Pending() {
    std::lock_guard g(State().lock);
    return State().nth.has_value() || State().first.has_value();
}

CallCounts CountedCalls() noexcept {
    using detail::counters;
    return {counters.calls.load(std::memory_order_relaxed), counters.creations.load(std::memory_order_relaxed),
            counters.texts.load(std::memory_order_relaxed)};
}

std::size_t LiveObjects() {
    std::lock_guard g(State().lock);
    std::size_t total = 0;
    for (const auto* c = State().live; c; c = c->next) total += c->live.load(std::memory_order_relaxed);
    return total;
}

std::size_t LiveObjects(std::string_view className) {
    std::lock_guard g(State().lock);
    for (const auto* c = State().live; c; c = c->next)
        if (c->name == className) return c->live.load(std::memory_order_relaxed);
    return 0;
}

std::map<std::string, std::size_t> LiveObjectCounts() {
    std::lock_guard g(State().lock);
    std::map<std::string, std::size_t> counts;
    for (const auto* c = State().live; c; c = c->next)
        if (const std::size_t n = c->live.load(std::memory_order_relaxed)) counts.emplace(c->name, n);
    return counts;
}

namespace detail {

HRESULT EnterCall(std::string_view member, std::vector<std::string> args) {
    Instruments& s = State();
    std::lock_guard g(s.lock);
    const std::uint64_t call = Bump(counters.calls) + 1;
    HRESULT failed = S_OK;
    if (s.nth && s.nth->first == call - s.armedAt) {
        failed = s.nth->second;
        s.nth.reset();
    } else if (s.first && s.first->first == member) {
        failed = s.first->second;
        s.first.reset();
    }
    Reinstrument(s);
    if (s.tracing) s.calls.push_back(Call{std::string(member), std::move(args), failed});
    return failed;
}

LiveCounter& CounterOf(const char* className) noexcept {
    Instruments& s = State();
    std::lock_guard g(s.lock);
    for (auto* c = s.live; c; c = c->next)
        if (std::string_view(c->name) == className) return *c;
    // Counting is diagnostics only: without memory for a counter of its own,
    // a class counts in one that is never listed.
    auto* c = new (std::nothrow) LiveCounter{className};
    if (!c) {
        static LiveCounter unlisted{""};
        return unlisted;
    }
    c->next = s.live;
    s.live = c;
    return *c;
}

}  // namespace detail

}  // namespace refhost
