/*
 * Stops the whole process when CheckWriter finds the table held by another thread, so the write
 * never happens.
 */
#include "platform/core/OwnerThread.h"

#include <cstdio>
#include <cstdlib>

void COwnerThread::FailWrongThread() const noexcept {
    std::fprintf(stderr,
                 "Velmora: %s was written from a thread that does not hold it while another thread "
                 "does. Stopping.\n",
                 m_table);
    std::fflush(stderr);
    std::abort();
}
