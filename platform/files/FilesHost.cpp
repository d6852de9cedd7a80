/*
 * Holds the application name in a process-wide variable, falling back to the built-in name while
 * it is empty, and passes text ids on to the localised lookup.
 */
#include "platform/files/FilesHost.h"

#include "platform/core/TextLookup.h"

namespace {

const wchar_t kBuiltInApplicationName[] = L"Velmora 8";

std::wstring g_applicationName;

} // namespace

void SetFilesApplicationName(const std::wstring& name) {
    g_applicationName = name;
}

std::wstring GetFilesApplicationName() {
    return g_applicationName.empty() ? std::wstring(kBuiltInApplicationName) : g_applicationName;
}

std::wstring LoadFilesText(unsigned id) { return LookupLocalizedText(static_cast<int>(id)); }
