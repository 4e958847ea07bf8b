// Process-wide instruments of the reference host: the call trace, fault
// injection and live-instance counts. Every call made on a host object
// through one of its interfaces, and every creation through the class table,
// passes through here; what the host does for itself does not.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "comrt/types.h"

namespace refhost {

// One call on a host object. `member` is "<Interface>.<Member>" with " get",
// " put" or " putref" for properties ("IDDVariable.Label put"), the bare
// name for methods ("IDDReference.SetTarget"), or "new <Class>" for a
// creation through the class table. `args` are the arguments as text.
struct Call {
    std::string member;
    std::vector<std::string> args;
    HRESULT failed = S_OK;  // the injected failure code when fault injection failed this call

    friend bool operator==(const Call&, const Call&) = default;
};

class Trace {
public:
    // Tracing starts off.
    static void On();
    static void Off();
    static bool IsOn();
    static void Clear();
    static std::vector<Call> Entries();
    // One line per call: `IDDClassSet.Flag put(8, True)`, `new DDVarType`;
    // a failed call ends with ` failed 0x80004005`.
    static std::vector<std::string> Lines();
    static std::string Line(const Call& call);
};

// Fails one chosen host call. Arming (FailNth, FailFirst, Reset) restarts
// the call count; each armed fault fires once. A failed call changes nothing
// and returns the chosen code.
class Faults {
public:
    // Fails the n-th call counted from now (1-based).
    static void FailNth(std::size_t n, HRESULT hr);
    // Fails the first call of `member` (a Call::member text) from now.
    static void FailFirst(std::string member, HRESULT hr);
    // Disarms everything and restarts the count.
    static void Reset();
    // Calls (and creations) seen since the last arming.
    static std::size_t CallsSinceArmed();
    // An armed fault has not fired yet.
    static bool Pending();
};

// Live instances of the host classes ("DDVariable", "DDVarType", ...).
std::size_t LiveObjects();
std::size_t LiveObjects(std::string_view className);
std::map<std::string, std::size_t> LiveObjectCounts();

// Host calls since the process started, kept cheap enough to measure a pass
// with: `calls` counts every traced call (creations included), `creations`
// the creations through the class table, `texts` the strings passed in or
// handed out. Exact also when several threads call at once, once they have
// returned.
struct CallCounts {
    std::uint64_t calls = 0;
    std::uint64_t creations = 0;
    std::uint64_t texts = 0;
};
CallCounts CountedCalls() noexcept;

namespace detail {

// Host classes whose live counts are kept per thread; a class beyond them
// counts in a shared atomic of its own.
inline constexpr std::size_t kCountedClasses = 128;

// The counts of one thread. Only that thread writes its block, with a plain
// load and store (no lock-prefixed instruction); readers add up every block.
// Blocks are never freed: a thread's block goes to the next new thread when
// it ends, and the totals go on.
struct ThreadCounts {
    std::atomic<std::uint64_t> calls{0};
    std::atomic<std::uint64_t> creations{0};
    std::atomic<std::uint64_t> texts{0};
    // Per class slot: objects made minus objects destroyed on this thread.
    std::atomic<std::int64_t> live[kCountedClasses] = {};
    ThreadCounts* next = nullptr;
    bool taken = true;  // by a running thread (guarded by the instruments' lock)
};

// This thread's block; null before its first count and once it has ended.
extern constinit thread_local ThreadCounts* threadCounts [[gnu::tls_model("initial-exec")]];

// Moves a count of a block on: a plain load and store, as a block has one
// writer at a time (its thread, or the lock holder for ended threads).
template <class T>
[[gnu::always_inline]] inline void AddPlain(std::atomic<T>& n, T by) noexcept {
    n.store(n.load(std::memory_order_relaxed) + by, std::memory_order_relaxed);
}

// Adds `by` to the field of this thread's block; the first count of a thread
// takes a block, a thread that has ended counts under the lock.
[[gnu::cold]] void AddSlow(std::atomic<std::uint64_t> ThreadCounts::* field, std::uint64_t by) noexcept;
[[gnu::cold]] void AddLiveSlow(std::size_t slot, std::int64_t by) noexcept;

[[gnu::always_inline]] inline void Add(std::atomic<std::uint64_t> ThreadCounts::* field, std::uint64_t by = 1) noexcept {
    if (ThreadCounts* c = threadCounts) [[likely]] {
        AddPlain(c->*field, by);
    } else {
        AddSlow(field, by);
    }
}

// Tracing is on or a fault is armed: calls take the recording path.
extern std::atomic<bool> instrumented;

// Counts one call, records it when tracing is on and answers the injected
// failure for it, or S_OK.
HRESULT EnterCall(std::string_view member, std::vector<std::string> args);

// The start of every call: just the count while nothing is instrumented;
// otherwise EnterCall with the arguments `format` gives when tracing is on.
template <class Format>
HRESULT Enter(std::string_view member, Format&& format) {
    if (!instrumented.load(std::memory_order_relaxed)) [[likely]] {
        Add(&ThreadCounts::calls);
        return S_OK;
    }
    std::vector<std::string> args;
    if (Trace::IsOn()) args = format();
    return EnterCall(member, std::move(args));
}

// The live count of one host class; made on first use and never freed.
struct LiveCounter {
    const char* name;
    std::size_t slot;                   // in ThreadCounts::live, or kCountedClasses
    std::atomic<std::int64_t> shared{0};  // the count of a class without a slot
    LiveCounter* next = nullptr;

    [[gnu::always_inline]] void Add(std::int64_t by) noexcept {
        if (slot == kCountedClasses) {
            shared.fetch_add(by, std::memory_order_relaxed);
        } else if (ThreadCounts* c = threadCounts) [[likely]] {
            AddPlain(c->live[slot], by);
        } else {
            AddLiveSlow(slot, by);
        }
    }
};
// The one counter of that class name.
LiveCounter& CounterOf(const char* className) noexcept;

}  // namespace detail

}  // namespace refhost
