#include "platform/core/UncachedAllocator.h"

#include "platform/core/BackgroundRelease.h"

#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Counted {
    explicit Counted(std::atomic<int>& destroyed) : m_destroyed(destroyed) {}
    ~Counted() { ++m_destroyed; }
    std::atomic<int>& m_destroyed;
    std::wstring text = L"a text long enough to live on the heap of its own";
};

TEST(UncachedAllocator, SharedObjectsAndContainersFreeTheirBlocksOnAnyThread) {
    std::atomic<int> destroyed{0};
    {
        auto kept = std::allocate_shared<Counted>(UncachedAllocator<Counted>(), destroyed);
        auto copy = kept;
        EXPECT_EQ(copy->text, kept->text);
        // The last hold of others goes on the worker of the background release.
        for (int i = 0; i < 100; ++i)
            ReleaseInBackground(std::allocate_shared<Counted>(UncachedAllocator<Counted>(), destroyed));
        WaitForBackgroundReleases();
        EXPECT_EQ(destroyed, 100);
    }
    EXPECT_EQ(destroyed, 101);

    std::vector<int, UncachedAllocator<int>> numbers;
    for (int i = 0; i < 10000; ++i)
        numbers.push_back(i);
    EXPECT_EQ(numbers[9999], 9999);
    std::vector<int, UncachedAllocator<int>> empty;
    empty.reserve(0);
    EXPECT_TRUE(empty.empty());
    // A count whose size does not fit is refused, not wrapped into a small block.
    EXPECT_THROW(UncachedAllocator<double>().allocate(std::numeric_limits<std::size_t>::max() / 4),
                 std::bad_array_new_length);
}

} // namespace
