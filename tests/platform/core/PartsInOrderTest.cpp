#include "platform/core/PartsInOrder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(PartsInOrder, TakesEveryPartOnceInOrderWhateverOrderTheyFinishIn) {
    for (unsigned threads : {0u, 1u, 3u, 16u}) {
        SCOPED_TRACE(threads);
        constexpr std::size_t kParts = 40;
        std::vector<int> worked(kParts, 0);
        std::vector<std::size_t> taken;
        int waits = 0;
        RunPartsInOrder(
            kParts, threads,
            [&](std::size_t i) {
                // Early parts take longest, so that later ones are done first.
                if (i < 4)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5 * (4 - static_cast<int>(i))));
                ++worked[i];
            },
            [&](std::size_t i) {
                // A part is taken only after its work, and after every part before it.
                EXPECT_EQ(worked[i], 1);
                taken.push_back(i);
            },
            [&] { ++waits; });
        ASSERT_EQ(taken.size(), kParts);
        for (std::size_t i = 0; i < kParts; ++i)
            EXPECT_EQ(taken[i], i);
        EXPECT_GT(waits, 0);
    }
    // No parts: nothing is worked on or taken.
    bool called = false;
    RunPartsInOrder(0, 4, [&](std::size_t) { called = true; }, [&](std::size_t) { called = true; }, [] {});
    EXPECT_FALSE(called);
    EXPECT_EQ(HelperThreads(0, 0), 0u);
    EXPECT_EQ(HelperThreads(5, 3), 3u);
    EXPECT_GE(HelperThreads(0, 100), 1u);
    EXPECT_LE(HelperThreads(0, 100), 8u);
}

TEST(PartsInOrder, AFailedPartIsThrownInItsTurnAfterThePartsBeforeIt) {
    std::vector<std::size_t> taken;
    std::atomic<int> worked{0};
    EXPECT_THROW(RunPartsInOrder(
                     20, 4,
                     [&](std::size_t i) {
                         ++worked;
                         if (i == 5)
                             throw std::runtime_error("part 5");
                     },
                     [&](std::size_t i) { taken.push_back(i); }, [] {}),
                 std::runtime_error);
    EXPECT_EQ(taken, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    // What take throws goes on too; the threads have ended by then.
    EXPECT_THROW(RunPartsInOrder(
                     20, 4, [&](std::size_t) { ++worked; },
                     [&](std::size_t i) {
                         if (i == 2)
                             throw std::logic_error("take 2");
                     },
                     [] {}),
                 std::logic_error);
}

} // namespace
