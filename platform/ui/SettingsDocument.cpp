#include "platform/ui/SettingsDocument.h"

namespace {
SettingsDocumentLookup g_lookup = nullptr;
}

SettingsDocumentLookup SetSettingsDocumentLookup(SettingsDocumentLookup lookup) {
    SettingsDocumentLookup previous = g_lookup;
    g_lookup = lookup;
    return previous;
}

XMLDocument* GetSettingsDocument() {
    return g_lookup ? g_lookup() : nullptr;
}
