// Per-thread free lists in front of a shared pool: what the inline paths of
// blocks.h do not serve. Small blocks are carved from chunks taken from
// malloc, side by side and without a header of their own, so that the
// objects and texts of one model lie close together. They are never given
// back to malloc: what a thread's lists do not keep, and all they keep when
// the thread ends, goes to the shared pool, which serves any thread before
// more is carved. So a block may be freed on any thread, and the memory held
// never exceeds the most that was in use at once. Larger blocks are malloc's.
#include "comrt/blocks.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <type_traits>
#include <utility>

namespace comrt::detail {

namespace {

// The two stand-ins keep nothing: full, so that a release asks here, and
// empty, so that an allocation does.
constinit BlockLists unmade{{}, kKeptBlockBytes};
constinit BlockLists ended{{}, kKeptBlockBytes};

constexpr std::size_t kChunkBytes = std::size_t{64} << 10;

// The chunks start with a link to the one before, so that they stay reachable.
struct Chunk {
    Chunk* previous;
};
static_assert(sizeof(Chunk) <= kBlockGrain);

struct Pool {
    std::mutex mutex;
    BlockLink* heads[kBlockClasses]{};
    char* rest = nullptr;  // the part of the newest chunk not carved yet
    char* end = nullptr;
    Chunk* chunks = nullptr;
};
// Threads may free blocks while the process ends: the pool is never destroyed.
static_assert(std::is_trivially_destructible_v<Pool>);
constinit Pool pool;

void PutInPool(BlockLink* block, std::size_t c) {
    block->next = pool.heads[c];
    pool.heads[c] = block;
}

// A new block of class c from the pool's chunks; null without memory.
void* Carve(std::size_t c) {
    const std::size_t bytes = ClassBytes(c);
    if (static_cast<std::size_t>(pool.end - pool.rest) < bytes) {
        auto* chunk = static_cast<Chunk*>(std::malloc(kChunkBytes));
        if (!chunk) return nullptr;
        // What is left of the old chunk is one smaller block.
        if (const std::size_t left = static_cast<std::size_t>(pool.end - pool.rest); left >= kBlockGrain)
            PutInPool(reinterpret_cast<BlockLink*>(pool.rest), BlockClass(left));
        chunk->previous = std::exchange(pool.chunks, chunk);
        pool.rest = reinterpret_cast<char*>(chunk) + kBlockGrain;
        pool.end = reinterpret_cast<char*>(chunk) + kChunkBytes;
    }
    return std::exchange(pool.rest, pool.rest + bytes);
}

// Gives the thread's lists to the pool when the thread ends.
struct Owner {
    ~Owner() {
        BlockLists* l = std::exchange(blockLists, &ended);
        {
            std::lock_guard guard(pool.mutex);
            for (std::size_t c = 0; c < kBlockClasses; ++c) {
                BlockLink* head = l->heads[c];
                if (!head) continue;
                BlockLink* last = head;
                while (last->next) last = last->next;
                last->next = std::exchange(pool.heads[c], head);
            }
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
    if (!kKeepBlocks || c >= kBlockClasses) return std::malloc(size ? size : 1);
    std::lock_guard guard(pool.mutex);
    if (BlockLink* block = pool.heads[c]) {
        pool.heads[c] = block->next;
        return block;
    }
    return Carve(c);
}

void FreeBlockSlow(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t c = BlockClass(size);
    if (!kKeepBlocks || c >= kBlockClasses) return std::free(block);
    // The thread's first release: from now on its lists keep what it frees.
    if (blockLists == &unmade && MakeLists()) return FreeBlock(block, size);
    std::lock_guard guard(pool.mutex);
    PutInPool(static_cast<BlockLink*>(block), c);
}

}  // namespace comrt::detail
