#include "app/StartOptions.h"

#include "platform/core/Utf8.h"

#include <cstdlib>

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
    return options;
}

void StartOptions::Apply() const {
    // The documents folder of the user is looked up through XDG_DOCUMENTS_DIR first.
    if (!documentsFolder.empty())
        ::setenv("XDG_DOCUMENTS_DIR", ToUtf8(documentsFolder).c_str(), 1);
}
