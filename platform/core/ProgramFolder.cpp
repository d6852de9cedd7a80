/*
 * Answers with the folder a test set, else with the one worked out on the first call.
 */
#include "platform/core/ProgramFolder.h"

#include <system_error>

namespace {
std::filesystem::path g_override;
}

std::filesystem::path ExecutableFolder() {
    if (!g_override.empty())
        return g_override;
    static const std::filesystem::path folder = [] {
        std::error_code ec;
        auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        // An unreadable link leaves the working directory of that first call, kept from then on.
        if (ec)
            return std::filesystem::current_path(ec);
        return exe.parent_path();
    }();
    return folder;
}

void SetExecutableFolderForTesting(const std::filesystem::path& folder) { g_override = folder; }
