/*
 * Ends the program for a registration whose destructor finds another service in the slot than the
 * one it lent.
 */
#include "platform/core/Registry.h"

#include <cstdio>
#include <cstdlib>

namespace registry_detail {

void FailOutOfOrder(const char* serviceType) noexcept {
    std::fprintf(stderr,
                 "Velmora: the registrations of service %s ended out of order; a service that is gone "
                 "would have been put back. Stopping.\n",
                 serviceType);
    std::fflush(stderr);
    std::abort();
}

} // namespace registry_detail
