/*
 * Asks the registry on each call and keeps no pointer.
 */
#include "platform/ui/SettingsDocument.h"

XMLDocument* GetSettingsDocument() {
    const ISettingsDocument* settings = TRegistry<const ISettingsDocument>::Get();
    return settings ? settings->GetSettingsDocument() : nullptr;
}
