// Small blocks for strings and objects that are made and dropped by the
// thousand: each thread keeps the blocks it frees for its next allocations
// of the same size, so the common case touches no lock and no allocator.
#pragma once

#include <cstddef>
#include <new>

#include "comrt/types.h"

namespace comrt {

// A block of at least `size` bytes, aligned as malloc aligns; null when out
// of memory.
COMRT_API void* AllocateBlock(std::size_t size) noexcept;
// Gives back a block from AllocateBlock; `size` is the size it was asked
// with. A null block is accepted.
COMRT_API void FreeBlock(void* block, std::size_t size) noexcept;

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
