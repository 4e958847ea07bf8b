// Per-thread free lists in front of malloc. Every block comes from malloc at
// its size class's full size, so a block may be freed on any thread, and
// whatever a thread's lists do not keep goes back to free at once. A thread
// keeps a bounded number of bytes, and gives them all back when it ends.
#include "comrt/blocks.h"

#include <cstdlib>
#include <new>
#include <utility>

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 2048;  // larger blocks go to malloc directly
constexpr std::size_t kClasses = kLargest / kGrain;
constexpr std::size_t kKeptBytes = std::size_t{4} << 20;

struct Link {
    Link* next;
};

struct Lists {
    Link* heads[kClasses]{};
    std::size_t kept = 0;  // bytes on the lists
};

#if defined(__SANITIZE_ADDRESS__)
// The memory checker must see every allocation and release.
constexpr bool kCaching = false;
#else
constexpr bool kCaching = true;
#endif

// Two empty stand-ins that keep nothing: one before the thread's first
// release, one after the thread has ended and given its lists back.
constinit Lists unmade{{}, kKeptBytes};
constinit Lists ended{{}, kKeptBytes};
constinit thread_local Lists* lists [[gnu::tls_model("initial-exec")]] = &unmade;

// Gives the thread's lists back when the thread ends.
struct Owner {
    ~Owner() {
        Lists* l = std::exchange(lists, &ended);
        for (Link*& head : l->heads)
            while (Link* block = head) {
                head = block->next;
                std::free(block);
            }
        delete l;
    }
};

// The thread's own lists, made at its first release; null when they cannot
// be made or the thread has ended.
[[gnu::cold, gnu::noinline]] Lists* MakeLists() noexcept {
    if (lists != &unmade) return nullptr;
    auto* l = new (std::nothrow) Lists;
    if (!l) return nullptr;
    static thread_local Owner owner;
    (void)owner;
    lists = l;
    return l;
}

constexpr std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

namespace comrt {

void* AllocateBlock(std::size_t size) noexcept {
    if (!kCaching || size == 0 || size > kLargest) return std::malloc(size ? size : 1);
    const std::size_t c = ClassOf(size);
    Lists* l = lists;
    if (Link* block = l->heads[c]) {
        // The next block of the size is asked for soon: its link is fetched
        // now so that the next allocation does not wait for memory.
        __builtin_prefetch(block->next, 1);
        l->heads[c] = block->next;
        l->kept -= (c + 1) * kGrain;
        return block;
    }
    return std::malloc((c + 1) * kGrain);
}

void FreeBlock(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!kCaching || size == 0 || size > kLargest) return std::free(block);
    const std::size_t c = ClassOf(size);
    const std::size_t bytes = (c + 1) * kGrain;
    Lists* l = lists;
    if (l == &unmade && !(l = MakeLists())) return std::free(block);
    if (l->kept + bytes > kKeptBytes) return std::free(block);
    auto* link = static_cast<Link*>(block);
    link->next = l->heads[c];
    l->heads[c] = link;
    l->kept += bytes;
}

}  // namespace comrt
