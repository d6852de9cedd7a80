#include "platform/core/Registry.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct IService {
    int id = 0;
};

TEST(Registry, NestedRegistrationsPutBackWhatWasLent) {
    IService outer{1}, inner{2};
    EXPECT_EQ(TRegistry<IService>::Get(), nullptr);
    {
        TScopedRegistration<IService> first(&outer);
        {
            TScopedRegistration<IService> second(&inner);
            EXPECT_EQ(TRegistry<IService>::Get(), &inner);
            TScopedRegistration<IService> hidden(nullptr);
            EXPECT_EQ(TRegistry<IService>::Get(), nullptr);
        }
        EXPECT_EQ(TRegistry<IService>::Get(), &outer);
    }
    EXPECT_EQ(TRegistry<IService>::Get(), nullptr);
}

// Ends the outer of two nested registrations first.
void EndOutOfOrder() {
    IService outer{1};
    IService inner{2};
    std::optional<TScopedRegistration<IService>> first(std::in_place, &outer);
    std::optional<TScopedRegistration<IService>> second(std::in_place, &inner);
    first.reset();
}

// Ending the outer registration first would put back nothing while the inner service is still
// lent, and later put back the outer one after it is gone: the program stops instead, in
// release builds too (the check is no assert).
TEST(RegistryDeathTest, RegistrationsEndingOutOfOrderStopTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(EndOutOfOrder(), "ended out of order");
}

} // namespace
