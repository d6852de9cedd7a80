/*
 * Sets one environment variable and remembers in a flag whether it did, so that Restore never
 * removes the user's own value.
 */
#include "platform/ui/ToolkitEnvironment.h"

#include <cstdlib>

namespace {
const char* const kGlVariable = "GDK_GL";
}

CToolkitEnvironment::CToolkitEnvironment() {
    if (std::getenv(kGlVariable))
        return;
    m_bGlSet = ::setenv(kGlVariable, "disable", 0) == 0;
}

void CToolkitEnvironment::Restore() {
    if (m_bGlSet)
        ::unsetenv(kGlVariable);
    m_bGlSet = false;
}
