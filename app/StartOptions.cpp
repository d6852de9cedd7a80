#include "app/StartOptions.h"

#include "platform/core/Utf8.h"

#include <cstdlib>
#include <cstring>

namespace {

std::wstring Environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? FromUtf8(value) : std::wstring();
}

} // namespace

StartOptions StartOptions::FromEnvironment() {
    StartOptions options;
    options.settingsFolder = Environment("VELMORA_SETTINGS_DIR");
    options.documentsFolder = Environment("VELMORA_DOCUMENTS_DIR");
    const char* noSplash = std::getenv("VELMORA_NO_SPLASH");
    options.noSplash = noSplash && *noSplash && std::strcmp(noSplash, "0") != 0;
    return options;
}

void StartOptions::Apply() const {
    // The documents folder of the user is looked up through XDG_DOCUMENTS_DIR first.
    if (!documentsFolder.empty())
        ::setenv("XDG_DOCUMENTS_DIR", ToUtf8(documentsFolder).c_str(), 1);
}
