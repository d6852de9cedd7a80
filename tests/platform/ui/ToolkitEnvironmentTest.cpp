#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/ui/ToolkitEnvironment.h"

namespace {

std::string GlValue() {
    const char* value = std::getenv("GDK_GL");
    return value ? value : "(unset)";
}

// GL is left out only while the toolkit starts: programs started later do not inherit it, and a
// value the user set is neither replaced nor removed.
TEST(ToolkitEnvironment, LeavesGlOutForTheStartOnlyAndKeepsTheUsersValue) {
    ::unsetenv("GDK_GL");
    CToolkitEnvironment started;
    EXPECT_EQ(GlValue(), "disable");
    started.Restore();
    EXPECT_EQ(GlValue(), "(unset)");

    ::setenv("GDK_GL", "always", 1);
    CToolkitEnvironment user;
    EXPECT_EQ(GlValue(), "always");
    user.Restore();
    EXPECT_EQ(GlValue(), "always");
    ::unsetenv("GDK_GL");
}

} // namespace
