// Reference counts biased to the thread that made the object. Objects are
// made and dropped by the thousand on one thread and seldom seen by another,
// so the making thread (the owner) counts with plain instructions and every
// other thread with atomic ones. When the owner lets go of its last
// reference, or learns that its count includes references other threads have
// released, the two counts are merged and the object is counted atomically
// from then on. A count takes eight bytes, as every object carries one.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "comrt/types.h"

namespace comrt::detail {

// Owner numbers: objects carry their owner's number, not its address.
inline constexpr std::uint16_t kNoOwner = 0;        // a merged count
inline constexpr std::uint16_t kStandIn = 0xFFFF;   // a thread without a record

// A thread's record of the objects it owns.
struct RefOwner {
    constexpr RefOwner() = default;
    constexpr explicit RefOwner(std::uint16_t number) : id(number), attention(number == kStandIn) {}

    std::uint16_t id = kStandIn;
    // The thread must stop at its next object creation: it has no record
    // yet, it has ended, or others have handed objects back to it.
    std::atomic<bool> attention{true};
    std::size_t owned = 0;  // objects whose count is still split (written by the owner while it runs)
};

// The calling thread's record: never null, a stand-in before the thread's
// first object and after the thread has ended.
COMRT_API extern constinit thread_local RefOwner* refOwner [[gnu::tls_model("initial-exec")]];

using Destroy = void (*)(void* object) noexcept;

class RefCount {
public:
    [[gnu::always_inline]] RefCount() noexcept {
        RefOwner* me = refOwner;
        if (me->attention.load(std::memory_order_relaxed)) [[unlikely]]
            me = Settle();
        if (me) {
            owner_.store(me->id, std::memory_order_relaxed);
            local_ = 1;
            ++me->owned;
        } else {
            shared_.store(kOne | kMerged, std::memory_order_relaxed);
        }
    }
    // An object whose constructor threw goes without a last release.
    ~RefCount() {
        if (local_ != 0 && owner_.load(std::memory_order_relaxed) == refOwner->id) [[unlikely]]
            --refOwner->owned;
    }
    RefCount(const RefCount&) = delete;
    RefCount& operator=(const RefCount&) = delete;

    [[gnu::always_inline]] ULONG AddRef() noexcept {
        if (owner_.load(std::memory_order_relaxed) == refOwner->id && local_ != kLocalMost) [[likely]]
            return ++local_;
        return AddShared();
    }

    // Destroys `object` through `destroy` when this was its last reference.
    [[gnu::always_inline]] ULONG Release(void* object, Destroy destroy) noexcept {
        if (owner_.load(std::memory_order_relaxed) == refOwner->id) [[likely]] {
            // References handed back may leave this one the last.
            if (refOwner->attention.load(std::memory_order_relaxed)) [[unlikely]]
                return AttendedRelease(object, destroy);
            if (--local_ != 0) return local_;
            // Other threads hold none and have handed none back: nothing to merge.
            if (shared_.load(std::memory_order_acquire) == 0) {
                --refOwner->owned;
                destroy(object);
                return 0;
            }
            return OwnerLetGo(object, destroy);
        }
        return ReleaseShared(object, destroy);
    }

    // Only one reference is held, as far as this thread can tell: a count
    // that other threads still share with the owner answers false.
    bool Sole() const noexcept {
        const std::uint16_t owner = owner_.load(std::memory_order_relaxed);
        const std::int32_t shared = shared_.load(std::memory_order_acquire);
        if (owner == kNoOwner) return shared == (kOne | kMerged);
        return owner == refOwner->id && local_ == 1 && shared == 0;
    }

private:
    // The shared word: other threads' references times kOne, plus flags.
    static constexpr std::int32_t kMerged = 1;  // the owner's count has been added in
    static constexpr std::int32_t kQueued = 2;  // handed to the owner to merge
    static constexpr std::int32_t kOne = 4;
    static constexpr std::uint16_t kLocalMost = 0xFFFF;

    static ULONG Count(std::int32_t word) noexcept { return word < kOne ? 1 : static_cast<ULONG>(word / kOne); }

    COMRT_API static RefOwner* Settle() noexcept;
    COMRT_API ULONG AddShared() noexcept;
    COMRT_API ULONG OwnerLetGo(void* object, Destroy destroy) noexcept;
    COMRT_API ULONG AttendedRelease(void* object, Destroy destroy) noexcept;
    COMRT_API ULONG ReleaseShared(void* object, Destroy destroy) noexcept;
    void HandOver(void* object, Destroy destroy) noexcept;
    bool MergeLocked() noexcept;

    friend struct OwnerRecord;

    // The owner's number, kNoOwner once merged; written by the owner, or by
    // a holder of the hand-over lock once the owner has ended.
    std::atomic<std::uint16_t> owner_{kNoOwner};
    std::uint16_t local_ = 0;  // the owner's references
    std::atomic<std::int32_t> shared_{0};
};

}  // namespace comrt::detail
