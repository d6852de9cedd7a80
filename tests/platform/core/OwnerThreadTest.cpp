#include "platform/core/OwnerThread.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// A table is handed from thread to thread only by letting go of it; the first writer takes it.
TEST(OwnerThread, TheFirstWriterHoldsTheTableUntilItLetsGo) {
    COwnerThread table("the table");
    table.CheckWriter();
    EXPECT_TRUE(table.HeldByThisThread());
    table.Release();
    EXPECT_FALSE(table.HeldByThisThread());
    bool heldThere = false;
    std::thread([&] {
        table.CheckWriter();
        heldThere = table.HeldByThisThread();
        table.Release();
    }).join();
    EXPECT_TRUE(heldThere);
    // Letting go of a table another thread holds changes nothing.
    std::thread([&] { table.CheckWriter(); }).join();
    table.Release();
    EXPECT_FALSE(table.HeldByThisThread());
}

TEST(OwnerThreadDeathTest, AWriteWhileAnotherThreadHoldsTheTableStopsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            COwnerThread table("the table");
            table.CheckWriter();
            std::thread([&] { table.CheckWriter(); }).join();
        },
        "the table was written from a thread that does not hold it");
}

} // namespace
