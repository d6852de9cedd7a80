/*
 * Keeps the current run host in one file-local pointer; setting another returns the previous for
 * later restoring.
 */
#include "gedcom/run/IGedcomRunHost.h"

namespace GEDCOMParser {

namespace {
IGedcomRunHost* g_pRunHost = nullptr;
}

IGedcomRunHost* SetGedcomRunHost(IGedcomRunHost* host) {
    IGedcomRunHost* previous = g_pRunHost;
    g_pRunHost = host;
    return previous;
}

IGedcomRunHost* GetGedcomRunHost() {
    return g_pRunHost;
}

} // namespace GEDCOMParser
