// Small blocks for strings and objects that are made and dropped by the
// thousand: each thread keeps the blocks it frees for its next allocations
// of the same size, so the common case touches no lock and no allocator.
// That case is inline here; the rest is in the library.
#pragma once

#include <cstddef>
#include <new>

#include "comrt/types.h"

namespace comrt {

namespace detail {

inline constexpr std::size_t kBlockGrain = 16;
inline constexpr std::size_t kLargestBlock = 2048;  // larger blocks go to malloc directly
inline constexpr std::size_t kBlockClasses = kLargestBlock / kBlockGrain;
inline constexpr std::size_t kKeptBlockBytes = std::size_t{4} << 20;

#if defined(__SANITIZE_ADDRESS__)
// The memory checker must see every allocation and release.
inline constexpr bool kKeepBlocks = false;
#else
inline constexpr bool kKeepBlocks = true;
#endif

struct BlockLink {
    BlockLink* next;
};

// A thread's free lists, one a size class.
struct BlockLists {
    BlockLink* heads[kBlockClasses]{};
    std::size_t kept = 0;  // bytes on the lists
};

// The calling thread's lists: never null. Before the thread's first release
// and after it has ended, a stand-in that keeps nothing (full, and empty).
COMRT_API extern constinit thread_local BlockLists* blockLists [[gnu::tls_model("initial-exec")]];

COMRT_API void* AllocateBlockSlow(std::size_t size) noexcept;
COMRT_API void FreeBlockSlow(void* block, std::size_t size) noexcept;

// Size class of 1 to kLargestBlock bytes; sizes outside wrap above the classes.
[[gnu::always_inline]] inline std::size_t BlockClass(std::size_t size) noexcept { return (size - 1) / kBlockGrain; }
// The bytes of every block of class c.
[[gnu::always_inline]] inline std::size_t ClassBytes(std::size_t c) noexcept { return (c + 1) * kBlockGrain; }

}  // namespace detail

// A block of at least `size` bytes, aligned as malloc aligns; null when out
// of memory.
[[gnu::always_inline]] inline void* AllocateBlock(std::size_t size) noexcept {
    using namespace detail;
    if (const std::size_t c = BlockClass(size); kKeepBlocks && c < kBlockClasses) {
        BlockLists* l = blockLists;
        if (BlockLink* block = l->heads[c]) [[likely]] {
            // The next block of the size is asked for soon: its link is
            // fetched now so that the next allocation does not wait for memory.
            __builtin_prefetch(block->next, 1);
            l->heads[c] = block->next;
            l->kept -= ClassBytes(c);
            return block;
        }
    }
    return AllocateBlockSlow(size);
}

// Gives back a block from AllocateBlock; `size` is the size it was asked
// with. A null block is accepted.
[[gnu::always_inline]] inline void FreeBlock(void* block, std::size_t size) noexcept {
    using namespace detail;
    if (const std::size_t c = BlockClass(size); kKeepBlocks && block && c < kBlockClasses) {
        BlockLists* l = blockLists;
        const std::size_t bytes = ClassBytes(c);
        if (l->kept + bytes <= kKeptBlockBytes) [[likely]] {
            auto* link = static_cast<BlockLink*>(block);
            link->next = l->heads[c];
            l->heads[c] = link;
            l->kept += bytes;
            return;
        }
    }
    FreeBlockSlow(block, size);
}

// An allocator for standard containers that grow and shrink with the
// objects holding them.
template <class T>
struct BlockAllocator {
    static_assert(alignof(T) <= alignof(std::max_align_t));
    using value_type = T;

    BlockAllocator() noexcept = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        if (void* p = AllocateBlock(n * sizeof(T))) return static_cast<T*>(p);
        throw std::bad_alloc();
    }
    void deallocate(T* p, std::size_t n) noexcept { FreeBlock(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const BlockAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace comrt
