/*
 * Reads the splash switch from the environment, testing for null (unset) first.
 */
#include "app/startup/StartupSwitches.h"

#include <cstdlib>
#include <cstring>

bool IsSplashScreenSkipped() {
    const char* value = std::getenv("VELMORA_NO_SPLASH");
    return value && *value && std::strcmp(value, "0") != 0;
}
