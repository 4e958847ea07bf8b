// The slow paths of the biased reference counts: merging an owner's count
// into the shared one, handing objects back to their owner, and a thread's
// end. They take one lock, which is never held while an object is destroyed
// (a destructor releases other objects).
#include "comrt/refcount.h"

#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace comrt::detail {

namespace {

// Stand-ins for a thread without a record: before its first object, and
// after it has ended. Both stop every creation, which then counts shared.
constinit RefOwner unmade{kStandIn};
constinit RefOwner ended{kStandIn};

constinit std::mutex handOverLock;

struct Doomed {
    void* object;
    Destroy destroy;
};

// Without room on the list the object is not destroyed: it leaks rather
// than being destroyed under the lock.
void Doom(std::vector<Doomed>& doomed, Doomed d) noexcept {
    try {
        doomed.push_back(d);
    } catch (const std::bad_alloc&) {
    }
}

void DestroyAll(const std::vector<Doomed>& doomed) noexcept {
    for (const Doomed& d : doomed) d.destroy(d.object);
}

}  // namespace

constinit thread_local RefOwner* refOwner [[gnu::tls_model("initial-exec")]] = &unmade;

struct OwnerRecord;

namespace {

// Records by number, and the numbers free for new threads (under the lock).
std::vector<OwnerRecord*>& Numbered() {
    static auto* numbered = new std::vector<OwnerRecord*>{nullptr};  // kNoOwner is nobody's
    return *numbered;
}
std::vector<std::uint16_t>& FreeNumbers() {
    static auto* free = new std::vector<std::uint16_t>;
    return *free;
}

}  // namespace

// A real thread's record. Besides the owner, only holders of the hand-over
// lock touch it; it is freed once its thread has ended and owns no object.
struct OwnerRecord : RefOwner {
    struct Queued {
        RefCount* count;
        void* object;
        Destroy destroy;
    };
    std::vector<Queued> queue;  // objects others have handed back
    bool ended = false;  // from then on `owned` is kept under the lock

