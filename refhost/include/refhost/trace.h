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
// handed out. Exact also when several threads call at once.
struct CallCounts {
    std::uint64_t calls = 0;
    std::uint64_t creations = 0;
    std::uint64_t texts = 0;
};
CallCounts CountedCalls() noexcept;

namespace detail {

// The counters behind CountedCalls: relaxed increments, no lock.
struct Counters {
    std::atomic<std::uint64_t> calls{0};
    std::atomic<std::uint64_t> creations{0};
    std::atomic<std::uint64_t> texts{0};
};
extern Counters counters;
// Tracing is on or a fault is armed: calls take the recording path.
extern std::atomic<bool> instrumented;

// Returns the count before.
inline std::uint64_t Bump(std::atomic<std::uint64_t>& counter, std::uint64_t by = 1) noexcept {
    return counter.fetch_add(by, std::memory_order_relaxed);
}

// Counts one call, records it when tracing is on and answers the injected
// failure for it, or S_OK.
HRESULT EnterCall(std::string_view member, std::vector<std::string> args);

// The start of every call: just the count while nothing is instrumented;
// otherwise EnterCall with the arguments `format` gives when tracing is on.
template <class Format>
HRESULT Enter(std::string_view member, Format&& format) {
    if (!instrumented.load(std::memory_order_relaxed)) [[likely]] {
        Bump(counters.calls);
        return S_OK;
    }
    std::vector<std::string> args;
    if (Trace::IsOn()) args = format();
    return EnterCall(member, std::move(args));
}

// The live count of one host class; made on first use and never freed.
struct LiveCounter {
    const char* name;
    std::atomic<std::size_t> live{0};
    LiveCounter* next = nullptr;
};
// The one counter of that class name.
LiveCounter& CounterOf(const char* className) noexcept;

}  // namespace detail

}  // namespace refhost
