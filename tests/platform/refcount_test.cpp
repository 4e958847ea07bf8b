// Reference counts of objects made on one thread and held on others: every
// object is destroyed exactly once, once its last reference is gone, on
// whichever thread lets go last.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "comrt/object.h"

namespace {

using comrt::ComPtr;

// Counts its destructions.
class Counted final : public comrt::ComObject<Counted, IDispatch> {
public:
    explicit Counted(std::atomic<int>& destroyed) : destroyed_(destroyed) {}
    ~Counted() override { ++destroyed_; }

private:
    std::atomic<int>& destroyed_;
};

IDispatch* Make(std::atomic<int>& destroyed) { return Counted::Create(destroyed).detach(); }

// Runs `body` on a thread of its own and waits for its end.
template <class F>
void OnOtherThread(F body) {
    std::thread(body).join();
}

TEST(RefCount, OneThreadCountsExactly) {
    std::atomic<int> destroyed{0};
    IDispatch* object = Make(destroyed);
    EXPECT_EQ(object->AddRef(), 2u);
    EXPECT_EQ(object->AddRef(), 3u);
    EXPECT_EQ(object->Release(), 2u);
    EXPECT_EQ(object->Release(), 1u);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(object->Release(), 0u);
    EXPECT_EQ(destroyed, 1);
}

// More references than the making thread counts on its own.
TEST(RefCount, ManyReferencesOnTheMakingThread) {
    std::atomic<int> destroyed{0};
    IDispatch* object = Make(destroyed);
    constexpr int kMore = 200000;
    for (int i = 0; i < kMore; ++i) object->AddRef();
    for (int i = 0; i < kMore; ++i) object->Release();
    EXPECT_EQ(destroyed, 0);
    object->Release();
    EXPECT_EQ(destroyed, 1);
}

// Whether the caller's reference is the only one: exact on the thread that
// holds the count, and never true while another thread holds a reference.
TEST(RefCount, SoleReferenceIsTheOnlyOneHeld) {
    std::atomic<int> destroyed{0};
    auto object = Counted::CreateObject(destroyed);
    EXPECT_TRUE(object->SoleReference()) << "new";
    ComPtr<Counted> second = object;
    EXPECT_FALSE(object->SoleReference()) << "two on the making thread";
    second = nullptr;
    EXPECT_TRUE(object->SoleReference()) << "back to one";

    ComPtr<Counted> elsewhere;
    OnOtherThread([&] { elsewhere = object; });
    EXPECT_FALSE(object->SoleReference()) << "one more taken on another thread";
    OnOtherThread([&] { EXPECT_FALSE(object->SoleReference()) << "asked on the other thread"; });

    // The maker lets go: the count is merged and one reference is left.
    Counted* raw = object.get();
    object = nullptr;
    EXPECT_TRUE(raw->SoleReference()) << "merged, the other thread's reference only";
    OnOtherThread([&] { EXPECT_TRUE(raw->SoleReference()) << "merged, asked on another thread"; });
    ComPtr<Counted> again = elsewhere;
    EXPECT_FALSE(raw->SoleReference()) << "merged, two";
    again = nullptr;
    elsewhere = nullptr;
    EXPECT_EQ(destroyed, 1);
}

// Where the last reference goes, and when the object is destroyed.
TEST(RefCount, TheLastReferenceGoesOnAnyThread) {
    struct Case {
        const char* name;
        bool makerLetsGoFirst;  // the making thread drops its reference before the other thread does
        bool makerEndsFirst;    // the making thread has ended when the other thread lets go
    };
    const Case cases[] = {
        {"the other thread holds on after the maker let go", true, false},
        {"the maker ended before the other thread let go", true, true},
        {"the maker lets go last", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::atomic<int> destroyed{0};
        if (c.makerEndsFirst) {
            IDispatch* handed = nullptr;
            OnOtherThread([&] {
                handed = Make(destroyed);
                handed->AddRef();
                handed->Release();
            });
            EXPECT_EQ(destroyed, 0);
            handed->Release();
            EXPECT_EQ(destroyed, 1);
            continue;
        }
        IDispatch* object = Make(destroyed);
        std::atomic<int> step{0};
        std::thread other([&] {
            object->AddRef();
            step = 1;
            while (step != 2) std::this_thread::yield();
            object->Release();
            step = 3;
        });
        while (step != 1) std::this_thread::yield();
        if (c.makerLetsGoFirst) {
            object->Release();
            EXPECT_EQ(destroyed, 0) << "the other thread still holds it";
            step = 2;
            other.join();
            EXPECT_EQ(destroyed, 1);
        } else {
            step = 2;
            other.join();
            EXPECT_EQ(destroyed, 0);
            object->Release();
            EXPECT_EQ(destroyed, 1);
        }
    }
}

// A reference the making thread took is dropped on another thread, while
// the maker holds another: the maker merges when it lets go, makes its next
// object, or ends.
TEST(RefCount, AReferenceHandedToAnotherThreadIsSettledByTheMaker) {
    enum class Then { LetGo, MakeAnother, End };
    for (Then then : {Then::LetGo, Then::MakeAnother, Then::End}) {
        SCOPED_TRACE(static_cast<int>(then));
        std::atomic<int> destroyed{0};
        OnOtherThread([&] {
            IDispatch* object = Make(destroyed);
            object->AddRef();  // for the other thread
            OnOtherThread([&] { object->Release(); });
            EXPECT_EQ(destroyed, 0) << "the maker still holds it";
            if (then == Then::LetGo) {
                object->Release();
                EXPECT_EQ(destroyed, 1);
                return;
            }
            // The maker's count is now all handed over: the reference it made
            // the object with is dropped on another thread too.
            OnOtherThread([&] { object->Release(); });
            if (then == Then::MakeAnother) {
                std::atomic<int> unused{0};
                ComPtr<IDispatch> next = ComPtr<IDispatch>::attach(Make(unused));
                EXPECT_EQ(destroyed, 1) << "settled at the maker's next creation";
            }
        });
        EXPECT_EQ(destroyed, 1);
    }
}

// Many threads take and drop references while the maker does too.
TEST(RefCount, ThreadsCountAtOnce) {
    constexpr int kThreads = 6, kRounds = 20000;
    std::atomic<int> destroyed{0};
    IDispatch* object = Make(destroyed);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kRounds; ++i) {
                object->AddRef();
                if (t % 2) object->AddRef(), object->Release();
                object->Release();
            }
        });
    for (int i = 0; i < kRounds; ++i) {
        object->AddRef();
        object->Release();
    }
    // References taken here and dropped on other threads, and the reverse.
    std::vector<IDispatch*> handed;
    for (int i = 0; i < 100; ++i) handed.push_back((object->AddRef(), object));
    threads.emplace_back([&] {
        for (IDispatch* p : handed) p->Release();
    });
    for (auto& th : threads) th.join();
    EXPECT_EQ(destroyed, 0);
    object->Release();
    EXPECT_EQ(destroyed, 1);
}

// An object a thread holds in a thread-local is released when the thread
// ends, after the thread's own counts have been given up.
TEST(RefCount, ObjectsReleasedAsTheThreadEnds) {
    std::atomic<int> destroyed{0};
    OnOtherThread([&] {
        thread_local ComPtr<IDispatch> kept;
        kept = ComPtr<IDispatch>::attach(Make(destroyed));
        kept->AddRef();
        kept->Release();
    });
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
