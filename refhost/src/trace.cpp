// The call trace, fault injection and live-instance counts.
#include "refhost/trace.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <new>
#include <optional>


namespace refhost {

namespace {

// Holds the trace, the armed faults, the live-instance counters and the per-thread count blocks,
// all behind one mutex.
struct Instruments {
    std::mutex lock;
    bool tracing = false;
    // The recorded trace; EnterCall appends to it only while tracing is on.
    std::vector<Call> calls;

    std::uint64_t armedAt = 0;  // the calls counted when last armed
    // nth holds (n, code) and fails the nth call counted after arming. first holds (member name,
    // code) and fails the next call to that member.
    std::optional<std::pair<std::size_t, HRESULT>> nth;
    std::optional<std::pair<std::string, HRESULT>> first;

    // Per-class live counters in a singly linked list; CounterOf pushes new ones at the head.
    detail::LiveCounter* live = nullptr;  // newest first
    std::size_t slots = 0;                // live count slots handed out
    // Every thread's counts; the first block counts for threads that have
    // ended (written under the lock only).
    detail::ThreadCounts* threads = new detail::ThreadCounts;
};

Instruments& State() {
    static Instruments* s = new Instruments;  // outlives every host object, also at exit
    return *s;
}

// Mirrors State().tracing so that IsOn can read it without taking the lock.
std::atomic<bool> tracingFlag{false};

// With the lock held: the sum of one count over every thread.
template <class T>
T Total(const Instruments& s, std::atomic<T> detail::ThreadCounts::* field) {
    // Blocks are never freed, so counts written by threads that have ended stay in the sum.
    T total = 0;
    for (const auto* c = s.threads; c; c = c->next) total += (c->*field).load(std::memory_order_relaxed);
    return total;
}

std::int64_t LiveTotal(const Instruments& s, const detail::LiveCounter& counter) {
    // A class whose slot is below kCountedClasses counts per thread as well as in shared. A class
    // past that limit counts only in shared.
    std::int64_t total = counter.shared.load(std::memory_order_relaxed);
    if (counter.slot < detail::kCountedClasses)
        for (const auto* c = s.threads; c; c = c->next) total += c->live[counter.slot].load(std::memory_order_relaxed);
    return total;
}

// Set once this thread's block has been given back, so counting from later thread-exit code cannot
// take a new block whose give-back has already run.
constinit thread_local bool threadEnded = false;

// Gives the thread's block back when the thread ends.
struct BlockReturn {
    ~BlockReturn() {
        std::lock_guard g(State().lock);
        // The block keeps its counts and is only marked free. The next thread that takes it adds
        // onto those counts, so totals stay correct.
        if (detail::threadCounts) detail::threadCounts->taken = false;
        detail::threadCounts = nullptr;
        threadEnded = true;
    }
};

// With the lock held: the block this thread writes, taken on its first count.
detail::ThreadCounts& BlockOfThisThread(Instruments& s) noexcept {
    if (detail::threadCounts) return *detail::threadCounts;
    // After give-back the thread writes into the head block, which is never handed out to a
    // thread.
    if (threadEnded) return *s.threads;
    detail::ThreadCounts* block = nullptr;
    // The search starts after the head because the head block is kept for ended threads.
    for (auto* c = s.threads->next; c && !block; c = c->next)
        if (!c->taken) block = c;
    // Counting is diagnostics only: without memory for a block of its own,
    // the thread counts under the lock like an ended one.
    if (!block && (block = new (std::nothrow) detail::ThreadCounts)) {
        // A new block is linked right after the head.
        block->next = s.threads->next;
        s.threads->next = block;
    }
    if (!block) return *s.threads;
    // This thread_local is created the first time the thread takes a block, so its destructor
    // returns the block at thread exit. Threads that fall back to the head block never create one.
    static thread_local BlockReturn giveBack;
    (void)giveBack;
    block->taken = true;
    detail::threadCounts = block;
    return *block;
}

// With the lock held, whenever tracing or an armed fault changes.
void Reinstrument(const Instruments& s) { detail::instrumented = s.tracing || s.nth || s.first; }

void Rearm(Instruments& s) {
    // Reinstrument sets detail::instrumented while tracing is on or any fault is armed. Rearm also
    // restarts the count from here, so FailNth(1) fails the very next call.
    s.armedAt = Total(s, &detail::ThreadCounts::calls);
    Reinstrument(s);
}

}  // namespace

namespace detail {
constinit thread_local ThreadCounts* threadCounts = nullptr;
std::atomic<bool> instrumented{false};
}  // namespace detail

void Trace::On() {
    std::lock_guard g(State().lock);
    State().tracing = true;
    // The atomic mirror is set under the same lock as the flag it mirrors.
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

// Example: member "Add" with args "1" and "2" that failed with E_INVALIDARG gives "Add(1, 2)
// failed 0x80070057". No args means no parentheses, and S_OK adds nothing.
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
    // Entries copies the trace under the lock, so the lines are formatted without holding it.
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
    // This is the number of calls counted on all threads since the last FailNth, FailFirst or
    // Reset.
    return static_cast<std::size_t>(Total(State(), &detail::ThreadCounts::calls) - State().armedAt);
}

bool Faults::Pending() {
    std::lock_guard g(State().lock);
    return State().nth.has_value() || State().first.has_value();
}

CallCounts CountedCalls() noexcept {
    using detail::ThreadCounts;
    const Instruments& s = State();
    std::lock_guard g(State().lock);
    return {Total(s, &ThreadCounts::calls), Total(s, &ThreadCounts::creations), Total(s, &ThreadCounts::texts)};
}

std::size_t LiveObjects() {
    std::lock_guard g(State().lock);
    std::int64_t total = 0;
    for (const auto* c = State().live; c; c = c->next) total += LiveTotal(State(), *c);
    return static_cast<std::size_t>(total);
}

std::size_t LiveObjects(std::string_view className) {
    std::lock_guard g(State().lock);
    for (const auto* c = State().live; c; c = c->next)
        if (c->name == className) return static_cast<std::size_t>(LiveTotal(State(), *c));
    return 0;
}

std::map<std::string, std::size_t> LiveObjectCounts() {
    std::lock_guard g(State().lock);
    std::map<std::string, std::size_t> counts;
    for (const auto* c = State().live; c; c = c->next)
        if (const auto n = static_cast<std::size_t>(LiveTotal(State(), *c))) counts.emplace(c->name, n);
    return counts;
}

namespace detail {

HRESULT EnterCall(std::string_view member, std::vector<std::string> args) {
    Instruments& s = State();
    std::lock_guard g(s.lock);
    // The call is counted before the check. With armedAt 10 and FailNth(3), the third call brings
    // the total to 13, and 13 - 10 = 3 fails it.
    AddPlain(BlockOfThisThread(s).calls, std::uint64_t{1});
    const std::uint64_t call = Total(s, &ThreadCounts::calls);
    HRESULT failed = S_OK;
    // nth is checked before first. If both match one call, only nth fires and first stays armed.
    // Each fault fires once and is then cleared.
    if (s.nth && s.nth->first == call - s.armedAt) {
        failed = s.nth->second;
        s.nth.reset();
    } else if (s.first && s.first->first == member) {
        failed = s.first->second;
        s.first.reset();
    }
    // Re-evaluated here because firing a fault may leave nothing armed.
    Reinstrument(s);
    // Every call is recorded while tracing, with failed left as S_OK when the call passes.
    if (s.tracing) s.calls.push_back(Call{std::string(member), std::move(args), failed});
    return failed;
}

// This path takes the lock and writes into this thread's block, taking a block first if the thread
// has none.
void AddSlow(std::atomic<std::uint64_t> ThreadCounts::* field, std::uint64_t by) noexcept {
    Instruments& s = State();
    std::lock_guard g(s.lock);
    AddPlain(BlockOfThisThread(s).*field, by);
}

void AddLiveSlow(std::size_t slot, std::int64_t by) noexcept {
    Instruments& s = State();
    std::lock_guard g(s.lock);
    AddPlain(BlockOfThisThread(s).live[slot], by);
}

LiveCounter& CounterOf(const char* className) noexcept {
    Instruments& s = State();
    std::lock_guard g(s.lock);
    for (auto* c = s.live; c; c = c->next)
        if (std::string_view(c->name) == className) return *c;
    // Counting is diagnostics only: without memory for a counter of its own,
    // a class counts in one that is never listed.
    auto* c = new (std::nothrow) LiveCounter{className, std::min(s.slots, kCountedClasses)};
    if (!c) {
        static LiveCounter unlisted{"", kCountedClasses};
        return unlisted;
    }
    // s.slots stops growing at the cap, so every later counter gets the capped slot.
    if (s.slots < kCountedClasses) ++s.slots;
    c->next = s.live;
    s.live = c;
    return *c;
}

}  // namespace detail

}  // namespace refhost