    // A record with a number of its own, or null when none is left.
    static OwnerRecord* Make() noexcept {
        std::lock_guard guard(handOverLock);
        try {
            auto& numbered = Numbered();
            auto& free = FreeNumbers();
            if (free.empty() && numbered.size() == kStandIn) return nullptr;
            auto* record = new OwnerRecord;
            record->attention.store(false, std::memory_order_relaxed);
            if (free.empty()) {
                record->id = static_cast<std::uint16_t>(numbered.size());
                numbered.push_back(record);
            } else {
                record->id = free.back();
                free.pop_back();
                numbered[record->id] = record;
            }
            return record;
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }
    // Frees an ended record that owns nothing; the caller holds the lock.
    void FreeLocked() noexcept {
        Numbered()[id] = nullptr;
        try {
            FreeNumbers().push_back(id);
        } catch (const std::bad_alloc&) {
            // the number is not used again
        }
        delete this;
    }

    // Merges every queued object; the ones that are gone go to `doomed`.
    // The caller is the owner and holds the lock.
    void DrainLocked(std::vector<Doomed>& doomed) noexcept {
        std::vector<Queued> taken = std::exchange(queue, {});
        attention.store(false, std::memory_order_relaxed);
        for (const Queued& q : taken) {
            const bool split = q.count->owner_.load(std::memory_order_relaxed) != kNoOwner;
            if (split) --owned;
            if (q.count->MergeLocked()) Doom(doomed, {q.object, q.destroy});
        }
    }
};

namespace {

// A thread's end: its queue is merged and its record is handed to the
// threads that release its objects later.
struct Ender {
    ~Ender() {
        auto* record = static_cast<OwnerRecord*>(std::exchange(refOwner, &ended));
        std::vector<Doomed> doomed;
        {
            std::lock_guard guard(handOverLock);
            record->DrainLocked(doomed);
            record->ended = true;
            if (record->owned == 0) record->FreeLocked();
        }
        DestroyAll(doomed);
    }
};

OwnerRecord* Own(RefOwner* owner) { return static_cast<OwnerRecord*>(owner); }

// Merges what others have handed back to the calling thread.
void DrainOwn(RefOwner* me) noexcept {
    std::vector<Doomed> doomed;
    {
        std::lock_guard guard(handOverLock);
        Own(me)->DrainLocked(doomed);
    }
    DestroyAll(doomed);
}

}  // namespace

RefOwner* RefCount::Settle() noexcept {
    RefOwner* me = refOwner;
    if (me == &ended) return nullptr;
    if (me == &unmade) {
        OwnerRecord* record = OwnerRecord::Make();
        if (!record) return nullptr;
        static thread_local Ender ender;
        (void)ender;
        refOwner = record;
        return record;
    }
    DrainOwn(me);
    return me;
}

// The caller holds a reference: draining destroys other objects only.
ULONG RefCount::AttendedRelease(void* object, Destroy destroy) noexcept {
    DrainOwn(refOwner);
    return Release(object, destroy);
}

// Adds the owner's references into the shared count and drops the queued
// mark; true when that leaves none. The caller holds the lock and is the
// owner, or the owner has ended.
bool RefCount::MergeLocked() noexcept {
    std::int32_t add = 0;
    if (owner_.load(std::memory_order_relaxed) != kNoOwner) {
        add = static_cast<std::int32_t>(std::exchange(local_, 0)) * kOne + kMerged;
        owner_.store(kNoOwner, std::memory_order_relaxed);
    }
    std::int32_t old = shared_.load(std::memory_order_relaxed);
    std::int32_t now;
    do {
        now = (old + add) & ~kQueued;
    } while (!shared_.compare_exchange_weak(old, now, std::memory_order_acq_rel, std::memory_order_relaxed));
    return now == kMerged;
}

ULONG RefCount::OwnerLetGo(void* object, Destroy destroy) noexcept {
    std::vector<Doomed> doomed;
    std::int32_t old;
    {
        std::lock_guard guard(handOverLock);
        OwnerRecord* me = Own(refOwner);
        --me->owned;
        owner_.store(kNoOwner, std::memory_order_relaxed);
        old = shared_.fetch_or(kMerged, std::memory_order_acq_rel);
        // A queued object is this owner's to finish: its queue is drained now.
        if (me->attention.load(std::memory_order_relaxed)) me->DrainLocked(doomed);
    }
    DestroyAll(doomed);
    if (old == 0) destroy(object);
    return old == 0 ? 0 : Count(old);
}

ULONG RefCount::AddShared() noexcept {
    if (owner_.load(std::memory_order_relaxed) == refOwner->id) {
        // The owner's count is full: half of it moves to the shared count.
        constexpr std::uint16_t kMoved = 0x8000;
        shared_.fetch_add(kMoved * kOne, std::memory_order_relaxed);
        local_ -= kMoved;
        return ++local_;
    }
    return Count(shared_.fetch_add(kOne, std::memory_order_relaxed) + kOne);
}

ULONG RefCount::ReleaseShared(void* object, Destroy destroy) noexcept {
    std::int32_t old = shared_.load(std::memory_order_relaxed);
    std::int32_t now;
    do {
        now = old - kOne;
        // Below zero the owner's count holds references released here: the
        // owner is told in the same step, so that it does not let go alone.
        if (now < 0 && !(now & (kMerged | kQueued))) now |= kQueued;
    } while (!shared_.compare_exchange_weak(old, now, std::memory_order_acq_rel, std::memory_order_relaxed));
    if (now == kMerged) {
        destroy(object);
        return 0;
    }
    if ((now & kQueued) && !(old & kQueued)) HandOver(object, destroy);
    return Count(now);
}

// Gives an object whose count went below zero to its owner, or merges it
// here when the owner has merged it meanwhile or has ended.
void RefCount::HandOver(void* object, Destroy destroy) noexcept {
    bool gone = false;
    {
        std::lock_guard guard(handOverLock);
        const std::uint16_t owner = owner_.load(std::memory_order_relaxed);
        OwnerRecord* record = owner != kNoOwner ? Numbered()[owner] : nullptr;
        if (record && !record->ended) {
            try {
                record->queue.push_back({this, object, destroy});
                record->attention.store(true, std::memory_order_relaxed);
                return;
            } catch (const std::bad_alloc&) {
                // Without room in the queue the object stays split: it lives
                // on rather than being destroyed under a holder.
                return;
            }
        }
        gone = MergeLocked();
        if (record && --record->owned == 0) record->FreeLocked();
    }
    if (gone) destroy(object);
}

}  // namespace comrt::detail
