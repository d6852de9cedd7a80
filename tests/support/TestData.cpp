/*
 * Returns the source root fixed at compile time by VELMORA_SOURCE_DIR.
 */
#include "tests/support/TestData.h"

#include "VelmoraSourceDir.h"

std::string TestSourceDir() { return VELMORA_SOURCE_DIR; }
