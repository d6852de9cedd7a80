#include "platform/core/BackgroundRelease.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// Records where and whether it was destroyed.
struct Tracked {
    Tracked(std::atomic<int>& count, std::thread::id& where) : m_count(count), m_where(where) {}
    ~Tracked() {
        m_where = std::this_thread::get_id();
        ++m_count;
    }
    std::atomic<int>& m_count;
    std::thread::id& m_where;
};

TEST(BackgroundRelease, TheLastHoldIsDroppedOnTheWorkerAndWaitingSeesItDone) {
    std::atomic<int> destroyed{0};
    std::thread::id where;
    for (int i = 0; i < 20; ++i)
        ReleaseInBackground(std::make_shared<Tracked>(destroyed, where));
    WaitForBackgroundReleases();
    EXPECT_EQ(destroyed, 20);
    EXPECT_NE(where, std::this_thread::get_id());
}

TEST(BackgroundRelease, AnObjectStillHeldElsewhereLivesOnAndNothingIsAStop) {
    std::atomic<int> destroyed{0};
    std::thread::id where;
    auto kept = std::make_shared<Tracked>(destroyed, where);
    ReleaseInBackground(kept);
    ReleaseInBackground(nullptr);
    WaitForBackgroundReleases();
    EXPECT_EQ(destroyed, 0);
    kept.reset();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(where, std::this_thread::get_id());
}

// The application's exit ends the worker after it has freed everything handed over; a later
// hand-over (the next run in the same process) starts a new one.
TEST(BackgroundRelease, StoppingFreesWhatIsPendingAndALaterReleaseStillWorks) {
    std::atomic<int> destroyed{0};
    std::thread::id where;
    for (int i = 0; i < 5; ++i)
        ReleaseInBackground(std::make_shared<Tracked>(destroyed, where));
    StopBackgroundReleases();
    EXPECT_EQ(destroyed, 5);
    ReleaseInBackground(std::make_shared<Tracked>(destroyed, where));
    WaitForBackgroundReleases();
    EXPECT_EQ(destroyed, 6);
    EXPECT_NE(where, std::this_thread::get_id());
    StopBackgroundReleases();
}

} // namespace
