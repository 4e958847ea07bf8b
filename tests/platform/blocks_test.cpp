#include "comrt/blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// Every byte asked for is usable and keeps what is written to it.
TEST(Blocks, EverySizeGivesAUsableBlock) {
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{15}, std::size_t{16}, std::size_t{17},
                             std::size_t{511}, std::size_t{512}, std::size_t{2048}, std::size_t{2049},
                             std::size_t{100000}}) {
        SCOPED_TRACE(size);
        std::vector<void*> blocks;
        for (int i = 0; i < 3; ++i) {
            void* p = comrt::AllocateBlock(size);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignof(std::max_align_t), 0u);
            std::memset(p, 0xA0 + i, size);
            blocks.push_back(p);
        }
        for (int i = 0; i < 3; ++i)
            for (std::size_t b = 0; b < size; ++b)
                ASSERT_EQ(static_cast<unsigned char*>(blocks[i])[b], 0xA0 + i) << "blocks overlap";
        for (void* p : blocks) comrt::FreeBlock(p, size);
    }
    comrt::FreeBlock(nullptr, 16);
}

#if !defined(__SANITIZE_ADDRESS__)
TEST(Blocks, AFreedBlockServesTheNextRequestOfItsSize) {
    void* first = comrt::AllocateBlock(40);
    comrt::FreeBlock(first, 40);
    void* again = comrt::AllocateBlock(33);  // same 48-byte class
    EXPECT_EQ(again, first);
    comrt::FreeBlock(again, 33);
}

// A thread keeps many freed blocks of a size, and serves them all again.
TEST(Blocks, ManyFreedBlocksAreAllKeptAndServed) {
    constexpr std::size_t kCount = 5000, kSize = 96;
    std::vector<void*> made;
    for (std::size_t i = 0; i < kCount; ++i) made.push_back(comrt::AllocateBlock(kSize));
    for (void* p : made) comrt::FreeBlock(p, kSize);
    std::vector<void*> again;
    for (std::size_t i = 0; i < kCount; ++i) again.push_back(comrt::AllocateBlock(kSize));
    std::vector<void*> reversed(made.rbegin(), made.rend());
    EXPECT_EQ(again, reversed) << "the latest freed serves first";
    for (void* p : again) comrt::FreeBlock(p, kSize);
}

// Makes count blocks of a size and frees them all; gives their addresses in order.
std::vector<void*> MakeAndFree(std::size_t count, std::size_t size) {
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < count; ++i) blocks.push_back(comrt::AllocateBlock(size));
    for (void* p : blocks) comrt::FreeBlock(p, size);
    std::sort(blocks.begin(), blocks.end());
    return blocks;
}

// What an ended thread kept serves the next thread that asks for its size.
TEST(Blocks, AnEndedThreadsBlocksServeAnotherThread) {
    constexpr std::size_t kCount = 100, kSize = 80;
    std::vector<void*> kept, served;
    std::thread([&] { kept = MakeAndFree(kCount, kSize); }).join();
    std::thread([&] { served = MakeAndFree(kCount, kSize); }).join();
    EXPECT_EQ(served, kept);
}

// Blocks freed past what a thread keeps are served again, not lost.
TEST(Blocks, BlocksPastTheKeptBytesServeLaterRequests) {
    constexpr std::size_t kSize = 2048;
    const std::size_t count = comrt::detail::kKeptBlockBytes / kSize + 500;
    std::vector<void*> made, again;
    std::thread([&] {
        made = MakeAndFree(count, kSize);
        again = MakeAndFree(count, kSize);
    }).join();
    EXPECT_EQ(again, made);
}
#endif

TEST(Blocks, BlocksMayBeFreedOnAnotherThreadAndThreadsEndCleanly) {
    std::vector<void*> made(1000);
    std::thread maker([&] {
        for (std::size_t i = 0; i < made.size(); ++i) made[i] = comrt::AllocateBlock(16 + i % 200);
    });
    maker.join();
    std::thread freer([&] {
        for (std::size_t i = 0; i < made.size(); ++i) comrt::FreeBlock(made[i], 16 + i % 200);
        // Some kept blocks serve this thread before it ends and gives the rest back.
        void* p = comrt::AllocateBlock(64);
        ASSERT_NE(p, nullptr);
        comrt::FreeBlock(p, 64);
    });
    freer.join();
}

TEST(Blocks, ContainersGrowAndShrinkOnBlocks) {
    std::vector<std::uint64_t, comrt::BlockAllocator<std::uint64_t>> numbers;
    for (std::uint64_t i = 0; i < 5000; ++i) numbers.push_back(i * i);  // past the largest kept block
    for (std::uint64_t i = 0; i < 5000; ++i) ASSERT_EQ(numbers[i], i * i);
    numbers.resize(3);
    numbers.shrink_to_fit();
    EXPECT_EQ(numbers, (std::vector<std::uint64_t, comrt::BlockAllocator<std::uint64_t>>{0, 1, 4}));
    EXPECT_THROW(numbers.reserve(numbers.max_size() + 1), std::length_error);
}

}  // namespace
