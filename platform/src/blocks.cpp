// Per-thread free lists in front of malloc: what the inline paths of
// blocks.h do not serve. Every block comes from malloc at its size class's
// full size, so a block may be freed on any thread, and whatever a thread's
// lists do not keep goes back to free at once. A thread keeps a bounded
// number of bytes, and gives them all back when it ends.
#include "comrt/blocks.h"

#include <cstdlib>
#include <new>
#include <utility>

namespace comrt::detail {

namespace {

// The two stand-ins keep nothing: full, so that a release asks here, and
// empty, so that an allocation does.
constinit BlockLists unmade{{}, kKeptBlockBytes};
constinit BlockLists ended{{}, kKeptBlockBytes};

// Gives the thread's lists back when the thread ends.
struct Owner {
    ~Owner() {
        BlockLists* l = std::exchange(blockLists, &ended);
        for (BlockLink*& head : l->heads)
            while (BlockLink* block = head) {
                head = block->next;
                std::free(block);
            }
        delete l;
    }
};

// The thread's own lists, made at its first release; null when they cannot
// be made or the thread has ended.
[[gnu::cold, gnu::noinline]] BlockLists* MakeLists() noexcept {
    if (blockLists != &unmade) return nullptr;
    auto* l = new (std::nothrow) BlockLists;
    if (!l) return nullptr;
    static thread_local Owner owner;
    (void)owner;
    blockLists = l;
    return l;
}

}  // namespace

constinit thread_local BlockLists* blockLists [[gnu::tls_model("initial-exec")]] = &unmade;

void* AllocateBlockSlow(std::size_t size) noexcept {
    const std::size_t c = BlockClass(size);
    return std::malloc(kKeepBlocks && c < kBlockClasses ? (c + 1) * kBlockGrain : size ? size : 1);
}

void FreeBlockSlow(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t c = BlockClass(size);
    if (!kKeepBlocks || c >= kBlockClasses || blockLists != &unmade) return std::free(block);
    // The thread's first release: from now on its lists keep what it frees.
    BlockLists* l = MakeLists();
    if (!l) return std::free(block);
    FreeBlock(block, size);
}

}  // namespace comrt::detail
