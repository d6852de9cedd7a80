#include "model/base/CIdentifierCounter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace {

// Threads that draw from one counter at once never get the same identifier, and a raise from
// a stored row on another thread is never undone by a draw.
TEST(IdentifierCounter, ThreadsDrawingAtOnceNeverShareAnIdentifier) {
    CIdentifierCounter counter;
    constexpr int kThreads = 4;
    constexpr int kDraws = 20000;
    std::vector<std::vector<int>> drawn(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kDraws; ++i)
                drawn[static_cast<std::size_t>(t)].push_back(counter.Draw());
        });
    std::thread raiser([&] { counter.RaiseAbove(500000); });
    for (std::thread& thread : threads)
        thread.join();
    raiser.join();
    std::vector<int> all;
    for (const std::vector<int>& part : drawn)
        all.insert(all.end(), part.begin(), part.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << "an identifier drawn twice";
    EXPECT_GT(counter.Peek(), 500000);
    EXPECT_GE(all.front(), FIRST_FAMILY_ID);
}

} // namespace
