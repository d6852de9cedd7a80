#include "platform/core/IsolatedAllocator.h"

#include "platform/core/BackgroundRelease.h"

#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Counted {
    explicit Counted(std::atomic<int>& destroyed) : m_destroyed(destroyed) {}
    ~Counted() { ++m_destroyed; }
    std::atomic<int>& m_destroyed;
    std::wstring text = L"a text long enough to live on the heap of its own";
};

TEST(IsolatedAllocator, SharedObjectsAndContainersFreeTheirBlocksOnAnyThread) {
    using Allocator = IsolatedAllocator<Counted>;
    std::atomic<int> destroyed{0};
    {
        auto kept = std::allocate_shared<Counted>(Allocator(), destroyed);
        auto copy = kept;
        EXPECT_EQ(copy->text, kept->text);
        // The last hold of others goes on the worker of the background release.
        for (int i = 0; i < 100; ++i)
            ReleaseInBackground(std::allocate_shared<Counted>(Allocator(), destroyed));
        WaitForBackgroundReleases();
        EXPECT_EQ(destroyed, 100);
        // Objects made on a thread that has ended are freed on another one.
        std::vector<std::shared_ptr<Counted>> made;
        std::thread([&] {
            for (int i = 0; i < 50; ++i)
                made.push_back(std::allocate_shared<Counted>(Allocator(), destroyed));
        }).join();
        made.clear();
        EXPECT_EQ(destroyed, 150);
    }
    EXPECT_EQ(destroyed, 151);

    using Numbers = std::vector<int, IsolatedAllocator<int>>;
    Numbers numbers;
    for (int i = 0; i < 10000; ++i)
        numbers.push_back(i);
    EXPECT_EQ(numbers[9999], 9999);
    Numbers empty;
    empty.reserve(0);
    EXPECT_TRUE(empty.empty());
    // A count whose size does not fit is refused, not wrapped into a small block.
    EXPECT_THROW(IsolatedAllocator<double>().allocate(std::numeric_limits<std::size_t>::max() / 4), std::bad_array_new_length);
}

} // namespace
